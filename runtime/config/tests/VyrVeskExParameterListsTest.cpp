#include "runtime/config/VyrVeskExParameterLists.h"

#include <gtest/gtest.h>

#include <bit>

#include "runtime/config/tests/ParameterFixture.h"

namespace {

struct SendSpec {
    int32_t bus;
    float level;
};

class ParameterListsTest : public ParameterTest {
protected:
    VyrVeskExParameter* WithSends(std::initializer_list<SendSpec> sends, uint8_t capacity = 8) {
        VyrVeskExParameter* r = Make(VYRVESKEX_PARAMETER_KIND_PLAYBACK, 8, 4, capacity);
        for (const SendSpec& s : sends) {
            vyrVeskExParameter_SetBusSendLevel(r, s.bus, s.level, 0xFFFF);
        }
        return r;
    }
    static std::vector<std::pair<int32_t, float>> Sends(const VyrVeskExParameter* r) {
        std::vector<std::pair<int32_t, float>> out;
        for (int32_t i = 0; i < vyrVeskExParameter_GetNumBusSends(r); ++i) {
            VyrVeskExBusSend s = {};
            vyrVeskExParameter_GetBusSend(r, i, &s);
            out.emplace_back(s.bus_index, s.level);
        }
        return out;
    }
};

TEST_F(ParameterListsTest, SendsStaySortedWithKeyedSendsLast) {
    VyrVeskExParameter* r = WithSends({{3, 0.3f}, {1, 0.1f}, {2, 0.2f}});
    vyrVeskExParameter_SetBusSendLevel(r, 0xFFFF, 0.9f, 77);
    vyrVeskExParameter_SetBusSendLevel(r, 0xFFFF, 0.8f, 5);
    vyrVeskExParameter_SetBusSendLevel(r, 0, 0.5f, 0xFFFF);
    const auto sends = Sends(r);
    ASSERT_EQ(sends.size(), 6u);
    EXPECT_EQ(sends[0].first, 0);
    EXPECT_EQ(sends[1].first, 1);
    EXPECT_EQ(sends[2].first, 2);
    EXPECT_EQ(sends[3].first, 3);
    EXPECT_EQ(r->bus_sends[4].key, 5u);
    EXPECT_EQ(r->bus_sends[5].key, 77u);
    EXPECT_EQ(r->bus_sends[0].key, 0xFFFFu) << "sends by bus index carry the key 0xFFFF";
}

TEST_F(ParameterListsTest, LevelsSetOrMultiplyAndAFullListRefuses) {
    VyrVeskExParameter* r = WithSends({{1, 0.8f}}, 2);
    vyrVeskExParameter_SetBusSend(r, 1, 0xFFFF, true, true, 0.5f, false, 0.0f);
    EXPECT_FLOAT_EQ(r->bus_sends[0].level, 0.4f);
    vyrVeskExParameter_SetBusSendLevel(r, 1, 0.5f, 0xFFFF);
    EXPECT_FLOAT_EQ(r->bus_sends[0].level, 0.5f);
    vyrVeskExParameter_SetBusSendOffset(r, 1, 0.25f);
    EXPECT_EQ(r->bus_sends[0].set, 3);
    EXPECT_EQ(vyrVeskExParameter_SetBusSendLevel(r, 4, 1.0f, 0xFFFF), 1);
    EXPECT_EQ(vyrVeskExParameter_SetBusSendLevel(r, 5, 1.0f, 0xFFFF), 0);
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{"E2014080131:Failed to add BusSend. The maximum size of BusSend is 2.(Increase "
                                       "max_bus_sends of VyrVeskExConfig.)"});
    EXPECT_EQ(vyrVeskExParameter_GetNumBusSends(r), 2);
}

TEST_F(ParameterListsTest, SendIdsOfTheValueInterfaceReachTheSends) {
    VyrVeskExParameter* r = Make();
    vyrVeskExParameter_SetValue(r, 300, std::bit_cast<uint32_t>(0.5f), 6);
    vyrVeskExParameter_SetValue(r, 308, std::bit_cast<uint32_t>(0.25f), 6);
    ASSERT_EQ(vyrVeskExParameter_GetNumBusSends(r), 1);
    EXPECT_EQ(r->bus_sends[0].bus_index, 6);
    EXPECT_FLOAT_EQ(r->bus_sends[0].level, 0.5f);
    EXPECT_FLOAT_EQ(r->bus_sends[0].offset, 0.25f);
    // Without a bus index and without a registered configuration, a send id reaches no bus.
    vyrVeskExParameter_SetValue(r, 299, std::bit_cast<uint32_t>(0.5f), -1);
    EXPECT_EQ(vyrVeskExParameter_GetNumBusSends(r), 1);
    // Reading a missing send creates it with the default level.
    EXPECT_FLOAT_EQ(vyrVeskExParameter_GetOrInitValue(r, 298, 2), 1.0f);
    EXPECT_EQ(vyrVeskExParameter_GetNumBusSends(r), 2);
}

