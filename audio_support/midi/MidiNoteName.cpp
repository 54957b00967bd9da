#include "audio_support/midi/MidiNoteName.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace {

struct MidiNoteNameEntry {
    std::string_view name;
    int32_t pitchClass;
};

// Order matters: the first match wins, so numbers are named with sharps and the enharmonic spellings
// at the end serve only when parsing.
constexpr std::array<MidiNoteNameEntry, 21> MidiNoteNameTable{{
    {"C", 0},  {"C#", 1}, {"Db", 1},  {"D", 2},  {"D#", 3},  {"Eb", 3}, {"E", 4},
    {"F", 5},  {"F#", 6}, {"Gb", 6},  {"G", 7},  {"G#", 8},  {"Ab", 8}, {"A", 9},
    {"A#", 10}, {"Bb", 10}, {"B", 11}, {"Cb", -1}, {"E#", 5}, {"Fb", 4}, {"B#", 12},
}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal value of a text of an optional minus and digits; false when it does not fit in 32 bits.
bool ParseInt(std::string_view text, int32_t& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::string MidiNoteNumberToName(int32_t note, int32_t octaveOffset) {
    const int32_t pitchClass = note % 12;
    for (const auto& entry : MidiNoteNameTable) {
        if (entry.pitchClass == pitchClass) {
            const int64_t octave = static_cast<int64_t>(note / 12) - octaveOffset;
            return std::string(entry.name) + std::to_string(octave);
        }
    }
    return {};
}

int32_t MidiNoteNameToNumber(std::string_view text, int32_t contextNote, int32_t octaveOffset) {
    if (text.empty()) {
        return -1;
    }
    if (std::all_of(text.begin(), text.end(), IsDigit)) {
        int32_t number = 0;
        if (!ParseInt(text, number)) {
            return -1;
        }
        if (number <= 127) {
            return number;
        }
    }

    bool hasSuffix = false;
    size_t suffixLength = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            hasSuffix = true;
            suffixLength = 1;
            break;
        }
        if (text[i] == '-' && i + 1 < text.size() && IsDigit(text[i + 1])) {
            hasSuffix = true;
            suffixLength = 2;
            break;
        }
    }

    std::string_view name = text;
    int64_t octave = 0;
    if (hasSuffix) {
        if (text.size() <= suffixLength) {
            return -1;
        }
        name = text.substr(0, text.size() - suffixLength);
        int32_t suffix = 0;
        if (!ParseInt(text.substr(text.size() - suffixLength), suffix)) {
            return -1;
        }
        octave = suffix;
    } else if (contextNote == -1) {
        octave = 5 - static_cast<int64_t>(octaveOffset);
    } else {
        octave = static_cast<int64_t>(contextNote / 12) - octaveOffset;
    }

    for (const auto& entry : MidiNoteNameTable) {
        if (entry.name == name) {
            const int64_t note = entry.pitchClass + 12 * (octave + octaveOffset);
            return static_cast<int32_t>(std::clamp<int64_t>(note, 0, 127));
        }
    }
    return -1;
}

int32_t MidiNoteNameToNumberRelative(std::string_view text, std::string_view contextText, int32_t octaveOffset) {
    return MidiNoteNameToNumber(text, MidiNoteNameToNumber(contextText, -1, octaveOffset), octaveOffset);
}

std::string FindMidiNoteNameInText(std::string_view text) {
    for (size_t underscore = text.find('_'); underscore != std::string_view::npos;
         underscore = text.find('_', underscore + 1)) {
        const std::string_view rest = text.substr(underscore + 1);
        for (const auto& entry : MidiNoteNameTable) {
            if (rest.substr(0, entry.name.size()) == entry.name) {
                size_t end = entry.name.size();
                while (end < rest.size() && IsDigit(rest[end])) {
                    ++end;
                }
                return std::string(rest.substr(0, end));
            }
        }
    }
    return {};
}

int32_t MidiNoteOctaveIndex(int32_t note) { return note / 12; }
