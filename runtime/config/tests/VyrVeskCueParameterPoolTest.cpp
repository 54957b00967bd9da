#include "runtime/config/VyrVeskCueParameterPool.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/config/tests/ParameterFixture.h"

namespace {

const char kTwice[] = "E2010022403:Vyr Vesk Cue Parameter Pool library has been initialized twice.";
const char kEmpty[] = "W2010042801:VyrVeskCueParameterPool's config parameter 'num_parameters' is not enough.";

class CueParameterPoolTest : public ParameterTest {
protected:
    void Init(const VyrVeskCueParameterPoolConfig* config) {
        work_.assign(static_cast<size_t>(vyrVeskCueParameterPool_CalculateWorkSize(config)), 0);
        ASSERT_EQ(vyrVeskCueParameterPool_Initialize(config, work_.data(), static_cast<int32_t>(work_.size())), 1);
    }
    std::vector<uint8_t> work_;
};

TEST_F(CueParameterPoolTest, WorkSizeFollowsTheNodeFormula) {
    const int32_t block = vyrVeskExParameter_CalculateBlockSize(8, 4, 8);
    EXPECT_EQ(vyrVeskCueParameterPool_CalculateWorkSize(nullptr), 80 * block + 80 * 32 + 48);
    const VyrVeskCueParameterPoolConfig none = {0, 0, 4, 8, 8};
    EXPECT_EQ(vyrVeskCueParameterPool_CalculateWorkSize(&none), 0);
    EXPECT_EQ(vyrVeskCueParameterPool_Initialize(&none, nullptr, 0), 0);
    EXPECT_TRUE(ErrorCapture::Take().empty()) << "a work size of 0 initialises nothing and reports nothing";
    EXPECT_EQ(vyrVeskCueParameterPool_GetNumParameters(), 0);
}

TEST_F(CueParameterPoolTest, TheDefaultPoolHoldsEightyNodesAndReusesTheReleasedOne) {
    Init(nullptr);
    std::vector<VyrVeskCueParameterNode*> taken;
    for (int i = 0; i < 80; ++i) {
        VyrVeskCueParameterNode* node = vyrVeskCueParameterPool_Get();
        ASSERT_NE(node, nullptr) << i;
        ASSERT_NE(node->record, nullptr);
        EXPECT_EQ(node->record->kind, VYRVESKEX_PARAMETER_KIND_CUE_POOL);
        EXPECT_EQ(node->record->max_bus_sends, 8);
        taken.push_back(node);
    }
    EXPECT_EQ(vyrVeskCueParameterPool_Get(), nullptr);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{kEmpty});
    // Every record is usable and separate.
    for (size_t i = 0; i < taken.size(); ++i) {
        vyrVeskExParameter_SetInt(taken[i]->record, 342, static_cast<int32_t>(i));
    }
    for (size_t i = 0; i < taken.size(); ++i) {
        EXPECT_EQ(vyrVeskExParameter_ReadInt(taken[i]->record, 342, nullptr), static_cast<int32_t>(i));
    }
    vyrVeskCueParameterPool_Release(taken[17]);
    EXPECT_EQ(vyrVeskCueParameterPool_GetNumFree(), 1);
    EXPECT_EQ(vyrVeskCueParameterPool_Get(), taken[17]);
    for (VyrVeskCueParameterNode* node : taken) {
        vyrVeskCueParameterPool_Release(node);
    }
    EXPECT_EQ(vyrVeskCueParameterPool_GetNumFree(), 80);
    vyrVeskCueParameterPool_Finalize();
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

TEST_F(CueParameterPoolTest, InitialisingNestsAndFinalisingWarnsWhileNodesAreTaken) {
    const VyrVeskCueParameterPoolConfig config = {4, 0, 2, 2, 2};
    Init(&config);
    EXPECT_EQ(vyrVeskCueParameterPool_Initialize(&config, work_.data(), static_cast<int32_t>(work_.size())), 1);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{kTwice});
    vyrVeskCueParameterPool_Finalize();
    EXPECT_EQ(vyrVeskCueParameterPool_GetNumParameters(), 4) << "one finalise leaves the pool";
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(vyrVeskCueParameterPool_Get(), nullptr);
    }
    vyrVeskCueParameterPool_Finalize();
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{"W2012010601:vyrVeskCueParameterPool is finalized though it is still used."});
    EXPECT_EQ(vyrVeskCueParameterPool_GetNumParameters(), 0);
    vyrVeskCueParameterPool_Finalize();
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{
                  "E2010022404:Vyr Vesk Cue Parameter Pool library has been finalized before initialization."});
}

TEST_F(CueParameterPoolTest, ShortOrMissingMemoryIsRefused) {
    const VyrVeskCueParameterPoolConfig config = {2, 0, 2, 2, 2};
    std::vector<uint8_t> small(static_cast<size_t>(vyrVeskCueParameterPool_CalculateWorkSize(&config) - 1));
    EXPECT_EQ(vyrVeskCueParameterPool_Initialize(&config, small.data(), static_cast<int32_t>(small.size())), 0);
    EXPECT_EQ(vyrVeskCueParameterPool_Initialize(&config, nullptr, 100), 0);
    EXPECT_EQ(ErrorCapture::Take(), (std::vector<std::string>{"E2010022400:Failed to allocate memory.",
                                                              "E2010022400:Failed to allocate memory."}));
    EXPECT_EQ(vyrVeskCueParameterPool_GetNumParameters(), 0);
}

TEST_F(CueParameterPoolTest, TheGlobalRecordIsReferenceCounted) {
    VyrVeskExParameter* first = vyrVeskExParameter_AcquireGlobalRecord();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->kind, VYRVESKEX_PARAMETER_KIND_GLOBAL);
    EXPECT_EQ(vyrVeskExParameter_AcquireGlobalRecord(), first);
    vyrVeskExParameter_ReleaseGlobalRecord();
    EXPECT_EQ(vyrVeskExParameter_GetGlobalRecord(), first);
    vyrVeskExParameter_ClearChanges(first);
    vyrVeskExParameter_MarkGlobalRecordChanged();
    EXPECT_EQ(first->changed, 1);
    vyrVeskExParameter_ReleaseGlobalRecord();
    EXPECT_EQ(vyrVeskExParameter_GetGlobalRecord(), nullptr);
}

}  // namespace
