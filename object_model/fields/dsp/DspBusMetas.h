#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the buses of a DSP bus setting and of the sends between them. Main thread, once at
// start-up, inside RegisterAllObjectMetas; a repeated call keeps the first registration.

// TwEmDspBus: volume, pan, colour, applied snapshot, audio format, mixer and preview switches; the
// create menu of a send and of the 24 effects; the fields of other classes that refer to a bus.
void RegisterMetaTwEmDspBus();
// TwEmDspBusMaster: the output destination, streaming restriction and fallback bus that only a
// master stores, its own colour and preview switches; the effect create menu without a send.
void RegisterMetaTwEmDspBusMaster();
// TwEmDspBusLink: its enumeration enumBusSendType, the target bus, the tap point, the level and the
// target's name.
void RegisterMetaTwEmDspBusLink();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
