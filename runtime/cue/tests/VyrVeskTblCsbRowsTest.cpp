#include "runtime/cue/VyrVeskTblCsbRows.h"

#include <gtest/gtest.h>

#include "runtime/base/tests/ErrorCapture.h"
#include "runtime/cue/tests/TableFixture.h"

namespace {

// A sub-table record over bytes the test keeps.
struct Sub {
    std::vector<uint8_t> bytes;
    VyrVeskTblCsbSubTable table{};
    explicit Sub(std::vector<uint8_t> b) : bytes(std::move(b)) {
        EXPECT_TRUE(table.Open(bytes.data(), static_cast<uint32_t>(bytes.size()), 25));
    }
    const VyrVeskTblCsbSubTable* operator->() const { return &table; }
    const VyrVeskTblCsbSubTable* get() const { return &table; }
};

std::vector<TableBuilder::Column> SynthColumns(uint32_t n) {
    const TableBuilder::Column all[] = {
        {"Type", kU8},          {"VoiceLimitGroupName", kStr}, {"CommandIndex", kU16},       {"ReferenceItems", kData},
        {"LocalTrisks", kData}, {"GlobalTriskStartIndex", kU16}, {"GlobalTriskNumRefs", kU16}, {"ControlWorkArea1", kU16},
        {"ControlWorkArea2", kU16}, {"TrackValues", kData},    {"ParameterPallet", kU16},    {"ActionTrackStartIndex", kU16},
        {"NumActionTracks", kU16}, {"Guid", kData}};
    return std::vector<TableBuilder::Column>(all, all + n);
}

TEST(CsbRows, ReferenceItemsOfSynthTypeTwoCarryASecondArray) {
    TableBuilder t("SynthTable", SynthColumns(13));
    t.Set(0, 0, uint8_t{2}).Data(0, 3, std::vector<uint8_t>(16));
    t.Set(1, 0, uint8_t{0}).Data(1, 3, std::vector<uint8_t>(16));
    t.Set(0, 2, uint16_t{0xFFFF}).Set(1, 2, uint16_t{4}).Set(1, 10, uint16_t{7}).Set(1, 11, uint16_t{2});
    t.Set(1, 12, uint16_t{3});
    Sub s(t.Bytes());
    VyrVeskCsbSynthRow row{};
    ASSERT_EQ(vyrVeskCsbSynth_GetRow(s.get(), 0, &row, 0), 1);
    EXPECT_EQ(row.num_reference_items, 2);
    EXPECT_EQ(row.command_index, -1);
    ASSERT_EQ(vyrVeskCsbSynth_GetRow(s.get(), 1, &row, 0), 1);
    EXPECT_EQ(row.num_reference_items, 4);
    EXPECT_EQ(row.command_index, 4);
    EXPECT_EQ(row.parameter_pallet, 7);
    EXPECT_EQ(row.action_track_start, 2);
    EXPECT_EQ(row.num_action_tracks, 3);
    EXPECT_EQ(vyrVeskCsbSynth_GetRow(s.get(), 2, &row, 0), 0);
}

TEST(CsbRows, SynthColumnsByLayout) {
    struct Case {
        uint32_t columns;
        uint8_t layout;
        int32_t pallet;
        uint16_t action_start;
        bool values;
        bool guid;
    };
    const Case cases[] = {
        {10, 0, -1, 0xFFFF, true, false}, {11, 0, 7, 0xFFFF, true, false}, {13, 0, 7, 2, true, false},
        {10, 1, -1, 0xFFFF, false, true}, {11, 1, -1, 0xFFFF, true, true}, {12, 1, 7, 0xFFFF, true, true},
        {14, 1, 7, 2, true, true},
    };
    for (const Case& c : cases) {
        std::vector<TableBuilder::Column> columns = SynthColumns(c.columns);
        if (c.layout != 0) {
            columns.back() = {"Guid", kData};  // preview rows end in their Guid
        }
        TableBuilder t("SynthTable", columns);
        t.Set(0, 0, uint8_t{0});
        if (c.columns > 9 && !(c.layout != 0 && c.columns == 10)) {
            t.Data(0, 9, {1, 2});
        }
        if (c.columns > 10 && !(c.layout != 0 && c.columns == 11)) {
            t.Set(0, 10, uint16_t{7});
        }
        if (c.columns > 12 && !(c.layout != 0 && c.columns == 13)) {
            t.Set(0, 11, uint16_t{2}).Set(0, 12, uint16_t{1});
        }
        if (c.layout != 0) {
            t.Data(0, c.columns - 1, std::vector<uint8_t>(16, 0xAA));
        }
        Sub s(t.Bytes());
        VyrVeskCsbSynthRow row{};
        ASSERT_EQ(vyrVeskCsbSynth_GetRow(s.get(), 0, &row, c.layout), 1);
        EXPECT_EQ(row.parameter_pallet, c.pallet) << c.columns << "/" << int{c.layout};
        EXPECT_EQ(row.action_track_start, c.action_start) << c.columns << "/" << int{c.layout};
        EXPECT_EQ(row.track_values.data != nullptr, c.values) << c.columns << "/" << int{c.layout};
        EXPECT_EQ(row.guid.size == 16, c.guid) << c.columns << "/" << int{c.layout};
    }
}

TEST(CsbRows, SequencePlaybackRatiosAndHistoryWork) {
    std::vector<TableBuilder::Column> columns;
    for (uint32_t i = 0; i < 22; ++i) {
        const bool data = i == 2 || i == 4 || i == 10 || i == 13;
        columns.push_back({"s" + std::to_string(i), data ? kData : (i == 11 ? kU8 : kU16)});
    }
    TableBuilder t("SequenceTable", columns);
    t.Set(0, 0, uint16_t{0}).Set(1, 0, uint16_t{150});
    t.Set(0, 7, uint16_t{0xFFFF}).Set(1, 7, uint16_t{5});
    t.Data(0, 13, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}).Data(1, 13, {});
    t.Set(1, 20, uint16_t{9}).Set(1, 21, uint16_t{2});
    Sub s(t.Bytes());
    VyrVeskCsbSequenceRow row{};
    ASSERT_EQ(vyrVeskCsbSequence_GetRow(s.get(), 0, &row, 0, 0x01420000), 1);
    EXPECT_FLOAT_EQ(row.playback_ratio, 1.0f);
    EXPECT_EQ(row.parameter_pallet, -1);
    EXPECT_EQ(row.num_history, 3);
    ASSERT_EQ(vyrVeskCsbSequence_GetRow(s.get(), 1, &row, 0, 0x01410000), 1);
    EXPECT_FLOAT_EQ(row.playback_ratio, 1.5f);
    EXPECT_EQ(row.parameter_pallet, 5);
    EXPECT_EQ(row.num_history, 0) << "no history before 1.42.00";
    EXPECT_EQ(row.stop_action_start, 9);
    EXPECT_EQ(row.num_stop_actions, 2);
    EXPECT_TRUE(vyrVeskCsbSequence_SetWork(s.get(), 1, 4));
    EXPECT_EQ(s->U16(1, 12), 4);
}

