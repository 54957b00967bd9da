#include "object_model/fields/effects/CustomPluginMetas.h"

#include "object_model/classes/effects/TwEmDspFxCustomPlugin.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void RegisterMetaTwEmDspFxCustomPlugin() {
    using C = TwEmDspFxCustomPlugin;
    using Kind = C::DspFxPluginType;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxCustomPlugin");
    // Value 0 has no named constant in the class: files may still carry it.
    RegisterEnumType<Kind>({
        MakeEnumMember(static_cast<Kind>(0), "Unknown"),
        MakeEnumMember(Kind::UDSP, "UDSP"),
        MakeEnumMember(Kind::VST, "VST"),
        MakeEnumMember(Kind::VST3, "VST3"),
        MakeEnumMember(Kind::VyrZULVPlugin, "VyrZulvPlugin"),
    });
    // A plug-in's names identify it in the file, unlike a built-in effect's.
    meta.AddField(make_accessor_field<&C::GetEffectName, &C::SetEffectName>("EffectName", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetVendorName, &C::SetVendorName>("VendorName", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetConfigParameters, &C::SetConfigParameters>("ConfigParameters",
                                                                                        true, true, {}));
    meta.AddField(make_accessor_field<&C::GetParameters, &C::SetParameters>("Parameters", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetPresetName, &C::SetPresetName>("PresetName", true, true, {}));
    meta.AddField(
        make_accessor_field<&C::GetProgramIndex, &C::SetProgramIndex>("ProgramIndex", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetDspFxPluginType, &C::SetDspFxPluginType>("DspFxPluginType", true,
                                                                                      true, {}));
    // The id of the running plug-in instance means nothing in another session.
    meta.AddField(
        make_accessor_field<&C::GetFxInstanceID, &C::SetFxInstanceID>("FxInstanceID", false, true, {}));
    meta.AddBase(TwEmDspFxSideChainInput::StaticType());
    meta.AddBase(TwEmDspFxBase::StaticType());
    meta.AddBase(TwEmBase::StaticType());
    meta.Register();
}

void RegisterMetaTwEmDspFxCustomPluginOskel() {
    using P = TwEmDspFxCustomPlugin;
    auto meta = BeginEmClassMeta<TwEmDspFxCustomPluginOskel>("TwEmDspFxCustomPluginOskel");
    meta.AddField(make_accessor_field_getter<&P::GetVendorName>("VendorName"));
    meta.AddField(make_accessor_field_getter<&P::GetDspFxPluginType>("DspFxPluginType"));
    // The derived class's own fields are stored instead; the virtual setter lets them follow a list.
    meta.AddField(make_accessor_field<&P::GetParameters, &P::SetParameters>("Parameters", false, true, {}));
    meta.AddBase(P::StaticType());
    meta.AddBase(TwEmDspFxSideChainInput::StaticType());
    meta.AddBase(TwEmDspFxBase::StaticType());
    meta.AddBase(TwEmBase::StaticType());
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
