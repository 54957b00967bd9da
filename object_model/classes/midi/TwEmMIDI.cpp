#include "object_model/classes/midi/TwEmMIDI.h"

TwEmMIDI::TwEmMIDI() = default;
TwEmMIDI::TwEmMIDI(const TwEmMIDI& other) = default;
TwEmMIDI& TwEmMIDI::operator=(const TwEmMIDI& other) = default;
TwEmMIDI::~TwEmMIDI() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmMIDI, "MIDI")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmMIDI, true, false, false, true)
