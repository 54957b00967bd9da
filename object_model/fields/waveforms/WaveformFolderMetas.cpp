#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/classes/base/ITwEmFolder.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"
#include "object_model/classes/waveforms/TwEmWaveformSubFolder.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/common/FileInfoFieldRows.h"
#include "object_model/fields/waveforms/WaveformMetas.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using namespace TwAttributes;

namespace {

constexpr const char* kOutputDeviceCategoryTip =
    "Specifies the category of the output device. If this property is set to anything other than Universal, "
    "the "
    "tracks created from this material and the buses to which it can be sent will be limited.";

// The output device category of a folder level; `defaultMode` offers (1) or withdraws (0) the "follow the
// parent" value -1, which only a sub-folder has a parent to follow for.
Reflection::Field OutputDeviceCategoryField(const ClassMetaBuilder& meta, int32_t defaultMode) {
    return Row("OutputDeviceCategory", &TwEmWaveformFolder::GetOutputDeviceCategory,
               &TwEmWaveformFolder::SetOutputDeviceCategory, kStored,
               ShownAttributes(meta, {InspectorCategory::Build, 289, 160, Preset::Enum,
                                      "Output Device Category", kOutputDeviceCategoryTip})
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
    meta.AddField(Row<&C::GetLanguageUseFlag, &C::SetLanguageUseFlag>("LanguageUseFlag", kUnstored));
    meta.AddField(Row<&C::GetLanguageInfoString, &C::SetLanguageInfoString>("LanguageInfoString", kUnstored));
    meta.AddField(ShownReadOnly<&C::GetMaterialAbsolutePath>(
        meta, "MaterialAbsolutePath",
        {InspectorCategory::Information, 10, 200, Preset::PopOnly, "Absolute Material Path",
         "Absolute path on local directory"}));
    meta.AddField(ShownReadOnly<&C::GetMaterialRelationalPath>(
        meta, "MaterialRelationalPath",
        {InspectorCategory::Information, 11, 200, Preset::PopOnly, "Relative Material Path",
         "Relative path on local directory"}));
    meta.AddField(Row<&C::GetSortType, &C::SetSortType>("SortType", kStored));
    AddVersionControlPathField(meta);
    meta.AddField(
        Row<&C::GetSrcFileAbsolutePath, &C::SetSrcFileAbsolutePath>("SrcFileAbsolutePath", kUnstored));
    meta.AddField(OutputDeviceCategoryField(meta, 0));
    AddBases(meta, {TwEmWaveformEncodeParamCommon::StaticType(), TwEmBase::StaticType(),
                    ITwEmFolder::StaticType(), ITwEmVersionControl::StaticType()});
    AddShownClassAttributes(meta, "MaterialRootFolder", 174, "MaterialRootFolder", 26);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmWaveform::StaticType()}));
    meta.AddClassAttribute(CreateMaterialFolder(meta));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Information));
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
    meta.AddField(Stored<&C::GetStreamQdpRoot, &C::SetStreamQdpRoot>(
        meta, "StreamQdpRoot",
        {InspectorCategory::AdditionalSettingOfContents, 200, 160, Preset::YesNo, "Stream QDP root",
         "Combine all stream-type materials under this folder to 1 QDP file."}));
    meta.AddField(
        Row<&C::GetStreamQdpDeleteFlag, &C::SetStreamQdpDeleteFlag>("StreamQdpDeleteFlag", kStored));
    meta.AddField(Stored<&C::GetLockEditMaterial, &C::SetLockEditMaterial>(
        meta, "LockEditMaterial",
        {InspectorCategory::AdditionalSettingOfContents, 201, 90, Preset::YesNo, "Lock",
         "Lock updating information under this folder"}));
    meta.AddField(Row<&C::GetStreamQdpFileHash, &C::SetStreamQdpFileHash>("StreamQdpFileHash", kStored));
    // A sub-folder can follow its parent, so "Default" is offered again here.
    meta.AddField(Row<&Common::GetOutputPort, &Common::SetOutputPort>("OutputPort", kStored,
                                                                      {new TwEnumDisplayAttribute(1, {0})}));
    meta.AddField(OutputDeviceCategoryField(meta, 1));
    AddBases(meta, {TwEmWaveformFolder::StaticType(), Common::StaticType(), TwEmBase::StaticType(),
                    ITwEmFolder::StaticType(), ITwEmVersionControl::StaticType()});
    meta.AddClassAttribute(meta.DisplayText("Material Folder"));
    meta.AddClassAttribute(ClassAttr::DragDrop(27));
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmWaveform::StaticType()}));
    meta.AddClassAttribute(CreateMaterialFolder(meta));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::AdditionalSettingOfContents));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
