#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/lurnex/Lurnex.h"
#include "runtime/lurnex/tests/LurnexTestUtil.h"

using lurnex_test::be32At;
using lurnex_test::be64At;
using lurnex_test::Bytes;
using lurnex_test::cafFile;
using lurnex_test::doubleBits;
using lurnex_test::floatBits;
using lurnex_test::LurnexTest;
using lurnex_test::tagAt;

namespace {

LurnexHandle openBytes(const Bytes& b) {
    return LURNEX_OpenRefMem(b.b.data(), static_cast<int32_t>(b.size()));
}

}  // namespace

TEST_F(LurnexTest, CafOneStereoFrameIsSeventyTwoBytes) {
    LurnexHandle h = LURNEX_Create(path("one.caf").c_str(), 48000, 2, 16, 0);
    ASSERT_NE(h, nullptr);
    int32_t frame[2] = {0x12340000, -0x10000};
    LURNEX_PutSampleFrame(h, frame, 2);
    ASSERT_EQ(LURNEX_Close(h), 0);
    std::vector<uint8_t> f = readFile(path("one.caf"));
    ASSERT_EQ(f.size(), 72u);
    EXPECT_EQ(tagAt(f, 52), "data");
    EXPECT_EQ(be64At(f, 56), 8u);
    EXPECT_EQ(be64At(f, 20), doubleBits(48000.0));
    EXPECT_EQ(f[68], 0x12);
    h = LURNEX_Open(path("one.caf").c_str());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LURNEX_GetFileFormat(h), LURNEX_FORMAT_CAF);
    int32_t back[2];
    ASSERT_EQ(LURNEX_GetSampleFrame(h, back, 2), 0);
    EXPECT_EQ(back[0], frame[0]);
    EXPECT_EQ(back[1], frame[1]);
    LURNEX_Close(h);
}

TEST_F(LurnexTest, CafMarkerAppendedWithItsNameAndId) {
    LurnexHandle h = LURNEX_Create(path("m.caf").c_str(), 48000, 2, 16, 0);
    int32_t frame[2] = {0, 0};
    LURNEX_PutSampleFrame(h, frame, 2);
    LURNEX_SetNumMarkers(h, 1);
    LURNEX_SetMarkerPosition(h, 0, 5);
    ASSERT_EQ(LURNEX_Close(h), 0);
    std::vector<uint8_t> f = readFile(path("m.caf"));
    ASSERT_EQ(f.size(), 72u + 38 + 48);
    EXPECT_EQ(tagAt(f, 72), "strg");
    EXPECT_EQ(be64At(f, 76), 26u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.data()) + 72 + 28), "M00000000");
    EXPECT_EQ(be32At(f, 72 + 12 + 4), 1u);  // string id of marker 0
    EXPECT_EQ(be64At(f, 72 + 12 + 8), 0u);  // its offset in the string pool
    EXPECT_EQ(tagAt(f, 110), "mark");
    EXPECT_EQ(be32At(f, 110 + 12 + 8), 0u);  // no marker type
    EXPECT_EQ(be64At(f, 110 + 12 + 8 + 4), doubleBits(5.0));
    EXPECT_EQ(be32At(f, 110 + 12 + 8 + 12), 1u);  // marker id = the id of its string
    h = LURNEX_Open(path("m.caf").c_str());
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(LURNEX_GetNumMarkers(h), 1);
    int32_t id = -1;
    int64_t pos = -1;
    LURNEX_GetMarkerId(h, 0, &id);
    LURNEX_GetMarkerPosition64(h, 0, &pos);
    EXPECT_EQ(id, 1);  // string ids, and so marker ids, count from 1
    EXPECT_EQ(pos, 5);
    const char* text = nullptr;
    ASSERT_EQ(LURNEX_GetMarkerLabel(h, 0, &text), 0);
    EXPECT_STREQ(text, "M00000000");
    LURNEX_Close(h);
}

TEST_F(LurnexTest, CafSustainLoopAndLabelsRoundTrip) {
    LurnexHandle h = LURNEX_Create(path("loop.caf").c_str(), 44100, 1, 24, 0);
    int32_t v = 0;
    for (int i = 0; i < 30; ++i)
        LURNEX_PutSampleFrame(h, &v, 1);
    LURNEX_SetNumMarkers(h, 1);
    LURNEX_SetMarkerPosition(h, 0, 3);
    LURNEX_SetNumLabels(h, 1);
    LURNEX_SetLabel(h, 0, "hit");
    LURNEX_SetNumLoops(h, 1);
    LURNEX_SetLoop(h, 0, 10, 20);
    ASSERT_EQ(LURNEX_Close(h), 0);
    h = LURNEX_Open(path("loop.caf").c_str());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LURNEX_GetNumMarkers(h), 3);
    int64_t s = 0, e = 0;
    ASSERT_EQ(LURNEX_GetLoop64(h, 0, &s, &e), 0);
    EXPECT_EQ(s, 10);
    EXPECT_EQ(e, 20);
    const char* text = nullptr;
    ASSERT_EQ(LURNEX_GetMarkerLabel(h, 0, &text), 0);
    EXPECT_STREQ(text, "hit");
    LURNEX_Close(h);
}

TEST_F(LurnexTest, CafFloatWrittenIsReadable) {
    writeFrames(path("f.caf"), LURNEX_FORMAT_CAF, 48000, 2, 0x10020,
                {0x40000000, -0x20000000, 0x7FFFFFFF, 0});
    LurnexHandle h = LURNEX_Open(path("f.caf").c_str());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LURNEX_GetFormatFlags(h), LURNEX_FLAG_FLOAT);
    EXPECT_EQ(LURNEX_GetBitsPerSample(h), 32);
    std::vector<int32_t> all = readAll(h);
    EXPECT_EQ(all, (std::vector<int32_t>{0x40000000, -0x20000000, 0x7FFFFFFF, 0}));
    LURNEX_Close(h);
}

