#include "object_model/fields/base/BaseMetas.h"

#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/classes/bookmarks/TwEmBookMark.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/folders/TwEmBaseFolder.h"
#include "object_model/classes/presets/TwEmBasePreset.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using TwAttributes::TwFieldEditorAttribute;

void RegisterMetaTwEmBase() {
    auto meta = BeginEmClassMeta<TwEmBase>("TwEmBase");
    meta.AddField(Row<&Pelago2Object::GetName, &Pelago2Object::SetName>("PelagoName", kStoredAlways));
    meta.AddField(Row<&TwEmBase::GetEmUniqId, &TwEmBase::SetEmUniqId>("EmUniqId", kUnstored));
    meta.AddField(Stored<&TwEmBase::GetComment, &TwEmBase::SetComment>(
        meta, "Comment", {InspectorCategory::Comments, 2, 600, Preset::String, "Comments", "Comments"}));
    // The name column is edited by renaming, so the editor here only shows the text.
    meta.AddField(Row<&TwEmBase::GetDisplayName, &TwEmBase::SetDisplayName>(
        "DisplayName", kUnstored,
        meta.Attrs()
            .Category(InspectorCategory::Name)
            .Display(1, 200, Preset::String_C, "Name", "Name")
            .With(new TwFieldEditorAttribute(TwFieldEditorAttribute::EditType::String, "", false))));
    meta.AddField(Row<&TwEmBase::GetExpand, &TwEmBase::SetExpand>("Expand", kUnstoredOmitAtDefault));
    meta.AddField(
        Row<&TwEmBase::GetExpandMulti, &TwEmBase::SetExpandMulti>("ExpandMulti", kUnstoredOmitAtDefault));
    meta.AddField(Reflection::make_accessor_field_getter<&TwEmBase::GetToolObjectPath>("ToolObjectPath"));
    meta.AddField(ShownReadOnly<&TwEmBase::GetDisplayToolObjectPath>(
        meta, "DisplayToolObjectPath",
        {InspectorCategory::Information, 9800, 600, Preset::ToolPath, "Path on Tool", "Path on Tool"}));
    // Any object can be the target of a bookmark.
    meta.AddClassAttribute(
        ClassAttr::LinkedField(8, TwEmBookMark::StaticType(), false, {"BookMarkObject"}, 2, 1));
    AddClassCategories(
        meta, {InspectorCategory::Name, InspectorCategory::Comments, InspectorCategory::Information});
    meta.Register();
}

void RegisterMetaTwEmBaseFolder() {
    auto meta = BeginEmClassMeta<TwEmBaseFolder>("TwEmBaseFolder");
    meta.AddBase(TwEmBase::StaticType());
    meta.Register();
}

void RegisterMetaTwEmBasePreset() {
    using C = TwEmBasePreset;
    auto meta = BeginEmClassMeta<C>("TwEmBasePreset");
    RegisterEnumType<C::PresetTypes>({MakeEnumMember(C::PresetTypes::DefaultValue, "DefaultValue")});
    meta.AddField(Row<&C::GetPresetType, &C::SetPresetType>("PresetType", kStored));
    meta.AddField(Row<&C::GetFileName, &C::SetFileName>("FileName", kUnstored));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(meta.DisplayText("Preset"));
    meta.Register();
}

void RegisterMetaTwEmBasePresetFolder() {
    auto meta = BeginEmClassMeta<TwEmBasePresetFolder>("TwEmBasePresetFolder");
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(meta.DisplayText("PresetFolder"));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
