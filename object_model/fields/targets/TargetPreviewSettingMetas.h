#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Class descriptions of the target preview settings: the common base (its target-configuration type
// and its own persistent "EmUniqId", so that maps can find it again by id), the default setting with
// the IP address, the eight platform settings (PC and Public also choose the previewer inside the
// tool), the presets' folder, and the map that ties a target configuration to a preview setting (two
// stored ids beside two unsaved references) with its folder. No field carries an attribute. Main
// thread, once each, at start-up; a repeated call keeps the first registration.
void RegisterMetaTwEmTargetPreviewSettingAndroid();
void RegisterMetaTwEmTargetPreviewSettingBase();
void RegisterMetaTwEmTargetPreviewSettingDefault();
void RegisterMetaTwEmTargetPreviewSettingFolder();
void RegisterMetaTwEmTargetPreviewSettingiPhone();
void RegisterMetaTwEmTargetPreviewSettingMap();
void RegisterMetaTwEmTargetPreviewSettingMapFolder();
void RegisterMetaTwEmTargetPreviewSettingPc();
void RegisterMetaTwEmTargetPreviewSettingPs4();
void RegisterMetaTwEmTargetPreviewSettingPublic();
void RegisterMetaTwEmTargetPreviewSettingSwitch();
void RegisterMetaTwEmTargetPreviewSettingWebGl();
void RegisterMetaTwEmTargetPreviewSettingXboxOne();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
