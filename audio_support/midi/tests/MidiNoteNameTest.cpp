#include "audio_support/midi/MidiNoteName.h"

#include <gtest/gtest.h>

namespace {

TEST(MidiNoteName, NumbersToNamesWithOctaveOffsetTwo) {
    const struct {
        int32_t note;
        const char* name;
    } cases[] = {{0, "C-2"}, {60, "C3"}, {61, "C#3"}, {70, "A#3"}, {127, "G8"}, {-1, "Cb-2"}, {-2, ""}, {-13, "Cb-3"}, {-14, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(MidiNoteNumberToName(c.note, 2), c.name) << c.note;
    }
    EXPECT_EQ(MidiNoteNumberToName(60, 0), "C5");
}

TEST(MidiNoteName, TextsToNumbers) {
    const struct {
        const char* text;
        int32_t context;
        int32_t note;
    } cases[] = {
        {"C3", -1, 60},  {"60", -1, 60},    {"c3", -1, -1},   {"G", -1, 67},   {"G", 72, 79},
        {"C-2", -1, 0},  {"Cb-2", -1, 0},   {"B#8", -1, 127}, {"128", -1, -1}, {"200", -1, -1},
        {"", -1, -1},    {"C#10", -1, -1},  {"Db3", -1, 61},  {"H3", -1, -1},  {"0", -1, 0},
        {"127", -1, 127}, {"99999999999", -1, -1}, {"3", 60, 3}, {"-", -1, -1}, {"Eb-1", -1, 15},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MidiNoteNameToNumber(c.text, c.context, 2), c.note) << c.text << " context " << c.context;
    }
}

TEST(MidiNoteName, RelativeTakesTheContextTextsOctave) {
    EXPECT_EQ(MidiNoteNameToNumberRelative("D", "C5", 2), 86);
    EXPECT_EQ(MidiNoteNameToNumberRelative("D", "nonsense", 2), 62);
    EXPECT_EQ(MidiNoteNameToNumberRelative("D1", "C5", 2), 38);
}

TEST(MidiNoteName, NameFoundAfterAnUnderscore) {
    const struct {
        const char* text;
        const char* found;
    } cases[] = {{"Piano_D4.wav", "D4"}, {"Kick.wav", ""}, {"Bass_x_F#2", "F"}, {"Pad_C#4", "C"},
                 {"a_b_A", "A"}, {"_", ""}, {"Snare_Eb", "Eb"}, {"Snare_E5", "E5"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FindMidiNoteNameInText(c.text), c.found) << c.text;
    }
}

TEST(MidiNoteName, OctaveIndex) {
    EXPECT_EQ(MidiNoteOctaveIndex(60), 5);
    EXPECT_EQ(MidiNoteOctaveIndex(11), 0);
}

}  // namespace
