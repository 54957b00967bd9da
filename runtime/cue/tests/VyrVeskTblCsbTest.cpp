#include "runtime/cue/VyrVeskTblCsb.h"

#include <gtest/gtest.h>

#include <tuple>

#include "build/pack/Qzn2HeaderInfo.h"
#include "runtime/base/tests/ErrorCapture.h"
#include "runtime/cue/tests/QskFixture.h"

namespace {

using QskTest = CapturingTest;

const char kSetFailed[] =
    "E2009120814:Failed to initialize VyrVeskTblCsb. Maybe, This QSK file was made by newer format. Please update Zqv2 "
    "library.";

TEST_F(QskTest, VersionsFromTheLowestSupportedOneLoad) {
    LoadedQsk lowest;
    EXPECT_EQ(lowest.Load(QskBuilder(0x00060000).Bytes()), 1);
    EXPECT_EQ(lowest.csb->GetVersion(), 0x00060000u);
    LoadedQsk older;
    EXPECT_EQ(older.Load(QskBuilder(0x0005FFFF).Bytes()), 0);
    EXPECT_EQ(ErrorCapture::Take(),
              (std::vector<std::string>{
                  "E2010022307:[cuesheet:] QSK file is made by older format. Please update Zqv2 Tools.", kSetFailed}));
    EXPECT_FALSE(older.csb->IsLoaded());
    int32_t ok = -1;
    std::vector<uint8_t> image = QskBuilder(0x01290000).Bytes();
    EXPECT_EQ(vyrVeskTblCsb_ProbeVersion(image.data(), static_cast<int32_t>(image.size()), &ok), 0x01290000u);
    EXPECT_EQ(ok, 1);
}

TEST_F(QskTest, AHeaderWithMoreThan96ColumnsIsANewerFormat) {
    std::vector<uint8_t> image = QskBuilder().Bytes();
    image[kVyrUtfOffsetColumnCount + 1] = 97;  // the column count, big-endian
    LoadedQsk qsk;
    EXPECT_EQ(qsk.Load(image), 0);
    const auto messages = ErrorCapture::Take();
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[messages.size() - 2],
              "E2011053001:QSK file is made by newer format. Please update Zqv2 library.");
    EXPECT_EQ(messages.back(), kSetFailed);
}

TEST_F(QskTest, TheStreamHeaderOfA64ColumnHeaderIsAtPosition63) {
    QskBuilder q(0x01000000, 0, 0, 64);
    q.Table(VYRVESKQSK_STREAM_QDP_QZN2_HEADER_64, std::vector<uint8_t>(48, 7));
    LoadedQsk qsk;
    ASSERT_EQ(qsk.Load(q.Bytes()), 1);
    uint32_t size = 0;
    const auto* header = static_cast<const uint8_t*>(qsk.csb->GetStreamHeader(&size));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(size, 48u);
    EXPECT_EQ(header[0], 7);
    EXPECT_STREQ(qsk.csb->GetName(), "") << "no name before 1.07.00";
}

TEST_F(QskTest, ThirtyTwoBitTargetsAreRefusedOnlyWithCueLimitWork) {
    QskBuilder with_work(0x00090000, 0, 3);
    with_work.Set(0, VYRVESKQSK_NUM_CUE_LIMIT_LIST_WORKS, uint16_t{1});
    with_work.Set(0, VYRVESKQSK_NUM_CUE_LIMIT_NODE_WORKS, uint16_t{1});
    with_work.Table(VYRVESKQSK_CUE_LIMIT_WORK_TABLE, std::vector<uint8_t>(64));
    LoadedQsk refused;
    EXPECT_EQ(refused.Load(with_work.Bytes()), 0);
    EXPECT_EQ(ErrorCapture::Take(),
              (std::vector<std::string>{"E2014031002:[cuesheet:] This QSK file is for 32bit environment. Cannot use the "
                                        "data for 32bit environment in 64bit environment.",
                                        kSetFailed}));
    LoadedQsk accepted;
    QskBuilder counts_only(0x00090000, 0, 3);
    counts_only.Set(0, VYRVESKQSK_NUM_CUE_LIMIT_LIST_WORKS, uint16_t{4});
    EXPECT_EQ(accepted.Load(counts_only.Bytes()), 1);
    EXPECT_EQ(accepted.csb->GetNumCueLimitLists(), 0) << "counts without work give no lists";
}

