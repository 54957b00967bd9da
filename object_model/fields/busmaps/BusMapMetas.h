#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the bus-map classes. Main thread, at start-up, inside RegisterAllObjectMetas; a
// repeated call keeps the first registration.

// TwEmBusMap: the eight bus names "DspBusName0" to "DspBusName7" (stored, omitted at default), reached
// through the class's virtual accessors so that every derived bus map serves them.
void RegisterMetaTwEmBusMap();
// TwEmBusMapTriskGraph and TwEmBusMapCustom: no fields of their own; bases TwEmBusMap, TwEmBase.
void RegisterMetaTwEmBusMapTriskGraph();
void RegisterMetaTwEmBusMapCustom();
// TwEmBusMapFolder: no fields; offers "Create BusMap".
void RegisterMetaTwEmBusMapFolder();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
