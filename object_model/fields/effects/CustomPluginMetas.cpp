#include "object_model/fields/effects/CustomPluginMetas.h"

#include "object_model/classes/effects/TwEmDspFxCustomPlugin.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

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
    meta.AddField(Row<&C::GetEffectName, &C::SetEffectName>("EffectName", kStored));
    meta.AddField(Row<&C::GetVendorName, &C::SetVendorName>("VendorName", kStored));
    meta.AddField(Row<&C::GetConfigParameters, &C::SetConfigParameters>("ConfigParameters", kStored));
    meta.AddField(Row<&C::GetParameters, &C::SetParameters>("Parameters", kStored));
    meta.AddField(Row<&C::GetPresetName, &C::SetPresetName>("PresetName", kStored));
    meta.AddField(Row<&C::GetProgramIndex, &C::SetProgramIndex>("ProgramIndex", kStored));
    meta.AddField(Row<&C::GetDspFxPluginType, &C::SetDspFxPluginType>("DspFxPluginType", kStored));
    // The id of the running plug-in instance means nothing in another session.
    meta.AddField(Row<&C::GetFxInstanceID, &C::SetFxInstanceID>("FxInstanceID", kUnstoredOmitAtDefault));
    meta.AddBase(TwEmDspFxSideChainInput::StaticType());
    meta.AddBase(TwEmDspFxBase::StaticType());
    meta.AddBase(TwEmBase::StaticType());
    meta.Register();
}

void RegisterMetaTwEmDspFxCustomPluginOskel() {
    using P = TwEmDspFxCustomPlugin;
    auto meta = BeginEmClassMeta<TwEmDspFxCustomPluginOskel>("TwEmDspFxCustomPluginOskel");
    meta.AddField(Reflection::make_accessor_field_getter<&P::GetVendorName>("VendorName"));
    meta.AddField(Reflection::make_accessor_field_getter<&P::GetDspFxPluginType>("DspFxPluginType"));
    // The derived class's own fields are stored instead; the virtual setter lets them follow a list.
    meta.AddField(Row<&P::GetParameters, &P::SetParameters>("Parameters", kUnstoredOmitAtDefault));
    meta.AddBase(P::StaticType());
    meta.AddBase(TwEmDspFxSideChainInput::StaticType());
    meta.AddBase(TwEmDspFxBase::StaticType());
    meta.AddBase(TwEmBase::StaticType());
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
