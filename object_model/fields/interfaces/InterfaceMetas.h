#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the object interfaces that the action and category classes list among their bases.
// No arguments, no result; RegisterAllObjectMetas calls each once at start-up, on the main thread.

// ITwEmColor: "ObjectColor" (stored, omitted at default) and the read-only "CanEditColor".
void RegisterMetaITwEmColor();
// ITwEmBusMapReferenceObject: "BusMap" (a bus-map reference, stored, omitted at default, with an
// object-reference editor).
void RegisterMetaITwEmBusMapReferenceObject();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
