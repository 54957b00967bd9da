#include "object_model/fields/interfaces/InterfaceMetas.h"

#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/registration/ClassMetaBuilder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using TwAttributes::TwFieldEditorAttribute;

void RegisterMetaITwEmColor() {
    auto meta = BeginInterfaceMeta<ITwEmColor>(MetaContext::ForClass("ITwEmColor"));
    meta.AddField(make_accessor_field<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>(
        "ObjectColor", true, true, {}));
    meta.AddField(make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor"));
    meta.Register();
}

void RegisterMetaITwEmBusMapReferenceObject() {
    auto meta =
        BeginInterfaceMeta<ITwEmBusMapReferenceObject>(MetaContext::ForClass("ITwEmBusMapReferenceObject"));
    // Editor kind 18 has no name of its own among the edit types: the bus-map choice of the views.
    constexpr auto kBusMapEditor = static_cast<TwFieldEditorAttribute::EditType>(18);
    meta.AddField(
        make_accessor_field<&ITwEmBusMapReferenceObject::GetBusMap, &ITwEmBusMapReferenceObject::SetBusMap>(
            "BusMap", true, true,
            meta.Attrs().With(new TwFieldEditorAttribute(kBusMapEditor, "", false, false))));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
