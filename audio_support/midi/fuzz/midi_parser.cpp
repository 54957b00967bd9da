// Fuzzes the MIDI file reader with arbitrary bytes: a load either throws FileFormatError or gives tracks
// whose events all convert, with notes in order; nothing may read out of bounds.
#include <cstdint>
#include <vector>

#include "audio_support/midi/MidiParser.h"

using Vyrco::Kogg::MidiParser;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MidiParser parser;
    try {
        parser.LoadBytes(std::vector<uint8_t>(data, data + size));
    } catch (MidiParser::ProcessStatus status) {
        if (status != MidiParser::FileFormatError) {
            __builtin_trap();
        }
        return 0;
    }
    if (parser.division == 0 || parser.format > 1) {
        __builtin_trap();
    }
    MidiParser::GetInitialPrograms(parser);
    for (const auto& track : parser.tracks) {
        if (track.notes.empty() && parser.format == 0) {
            __builtin_trap();  // format 0 keeps only tracks with notes
        }
        for (size_t i = 1; i < track.notes.size(); ++i) {
            if (track.notes[i - 1].tick > track.notes[i].tick) {
                __builtin_trap();
            }
        }
        for (const auto& note : track.notes) {
            if (note.isNoteOff != 0) {
                __builtin_trap();
            }
        }
        track.GetNotesWithinEnd();
        for (const auto* event : track.GetSortedEvents(parser.tempos, parser.timeSigns, false)) {
            MidiParser::Command command;
            MidiParser::ConvertEventToCommand(*event, parser.division, parser.tempos, command);
        }
    }
    parser.GetTemposInRange(0, 1000);
    parser.GetMarkersInRange(0, 1000);
    return 0;
}
