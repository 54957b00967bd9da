#include "object_model/fields/effects/FilterEffectMetas.h"

#include "object_model/classes/effects/FilterEffects.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/effects/MixerEffectRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using namespace MixerEffectRows;

namespace {

// The cut-off editors in Hz: the whole audible scale in steps of 100 Hz.
TwFieldEditorAttribute* CutoffEditor() {
    return ValueBarEditor(true, 24, 24000, 100, 0, 0);
}

}  // namespace

void RegisterMetaTwEmDspFxBandpass() {
    using C = TwEmDspFxBandpass;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxBandpass");
    meta.AddField(ReadOnlyVendorName<C>());
    // The file keeps the positions; the views work in Hz through the computed twins.
    meta.AddField(Row<&C::GetBandPassHi, &C::SetBandPassHi>("BandPassHi", kStoredAlways));
    meta.AddField(Row<&C::GetBandPassHiFreq, &C::SetBandPassHiFreq>(
        "BandPassHiFreq", kUnstoredOmitAtDefault,
        meta.Attrs()
            .Display(100, 100, Preset::Rate_0_24000, "Highest Cutoff",
                     "Bandpass highest cutoff frequency (24 - 24000 [Hz])")
            .With(CutoffEditor())));
    meta.AddField(Row<&C::GetBandPassLow, &C::SetBandPassLow>("BandPassLow", kStoredAlways));
    meta.AddField(Row<&C::GetBandPassLowFreq, &C::SetBandPassLowFreq>(
        "BandPassLowFreq", kUnstoredOmitAtDefault,
        meta.Attrs()
            .Display(101, 100, Preset::Rate_0_24000, "Lowest Cutoff",
                     "Bandpass lowest cutoff frequency (24 - 24000 [Hz])")
            .With(CutoffEditor())));
    AddEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Bandpass"));
    meta.Register();
}

void RegisterMetaTwEmDspFxBiquad() {
    using C = TwEmDspFxBiquad;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxBiquad");
    // The keys of values 4 and 5 are spelt as files have always carried them.
    RegisterClassEnum<C::BiquadType>(meta, {
                                               {0, "LowPass", "Low Pass"},
                                               {1, "HiPass", "Hi Pass"},
                                               {2, "Notch", "Notch"},
                                               {3, "LowShelf", "Low Shelf"},
                                               {4, "HiSelf", "Hi Shelf"},
                                               {5, "PeaqingEQ", "Peaking"},
                                           });
    meta.AddField(ReadOnlyVendorName<C>());
    meta.AddField(Stored<&C::GetBiquadType, &C::SetBiquadType>(
        meta, "BiquadType",
        {100, 100, Preset::Enum, "Biquad Filter Type",
         "Type of Biquad filterOff/Low pass/High pass/Notch/Low shelf/High shelf/Peaking \n"},
        kStoredAlways));
    meta.AddField(Row<&C::GetBiquadCof, &C::SetBiquadCof>("BiquadCof", kStoredAlways));
    meta.AddField(
        Stored<&C::GetBiquadFreq, &C::SetBiquadFreq>(meta, "BiquadFreq",
                                                     {102, 100, Preset::Rate_0_24000, "Biquad Cof Hz",
                                                      "Cut off frequency of Biquad filter (24 - 24000 [Hz])"},
                                                     kUnstoredOmitAtDefault));
    meta.AddField(Stored<&C::GetBiquadQ, &C::SetBiquadQ>(
        meta, "BiquadQ", {105, 100, Preset::BiquadQ, "Biquad Q", "Biquad Q (0.10 - 10.00)"}));
    meta.AddField(Stored<&C::GetBiquadGain, &C::SetBiquadGain>(
        meta, "BiquadGain",
        {106, 100, Preset::Gain_0_5, "Biquad Gain",
         "Biquad Gain (Only for LowShelf, HiShelf and Peaking) (0.00 - 5.00)"}));
    AddEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Biquad"));
    meta.Register();
}