TEST(CsbRows, AConstantHistoryColumnIsInvalidData) {
    ErrorCapture::Install();
    std::vector<TableBuilder::Column> columns;
    for (uint32_t i = 0; i < 14; ++i) {
        const bool data = i == 2 || i == 4 || i == 10 || i == 13;
        columns.push_back({"s" + std::to_string(i), data ? kData : (i == 11 ? kU8 : kU16)});
    }
    TableBuilder t("SequenceTable", columns);
    t.SharedData({0, 1}, 13, {1, 2, 3, 4}).Set(1, 0, uint16_t{1}).Fold(true);
    Sub s(t.Bytes());
    ASSERT_TRUE(s->IsConstantColumn(13));
    VyrVeskCsbSequenceRow row{};
    ASSERT_EQ(vyrVeskCsbSequence_GetRow(s.get(), 0, &row, 0, 0x01420000), 1);
    EXPECT_EQ(row.num_history, 0);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"W2023042402:Invalid data."});
    ErrorCapture::Uninstall();
}

std::vector<TableBuilder::Column> WaveColumns(uint32_t n, uint32_t rate_type = kU16) {
    const TableBuilder::Column all[] = {
        {"MemoryQdpId", kU16},     {"EncodeType", kU8},    {"Streaming", kU8},      {"NumChannels", kU8},
        {"LoopFlag", kU8},         {"SamplingRate", rate_type}, {"NumSamples", kU32}, {"ExtensionData", kU16},
        {"StreamQdpPortNo", kU16}, {"StreamQdpId", kU16},  {"LipMorthIndex", kU16}, {"ChConfig", kU32},
        {"HrtfType", kU8}};
    return std::vector<TableBuilder::Column>(all, all + n);
}

