#include "object_model/fields/project/WorkUnitMetas.h"

#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/base/ITwEmFolder.h"
#include "object_model/classes/base/ITwEmVersionControl.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/project/TwEmWorkUnit.h"
#include "object_model/classes/project/TwEmWorkUnitFile.h"
#include "object_model/classes/project/TwEmWorkUnitFolder.h"
#include "object_model/classes/project/TwEmWorkUnitSubFolder.h"
#include "object_model/classes/settings/TwEmUserSettings.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/common/FileInfoFieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using namespace TwAttributes;

namespace {

// The absolute path of a unit's file: known only while the tool runs, so shown and never written.
template <class C>
Reflection::Field WorkUnitAbsolutePathField(const ClassMetaBuilder& meta) {
    return ShownReadOnly<&C::GetWorkUnitAbsolutePath>(
        meta, "WorkUnitAbsolutePath",
        {InspectorCategory::Information, 10, 200, Preset::PopOnly, "Absolute WorkUnit Path",
         "WorkUnit absolute path on local"});
}

// The class attributes both folder levels share after their own display texts.
void AddFolderCreateMenu(ClassMetaBuilder& meta, const char* subFolderMenuText) {
    meta.AddClassAttribute(
        ClassAttr::ListDisplay({TwEmWorkUnit::StaticType(), TwEmWorkUnitSubFolder::StaticType()}));
    meta.AddClassAttribute(TwCreateAttribute::Plain(TwEmWorkUnit::StaticType(),
                                                    meta.Context().Tr("Create WorkUnit..."), 1, true, true));
    meta.AddClassAttribute(TwCreateAttribute::Plain(TwEmWorkUnitSubFolder::StaticType(),
                                                    meta.Context().Tr(subFolderMenuText), 1, true, true));
}

}  // namespace

void RegisterMetaTwEmWorkUnit() {
    using C = TwEmWorkUnit;
    using F = ITwEmFileInfo;
    auto meta = BeginEmClassMeta<C>("TwEmWorkUnit");
    AddFileVersionFields(meta);
    meta.AddField(Row<&C::GetWorkUnitPath, &C::SetWorkUnitPath>("WorkUnitPath", kStoredAlways));
    meta.AddField(WorkUnitAbsolutePathField<C>(meta));
    meta.AddField(Stored<&C::GetUseWorkUnitManagedMaterials, &C::SetUseWorkUnitManagedMaterials>(
        meta, "UsedMaterialFlag",
        {InspectorCategory::Information, 11, 200, Preset::YesNo, "Use Work Unit Managed Materials",
         "Sets whether to use the material managed by the \"Work Unit\" or the \"Project\" in the work "
         "unit.\nIf set to \"Yes\", the work unit management material is used.\nIf set to \"No\", the "
         "Project "
         "Management material is used."},
        kStoredAlways));
    meta.AddField(ShownReadOnly<&C::GetMaterialAbsolutePath>(
        meta, "MaterialAbsolutePath",
        {InspectorCategory::Information, 12, 200, Preset::PopOnly, "Material Root Absolute Path",
         "Material Root Absolute Path (please edit the MaterialInfoFile)"}));
    AddVersionControlPathField(meta);
    meta.AddField(Row<&C::GetBusSendConvertFlag, &C::SetBusSendConvertFlag>("BusSendConvertFlag", kUnstored));
    // Never written, like the interface's own entry; only this entry carries the omit flag.
    AddEditedFlagField(meta, kUnstoredOmitAtDefault);
    AddBases(meta, {TwEmBase::StaticType(), ITwEmVersionControl::StaticType(), F::StaticType()});
    AddShownClassAttributes(meta, "WorkUnit", 95, "WorkUnit", 54);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmCueSheet::StaticType()}));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(4, TwEmUserSettings::StaticType(), false, {"CurrentWorkUnit"}, 3, 1));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Information));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(3));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(0));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(6));
    meta.Register();
}

void RegisterMetaTwEmWorkUnitFile() {
    using C = TwEmWorkUnitFile;
    auto meta = BeginEmClassMeta<C>("TwEmWorkUnitFile");
    meta.AddField(Row<&C::GetWorkUnitPath, &C::SetWorkUnitPath>("WorkUnitPath", kStoredAlways));
    meta.AddField(WorkUnitAbsolutePathField<C>(meta));
    AddVersionControlPathField(meta);
    AddBases(meta, {TwEmBase::StaticType(), ITwEmVersionControl::StaticType()});
    AddShownClassAttributes(meta, "WorkUnitFile", 96, "WorkUnitFile", 55);
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmWorkUnit::StaticType()}));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Information));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(0));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(0));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(3));
    meta.Register();
}

void RegisterMetaTwEmWorkUnitFolder() {
    using C = TwEmWorkUnitFolder;
    auto meta = BeginEmClassMeta<C>("TwEmWorkUnitFolder");
    // Re-registered over the base's entry so that a folder's comment is neither written nor shown.
    meta.AddField(Row<&C::GetComment, &C::SetComment>(
        "Comment", kUnstored, {new TwFieldDisplayAttribute(2, 600, Preset::None, QString(), QString())}));
    AddVersionControlPathField(meta);
    meta.AddField(Row<&C::GetTreeSortTypeMulti, &C::SetTreeSortTypeMulti>("TreeSortTypeMulti", kUnstored));
    meta.AddField(Row<&C::GetTreeSortOrderMulti, &C::SetTreeSortOrderMulti>("TreeSortOrderMulti", kUnstored));
    AddBases(meta, {TwEmBaseFolder::StaticType(), TwEmBase::StaticType(), ITwEmFolder::StaticType(),
                    ITwEmVersionControl::StaticType()});
    AddShownClassAttributes(meta, "WorkUnits", 93, "WorkUnits", 38);
    // "Foler" is the menu text as users know it.
    AddFolderCreateMenu(meta, "Create WorkUnitFoler...");
    meta.Register();
}

void RegisterMetaTwEmWorkUnitSubFolder() {
    auto meta = BeginEmClassMeta<TwEmWorkUnitSubFolder>("TwEmWorkUnitSubFolder");
    AddBases(meta, {TwEmWorkUnitFolder::StaticType(), TwEmBaseFolder::StaticType(), TwEmBase::StaticType(),
                    ITwEmFolder::StaticType(), ITwEmVersionControl::StaticType()});
    AddShownClassAttributes(meta, "WorkUnitFolder", 94, "WorkUnitFolder", 39);
    AddFolderCreateMenu(meta, "Create WorkUnitFolder...");
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
