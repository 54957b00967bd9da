#include "object_model/fields/effects/DelayEffectMetas.h"

#include "object_model/classes/effects/DelayAndModulationEffects.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/effects/MixerEffectRows.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace MixerEffectRows;

namespace {

// The single-precision 0.1 that the echo's time editors use, widened as stored.
constexpr double kTenthF = static_cast<double>(0.1f);

}  // namespace

void RegisterMetaTwEmDspFxChorus() {
    using C = TwEmDspFxChorus;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxChorus");
    meta.AddField(ReadOnlyVendorName<C>());
    meta.AddField(make_accessor_field<&C::GetConfigMaxDelayTime, &C::SetConfigMaxDelayTime>(
        "ConfigMaxDelayTime", true, true,
        meta.Attrs().Display(
            100, 200, 53, "Max Delay Time",
            "*Maximum input delay time. This value affects work size in runtime. (0.10 - 100.00 [msec])")));
    meta.AddField(make_accessor_field<&C::GetDelayTime, &C::SetDelayTime>(
        "DelayTime", true, true,
        meta.Attrs().Display(103, 200, 53, "Delay Time", "Input delay time (0.10 - 100.00 [msec])")));
    meta.AddField(make_accessor_field<&C::GetRate, &C::SetRate>(
        "Rate", true, true,
        meta.Attrs().Display(104, 200, 52, "Rate", "Frequency of LFO (0.00 - 100.00 [Hz])")));
    meta.AddField(make_accessor_field<&C::GetChorusDepth, &C::SetChorusDepth>(
        "ChorusDepth", true, true,
        meta.Attrs().Display(105, 200, 35, "Depth", "Amplitude of LFO (0.00 - 1.00)")));
    meta.AddField(make_accessor_field<&C::GetFeedback, &C::SetFeedback>(
        "Feedback", true, true,
        meta.Attrs().Display(106, 200, 35, "Feedback", "Feedback rate (0.00 - 1.00)")));
    meta.AddField(make_accessor_field<&C::GetDryMix, &C::SetDryMix>(
        "DryMix", true, true,
        meta.Attrs().Display(107, 200, 35, "Dry Mix", "Mixing rate of Dry element (0.00 - 1.00)")));
    meta.AddField(make_accessor_field<&C::GetWetMix1, &C::SetWetMix1>(
        "WetMix1", true, true,
        meta.Attrs().Display(108, 200, 35, "Wet Mix1", "Dry / Wet1 balance (0.00 - 1.00)")));
    meta.AddField(make_accessor_field<&C::GetWetMix2, &C::SetWetMix2>(
        "WetMix2", true, true,
        meta.Attrs().Display(109, 200, 35, "Wet Mix2", "Mixing rate of Wet2 element (0.00 - 1.00)")));
    meta.AddField(make_accessor_field<&C::GetWetMix3, &C::SetWetMix3>(
        "WetMix3", true, true,
        meta.Attrs().Display(110, 200, 35, "Wet Mix3", "Mixing rate of Wet3 element (0.00 - 1.00)")));
    AddEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Chorus"));
    meta.Register();
}

void RegisterMetaTwEmDspFxDelay() {
    using C = TwEmDspFxDelay;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxDelay");
    meta.AddField(ReadOnlyVendorName<C>());
    meta.AddField(make_accessor_field<&C::GetConfigMaxDelayTime, &C::SetConfigMaxDelayTime>(
        "ConfigMaxDelayTime", true, true,
        meta.Attrs().Display(
            100, 200, 76, "Max Delay Time",
            "*Max Delay Time. This value affects work size in runtime. (1.00 - 1000.00 [msec])")));
    meta.AddField(make_accessor_field<&C::GetDelayTime, &C::SetDelayTime>(
        "DelayTime", true, true,
        meta.Attrs().Display(101, 200, 77, "Delay Time", "Delay Time (0.00 - 1000.00 [msec])")));
    AddEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Delay"));
    meta.Register();
}

void RegisterMetaTwEmDspFxEcho() {
    using C = TwEmDspFxEcho;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxEcho");
    meta.AddField(ReadOnlyVendorName<C>());
    // Field type 49 names no preset: the own editors decide how the times are edited.
    meta.AddField(make_accessor_field<&C::GetConfigMaxDelayTime, &C::SetConfigMaxDelayTime>(
        "ConfigMaxDelayTime", true, true,
        meta.Attrs()
            .Display(100, 200, 49, "Max Delay Time",
                     "*Max Delay Time. This value affects work size in runtime. (0.10 - 1000.00 [msec])")
            .With(ValueBarEditor(false, kTenthF, 1000, kTenthF, 1, kTenthF))));
    meta.AddField(make_accessor_field<&C::GetDelayTime, &C::SetDelayTime>(
        "DelayTime", true, true,
        meta.Attrs()
            .Display(101, 200, 49, "Delay Time", "Delay Time(msec) (0.10 - 1000.00 [msec])")
            .With(ValueBarEditor(false, kTenthF, 1000, kTenthF, 1, kTenthF))));
    meta.AddField(make_accessor_field<&C::GetFeedbackGain, &C::SetFeedbackGain>(
        "FeedbackGain", true, true,
        meta.Attrs().Display(102, 200, 35, "Feedback Gain", "Feedback Gain (0.00 - 1.00)")));
    AddEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Echo"));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
