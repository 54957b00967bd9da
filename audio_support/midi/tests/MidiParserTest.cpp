#include "audio_support/midi/MidiParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Vyrco::Kogg::MidiParser;

namespace {

std::string DataPath(const char* name) { return std::string(VYR_TESTDATA_DIR "/midi/tests/testdata/") + name; }

struct NoteSummary {
    uint32_t tick;
    int32_t length;
    int channel;
    int note;
    bool operator==(const NoteSummary&) const = default;
};

std::vector<NoteSummary> Summarize(const std::vector<MidiParser::Note>& notes) {
    std::vector<NoteSummary> out;
    for (const auto& n : notes) {
        out.push_back({n.tick, n.length, n.channel, n.note});
    }
    return out;
}

void PrintTo(const NoteSummary& n, std::ostream* os) {
    *os << "{tick " << n.tick << ", length " << n.length << ", ch " << n.channel << ", note " << n.note << "}";
}

TEST(MidiParser, RunningStatusVelocityZeroAndMetaRunningStatus) {
    MidiParser parser;
    parser.LoadFile(DataPath("running_status.mid"));
    EXPECT_EQ(parser.format, 1);
    EXPECT_EQ(parser.trackCount, 2);
    EXPECT_EQ(parser.division, 480);
    // The conductor track holds no notes: only its file-wide events survive.
    ASSERT_EQ(parser.tracks.size(), 1u);
    const auto& track = parser.tracks[0];
    EXPECT_EQ(track.name, "Lead");
    EXPECT_EQ(track.instrument, "Piano");
    EXPECT_EQ(track.channel, 0);
    EXPECT_TRUE(track.HasChannel());
    EXPECT_EQ(track.endTick, 1920u);

    const std::vector<NoteSummary> notes{{0, 480, 0, 60}, {480, 480, 0, 62}, {960, 960, 0, 64}};
    EXPECT_EQ(Summarize(track.notes), notes);
    ASSERT_EQ(track.noteOffs.size(), 3u);
    EXPECT_EQ(track.noteOffs[0].tick, 480u);
    EXPECT_EQ(track.noteOffs[0].velocity, 0);
    EXPECT_EQ(track.noteOffs[0].isNoteOff, 1);
    EXPECT_EQ(track.noteOffs[1].velocity, 64);

    ASSERT_EQ(track.texts.size(), 2u);
    EXPECT_EQ(track.texts[0].text, "abc");
    EXPECT_EQ(track.texts[1].text, "xyz");
    EXPECT_EQ(track.texts[1].type, 0x01);

    ASSERT_EQ(parser.tempos.size(), 3u);
    const int32_t tempoLengths[] = {480, 480, 960};
    const uint32_t tempoValues[] = {500000, 250000, 400000};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(parser.tempos[i].tick, 480u * i);
        EXPECT_EQ(parser.tempos[i].length, tempoLengths[i]);
        EXPECT_EQ(parser.tempos[i].tempo, tempoValues[i]);
    }
    ASSERT_EQ(parser.markers.size(), 2u);
    EXPECT_EQ(parser.markers[0].text, "Intro");
    EXPECT_EQ(parser.markers[0].length, 960);
    EXPECT_EQ(parser.markers[1].length, 960);
    ASSERT_EQ(parser.timeSigns.size(), 1u);
    EXPECT_EQ(parser.timeSigns[0].numerator, 4);
    EXPECT_EQ(parser.timeSigns[0].denominator, 2);
    EXPECT_EQ(parser.timeSigns[0].length, 0);

    ASSERT_EQ(track.programChanges.size(), 1u);
    EXPECT_EQ(track.programChanges[0].program, 5);
    ASSERT_EQ(track.pitchBends.size(), 1u);
    EXPECT_EQ(track.pitchBends[0].value, 8192);
}

TEST(MidiParser, RegisteredParameterControllers) {
    MidiParser parser;
    parser.LoadFile(DataPath("running_status.mid"));
    const auto& track = parser.tracks.at(0);
    ASSERT_EQ(track.controlChanges.size(), 2u);
    EXPECT_EQ(track.controlChanges[0].control, 101);
    EXPECT_EQ(track.controlChanges[1].control, 100);
    const uint8_t expected[3][4] = {{0, 0, 2, 0}, {0, 0, 2, 64}, {0, 0, 3, 0}};
    ASSERT_EQ(track.rpns.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const auto& r = track.rpns[i];
        EXPECT_EQ((std::vector<int>{r.msb, r.lsb, r.dataMsb, r.dataLsb}),
                  (std::vector<int>{expected[i][0], expected[i][1], expected[i][2], expected[i][3]}))
            << i;
    }
}

TEST(MidiParser, RefusedFiles) {
    const struct {
        const char* name;
        MidiParser::ProcessStatus status;
    } cases[] = {{"format2.mid", MidiParser::FileFormatError},      {"header_length8.mid", MidiParser::FileFormatError},
                 {"empty.mid", MidiParser::FileFormatError},        {"division0.mid", MidiParser::FileFormatError},
                 {"no_such_file.mid", MidiParser::FileOpenError}};
    for (const auto& c : cases) {
        MidiParser parser;
        try {
            parser.LoadFile(DataPath(c.name));
            ADD_FAILURE() << c.name << " loaded";
        } catch (MidiParser::ProcessStatus status) {
            EXPECT_EQ(status, c.status) << c.name;
        }
    }
}

