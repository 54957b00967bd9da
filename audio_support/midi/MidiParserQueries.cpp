// Queries over a loaded MidiParser and the conversion of its events into intermediate commands.
#include <algorithm>
#include <array>

#include "audio_support/midi/MidiParser.h"

namespace Vyrco::Kogg {

std::vector<const MidiParser::Event*> MidiParser::Track::GetSortedEvents(const std::vector<Tempo>& tempoList,
                                                                          const std::vector<TimeSign>& timeSignList,
                                                                          bool skipProgramChanges) const {
    std::vector<const Event*> events;
    auto add = [&events](const auto& list) {
        for (const auto& event : list) {
            events.push_back(&event);
        }
    };
    add(timeSignList);
    add(tempoList);
    if (!skipProgramChanges) {
        add(programChanges);
    }
    add(controlChanges);
    add(rpns);
    add(pitchBends);
    add(noteOffs);
    add(notes);
    // Stable, so events at one tick keep the fill order above.
    std::stable_sort(events.begin(), events.end(), [](const Event* a, const Event* b) { return a->tick < b->tick; });
    return events;
}

std::vector<MidiParser::Note> MidiParser::Track::GetNotesWithinEnd() const {
    std::vector<Note> result;
    for (const auto& note : notes) {
        if (note.tick + static_cast<uint32_t>(note.length) <= endTick) {
            result.push_back(note);
        }
    }
    return result;
}

std::vector<MidiParser::Note> MidiParser::Track::GetNotesInRange(uint32_t from, uint32_t to) const {
    std::vector<Note> result;
    for (const auto& note : notes) {
        if (note.tick >= from && note.tick + static_cast<uint32_t>(note.length) <= to) {
            result.push_back(note);
        }
    }
    return result;
}

std::vector<uint8_t> MidiParser::GetInitialPrograms(const MidiParser& parser) {
    std::vector<uint8_t> programs;
    programs.reserve(parser.tracks.size());
    for (const auto& track : parser.tracks) {
        uint8_t program = 0;
        if (!track.programChanges.empty()) {
            const auto& first = track.programChanges.front();
            if (track.notes.empty() || first.tick <= track.notes.front().tick) {
                program = first.program;
            }
        }
        programs.push_back(program);
    }
    return programs;
}

bool MidiParser::ConvertEventToCommand(const Event& event, uint16_t division, const std::vector<Tempo>& tempoList,
                                       Command& command) {
    uint32_t commandId = 0;
    std::vector<uint32_t> parameters;
    switch (event.GetType()) {
    case 1: {
        const auto& cc = static_cast<const ControlChange&>(event);
        commandId = 0x2500 + cc.control;
        parameters = {cc.value};
        break;
    }
    case 2: {
        const auto& note = static_cast<const Note&>(event);
        commandId = note.isNoteOff ? 0x2400 : 0x2401;
        parameters = {note.note, note.velocity};
        break;
    }
    case 3:
        commandId = 0x2404;
        parameters = {static_cast<const ProgramChange&>(event).program};
        break;
    case 4:
        commandId = 0x2651;
        parameters = {static_cast<const Tempo&>(event).tempo};
        break;
    case 6: {
        const auto& sign = static_cast<const TimeSign&>(event);
        commandId = 0x2658;
        parameters = {sign.numerator, sign.denominator, sign.clocksPerClick, sign.thirtySecondsPerQuarter};
        break;
    }
    case 8:
        commandId = 0x2406;
        parameters = {static_cast<const PitchBend&>(event).value};
        break;
    case 9: {
        const auto& rpnEvent = static_cast<const Rpn&>(event);
        commandId = (rpnEvent.msb == 0 && rpnEvent.lsb <= 4) ? 0x2430u + rpnEvent.lsb : 0x243Fu;
        parameters = {rpnEvent.dataMsb, rpnEvent.dataLsb};
        break;
    }
    default:
        return false;
    }
    // No tick can be turned into time without a division; the reader refuses such files.
    if (division == 0) {
        return false;
    }
    // Only a tempo at the very start counts; later changes do not move the time.
    const uint64_t tempo = (!tempoList.empty() && tempoList.front().tick == 0) ? tempoList.front().tempo : 500000;
    command.midiFlag = 1;
    command.midiTick = event.tick;
    command.time = static_cast<uint64_t>(event.tick) * tempo / division;
    command.commandId = commandId;
    command.parameters = std::move(parameters);
    return true;
}

std::vector<MidiParser::Marker> MidiParser::GetMarkersInRange(uint32_t from, uint32_t to) const {
    std::vector<Marker> result;
    for (const auto& marker : markers) {
        if (marker.tick >= from && marker.tick + static_cast<uint32_t>(marker.length) < to) {
            result.push_back(marker);
        }
    }
    return result;
}

std::vector<MidiParser::Tempo> MidiParser::GetTemposInRange(uint32_t from, uint32_t to) const {
    uint32_t current = tempos.empty() ? 500000 : tempos.back().tempo;
    for (const auto& tempo : tempos) {
        if (tempo.tick <= from && from < tempo.tick + static_cast<uint32_t>(tempo.length)) {
            current = tempo.tempo;
            break;
        }
    }
    std::vector<Tempo> result;
    result.emplace_back(from, static_cast<int32_t>(to - from), current);
    for (const auto& tempo : tempos) {
        if (tempo.tick >= from && tempo.tick + static_cast<uint32_t>(tempo.length) < to) {
            result.push_back(tempo);
        }
    }
    return result;
}

std::string MidiParser::GetNoteName(uint8_t note, bool useFlats) {
    static constexpr std::array<const char*, 12> sharps{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    static constexpr std::array<const char*, 12> flats{"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
    return std::to_string(note / 12) + "-" + (useFlats ? flats : sharps)[note % 12];
}

std::vector<uint8_t> MidiParser::EncodeVariableLength(uint64_t value) {
    value &= (uint64_t{1} << 56) - 1;  // at most 8 groups of 7 bits
    std::vector<uint8_t> bytes{static_cast<uint8_t>(value & 0x7F)};
    for (value >>= 7; value != 0; value >>= 7) {
        bytes.insert(bytes.begin(), static_cast<uint8_t>(0x80 | (value & 0x7F)));
    }
    return bytes;
}

}  // namespace Vyrco::Kogg
