#include "runtime/cue/VyrVeskTblQgn.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "runtime/base/tests/ErrorCapture.h"
#include "runtime/cue/VyrVeskQgn.h"
#include "runtime/cue/tests/QgnFixture.h"

namespace {

class QgnTest : public CapturingTest {
protected:
    void TearDown() override {
        vyrVeskQgn_DetachWork();
        CapturingTest::TearDown();
    }
    // Reads `bytes` into a fresh table object; the bytes stay in the fixture.
    int32_t Load(std::vector<uint8_t> bytes) {
        image_ = std::move(bytes);
        table_ = std::make_unique<VyrVeskTblQgn>();
        return vyrVeskTblQgn_Initialize(table_.get(), image_.data(), static_cast<int32_t>(image_.size()));
    }
    // Registers the library's own table object over `bytes`.
    int32_t Register(std::vector<uint8_t> bytes) {
        image_ = std::move(bytes);
        work_.assign(static_cast<size_t>(vyrVeskQgn_GetTableWorkSize()), 0);
        vyrVeskQgn_AttachWork(work_.data());
        return vyrVeskQgn_SetData(image_.data(), static_cast<int32_t>(image_.size()));
    }
    std::vector<uint8_t> image_;
    std::vector<uint8_t> work_;
    std::unique_ptr<VyrVeskTblQgn> table_;
};

TEST_F(QgnTest, VersionsFromTheLowestSupportedOneAreRead) {
    EXPECT_EQ(Load(QgnBuilder(0x00045FFF).Bytes()), 0);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2010031601:QGN file is made by older format."});
    EXPECT_EQ(table_->data, nullptr);
    EXPECT_EQ(Load(QgnBuilder(0x00046000).Bytes()), 1);
    EXPECT_EQ(table_->version, 0x00046000u);
    EXPECT_EQ(Load(QgnBuilder(0x02000000).Bytes()), 1) << "no upper version bound";
    uint32_t low = 0;
    uint32_t high = 0;
    vyrVeskEx_GetSupportedQgnVersion(&low, &high);
    EXPECT_EQ(low, 0x00046000u);
    EXPECT_EQ(high, 0x01370000u);
}

TEST_F(QgnTest, HeaderValuesTakeTheirDefaultsBelowTheirVersions) {
    QgnBuilder old(0x00800000);
    old.Set(0, VYRVESKQGN_CATEGORIES_PER_PLAYBACK, uint8_t{2}).Set(0, VYRVESKQGN_PRE_READ_TIME, int32_t{500});
    ASSERT_EQ(Load(old.Bytes()), 1);
    EXPECT_STREQ(table_->name, "");
    EXPECT_EQ(table_->categories_per_playback, 4);
    EXPECT_EQ(table_->character_encoding_type, 1);
    EXPECT_EQ(table_->pre_read_time, -1);
    EXPECT_EQ(table_->linked_cue_sheet_limit_flag, 1);
    QgnBuilder fresh(0x01370000);
    fresh.Set(0, VYRVESKQGN_CATEGORIES_PER_PLAYBACK, uint8_t{2}).Set(0, VYRVESKQGN_PRE_READ_TIME, int32_t{500});
    fresh.Set(0, VYRVESKQGN_MIXER_OPERATION_METHOD, uint8_t{1});
    ASSERT_EQ(Load(fresh.Bytes()), 1);
    EXPECT_STREQ(table_->name, "Project");
    EXPECT_EQ(table_->categories_per_playback, 2);
    EXPECT_EQ(table_->pre_read_time, 500);
    EXPECT_EQ(table_->mixer_operation_method, 1);
    EXPECT_EQ(table_->linked_cue_sheet_limit_flag, 0);
}

TEST_F(QgnTest, TargetsDecideTheDspTables) {
    EXPECT_EQ(Load(QgnBuilder(0x01370000, 1).Bytes()), 0);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2014031001:This QGN file is for 32bit environment. "
                                                             "Cannot use the data for 32bit environment in 64bit "
                                                             "environment."});
    QgnBuilder no_dsp(0x01370000, 0);
    TableBuilder settings("DspSettingTable", {{"Name", kStr}, {"StartIndex", kU16}, {"NumBuses", kU8}});
    settings.Str(0, 0, "A").Set(0, 1, uint16_t{0}).Set(0, 2, uint8_t{5});
    no_dsp.Table(VYRVESKQGN_DSP_SETTING_TABLE, settings.Bytes());
    ASSERT_EQ(Load(no_dsp.Bytes()), 1);
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{"W2010071401:The target information(0) of the QGN does not match."});
    EXPECT_EQ(vyrVeskTblQgn_GetNumBuses(table_.get()), 0);
    EXPECT_EQ(vyrVeskTblQgn_GetNumDspSettings(table_.get()), 0);
    EXPECT_EQ(table_->tables[VYRVESKQGN_DSP_SETTING_TABLE].num_rows, 0u);
}

