#include "object_model/versions/SdkFormatVersionTable.h"

#include <gtest/gtest.h>

namespace {

BinaryVersion V(int16_t a, int16_t b, int16_t c, int16_t d) {
    return BinaryVersion{{a, b, c, d}};
}

TEST(SdkFormatVersionTableTest, ATargetSdkMapsToTheFirstRowNotBelowIt) {
    const struct {
        BinaryVersion sdk;
        uint32_t qgn;
        uint32_t qsk;
    } cases[] = {
        {V(2, 24, 0, 0), PackVersion(V(1, 28, 0, 0)), PackVersion(V(1, 40, 1, 0))},
        {V(2, 24, 2, 0), PackVersion(V(1, 28, 0, 0)), PackVersion(V(1, 40, 1, 0))},
        {V(2, 26, 0, 0), PackVersion(V(1, 31, 4, 0)), PackVersion(V(1, 42, 1, 0))},
        {V(2, 28, 0, 0), PackVersion(V(1, 33, 0, 0)), PackVersion(V(1, 44, 1, 0))},
        {V(2, 28, 0, 1), PackVersion(V(1, 37, 0, 0)), PackVersion(V(1, 44, 1, 0))},
        {V(2, 29, 0, 0), PackVersion(V(1, 37, 0, 0)), PackVersion(V(1, 44, 1, 0))},
        {UnpackVersion(0xFFFFFFFFu), PackVersion(V(1, 37, 0, 0)), PackVersion(V(1, 44, 1, 0))},
        // An unset component is above every listed version.
        {V(2, 25, -1, 0), PackVersion(V(1, 37, 0, 0)), PackVersion(V(1, 44, 1, 0))},
    };
    for (const auto& c : cases) {
        const FormatVersions found = FindFormatVersions(GetSdkFormatVersionTable(), c.sdk);
        EXPECT_EQ(found.qgn, c.qgn) << PackVersion(c.sdk);
        EXPECT_EQ(found.qsk, c.qsk) << PackVersion(c.sdk);
    }
}

TEST(SdkFormatVersionTableTest, PackedFormKeepsOneBytePerComponent) {
    EXPECT_EQ(PackVersion(V(1, 44, 1, 0)), 0x012C0100u);
    EXPECT_EQ(PackVersion(V(-1, -1, -1, -1)), 0xFFFFFFFFu);
    EXPECT_EQ(UnpackVersion(0xFFFFFFFFu), V(255, 255, 255, 255));
    EXPECT_EQ(UnpackVersion(0x021C0000u), V(2, 28, 0, 0));
    const auto& table = GetSdkFormatVersionTable();
    EXPECT_EQ(LatestSdkVersion(table), 0xFFFFFFFFu);
    EXPECT_EQ(LatestQskFormatVersion(table), 0x012C0100u);
    EXPECT_EQ(LatestQgnFormatVersion(table), 0x01250000u);
}

TEST(SdkFormatVersionTableTest, WithoutRowsNothingIsFoundAndTheNewestRuntimeIsAssumed) {
    const std::vector<SdkFormatVersion> empty;
    const FormatVersions found = FindFormatVersions(empty, V(2, 24, 0, 0));
    EXPECT_EQ(found.qsk, 0u);
    EXPECT_EQ(found.qgn, 0u);
    EXPECT_EQ(LatestSdkVersion(empty), 0xFFFFFFFFu);
    EXPECT_EQ(LatestQskFormatVersion(empty), 0x01440100u);
    EXPECT_EQ(LatestQgnFormatVersion(empty), 0x01370000u);
}

}  // namespace
