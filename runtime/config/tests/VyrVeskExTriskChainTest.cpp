#include "runtime/config/VyrVeskExTriskChain.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "runtime/config/tests/ParameterFixture.h"

namespace {

// A table of TRISKs for the chain: each reads one control and maps it through linear graphs
// (output = input × scale) onto graph types.
struct FakeGraph {
    int32_t type;
    float scale;
};
struct FakeTrisk {
    int32_t control_id;
    float random_range;
    std::vector<FakeGraph> graphs;
};
std::map<uint16_t, FakeTrisk> g_trisks;
std::map<int32_t, float> g_game_variables;

bool fakeGetTrisk(const void*, uint16_t index, VyrVeskExTriskInfo* info) {
    auto it = g_trisks.find(index);
    if (it == g_trisks.end()) {
        return false;
    }
    *info = {it->second.control_id, it->second.random_range, static_cast<int32_t>(it->second.graphs.size())};
    return true;
}
int32_t fakeGraphType(const void*, uint16_t index, int32_t graph) {
    return g_trisks[index].graphs[static_cast<size_t>(graph)].type;
}
bool fakeEvaluate(const void*, uint16_t index, int32_t graph, float input, float* output) {
    const float scale = g_trisks[index].graphs[static_cast<size_t>(graph)].scale;
    if (scale < 0) {
        return false;
    }
    *output = input * scale;
    return true;
}
int32_t fakeTarget(const void*, uint16_t, int32_t) {
    return -1;
}
bool fakeGameVariable(int32_t id, float* value) {
    auto it = g_game_variables.find(id);
    if (it == g_game_variables.end()) {
        return false;
    }
    *value = it->second;
    return true;
}

class TriskChainTest : public ParameterTest {
protected:
    void SetUp() override {
        ParameterTest::SetUp();
        g_trisks.clear();
        g_game_variables.clear();
        const VyrVeskExTriskReader reader = {fakeGetTrisk, fakeGraphType, fakeEvaluate, fakeTarget, fakeGameVariable};
        vyrVeskExTrisk_SetReader(&reader);
    }
    void TearDown() override {
        vyrVeskExTrisk_SetReader(nullptr);
        ParameterTest::TearDown();
    }
    static float Control(const VyrVeskExParameter* r, int32_t id, int32_t* found = nullptr) {
        float v = -1;
        const int32_t f = vyrVeskExParameter_GetTriskControlValue(r, id, 0, &v);
        if (found != nullptr) {
            *found = f;
        }
        return v;
    }
};

constexpr int32_t kX = 0x10000;  // control 0 (graph type 20)
constexpr int32_t kY = 0x10001;  // control 1 (graph type 21)

TEST_F(TriskChainTest, TheLastRecordOfTheChainThatHoldsAControlWins) {
    VyrVeskExParameter* playback = Make();
    VyrVeskExParameter* category = Make(VYRVESKEX_PARAMETER_KIND_CATEGORY);
    playback->next = category;
    vyrVeskExParameter_SetTriskControl(playback, kX, 0.2f, 1);
    vyrVeskExParameter_SetTriskControl(category, kX, 0.7f, 1);
    EXPECT_FLOAT_EQ(Control(playback, kX), 0.7f);
    EXPECT_FLOAT_EQ(Control(category, kX), 0.7f);
    int32_t found = 1;
    Control(playback, kY, &found);
    EXPECT_EQ(found, 0);
    g_game_variables[3] = 0.4f;
    EXPECT_FLOAT_EQ(Control(playback, 0x60003), 0.4f);
    EXPECT_TRUE(vyrVeskExParameter_IsGameVariableControl(0x60003));
    EXPECT_FALSE(vyrVeskExParameter_IsGameVariableControl(0x60004));
}

TEST_F(TriskChainTest, VolumeFollowsAControlThroughTwoTrisks) {
    g_trisks[1] = {kX, 0.0f, {{21, 0.5f}}};  // X → Y, halved
    g_trisks[2] = {kY, 0.0f, {{1, 2.0f}}};   // Y → volume, doubled
    VyrVeskExParameter* r = Make();
    vyrVeskExParameter_AttachTrisk(r, 1, nullptr);
    vyrVeskExParameter_AttachTrisk(r, 2, nullptr);
    vyrVeskExParameter_SetTriskControl(r, kX, 0.3f, 1);
    EXPECT_FLOAT_EQ(Control(r, kY), 0.15f);
    VyrVeskExParameter* out = Make();
    out->next = r;
    vyrVeskExParameter_ApplyTrisks(out, r);
    EXPECT_FLOAT_EQ(F(out, 0), 0.3f);
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

TEST_F(TriskChainTest, CyclesEndTooDeepAndSelfFeedingReadsZero) {
    g_trisks[1] = {kX, 0.0f, {{21, 1.0f}}};  // X → Y
    g_trisks[2] = {kY, 0.0f, {{20, 1.0f}}};  // Y → X
    VyrVeskExParameter* r = Make();
    vyrVeskExParameter_AttachTrisk(r, 1, nullptr);
    vyrVeskExParameter_AttachTrisk(r, 2, nullptr);
    int32_t found = 1;
    EXPECT_FLOAT_EQ(Control(r, kY, &found), 0.0f);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"W2021032300:TRISK chain structure is too deep."});

    g_trisks[3] = {kY, 0.0f, {{21, 1.0f}}};  // Y → Y
    VyrVeskExParameter* self = Make();
    vyrVeskExParameter_AttachTrisk(self, 3, nullptr);
    EXPECT_FLOAT_EQ(Control(self, kY, &found), 0.0f);
    EXPECT_EQ(found, 0);
    EXPECT_TRUE(ErrorCapture::Take().empty());

