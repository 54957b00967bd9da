#include "object_model/fields/effects/DynamicsEffectMetas.h"

#include "object_model/classes/effects/DynamicsEffects.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/effects/MixerEffectRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace MixerEffectRows;

namespace {

// The single-precision 0.01 of the drive editor's step, widened as stored.
constexpr double kHundredthF = static_cast<double>(0.01f);

}  // namespace

void RegisterMetaTwEmDspFxComp() {
    using C = TwEmDspFxComp;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxComp");
    RegisterClassEnum<C::EqType>(meta, {
                                           {0, "Off", "Off"},
                                           {1, "LowPass", "Low Pass"},
                                           {2, "HiPass", "Hi Pass"},
                                           {3, "BandPass", "Band Pass"},
                                           {4, "Notch", "Notch"},
                                       });
    meta.AddField(make_accessor_field("Threshold", &C::GetThreshold, &C::SetThreshold, true, true, {}));
    meta.AddField(make_accessor_field("Ratio", &C::GetRatio, &C::SetRatio, true, true, {}));
    meta.AddField(make_accessor_field("AttackTime", &C::GetAttackTime, &C::SetAttackTime, true, true, {}));
    meta.AddField(make_accessor_field("ReleaseTime", &C::GetReleaseTime, &C::SetReleaseTime, true, true, {}));
    meta.AddField(make_accessor_field("Gain", &C::GetGain, &C::SetGain, true, true, {}));
    meta.AddField(
        make_accessor_field("SurroundLink", &C::GetSurroundLink, &C::SetSurroundLink, true, true, {}));
    meta.AddField(make_accessor_field("EqType", &C::GetEqType, &C::SetEqType, true, true, {}));
    meta.AddField(make_accessor_field("Frequency", &C::GetFrequency, &C::SetFrequency, true, true, {}));
    meta.AddField(make_accessor_field("Q", &C::GetQ, &C::SetQ, true, true, {}));
    AddRendererEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Compressor"));
    meta.Register();
}

void RegisterMetaTwEmDspFxAmplitudeAnalyzer() {
    using C = TwEmDspFxAmplitudeAnalyzer;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxAmplitudeAnalyzer");
    RegisterClassEnum<C::ConfigDetectionMode>(meta, {{0, "Max", "Max"}, {1, "Sum", "Sum"}});
    meta.AddField(ReadOnlyVendorName<C>());
    // Written even at its default: the runtime sizes the analyser by it.
    meta.AddField(make_accessor_field<&C::GetConfigDetectionMode, &C::SetConfigDetectionMode>(
        "ConfigDetectionMode", true, false, {}));
    AddEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("AmplitudeAnalyzer"));
    meta.AddClassAttribute(ClassAttr::LinkedField(256, TwEmDspFxSideChainInput::StaticType(), true,
                                                  {"SideChainInputBus"}, 5, 0));
    meta.Register();
}

void RegisterMetaTwEmDspFxBitCrusher() {
    using C = TwEmDspFxBitCrusher;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxBitCrusher");
    meta.AddField(ReadOnlyVendorName<C>());
    meta.AddField(make_accessor_field<&C::GetDrive, &C::SetDrive>(
        "Drive", true, true,
        meta.Attrs()
            .Display(10, 100, 44, "Drive dB", "Drive condition (0 - 48 [dB])")
            .With(ValueBarEditor(true, 0, 48, kHundredthF, 2, 3))));
    meta.AddField(make_accessor_field<&C::GetBits, &C::SetBits>(
        "Bits", true, true,
        meta.Attrs()
            .Display(11, 100, 25, "Bits",
                     "The bit rate, the lower the amplitude becomes Lo-Fi. (1 - 24 [bit])")
            .With(ValueBarEditor(true, 1, 24, 1, 0, 1))));
    meta.AddField(make_accessor_field<&C::GetDownSampling, &C::SetDownSampling>(
        "DownSampling", true, true,
        meta.Attrs()
            .Display(
                12, 100, 25, "DownSampling",
                "Downsampled number, The smaller the value, the higher the sampling rate becomes and the "
                "closer it is to the original sound. As the value increases, the sampling rate decreases "
                "and the Lo-Fi feeling becomes stronger. (1 - 100)")
            .With(ValueBarEditor(true, 1, 100, 1, 0, 1))));
    meta.AddField(Shown<&C::GetDryMix, &C::SetDryMix>(
        meta, "DryMix", {13, 100, 35, "DryMix", "Mix ratio of original sound. (0.0 - 1.0)"}));
    meta.AddField(Shown<&C::GetWetMix, &C::SetWetMix>(
        meta, "WetMix", {14, 100, 35, "WetMix", "Wet ratio of original sound. (0.0 - 1.0)"}));
    meta.AddField(Shown<&C::GetGain, &C::SetGain>(
        meta, "Gain", {15, 100, 45, "Gain", "Output Gain (-96.00 - 48.00 [dB])"}));
    AddEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Bit Crusher"));
    meta.Register();
}

void RegisterMetaTwEmDspFxDistortion() {
    using C = TwEmDspFxDistortion;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxDistortion");
    meta.AddField(ReadOnlyVendorName<C>());
    meta.AddField(Shown<&C::GetDrive, &C::SetDrive>(
        meta, "Drive", {100, 200, 48, "Drive", "Drive of distortion (0.00 - 48.00 [dB])"}));
    meta.AddField(Shown<&C::GetDryMix, &C::SetDryMix>(
        meta, "DryMix", {101, 200, 35, "Dry Mix", "Mixing rate of Dry element (0.00 - 1.00)"}));
    meta.AddField(Shown<&C::GetWetMix, &C::SetWetMix>(
        meta, "WetMix", {102, 200, 35, "Wet Mix", "Dry / Wet balance (0.00 - 1.00)"}));
    meta.AddField(Shown<&C::GetGain, &C::SetGain>(
        meta, "Gain", {103, 200, 45, "Gain", "Gain (dB) of the final output (-96.00 - 48.00 [dB])"}));
    AddEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Distortion"));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
