#include "runtime/config/VyrVeskExParameter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

#include "runtime/config/VyrVeskExParameterBlockPool.h"
#include "runtime/config/VyrVeskExParameterLists.h"
#include "runtime/config/VyrVeskExTriskChain.h"
#include "runtime/config/tests/ParameterFixture.h"

namespace {

const char kNoBlock[] =
    "E2013102377:Number of parameter blocks is not enough.(To avoid this error, increase max_parameter_blocks of "
    "VyrVeskExConfig.)";

TEST(ParameterSizes, RecordAndLibraryWorkFollowTheirFormulas) {
    EXPECT_EQ(vyrVeskExParameter_CalculateBlockSize(8, 4, 8), 1064);
    EXPECT_EQ(vyrVeskExParameter_CalculateBlockSize(0, 0, 0), 736);
    EXPECT_EQ(vyrVeskExParameter_CalculateBlockSize(55, 16, 32), (19 * 55 + 64 + 640 + 743) & ~7);
    EXPECT_EQ(vyrVeskExParameter_CalculateWorkSizeForLibrary(10), 10 * 88 + 904);
    EXPECT_EQ(vyrVeskExParameterBlockPool_CalculateWorkSize(3), 3 * 88 + 8);
    EXPECT_EQ(vyrVeskExParameterBlockPool_CalculateWorkSizePrivate(3), 3 * 88 + 24);
}

TEST_F(ParameterTest, ARecordWithTheLargestCapacitiesFitsItsBlockAtAnyAlignment) {
    const VyrVeskExParameterSettings settings = {55, 16, 32, VYRVESKEX_PARAMETER_KIND_PLAYBACK};
    const int32_t size = vyrVeskExParameter_CalculateBlockSize(55, 16, 32);
    std::vector<uint8_t> memory(static_cast<size_t>(size) + 16, 0xAB);
    for (int shift = 0; shift < 8; ++shift) {
        VyrVeskExParameter* r = vyrVeskExParameter_Create(&settings, memory.data() + shift, size);
        ASSERT_NE(r, nullptr) << shift;
        const auto end = reinterpret_cast<uintptr_t>(memory.data() + shift + size);
        EXPECT_LE(reinterpret_cast<uintptr_t>(r->control_changed + 55), end);
        EXPECT_EQ(memory[static_cast<size_t>(shift + size)], 0xAB) << "nothing written past the record";
        for (int i = 0; i < 55; ++i) {
            vyrVeskExParameter_SetTriskControl(r, 0x10000 + i, 0.5f, 1);
        }
        for (int b = 0; b < 32; ++b) {
            vyrVeskExParameter_SetBusSendLevel(r, b, 1.0f, 0xFFFF);
        }
        EXPECT_EQ(memory[static_cast<size_t>(shift + size)], 0xAB);
        vyrVeskExParameter_Destroy(r);
    }
    EXPECT_EQ(vyrVeskExParameter_Create(&settings, memory.data(), size - 1), nullptr);
}

TEST_F(ParameterTest, AValueEqualToTheStoredOneLeavesTheRecordUnchanged) {
    VyrVeskExParameter* r = Make();
    vyrVeskExParameter_SetFloat(r, 0, 0.5f);
    vyrVeskExParameter_ClearChanges(r);
    vyrVeskExParameter_SetFloat(r, 0, 0.5f);
    EXPECT_EQ(r->changed, 0);
    bool changed = false;
    EXPECT_FLOAT_EQ(vyrVeskExParameter_GetFinalVolume(r, &changed), 0.5f);
    EXPECT_FALSE(changed);
    vyrVeskExParameter_SetFloat(r, 0, 0.25f);
    EXPECT_EQ(r->changed, 1);
    EXPECT_FLOAT_EQ(vyrVeskExParameter_GetFinalVolume(r, &changed), 0.25f);
    EXPECT_TRUE(changed);
}

struct AddCase {
    const char* what;
    int32_t id;
    bool preset;
    float first;
    float added;
    uint32_t expected;  // bits
};

TEST_F(ParameterTest, AccumulationFollowsEachIdsRule) {
    const AddCase cases[] = {
        {"volume onto unset", 0, false, 0, 0.5f, std::bit_cast<uint32_t>(0.5f)},
        {"volume multiplies", 0, true, 0.5f, 0.5f, std::bit_cast<uint32_t>(0.25f)},
        {"pitch adds", 3, true, 100.0f, 50.0f, std::bit_cast<uint32_t>(150.0f)},
        {"pan level 10 is not created", 10, false, 0, 0.7f, kVyrVeskExParameterUnset},
        {"pan level 13 multiplies once set", 13, true, 0.5f, 0.5f, std::bit_cast<uint32_t>(0.25f)},
        {"band-pass low", 272, true, 0.5f, 0.5f, std::bit_cast<uint32_t>(0.75f)},
        {"band-pass high", 273, true, 0.5f, 0.5f, std::bit_cast<uint32_t>(0.25f)},
        {"priority rounds onto unset", 342, false, 0, 2.6f, 3u},
        {"priority rounds the sum", 342, true, 3.0f, 2.6f, 6u},
        {"biquad type is an integer", 274, false, 0, 1.5f, 2u},
        {"time keeps the first", 314, true, 7.0f, 9.0f, 7u},
        {"dry send offset adds", 366, true, 0.25f, 0.5f, std::bit_cast<uint32_t>(0.75f)},
        {"envelope replaces", 318, true, 10.0f, 20.0f, std::bit_cast<uint32_t>(20.0f)},
    };
    for (const AddCase& c : cases) {
        VyrVeskExParameter* r = Make();
        if (c.preset && vyrVeskExParameter_IsIntegerId(c.id)) {
            vyrVeskExParameter_SetInt(r, c.id, static_cast<int32_t>(c.first));
        } else if (c.preset) {
            vyrVeskExParameter_SetFloat(r, c.id, c.first);
        }
        vyrVeskExParameter_AddValue(r, c.id, c.added);
        EXPECT_EQ(vyrVeskExParameter_GetValue(r, c.id), c.expected) << c.what;
    }
}

TEST_F(ParameterTest, IdsWithoutStorageReadOnlyTheirDefaults) {
    VyrVeskExParameter* r = Make();
    for (int32_t id : {9, 292, 317, 346, 347, 348}) {
        const uint32_t def = vyrVeskExParameter_ReadBits(r, id, nullptr);
        vyrVeskExParameter_SetInt(r, id, 12345);
        vyrVeskExParameter_AddValue(r, id, 3.0f);
        EXPECT_EQ(vyrVeskExParameter_ReadBits(r, id, nullptr), def) << id;
        EXPECT_EQ(vyrVeskExParameter_GetValue(r, id), kVyrVeskExParameterUnset) << id;
    }
    EXPECT_EQ(vyrVeskExParameterBlockPool_GetNumUsed(), 0);
}

TEST_F(ParameterTest, DefaultsOfUnsetIds) {
    VyrVeskExParameter* r = Make();
    EXPECT_FLOAT_EQ(F(r, 0), 1.0f);
    EXPECT_FLOAT_EQ(F(r, 273), 1.0f);
    EXPECT_FLOAT_EQ(F(r, 320), 1.0f);  // attack curve strength
    EXPECT_FLOAT_EQ(F(r, 325), 1.0f);  // sustain level
    EXPECT_FLOAT_EQ(F(r, 321), 0.0f);  // hold time
    EXPECT_EQ(vyrVeskExParameter_ReadInt(r, 349, nullptr), -1);
    EXPECT_EQ(vyrVeskExParameter_ReadInt(r, 286, nullptr), 0xFFFF);
    EXPECT_EQ(vyrVeskExParameter_ReadBits(r, 381, nullptr), kVyrVeskExParameterUnset);
    EXPECT_EQ(vyrVeskExParameter_ReadBits(r, 500, nullptr), kVyrVeskExParameterUnset);
    EXPECT_FLOAT_EQ(F(r, 298), 1.0f);
    EXPECT_FLOAT_EQ(F(r, 299), 0.0f);
    EXPECT_FLOAT_EQ(vyrVeskExParameter_GetMaxPitchRatio(r, nullptr), 1.0f);
    EXPECT_EQ(vyrVeskExParameterBlockPool_GetNumUsed(), 0) << "readers never allocate";
    // A read through GetValue allocates the group and reads unset.
    EXPECT_EQ(vyrVeskExParameter_GetValue(r, 0), kVyrVeskExParameterUnset);
    EXPECT_EQ(vyrVeskExParameterBlockPool_GetNumUsed(), 1);
}

TEST_F(ParameterTest, TheLastBlockGoesToOneGroupAndTheNextGroupFails) {
    UseBlocks(1);
    VyrVeskExParameter* r = Make();
    vyrVeskExParameter_SetFloat(r, 5, 30.0f);  // 3D pan group
    EXPECT_TRUE(ErrorCapture::Take().empty());
    vyrVeskExParameter_SetFloat(r, 0, 0.5f);  // basic group: no block left
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{kNoBlock});
    EXPECT_FLOAT_EQ(F(r, 0), 1.0f);
    vyrVeskExParameter_SetFloat(r, 7, 0.25f);  // the 3D pan group keeps working
    EXPECT_FLOAT_EQ(F(r, 7), 0.25f);
    EXPECT_FLOAT_EQ(F(r, 5), 30.0f);
    EXPECT_TRUE(ErrorCapture::Take().empty());
    vyrVeskExParameter_Reset(r);
    EXPECT_EQ(vyrVeskExParameterBlockPool_GetNumUsed(), 0) << "a reset returns the groups";
}

