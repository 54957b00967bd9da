#include "object_model/fields/effects/FilterEffectMetas.h"

#include "object_model/classes/effects/FilterEffects.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/effects/MixerEffectRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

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
    meta.AddField(make_accessor_field<&C::GetBandPassHi, &C::SetBandPassHi>("BandPassHi", true, false, {}));
    meta.AddField(make_accessor_field<&C::GetBandPassHiFreq, &C::SetBandPassHiFreq>(
        "BandPassHiFreq", false, true,
        meta.Attrs()
            .Display(100, 100, 94, "Highest Cutoff", "Bandpass highest cutoff frequency (24 - 24000 [Hz])")
            .With(CutoffEditor())));
    meta.AddField(
        make_accessor_field<&C::GetBandPassLow, &C::SetBandPassLow>("BandPassLow", true, false, {}));
    meta.AddField(make_accessor_field<&C::GetBandPassLowFreq, &C::SetBandPassLowFreq>(
        "BandPassLowFreq", false, true,
        meta.Attrs()
            .Display(101, 100, 94, "Lowest Cutoff", "Bandpass lowest cutoff frequency (24 - 24000 [Hz])")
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
    meta.AddField(Shown<&C::GetBiquadType, &C::SetBiquadType>(
        meta, "BiquadType",
        {100, 100, 15, "Biquad Filter Type",
         "Type of Biquad filterOff/Low pass/High pass/Notch/Low shelf/High shelf/Peaking \n"},
        false));
    meta.AddField(make_accessor_field<&C::GetBiquadCof, &C::SetBiquadCof>("BiquadCof", true, false, {}));
    meta.AddField(make_accessor_field<&C::GetBiquadFreq, &C::SetBiquadFreq>(
        "BiquadFreq", false, true,
        meta.Attrs().Display(102, 100, 94, "Biquad Cof Hz",
                             "Cut off frequency of Biquad filter (24 - 24000 [Hz])")));
    meta.AddField(Shown<&C::GetBiquadQ, &C::SetBiquadQ>(
        meta, "BiquadQ", {105, 100, 100, "Biquad Q", "Biquad Q (0.10 - 10.00)"}));
    meta.AddField(Shown<&C::GetBiquadGain, &C::SetBiquadGain>(
        meta, "BiquadGain",
        {106, 100, 42, "Biquad Gain", "Biquad Gain (Only for LowShelf, HiShelf and Peaking) (0.00 - 5.00)"}));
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
    // Band 1 (category 64).
    meta.AddField(ShownIn<&C::GetEqType1, &C::SetEqType1>(meta, 64, "EqType1",
                                                          {101, 100, 15, "EQ1 Type", "Type of EQ1"}));
    meta.AddField(ShownIn<&C::GetFrequency1, &C::SetFrequency1>(
        meta, 64, "Frequency1", {103, 100, 94, "EQ1 Frequency Hz", "Frequency of EQ1 (0 - 24000 [Hz])"}));
    meta.AddField(ShownIn<&C::GetQ1, &C::SetQ1>(
        meta, 64, "Q1", {104, 100, 100, "EQ1 Q-Factor", "EQ1 Q-Factor (0.10 - 10.00)"}));
    meta.AddField(ShownIn<&C::GetGain1, &C::SetGain1>(
        meta, 64, "Gain1", {105, 100, 44, "EQ1 Gain", "EQ1 Gain (-48.00 - 48.00 [dB])"}));
    // Band 2 (category 65).
    meta.AddField(ShownIn<&C::GetEqType2, &C::SetEqType2>(meta, 65, "EqType2",
                                                          {116, 100, 15, "EQ2 Type", "Type of EQ2"}));
    meta.AddField(ShownIn<&C::GetFrequency2, &C::SetFrequency2>(
        meta, 65, "Frequency2", {118, 100, 94, "EQ2 Frequency Hz", "Frequency of EQ2 (0 - 24000 [Hz])"}));
    meta.AddField(ShownIn<&C::GetQ2, &C::SetQ2>(
        meta, 65, "Q2", {119, 100, 100, "EQ2 Q-Factor", "EQ2 Q-Factor (0.10 - 10.00)"}));
    meta.AddField(ShownIn<&C::GetGain2, &C::SetGain2>(
        meta, 65, "Gain2", {120, 100, 44, "EQ2 Gain", "EQ2 Gain (-48.00 - 48.00 [dB])"}));
    // Band 3 (category 66); its type texts are kept as the views have always shown them.
    meta.AddField(ShownIn<&C::GetEqType3, &C::SetEqType3>(meta, 66, "EqType3",
                                                          {121, 100, 15, "EQ3 Type 3", "Type of EQ3 "}));
    meta.AddField(ShownIn<&C::GetFrequency3, &C::SetFrequency3>(
        meta, 66, "Frequency3", {123, 100, 94, "EQ3 Frequency Hz", "Frequency of EQ3 (0 - 24000 [Hz])"}));
    meta.AddField(ShownIn<&C::GetQ3, &C::SetQ3>(
        meta, 66, "Q3", {124, 100, 100, "EQ3 Q-Factor", "EQ3 Q-Factor (0.10 - 10.00)"}));
    meta.AddField(ShownIn<&C::GetGain3, &C::SetGain3>(
        meta, 66, "Gain3", {125, 100, 44, "EQ3 Gain", "EQ3 Gain (-48.00 - 48.00 [dB])"}));
    AddEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("3-Bands EQ"));
    AddClassCategories(meta, {64, 65, 66});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
