#include "runtime/config/VyrVeskExVoicePoolRelease.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "runtime/base/VyrJorvRbf.h"
#include "runtime/base/tests/ErrorCapture.h"
#include "runtime/config/tests/AllocatorFixture.h"
#include "runtime/config/VyrVeskExServerHooks.h"
#include "runtime/core/VyrVeskExLibrary.h"
#include "runtime/core/VyrVeskExTimer.h"

namespace {

class VoicePoolReleaseTest : public CapturingTest {
protected:
    void SetUp() override {
        CapturingTest::SetUp();
        InstallTestAllocator();
        while (vyrVeskVoicePool_GetFirst() != nullptr) {
            vyrVeskVoicePool_Unlink(vyrVeskVoicePool_GetFirst());
        }
    }
    void TearDown() override {
        // The pools live in the fixture: none may stay on the library's list.
        while (vyrVeskVoicePool_GetFirst() != nullptr) {
            vyrVeskVoicePool_Unlink(vyrVeskVoicePool_GetFirst());
        }
        CapturingTest::TearDown();
    }
    VyrVeskExVoicePoolHn Add(bool owned, bool own_memory) {
        pools_.push_back(std::make_unique<VyrVeskExVoicePool>());
        VyrVeskExVoicePoolHn pool = pools_.back().get();
        *pool = VyrVeskExVoicePool{};
        pool->qgn_owned = owned ? 1 : 0;
        if (own_memory) {
            pool->own_block[0] = vyrVesk_Malloc(64);
            pool->own_block[1] = vyrVesk_Malloc(32);
        }
        vyrVeskVoicePool_Link(pool);
        return pool;
    }
    static std::vector<VyrVeskExVoicePoolHn> Listed() {
        std::vector<VyrVeskExVoicePoolHn> out;
        vyrVeskExVoicePool_EnumerateVoicePools(
            [](void* user, VyrVeskExVoicePoolHn pool) {
                static_cast<std::vector<VyrVeskExVoicePoolHn>*>(user)->push_back(pool);
            },
            &out);
        return out;
    }
    std::vector<std::unique_ptr<VyrVeskExVoicePool>> pools_;
};

TEST_F(VoicePoolReleaseTest, FreeingAllLeavesTheRegistrationsPoolsAndFreesTheirOwnMemory) {
    const int32_t allocations = vyrVesk_GetNumAllocations();
    VyrVeskExVoicePoolHn a = Add(false, true);
    VyrVeskExVoicePoolHn owned = Add(false, false);
    VyrVeskExVoicePoolHn b = Add(false, true);
    vyrVeskVoicePool_SetQgnOwned(owned);
    EXPECT_EQ(Listed(), (std::vector<VyrVeskExVoicePoolHn>{a, owned, b}));
    vyrVeskExVoicePool_FreeAll();
    EXPECT_EQ(Listed(), std::vector<VyrVeskExVoicePoolHn>{owned});
    EXPECT_EQ(vyrVesk_GetNumAllocations(), allocations) << "both blocks of both pools freed";
    vyrVeskExVoicePool_Free(owned);
    EXPECT_TRUE(Listed().empty());
    vyrVeskVoicePool_SetQgnOwned(nullptr);
    vyrVeskExVoicePool_Free(nullptr);
    EXPECT_EQ(ErrorCapture::Take(), (std::vector<std::string>{"E2023013101:Invalid parameter.",
                                                              "E2010032901:Invalid parameter."}));
}

TEST_F(VoicePoolReleaseTest, AnEnumerationSurvivesTheCallbackFreeingThePool) {
    Add(false, false);
    Add(false, false);
    Add(false, false);
    int32_t seen = 0;
    vyrVeskExVoicePool_EnumerateVoicePools(
        [](void* user, VyrVeskExVoicePoolHn pool) {
            ++*static_cast<int32_t*>(user);
            vyrVeskVoicePool_Unlink(pool);
        },
        &seen);
    // The freed pool is no longer listed, so the walk cannot go on from it.
    EXPECT_EQ(seen, 1);
}

TEST_F(VoicePoolReleaseTest, AccessorsAndTheirRefusals) {
    VyrVeskExVoicePoolHn pool = Add(false, false);
    pool->num_voices = 8;
    pool->num_free_voices = 3;
    pool->identifier = 0x1111111122222222ull;
    int32_t used = -1;
    int32_t limit = -1;
    vyrVeskVoicePool_GetNumUsedVoices(pool, &used, &limit);
    EXPECT_EQ(used, 5);
    EXPECT_EQ(limit, 8);
    vyrVeskVoicePool_GetNumUsedVoices(nullptr, &used, &limit);
    EXPECT_EQ(used, 0);
    EXPECT_EQ(limit, 0);
    EXPECT_EQ(vyrVeskVoicePool_GetVoice(pool, 8), nullptr);
    EXPECT_EQ(vyrVeskVoicePool_GetVoice(pool, -1), nullptr);
    vyrVeskVoicePool_SetIdentifierHigh(pool, 0xABCD);
    uint64_t word = 0;
    EXPECT_EQ(vyrVeskVoicePool_GetIdentifierWord(pool, &word), 1);
    EXPECT_EQ(word, 0x0000ABCD22222222ull);
    EXPECT_EQ(vyrVeskVoicePool_GetIdentifierWord(pool, nullptr), 0);
    EXPECT_EQ(vyrVeskVoicePool_GetIdentifierWord(nullptr, &word), 0);
    EXPECT_EQ(ErrorCapture::Take(), (std::vector<std::string>{"E2010032902:Invalid parameter.",
                                                              "E2010091602:Invalid parameter.",
                                                              "E2023102601:Invalid parameter.",
                                                              "E2023102600:Invalid parameter."}));
    vyrVeskVoicePool_Unlink(pool);
}

TEST(ServerHooks, TheServerFrequencyBelowFourteenIsRefused) {
    ErrorCapture::Install();
    vyrVeskEx_ApplyServerFrequency(30.0f);
    vyrVeskEx_ApplyServerFrequency(13.9f);
    EXPECT_FLOAT_EQ(vyrVeskExTimer_GetServerFrequency(), 30.0f);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2011112201:Invalid parameter."});
    vyrVeskEx_ApplyServerFrequency(14.0f);
    EXPECT_FLOAT_EQ(vyrVeskExTimer_GetServerFrequency(), 14.0f);
    vyrVeskEx_ApplyServerFrequency(60.0f);
    ErrorCapture::Uninstall();
}

TEST(ServerHooks, PacketBuffersAndTheCaptureRecord) {
    const VyrJorvRbfConfig odd = {1, 1001, 500, 32, nullptr};
    EXPECT_EQ(vyrVeskMonitor_CalculatePacketBufferWorkSize(1001), 2 * vyrJorvRbf_CalculateWorkSize(&odd));
    VyrVeskMonitorCaptureRecord record = {&record, {1, 2, 3, 4}, 5, 6};
    EXPECT_EQ(vyrVeskMonitor_ClearCaptureRecord(&record), &record);
    EXPECT_EQ(record.owner, &record);
    EXPECT_EQ(record.words[3], 0u);
    EXPECT_EQ(record.last_time, 0u);
}

}  // namespace