TEST_F(ParameterTest, PublicIdsTranslateAndInvalidOnesAreRefused) {
    const int32_t pairs[][2] = {{0, 0},     {1, 3},     {6, 294},   {8, 2},     {9, 298},   {16, 305},
                                {17, 272},  {22, 277},  {23, 318},  {27, 325},  {31, 342},  {32, 344},
                                {33, 329},  {43, 339},  {44, 340},  {0x10005, 0x10005}};
    for (const auto& p : pairs) {
        EXPECT_EQ(vyrVeskExParameter_ConvertPublicId(p[0]), p[1]) << p[0];
    }
    EXPECT_TRUE(ErrorCapture::Take().empty());
    EXPECT_EQ(vyrVeskExParameter_ConvertPublicId(28), -1);
    EXPECT_TRUE(ErrorCapture::Take().empty()) << "the start time is not a parameter, and no error";
    for (int32_t bad : {29, 30, 45, -1}) {
        EXPECT_EQ(vyrVeskExParameter_ConvertPublicId(bad), -1);
        EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2013080231:Invalid parameter."}) << bad;
    }
}

TEST_F(ParameterTest, CopyMirrorsGroupsAndFreesWhatTheSourceLacks) {
    VyrVeskExParameter* a = Make();
    VyrVeskExParameter* b = Make();
    vyrVeskExParameter_SetFloat(a, 0, 0.5f);
    vyrVeskExParameter_SetFloat(a, 318, 40.0f);
    vyrVeskExParameter_SetInt(a, 342, 4);
    vyrVeskExParameter_SetFloat(b, 5, 90.0f);  // a group the source does not have
    vyrVeskExParameter_SetBusSendLevel(a, 2, 0.3f, 0xFFFF);
    vyrVeskExParameter_SetVolumeFactor(a, 0.8f);
    const int32_t used_before = vyrVeskExParameterBlockPool_GetNumUsed();
    vyrVeskExParameter_Copy(b, a);
    EXPECT_FLOAT_EQ(F(b, 0), 0.5f);
    EXPECT_FLOAT_EQ(F(b, 318), 40.0f);
    EXPECT_EQ(vyrVeskExParameter_ReadInt(b, 342, nullptr), 4);
    EXPECT_EQ(vyrVeskExParameter_ReadBits(b, 5, nullptr), vyrVeskExParameter_GetDefaultValue(5));
    EXPECT_EQ(vyrVeskExParameter_GetNumBusSends(b), 1);
    EXPECT_FLOAT_EQ(b->volume_factor, 0.8f);
    EXPECT_EQ(vyrVeskExParameterBlockPool_GetNumUsed(), used_before + 1) << "two groups copied, one freed";
    vyrVeskExParameter_SetFloat(b, 0, 0.1f);
    EXPECT_FLOAT_EQ(F(a, 0), 0.5f) << "the copy owns its own blocks";
}

