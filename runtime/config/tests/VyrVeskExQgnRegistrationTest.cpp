#include "runtime/config/VyrVeskExQgnRegistration.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <functional>

#include "runtime/base/tests/ErrorCapture.h"
#include "runtime/config/tests/AllocatorFixture.h"
#include "runtime/config/VyrVeskExQgnBehaviour.h"
#include "runtime/config/VyrVeskExVoiceLimitGroup.h"
#include "runtime/core/VyrVeskChannelConfig.h"
#include "runtime/core/VyrVeskExLibrary.h"
#include "runtime/cue/tests/QgnFixture.h"

namespace {

// Command block records {command u16, length u8, arguments}.
std::vector<uint8_t> Commands(std::initializer_list<std::vector<uint8_t>> records) {
    std::vector<uint8_t> out;
    for (const auto& r : records) {
        out.insert(out.end(), r.begin(), r.end());
    }
    return out;
}
std::vector<uint8_t> Cmd(uint16_t command, std::vector<uint8_t> args = {}) {
    std::vector<uint8_t> r = {static_cast<uint8_t>(command >> 8), static_cast<uint8_t>(command),
                              static_cast<uint8_t>(args.size())};
    r.insert(r.end(), args.begin(), args.end());
    return r;
}

class RegistrationTest : public CapturingTest {
protected:
    void SetUp() override {
        CapturingTest::SetUp();
        vyrVeskEx_StoreConfig(nullptr);
        vyrVeskEx_SetInitializationMethod(VYRVESKEX_INIT_PLAIN);
        InstallTestAllocator();
        vyrVeskQgn_ResetBusCount();
    }
    void TearDown() override {
        vyrVeskEx_UnregisterQgn();
        vyrVeskQgn_ResetBusCount();
        vyrVeskEx_SetInitializationMethod(VYRVESKEX_INIT_NONE);
        CapturingTest::TearDown();
    }
    // A registrable binary: voice-limit groups with their work, and whatever the test adds.
    static std::vector<uint8_t> Binary(uint32_t version = 0x01370000,
                                       const std::function<void(QgnBuilder&)>& add = nullptr) {
        QgnBuilder q(version);
        AddVoiceLimitGroups(q, {{"Bgm", 2}, {"Se", 6}}, 32);
        if (add) {
            add(q);
        }
        return q.Bytes();
    }
    int32_t RegisterInCallerWork(std::vector<uint8_t> bytes, int32_t shortfall = 0) {
        images_.push_back(std::move(bytes));
        std::vector<uint8_t>& image = images_.back();
        const int32_t size = vyrVeskEx_CalculateWorkSizeForRegisterQgnData(image.data(), static_cast<int32_t>(image.size()));
        EXPECT_GT(size, 0);
        works_.emplace_back(static_cast<size_t>(size), 0xAB);
        return vyrVeskEx_RegisterQgnData(image.data(), static_cast<int32_t>(image.size()), works_.back().data(),
                                         size - shortfall);
    }
    std::deque<std::vector<uint8_t>> images_;
    std::deque<std::vector<uint8_t>> works_;
};

TEST_F(RegistrationTest, ArgumentsAndDataAreCheckedFirst) {
    uint8_t three[3] = {'@', 'U', 'T'};
    EXPECT_EQ(vyrVeskEx_RegisterQgnData(three, 3, nullptr, 0), 0);
    std::vector<uint8_t> bytes = Binary();
    bytes[0] = 'X';
    EXPECT_EQ(vyrVeskEx_RegisterQgnData(bytes.data(), static_cast<int32_t>(bytes.size()), nullptr, 0), 0);
    EXPECT_EQ(ErrorCapture::Take(), (std::vector<std::string>{"E2014012101:Invalid parameter.",
                                                              "E2012041701:Specified QGN data is invalid."}));
    vyrVeskEx_SetInitializationMethod(VYRVESKEX_INIT_NONE);
    bytes[0] = '@';
    EXPECT_EQ(vyrVeskEx_RegisterQgnData(bytes.data(), static_cast<int32_t>(bytes.size()), nullptr, 0), 0);
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{"E2010021504:Need to initialize the library before registering QGN."});
    EXPECT_EQ(vyrVeskEx_IsQgnRegistered(0), 0);
}

