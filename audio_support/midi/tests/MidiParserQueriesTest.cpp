#include <gtest/gtest.h>

#include <vector>

#include "audio_support/midi/MidiParser.h"

using Vyrco::Kogg::MidiParser;

namespace {

TEST(MidiParserQueries, SortedEventsKeepTheFillOrderWithinATick) {
    MidiParser::Track track;
    track.notes.emplace_back(480, 10, 0, 60, 100, 0);
    track.noteOffs.emplace_back(480, 0, 0, 62, 0, 1);
    track.controlChanges.emplace_back(480, 0, 7, 100);
    track.programChanges.emplace_back(0, 0, 3);
    track.pitchBends.emplace_back(10, 8192);
    std::vector<MidiParser::Tempo> tempos{MidiParser::Tempo(480, 0, 400000)};
    std::vector<MidiParser::TimeSign> signs(1);

    const auto events = track.GetSortedEvents(tempos, signs, true);
    std::vector<int> types;
    for (const auto* e : events) {
        types.push_back(e->GetType());
    }
    EXPECT_EQ(types, (std::vector<int>{6, 8, 4, 1, 2, 2}));
    EXPECT_EQ(static_cast<const MidiParser::Note*>(events[4])->isNoteOff, 1);
    EXPECT_EQ(static_cast<const MidiParser::Note*>(events[5])->isNoteOff, 0);

    EXPECT_EQ(track.GetSortedEvents(tempos, signs, false).size(), 7u);
}

TEST(MidiParserQueries, TimeUsesOnlyATempoAtTickZero) {
    const MidiParser::Note note(480, 0, 0, 60, 100, 0);
    const struct {
        std::vector<MidiParser::Tempo> tempos;
        uint64_t time;
    } cases[] = {
        {{}, 500000},
        {{MidiParser::Tempo(0, 480, 250000)}, 250000},
        {{MidiParser::Tempo(10, 480, 250000)}, 500000},
        {{MidiParser::Tempo(0, 240, 250000), MidiParser::Tempo(240, 0, 1000000)}, 250000},
    };
    for (const auto& c : cases) {
        MidiParser::Command command;
        ASSERT_TRUE(MidiParser::ConvertEventToCommand(note, 480, c.tempos, command));
        EXPECT_EQ(command.time, c.time);
        EXPECT_EQ(command.midiTick, 480u);
        EXPECT_EQ(command.midiFlag, 1);
    }
}

TEST(MidiParserQueries, CommandCodesAndParameters) {
    MidiParser::TimeSign sign;
    sign.numerator = 3;
    sign.denominator = 2;
    sign.clocksPerClick = 24;
    sign.thirtySecondsPerQuarter = 8;
    const MidiParser::ControlChange cc(0, 0, 7, 99);
    const MidiParser::Note on(0, 5, 0, 60, 100, 0), off(0, 0, 0, 61, 3, 1);
    const MidiParser::ProgramChange program(0, 0, 12);
    const MidiParser::Tempo tempo(0, 0, 600000);
    const MidiParser::PitchBend bend(0, 9000);
    const MidiParser::Rpn bendRange(0, 0, 0, 12, 0), other(0, 1, 0, 5, 6), fineTune(0, 0, 4, 1, 2), lsb5(0, 0, 5, 1, 2);
    const struct {
        const MidiParser::Event* event;
        uint32_t id;
        std::vector<uint32_t> parameters;
    } cases[] = {
        {&cc, 0x2507, {99}},        {&on, 0x2401, {60, 100}},     {&off, 0x2400, {61, 3}},
        {&program, 0x2404, {12}},   {&tempo, 0x2651, {600000}},   {&sign, 0x2658, {3, 2, 24, 8}},
        {&bend, 0x2406, {9000}},    {&bendRange, 0x2430, {12, 0}}, {&other, 0x243F, {5, 6}},
        {&fineTune, 0x2434, {1, 2}}, {&lsb5, 0x243F, {1, 2}},
    };
    for (const auto& c : cases) {
        MidiParser::Command command;
        command.parameters = {1, 2, 3, 4, 5};
        ASSERT_TRUE(MidiParser::ConvertEventToCommand(*c.event, 480, {}, command));
        EXPECT_EQ(command.commandId, c.id);
        EXPECT_EQ(command.parameters, c.parameters) << std::hex << c.id;
    }
}

TEST(MidiParserQueries, EventsWithoutCommandAndDivisionZeroLeaveTheCommand) {
    MidiParser::Marker marker(10);
    MidiParser::KeySign key;
    MidiParser::Note note(10, 0, 0, 60, 100, 0);
    const std::pair<const MidiParser::Event*, uint16_t> cases[] = {{&marker, 480}, {&key, 480}, {&note, 0}};
    for (const auto& [event, division] : cases) {
        MidiParser::Command command;
        EXPECT_FALSE(MidiParser::ConvertEventToCommand(*event, division, {}, command));
        EXPECT_EQ(command.time, MidiParser::Command::kNone);
        EXPECT_EQ(command.midiTick, MidiParser::Command::kNone);
        EXPECT_EQ(command.commandId, 0u);
        EXPECT_EQ(command.midiFlag, 0);
    }
}

TEST(MidiParserQueries, InitialPrograms) {
    MidiParser parser;
    parser.tracks.resize(4);
    parser.tracks[0].programChanges.emplace_back(0, 0, 7);
    parser.tracks[0].notes.emplace_back(0, 10, 0, 60, 100, 0);
    parser.tracks[1].programChanges.emplace_back(10, 0, 8);
    parser.tracks[1].notes.emplace_back(0, 10, 0, 60, 100, 0);
    parser.tracks[2].programChanges.emplace_back(50, 0, 9);
    EXPECT_EQ(MidiParser::GetInitialPrograms(parser), (std::vector<uint8_t>{7, 0, 9, 0}));
}

TEST(MidiParserQueries, NotesWithinEndAndInRange) {
    MidiParser::Track track;
    track.endTick = 100;
    track.notes.emplace_back(0, 100, 0, 60, 100, 0);
    track.notes.emplace_back(50, 51, 0, 61, 100, 0);
    track.notes.emplace_back(60, 10, 0, 62, 100, 0);
    const auto within = track.GetNotesWithinEnd();
    ASSERT_EQ(within.size(), 2u);
    EXPECT_EQ(within[0].note, 60);
    EXPECT_EQ(within[1].note, 62);
    const auto range = track.GetNotesInRange(50, 101);
    ASSERT_EQ(range.size(), 2u);
    EXPECT_EQ(range[0].note, 61);
}

TEST(MidiParserQueries, TemposAndMarkersInRange) {
    MidiParser parser;
    parser.tempos = {MidiParser::Tempo(0, 100, 500000), MidiParser::Tempo(100, 100, 400000),
                     MidiParser::Tempo(200, 100, 300000)};
    const auto tempos = parser.GetTemposInRange(150, 300);
    ASSERT_EQ(tempos.size(), 1u) << "the last tempo ends at the bound, which is exclusive";
    EXPECT_EQ(tempos[0].tick, 150u);
    EXPECT_EQ(tempos[0].length, 150);
    EXPECT_EQ(tempos[0].tempo, 400000u);
    EXPECT_EQ(parser.GetTemposInRange(150, 301).size(), 2u);
    EXPECT_EQ(parser.GetTemposInRange(1000, 2000)[0].tempo, 300000u);

    parser.markers = {MidiParser::Marker(0), MidiParser::Marker(10)};
    parser.markers[0].length = 10;
    parser.markers[1].length = 5;
    EXPECT_EQ(parser.GetMarkersInRange(0, 15).size(), 1u);
    EXPECT_EQ(parser.GetMarkersInRange(0, 16).size(), 2u);
}

TEST(MidiParserQueries, NoteNamesAndVariableLength) {
    EXPECT_EQ(MidiParser::GetNoteName(60, false), "5-C");
    EXPECT_EQ(MidiParser::GetNoteName(70, false), "5-A#");
    EXPECT_EQ(MidiParser::GetNoteName(70, true), "5-Bb");
    const struct {
        uint64_t value;
        std::vector<uint8_t> bytes;
    } cases[] = {{0, {0x00}},
                 {0x7F, {0x7F}},
                 {0x80, {0x81, 0x00}},
                 {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
                 {0xFFFFFFFFFFFFFFFFull, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}}};
    for (const auto& c : cases) {
        EXPECT_EQ(MidiParser::EncodeVariableLength(c.value), c.bytes) << c.value;
    }
}

TEST(MidiParserQueries, RpnStateOperations) {
    MidiParser::RpnState state;
    EXPECT_EQ(state.GetValue(), 0xFFFF);
    EXPECT_EQ(state.GetDataMsb(), 255);
    EXPECT_FALSE(state.IsValid());
    state.Select(0, 1);
    EXPECT_EQ(state.GetValue(), 0xFFFF);
    state.Decrement();  // nothing stored counts as 255
    EXPECT_EQ(state.GetDataMsb(), 254);
    EXPECT_FALSE(state.IsValid());
    state.SelectAndSetDataMsb(0, 0, 127);
    state.Increment();
    EXPECT_EQ(state.GetDataMsb(), 127);
    state.SelectAndSetDataLsb(0, 0, 5);
    EXPECT_EQ(state.GetValue(), 127 * 256 + 5);
    EXPECT_TRUE(state.IsValid());
    state.Select(200, 0);  // above 127: nothing selected
    EXPECT_FALSE(state.HasSelection());
    state.Reset();
    state.Select(0, 0);
    EXPECT_EQ(state.GetValue(), 0xFFFF);
}

}  // namespace
