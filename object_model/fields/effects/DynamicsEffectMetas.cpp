#include "object_model/fields/effects/DynamicsEffectMetas.h"

#include "object_model/classes/effects/DynamicsEffects.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/effects/MixerEffectRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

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
    meta.AddField(Row("Threshold", &C::GetThreshold, &C::SetThreshold, kStored));
    meta.AddField(Row("Ratio", &C::GetRatio, &C::SetRatio, kStored));
    meta.AddField(Row("AttackTime", &C::GetAttackTime, &C::SetAttackTime, kStored));
    meta.AddField(Row("ReleaseTime", &C::GetReleaseTime, &C::SetReleaseTime, kStored));
    meta.AddField(Row("Gain", &C::GetGain, &C::SetGain, kStored));
    meta.AddField(Row("SurroundLink", &C::GetSurroundLink, &C::SetSurroundLink, kStored));
    meta.AddField(Row("EqType", &C::GetEqType, &C::SetEqType, kStored));
    meta.AddField(Row("Frequency", &C::GetFrequency, &C::SetFrequency, kStored));
    meta.AddField(Row("Q", &C::GetQ, &C::SetQ, kStored));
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
    meta.AddField(
        Row<&C::GetConfigDetectionMode, &C::SetConfigDetectionMode>("ConfigDetectionMode", kStoredAlways));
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
    meta.AddField(Row<&C::GetDrive, &C::SetDrive>(
        "Drive", kStored,
        meta.Attrs()
            .Display(10, 100, Preset::Gain_48_M48, "Drive dB", "Drive condition (0 - 48 [dB])")
            .With(ValueBarEditor(true, 0, 48, kHundredthF, 2, 3))));
    meta.AddField(Row<&C::GetBits, &C::SetBits>(
        "Bits", kStored,
        meta.Attrs()
            .Display(11, 100, Preset::Int_0_100, "Bits",
                     "The bit rate, the lower the amplitude becomes Lo-Fi. (1 - 24 [bit])")
            .With(ValueBarEditor(true, 1, 24, 1, 0, 1))));
    meta.AddField(Row<&C::GetDownSampling, &C::SetDownSampling>(
        "DownSampling", kStored,
        meta.Attrs()
            .Display(
                12, 100, Preset::Int_0_100, "DownSampling",
                "Downsampled number, The smaller the value, the higher the sampling rate becomes and the "
                "closer it is to the original sound. As the value increases, the sampling rate decreases "
                "and the Lo-Fi feeling becomes stronger. (1 - 100)")
            .With(ValueBarEditor(true, 1, 100, 1, 0, 1))));
    meta.AddField(Stored<&C::GetDryMix, &C::SetDryMix>(
        meta, "DryMix", {13, 100, Preset::Float_0_1, "DryMix", "Mix ratio of original sound. (0.0 - 1.0)"}));
    meta.AddField(Stored<&C::GetWetMix, &C::SetWetMix>(
        meta, "WetMix", {14, 100, Preset::Float_0_1, "WetMix", "Wet ratio of original sound. (0.0 - 1.0)"}));
    meta.AddField(Stored<&C::GetGain, &C::SetGain>(
        meta, "Gain", {15, 100, Preset::Gain_48_M96, "Gain", "Output Gain (-96.00 - 48.00 [dB])"}));
    AddEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Bit Crusher"));
    meta.Register();
}

void RegisterMetaTwEmDspFxDistortion() {
    using C = TwEmDspFxDistortion;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxDistortion");
    meta.AddField(ReadOnlyVendorName<C>());
    meta.AddField(Stored<&C::GetDrive, &C::SetDrive>(
        meta, "Drive",
        {100, 200, Preset::DistDrive_0_48, "Drive", "Drive of distortion (0.00 - 48.00 [dB])"}));
    meta.AddField(Stored<&C::GetDryMix, &C::SetDryMix>(
        meta, "DryMix",
        {101, 200, Preset::Float_0_1, "Dry Mix", "Mixing rate of Dry element (0.00 - 1.00)"}));
    meta.AddField(Stored<&C::GetWetMix, &C::SetWetMix>(
        meta, "WetMix", {102, 200, Preset::Float_0_1, "Wet Mix", "Dry / Wet balance (0.00 - 1.00)"}));
    meta.AddField(Stored<&C::GetGain, &C::SetGain>(
        meta, "Gain",
        {103, 200, Preset::Gain_48_M96, "Gain", "Gain (dB) of the final output (-96.00 - 48.00 [dB])"}));
    AddEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Distortion"));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