TEST_F(QskTest, CueLimitWorkIsLaidOutInsideItsBlockAndTheSheetLimitTakesItsNodes) {
    QskBuilder q(0x01440100);
    q.Set(0, VYRVESKQSK_NUM_CUE_LIMIT_LIST_WORKS, uint16_t{2}).Set(0, VYRVESKQSK_NUM_CUE_LIMIT_NODE_WORKS, uint16_t{5});
    q.Set(0, VYRVESKQSK_CUE_PRIORITY_TYPE, uint8_t{1}).Set(0, VYRVESKQSK_NUM_CUE_LIMIT, uint16_t{3});
    q.Table(VYRVESKQSK_CUE_LIMIT_WORK_TABLE, std::vector<uint8_t>(4 * 24 + 5 * 16, 0xEE));
    LoadedQsk qsk;
    ASSERT_EQ(qsk.Load(q.Bytes()), 1);
    EXPECT_EQ(qsk.csb->GetNumCueLimitLists(), 4);
    EXPECT_EQ(qsk.csb->GetCueLimitLists()[1].count, 3);
    EXPECT_EQ(qsk.csb->GetCueLimitLists()[0].count, 0);
    EXPECT_EQ(qsk.csb->GetNumFreeCueLimitNodes(), 2);
    auto* nodes = reinterpret_cast<VyrVeskCsbCueLimitNode*>(qsk.csb->GetCueLimitLists() + 4);
    EXPECT_EQ(qsk.csb->TakeCueLimitNode(), nodes + 1) << "the last nodes went to the sheet limit first";

    QskBuilder small(0x01440100);
    small.Set(0, VYRVESKQSK_NUM_CUE_LIMIT_LIST_WORKS, uint16_t{2}).Set(0, VYRVESKQSK_NUM_CUE_LIMIT_NODE_WORKS,
                                                                     uint16_t{5});
    small.Table(VYRVESKQSK_CUE_LIMIT_WORK_TABLE, std::vector<uint8_t>(4 * 24 + 5 * 16 - 1));
    LoadedQsk refused;
    EXPECT_EQ(refused.Load(small.Bytes()), 0);
    EXPECT_EQ(ErrorCapture::Take(), (std::vector<std::string>{
                                        "E2026121801:[cuesheet:Sheet] Cue limit work area too small.", kSetFailed}));
}

TEST_F(QskTest, StreamWaveBankWorkMustHoldEveryBank) {
    auto make = [](uint32_t toc_bytes) {
        QskBuilder q(0x01440100);
        TableBuilder banks("StreamQdpHash", {{"Name", kStr}, {"Hash", kData}});
        banks.Str(0, 0, "a").Str(1, 0, "b");
        q.Table(VYRVESKQSK_STREAM_QDP_HASH, banks.Bytes());
        q.Table(VYRVESKQSK_STREAM_QDP_TOC_WORK, std::vector<uint8_t>(toc_bytes));
        return q.Bytes();
    };
    const uint32_t needed = 2 * 2048 + 2 * 8 + 2 * 8;
    LoadedQsk fits;
    ASSERT_EQ(fits.Load(make(needed)), 1);
    EXPECT_EQ(fits.csb->GetNumStreamQdps(), 2);
    ASSERT_NE(fits.csb->GetTocArea(1), nullptr);
    EXPECT_EQ(fits.csb->GetTocArea(2), nullptr);
    EXPECT_EQ(fits.csb->GetStreamQdpHandles()[1], nullptr);
    LoadedQsk short_work;
    EXPECT_EQ(short_work.Load(make(needed - 1)), 0);
    EXPECT_EQ(ErrorCapture::Take(),
              (std::vector<std::string>{"E2015051807:[cuesheet:Sheet] Stream qdp work overflow.", kSetFailed}));
}

