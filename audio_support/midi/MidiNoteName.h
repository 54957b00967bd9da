// MIDI note numbers and note names with an octave ("C3", "F#-1"), both ways. Every view of the tool
// uses an octave offset of 2, so note 60 is C3.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Name of a note: the first table name whose pitch class equals note % 12 (sign kept, so -1 is "Cb"),
/// then the octave note / 12 - octaveOffset. Empty when no name matches. Any thread.
std::string MidiNoteNumberToName(int32_t note, int32_t octaveOffset);

/// Note 0..127 of a text ("C3", "G", "60"), or -1 when the text is not a note. A name without an octave
/// takes the octave of contextNote, or 5 - octaveOffset when contextNote is -1. Names are case-sensitive.
int32_t MidiNoteNameToNumber(std::string_view text, int32_t contextNote, int32_t octaveOffset);

/// As MidiNoteNameToNumber, with the context note read from contextText.
int32_t MidiNoteNameToNumberRelative(std::string_view text, std::string_view contextText, int32_t octaveOffset);

/// The note name after the first underscore that is followed by one ("Piano_D4.wav" gives "D4"), empty
/// when there is none.
std::string FindMidiNoteNameInText(std::string_view text);

/// note / 12.
int32_t MidiNoteOctaveIndex(int32_t note);
