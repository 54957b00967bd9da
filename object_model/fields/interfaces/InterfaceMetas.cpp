#include "object_model/fields/interfaces/InterfaceMetas.h"

#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/common/FileInfoFieldRows.h"

#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/base/ITwEmOwnerBlock.h"
#include "object_model/classes/blocks/TwEmBlock.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/registration/ClassMetaBuilder.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using TwAttributes::TwFieldEditorAttribute;

namespace {

// The bus-map chooser: an edit kind of its own beyond the named kinds of the editor attribute.
constexpr auto kBusMapEditKind = static_cast<TwFieldEditorAttribute::EditType>(18);

}  // namespace

void RegisterMetaITwEmColor() {
    auto meta = BeginInterfaceMeta<ITwEmColor>(MetaContext::ForClass("ITwEmColor"));
    meta.AddField(Row<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>("ObjectColor", kStored));
    meta.AddField(Reflection::make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor"));
    meta.Register();
}

void RegisterMetaITwEmBusMapReferenceObject() {
    using I = ITwEmBusMapReferenceObject;
    auto meta = BeginInterfaceMeta<I>(MetaContext::ForClass("ITwEmBusMapReferenceObject"));
    meta.AddField(Row<&I::GetBusMap, &I::SetBusMap>(
        "BusMap", kStored, meta.Attrs().With(new TwFieldEditorAttribute(kBusMapEditKind, false))));
    meta.Register();
}

void RegisterMetaITwEmFileInfo() {
    using I = ITwEmFileInfo;
    auto meta = BeginInterfaceMeta<I>(MetaContext::ForClass("ITwEmFileInfo"));
    AddFileInfoFields(meta);
    meta.Register();
}

void RegisterMetaITwEmOwnerBlock() {
    using I = ITwEmOwnerBlock;
    auto meta = BeginInterfaceMeta<I>(MetaContext::ForClass("ITwEmOwnerBlock"));
    meta.AddField(Row<&I::GetOwnerBlock, &I::SetOwnerBlock>("OwnerBlock", kUnstored));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
