#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "runtime/fs/VyrFsPath.h"

namespace {

class FsPathKeepSlash : public ::testing::Test {
protected:
    void TearDown() override { vyrFsPath_SetKeepSlash(0); }
};

struct JoinCase {
    const char* directory;
    const char* name;
    int keepSlash;
    const char* expected;
};

TEST_F(FsPathKeepSlash, JoinPutsOneSeparatorBetweenDirectoryAndName) {
    const JoinCase cases[] = {
        {"data/", "/sound.qsk", 0, "data/sound.qsk"},   {"data\\", "\\\\sound.qsk", 0, "data/sound.qsk"},
        {"data", "sound.qsk", 0, "data/sound.qsk"},     {"", "sound.qsk", 0, "sound.qsk"},
        {"dir\\sub", "a\\b.qsk", 0, "dir/sub/a/b.qsk"}, {"dir\\sub", "a\\b.qsk", 1, "dir\\sub/a\\b.qsk"},
        {"データ/", "/音.qsk", 0, "データ/音.qsk"},
    };
    for (const JoinCase& c : cases) {
        vyrFsPath_SetKeepSlash(c.keepSlash);
        char buffer[64];
        ASSERT_EQ(vyrFsPath_Join(buffer, sizeof(buffer), c.directory, c.name), buffer)
            << c.directory << c.name;
        EXPECT_STREQ(buffer, c.expected);
    }
}

TEST(FsPath, JoinAndCopyRefuseBuffersThatCannotHoldTheResult) {
    char buffer[8];
    EXPECT_EQ(vyrFsPath_Join(buffer, sizeof(buffer), "abc", "defgh"), nullptr);  // "abc/defgh" needs 10
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(vyrFsPath_Join(buffer, sizeof(buffer), "abc", "def"), buffer);
    EXPECT_STREQ(buffer, "abc/def");
    EXPECT_EQ(vyrFsPath_Copy(buffer, 4, "abcd"), nullptr);
    EXPECT_EQ(vyrFsPath_Copy(buffer, 5, "abcd"), buffer);
    EXPECT_EQ(vyrFsPath_Copy(nullptr, 5, "a"), nullptr);
    EXPECT_EQ(vyrFsPath_Copy(buffer, 5, nullptr), nullptr);
}

TEST(FsPath, CompareTreatsBothSlashesAlike) {
    EXPECT_EQ(vyrFsPath_Compare("a/b\\c", "a\\b/c"), 0);
    EXPECT_LT(vyrFsPath_Compare("a/b", "a/c"), 0);
    EXPECT_GT(vyrFsPath_Compare("a/bc", "a/b"), 0);
    // Bytes above 0x7F compare unsigned: UTF-8 text sorts after ASCII.
    EXPECT_GT(vyrFsPath_Compare("\xE3\x81\x82", "z"), 0);
}

TEST(FsPath, HashCountsSeparatorsAsZeroAndKeepsUtf8Bytes) {
    // positions 1..3: 'a'=97, '/'=0, 'b'=98 -> 97 + 0 + 3*98
    EXPECT_EQ(vyrFsPath_CalculateHash("a/b"), 97u + 3u * 98u);
    EXPECT_EQ(vyrFsPath_CalculateHash("a/b"), vyrFsPath_CalculateHash("a\\b"));
    // A byte above 0x7F counts as a signed value: 0xE3 -> -29.
    EXPECT_EQ(vyrFsPath_CalculateHash("\xE3/"), static_cast<uint32_t>(-29));
    EXPECT_EQ(vyrFsPath_CalculateHash(""), 0u);
}

TEST(FsPath, AppendSeparatorUsesThePathsOwnSeparator) {
    char a[16] = "dir\\sub";
    vyrFsPath_AppendSeparator(a, sizeof(a));
    EXPECT_STREQ(a, "dir\\sub\\");
    char b[16] = "dir";
    vyrFsPath_AppendSeparator(b, sizeof(b));
    EXPECT_STREQ(b, "dir/");
    char c[16] = "dir/";
    vyrFsPath_AppendSeparator(c, sizeof(c));
    EXPECT_STREQ(c, "dir/");
    char d[4] = "abc";  // no room
    vyrFsPath_AppendSeparator(d, sizeof(d));
    EXPECT_STREQ(d, "abc");
}

TEST(FsPath, ParseHexStopsAtTheFirstOtherByteAndAtTheLength) {
    int32_t count = -1;
    EXPECT_EQ(vyrFsPath_ParseHex("1aF.20", 6, &count), 0x1AFu);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(vyrFsPath_ParseHex("12345", 2, &count), 0x12u);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(vyrFsPath_ParseHex("xyz", 3, &count), 0u);
    EXPECT_EQ(count, 0);
    char out[17] = {};
    EXPECT_EQ(vyrFsPath_FormatHex16(0x1000, out), 16);
    EXPECT_STREQ(out, "0000000000001000");
    vyrFsPath_FormatHex16(0xFEDCBA9876543210ull, out);
    EXPECT_STREQ(out, "FEDCBA9876543210");
}

}  // namespace