struct MergeCase {
    const char* what;
    std::vector<SendSpec> destination;
    std::vector<SendSpec> source;
    uint8_t capacity;
    std::vector<std::pair<int32_t, float>> expected;
    const char* message;
};

TEST_F(ParameterListsTest, MergingSendLists) {
    const MergeCase cases[] = {
        {"shared bus multiplies", {{1, 0.5f}, {2, 1.0f}}, {{1, 0.5f}}, 8, {{1, 0.25f}, {2, 1.0f}}, nullptr},
        {"empty destination copies", {}, {{4, 0.5f}, {6, 0.7f}}, 8, {{4, 0.5f}, {6, 0.7f}}, nullptr},
        {"interleaved", {{1, 0.5f}, {5, 0.5f}}, {{3, 0.2f}, {7, 0.1f}}, 8,
         {{1, 0.5f}, {3, 0.2f}, {5, 0.5f}, {7, 0.1f}}, nullptr},
        {"source rest overflows", {{2, 1.0f}}, {{1, 0.5f}, {3, 0.5f}}, 2, {{2, 1.0f}},
         "E2014080432:Failed to add BusSend. The maximum size of BusSend is 2.(Increase max_bus_sends of "
         "VyrVeskExConfig.)"},
        {"destination rest overflows", {{1, 1.0f}, {3, 1.0f}}, {{0, 0.5f}}, 2, {{1, 1.0f}, {3, 1.0f}},
         "E2014080433:Failed to add BusSend. The maximum size of BusSend is 2.(Increase max_bus_sends of "
         "VyrVeskExConfig.)"},
        {"merged part overflows", {{0, 1.0f}, {2, 1.0f}}, {{1, 0.5f}, {3, 0.5f}}, 2, {{0, 1.0f}, {2, 1.0f}},
         "E2014080431:Failed to add BusSend. The maximum size of BusSend is 2.(Cue:) (Increase max_bus_sends of "
         "VyrVeskExConfig.)"},
    };
    for (const MergeCase& c : cases) {
        VyrVeskExParameter* d = Make(VYRVESKEX_PARAMETER_KIND_PLAYBACK, 8, 4, c.capacity);
        VyrVeskExParameter* s = Make(VYRVESKEX_PARAMETER_KIND_PLAYBACK, 8, 4, 8);
        for (const SendSpec& x : c.destination) {
            vyrVeskExParameter_SetBusSendLevel(d, x.bus, x.level, 0xFFFF);
        }
        for (const SendSpec& x : c.source) {
            vyrVeskExParameter_SetBusSendLevel(s, x.bus, x.level, 0xFFFF);
        }
        vyrVeskExParameter_MergeBusSends(d, s);
        const auto got = Sends(d);
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].first, c.expected[i].first) << c.what;
            EXPECT_FLOAT_EQ(got[i].second, c.expected[i].second) << c.what;
        }
        const auto messages = ErrorCapture::Take();
        if (c.message == nullptr) {
            EXPECT_TRUE(messages.empty()) << c.what;
        } else {
            EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.what;
        }
    }
}

TEST_F(ParameterListsTest, MergedOffsetsMultiplyRatherThanAdd) {
    VyrVeskExParameter* d = Make();
    VyrVeskExParameter* s = Make();
    vyrVeskExParameter_SetBusSendOffset(d, 1, 0.5f);
    vyrVeskExParameter_SetBusSendOffset(s, 1, 0.5f);
    vyrVeskExParameter_SetBusSendLevel(s, 1, 0.3f, 0xFFFF);
    vyrVeskExParameter_MergeBusSends(d, s);
    ASSERT_EQ(vyrVeskExParameter_GetNumBusSends(d), 1);
    EXPECT_FLOAT_EQ(d->bus_sends[0].offset, 0.25f);
    EXPECT_FLOAT_EQ(d->bus_sends[0].level, 0.3f) << "only the source set a level";
    EXPECT_EQ(d->bus_sends[0].set, 3);
}

