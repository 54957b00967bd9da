#include "object_model/fields/interfaces/InterfaceMetas.h"

#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/base/ITwEmOwnerBlock.h"
#include "object_model/classes/blocks/TwEmBlock.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/registration/ClassMetaBuilder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using TwAttributes::TwFieldEditorAttribute;

namespace {

// The bus-map chooser: an edit kind of its own beyond the named kinds of the editor attribute.
constexpr auto kBusMapEditKind = static_cast<TwFieldEditorAttribute::EditType>(18);

}  // namespace

void RegisterMetaITwEmColor() {
    auto meta = BeginInterfaceMeta<ITwEmColor>(MetaContext::ForClass("ITwEmColor"));
    meta.AddField(make_accessor_field<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>(
        "ObjectColor", true, true, {}));
    meta.AddField(make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor"));
    meta.Register();
}

void RegisterMetaITwEmBusMapReferenceObject() {
    using I = ITwEmBusMapReferenceObject;
    auto meta = BeginInterfaceMeta<I>(MetaContext::ForClass("ITwEmBusMapReferenceObject"));
    meta.AddField(make_accessor_field<&I::GetBusMap, &I::SetBusMap>(
        "BusMap", true, true, meta.Attrs().With(new TwFieldEditorAttribute(kBusMapEditKind, false))));
    meta.Register();
}

void AddFileInfoVersionFields(ClassMetaBuilder& meta) {
    using I = ITwEmFileInfo;
    meta.AddField(make_accessor_field<&I::GetVersionInfo, &I::SetVersionInfo>("VersionInfo", true, true, {}));
    // The version a file had before it was converted: known while the tool runs, never written back.
    meta.AddField(
        make_accessor_field<&I::GetOldVersionInfo, &I::SetOldVersionInfo>("OldVersionInfo", false, {}));
    meta.AddField(
        make_accessor_field<&I::GetVersionInfoV3, &I::SetVersionInfoV3>("VersionInfoV3", true, true, {}));
    meta.AddField(
        make_accessor_field<&I::GetFormatVersion, &I::SetFormatVersion>("FormatVersion", true, true, {}));
}

void RegisterMetaITwEmFileInfo() {
    using I = ITwEmFileInfo;
    auto meta = BeginInterfaceMeta<I>(MetaContext::ForClass("ITwEmFileInfo"));
    AddFileInfoVersionFields(meta);
    meta.AddField(make_accessor_field<&I::GetIsEdited, &I::SetIsEdited>("IsEdited", false, {}));
    meta.Register();
}

void RegisterMetaITwEmOwnerBlock() {
    using I = ITwEmOwnerBlock;
    auto meta = BeginInterfaceMeta<I>(MetaContext::ForClass("ITwEmOwnerBlock"));
    meta.AddField(make_accessor_field<&I::GetOwnerBlock, &I::SetOwnerBlock>("OwnerBlock", false, {}));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