TEST_F(QskTest, OldTableOfContentsWorkIsTheImagesTailAndMustFitTheImage) {
    QskBuilder q(0x00300000, 0, 0, 64);
    q.Table(VYRVESKQSK_STREAM_QDP_TOC_WORK_OLD, std::vector<uint8_t>(100));
    LoadedQsk qsk;
    ASSERT_EQ(qsk.Load(q.Bytes()), 1);
    const void* data = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(qsk.csb->GetHeaderData(VYRVESKQSK_TOC_WORK, &data, &size), 1);
    EXPECT_EQ(size, 100u);
    EXPECT_EQ(data, qsk.image.data() + qsk.image.size() - 100);
    EXPECT_EQ(qsk.csb->GetNumStreamQdps(), 1);

    // A size claiming more than the whole image gives no work instead of a pointer before the image.
    std::vector<uint8_t> image = q.Bytes();
    std::vector<uint16_t> offsets(96);
    std::vector<uint16_t> constants(96);
    std::vector<uint8_t> types(96);
    VyrVeskTblCsbSubTable header{};
    ASSERT_TRUE(header.OpenWith(image.data(), static_cast<uint32_t>(image.size()), 96, offsets.data(),
                                constants.data(), types.data()));
    uint8_t* cell = header.CellPointer(0, VYRVESKQSK_STREAM_QDP_TOC_WORK_OLD, 8);
    ASSERT_NE(cell, nullptr);
    cell[4] = 0x7F;  // the size field: far more than the image
    LoadedQsk huge;
    ASSERT_EQ(huge.Load(image), 1);
    EXPECT_EQ(huge.csb->GetHeaderData(VYRVESKQSK_TOC_WORK, &data, &size), 0);
    EXPECT_EQ(huge.csb->GetNumStreamQdps(), 0);
}

TEST_F(QskTest, SettingAnImageTwiceKeepsTheFirstAndSerialsAdvance) {
    LoadedQsk qsk;
    ASSERT_EQ(qsk.Load(QskBuilder(0x01300000).Bytes()), 1);
    std::vector<uint8_t> second = QskBuilder(0x01400000).Bytes();
    EXPECT_EQ(qsk.csb->SetData(second.data(), static_cast<int32_t>(second.size())), 0);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2009120802:QSK File is already set."});
    EXPECT_EQ(qsk.csb->GetVersion(), 0x01300000u);
    LoadedQsk next;
    next.Load(QskBuilder().Bytes());
    EXPECT_EQ(next.csb->GetSerial(), qsk.csb->GetSerial() + 1);
    EXPECT_STREQ(VyrVeskTblCsb::LowBanner(), "\nQSK Low/  Ver.0.06.00 Build:\n");
    qsk.csb->Reset();
    EXPECT_FALSE(qsk.csb->IsLoaded());
}

