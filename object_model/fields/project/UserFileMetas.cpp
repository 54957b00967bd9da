#include "object_model/fields/project/UserFileMetas.h"

#include "object_model/classes/folders/TwEmBaseFolder.h"
#include "object_model/classes/project/TwEmTnwvUserFile.h"
#include "object_model/classes/project/TwEmTonweaveV2Root.h"
#include "object_model/classes/settings/TwEmTnwvUserPelago.h"
#include "object_model/classes/settings/TwEmTnwvUserPelagoGroup.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void RegisterMetaTwEmTnwvUserFile() {
    auto meta = BeginEmClassMeta<TwEmTnwvUserFile>("TwEmTnwvUserFile");
    meta.AddField(
        make_accessor_field<&TwEmTnwvUserFile::GetFileFormatVersionInfo,
                            &TwEmTnwvUserFile::SetFileFormatVersionInfo>("FileFormatVersionInfo", true, {}));
    meta.AddBase(TwEmBase::StaticType());
    meta.Register();
}

void RegisterMetaTwEmTnwvUserPelago() {
    using C = TwEmTnwvUserPelago;
    auto meta = BeginEmClassMeta<C>("TwEmTnwvUserPelago");
    meta.AddField(make_accessor_field<&C::GetpelagoPath, &C::SetpelagoPath>("pelagoPath", true, {}));
    meta.AddField(make_accessor_field<&C::GetExpand_, &C::SetExpand_>("Expand_", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetExpandSubAutomation, &C::SetExpandSubAutomation>(
        "ExpandSubAutomation", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetParameterShownState, &C::SetParameterShownState>(
        "ParameterShownState", true, true, {}));
    // The user file is the one place that keeps the per-view expansion states, so the key is stored here
    // although TwEmBase does not store it.
    meta.AddField(make_accessor_field<&TwEmBase::GetExpandMulti, &TwEmBase::SetExpandMulti>("ExpandMulti",
                                                                                            true, true, {}));
    meta.AddField(make_accessor_field<&C::GetTreeSortTypeMulti, &C::SetTreeSortTypeMulti>("TreeSortTypeMulti",
                                                                                          true, true, {}));
    meta.AddField(make_accessor_field<&C::GetTreeSortOrderMulti, &C::SetTreeSortOrderMulti>(
        "TreeSortOrderMulti", true, true, {}));
    meta.AddField(make_accessor_field("TreeScale", &C::GetTreeScale, &C::SetTreeScale, true, true, {}));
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
