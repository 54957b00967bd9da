#include "runtime/cue/VyrVeskTblQgnRows.h"

#include <gtest/gtest.h>

#include "runtime/base/tests/ErrorCapture.h"
#include "runtime/cue/tests/TableFixture.h"

namespace {

struct Sub {
    std::vector<uint8_t> bytes;
    VyrVeskTblCsbSubTable table{};
    explicit Sub(std::vector<uint8_t> b) : bytes(std::move(b)) {
        EXPECT_TRUE(table.Open(bytes.data(), static_cast<uint32_t>(bytes.size()), 16));
    }
    const VyrVeskTblCsbSubTable* get() const { return &table; }
};

TEST(QgnSubTableRows, DspSettingsSkipTheirOwnSnapshotRowAndCutLongLists) {
    TableBuilder t("DspSettingTable", {{"Name", kStr},
                                       {"StartIndex", kU16},
                                       {"NumBuses", kU8},
                                       {"StartExtendBusIndex", kU16},
                                       {"NumExtendBuses", kU8},
                                       {"SnapshotStartIndex", kU16},
                                       {"NumSnapshots", kU16}});
    t.Str(0, 0, "Main").Set(0, 1, uint16_t{10}).Set(0, 2, uint8_t{3}).Set(0, 5, uint16_t{4}).Set(0, 6, uint16_t{3});
    t.Str(1, 0, "Huge").Set(1, 1, uint16_t{0}).Set(1, 2, uint8_t{200}).Set(1, 4, uint8_t{255});
    Sub s(t.Bytes());
    VyrVeskQgnDspSettingRow row = {};
    ASSERT_EQ(vyrVeskQgnDspSetting_GetRow(s.get(), 0, &row, 0x01370000), 1);
    EXPECT_EQ(row.num_buses, 3);
    EXPECT_EQ(row.buses[2], 12);
    EXPECT_EQ(row.buses[3], 0xFFFF);
    EXPECT_EQ(row.snapshot_start, 5);
    EXPECT_EQ(row.num_snapshots, 2);
    EXPECT_EQ(row.mixer_trisk_start, -1);
    ASSERT_EQ(vyrVeskQgnDspSetting_GetRow(s.get(), 1, &row, 0x01370000), 1);
    EXPECT_EQ(row.num_buses, kVyrVeskQgnBusListSize) << "a count beyond the list is cut to it";
    EXPECT_EQ(row.num_extend_buses, kVyrVeskQgnBusListSize);
    EXPECT_EQ(row.num_snapshots, 0);
}

TEST(QgnSubTableRows, BusNamesByVersionAndTheBusNameTable) {
    TableBuilder buses("BusTable", {{"BusNo", kU16},       {"Volume", kF32},         {"Pan3dVolume", kF32},
                                    {"Pan3dAngle", kF32},  {"Pan3dDistance", kF32},  {"StartFxIndex", kU16},
                                    {"NumFxs", kU8},       {"StartBusLinkIndex", kU16}, {"NumBusLinks", kU8},
                                    {"BackupWorkOffset", kU16}, {"BusNameIndex", kU16}});
    buses.Set(0, 0, uint16_t{8}).Set(0, 6, uint8_t{12}).Set(0, 10, uint16_t{1});
    buses.Set(1, 0, uint16_t{0}).Set(1, 10, uint16_t{0});
    Sub b(buses.Bytes());
    TableBuilder names("BusNameTable", {{"Name", kStr}});
    names.Str(0, 0, "Dry").Str(1, 0, "Wet");
    Sub n(names.Bytes());
    VyrVeskQgnBusRow row = {};
    ASSERT_EQ(vyrVeskQgnBus_GetRow(b.get(), 0, &row, 0x01080000, n.get()), 1);
    EXPECT_STREQ(row.name, "MasterOut") << "a 1.08 binary names bus 8 by the default list";
    EXPECT_EQ(row.num_fx, kVyrVeskQgnFxListSize);
    ASSERT_EQ(vyrVeskQgnBus_GetRow(b.get(), 0, &row, 0x01090000, n.get()), 1);
    EXPECT_STREQ(row.name, "Wet");
    ASSERT_EQ(vyrVeskQgnBus_GetRow(b.get(), 1, &row, 0x01200000, n.get()), 1);
    EXPECT_EQ(row.output_type, 1) << "bus 0 is the output before 1.34.00";
}

TEST(QgnSubTableRows, OldEffectRowsPackTheRendererType) {
    struct Case {
        uint8_t packed;
        int32_t ok;
        uint8_t type;
        uint8_t renderer;
        const char* name;
    };
    const Case cases[] = {{0x03, 1, 3, 0, "VYRKIT/Biquad"}, {0x43, 1, 3, 1, nullptr}, {0x55, 1, 5, 3, nullptr},
                          {0x72, 1, 2, 5, nullptr},         {0x73, 0, 0, 0, nullptr}};
    for (const Case& c : cases) {
        TableBuilder t("DspFxTable", {{"FxType", kU8}, {"Parameters", kData}, {"BackupWorkOffset", kU16}});
        t.Set(0, 0, c.packed).Data(0, 1, {1, 2, 3});
        Sub s(t.Bytes());
        VyrVeskQgnDspFxRow row = {};
        ASSERT_EQ(vyrVeskQgnDspFx_GetRow(s.get(), 0, &row), c.ok) << int{c.packed};
        if (c.ok == 0) {
            continue;
        }
        EXPECT_EQ(row.fx_type, c.type) << int{c.packed};
        EXPECT_EQ(row.renderer_type, c.renderer) << int{c.packed};
        if (c.name != nullptr) {
            EXPECT_STREQ(row.name, c.name);
        }
        EXPECT_EQ(row.parameters_size, 3u);
    }
}

TEST(QgnSubTableRows, BusLinksRepeatTheSendBusWithoutANameColumn) {
    TableBuilder t("BusLinkTable", {{"Type", kU8}, {"SendLevel", kF32}, {"SendBusNo", kU16}});
    t.Set(0, 1, 0.5f).Set(0, 2, uint16_t{6});
    Sub s(t.Bytes());
    VyrVeskQgnBusLinkRow row = {};
    ASSERT_EQ(vyrVeskQgnBusLink_GetRow(s.get(), 0, &row), 1);
    EXPECT_FLOAT_EQ(row.send_level, 0.5f);
    EXPECT_EQ(row.bus_name_index, 6);
    EXPECT_EQ(row.backup_offset, -1);
}

TEST(QgnSubTableRows, RegistrationOptionsAndOutputPorts) {
    VyrVeskQgnRegistrationOption none = {};
    EXPECT_EQ(vyrVeskQgnRegistrationOption_Get(nullptr, &none), 0);
    EXPECT_EQ(none.klqmx_omit_flag, 1);
    TableBuilder options("RegistrationOption", {{"MaxVirtualVoices", kU32}, {"MaxParameterBlocks", kU32}});
    options.Set(0, 0, uint32_t{32}).Set(0, 1, uint32_t{2048});
    Sub o(options.Bytes());
    VyrVeskQgnRegistrationOption row = {};
    ASSERT_EQ(vyrVeskQgnRegistrationOption_Get(o.get(), &row), 1);
    EXPECT_EQ(row.max_parameter_blocks, 2048u);
    EXPECT_EQ(row.default_dsp_bus_setting_name, nullptr);
    TableBuilder ports("OutputPortTable", {{"Name", kStr}, {"OutputPortType", kU8}, {"MonauralMixFlag", kU8},
                                           {"DefaultMixerName", kStr}});
    ports.Str(0, 0, "_pass_through").Str(0, 3, "").Str(1, 0, "pad").Str(1, 3, "Mixer");
    Sub p(ports.Bytes());
    VyrVeskQgnOutputPortRow port = {};
    ASSERT_EQ(vyrVeskQgnOutputPort_GetRow(p.get(), 0, &port, 0x01370000), 1);
    EXPECT_EQ(port.default_mixer_name, nullptr) << "an empty name is none";
    ASSERT_EQ(vyrVeskQgnOutputPort_GetRow(p.get(), 1, &port, 0x01370000), 1);
    EXPECT_STREQ(port.default_mixer_name, "Mixer");
    ASSERT_EQ(vyrVeskQgnOutputPort_GetRow(p.get(), 1, &port, 0x01320000), 1);
    EXPECT_EQ(port.default_mixer_name, nullptr) << "before 1.33.00";
}

}  // namespace