TEST(MidiParser, FormatZeroSplitsByChannel) {
    MidiParser parser;
    parser.LoadFile(DataPath("format0_channels.mid"));
    ASSERT_EQ(parser.tracks.size(), 2u);
    EXPECT_EQ(parser.tracks[0].channel, 0);
    EXPECT_EQ(parser.tracks[1].channel, 9);
    EXPECT_EQ(parser.tracks[0].name, "Song");
    EXPECT_EQ(parser.tracks[0].keySign.sharpsFlats, -2);
    EXPECT_EQ(parser.tracks[0].keySign.minor, 1);
    EXPECT_EQ(Summarize(parser.tracks[1].notes), (std::vector<NoteSummary>{{0, 96, 9, 36}}));

    MidiParser drums;
    drums.LoadFile(DataPath("format0_drums_only.mid"));
    ASSERT_EQ(drums.tracks.size(), 1u);
    EXPECT_EQ(drums.tracks[0].channel, 9);
    EXPECT_EQ(drums.tracks[0].name, "");
}

TEST(MidiParser, NoteOffsPairWithinTheirChannel) {
    MidiParser parser;
    parser.LoadFile(DataPath("same_note_two_channels.mid"));
    ASSERT_EQ(parser.tracks.size(), 1u);
    EXPECT_EQ(Summarize(parser.tracks[0].notes), (std::vector<NoteSummary>{{0, 500, 0, 60}, {100, 100, 1, 60}}));
    ASSERT_EQ(parser.tracks[0].noteOffs.size(), 2u);
    EXPECT_EQ(parser.tracks[0].noteOffs[0].channel, 1);
}

TEST(MidiParser, LeftoverNotesCloseAtTheLastChannelMessage) {
    MidiParser parser;
    parser.LoadFile(DataPath("pending_notes.mid"));
    ASSERT_EQ(parser.tracks.size(), 2u);
    EXPECT_EQ(Summarize(parser.tracks[0].notes),
              (std::vector<NoteSummary>{{0, 200, 0, 60}, {100, 100, 0, 62}, {200, 0, 0, 64}}));
    // Same tick: higher note first.
    EXPECT_EQ(Summarize(parser.tracks[1].notes), (std::vector<NoteSummary>{{0, 300, 0, 52}, {0, 100, 0, 50}}));
    EXPECT_TRUE(parser.tracks[1].noteOffs.size() == 1u);
}

TEST(MidiParser, ChunksEndAtTheirLengthAndUnknownChunksAreSkipped) {
    MidiParser parser;
    parser.LoadFile(DataPath("chunks.mid"));
    ASSERT_EQ(parser.tracks.size(), 1u) << "the empty first track is dropped, the unknown chunk is not a track";
    EXPECT_EQ(Summarize(parser.tracks[0].notes), (std::vector<NoteSummary>{{0, 10, 0, 70}}));
    EXPECT_TRUE(parser.tempos.empty()) << "a tempo event of length 4 makes no tempo";
    EXPECT_EQ(parser.trackCount, 2);
}

// Hand-made bytes for cases that need no file.
std::vector<uint8_t> Format1(std::vector<uint8_t> trackData) {
    std::vector<uint8_t> bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0x01, 0xE0,
                               'M', 'T', 'r', 'k', 0, 0, 0, 0, 'M', 'T', 'r', 'k'};
    const uint32_t size = static_cast<uint32_t>(trackData.size());
    bytes.insert(bytes.end(), {uint8_t(size >> 24), uint8_t(size >> 16), uint8_t(size >> 8), uint8_t(size)});
    bytes.insert(bytes.end(), trackData.begin(), trackData.end());
    return bytes;
}

TEST(MidiParser, DamagedTrackDataStopsAtTheEnd) {
    const std::vector<std::vector<uint8_t>> tracks{
        {0x00, 0x90, 60},                          // note-on cut after the note number
        {0x00, 0x90, 60, 100, 0x81},               // delta time cut off
        {0x00, 0x90, 60, 100, 0x10, 0xFF, 0x06, 0x7F, 'a'},  // marker text longer than the data
        {0x00, 0x90, 60, 100, 0x10, 0xFF, 0x51, 0x03, 0x07},  // tempo bytes missing
        {0x00, 0x90, 60, 100, 0x00, 0xF0, 0xFF, 0xFF, 0xFF, 0x7F},  // huge system-exclusive length
        {0x00, 0x90, 60, 100, 0x00, 0xB0, 0x06},                     // controller value missing
    };
    for (size_t i = 0; i < tracks.size(); ++i) {
        MidiParser parser;
        parser.LoadBytes(Format1(tracks[i]));
        ASSERT_EQ(parser.tracks.size(), 1u) << i;
    }
    MidiParser parser;
    parser.LoadBytes(Format1(tracks[3]));
    ASSERT_EQ(parser.tempos.size(), 1u);
    EXPECT_EQ(parser.tempos[0].tempo, 500000u);
}

TEST(MidiParser, ErrorMessagesComeFromTheProvider) {
    EXPECT_EQ(MidiParser::GetErrorMessage(MidiParser::FileOpenError), "ERR#Failed to load a MIDI file.");
    EXPECT_EQ(MidiParser::GetErrorMessage(MidiParser::FileFormatError),
              "ERR#Failed to parse the MIDI file. The file type may be 0.The file type should be 1.");
    EXPECT_EQ(MidiParser::GetErrorMessage(7), "");
    MidiParser::SetMessageProvider([](int32_t id) { return "message " + std::to_string(id); });
    EXPECT_EQ(MidiParser::GetErrorMessage(MidiParser::FileOpenError), "message 24");
    EXPECT_EQ(MidiParser::GetErrorMessage(MidiParser::FileFormatError), "message 25");
    MidiParser::SetMessageProvider(nullptr);
}

}  // namespace
