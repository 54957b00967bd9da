#include "object_model/fields/bookmarks/BookMarkMetas.h"

#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/bookmarks/TwEmBookMark.h"
#include "object_model/classes/settings/TwEmPreviewConfig.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/common/FileInfoFieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

void RegisterMetaTwEmBookMark() {
    auto meta = BeginEmClassMeta<TwEmBookMark>("TwEmBookMark");
    meta.AddField(Row<&TwEmBookMark::GetBookMarkObject, &TwEmBookMark::SetBookMarkObject>("BookMarkObject",
                                                                                          kStoredAlways));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(ClassAttr::FixedText("Bookmark"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 194, 100, "Bookmark"));
    meta.Register();
}

void RegisterMetaTwEmBookMarkFolder() {
    using I = ITwEmFileInfo;
    auto meta = BeginEmClassMeta<TwEmBookMarkFolder>("TwEmBookMarkFolder");
    // "IsEdited" is not stored; its omit flag has no effect and only differs from the interface's entry.
    AddFileInfoFields(meta, FieldRows::kUnstoredOmitAtDefault);
    meta.AddBase(TwEmBase::StaticType());
    meta.AddBase(I::StaticType());
    meta.AddClassAttribute(ClassAttr::FixedText("Bookmarks"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 199, 100, "Bookmarks"));
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmBase::StaticType()}));
    meta.Register();
}

void RegisterMetaTwEmBuildCueInfo() {
    using C = TwEmBuildCueInfo;
    using S = C::BuildCueStreamTypes;
    auto meta = BeginEmClassMeta<C>("TwEmBuildCueInfo");
    // No display texts: a member shows its key in every language.
    RegisterEnumType<S>({MakeEnumMember(S::Memory, "Memory"), MakeEnumMember(S::Stream, "Stream"),
                         MakeEnumMember(S::Mixed, "Mixed"), MakeEnumMember(S::None, "None")});
    meta.AddField(
        Row<&C::GetBuildCueStreamType, &C::SetBuildCueStreamType>("BuildCueStreamType", kStoredAlways));
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(meta.DisplayText("BuildCueInfo"));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
