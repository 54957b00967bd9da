#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Class descriptions of the target configurations: the common base, the nine platform classes and
// their folder. Each registers the factory, the default-value object, the enumerations the class owns,
// its field table, its flat base list and its class attributes. Main thread, once each, at start-up,
// before any project is read; a repeated call keeps the first registration.

// TwEmTargetConfigBase: its enumerations DspSettingTypes, KlqQualityLimitType and
// ForceResamplingRateApplicableConditionsType and its 45 codec, quality, resampling, encryption and
// build fields. Bases TwEmWaveformEncodeParamCommon, TwEmBase, ITwEmDefaultDspSetting.
void RegisterMetaTwEmTargetConfigBase();

// The folder of the target configurations: no field; its create menu offers eight platforms (the
// Web GL entry only while the "AacEncoderPlugin" component is available).
void RegisterMetaTwEmTargetConfigFolder();

// The platform classes. Each registers again, without attributes unless its platform filters the
// codec lists, the base fields whose defaults it changes; their bases are TwEmTargetConfigBase,
// TwEmWaveformEncodeParamCommon, TwEmBase and ITwEmDefaultDspSetting.
void RegisterMetaTwEmTargetConfigAndroid();
void RegisterMetaTwEmTargetConfigiPhone();
void RegisterMetaTwEmTargetConfigMacOSX();
void RegisterMetaTwEmTargetConfigPc();
void RegisterMetaTwEmTargetConfigWebGl();
void RegisterMetaTwEmTargetConfigPs4();
void RegisterMetaTwEmTargetConfigSwitch();
void RegisterMetaTwEmTargetConfigXboxOne();
void RegisterMetaTwEmTargetConfigPublic();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