TEST_F(ParameterTest, PrivatePoolsAreRefusedWhenShortAndTakeBackTheirOwnBlocks) {
    std::vector<uint8_t> small(static_cast<size_t>(vyrVeskExParameterBlockPool_CalculateWorkSizePrivate(2) - 1));
    EXPECT_EQ(vyrVeskExParameterBlockPool_Create(2, small.data(), static_cast<int32_t>(small.size())), nullptr);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2022060630:Failed to allocate memory."});
    alignas(8) uint8_t work[2 * 88 + 24];
    VyrVeskExParameterBlockPool* pool = vyrVeskExParameterBlockPool_Create(2, work, sizeof(work));
    ASSERT_NE(pool, nullptr);
    VyrVeskExParameter* r = Make();
    vyrVeskExParameter_SetBlockPool(r, pool);
    vyrVeskExParameter_SetFloat(r, 0, 0.5f);
    vyrVeskExParameter_SetFloat(r, 5, 1.0f);
    EXPECT_EQ(pool->used, 2);
    EXPECT_EQ(vyrVeskExParameterBlockPool_GetNumUsed(), 0);
    vyrVeskExParameter_SetFloat(r, 318, 1.0f);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{kNoBlock});
    vyrVeskExParameter_Reset(r);
    EXPECT_EQ(pool->used, 0);
}