TEST_F(LurnexTest, CafLittleEndianFloatReads) {
    Bytes sound;
    for (float x : {0.5f, -0.25f})
        sound.le32(floatBits(x));
    Bytes f = cafFile(3, 1, 32, sound.b);
    LurnexHandle h = openBytes(f);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LURNEX_GetFormatFlags(h), 0x10000);
    EXPECT_EQ(LURNEX_GetEndianType(h), 1);
    EXPECT_EQ(readAll(h), (std::vector<int32_t>{0x40000000, -0x20000000}));
    LURNEX_Close(h);
}

TEST_F(LurnexTest, CafDataRunningToTheEnd) {
    std::vector<uint8_t> sound = {0, 1, 0, 2, 0, 3, 0};  // 3 frames and a stray byte
    Bytes f = cafFile(0, 1, 16, sound, {}, -1);
    init(1);
    LurnexHandle h = openBytes(f);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LURNEX_GetNumSamples(h), 3);
    LURNEX_Close(h);
}

TEST_F(LurnexTest, CafBFormatLayoutAppliesTheMatrix) {
    Bytes chan;
    chan.str("chan").be64(12).be32((107u << 16) | 4u).be32(0).be32(0);
    Bytes sound;
    for (float x : {0.25f, 0.1f, 0.2f, 0.3f})
        sound.be32(floatBits(x));
    Bytes f = cafFile(1, 4, 32, sound.b, chan.b);
    LurnexHandle h = openBytes(f);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LURNEX_GetFormatFlags(h), 0x30000);
    int32_t v[4];
    ASSERT_EQ(LURNEX_GetSampleFrame(h, v, 4), 0);
    float sqrt2;
    uint32_t bits = 0x3FB504F3u;
    std::memcpy(&sqrt2, &bits, 4);
    auto expect = [](float x) { return static_cast<int32_t>(static_cast<double>(x) * 2147483648.0); };
    EXPECT_EQ(v[0], expect(sqrt2 * 0.25f));
    EXPECT_EQ(v[1], expect(0.2f));
    EXPECT_EQ(v[2], expect(0.3f));
    EXPECT_EQ(v[3], expect(0.1f));
    LURNEX_Close(h);
}

TEST_F(LurnexTest, CafAmbisonicFileHasIdentityMatrixAndReadsBackUnchanged) {
    LurnexHandle h = LURNEX_Create(path("amb.caf").c_str(), 48000, 4, 0x20010, 0);
    ASSERT_NE(h, nullptr);
    int32_t frame[4] = {0x10000000, -0x20000000, 0x30000000, 0x7FFF0000};
    LURNEX_PutSampleFrame(h, frame, 4);
    ASSERT_EQ(LURNEX_Close(h), 0);
    std::vector<uint8_t> f = readFile(path("amb.caf"));
    EXPECT_EQ(tagAt(f, 52), "uuid");
    EXPECT_EQ(be64At(f, 56), 88u);
    EXPECT_EQ(tagAt(f, 168 - 16), "data");
    h = LURNEX_Open(path("amb.caf").c_str());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LURNEX_GetFormatFlags(h), LURNEX_FLAG_AMBISONICS);
    int32_t back[4];
    ASSERT_EQ(LURNEX_GetSampleFrame(h, back, 4), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(back[i], frame[i]) << i;
    LURNEX_Close(h);
}

TEST_F(LurnexTest, CafRejectsBadInput) {
    std::vector<uint8_t> sound(8, 0);
    auto matrix = [](int32_t rows, int32_t cols, uint64_t size) {
        Bytes u;
        u.str("uuid")
            .be64(size)
            .str("IEM.AT/AMBIX/XML")
            .be32(static_cast<uint32_t>(rows))
            .be32(static_cast<uint32_t>(cols));
        for (int64_t i = 0; i < int64_t{rows} * cols && i < 64; ++i)
            u.be32(0);
        return u.b;
    };
    Bytes strg;
    strg.str("strg").be64(4 + 12 + 3).be32(1).be32(1).be64(0).str("abc");  // no NUL inside the chunk
    Bytes mark;
    mark.str("mark").be64(8).be32(0).be32(1000);
    struct Case {
        const char* name;
        Bytes file;
        const char* code;
    };
    const Case cases[] = {
        {"frames per packet", cafFile(0, 1, 16, sound, {}, -2, 1024), "E2024062870"},
        {"inputs beyond channels", cafFile(0, 2, 16, sound, matrix(2, 3, 24 + 24)), "E2023010658"},
        {"more than 16 outputs", cafFile(0, 2, 16, sound, matrix(17, 2, 24 + 136)), "E2023010658"},
        {"coefficients beyond chunk", cafFile(0, 2, 16, sound, matrix(2, 2, 24)), "E2023010658"},
        {"string without NUL", cafFile(0, 2, 16, sound, strg.b), "W2023011725"},
        {"mark count", cafFile(0, 2, 16, sound, mark.b), "W2023011728"},
        {"float of 16 bits", cafFile(1, 1, 16, sound), "E2023011770"},
    };
    for (const Case& c : cases) {
        reports.clear();
        LurnexHandle h = openBytes(c.file);
        EXPECT_EQ(h, nullptr) << c.name;
        EXPECT_TRUE(reported(c.code)) << c.name;
    }
}
