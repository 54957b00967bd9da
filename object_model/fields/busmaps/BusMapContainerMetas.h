#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the old bus map and of the bus maps' root folder. No arguments, no result;
// RegisterAllObjectMetas calls each once at start-up, on the main thread.

// TwEmBusMapOld: the eight bus names again, with captions "DspBusName1" to "DspBusName8" and never
// stored (an old bus map is not written through its fields).
void RegisterMetaTwEmBusMapOld();
// TwEmBusMapRootFolder: no field of its own; lists bus maps.
void RegisterMetaTwEmBusMapRootFolder();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
