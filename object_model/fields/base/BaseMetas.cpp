#include "object_model/fields/base/BaseMetas.h"

#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/classes/bookmarks/TwEmBookMark.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/folders/TwEmBaseFolder.h"
#include "object_model/classes/presets/TwEmBasePreset.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using TwAttributes::TwFieldEditorAttribute;

void RegisterMetaTwEmBase() {
    auto meta = BeginEmClassMeta<TwEmBase>("TwEmBase");
    meta.AddField(
        make_accessor_field<&Pelago2Object::GetName, &Pelago2Object::SetName>("PelagoName", true, {}));
    meta.AddField(make_accessor_field<&TwEmBase::GetEmUniqId, &TwEmBase::SetEmUniqId>("EmUniqId", false, {}));
    meta.AddField(make_accessor_field<&TwEmBase::GetComment, &TwEmBase::SetComment>(
        "Comment", true, true, meta.Attrs().Category(11).Display(2, 600, 1, "Comments", "Comments")));
    // The name column is edited by renaming, so the editor here only shows the text.
    meta.AddField(make_accessor_field<&TwEmBase::GetDisplayName, &TwEmBase::SetDisplayName>(
        "DisplayName", false,
        meta.Attrs()
            .Category(10)
            .Display(1, 200, 2, "Name", "Name")
            .With(new TwFieldEditorAttribute(TwFieldEditorAttribute::EditType::String, "", false))));
    meta.AddField(make_accessor_field<&TwEmBase::GetExpand, &TwEmBase::SetExpand>("Expand", false, true, {}));
    meta.AddField(make_accessor_field<&TwEmBase::GetExpandMulti, &TwEmBase::SetExpandMulti>("ExpandMulti",
                                                                                            false, true, {}));
    meta.AddField(make_accessor_field_getter<&TwEmBase::GetToolObjectPath>("ToolObjectPath"));
    meta.AddField(make_accessor_field_getter<&TwEmBase::GetDisplayToolObjectPath>(
        "DisplayToolObjectPath",
        meta.Attrs().Category(113).Display(9800, 600, 5, "Path on Tool", "Path on Tool")));
    // Any object can be the target of a bookmark.
    meta.AddClassAttribute(
        ClassAttr::LinkedField(8, TwEmBookMark::StaticType(), false, {"BookMarkObject"}, 2, 1));
    AddClassCategories(meta, {10, 11, 113});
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
    meta.AddField(make_accessor_field<&C::GetPresetType, &C::SetPresetType>("PresetType", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetFileName, &C::SetFileName>("FileName", false, {}));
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