TEST_F(QgnTest, BusCountsFollowTheVersionAndTheBusNameTable) {
    auto with_names = [](uint32_t version, std::vector<const char*> names) {
        QgnBuilder q(version);
        TableBuilder t("BusNameTable", {{"Name", kStr}, {"Index", kU16}});
        for (uint32_t i = 0; i < names.size(); ++i) {
            t.Str(i, 0, names[i]).Set(i, 1, static_cast<uint16_t>(i));
        }
        q.Table(VYRVESKQGN_BUS_NAME_TABLE, t.Bytes());
        TableBuilder s("DspSettingTable", {{"Name", kStr}, {"StartIndex", kU16}, {"NumBuses", kU8}});
        s.Str(0, 0, "A").Set(0, 1, uint16_t{0}).Set(0, 2, uint8_t{3});
        s.Str(1, 0, "B").Set(1, 1, uint16_t{3}).Set(1, 2, uint8_t{6});
        q.Table(VYRVESKQGN_DSP_SETTING_TABLE, s.Bytes());
        return q.Bytes();
    };
    ASSERT_EQ(Load(with_names(0x01080000, {"", "a", "b"})), 1);
    EXPECT_EQ(vyrVeskTblQgn_GetNumBuses(table_.get()), 8);
    EXPECT_EQ(vyrVeskTblQgn_GetMaxBuses(table_.get()), 8);
    ASSERT_EQ(Load(with_names(0x01370000, {"", "a", "b"})), 1);
    EXPECT_EQ(vyrVeskTblQgn_GetNumBuses(table_.get()), 2) << "an empty first name counts one bus fewer";
    EXPECT_EQ(vyrVeskTblQgn_GetMaxBuses(table_.get()), 6);
    ASSERT_EQ(Load(with_names(0x01370000, {"BUS0", "MasterOut"})), 1);
    EXPECT_EQ(vyrVeskTblQgn_GetNumBuses(table_.get()), 2);
}

struct CueLimitCase {
    const char* what;
    uint16_t lists;
    uint16_t nodes;
    int32_t block;  // bytes of the work block, −1 for none
    const char* message;
};

TEST_F(QgnTest, CueLimitWorkIsCheckedAgainstItsBlock) {
    const CueLimitCase cases[] = {
        {"fits exactly", 2, 3, 4 * 24 + 3 * 16, nullptr},
        {"one node too small", 2, 3, 4 * 24 + 3 * 16 - 1, "E2018090601:Category's Cue Limit work area too small."},
        {"nodes without a block", 1, 2, -1,
         "E2019021800:Detect QGN data inconsistency in Category's Cue Limit item."},
        {"a block without nodes", 1, 0, 64, "E2019021800:Detect QGN data inconsistency in Category's Cue Limit item."},
        {"huge counts in a small block", 0xFFFF, 0xFFFF, 64, "E2018090601:Category's Cue Limit work area too small."},
    };
    for (const CueLimitCase& c : cases) {
        QgnBuilder q;
        q.Set(0, VYRVESKQGN_NUM_CUE_LIMIT_LIST_WORKS, c.lists).Set(0, VYRVESKQGN_NUM_CUE_LIMIT_NODE_WORKS, c.nodes);
        if (c.block >= 0) {
            q.Table(VYRVESKQGN_CUE_LIMIT_WORK_TABLE, std::vector<uint8_t>(static_cast<size_t>(c.block), 0xEE));
        }
        const int32_t ok = Load(q.Bytes());
        EXPECT_EQ(ok, c.message == nullptr ? 1 : 0) << c.what;
        const auto messages = ErrorCapture::Take();
        if (c.message != nullptr) {
            EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.what;
        } else {
            EXPECT_TRUE(messages.empty()) << c.what;
            EXPECT_EQ(table_->cue_limit_free_count, c.nodes);
            EXPECT_EQ(table_->cue_limit_lists[3].count, 0);
        }
    }
}

TEST_F(QgnTest, CueLimitCountsWithoutWorkGiveNoLists) {
    QgnBuilder q;
    q.Set(0, VYRVESKQGN_NUM_CUE_LIMIT_LIST_WORKS, uint16_t{3});
    ASSERT_EQ(Register(q.Bytes()), 1);
    int32_t lists = -1;
    int32_t nodes = -1;
    vyrVeskQgn_GetCueLimitWorkCounts(&lists, &nodes);
    EXPECT_EQ(lists, 0);
    EXPECT_EQ(nodes, 0);
    EXPECT_EQ(vyrVeskQgn_GetCueLimitWork(), nullptr);
}

