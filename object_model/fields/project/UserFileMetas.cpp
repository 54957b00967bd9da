#include "object_model/fields/project/UserFileMetas.h"

#include "object_model/classes/folders/TwEmBaseFolder.h"
#include "object_model/classes/project/TwEmTnwvUserFile.h"
#include "object_model/classes/project/TwEmTonweaveV2Root.h"
#include "object_model/classes/settings/TwEmTnwvUserPelago.h"
#include "object_model/classes/settings/TwEmTnwvUserPelagoGroup.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

void RegisterMetaTwEmTnwvUserFile() {
    auto meta = BeginEmClassMeta<TwEmTnwvUserFile>("TwEmTnwvUserFile");
    meta.AddField(
        Row<&TwEmTnwvUserFile::GetFileFormatVersionInfo, &TwEmTnwvUserFile::SetFileFormatVersionInfo>(
            "FileFormatVersionInfo", kStoredAlways));
    meta.AddBase(TwEmBase::StaticType());
    meta.Register();
}

void RegisterMetaTwEmTnwvUserPelago() {
    using C = TwEmTnwvUserPelago;
    auto meta = BeginEmClassMeta<C>("TwEmTnwvUserPelago");
    meta.AddField(Row<&C::GetpelagoPath, &C::SetpelagoPath>("pelagoPath", kStoredAlways));
    meta.AddField(Row<&C::GetExpand_, &C::SetExpand_>("Expand_", kStored));
    meta.AddField(
        Row<&C::GetExpandSubAutomation, &C::SetExpandSubAutomation>("ExpandSubAutomation", kStored));
    meta.AddField(
        Row<&C::GetParameterShownState, &C::SetParameterShownState>("ParameterShownState", kStored));
    // The user file is the one place that keeps the per-view expansion states, so the key is stored here
    // although TwEmBase does not store it.
    meta.AddField(Row<&TwEmBase::GetExpandMulti, &TwEmBase::SetExpandMulti>("ExpandMulti", kStored));
    meta.AddField(Row<&C::GetTreeSortTypeMulti, &C::SetTreeSortTypeMulti>("TreeSortTypeMulti", kStored));
    meta.AddField(Row<&C::GetTreeSortOrderMulti, &C::SetTreeSortOrderMulti>("TreeSortOrderMulti", kStored));
    meta.AddField(Row("TreeScale", &C::GetTreeScale, &C::SetTreeScale, kStored));
    meta.AddBase(TwEmBase::StaticType());
    meta.Register();
}

void RegisterMetaTwEmTnwvUserPelagoGroup() {
    auto meta = BeginEmClassMeta<TwEmTnwvUserPelagoGroup>("TwEmTnwvUserPelagoGroup");
    meta.AddBase(TwEmBase::StaticType());
    meta.Register();
}

void RegisterMetaTwEmTonweaveV2Root() {
    auto meta = BeginEmClassMeta<TwEmTonweaveV2Root>("TwEmTonweaveV2Root");
    meta.AddBase(TwEmBaseFolder::StaticType());
    meta.AddBase(TwEmBase::StaticType());
    // The class text stays the same in every language; the object's display name is translated.
    meta.AddClassAttribute(ClassAttr::FixedText("VyrTonweaveRoot"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 0, 100, "VyrTonweaveRoot"));
    meta.AddClassAttribute(ClassAttr::DragDrop(37));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
