#include "object_model/fields/parameters/ParamMetas.h"

#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/classes/parameters/TwEmParamBase.h"
#include "object_model/classes/targets/TwEmTargetConfigs.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using RendererBase = TwEmParamSoundRendererBase;

constexpr EnumRow kParamTypeRows[] = {
    {0, "None", "None"},
    {1, "DeviceSend0", "Device Send 0"},
    {2, "DeviceSend1", "Device Send 1"},
    {3, "DeviceSend2", "Device Send 2"},
    {4, "PlayerFader", "Player Fader"},
    {5, "FrontBypass", "Front Bypass"},
    {6, "OutputOskelRackId", "Oskel Rack Output Number"},
    {7, "ObjectBasedAudioSoundRendererType", "Object-Based Audio Sound Renderer Type"},
    {8, "NativeSoundRendererType", "Native Sound Renderer Type"},
};

// The two platform renderers are hidden from every value list; the parameter class of each platform
// shows its own one again through the field's display attribute.
constexpr EnumRow kRendererTypeRows[] = {
    {0, "None", "None", kUntranslated},
    {1, "Oskel", "Oskel", kUntranslated},
    {2, "ObjectBasedAudio", "Object-Based Audio", kHidden | kUntranslated},
    {3, "Native", "Native", kHidden | kUntranslated},
};

// The class caption and object display of a parameter kind shown under a pallet.
void AddParamClassHead(ClassMetaBuilder& meta, const char* name, int32_t order) {
    meta.AddClassAttribute(meta.DisplayText(name));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, order, 100, name));
}

// The renderer-type field of a platform parameter, re-offering the platform's own renderer.
void AddPlatformRendererField(ClassMetaBuilder& meta, int32_t shownValue) {
    meta.AddField(Row<&RendererBase::GetSoundRenderType, &RendererBase::SetSoundRenderType>(
        "SoundRenderType", kStored, {new TwAttributes::TwEnumDisplayAttribute(1, {shownValue})}));
    AddBases(meta, {RendererBase::StaticType(), TwEmParamBase::StaticType(), TwEmBase::StaticType()});
}

}  // namespace

void RegisterMetaTwEmParamBase() {
    using C = TwEmParamBase;
    auto meta = BeginEmClassMeta<C>("TwEmParamBase");
    RegisterClassEnum<C::ParamType>(kParamTypeRows, meta.Context());
    meta.AddField(Stored<&C::GetParamType, &C::SetParamType>(
        meta, "ParamType", {100, 150, Preset::EnumReadOnly, "Param", "Param"}, kStoredAlways));
    meta.AddField(Stored<&C::GetParamEnableFlag, &C::SetParamEnableFlag>(
        meta, "ParamEnableFlag", {103, 100, Preset::EnableDisable, "Param Enable Flag", "Param Enable Flag"},
        kStoredAlways));
    meta.AddBase(TwEmBase::StaticType());
    meta.Register();
}

void RegisterMetaTwEmParam() {
    using C = TwEmParam;
    auto meta = BeginEmClassMeta<C>("TwEmParam");
    meta.AddField(Stored<&C::GetParamValue, &C::SetParamValue>(
        meta, "ParamValue", {101, 100, Preset::Float_0_1, "Param Value", "Param Value (0.00 - 1.00)"},
        kStoredAlways));
    AddBases(meta, {TwEmParamBase::StaticType(), TwEmBase::StaticType()});
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 164, 100, "Param"));
    meta.AddClassAttribute(ClassAttr::DragDrop(53));
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmParamBase::StaticType()}));
    meta.Register();
}

void RegisterMetaTwEmParamPlayerFader() {
    using C = TwEmParamPlayerFader;
    auto meta = BeginEmClassMeta<C>("TwEmParamPlayerFader");
    meta.AddField(Row<&C::GetFaderStatue, &C::SetFaderStatue>("FaderStatue", kStoredAlways));
    AddBases(meta, {TwEmParamBase::StaticType(), TwEmBase::StaticType()});
    AddParamClassHead(meta, "PlayerFader", 170);
    meta.Register();
}

void RegisterMetaTwEmParamOutputOskelRackNum() {
    using C = TwEmParamOutputOskelRackNum;
    auto meta = BeginEmClassMeta<C>("TwEmParamOutputOskelRackNum");
    meta.AddField(Row<&C::GetRackId, &C::SetRackId>("RackId", kStoredAlways));
    AddBases(meta, {TwEmParamBase::StaticType(), TwEmBase::StaticType()});
    AddParamClassHead(meta, "OutputOskelRackNumber", 168);
    meta.Register();
}

void RegisterMetaTwEmParamSoundRendererBase() {
    auto meta = BeginEmClassMeta<RendererBase>("TwEmParamSoundRendererBase");
    RegisterClassEnum<RendererBase::RendererType>(kRendererTypeRows, meta.Context());
    meta.AddField(Row<&RendererBase::GetSoundRenderType, &RendererBase::SetSoundRenderType>("SoundRenderType",
                                                                                            kStored));
    AddBases(meta, {TwEmParamBase::StaticType(), TwEmBase::StaticType()});
    meta.Register();
}

void RegisterMetaTwEmParamSoundRenderer() {
    auto meta = BeginEmClassMeta<TwEmParamSoundRenderer>("TwEmParamSoundRenderer");
    AddPlatformRendererField(meta, 2);
    AddParamClassHead(meta, "Object-Based Audio SoundRendererType", 171);
    meta.Register();
}

void RegisterMetaTwEmParamNativeSoundRenderer() {
    auto meta = BeginEmClassMeta<TwEmParamNativeSoundRenderer>("TwEmParamNativeSoundRenderer");
    AddPlatformRendererField(meta, 3);
    AddParamClassHead(meta, "Native SoundRendererType", 167);
    meta.Register();
}

void RegisterMetaTwEmParamPallet() {
    using TwAttributes::TwCreateAttribute;
    auto meta = BeginEmClassMeta<TwEmParamPallet>("TwEmParamPallet");
    const MetaContext& context = meta.Context();
    meta.AddBase(TwEmBase::StaticType());
    AddParamClassHead(meta, "ParamPallet", 169);
    meta.AddClassAttribute(ClassAttr::DragDrop(53));
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmParamBase::StaticType()}));
    // The parameter id of each entry is the ParamType its object reports.
    meta.AddClassAttribute(TwCreateAttribute::ParameterLimited(TwEmParamPlayerFader::StaticType(),
                                                               context.Tr("Create Player Fader parameter"), 4,
                                                               1, 1, true, true));
    meta.AddClassAttribute(TwCreateAttribute::Parameter(TwEmParamOutputOskelRackNum::StaticType(),
                                                        context.Tr("Create Output Oskel Rack ID parameter"),
                                                        6, 1, true, true));
    meta.AddClassAttribute(TwCreateAttribute::ParameterLimitedInParents(
        TwEmParamSoundRenderer::StaticType(), context.Tr("Create Sound Renderer Type parameter"), 7, 1,
        {TwEmTargetConfigPs4::StaticType()}, 1, true, true));
    meta.AddClassAttribute(TwCreateAttribute::ParameterLimitedInParents(
        TwEmParamNativeSoundRenderer::StaticType(), context.Tr("Create Sound Renderer Type parameter"), 8, 1,
        {TwEmTargetConfigAndroid::StaticType()}, 1, true, true));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(9));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