TEST_F(QgnTest, CueLimitNodesAreTakenLastFirstFromTheRegisteredBinary) {
    QgnBuilder q;
    q.Set(0, VYRVESKQGN_NUM_CUE_LIMIT_LIST_WORKS, uint16_t{1}).Set(0, VYRVESKQGN_NUM_CUE_LIMIT_NODE_WORKS, uint16_t{2});
    q.Table(VYRVESKQGN_CUE_LIMIT_WORK_TABLE, std::vector<uint8_t>(2 * 24 + 2 * 16 + 8));
    ASSERT_EQ(Register(q.Bytes()), 1);
    VyrVeskQgnCueLimitList* lists = vyrVeskQgn_GetCueLimitWork();
    ASSERT_NE(lists, nullptr);
    auto* first_node = reinterpret_cast<VyrVeskQgnCueLimitNode*>(lists + 2);
    EXPECT_EQ(vyrVeskQgn_TakeCueLimitNode(), first_node + 1);
    EXPECT_EQ(vyrVeskQgn_TakeCueLimitNode(), first_node);
    EXPECT_EQ(vyrVeskQgn_TakeCueLimitNode(), nullptr);
    int32_t n_lists = 0;
    int32_t n_nodes = 0;
    vyrVeskQgn_GetCueLimitWorkCounts(&n_lists, &n_nodes);
    EXPECT_EQ(n_lists, 1);
    EXPECT_EQ(n_nodes, 2);
}

TEST_F(QgnTest, TheVoiceLimitCacheMustFitItsWorkBlock) {
    QgnBuilder good;
    AddVoiceLimitGroups(good, {{"Bgm", 2}, {"Se", 12}, {"Voice", 4}}, 16 + 3 * 4);
    ASSERT_EQ(Load(good.Bytes()), 1);
    const VyrVeskQgnVoiceLimits* limits = vyrVeskTblQgn_GetVoiceLimitGroupLimits(table_.get());
    ASSERT_NE(limits, nullptr);
    ASSERT_EQ(limits->count, 3);
    EXPECT_EQ(limits->limits[0], 2);
    EXPECT_EQ(limits->limits[1], 12);
    EXPECT_EQ(limits->limits[2], 4);
    EXPECT_EQ(vyrVeskTblQgn_GetVoiceLimitGroupLimits(table_.get()), limits) << "built once";

    for (size_t bytes : {size_t{16 + 3 * 4 - 1}, size_t{4}, size_t{0}}) {
        QgnBuilder short_work;
        AddVoiceLimitGroups(short_work, {{"Bgm", 2}, {"Se", 12}, {"Voice", 4}}, bytes);
        ASSERT_EQ(Load(short_work.Bytes()), 1);
        EXPECT_EQ(vyrVeskTblQgn_GetVoiceLimitGroupLimits(table_.get()), nullptr) << bytes;
        EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2010030613:Invalid QGN data."}) << bytes;
        VyrVeskExQgnInfo info = {};
        ASSERT_EQ(vyrVeskTblQgn_GetInfo(table_.get(), &info), 1);
        EXPECT_EQ(info.num_voice_limit_groups, 0);
        ErrorCapture::Clear();
    }
}