TEST_F(RegistrationTest, ABinaryRegistersInCallerWorkAndSetsTheLibraryUp) {
    ASSERT_EQ(RegisterInCallerWork(Binary(0x01370000, [](QgnBuilder& q) {
                  TableBuilder ports("OutputPortTable",
                                     {{"Name", kStr}, {"OutputPortType", kU8}, {"MonauralMixFlag", kU8}});
                  ports.Str(0, 0, "_pass_through").Str(1, 0, "vibration").Set(1, 1, uint8_t{1}).Set(1, 2, uint8_t{1});
                  q.Table(VYRVESKQGN_OUTPUT_PORT_TABLE, ports.Bytes());
                  TableBuilder configs("ChConfigTable", {{"NumChannnels", kU8}, {"ChannelConfig", kU32}});
                  configs.Set(0, 0, uint8_t{3}).Set(0, 1, uint32_t{0x103}).Set(1, 0, uint8_t{4});
                  configs.Set(1, 1, uint32_t{0x7F000003});
                  q.Table(VYRVESKQGN_CH_CONFIG_TABLE, configs.Bytes());
              })),
              1);
    const auto messages = ErrorCapture::Take();
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(vyrVeskEx_IsQgnRegistered(1), 1);
    EXPECT_EQ(vyrVeskQgn_GetState(), VYRVESKQGN_STATE_MEMORY);
    EXPECT_EQ(vyrVeskEx_GetQgnVersion(), 0x01370000u);
    EXPECT_EQ(vyrVeskExVoiceLimitGroup_GetCount(), 2);
    EXPECT_EQ(vyrVeskExVoiceLimitGroup_GetLimit(1), 6);
    vyrVeskEx_LowerVoiceLimitGroupLimit(1, 3);
    EXPECT_EQ(vyrVeskExVoiceLimitGroup_GetLimit(1), 3);
    EXPECT_NE(vyrVeskQgn_GetOutputPort(1), nullptr);
    EXPECT_EQ(vyrVeskQgn_GetOutputPort(2), nullptr);
    EXPECT_EQ(vyrVeskQgn_GetAmbisonicsChannelConfig(), 11);
    EXPECT_EQ(vyrVesk_GetDefaultChannelConfig(3), 0x103u);
    vyrVesk_ResetChannelConfigs();

    vyrVeskEx_UnregisterQgn();
    EXPECT_EQ(vyrVeskEx_IsQgnRegistered(1), 0);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2010091600:QGN is not registered."});
    EXPECT_EQ(vyrVeskExVoiceLimitGroup_GetCount(), 0);
    EXPECT_EQ(vyrVeskQgn_GetAmbisonicsChannelConfig(), 0);
    EXPECT_EQ(vyrVeskEx_GetRegisteredQgn(), nullptr);
    vyrVeskEx_UnregisterQgn();
    EXPECT_TRUE(ErrorCapture::Take().empty()) << "unregistering nothing only logs";
}

TEST_F(RegistrationTest, CallerWorkOneByteShortIsRefusedBeforeAnythingIsWritten) {
    EXPECT_EQ(RegisterInCallerWork(Binary(), 1), 0);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2018011525:Failed to allocate memory."});
    for (uint8_t b : works_.back()) {
        ASSERT_EQ(b, 0xAB);
    }
    EXPECT_EQ(vyrVeskEx_IsQgnRegistered(0), 0);
    EXPECT_EQ(vyrVeskEx_GetRegisteredQgn(), nullptr);
}

TEST_F(RegistrationTest, RegisteringAgainReplacesTheFirstBinary) {
    ASSERT_EQ(RegisterInCallerWork(Binary(0x01300000)), 1);
    ASSERT_EQ(RegisterInCallerWork(Binary(0x01370000)), 1);
    EXPECT_EQ(vyrVeskEx_GetQgnVersion(), 0x01370000u);
    EXPECT_EQ(vyrVeskQgn_GetState(), VYRVESKQGN_STATE_MEMORY);
}

TEST_F(RegistrationTest, OwnWorkComesFromTheAllocatorAndGoesBackAtUnregister) {
    const int32_t before = vyrVesk_GetNumAllocations();
    std::vector<uint8_t> image = Binary();
    ASSERT_EQ(vyrVeskEx_RegisterQgnData(image.data(), static_cast<int32_t>(image.size()), nullptr, 0), 1);
    EXPECT_EQ(vyrVesk_GetNumAllocations(), before + 1);
    vyrVeskEx_UnregisterQgn();
    EXPECT_EQ(vyrVesk_GetNumAllocations(), before);
    EXPECT_EQ(vyrVeskEx_RegisterQgnData(image.data(), static_cast<int32_t>(image.size()), nullptr, 64), 0);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2018011104:Failed to allocate memory."});
}

