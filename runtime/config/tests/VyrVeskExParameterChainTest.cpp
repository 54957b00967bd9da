#include "runtime/config/VyrVeskExParameterChain.h"

#include <gtest/gtest.h>

#include <bit>

#include "runtime/config/VyrVeskCueParameterPool.h"
#include "runtime/config/VyrVeskExParameterLists.h"
#include "runtime/config/tests/ParameterFixture.h"

namespace {

using ChainTest = ParameterTest;

std::vector<VyrVeskExParameter*> Walk(VyrVeskExParameter* head) {
    std::vector<VyrVeskExParameter*> out;
    for (VyrVeskExParameter* r = head; r != nullptr && out.size() < 32; r = r->next) {
        out.push_back(r);
    }
    return out;
}

TEST_F(ChainTest, AChildPlaybackChainsBelowItsParentAndVolumesMultiply) {
    VyrVeskExParameter* parent = Make();
    VyrVeskExParameter* child = Make();
    vyrVeskExParameter_SetParent(child, parent);
    vyrVeskExParameter_SetFloat(parent, 0, 0.5f);
    vyrVeskExParameter_SetFloat(child, 0, 0.5f);
    VyrVeskExChainResult result = {};
    vyrVeskExParameter_BuildChain(child, &result);
    EXPECT_EQ(Walk(result.head), (std::vector<VyrVeskExParameter*>{parent, child}));
    EXPECT_EQ(result.changed, 1);
    VyrVeskExParameter* t = Make(VYRVESKEX_PARAMETER_KIND_SOUND_VOICE);
    vyrVeskExParameter_ApplyChainResult(t, &result);
    vyrVeskExParameter_MergeChain(t);
    EXPECT_FLOAT_EQ(vyrVeskExParameter_GetFinalVolume(t, nullptr), 0.25f);
}

TEST_F(ChainTest, TheOwnerOfANonPlaybackRecordFollowsAndTheGlobalRecordEnds) {
    VyrVeskExParameter* player = Make(VYRVESKEX_PARAMETER_KIND_CUE_POOL);
    VyrVeskExParameter* node = Make(VYRVESKEX_PARAMETER_KIND_CUE_POOL);
    vyrVeskExParameter_SetOwner(node, player);
    int dummy_source = 0;
    vyrVeskExParameter_Set3d(player, &dummy_source, nullptr);
    VyrVeskExParameter* global = vyrVeskExParameter_AcquireGlobalRecord();
    node->wants_global = 1;
    VyrVeskExChainResult result = {};
    vyrVeskExParameter_BuildChain(node, &result);
    EXPECT_EQ(Walk(result.head), (std::vector<VyrVeskExParameter*>{node, player, global}));
    EXPECT_EQ(result.source_3d, &dummy_source);
    // A playback record is its own owner level: its player is not chained by the owner link.
    VyrVeskExParameter* playback = Make();
    vyrVeskExParameter_SetOwner(playback, player);
    vyrVeskExParameter_BuildChain(playback, &result);
    EXPECT_EQ(Walk(result.head), std::vector<VyrVeskExParameter*>{playback});
    vyrVeskExParameter_ReleaseGlobalRecord();
}

TEST_F(ChainTest, EnvelopeValuesFromAPlaybackWinAndOthersOnlyFillGaps) {
    VyrVeskExParameter* playback = Make();
    VyrVeskExParameter* category = Make(VYRVESKEX_PARAMETER_KIND_CATEGORY);
    vyrVeskExParameter_SetFloat(playback, 318, 50.0f);
    vyrVeskExParameter_SetFloat(category, 318, 100.0f);
    vyrVeskExParameter_SetFloat(category, 326, 300.0f);
    VyrVeskExParameter* t = Make(VYRVESKEX_PARAMETER_KIND_SOUND_VOICE);
    vyrVeskExParameter_SetFloat(t, 318, 10.0f);  // already merged from an earlier record
    vyrVeskExParameter_Merge(t, category);
    EXPECT_FLOAT_EQ(F(t, 318), 10.0f) << "a category's envelope does not replace a set value";
    EXPECT_FLOAT_EQ(F(t, 326), 300.0f) << "but fills an unset one";
    vyrVeskExParameter_Merge(t, playback);
    EXPECT_FLOAT_EQ(F(t, 318), 50.0f) << "a playback's envelope replaces";
}

TEST_F(ChainTest, MergeRulesOfFlagsPriorityFilterAndScalars) {
    VyrVeskExParameter* a = Make();
    VyrVeskExParameter* b = Make();
    VyrVeskExParameter* t = Make(VYRVESKEX_PARAMETER_KIND_SOUND_VOICE);
    vyrVeskExParameter_SetInt(a, 345, 1);
    vyrVeskExParameter_SetInt(b, 345, 0);
    vyrVeskExParameter_SetInt(a, 342, 3);
    vyrVeskExParameter_SetInt(b, 342, 4);
    vyrVeskExParameter_SetFloat(a, 6, 10.0f);
    vyrVeskExParameter_SetFloat(b, 6, 5.0f);
    vyrVeskExParameter_SetFloat(a, 329, 0.5f);
    vyrVeskExParameter_SetFloat(b, 329, 0.5f);
    vyrVeskExParameter_SetInt(a, 314, 7);
    vyrVeskExParameter_SetInt(b, 314, 9);
    vyrVeskExParameter_SetFloat(b, 275, 0.4f);  // a biquad frequency with type 0 (off)
    vyrVeskExParameter_SetInt(b, 274, 0);
    vyrVeskExParameter_SetVolumeFactor(a, 0.5f);
    vyrVeskExParameter_SetVolumeFactor(b, 0.5f);
    vyrVeskExParameter_SetStartPosition(b, 1000, 5);
    vyrVeskExParameter_SetStartPosition(a, -1, 3);
    vyrVeskExParameter_SetFloat(b, 30, 0.5f);  // a send-level chunk
    vyrVeskExParameter_Merge(t, a);
    vyrVeskExParameter_Merge(t, b);
    EXPECT_EQ(vyrVeskExParameter_ReadInt(t, 345, nullptr), 1) << "a paused 1 stays 1";
    EXPECT_EQ(vyrVeskExParameter_ReadInt(t, 342, nullptr), 7);
    EXPECT_FLOAT_EQ(F(t, 6), 15.0f) << "elevation adds in merges";
    EXPECT_FLOAT_EQ(F(t, 329), 0.25f) << "DSP parameters multiply in merges";
    EXPECT_EQ(vyrVeskExParameter_ReadInt(t, 314, nullptr), 7) << "the time keeps the first";
    EXPECT_FLOAT_EQ(F(t, 275), 1.0f) << "a biquad frequency copied with type 0 reads its default";
    EXPECT_FLOAT_EQ(t->volume_factor, 0.25f);
    EXPECT_EQ(t->start_position, 1000);
    EXPECT_EQ(t->start_offset, 8);
    EXPECT_FLOAT_EQ(F(t, 30), 0.5f);
}

TEST_F(ChainTest, TheFilterOverrideFoldsIntoTheFilterGroup) {
    VyrVeskExParameter* head = Make();
    vyrVeskExParameter_SetFloat(head, 272, 0.5f);
    VyrVeskExParameter* t = Make(VYRVESKEX_PARAMETER_KIND_SOUND_VOICE);
    t->filter_override = vyrVeskExParameter_AllocateGroup(t, vyrVeskExParameter_GetFilterGroup());
    ASSERT_NE(t->filter_override, nullptr);
    reinterpret_cast<uint32_t*>(t->filter_override)[0] = std::bit_cast<uint32_t>(0.5f);
    t->next = head;
    vyrVeskExParameter_MergeChain(t);
    EXPECT_FLOAT_EQ(F(t, 272), 0.75f);
}

TEST_F(ChainTest, ListVolumesAndChainSurgery) {
    VyrVeskExParameter* category = Make(VYRVESKEX_PARAMETER_KIND_CATEGORY);
    VyrVeskExParameter* ducko = Make(VYRVESKEX_PARAMETER_KIND_DUCKO);
    vyrVeskExParameter_SetFloat(category, 0, 0.5f);
    vyrVeskExParameter_SetFloat(ducko, 0, 0.5f);
    vyrVeskExParameter_PushListRecord(category, ducko);
    const int32_t used = vyrVeskExParameterBlockPool_GetNumUsed();
    EXPECT_FLOAT_EQ(vyrVeskExParameter_CalculateListVolume(category), 0.25f);
    EXPECT_EQ(vyrVeskExParameterBlockPool_GetNumUsed(), used) << "the temporary record returns its blocks";
    EXPECT_EQ(vyrVeskExParameter_UnlinkListRecord(category, ducko), nullptr);
    EXPECT_FLOAT_EQ(vyrVeskExParameter_CalculateListVolume(category), 0.5f);

    VyrVeskExParameter* a = Make(VYRVESKEX_PARAMETER_KIND_CUE_POOL);
    VyrVeskExParameter* playback = Make();
    VyrVeskExParameter* inserted = Make(VYRVESKEX_PARAMETER_KIND_BOUNDARY);
    a->next = playback;
    playback->next = nullptr;
    vyrVeskExParameter_InsertBeforePlayback(a, inserted);
    EXPECT_EQ(Walk(a), (std::vector<VyrVeskExParameter*>{a, inserted, playback}));
    vyrVeskExParameter_RemoveBoundary(a);
    EXPECT_EQ(Walk(a), (std::vector<VyrVeskExParameter*>{a, playback}));
}

TEST_F(ChainTest, AnIgnoreListWithoutArraysWarnsAndKeepsTheOldList) {
    vyrVeskExParameter_SetIgnoredCategories(nullptr, nullptr, 2);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"W2023062600:Invalid parameter."});
    EXPECT_EQ(vyrVeskExParameter_IsCategoryIgnored(0), 0);
}

}  // namespace
