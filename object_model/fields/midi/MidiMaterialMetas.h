#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registration of TwEmMIDI: eight encode settings of a material listed again, hidden and never stored
// (a MIDI file is not encoded), then "MIDIPath", the one field a MIDI object shows and writes. Its only
// registered base is TwEmBase. The class name "MIDI" reads the same in every interface language. Main
// thread, once, inside RegisterAllObjectMetas; a repeated call keeps the first registration.
void RegisterMetaTwEmMIDI();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
