#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "runtime/base/tests/ErrorCapture.h"
#include "runtime/core/VyrVeskChannelConfig.h"
#include "runtime/core/VyrVeskExLibrary.h"

namespace {

void* testAlloc(void*, uint32_t size) {
    return std::malloc(size);
}
void testFree(void*, void* p) {
    std::free(p);
}

class VeskExLibraryTest : public CapturingTest {
protected:
    void TearDown() override {
        vyrVeskEx_StoreConfig(nullptr);
        vyrVeskEx_SetInitializationMethod(VYRVESKEX_INIT_NONE);
        vyrVesk_ResetChannelConfigs();
        CapturingTest::TearDown();
    }
};

TEST_F(VeskExLibraryTest, LockNestsAndExcludesOtherThreads) {
    vyrVeskEx_LockInternal();
    vyrVeskEx_LockInternal();
    EXPECT_EQ(vyrVeskEx_GetLockNestingCount(), 2);
    EXPECT_EQ(vyrVeskEx_IsLockedByCurrentThread(), 1);
    int32_t owned_elsewhere = -1;
    std::thread other([&] { owned_elsewhere = vyrVeskEx_IsLockedByCurrentThread(); });
    other.join();
    EXPECT_EQ(owned_elsewhere, 0);
    vyrVeskEx_UnlockInternal();
    vyrVeskEx_UnlockInternal();
    EXPECT_EQ(vyrVeskEx_GetLockNestingCount(), 0);
}

TEST_F(VeskExLibraryTest, StoredConfigKeepsTheLimits) {
    VyrVeskExConfig config;
    vyrVeskEx_SetDefaultConfig(&config);
    config.categories_per_playback = 40;
    config.max_trisks = 200;
    config.max_bus_sends = 0;
    vyrVeskEx_StoreConfig(&config);
    EXPECT_EQ(vyrVeskEx_GetCategoriesPerPlayback(), 16);
    EXPECT_EQ(vyrVeskEx_GetMaxTrisks(), 55);
    EXPECT_EQ(vyrVeskEx_GetMaxBusSends(), 1);
    vyrVeskEx_StoreConfig(nullptr);
    EXPECT_EQ(vyrVeskEx_GetCategoriesPerPlayback(), 4);
    EXPECT_EQ(vyrVeskEx_GetMaxTrisks(), 8);
    EXPECT_EQ(vyrVeskEx_GetMaxBusSends(), 8);
}

TEST_F(VeskExLibraryTest, PrepareWorkChecksCallerAreaOrAllocates) {
    alignas(8) unsigned char area[64];
    void* owned = reinterpret_cast<void*>(1);
    EXPECT_EQ(vyrVesk_PrepareWork(area, 32, 64, &owned), nullptr);
    EXPECT_TRUE(ErrorCapture::Contains("E2011122703:Invalid parameter."));
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(vyrVesk_PrepareWork(area, 64, 64, &owned), area);
    EXPECT_EQ(owned, nullptr);

    ErrorCapture::Clear();
    EXPECT_EQ(vyrVesk_PrepareWork(nullptr, 0, 64, &owned), nullptr);
    EXPECT_TRUE(ErrorCapture::Contains("E2011122704:Failed to allocate memory."));

    ASSERT_EQ(vyrVesk_SetUserAllocFunction(testAlloc, nullptr), 1);
    ASSERT_EQ(vyrVesk_SetUserFreeFunction(testFree, nullptr), 1);
    void* block = vyrVesk_PrepareWork(nullptr, 0, 64, &owned);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(owned, block);
    EXPECT_EQ(vyrVesk_GetNumAllocations(), 1);
    vyrVesk_FreeWork(owned);
    EXPECT_EQ(vyrVesk_GetNumAllocations(), 0);
    vyrVesk_SetUserAllocFunction(nullptr, nullptr);
    vyrVesk_SetUserFreeFunction(nullptr, nullptr);
}

TEST_F(VeskExLibraryTest, DefaultChannelConfigsAcceptOnlySupportedPairs) {
    EXPECT_EQ(vyrVesk_GetDefaultChannelConfig(8), 0xC3Fu);
    EXPECT_EQ(vyrVesk_SetDefaultChannelConfig(8, 0xC0C0Fu), 0);
    EXPECT_EQ(vyrVesk_GetDefaultChannelConfig(8), 0xC0C0Fu);
    EXPECT_EQ(vyrVesk_SetDefaultChannelConfig(8, 0xC0Fu), -2);
    EXPECT_TRUE(ErrorCapture::Contains("E2022083120:Specified channel configuration is not supported."));
    EXPECT_EQ(vyrVesk_SetDefaultChannelConfig(17, 0x4u), -2);
    EXPECT_TRUE(ErrorCapture::Contains("E2022083001:Invalid parameter."));
    EXPECT_EQ(vyrVesk_GetDefaultSpeakerLayout(36), 0x7F000005u);
    EXPECT_EQ(vyrVesk_GetDefaultSpeakerLayout(11), 0u);
}

TEST_F(VeskExLibraryTest, ChannelOrderIsValidatedAndUnsetOnError) {
    const int32_t good[4] = {1, 0, 3, 2};
    int32_t out[4] = {};
    ASSERT_EQ(vyrVesk_SetChannelOrder(4, good), 1);
    ASSERT_EQ(vyrVesk_GetChannelOrder(4, out), 1);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[3], 2);
    const int32_t bad[4] = {0, 1, 4, 2};
    EXPECT_EQ(vyrVesk_SetChannelOrder(4, bad), 0);
    EXPECT_TRUE(ErrorCapture::Contains("E2023042522:Value set out of range. "));
    EXPECT_EQ(vyrVesk_GetChannelOrder(4, out), 0);
    int32_t many[17] = {};
    EXPECT_EQ(vyrVesk_SetChannelOrder(17, many), 0);
    EXPECT_TRUE(ErrorCapture::Contains("W2023042400:Unsupported channel order."));
}

}  // namespace