TEST_F(QgnTest, WorkColumnsAndTheBusMapAreSetUpFromTheBinary) {
    QgnBuilder q;
    TableBuilder behaviours("BehaviorAtQgnRegistration", {{"Type", kU16}, {"OptionCommands", kData}, {"Work", kU64}});
    behaviours.Set(0, 0, uint16_t{1}).Set(0, 2, uint64_t{0x1122334455667788});
    behaviours.Set(1, 0, uint16_t{2}).Set(1, 2, uint64_t{99});
    q.Table(VYRVESKQGN_BEHAVIOR_AT_REGISTRATION, behaviours.Bytes());
    TableBuilder map("BusNameIndexListForTriskGraphType", {{"BusIndex", kU16}});
    for (uint32_t i = 0; i < 10; ++i) {
        map.Set(i, 0, static_cast<uint16_t>(20 + i));
    }
    q.Table(VYRVESKQGN_BUS_INDEX_LIST_FOR_GRAPH_TYPE, map.Bytes());
    q.Table(VYRVESKQGN_SNAPSHOT_BACKUP_WORK, std::vector<uint8_t>(40));
    ASSERT_EQ(Register(q.Bytes()), 1);
    const VyrVeskTblQgn* t = vyrVeskEx_GetRegisteredQgn();
    EXPECT_EQ(t->tables[VYRVESKQGN_BEHAVIOR_AT_REGISTRATION].U64(0, 2), 0u);
    EXPECT_EQ(t->tables[VYRVESKQGN_BEHAVIOR_AT_REGISTRATION].U64(1, 2), 0u);
    EXPECT_EQ(vyrVeskQgn_GetBusIndexOfGraphType(7), 20);
    EXPECT_EQ(vyrVeskQgn_GetBusIndexOfGraphType(14), 27);
    EXPECT_EQ(vyrVeskQgn_GetBusIndexOfParameter(300), 22);
    EXPECT_EQ(vyrVeskQgn_GetBusIndexOfParameter(306), 0xFFFF);
    void* backup = vyrVeskQgn_GetSnapshotBackupWork();
    ASSERT_NE(backup, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(backup) % 8, 0u);
    EXPECT_EQ(vyrVeskEx_GetQgnVersion(), 0x01370000u);
}

TEST_F(QgnTest, RegistrationKeepsTheFirstBinaryAndTheGuardTellsWhyNothingIsThere) {
    EXPECT_EQ(vyrVeskQgn_GetNumOutputPorts(), -1);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"W2023051001:QGN file is not registered."});
    ASSERT_EQ(Register(QgnBuilder(0x01300000).Bytes()), 1);
    std::vector<uint8_t> second = QgnBuilder(0x01370000).Bytes();
    EXPECT_EQ(vyrVeskQgn_SetData(second.data(), static_cast<int32_t>(second.size())), 0);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2010012602:QGN File is already set."});
    EXPECT_EQ(vyrVeskEx_GetQgnVersion(), 0x01300000u);
    EXPECT_EQ(vyrVeskQgn_GetNumOutputPorts(), 0);
    EXPECT_EQ(vyrVeskQgn_SetTableObject(nullptr), 0);
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{"E2015042310:Do not call this function after library initialization."});
    vyrVeskQgn_Release();
    EXPECT_EQ(vyrVeskQgn_GetNumChConfigs(), -1);
    EXPECT_EQ(vyrVeskQgn_GetSnapshotBackupWork(), nullptr);
    EXPECT_EQ(ErrorCapture::Take(), (std::vector<std::string>{"W2023051002:QGN file is not registered.",
                                                              "W2023051002:QGN file is not registered."}));
    EXPECT_EQ(vyrVeskEx_GetQgnVersion(), 0u);
    std::vector<uint8_t> older = QgnBuilder(0x00010000).Bytes();
    EXPECT_EQ(vyrVeskQgn_SetData(older.data(), static_cast<int32_t>(older.size())), 0);
    EXPECT_EQ(ErrorCapture::Take(),
              (std::vector<std::string>{"E2010031601:QGN file is made by older format.",
                                        "E2010012613:Failed to initialize VyrVeskTblQgn. Maybe, This QGN file was made "
                                        "by newer format. Please update Zqv2 library."}));
}

TEST_F(QgnTest, TheVersionOfABinaryInMemory) {
    std::vector<uint8_t> bytes = QgnBuilder(0x01250000).Bytes();
    int32_t ok = -1;
    EXPECT_EQ(vyrVeskQgn_GetVersionOfData(bytes.data(), static_cast<int32_t>(bytes.size()), &ok), 0x01250000u);
    EXPECT_EQ(ok, 1);
    bytes[0] = 'X';
    EXPECT_EQ(vyrVeskQgn_GetVersionOfData(bytes.data(), static_cast<int32_t>(bytes.size()), &ok), 0xFFFFFFFFu);
    EXPECT_EQ(ok, 0);
    const auto messages = ErrorCapture::Take();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "E2012092813:Failed to initialize VyrVeskTblQgn. Maybe, This QGN file was made by newer "
                               "format. Please update Zqv2 library.");
    EXPECT_EQ(vyrVeskQgn_GetVersionOfData(nullptr, 4, &ok), 0xFFFFFFFFu);
    EXPECT_EQ(vyrVeskQgn_GetVersionOfData(bytes.data(), 4, nullptr), 0xFFFFFFFFu);
    EXPECT_EQ(ErrorCapture::Take(), (std::vector<std::string>{"E2015080501:Invalid parameter.",
                                                              "E2015080502:Invalid parameter."}));
}

