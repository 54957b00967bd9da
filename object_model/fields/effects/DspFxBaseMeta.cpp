#include "object_model/fields/effects/DspFxBaseMeta.h"

#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/classes/effects/TwEmDspFxBase.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

void RegisterMetaTwEmDspFxBase() {
    using C = TwEmDspFxBase;
    using Target = C::DspFxTargetTypes;
    using Bypass = C::DspFxBypassType;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxBase");

    // Platform flags: a new effect holds 505, a combination that is itself no member. No texts.
    RegisterEnumType<Target>({
        MakeEnumMember(Target::PC, "PC"),
        MakeEnumMember(Target::PSP2, "PSP2"),
        MakeEnumMember(Target::_3DS, "_3DS"),
        MakeEnumMember(Target::PS4, "PS4"),
        MakeEnumMember(Target::XboxOne, "XboxOne"),
        MakeEnumMember(Target::Switch, "Switch"),
        MakeEnumMember(Target::iOS, "iOS"),
        MakeEnumMember(Target::Android, "Android"),
        MakeEnumMember(Target::Public, "Public"),
        MakeEnumMember(Target::Xbox360, "Xbox360"),
        MakeEnumMember(Target::PS3, "PS3"),
        MakeEnumMember(Target::Wii, "Wii"),
        MakeEnumMember(Target::PSP, "PSP"),
        MakeEnumMember(Target::WiiU, "WiiU"),
    });
    // Shared by the other effects' on/off fields; both members listed for choice.
    RegisterEnumType<Bypass>({
        MakeEnumMember(Bypass::Off, "Off",
                       {new TwAttributes::TwEnumDisplayAttribute(1), meta.DisplayText("Off")}),
        MakeEnumMember(Bypass::On, "On",
                       {new TwAttributes::TwEnumDisplayAttribute(1), meta.DisplayText("On")}),
    });

    // The effect keeps a name string of its own apart from the tree name; never stored.
    meta.AddField(Row<&C::GetPelagoName, &C::SetPelagoName>("PelagoName", kUnstored));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetTargetType>("TargetType"));
    meta.AddField(Stored<&C::GetDisplayName, &C::SetDisplayName>(
        meta, "DisplayName", {0, 200, Preset::PopOnly, "Effect Name", "Effect Name"}, kUnstored));
    meta.AddField(Row<&C::GetEffectName, &C::SetEffectName>("EffectName", kUnstored));
    meta.AddField(Row<&C::GetVendorName, &C::SetVendorName>("VendorName", kUnstored));
    meta.AddField(Stored<&C::GetBypass, &C::SetBypass>(
        meta, "Bypass",
        {InspectorCategory::EffectParam, 9899, 200, Preset::Enum, "Bypass",
         "Flag to bypass the signal processing (unavailable for some specific effects)"}));
    meta.AddField(Row<&C::GetPin, &C::SetPin>("Pin", kUnstored));
    meta.AddField(Row<&C::GetDisplay, &C::SetDisplay>("Display", kUnstored));
    meta.AddField(Row<&C::GetPluginFileHash, &C::SetPluginFileHash>("PluginFileHash", kUnstored));
    meta.AddField(Row<&C::GetDisplayIndex, &C::SetDisplayIndex>("DisplayIndex", kStored));

    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(ClassAttr::DragDrop(58));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(1));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(1));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(16, TwEmMixerTriskGraph::StaticType(), true, {"Effect"}, 2, 0));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
