#include "object_model/fields/effects/DelayEffectMetas.h"

#include "object_model/classes/effects/DelayAndModulationEffects.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/effects/MixerEffectMetas.h"
#include "object_model/fields/effects/MixerEffectRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using namespace MixerEffectRows;

namespace {

// The single-precision 0.1 that the echo's time editors use, widened as stored.
constexpr double kTenthF = static_cast<double>(0.1f);

// The chorus and the flanger modulate their delay line alike and show these four rows the same way.
constexpr Display kLfoRate = {104, 200, Preset::ChorusRate, "Rate", "Frequency of LFO (0.00 - 100.00 [Hz])"};
constexpr Display kLfoDepth = {105, 200, Preset::Float_0_1, "Depth", "Amplitude of LFO (0.00 - 1.00)"};
constexpr Display kFeedbackRate = {106, 200, Preset::Float_0_1, "Feedback", "Feedback rate (0.00 - 1.00)"};
constexpr Display kDryMix = {107, 200, Preset::Float_0_1, "Dry Mix",
                             "Mixing rate of Dry element (0.00 - 1.00)"};

}  // namespace

void RegisterMetaTwEmDspFxChorus() {
    using C = TwEmDspFxChorus;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxChorus");
    const ClassMetaBuilder& m = meta;
    const Preset delay = Preset::ChorusDelayTime;
    const Preset factor = Preset::Float_0_1;
    meta.AddField(ReadOnlyVendorName<C>());
    meta.AddField(Stored<&C::GetConfigMaxDelayTime, &C::SetConfigMaxDelayTime>(
        m, "ConfigMaxDelayTime",
        {100, 200, delay, "Max Delay Time",
         "*Maximum input delay time. This value affects work size in runtime. (0.10 - 100.00 [msec])"}));
    meta.AddField(Stored<&C::GetDelayTime, &C::SetDelayTime>(
        m, "DelayTime", {103, 200, delay, "Delay Time", "Input delay time (0.10 - 100.00 [msec])"}));
    meta.AddField(Stored<&C::GetRate, &C::SetRate>(m, "Rate", kLfoRate));
    meta.AddField(Stored<&C::GetChorusDepth, &C::SetChorusDepth>(m, "ChorusDepth", kLfoDepth));
    meta.AddField(Stored<&C::GetFeedback, &C::SetFeedback>(m, "Feedback", kFeedbackRate));
    meta.AddField(Stored<&C::GetDryMix, &C::SetDryMix>(m, "DryMix", kDryMix));
    meta.AddField(Stored<&C::GetWetMix1, &C::SetWetMix1>(
        m, "WetMix1", {108, 200, factor, "Wet Mix1", "Dry / Wet1 balance (0.00 - 1.00)"}));
    meta.AddField(Stored<&C::GetWetMix2, &C::SetWetMix2>(
        m, "WetMix2", {109, 200, factor, "Wet Mix2", "Mixing rate of Wet2 element (0.00 - 1.00)"}));
    meta.AddField(Stored<&C::GetWetMix3, &C::SetWetMix3>(
        m, "WetMix3", {110, 200, factor, "Wet Mix3", "Mixing rate of Wet3 element (0.00 - 1.00)"}));
    AddEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Chorus"));
    meta.Register();
}

void RegisterMetaTwEmDspFxFlanger() {
    using C = TwEmDspFxFlanger;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxFlanger");
    const ClassMetaBuilder& m = meta;
    meta.AddField(ReadOnlyVendorName<C>());
    meta.AddField(Stored<&C::GetDelayTime, &C::SetDelayTime>(
        m, "DelayTime",
        {103, 200, Preset::FlangerDelayTime, "Delay Time", "Input delay time (0.10 - 10.00 [msec])"}));
    meta.AddField(Stored<&C::GetRate, &C::SetRate>(m, "Rate", kLfoRate));
    // The key names the effect ("FlangerDepth"); the shown name is the chorus's "Depth".
    meta.AddField(Stored<&C::GetFlangerDepth, &C::SetFlangerDepth>(m, "FlangerDepth", kLfoDepth));
    meta.AddField(Stored<&C::GetFeedback, &C::SetFeedback>(m, "Feedback", kFeedbackRate));
    meta.AddField(Stored<&C::GetDryMix, &C::SetDryMix>(m, "DryMix", kDryMix));
    meta.AddField(Stored<&C::GetWetMix, &C::SetWetMix>(
        m, "WetMix", {108, 200, Preset::Float_0_1, "Wet Mix", "Dry / Wet balance (0.00 - 1.00)"}));
    AddEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Flanger"));
    meta.Register();
}

void RegisterMetaTwEmDspFxDelay() {
    using C = TwEmDspFxDelay;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxDelay");
    const ClassMetaBuilder& m = meta;
    meta.AddField(ReadOnlyVendorName<C>());
    meta.AddField(Stored<&C::GetConfigMaxDelayTime, &C::SetConfigMaxDelayTime>(
        m, "ConfigMaxDelayTime",
        {100, 200, Preset::ConstMaxTimeMsDelay, "Max Delay Time",
         "*Max Delay Time. This value affects work size in runtime. (1.00 - 1000.00 [msec])"}));
    meta.AddField(Stored<&C::GetDelayTime, &C::SetDelayTime>(
        m, "DelayTime", {101, 200, Preset::TimeMsDelay, "Delay Time", "Delay Time (0.00 - 1000.00 [msec])"}));
    AddEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Delay"));
    meta.Register();
}

void RegisterMetaTwEmDspFxEcho() {
    using C = TwEmDspFxEcho;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxEcho");
    const ClassMetaBuilder& m = meta;
    meta.AddField(ReadOnlyVendorName<C>());
    // Field type 49 names no preset: the own editors decide how the times are edited.
    meta.AddField(Row<&C::GetConfigMaxDelayTime, &C::SetConfigMaxDelayTime>(
        "ConfigMaxDelayTime", kStored,
        m.Attrs()
            .Display(100, 200, Preset::Float, "Max Delay Time",
                     "*Max Delay Time. This value affects work size in runtime. (0.10 - 1000.00 [msec])")
            .With(ValueBarEditor(false, kTenthF, 1000, kTenthF, 1, kTenthF))));
    meta.AddField(Row<&C::GetDelayTime, &C::SetDelayTime>(
        "DelayTime", kStored,
        m.Attrs()
            .Display(101, 200, Preset::Float, "Delay Time", "Delay Time(msec) (0.10 - 1000.00 [msec])")
            .With(ValueBarEditor(false, kTenthF, 1000, kTenthF, 1, kTenthF))));
    meta.AddField(Stored<&C::GetFeedbackGain, &C::SetFeedbackGain>(
        m, "FeedbackGain", {102, 200, Preset::Float_0_1, "Feedback Gain", "Feedback Gain (0.00 - 1.00)"}));
    AddEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Echo"));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