TEST(CsbRows, WaveformCodecsIdsAndRates) {
    TableBuilder t("WaveformTable", WaveColumns(13, kU32));
    auto row_of = [&](uint32_t r, uint8_t encode, uint8_t streaming) {
        t.Set(r, 0, uint16_t{11}).Set(r, 1, encode).Set(r, 2, streaming).Set(r, 3, uint8_t{2});
        t.Set(r, 5, uint32_t{48000}).Set(r, 6, uint32_t{96000}).Set(r, 7, uint16_t{0xFFFF});
        t.Set(r, 8, uint16_t{1}).Set(r, 9, uint16_t{22}).Set(r, 10, uint16_t{0xFFFF}).Set(r, 11, uint32_t{3});
    };
    row_of(0, 16, 0);
    row_of(1, 15, 1);
    row_of(2, 4, 2);
    Sub s(t.Bytes());
    VyrVeskCsbWaveformRow w{};
    ASSERT_EQ(vyrVeskCsbWaveform_GetRow(s.get(), 0, &w, 0x01410000), 1);
    EXPECT_EQ(w.codec, 2);
    EXPECT_EQ(w.variant, 2);
    EXPECT_EQ(w.memory_id, 11);
    EXPECT_EQ(w.stream_id, 0xFFFF);
    EXPECT_EQ(w.sampling_rate, 48000u);
    EXPECT_EQ(w.lips_morph_index, -1);
    EXPECT_EQ(w.ch_config, 3u);
    ASSERT_EQ(vyrVeskCsbWaveform_GetRow(s.get(), 1, &w, 0x01410000), 1);
    EXPECT_EQ(w.codec, 0);
    EXPECT_EQ(w.variant, 1);
    EXPECT_EQ(w.memory_id, 0xFFFF);
    EXPECT_EQ(w.stream_id, 22);
    ASSERT_EQ(vyrVeskCsbWaveform_GetRow(s.get(), 2, &w, 0x01410000), 1);
    EXPECT_EQ(w.codec, 4);
    EXPECT_EQ(w.memory_id, 11);
    EXPECT_EQ(w.stream_id, 22);
    EXPECT_EQ(w.stream_port, 1);

    // Two-way old tables: column 0 is the one id, by the streaming kind.
    TableBuilder old("WaveformTable", WaveColumns(8));
    old.Set(0, 0, uint16_t{5}).Set(0, 2, uint8_t{1}).Set(0, 5, uint16_t{44100});
    Sub o(old.Bytes());
    ASSERT_EQ(vyrVeskCsbWaveform_GetRow(o.get(), 0, &w, 0x01000000), 1);
    EXPECT_EQ(w.stream_id, 5);
    EXPECT_EQ(w.memory_id, 0xFFFF);
    EXPECT_EQ(w.sampling_rate, 44100u) << "a 16-bit rate before 1.41.00";
}

TEST(CsbRows, CommandsAreReplacedOnlyBySameSizedBytes) {
    TableBuilder t("TrackCommandTable", {{"Command", kData}});
    t.Data(0, 0, std::vector<uint8_t>(16, 1));
    Sub s(t.Bytes());
    const std::vector<uint8_t> twelve(12, 9);
    VyrVeskCsbBlock b = vyrVeskCsbCommand_Set(s.get(), 0, twelve.data(), 12);
    ASSERT_EQ(b.size, 16u);
    EXPECT_EQ(static_cast<const uint8_t*>(b.data)[0], 1);
    const std::vector<uint8_t> sixteen(16, 9);
    b = vyrVeskCsbCommand_Set(s.get(), 0, sixteen.data(), 16);
    EXPECT_EQ(static_cast<const uint8_t*>(b.data)[15], 9);
    EXPECT_EQ(vyrVeskCsbCommand_GetRow(s.get(), 1).data, nullptr);
}