    g_trisks[4] = {kX, 0.0f, {{21, -1.0f}}};  // a graph that cannot be evaluated
    VyrVeskExParameter* bad = Make();
    vyrVeskExParameter_AttachTrisk(bad, 4, nullptr);
    vyrVeskExParameter_SetTriskControl(bad, kX, 0.5f, 1);
    Control(bad, kY, &found);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2014010730:Invalid trisk control id."});
}

TEST_F(TriskChainTest, ANinthControlIsRefusedWithAWarning) {
    VyrVeskExParameter* r = Make();
    for (int32_t i = 0; i < 8; ++i) {
        EXPECT_EQ(vyrVeskExParameter_SetTriskControl(r, 0x10000 + i, 0.1f, 1), i);
    }
    EXPECT_EQ(vyrVeskExParameter_SetTriskControl(r, 0x10008, 0.1f, 1), -1);
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{
                  "W2013091001:Failed to add TRISK control(0x00010008). The maximum size of TRISK controls is 8."});
    vyrVeskExParameter_RemoveTriskControl(r, 0x10002);
    EXPECT_EQ(r->num_controls, 7);
    EXPECT_EQ(r->control_ids[2], 0x10003) << "removal keeps the order";
    vyrVeskExParameter_SetTriskControl(r, 0x20001, 0.5f, 1);
    vyrVeskExParameter_ClearTriskControls(r);
    EXPECT_EQ(r->num_controls, 0) << "sequencer controls are control ids of 0x10000 and above too";
}

TEST_F(TriskChainTest, RandomRangeDrawsAroundTheInput) {
    g_trisks[1] = {kX, 0.2f, {{1, 1.0f}}};  // X → volume with random range 0.2
    vyrVeskExRng_SetInterface(nullptr);
    std::vector<uint8_t> rng_work(static_cast<size_t>(vyrVeskExRng_CalculateWorkSize()));
    VyrVeskExRngHn rng = vyrVeskExRng_Create(rng_work.data(), static_cast<int32_t>(rng_work.size()));
    VyrVeskExParameter* source = Make();
    vyrVeskExParameter_AttachTrisk(source, 1, nullptr);
    vyrVeskExParameter_SetTriskControl(source, kX, 0.95f, 1);
    float lowest = 2.0f;
    float highest = -1.0f;
    for (int i = 0; i < 400; ++i) {
        VyrVeskExParameter* d = Make();
        vyrVeskExParameter_ApplyRandomTrisks(d, source, rng);
        const float v = F(d, 0);
        lowest = v < lowest ? v : lowest;
        highest = v > highest ? v : highest;
        vyrVeskExParameter_Destroy(d);
        records_.pop_back();
    }
    EXPECT_GE(lowest, 0.75f);
    EXPECT_LE(highest, 1.0f);
    EXPECT_LT(lowest, 0.8f);
    EXPECT_GT(highest, 0.95f);
    // Random TRISKs are left out of the ordinary application.
    VyrVeskExParameter* d = Make();
    d->next = source;
    vyrVeskExParameter_ApplyTrisks(d, source);
    EXPECT_EQ(vyrVeskExParameter_GetValue(d, 0), kVyrVeskExParameterUnset);
}

TEST_F(TriskChainTest, AngleControlsMoveByTheMaximumStepAcrossTheWrap) {
    struct Case {
        float from;
        float to;
        float step;
        float expected;
    };
    const Case cases[] = {{0.95f, 0.05f, 0.1f, 0.05f}, {0.95f, 0.5f, 0.1f, 0.85f}, {0.05f, 0.9f, 0.1f, 0.95f},
                          {0.2f, 0.6f, 1.0f, 0.6f}};
    for (const Case& c : cases) {
        VyrVeskExParameter* r = Make();
        VyrVeskExParameter* next = Make();
        r->next = next;
        vyrVeskExParameter_SetTriskControl(r, kX, c.from, 1);
        vyrVeskExParameter_SetAngleTriskControl(r, kX, c.to, c.step);
        float v = -1;
        ASSERT_TRUE(vyrVeskExParameter_FindTriskControl(next, kX, &v));
        EXPECT_NEAR(v, c.expected, 1e-5f) << c.from << " → " << c.to;
    }
}

TEST(TriskGraphTypes, TypesAndIdsMirrorEachOther) {
    const int32_t pairs[][2] = {{1, 0}, {2, 3}, {7, 298}, {14, 305}, {20, 0x10000}, {35, 0x1000F},
                                {36, 342}, {44, 366}, {51, 373}, {53, 297}, {56, 6}};
    for (const auto& p : pairs) {
        int32_t id = -5;
        EXPECT_TRUE(vyrVeskExTrisk_GraphTypeToParameterId(p[0], &id));
        EXPECT_EQ(id, p[1]) << p[0];
        int32_t type = -5;
        EXPECT_TRUE(vyrVeskExTrisk_ParameterIdToGraphType(p[1], &type));
        EXPECT_EQ(type, p[0]);
    }
    int32_t id = 0;
    EXPECT_FALSE(vyrVeskExTrisk_GraphTypeToParameterId(0, &id));
    EXPECT_FALSE(vyrVeskExTrisk_GraphTypeToParameterId(57, &id));
    int32_t type = 9;
    EXPECT_FALSE(vyrVeskExTrisk_ParameterIdToGraphType(0x10010, &type));
    EXPECT_EQ(type, 0);
}

}  // namespace
