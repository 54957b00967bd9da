#include "runtime/config/VyrVeskExWaveDataUse.h"

#include "runtime/base/tests/ErrorCapture.h"
#include "runtime/config/VyrVeskExApiHelpers.h"
#include "runtime/core/VyrVeskExLibrary.h"
#include "runtime/streaming/VyrVeskQdpMemory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Stand-ins for low-level players, reached through the scans' player-access table.
struct VyrVeskPlayerObj {
    uint16_t status = VYRVESKPLAYER_STATUS_PLAYING;
    const void* data = nullptr;
    int32_t id = -1;
    const void* sources[2] = {nullptr, nullptr};
    uint64_t sizes[2] = {0, 0};
    bool fromMemory = false;
    int32_t roundsBeforeStopping = 0;  // voice stops asked for before the player really stops
    std::vector<int32_t> stopRequests;
    std::vector<int32_t> voiceStops;
    int32_t resets = 0;
    bool lockedDuringVisit = false;
};

namespace {

VyrVeskPlayerObj player(uint16_t status, const void* data, int32_t id = -1) {
    VyrVeskPlayerObj p;
    p.status = status;
    p.data = data;
    p.id = id;
    return p;
}

std::vector<VyrVeskPlayerObj*> g_players;

const VyrVeskExPlayerAccess kFakes = {
    [](void* request, VyrVeskPlayerPoolFunc func) {
        for (VyrVeskPlayerObj* p : g_players) {
            p->lockedDuringVisit = vyrVeskEx_IsLockedByCurrentThread() != 0;
            func(request, p);
        }
    },
    [](VyrVeskPlayerHn p) { return p->status; },
    [](VyrVeskPlayerHn p) { return p->data; },
    [](VyrVeskPlayerHn p) { return p->id; },
    [](VyrVeskPlayerHn p, const void* starts[2], uint64_t sizes[2]) {
        starts[0] = p->sources[0];
        starts[1] = p->sources[1];
        sizes[0] = p->sizes[0];
        sizes[1] = p->sizes[1];
        return p->fromMemory ? 1 : 0;
    },
    [](VyrVeskPlayerHn p, int32_t reason, int32_t) { p->stopRequests.push_back(reason); },
    [](VyrVeskPlayerHn p, int32_t reason) {
        p->voiceStops.push_back(reason);
        if (p->roundsBeforeStopping-- <= 0) {
            p->status = VYRVESKPLAYER_STATUS_STOP;
        }
    },
    [](VyrVeskPlayerHn p) {
        ++p->resets;
        p->status = VYRVESKPLAYER_STATUS_STOP;
    },
    [](VyrVeskPlayerHn p, VyrVeskPlayerDiagnostics* d) {
        *d = VyrVeskPlayerDiagnostics{p->status, 0x00C0FFEE, 0, 1, 2, 3};
    },
};

class WaveDataUse : public CapturingTest {
protected:
    void SetUp() override {
        CapturingTest::SetUp();
        vyrVeskEx_SetPlayerAccess(&kFakes);
    }
    void TearDown() override {
        vyrVeskEx_SetPlayerAccess(nullptr);
        g_players.clear();
        CapturingTest::TearDown();
    }
    void publish() {
        for (auto& p : owned_) {
            g_players.push_back(&p);
        }
    }
    std::vector<VyrVeskPlayerObj> owned_;
};

// A two-content bank in memory.
std::vector<uint8_t> bankImage() {
    std::vector<uint8_t> image(300, 0);
    const uint8_t header[] = {'Q', 'Z', 'N', '2', 2, 4, 2, 0, 2, 0, 0, 0, 32, 0, 0, 0, 3, 0, 7, 0,
                              40, 0, 0, 0, 100, 0, 0, 0, 0x2C, 1, 0, 0};
    std::memcpy(image.data(), header, sizeof header);
    return image;
}

TEST_F(WaveDataUse, HandleScansSeeOnlyActivePlayersOfThatHandleAndStopOnRequest) {
    int bank = 0;
    int other = 0;
    owned_.reserve(8);
    owned_.push_back(player(VYRVESKPLAYER_STATUS_PLAYING, &bank));
    owned_.push_back(player(VYRVESKPLAYER_STATUS_PREP, &bank));
    owned_.push_back(player(VYRVESKPLAYER_STATUS_PLAYEND, &bank));  // not active
    owned_.push_back(player(VYRVESKPLAYER_STATUS_PLAYING, &other));
    publish();

    EXPECT_TRUE(vyrVeskEx_IsDataHandleInUse(&bank, 0));
    for (const auto& p : owned_) {
        EXPECT_TRUE(p.stopRequests.empty() && p.voiceStops.empty()) << "a plain query stops nothing";
        EXPECT_TRUE(p.lockedDuringVisit) << "scans run under the library lock";
    }
    EXPECT_TRUE(vyrVeskEx_IsDataHandleInUse(&bank, 1));
    EXPECT_EQ(owned_[0].stopRequests, std::vector<int32_t>{14});
    EXPECT_EQ(owned_[0].voiceStops, std::vector<int32_t>{7});
    EXPECT_EQ(owned_[1].voiceStops, std::vector<int32_t>{7});
    EXPECT_TRUE(owned_[2].voiceStops.empty());
    EXPECT_TRUE(owned_[3].voiceStops.empty());
    EXPECT_FALSE(vyrVeskEx_IsDataHandleInUse(&bank, 0)) << "stopped users no longer count";
    EXPECT_TRUE(vyrVeskEx_IsDataHandleInUse(&other, 0));
}

TEST_F(WaveDataUse, MemoryRangesOverlapOnlyWhenTheyShareAByte) {
    static uint8_t buffer[400];
    VyrVeskPlayerObj player;
    player.fromMemory = true;
    player.sources[0] = buffer + 100;
    player.sizes[0] = 50;  // [100, 150)
    player.sources[1] = buffer + 300;
    player.sizes[1] = 10;  // [300, 310)
    owned_.push_back(player);
    VyrVeskPlayerObj inactive = player;
    inactive.status = VYRVESKPLAYER_STATUS_STOP;
    inactive.sources[0] = buffer;
    inactive.sizes[0] = 400;
    owned_.push_back(inactive);
    VyrVeskPlayerObj not_memory = inactive;
    not_memory.status = VYRVESKPLAYER_STATUS_PLAYING;
    not_memory.fromMemory = false;
    owned_.push_back(not_memory);
    publish();
    struct Case {
        size_t start, size;
        bool used;
    };
    const Case cases[] = {
        {50, 50, false},   // ends where the source starts
        {50, 51, true},    {149, 1, true},  {150, 100, false},  // starts where it ends
        {0, 400, true},    {305, 1, true},  {310, 5, false},    {120, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vyrVeskEx_IsMemoryInUse(buffer + c.start, c.size), c.used) << c.start << "+" << c.size;
    }
}

TEST_F(WaveDataUse, DataIdScanStopsVoicesWithReasonEight) {
    owned_.push_back(player(VYRVESKPLAYER_STATUS_PLAYING, nullptr, 12));
    owned_.push_back(player(VYRVESKPLAYER_STATUS_PLAYING, nullptr, 13));
    publish();
    EXPECT_TRUE(vyrVeskEx_IsDataIdInUse(12, 0));
    EXPECT_FALSE(vyrVeskEx_IsDataIdInUse(14, 1));
    EXPECT_TRUE(vyrVeskEx_IsDataIdInUse(13, 1));
    EXPECT_EQ(owned_[1].voiceStops, std::vector<int32_t>{8});
    EXPECT_TRUE(owned_[0].voiceStops.empty());
}

TEST_F(WaveDataUse, ReadyToReleaseAsksAndRequestReleaseStops) {
    auto image = bankImage();
    uint8_t area[64];
    VyrVeskQdpHn qdp = vyrVeskQdpMemory_CreateChecked(image.data(), 300, area, sizeof area);
    ASSERT_NE(qdp, nullptr);
    owned_.push_back(player(VYRVESKPLAYER_STATUS_PLAYING, qdp));
    publish();
    EXPECT_EQ(vyrVeskQdp_IsReadyToRelease(qdp), 0);
    EXPECT_TRUE(owned_[0].voiceStops.empty());
    EXPECT_EQ(vyrVeskQdp_RequestRelease(qdp), 0);
    EXPECT_EQ(owned_[0].voiceStops, std::vector<int32_t>{7});
    EXPECT_EQ(vyrVeskQdp_IsReadyToRelease(qdp), 1);
    EXPECT_EQ(vyrVeskQdp_RequestRelease(qdp), 1);
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

TEST_F(WaveDataUse, ReleaseWaitsUntilTheLastUserStops) {
    auto image = bankImage();
    uint8_t area[64];
    VyrVeskQdpHn qdp = vyrVeskQdpMemory_CreateChecked(image.data(), 300, area, sizeof area);
    ASSERT_NE(qdp, nullptr);
    VyrVeskPlayerObj slow = player(VYRVESKPLAYER_STATUS_PLAYING, qdp);
    slow.roundsBeforeStopping = 3;
    owned_.push_back(slow);
    publish();
    vyrVeskQdp_Release(qdp);
    EXPECT_EQ(owned_[0].status, VYRVESKPLAYER_STATUS_STOP);
    EXPECT_EQ(owned_[0].voiceStops.size(), 4u) << "asked once a round until it stopped";
    EXPECT_EQ(owned_[0].resets, 0) << "no forced stop before 3000 rounds";
}

TEST_F(WaveDataUse, ForceStopReportsEachRemainingUserAndResetsIt) {
    int bank = 0;
    owned_.push_back(player(VYRVESKPLAYER_STATUS_PLAYING, &bank));
    owned_.push_back(player(VYRVESKPLAYER_STATUS_STOP, &bank));
    publish();
    vyrVeskEx_ForceStopDataHandleUsers(&bank);
    EXPECT_EQ(owned_[0].resets, 1);
    EXPECT_EQ(owned_[1].resets, 0);
    char expected[320];
    std::snprintf(expected, sizeof expected,
                  "E2011080599: Cannot stop voice. (vesk_player = %p, status = 2, internal_status = 0x00C0FFEE, "
                  "is_paused = 0, stop_request = 1, streamer_status = 2, voice_status = 3)",
                  static_cast<void*>(&owned_[0]));
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{expected});
}

TEST_F(WaveDataUse, NullBanksReportTheirCodesAndGiveTheirValues) {
    vyrVeskQdp_Release(nullptr);
    vyrVeskQdp_WaitUntilUnused(nullptr);
    EXPECT_EQ(vyrVeskQdp_IsReadyToRelease(nullptr), 0);
    EXPECT_EQ(vyrVeskQdp_RequestRelease(nullptr), 1);
    EXPECT_EQ(vyrVeskQdp_GetKind(nullptr), 2);
    EXPECT_EQ(vyrVeskQdp_GetStatus(nullptr), 3);
    EXPECT_EQ(vyrVeskQdp_GetContentById(nullptr, 1, nullptr, nullptr), 0);
    EXPECT_EQ(vyrVeskQdp_GetIdByIndex(nullptr, 0), -1);
    EXPECT_EQ(vyrVeskQdp_GetStreamInfo(nullptr, 1, nullptr, nullptr), 0);
    EXPECT_EQ(ErrorCapture::Take(),
              (std::vector<std::string>{"E2011051801:Invalid parameter.", "E2009102004:Invalid parameter.",
                                        "E2011082601:Invalid parameter.", "E2010092401:Invalid parameter.",
                                        "E2009102001:Invalid parameter.", "E2017090422:Invalid parameter.",
                                        "E2015051514:Invalid parameter.", "E2010100701:Invalid parameter."}));

    auto image = bankImage();
    uint8_t area[64];
    VyrVeskQdpHn qdp = vyrVeskQdpMemory_CreateChecked(image.data(), 300, area, sizeof area);
    ASSERT_NE(qdp, nullptr);
    EXPECT_EQ(vyrVeskQdp_GetKind(qdp), 1);
    EXPECT_EQ(vyrVeskQdp_GetStatus(qdp), 2);
    EXPECT_EQ(vyrVeskQdp_GetIdByIndex(qdp, 1), 7);
    EXPECT_EQ(vyrVeskQdp_GetStreamInfo(qdp, 3, nullptr, nullptr), 0);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2011041808:QDP type mismatch."});
}

TEST(VyrVeskExApiHelpers, BusFormatsAndOutputCodes) {
    for (int32_t config = -1; config <= 21; ++config) {
        EXPECT_EQ(vyrVeskExOskel_ValidateBusFormat(config), config >= 1 && config <= 19 ? config : 0) << config;
    }
    struct Case {
        int32_t type, config, flag, global;
        uint32_t code;
    };
    const Case cases[] = {
        {1, 12, 0, 0, 0x00010004}, {6, 2, 0, 0, 0},          {6, 2, 0, 1, 0x00020004}, {1, 1, 1, 0, 1},
        {1, 2, 1, 0, 4},           {1, 2, 0, 0, 1},          {1, 17, 0, 0, 0x00030004}, {2, 1, 0, 0, 0x00020004},
        {3, 9, 0, 0, 3},           {4, 9, 0, 1, 1},          {4, 9, 0, 0, 0},          {5, 15, 0, 1, 0x00010004},
        {5, 15, 0, 0, 0},          {7, 1, 0, 1, 0},          {0, 1, 0, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vyrVeskExOskel_GetBusOutputCode(c.type, c.config, c.flag, c.global), c.code)
            << c.type << " " << c.config << " " << c.flag << " " << c.global;
    }
    EXPECT_FLOAT_EQ(vyrVeskEx_CalculateCurveValue(0, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(vyrVeskEx_CalculateCurveValueWithStrength(1, 1.0f, 2.0f), 1.0f);
}

}  // namespace