TEST_F(QskTest, WorkColumnsAreResetWhenTheSubTablesOpen) {
    QskBuilder q(0x01440100);
    TableBuilder synths("SynthTable", {{"Type", kU8}, {"VoiceLimitGroupName", kStr}, {"CommandIndex", kU16},
                                       {"ReferenceItems", kData}, {"LocalTrisks", kData},
                                       {"GlobalTriskStartIndex", kU16}, {"GlobalTriskNumRefs", kU16},
                                       {"ControlWorkArea1", kU16}, {"ControlWorkArea2", kU16}});
    synths.Set(0, 7, uint16_t{5}).Set(0, 8, uint16_t{6}).Set(1, 7, uint16_t{9});
    q.Table(VYRVESKQSK_SYNTH_TABLE, synths.Bytes());
    std::vector<TableBuilder::Column> seq_columns;
    for (uint32_t i = 0; i < 14; ++i) {
        seq_columns.push_back({"s" + std::to_string(i), i == 12 ? kU16 : (i == 13 || i == 2 || i == 4 || i == 10)
                                                                              ? kData
                                                                              : kU16});
    }
    TableBuilder sequences("SequenceTable", seq_columns);
    sequences.Set(0, 12, uint16_t{3}).Data(0, 13, {1, 2, 3, 4});
    q.Table(VYRVESKQSK_SEQUENCE_TABLE, sequences.Bytes());
    LoadedQsk qsk;
    ASSERT_EQ(qsk.Load(q.Bytes()), 1);
    const VyrVeskTblCsbSubTable& s = qsk.csb->Table(VYRVESKCSB_SYNTH);
    EXPECT_EQ(s.U16(0, 7), 0xFFFF);
    EXPECT_EQ(s.U16(0, 8), 0xFFFF);
    EXPECT_EQ(s.U16(1, 7), 0xFFFF);
    const VyrVeskTblCsbSubTable& seq = qsk.csb->Table(VYRVESKCSB_SEQUENCE);
    EXPECT_EQ(seq.U16(0, 12), 0xFFFF);
    uint32_t size = 0;
    const auto* history = static_cast<const uint8_t*>(seq.Data(0, 13, &size));
    ASSERT_EQ(size, 4u);
    EXPECT_EQ(history[0], 0xFF);
    EXPECT_EQ(history[3], 0xFF);
}

TEST_F(QskTest, TheInMemoryWaveBankIsCreatedFromTheHeader) {
    std::vector<uint8_t> content(100, 0x5A);
    const vyr::pack::format::FileInfo files[] = {{3, "a.wav", content.size()}};
    auto header = vyr::pack::format::MakeHeaderInfo(files, 1, 32, 0, 1, 0);
    ASSERT_NE(header, nullptr);
    std::vector<uint8_t> archive;
    ASSERT_TRUE(vyr::pack::format::AssembleArchive(*header, {content}, archive));
    QskBuilder good;
    good.Table(VYRVESKQSK_QDP_FILE, archive);
    LoadedQsk qsk;
    ASSERT_EQ(qsk.Load(good.Bytes()), 1);
    ASSERT_NE(qsk.csb->GetMemoryQdp(), nullptr);
    QskBuilder bad;
    bad.Table(VYRVESKQSK_QDP_FILE, std::vector<uint8_t>(64, 1));
    LoadedQsk refused;
    EXPECT_EQ(refused.Load(bad.Bytes()), 0);
    const auto messages = ErrorCapture::Take();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), kSetFailed);
}

// ---- cue lookups ------------------------------------------------------------------------------------------

class CueLookupTest : public CapturingTest {
protected:
    int32_t LoadCues(uint8_t type, std::vector<std::tuple<uint32_t, uint8_t, uint16_t>> cues, bool names = true,
                     uint32_t columns = 10) {
        QskBuilder q(0x01440100, type);
        q.Table(VYRVESKQSK_CUE_TABLE, CueTable(cues, columns));
        if (names) {
            q.Table(VYRVESKQSK_CUE_NAME_TABLE, CueNameTable({{"Alpha", 1}, {"Beta", 0}, {"Gamma", 2}}));
        }
        return qsk_.Load(q.Bytes());
    }
    LoadedQsk qsk_;
};

