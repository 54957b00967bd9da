#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/classes/base/ITwEmFolder.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"
#include "object_model/classes/waveforms/TwEmWaveformSubFolder.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FileInfoFieldRows.h"
#include "object_model/fields/waveforms/WaveformMetaRows.h"
#include "object_model/fields/waveforms/WaveformMetas.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace TwAttributes;

namespace {

using P = TwAttributeFieldType;

constexpr const char* kOutputDeviceCategoryTip =
    "Specifies the category of the output device. If this property is set to anything other than Universal, "
    "the "
    "tracks created from this material and the buses to which it can be sent will be limited.";

// The output device category of a folder level; `defaultMode` offers (1) or withdraws (0) the "follow the
// parent" value -1, which only a sub-folder has a parent to follow for.
Field OutputDeviceCategoryField(const ClassMetaBuilder& meta, int32_t defaultMode) {
    return make_accessor_field(
        "OutputDeviceCategory", &TwEmWaveformFolder::GetOutputDeviceCategory,
        &TwEmWaveformFolder::SetOutputDeviceCategory, true, true,
        ShownRow(meta, 19, 289, 160, P::Enum, "Output Device Category", kOutputDeviceCategoryTip)
            .With(new TwEnumDisplayAttribute(defaultMode, {-1})));
}

Attribute* CreateMaterialFolder(const ClassMetaBuilder& meta) {
    return TwCreateAttribute::Plain(TwEmWaveformSubFolder::StaticType(),
                                    meta.Context().Tr("Create Material Folder"), 1, true, true);
}

}  // namespace

void RegisterMetaTwEmWaveformFolder() {
    using C = TwEmWaveformFolder;
    auto meta = BeginEmClassMeta<C>("TwEmWaveformFolder");
    // Worked out from the project's settings when it loads: editable through scripts, never written.
    meta.AddField(
        make_accessor_field<&C::GetLanguageUseFlag, &C::SetLanguageUseFlag>("LanguageUseFlag", false, {}));
    meta.AddField(make_accessor_field<&C::GetLanguageInfoString, &C::SetLanguageInfoString>(
        "LanguageInfoString", false, {}));
    meta.AddField(make_accessor_field_getter<&C::GetMaterialAbsolutePath>(
        "MaterialAbsolutePath", ShownRow(meta, 113, 10, 200, P::PopOnly, "Absolute Material Path",
                                         "Absolute path on local directory")));
    meta.AddField(make_accessor_field_getter<&C::GetMaterialRelationalPath>(
        "MaterialRelationalPath", ShownRow(meta, 113, 11, 200, P::PopOnly, "Relative Material Path",
                                           "Relative path on local directory")));
    meta.AddField(make_accessor_field<&C::GetSortType, &C::SetSortType>("SortType", true, true, {}));
    AddVersionControlPathField(meta);
    meta.AddField(make_accessor_field<&C::GetSrcFileAbsolutePath, &C::SetSrcFileAbsolutePath>(
        "SrcFileAbsolutePath", false, {}));
    meta.AddField(OutputDeviceCategoryField(meta, 0));
    AddBases(meta, {TwEmWaveformEncodeParamCommon::StaticType(), TwEmBase::StaticType(),
                    ITwEmFolder::StaticType(), ITwEmVersionControl::StaticType()});
    AddShownClassAttributes(meta, "MaterialRootFolder", 174, "MaterialRootFolder", 26);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmWaveform::StaticType()}));
    meta.AddClassAttribute(CreateMaterialFolder(meta));
    meta.AddClassAttribute(ClassAttr::Category(113));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(12));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(6));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(12));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(2060));
    meta.Register();
}

void RegisterMetaTwEmWaveformSubFolder() {
    using C = TwEmWaveformSubFolder;
    using Common = TwEmWaveformEncodeParamCommon;
    auto meta = BeginEmClassMeta<C>("TwEmWaveformSubFolder");
    meta.AddField(make_accessor_field<&C::GetStreamQdpRoot, &C::SetStreamQdpRoot>(
        "StreamQdpRoot", true, true,
        ShownRow(meta, 50, 200, 160, P::YesNo, "Stream QDP root",
                 "Combine all stream-type materials under this folder to 1 QDP file.")));
    meta.AddField(make_accessor_field<&C::GetStreamQdpDeleteFlag, &C::SetStreamQdpDeleteFlag>(
        "StreamQdpDeleteFlag", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetLockEditMaterial, &C::SetLockEditMaterial>(
        "LockEditMaterial", true, true,
        ShownRow(meta, 50, 201, 90, P::YesNo, "Lock", "Lock updating information under this folder")));
    meta.AddField(make_accessor_field<&C::GetStreamQdpFileHash, &C::SetStreamQdpFileHash>("StreamQdpFileHash",
                                                                                          true, true, {}));
    // A sub-folder can follow its parent, so "Default" is offered again here.
    meta.AddField(make_accessor_field<&Common::GetOutputPort, &Common::SetOutputPort>(
        "OutputPort", true, true, {new TwEnumDisplayAttribute(1, {0})}));
    meta.AddField(OutputDeviceCategoryField(meta, 1));
    AddBases(meta, {TwEmWaveformFolder::StaticType(), Common::StaticType(), TwEmBase::StaticType(),
                    ITwEmFolder::StaticType(), ITwEmVersionControl::StaticType()});
    meta.AddClassAttribute(meta.DisplayText("Material Folder"));
    meta.AddClassAttribute(ClassAttr::DragDrop(27));
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmWaveform::StaticType()}));
    meta.AddClassAttribute(CreateMaterialFolder(meta));
    meta.AddClassAttribute(ClassAttr::Category(50));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