TEST_F(RegistrationTest, MoreBusesInCallerWorkFailAndLeaveNothingRegistered) {
    auto with_buses = [](int32_t buses) {
        return Binary(0x01370000, [buses](QgnBuilder& q) {
            TableBuilder names("BusNameTable", {{"Name", kStr}, {"Index", kU16}});
            for (int32_t i = 0; i < buses; ++i) {
                names.Str(static_cast<uint32_t>(i), 0, ("BUS" + std::to_string(i)).c_str());
            }
            q.Table(VYRVESKQGN_BUS_NAME_TABLE, names.Bytes());
        });
    };
    ASSERT_EQ(RegisterInCallerWork(with_buses(2)), 1);
    EXPECT_EQ(vyrVeskQgn_GetBusCount(), 2);
    EXPECT_EQ(RegisterInCallerWork(with_buses(4)), 0);
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{"E2018011526:Failed to register qgn. Reloaded QGN parameter is included invalid "
                                       "parameter. Num buses need to be small or same parameter compared to previous "
                                       "num buses."});
    EXPECT_EQ(vyrVeskEx_IsQgnRegistered(0), 0);
    EXPECT_EQ(vyrVeskEx_GetRegisteredQgn(), nullptr);
}

TEST_F(RegistrationTest, BinariesTheLibraryCannotHoldAreRefused) {
    EXPECT_EQ(RegisterInCallerWork(Binary(0x01370000, [](QgnBuilder& q) {
                  TableBuilder categories("CategoryTable", {{"Id", kU32}, {"GroupIndex", kU16}});
                  for (uint32_t i = 0; i < 20; ++i) {
                      categories.Set(i, 0, i).Set(i, 1, uint16_t{0});
                  }
                  q.Table(VYRVESKQGN_CATEGORY_TABLE, categories.Bytes());
              })),
              0);
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{"E2010051300:Too many categories. (Increase max_categories of VyrVeskExConfig.)"});
    EXPECT_EQ(vyrVeskEx_GetRegisteredQgn(), nullptr);

    QgnBuilder no_cache(0x01370000);  // voice-limit groups without their work block
    TableBuilder groups("VoiceLimitGroupTable", {{"GroupName", kStr}, {"MaxNumbers", kU8}});
    groups.Str(0, 0, "Bgm").Set(0, 1, uint8_t{2});
    no_cache.Table(VYRVESKQGN_VOICE_LIMIT_GROUP_TABLE, groups.Bytes());
    EXPECT_EQ(RegisterInCallerWork(no_cache.Bytes()), 0);
    const auto messages = ErrorCapture::Take();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "E2010030613:Invalid QGN data.");
    EXPECT_EQ(vyrVeskQgn_GetState(), VYRVESKQGN_STATE_NONE);
}

TEST_F(RegistrationTest, DeprecatedEntryPointsOnlyWarn) {
    EXPECT_EQ(vyrVeskEx_CalculateWorkSizeForRegisterQgnConfig(), -1);
    vyrVeskEx_RegisterQgnConfig();
    vyrVeskEx_LowerVoiceLimitGroupLimit(0, 1);
    EXPECT_EQ(ErrorCapture::Take(),
              (std::vector<std::string>{"W2018011400:vyrVeskEx_CalculateWorkSizeForRegisterQgnConfig is deprecated. "
                                        "There is no effect when this function is executed.",
                                        "W2018011401:vyrVeskEx_RegisterQgnConfig is deprecated. There is no effect "
                                        "when this function is executed.",
                                        "E20240902976:QGN is not registered."}));
}

// ---- registration behaviours ---------------------------------------------------------------------------------

class BehaviourTest : public RegistrationTest {
protected:
    int32_t RegisterBehaviours(std::vector<std::pair<uint16_t, std::vector<uint8_t>>> rows,
                               uint32_t version = 0x01370000) {
        return RegisterInCallerWork(Binary(version, [&rows](QgnBuilder& q) {
            TableBuilder t("BehaviorAtQgnRegistration", {{"Type", kU16}, {"OptionCommands", kData}, {"Work", kU64}});
            for (uint32_t i = 0; i < rows.size(); ++i) {
                t.Set(i, 0, rows[i].first).Data(i, 1, rows[i].second);
            }
            q.Table(VYRVESKQGN_BEHAVIOR_AT_REGISTRATION, t.Bytes());
        }));
    }
};

TEST_F(BehaviourTest, OldBinariesHaveNoBehaviours) {
    ASSERT_EQ(RegisterBehaviours({{8, Commands({Cmd(144)})}}, 0x01300000), 1);
    EXPECT_EQ(vyrVeskQgn_FindBehaviour(8, nullptr), 0);
    int32_t type = -1;
    EXPECT_EQ(vyrVeskQgn_GetBinauralizerType(vyrVeskEx_GetRegisteredQgn(), &type), 0);
}