void RegisterMetaTwEmDspFxEQ() {
    using C = TwEmDspFxEQ;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxEQ");
    RegisterClassEnum<C::EqType>(meta, {
                                           {0, "LowShelf", "Low Shelf"},
                                           {1, "HiSelf", "Hi Shelf"},
                                           {2, "PeaqingEQ", "Peaking"},
                                       });
    meta.AddField(ReadOnlyVendorName<C>());
    // Band 1.
    meta.AddField(Stored<&C::GetEqType1, &C::SetEqType1>(
        meta, "EqType1", {InspectorCategory::EQ1, 101, 100, Preset::Enum, "EQ1 Type", "Type of EQ1"}));
    meta.AddField(Stored<&C::GetFrequency1, &C::SetFrequency1>(
        meta, "Frequency1",
        {InspectorCategory::EQ1, 103, 100, Preset::Rate_0_24000, "EQ1 Frequency Hz",
         "Frequency of EQ1 (0 - 24000 [Hz])"}));
    meta.AddField(Stored<&C::GetQ1, &C::SetQ1>(
        meta, "Q1",
        {InspectorCategory::EQ1, 104, 100, Preset::BiquadQ, "EQ1 Q-Factor", "EQ1 Q-Factor (0.10 - 10.00)"}));
    meta.AddField(Stored<&C::GetGain1, &C::SetGain1>(meta, "Gain1",
                                                     {InspectorCategory::EQ1, 105, 100, Preset::Gain_48_M48,
                                                      "EQ1 Gain", "EQ1 Gain (-48.00 - 48.00 [dB])"}));
    // Band 2.
    meta.AddField(Stored<&C::GetEqType2, &C::SetEqType2>(
        meta, "EqType2", {InspectorCategory::EQ2, 116, 100, Preset::Enum, "EQ2 Type", "Type of EQ2"}));
    meta.AddField(Stored<&C::GetFrequency2, &C::SetFrequency2>(
        meta, "Frequency2",
        {InspectorCategory::EQ2, 118, 100, Preset::Rate_0_24000, "EQ2 Frequency Hz",
         "Frequency of EQ2 (0 - 24000 [Hz])"}));
    meta.AddField(Stored<&C::GetQ2, &C::SetQ2>(
        meta, "Q2",
        {InspectorCategory::EQ2, 119, 100, Preset::BiquadQ, "EQ2 Q-Factor", "EQ2 Q-Factor (0.10 - 10.00)"}));
    meta.AddField(Stored<&C::GetGain2, &C::SetGain2>(meta, "Gain2",
                                                     {InspectorCategory::EQ2, 120, 100, Preset::Gain_48_M48,
                                                      "EQ2 Gain", "EQ2 Gain (-48.00 - 48.00 [dB])"}));
    // Band 3; its type texts are kept as the views have always shown them.
    meta.AddField(Stored<&C::GetEqType3, &C::SetEqType3>(
        meta, "EqType3", {InspectorCategory::EQ3, 121, 100, Preset::Enum, "EQ3 Type 3", "Type of EQ3 "}));
    meta.AddField(Stored<&C::GetFrequency3, &C::SetFrequency3>(
        meta, "Frequency3",
        {InspectorCategory::EQ3, 123, 100, Preset::Rate_0_24000, "EQ3 Frequency Hz",
         "Frequency of EQ3 (0 - 24000 [Hz])"}));
    meta.AddField(Stored<&C::GetQ3, &C::SetQ3>(
        meta, "Q3",
        {InspectorCategory::EQ3, 124, 100, Preset::BiquadQ, "EQ3 Q-Factor", "EQ3 Q-Factor (0.10 - 10.00)"}));
    meta.AddField(Stored<&C::GetGain3, &C::SetGain3>(meta, "Gain3",
                                                     {InspectorCategory::EQ3, 125, 100, Preset::Gain_48_M48,
                                                      "EQ3 Gain", "EQ3 Gain (-48.00 - 48.00 [dB])"}));
    AddEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("3-Bands EQ"));
    AddClassCategories(meta, {InspectorCategory::EQ1, InspectorCategory::EQ2, InspectorCategory::EQ3});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