TEST_F(ParameterListsTest, CategoryGroupModes) {
    uint32_t list[2] = {};
    int32_t count = 0;
    EXPECT_EQ(vyrVeskExCategoryGroupList_Add(list, 2, &count, 5, 1, VYRVESKEX_CATEGORY_GROUP_ERROR), 1);
    EXPECT_EQ(list[0], (1u << 16) | 5u);
    EXPECT_EQ(vyrVeskExCategoryGroupList_Add(list, 2, &count, 5, 1, VYRVESKEX_CATEGORY_GROUP_ERROR), 1);
    EXPECT_EQ(vyrVeskExCategoryGroupList_Add(list, 2, &count, 6, 1, VYRVESKEX_CATEGORY_GROUP_KEEP), 1);
    EXPECT_EQ(list[0] & 0xFFFF, 5u);
    EXPECT_EQ(vyrVeskExCategoryGroupList_Add(list, 2, &count, 6, 1, VYRVESKEX_CATEGORY_GROUP_ERROR), 0);
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{"E2013102177:The same category group with the different index is already set."});
    EXPECT_EQ(vyrVeskExCategoryGroupList_Add(list, 2, &count, 6, 1, VYRVESKEX_CATEGORY_GROUP_REPLACE), 1);
    EXPECT_EQ(list[0] & 0xFFFF, 6u);
    EXPECT_EQ(vyrVeskExCategoryGroupList_Add(list, 2, &count, 7, 2, VYRVESKEX_CATEGORY_GROUP_ERROR), 1);
    EXPECT_EQ(vyrVeskExCategoryGroupList_Add(list, 2, &count, 8, 3, VYRVESKEX_CATEGORY_GROUP_ERROR), 0);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(ErrorCapture::Take().empty()) << "a full list refuses silently";
}

TEST_F(ParameterListsTest, TweensSelectorLabelsAndRamps) {
    VyrVeskExParameter* r = Make();
    auto tween = [](uintptr_t n) { return reinterpret_cast<VyrVeskExTweenHn>(n * 16); };
    for (uintptr_t i = 1; i <= 8; ++i) {
        EXPECT_EQ(vyrVeskExParameter_AttachTween(r, tween(i)), 1);
    }
    EXPECT_EQ(vyrVeskExParameter_AttachTween(r, tween(3)), 1) << "an attached tween succeeds unchanged";
    EXPECT_EQ(vyrVeskExParameter_AttachTween(r, tween(9)), 0);
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{"E2013102360:Failed to add Tween. The maximum size of Tweens is 8."});
    vyrVeskExParameter_DetachAllTweens(r);
    EXPECT_EQ(r->num_tweens, 0);

    vyrVeskExParameter_SetSelectorLabel(r, 2, 5);
    vyrVeskExParameter_SetSelectorLabel(r, 4, 1);
    vyrVeskExParameter_SetSelectorLabel(r, 2, 6);
    EXPECT_EQ(r->selector_labels[0], (2 << 16) | 6);
    EXPECT_TRUE(vyrVeskExParameter_HasSelector(r, (4 << 16) | 9));
    EXPECT_FALSE(vyrVeskExParameter_HasSelector(r, (3 << 16) | 1));
    EXPECT_TRUE(vyrVeskExParameter_HasSelector(r, -1));
    vyrVeskExParameter_SetSelectorLabel(r, 2, -1);
    EXPECT_EQ(r->selector_labels[0], -1);
    EXPECT_FALSE(vyrVeskExParameter_HasSelector(r, 2 << 16));

    EXPECT_EQ(vyrVeskExParameter_StartRampByVelocity(r, 0, 0.7f, 0.0f, 0, 1.0f, -1), 0);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2013102477:Velocity must be higher than +0."});
    EXPECT_FLOAT_EQ(vyrVeskExParameter_RampTimeForVelocity(0.2f, 0.7f, 0.5f), 1000.0f);
    vyrVeskExParameter_StartRamp(r, 3, 100.0f, 50.0f, 0, 1.0f);
    EXPECT_EQ(vyrVeskExParameter_GetValue(r, 3), std::bit_cast<uint32_t>(0.0f)) << "the start value is stored";
}

TEST_F(ParameterListsTest, ScalarSettersMarkChangesOnlyForNewValues) {
    VyrVeskExParameter* r = Make();
    vyrVeskExParameter_ClearChanges(r);
    vyrVeskExParameter_SetVolumeFactor(r, 1.0f);
    vyrVeskExParameter_SetAdditive(r, 0);
    EXPECT_EQ(r->changed, 0);
    vyrVeskExParameter_SetStartPosition(r, 4800, 10);
    EXPECT_EQ(r->changed, 1);
    EXPECT_EQ(r->start_position, 4800);
    vyrVeskExParameter_SetInt(r, 314, 99);
    vyrVeskExParameter_ResetTimeValue(r);
    EXPECT_EQ(vyrVeskExParameter_GetValue(r, 314), kVyrVeskExParameterUnset);
    vyrVeskExParameter_SetFloat(r, 20, 0.5f);
    EXPECT_EQ(r->send_chunks_present, 1);
    vyrVeskExParameter_FreeSendLevelChunks(r);
    EXPECT_EQ(r->send_chunks_present, 0);
    EXPECT_FLOAT_EQ(F(r, 20), 0.0f);
}

}  // namespace