TEST(CsbRows, BeatSyncTimesAndVersionDefaults) {
    std::vector<TableBuilder::Column> columns = {{"Bpm", kF32},       {"NumBeats", kU32},  {"BeatDenominator", kU32},
                                                 {"SyncBeatFlags", kU32}, {"Rate", kU32}, {"StartSample", kU32},
                                                 {"EndSample", kU32}, {"StartTime", kU64}, {"EndTime", kU64}};
    TableBuilder t("BeatSyncInfoTable", columns);
    t.Set(0, 0, 120.0f).Set(0, 4, uint32_t{48000}).Set(0, 5, uint32_t{48000}).Set(0, 6, uint32_t{96000});
    t.Set(0, 7, uint64_t{5}).Set(0, 8, uint64_t{6});
    Sub s(t.Bytes());
    VyrVeskCsbBeatSyncRow b{};
    EXPECT_EQ(vyrVeskCsbBeatSync_GetRow(s.get(), 0, &b, 0x01390000), 0xFFFF);
    EXPECT_EQ(b.start_time_us, 1000000u);
    EXPECT_EQ(b.end_time_us, 2000000u);
    EXPECT_EQ(b.num_wait_start_actions, 1u);
    EXPECT_EQ(b.enable_callback, 1);
    vyrVeskCsbBeatSync_GetRow(s.get(), 0, &b, 0x01410100);
    EXPECT_EQ(b.start_time_us, 5u);
    EXPECT_EQ(b.num_wait_start_actions, 1u);
    EXPECT_EQ(b.enable_callback, 1);
    EXPECT_EQ(b.label, 0xFFFF);
    EXPECT_EQ(vyrVeskCsbBeatSync_GetRow(s.get(), 1, &b, 0x01410100), -1);
}

TEST(CsbRows, ActionTracksInTheOldAndTheTrackLayout) {
    TableBuilder old("ActionTrackTable", {{"TargetType", kU8}, {"TargetName", kStr}, {"TargetId", kU32},
                                          {"TargetQskName", kStr}, {"CommandIndex", kU16}, {"Scope", kU8}});
    old.Set(0, 0, uint8_t{2}).Str(0, 1, "cue").Set(0, 2, uint32_t{44}).Set(0, 4, uint16_t{3}).Set(0, 5, uint8_t{1});
    Sub o(old.Bytes());
    VyrVeskCsbActionTrackRow a{};
    ASSERT_EQ(vyrVeskCsbActionTrack_GetRow(o.get(), 0, &a, 0x01200000), 1);
    EXPECT_EQ(a.target_type, 2);
    EXPECT_STREQ(a.target_name, "cue");
    EXPECT_EQ(a.target_id, 44);
    EXPECT_EQ(a.command_index, 3);
    EXPECT_EQ(a.event_index, -1);
    EXPECT_EQ(a.global_trisk_start, 0xFFFF);
    EXPECT_EQ(a.beat_sync_label, 0xFFFF);
}

TEST(CsbRows, StringValuesAndOutsideLinks) {
    TableBuilder strings("StringValueTable", {{"String", kStr}});
    strings.Str(0, 0, "a").Str(1, 0, "b").Str(2, 0, "c");
    Sub s(strings.Bytes());
    EXPECT_STREQ(vyrVeskCsbString_Get(s.get(), 1), "b");
    EXPECT_EQ(vyrVeskCsbString_Get(s.get(), -1), nullptr);
    EXPECT_EQ(vyrVeskCsbString_Find(s.get(), "c"), 2u);
    EXPECT_EQ(vyrVeskCsbString_Find(s.get(), "d"), 0xFFFFu);
    TableBuilder links("OutsideLinkTable", {{"Id", kU32}, {"StringIndex", kU16}});
    links.Set(0, 0, uint32_t{0xFFFFFFFF}).Set(0, 1, uint16_t{2});
    Sub l(links.Bytes());
    VyrVeskCsbOutsideLinkRow row{};
    ASSERT_EQ(vyrVeskCsbOutsideLink_GetRow(l.get(), 0, &row), 1);
    EXPECT_EQ(row.id, -1);
    EXPECT_EQ(row.string_index, 2);
    EXPECT_EQ(row.qsk_name_string_index, -1) << "read only with three columns";
}