TEST_F(QgnTest, DataColumnsAreOfferedOnlyWhereListed) {
    QgnBuilder q;
    q.Table(VYRVESKQGN_MD5_HASH, std::vector<uint8_t>(16, 1));
    q.Table(VYRVESKQGN_DUCKO_TABLE, TableBuilder("DuckoTable", {{"Src", kU16}}).Set(0, 0, uint16_t{1}).Bytes());
    ASSERT_EQ(Load(q.Bytes()), 1);
    const void* data = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(vyrVeskTblQgn_GetDataColumn(table_.get(), VYRVESKQGN_DUCKO_TABLE, &data, &size), 1);
    EXPECT_GT(size, 0u);
    EXPECT_EQ(vyrVeskTblQgn_GetDataColumn(table_.get(), VYRVESKQGN_MD5_HASH, &data, &size), 0);
    EXPECT_EQ(vyrVeskTblQgn_GetDataColumn(table_.get(), VYRVESKQGN_COMMAND_TABLE, &data, &size), 0) << "empty";
    EXPECT_EQ(vyrVeskTblQgn_GetDataColumn(table_.get(), 99, &data, &size), 0);
    EXPECT_EQ(vyrVeskTblQgn_GetNumDuckos(table_.get()), 1);
}

TEST_F(QgnTest, DamagedNestedTablesRefuseTheBinary) {
    QgnBuilder q;
    std::vector<uint8_t> ducko = TableBuilder("DuckoTable", {{"Src", kU16}}).Set(0, 0, uint16_t{1}).Bytes();
    ducko[7] = 0xFF;  // the nested table claims more bytes than its block has
    q.Table(VYRVESKQGN_DUCKO_TABLE, ducko);
    EXPECT_EQ(Load(q.Bytes()), 0);
    EXPECT_FALSE(ErrorCapture::Take().empty());
    EXPECT_EQ(table_->data, nullptr);
    EXPECT_EQ(table_->tables[VYRVESKQGN_CATEGORY_TABLE].num_rows, 0u);
}

}  // namespace

namespace {

// Points the header's data cell `to` at the bytes of cell `from`, as a crafted binary would.
void AliasCell(std::vector<uint8_t>& image, uint32_t from, uint32_t to) {
    VyrVeskTblCsbSubTable wide{};
    std::vector<uint16_t> offsets(64);
    std::vector<uint16_t> constants(64);
    std::vector<uint8_t> types(64);
    ASSERT_TRUE(wide.OpenWith(image.data(), static_cast<uint32_t>(image.size()), 64, offsets.data(), constants.data(),
                              types.data()));
    uint8_t* source = wide.CellPointer(0, from, 8);
    uint8_t* target = wide.CellPointer(0, to, 8);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(target, nullptr);
    std::memcpy(target, source, 8);
}

TEST_F(QgnTest, WorkBlocksThatAliasOtherCellsAreRefused) {
    QgnBuilder q;
    q.Set(0, VYRVESKQGN_NUM_CUE_LIMIT_LIST_WORKS, uint16_t{1}).Set(0, VYRVESKQGN_NUM_CUE_LIMIT_NODE_WORKS, uint16_t{2});
    q.Table(VYRVESKQGN_CUE_LIMIT_WORK_TABLE, std::vector<uint8_t>(2 * 24 + 2 * 16 + 8));
    q.Table(VYRVESKQGN_SNAPSHOT_BACKUP_WORK, std::vector<uint8_t>(40));
    std::vector<uint8_t> image = q.Bytes();
    std::vector<uint8_t> aliased = image;
    AliasCell(aliased, VYRVESKQGN_CUE_LIMIT_WORK_TABLE, VYRVESKQGN_SNAPSHOT_BACKUP_WORK);
    EXPECT_EQ(Load(image), 1);
    EXPECT_EQ(Load(aliased), 0) << "snapshot writes would land on the cue-limit nodes";
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{"E2019021800:Detect QGN data inconsistency in Category's Cue Limit item."});

    QgnBuilder v;
    AddVoiceLimitGroups(v, {{"Bgm", 2}}, 24);
    v.Table(VYRVESKQGN_BUS_NAME_ACTIVE_WORK, std::vector<uint8_t>(64));
    std::vector<uint8_t> voice = v.Bytes();
    AliasCell(voice, VYRVESKQGN_VOICE_LIMIT_GROUP_WORK, VYRVESKQGN_BUS_NAME_ACTIVE_WORK);
    ASSERT_EQ(Load(voice), 1);
    EXPECT_EQ(vyrVeskTblQgn_GetVoiceLimitGroupLimits(table_.get()), nullptr);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2010030613:Invalid QGN data."});
}

}  // namespace
