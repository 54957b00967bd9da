#include "object_model/classes/effects/DelayAndModulationEffects.h"
#include "object_model/classes/effects/TwEmDspFxParamBase.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/effects/MixerEffectMetas.h"
#include "object_model/fields/effects/MixerEffectRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using namespace MixerEffectRows;

void RegisterMetaTwEmDspFxHeadphoneVirtualSurround() {
    using C = TwEmDspFxHeadphoneVirtualSurround;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxHeadphoneVirtualSurround");
    const ClassMetaBuilder& m = meta;
    const double step = static_cast<double>(0.01f);
    meta.AddField(ReadOnlyVendorName<C>());
    meta.AddField(Row<&C::GetGain, &C::SetGain>(
        "Gain", kStored,
        m.Attrs()
            .Display(5, 100, Preset::Float, "Gain", "Gain (-12.00 - 12.00 [dB])")
            .With(ValueBarEditor(true, -12.0, 12.0, step, 2, 0.0))));
    meta.AddField(Row<&C::GetBalance, &C::SetBalance>(
        "Balance", kStored,
        m.Attrs()
            .Display(6, 100, Preset::Float, "Balance",
                     "Sets the volume balance between the signal component of front and the signal "
                     "component of rear. (-12.00 - 12.00 [dB])")
            .With(ValueBarEditor(true, -12.0, 12.0, step, 2, 0.0))));
    meta.AddField(Stored<&C::GetCenterBypass, &C::SetCenterBypass>(
        m, "CenterBypass",
        {7, 100, Preset::Enum, "Center Bypass",
         "Surround bypass setting of the center channel. While on, the input signal of the center channel is "
         "output with unchanged."}));
    // "LEF" is the text the users have always seen.
    meta.AddField(Stored<&C::GetOutputLFE, &C::SetOutputLFE>(
        m, "OutputLFE", {8, 100, Preset::Enum, "Output LFE", "Toggles on or off the LEF output."}));
    AddEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Headphone Virtual Surround"));
    meta.Register();
}

void RegisterMetaTwEmDspFxMidSide() {
    using C = TwEmDspFxMidSide;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxMidSide");
    const ClassMetaBuilder& m = meta;
    const Preset gain = Preset::Gain_48_M96;
    meta.AddField(Stored<&C::GetMiddleGain, &C::SetMiddleGain>(
        m, "MiddleGain", {100, 200, gain, "Middle Gain", "Middle Gain (-96.00 - 48.00 [dB])"}));
    meta.AddField(Stored<&C::GetSideGain, &C::SetSideGain>(
        m, "SideGain", {101, 200, gain, "Side Gain", "Side Gain (-96.00 - 48.00 [dB])"}));
    meta.AddField(Stored<&C::GetOutputGain, &C::SetOutputGain>(
        m, "OutputGain", {102, 200, gain, "Output Gain", "Output Gain (-96.00 - 48.00 [dB])"}));
    AddEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("MidSide"));
    meta.Register();
}

void RegisterMetaTwEmDspFxBusBufferPool() {
    using C = TwEmDspFxBusBufferPool;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxBusBufferPool");
    meta.AddField(ReadOnlyVendorName<C>());
    AddEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("BusBufferPool"));
    meta.Register();
}

void RegisterMetaTwEmDspFxTgtBase() {
    using C = TwEmDspFxTgtBase;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxTgtBase");
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetTargetName>("TargetName"));
    AddEffectBases(meta);
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