TEST_F(BehaviourTest, RecordsAreReadCommandByCommand) {
    ASSERT_EQ(RegisterBehaviours({{8, Commands({Cmd(999, {1, 2}), Cmd(144)})},
                                  {14, Commands({Cmd(152, {2})})},
                                  {10, Commands({Cmd(144), Cmd(151, {2})})},
                                  {15, Commands({Cmd(153, {3}), Cmd(0), Cmd(153, {0})})},
                                  {9, Commands({Cmd(143, {1})})},
                                  {11, Commands({Cmd(150, {3, 2, 0, 1})})}}),
              1);
    ErrorCapture::Clear();
    int32_t enabled = 0;
    EXPECT_EQ(vyrVeskQgn_FindBehaviour(8, &enabled), 1);
    EXPECT_EQ(enabled, 1);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"W2023051201:Not support command(999)"});
    int32_t type = 0;
    EXPECT_EQ(vyrVeskQgn_GetBinauralizerType(vyrVeskEx_GetRegisteredQgn(), &type), 1);
    EXPECT_EQ(type, 2);
    int32_t mode = 0;
    EXPECT_EQ(vyrVeskQgn_GetObjectBasedOutputMode(&mode), 1);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(vyrVeskQgn_IsObjectBasedOutputEnabled(), 1);
    EXPECT_EQ(vyrVeskQgn_IsSpecialOutputUsed(), 1);
    EXPECT_EQ(vyrVeskQgn_GetMixerCount(), 1) << "no count set yet";
    EXPECT_EQ(vyrVeskQgn_ApplyMixerCount(), 1);
    EXPECT_EQ(vyrVeskQgn_GetMixerCount(), 3) << "command 153 = 0 keeps the count, also past command 0";
    vyrVeskQgn_ApplyAmbisonicsFormat();
    EXPECT_EQ(vyrVesk_GetAmbisonicsFormat(), 1);
    vyrVeskQgn_ApplyChannelOrders();
    int32_t order[3] = {};
    ASSERT_EQ(vyrVesk_GetChannelOrder(3, order), 1);
    EXPECT_EQ(order[0], 2);
    EXPECT_EQ(order[2], 1);
    EXPECT_TRUE(ErrorCapture::Take().empty());
    vyrVesk_ResetChannelConfigs();
}

TEST_F(BehaviourTest, ACommandRunningPastItsBlockEndsTheBlock) {
    std::vector<uint8_t> block = Commands({Cmd(144)});
    block.insert(block.end(), {0x00, 0x97, 10, 1});  // claims 10 bytes, has 1
    ASSERT_EQ(RegisterBehaviours({{8, block}}), 1);
    int32_t enabled = 0;
    EXPECT_EQ(vyrVeskQgn_FindBehaviour(8, &enabled), 1);
    EXPECT_EQ(enabled, 1);
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

TEST_F(BehaviourTest, KlqPoolConfigurationsFromTheirRecords) {
    struct Case {
        std::vector<uint8_t> block;
        int32_t voices;
        int32_t channels;
        int32_t rate;
        int32_t streaming;
        int32_t second;
        uint32_t identifier;
    };
    const Case cases[] = {
        {Commands({Cmd(138, {0, 16})}), 16, 2, 48000, 0, 0, 0},
        {Commands({Cmd(137, {0x12, 0x34, 0x56, 0x78}), Cmd(139, {6}), Cmd(141, {0, 0, 0xAC, 0x44}), Cmd(142, {2})}), 8,
         6, 44100, 1, 1, 0x5678},
        {{}, 8, 2, 48000, 0, 0, 0},
    };
    for (const Case& c : cases) {
        VyrVeskExKlqVoicePoolConfig config = {};
        vyrVeskQgn_ReadKlqPoolConfig(c.block.data(), static_cast<uint32_t>(c.block.size()), &config);
        EXPECT_EQ(config.num_voices, c.voices);
        EXPECT_EQ(config.max_channels, c.channels);
        EXPECT_EQ(config.max_sampling_rate, c.rate);
        EXPECT_EQ(config.streaming_flag, c.streaming);
        EXPECT_EQ(config.second_streaming_flag, c.second);
        EXPECT_EQ(config.identifier, c.identifier);
        EXPECT_EQ(config.sound_renderer_type, 2u);
        EXPECT_EQ(config.byte_setting, 1);
    }
}

}  // namespace