TEST_F(CueLookupTest, CuesByIdNameAndIndex) {
    ASSERT_EQ(LoadCues(0, {{10, 1, 0}, {20, 2, 0}, {35, 3, 1}}), 1);
    VyrVeskTblCsb& c = *qsk_.csb;
    EXPECT_EQ(c.GetNumCues(), 3);
    EXPECT_EQ(c.GetCueIndexById(20), 1);
    EXPECT_EQ(c.GetCueIndexById(21), 0xFFFF);
    EXPECT_EQ(c.GetCueIndexById(0xFFFFFFFF), 0xFFFF);
    EXPECT_EQ(c.GetCueIndexByName("Alpha"), 1);
    EXPECT_EQ(c.GetCueIndexByName("alpha"), 0xFFFF) << "names compare case-sensitively";
    EXPECT_EQ(c.GetCueIdByName("Gamma"), 35);
    EXPECT_EQ(c.GetCueIdByIndex(0), 10);
    EXPECT_EQ(c.GetCueIdByIndex(3), -1);
    EXPECT_STREQ(c.GetCueNameById(10), "Beta");
    EXPECT_STREQ(c.GetCueNameByIndex(2), "Gamma");
    EXPECT_EQ(c.GetCueLengthById(35), 1002u);
    EXPECT_STREQ(c.GetCueUserDataByName("Beta"), "user");
    EXPECT_EQ(c.IsWaveformCue(0), 1);
    EXPECT_EQ(c.IsWaveformCue(1), 0);
    uint32_t id = 77;
    c.FindCueIdByReference(3, 1, &id);
    EXPECT_EQ(id, 35u);
    c.FindCueIdByReference(3, 9, &id);
    EXPECT_EQ(id, 35u) << "no match leaves the id";
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

TEST_F(CueLookupTest, ASheetWithoutNamesStillLoadsButNameLookupsReport) {
    ASSERT_EQ(LoadCues(0, {{10, 1, 0}}, false), 1);
    EXPECT_EQ(qsk_.csb->GetCueIndexById(10), 0);
    EXPECT_EQ(qsk_.csb->GetCueIndexByName("Beta"), 0xFFFF);
    EXPECT_EQ(qsk_.csb->GetCueNameByIndex(0), nullptr);
    EXPECT_EQ(ErrorCapture::Take(),
              (std::vector<std::string>{"E2015121605:The cuesheet(Sheet) has no cue name information.",
                                        "E2015121603:The cuesheet(Sheet) has no cue name information."}));
}

TEST_F(CueLookupTest, ReservedRowsOfPreviewDataAreNotCues) {
    ASSERT_EQ(LoadCues(1, {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {0x7FFFFFFF, 0, 0}, {0x7FFFFFFF, 0, 0}}, false), 1);
    EXPECT_EQ(qsk_.csb->GetNumCues(), 3);
    VyrVeskTblCsbCueRow row{};
    EXPECT_EQ(qsk_.csb->GetCueRow(3, &row), 0);
}

TEST_F(CueLookupTest, ShortCueTablesReadTheirDefaults) {
    ASSERT_EQ(LoadCues(0, {{1, 1, 0}}, false, 6), 1);
    VyrVeskTblCsbCueRow row{};
    ASSERT_EQ(qsk_.csb->GetCueRow(0, &row), 1);
    EXPECT_EQ(row.length, 0u);
    EXPECT_EQ(row.header_visibility, 1);
    EXPECT_EQ(row.num_related_waveforms, 0);
    EXPECT_TRUE(row.control_map_inline);
}

TEST_F(CueLookupTest, ResettingTheTypeStateWritesOnlySynthAndSequenceWork) {
    QskBuilder q(0x01440100);
    q.Table(VYRVESKQSK_CUE_TABLE, CueTable({{1, 1, 0}, {2, 2, 0}}));
    TableBuilder synths("SynthTable", {{"Type", kU8}, {"VoiceLimitGroupName", kStr}, {"CommandIndex", kU16},
                                       {"ReferenceItems", kData}, {"LocalTrisks", kData},
                                       {"GlobalTriskStartIndex", kU16}, {"GlobalTriskNumRefs", kU16},
                                       {"ControlWorkArea1", kU16}, {"ControlWorkArea2", kU16}});
    synths.Set(0, 0, uint8_t{1});
    q.Table(VYRVESKQSK_SYNTH_TABLE, synths.Bytes());
    ASSERT_EQ(qsk_.Load(q.Bytes()), 1);
    const VyrVeskTblCsbSubTable& s = qsk_.csb->Table(VYRVESKCSB_SYNTH);
    s.WriteU16(0, 7, 4);
    const std::vector<uint8_t> before = qsk_.image;
    qsk_.csb->ResetCueTypeState(0);
    EXPECT_EQ(qsk_.image, before) << "a waveform cue has no type state";
    qsk_.csb->ResetCueTypeState(1);
    EXPECT_EQ(s.U16(0, 7), 0xFFFF);
}

}  // namespace