TEST_F(ParameterTest, ClearAllChangesClearsEveryLiveRecordsFlags) {
    VyrVeskExParameter* a = Make();
    VyrVeskExParameter* b = Make();
    vyrVeskExParameter_SetFloat(a, 0, 0.5f);
    vyrVeskExParameter_SetBusSendLevel(b, 1, 0.5f, 0xFFFF);
    vyrVeskExParameter_SetTriskControl(b, 0x10001, 0.5f, 1);
    EXPECT_EQ(vyrVeskExParameter_GetNumRecords(), 2);
    vyrVeskExParameter_ClearAllChanges();
    bool changed = false;
    vyrVeskExParameter_GetFinalVolume(a, &changed);
    EXPECT_FALSE(changed);
    EXPECT_EQ(a->changed, 0);
    EXPECT_EQ(b->changed, 0);
    EXPECT_EQ(b->bus_sends[0].changed, 0);
    EXPECT_EQ(b->control_changed[0], 0);
    vyrVeskExParameter_Destroy(b);
    records_.pop_back();
    EXPECT_EQ(vyrVeskExParameter_GetNumRecords(), 1);
    EXPECT_EQ(b->kind, 0);
}

TEST(ParameterConversions, CutoffsConesAndPitch) {
    EXPECT_FLOAT_EQ(vyrVeskExParameter_CutoffToHz(0.0f), 24.0f);
    EXPECT_FLOAT_EQ(vyrVeskExParameter_CutoffToHz(1.0f), 24000.0f);
    EXPECT_NEAR(vyrVeskExParameter_CutoffToHz(0.5f), std::exp2(9.965784f * 0.5f + 4.5849624f), 0.01f);
    EXPECT_NEAR(vyrVeskExParameter_HzToCutoff(vyrVeskExParameter_CutoffToHz(0.3f)), 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(vyrVeskExParameter_HzToCutoff(10.0f), 0.0f);
    EXPECT_FLOAT_EQ(vyrVeskExParameter_HzToCutoff(30000.0f), 1.0f);
    float in = 0;
    float out = 0;
    vyrVeskExParameter_ConeUnitsToRadians(6000.0f, 5000.0f, &in, &out);  // 108° inside, 90° outside
    EXPECT_FLOAT_EQ(out, 90.0f * 0.017453294f);
    EXPECT_FLOAT_EQ(in, out) << "the inside angle is limited to the outside one";
    vyrVeskExParameter_ConeUnitsToRadians(0.0f, 20000.0f, &in, &out);
    EXPECT_FLOAT_EQ(out, 180.0f * 0.017453294f);
    float in_deg = 0;
    float out_deg = 0;
    vyrVeskExParameter_ConeRadiansToDegrees(0.5f, 4.0f, &in_deg, &out_deg);
    EXPECT_FLOAT_EQ(out_deg, 6.2831855f * 57.295776f);
    EXPECT_FLOAT_EQ(in_deg, 1.0f * 57.295776f);
    EXPECT_EQ(vyrVeskExParameter_Round(2.5f), 3);
    EXPECT_EQ(vyrVeskExParameter_Round(-2.5f), -3);
}

TEST_F(ParameterTest, PitchBandPassAndBiquadReaders) {
    VyrVeskExParameter* r = Make();
    vyrVeskExParameter_SetFloat(r, 3, 1200.0f);
    EXPECT_NEAR(vyrVeskExParameter_GetPitchRatio(r, nullptr), 2.0f, 1e-5f);
    float low = 0;
    float high = 0;
    EXPECT_FALSE(vyrVeskExParameter_GetBandPass(r, &low, &high, nullptr));
    EXPECT_FLOAT_EQ(low, 24.0f);
    EXPECT_FLOAT_EQ(high, 24000.0f);
    vyrVeskExParameter_SetFloat(r, 273, 0.5f);
    EXPECT_TRUE(vyrVeskExParameter_GetBandPass(r, &low, &high, nullptr));
    int32_t type = -1;
    float f = 0;
    float q = 0;
    float gain = 0;
    EXPECT_FALSE(vyrVeskExParameter_GetBiquad(r, &type, &f, &q, &gain, nullptr));
    EXPECT_EQ(type, 0);
    EXPECT_FLOAT_EQ(f, 24000.0f);
    EXPECT_FLOAT_EQ(q, 1.0f);
    vyrVeskExParameter_SetInt(r, 274, 2);
    EXPECT_TRUE(vyrVeskExParameter_GetBiquad(r, &type, &f, &q, &gain, nullptr));
    EXPECT_EQ(vyrVeskExParameter_GetPriority(r, 5, nullptr), 5);
}

}  // namespace
