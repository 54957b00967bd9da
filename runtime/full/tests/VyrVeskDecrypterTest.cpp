// The decrypter: its record, the key it hands the Zqv decoder, and its life cycle.
#include "runtime/full/VyrVeskDecrypter.h"

#include "runtime/codecs/VyrVeskCodecZqv.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Decrypter : public ::testing::Test {
protected:
    void TearDown() override { vyrVeskDecrypter_FinalizeModule(); }
};

TEST_F(Decrypter, WorkSizeIs280WhateverTheSettings) {
    VyrVeskDecrypterConfig config{12345};
    EXPECT_EQ(vyrVeskDecrypter_CalculateWorkSize(nullptr), 280);
    EXPECT_EQ(vyrVeskDecrypter_CalculateWorkSize(&config), 280);
}

TEST_F(Decrypter, SplitKeyIsTheEncodersSplit) {
    const uint64_t key = 0x0000123456789ABCULL;
    uint16_t start = 0, multiplier = 0, increment = 0;
    const uint16_t answer = vyrVeskDecrypter_SplitKey(key, &start, &multiplier, &increment);
    const VyrZqvKeyTriple t = vyrZqvFormat_SplitKey(key);
    EXPECT_EQ(start, t.start);
    EXPECT_EQ(multiplier, t.multiplier);
    EXPECT_EQ(increment, t.increment);
    EXPECT_EQ(answer, t.increment);
    EXPECT_EQ(vyrVeskDecrypter_SplitKey(key, nullptr, nullptr, nullptr), t.increment);
}

TEST_F(Decrypter, CreateSetsTheZqvKeyAndDestroyClearsIt) {
    alignas(8) uint8_t work[284];
    const VyrVeskDecrypterConfig config{0xABCDEF0123ULL};
    VyrVeskDecrypterHn d = vyrVeskDecrypter_Create(&config, work + 4, 280);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(d) % 8, 0u);
    EXPECT_EQ(vyrVeskDecrypter_IsActive(), 1);
    EXPECT_GT(d->key_count, 0);
    const VyrZqvKeyTriple t = vyrZqvFormat_SplitKey(config.key);
    EXPECT_EQ(d->zqv_start, t.start);
    EXPECT_EQ(d->zqv_multiplier, t.multiplier);
    const VyrZqvKeyTriple held = vyrVeskZqv_GetKey();
    EXPECT_EQ(held.start, t.start);
    EXPECT_EQ(held.increment, t.increment);
    // One at a time.
    std::vector<uint8_t> other(280);
    EXPECT_EQ(vyrVeskDecrypter_Create(&config, other.data(), 280), nullptr);
    vyrVeskDecrypter_Destroy(d);
    EXPECT_EQ(vyrVeskDecrypter_IsActive(), 0);
    const VyrZqvKeyTriple cleared = vyrVeskZqv_GetKey();
    EXPECT_EQ(cleared.multiplier, 0);
    EXPECT_EQ(cleared.start, 0);
    // A new one can be made, also in memory of its own.
    VyrVeskDecrypterHn own = vyrVeskDecrypter_Create(&config, nullptr, 0);
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own->allocated_work, nullptr);
    vyrVeskDecrypter_Destroy(own);
}

TEST_F(Decrypter, RefusedCreations) {
    std::vector<uint8_t> work(280);
    const VyrVeskDecrypterConfig config{7};
    const VyrVeskDecrypterConfig none{0};
    EXPECT_EQ(vyrVeskDecrypter_Create(&config, work.data(), 279), nullptr);
    EXPECT_EQ(vyrVeskDecrypter_Create(nullptr, work.data(), 280), nullptr);
    EXPECT_EQ(vyrVeskDecrypter_Create(&none, work.data(), 280), nullptr);
    EXPECT_EQ(vyrVeskDecrypter_IsActive(), 0);
    vyrVeskDecrypter_Destroy(nullptr);  // only ends the creation record
    EXPECT_EQ(vyrVeskDecrypter_IsActive(), 0);
}

TEST_F(Decrypter, FinalisingTheModuleDestroysTheCurrentOne) {
    std::vector<uint8_t> work(288);
    const VyrVeskDecrypterConfig config{99};
    vyrVeskDecrypter_InitializeModule();
    ASSERT_NE(vyrVeskDecrypter_Create(&config, work.data(), 288), nullptr);
    vyrVeskDecrypter_FinalizeModule();
    EXPECT_EQ(vyrVeskDecrypter_IsActive(), 0);
    EXPECT_EQ(vyrVeskZqv_GetKey().multiplier, 0);
}

}  // namespace
