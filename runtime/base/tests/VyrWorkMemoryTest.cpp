#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "runtime/base/VyrWorkMemory.h"
#include "runtime/base/tests/ErrorCapture.h"

namespace {

using Reports = std::vector<std::string>;

struct Piece {
    int64_t count;
    int32_t size;
    int32_t alignment;
};

int64_t totalOf(const std::vector<Piece>& pieces, uint32_t* out_offset = nullptr) {
    VyrWorkSizeCalculator calc;
    vyrWorkSizeCalculator_Initialize(&calc);
    for (const Piece& p : pieces) {
        EXPECT_EQ(vyrWorkSizeCalculator_Add(&calc, p.count, p.size, p.alignment), 1);
    }
    if (out_offset != nullptr) {
        *out_offset = calc.offset;
    }
    return vyrWorkSizeCalculator_GetTotal(&calc);
}

TEST(WorkSizeCalculator, WorstCasePaddingForLargerAlignmentsLater) {
    EXPECT_EQ(totalOf({{1, 10, 1}, {1, 8, 8}}), 25);
    EXPECT_EQ(totalOf({{1, 8, 8}}), 15);
    uint32_t offset = 0;
    EXPECT_EQ(totalOf({{1, 8, 8}, {1, 10, 1}}, &offset), 25);
    EXPECT_EQ(offset, 2u);
    // Smaller alignments after a larger one pad exactly.
    EXPECT_EQ(totalOf({{1, 8, 8}, {1, 3, 1}, {1, 4, 4}}), 15 + 3 + 1 + 4);
    EXPECT_EQ(totalOf({{3, 72, 8}, {2, 6, 2}}), 7 + 216 + 12);
}

class WorkSizeFailureTest : public CapturingTest {};

TEST_F(WorkSizeFailureTest, BadArgumentsPoisonTheCalculator) {
    struct Case {
        Piece piece;
        const char* report;
    };
    const Case cases[] = {
        {{1, 8, 3}, "E20231204419:Invalid parameter."},
        {{0, 8, 8}, "E2018041001:Invalid parameter."},
        {{1, 0, 8}, "E2018041001:Invalid parameter."},
        {{1, 8, 0}, "E2018041001:Invalid parameter."},
        {{INT64_MAX / 2, 0x7FFFFFFF, 1}, "E20231204496:Invalid parameter."},
    };
    for (const Case& c : cases) {
        VyrWorkSizeCalculator calc;
        vyrWorkSizeCalculator_Initialize(&calc);
        EXPECT_EQ(vyrWorkSizeCalculator_Add(&calc, c.piece.count, c.piece.size, c.piece.alignment), 0);
        EXPECT_EQ(vyrWorkSizeCalculator_GetTotal(&calc), -1);
        EXPECT_EQ(vyrWorkSizeCalculator_Add(&calc, 1, 8, 8), 0);
        EXPECT_EQ(ErrorCapture::Take(), (Reports{c.report, "E20231204418:Invalid parameter."})) << c.report;
    }
}

TEST_F(WorkSizeFailureTest, TotalOverflowFails) {
    VyrWorkSizeCalculator calc;
    vyrWorkSizeCalculator_Initialize(&calc);
    ASSERT_EQ(vyrWorkSizeCalculator_Add(&calc, INT64_MAX / 0x7FFFFFFF, 0x7FFFFFFF, 1), 1);
    EXPECT_EQ(vyrWorkSizeCalculator_Add(&calc, 1, 0x7FFFFFFF, 1), 0);
    EXPECT_EQ(ErrorCapture::Take(), Reports{"E2018041002:Invalid parameter."});
}

TEST_F(WorkSizeFailureTest, SizeAbove31BitsIsReported) {
    VyrWorkSizeCalculator calc;
    vyrWorkSizeCalculator_Initialize(&calc);
    vyrWorkSizeCalculator_Add(&calc, 1, 0x7FFFFFFF, 1);
    EXPECT_EQ(vyrWorkSizeCalculator_GetSize(&calc), 0x7FFFFFFF);
    vyrWorkSizeCalculator_Add(&calc, 1, 1, 1);
    EXPECT_EQ(vyrWorkSizeCalculator_GetTotal(&calc), 0x80000000LL);
    EXPECT_EQ(vyrWorkSizeCalculator_GetSize(&calc), -1);
    EXPECT_EQ(ErrorCapture::Take(), Reports{"E2020072200:Invalid parameter."});
}

TEST(WorkAllocator, AlignsAndRefusesToOverrunTheArea) {
    alignas(16) unsigned char area[64];
    VyrWorkAllocator cursor;
    vyrWorkAllocator_Initialize(area + 1, 40, &cursor);
    void* a = vyrWorkAllocator_Allocate(&cursor, 3, 1);
    EXPECT_EQ(a, area + 1);
    void* b = vyrWorkAllocator_Allocate(&cursor, 8, 8);
    EXPECT_EQ(b, area + 8);
    EXPECT_EQ(vyrWorkAllocator_GetUsedSize(&cursor), 15u);
    void* c = vyrWorkAllocator_Allocate(&cursor, 25, 1);
    EXPECT_EQ(c, area + 16);  // ends at the area's last byte
    EXPECT_EQ(vyrWorkAllocator_Allocate(&cursor, 1, 1), nullptr);
    EXPECT_EQ(vyrWorkAllocator_GetUsedSize(&cursor), 40u);
    vyrWorkAllocator_Finalize(&cursor);
}

// The calculator's size must be enough for the allocator, whatever the start address's alignment.
TEST(WorkAllocator, CalculatedSizeCoversEveryStartAddress) {
    std::mt19937 random(99);
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<Piece> pieces;
        const int n = 1 + static_cast<int>(random() % 6);
        for (int i = 0; i < n; ++i) {
            pieces.push_back({1 + static_cast<int64_t>(random() % 3), 1 + static_cast<int32_t>(random() % 40),
                              1 << (random() % 6)});
        }
        const int64_t size = totalOf(pieces);
        std::vector<unsigned char> buffer(static_cast<size_t>(size) + 64);
        for (uintptr_t shift = 0; shift < 32; ++shift) {
            VyrWorkAllocator cursor;
            vyrWorkAllocator_Initialize(buffer.data() + shift, static_cast<uint32_t>(size), &cursor);
            for (const Piece& p : pieces) {
                void* got = vyrWorkAllocator_Allocate(&cursor, static_cast<uint32_t>(p.count * p.size),
                                                      static_cast<uint32_t>(p.alignment));
                ASSERT_NE(got, nullptr) << "trial " << trial << " shift " << shift;
                EXPECT_EQ(reinterpret_cast<uintptr_t>(got) % static_cast<uintptr_t>(p.alignment), 0u);
            }
        }
    }
}

}  // namespace