TEST(CsbRows, BlocksAndTracksReadTheirOptionalColumnsByCount) {
    std::vector<TableBuilder::Column> columns;
    for (uint32_t i = 0; i < 20; ++i) {
        const bool data = i == 1 || i == 12 || i == 16 || i == 17;
        uint32_t type = data ? kData : kU16;
        if (i == 3 || i == 5 || i == 7 || i == 8 || i == 19) {
            type = kU8;
        }
        if (i == 10 || i == 11) {
            type = kU32;
        }
        columns.push_back({"b" + std::to_string(i), type});
    }
    TableBuilder t("BlockTable", columns);
    t.Set(0, 4, uint16_t{2}).Set(0, 10, uint32_t{4800}).Set(0, 13, uint16_t{6}).Set(0, 14, uint16_t{1});
    t.Set(0, 18, uint16_t{3}).Set(0, 19, uint8_t{1}).Data(0, 12, {0, 1, 0, 2});
    Sub s(t.Bytes());
    VyrVeskCsbBlockRow b{};
    ASSERT_EQ(vyrVeskCsbBlock_GetRow(s.get(), 0, &b, 0), 1);
    EXPECT_EQ(b.num_loops, 2);
    EXPECT_EQ(b.length, 4800u);
    EXPECT_EQ(b.num_trisks, 2);
    EXPECT_EQ(b.action_track_start, 6);
    EXPECT_EQ(b.last_transition_block, 3);
    EXPECT_EQ(b.transition_mode, 1);
    EXPECT_EQ(b.length_us, 0) << "no microsecond columns with 20 columns";
    EXPECT_TRUE(vyrVeskCsbBlock_SetLastTransition(s.get(), 0, 0xFFFF));
    EXPECT_EQ(s->U16(0, 18), 0xFFFF);

    TableBuilder tracks("TrackTable", {{"EventIndex", kU16}, {"CommandIndex", kU16}, {"LocalTrisks", kData},
                                       {"GlobalTriskStartIndex", kU16}, {"GlobalTriskNumRefs", kU16}});
    tracks.Set(0, 0, uint16_t{0xFFFF}).Set(0, 1, uint16_t{3});
    Sub tr(tracks.Bytes());
    VyrVeskCsbTrackRow track{};
    ASSERT_EQ(vyrVeskCsbTrack_GetRow(tr.get(), 0, &track, 0), 1);
    EXPECT_EQ(track.event_index, -1);
    EXPECT_EQ(track.command_index, 3);
    EXPECT_EQ(track.parameter_pallet, -1);
    EXPECT_EQ(track.target_id, -1);
    EXPECT_EQ(track.target_track_no, 0xFFFF);
}

}  // namespace

namespace {

TEST(CsbSubTable, RowsWithoutBytesAreCappedAtSixteenBitIndexes) {
    ErrorCapture::Install();
    for (uint32_t rows : {65535u, 65536u}) {
        TableBuilder t("BehaviorAtQgnRegistration", {{"Type", kU16}});
        t.Set(0, 0, uint16_t{1}).Set(rows - 1, 0, uint16_t{1}).Fold(true);
        for (uint32_t r = 1; r + 1 < rows; ++r) {
            t.Set(r, 0, uint16_t{1});
        }
        std::vector<uint8_t> bytes = t.Bytes();
        VyrVeskTblCsbSubTable table{};
        const bool opened = table.Open(bytes.data(), static_cast<uint32_t>(bytes.size()), 4);
        EXPECT_EQ(opened, rows <= 65535) << rows;
        EXPECT_EQ(table.num_rows, rows <= 65535 ? rows : 0u);
        EXPECT_EQ(ErrorCapture::Take().size(), rows <= 65535 ? 0u : 1u);
    }
    ErrorCapture::Uninstall();
}

}  // namespace
