#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "runtime/lurnex/Lurnex.h"
#include "runtime/lurnex/tests/LurnexTestUtil.h"

using lurnex_test::Bytes;
using lurnex_test::LurnexTest;
using lurnex_test::tagAt;
using lurnex_test::wavFile;

TEST_F(LurnexTest, CreateChoosesTheContainerFromTheExtension) {
    struct Case {
        const char* name;
        const char* magic;
    };
    std::filesystem::create_directories(dir_ / "a.b");
    const Case cases[] = {
        {"take.Wave", "RIFF"}, {"loop.AIFC", "FORM"}, {"x.aif", "FORM"},     {"snd.caf", "caff"},
        {"x.ca", "RIFF"},      {"noext", "RIFF"},     {"a.b/noext", "RIFF"},
    };
    for (const Case& c : cases) {
        LurnexHandle h = LURNEX_Create(path(c.name).c_str(), 44100, 1, 16, 0);
        ASSERT_NE(h, nullptr) << c.name;
        ASSERT_EQ(LURNEX_Close(h), 0);
        EXPECT_EQ(tagAt(readFile(path(c.name)), 0), c.magic) << c.name;
    }
}

TEST_F(LurnexTest, NullArgumentsReportTheirOwnCode) {
    EXPECT_EQ(LURNEX_Open(nullptr), nullptr);
    EXPECT_TRUE(reported("E2006110124 : NULL pointer is passed."));
    EXPECT_EQ(LURNEX_Close(nullptr), -1);
    EXPECT_TRUE(reported("E2006110132 : NULL pointer is passed."));
    EXPECT_EQ(LURNEX_GetSamplingRate(nullptr), -1);
    EXPECT_TRUE(reported("E2006110138 : NULL pointer is passed."));
    EXPECT_EQ(LURNEX_GetFormatFlags(nullptr), -1);
    EXPECT_TRUE(reported("E2019112000 : NULL pointer is passed."));
    EXPECT_EQ(LURNEX_IsEndOfData(nullptr), 0);
    EXPECT_EQ(LURNEX_ResetLoopInfo(nullptr), -1);
    EXPECT_TRUE(reported("E2021110401 : NULL pointer is passed."));
}

TEST_F(LurnexTest, ErrorModeMinusOneSilencesEveryReport) {
    LURNEX_SetErrorMode(-1);
    EXPECT_EQ(LURNEX_GetErrorMode(), -1);
    EXPECT_EQ(LURNEX_Open(path("missing.wav").c_str()), nullptr);
    EXPECT_EQ(LURNEX_Close(nullptr), -1);
    EXPECT_TRUE(reports.empty());
    LURNEX_SetErrorMode(0);
    EXPECT_EQ(LURNEX_Open(path("missing.wav").c_str()), nullptr);
    EXPECT_TRUE(reported("E2006110802 : Can not open file."));
    EXPECT_TRUE(reported("E2006110126 : Can not open file."));
}

TEST_F(LurnexTest, OpenRejectsTinyAndUnknownFiles) {
    writeFile(path("tiny.wav"), std::vector<uint8_t>(12, 0));
    EXPECT_EQ(LURNEX_Open(path("tiny.wav").c_str()), nullptr);
    EXPECT_TRUE(reported("E2006110803 : File size is too small."));
    writeFile(path("junk.wav"), std::vector<uint8_t>(64, 'x'));
    EXPECT_EQ(LURNEX_Open(path("junk.wav").c_str()), nullptr);
    EXPECT_TRUE(reported("E2006110883 : Can not confirm the file identifier."));
    EXPECT_TRUE(reported("E2006110127 : Can not decode file header."));
}

TEST_F(LurnexTest, CreateChecksItsFormat) {
    struct Case {
        int rate, channels, format, container;
        const char* code;
    };
    const Case cases[] = {
        {0, 1, 16, LURNEX_FORMAT_WAV, "E2006110778"},
        {500000, 1, 16, LURNEX_FORMAT_WAV, "E2006110779"},
        {44100, 0, 16, LURNEX_FORMAT_WAV, "E2006110780"},
        {44100, 1, 0, LURNEX_FORMAT_WAV, "E2006110781"},
        {44100, 1, 33, LURNEX_FORMAT_WAV, "E2006110782"},
        {44100, 1, 0x10010, LURNEX_FORMAT_WAV, "E2019040441"},
        {44100, 1, 0x10020, LURNEX_FORMAT_AIFF, "E2019040450"},
        {44100, 1, 0x10010, LURNEX_FORMAT_CAF, "E2026121709"},
        {44100, 25, 0x20010, LURNEX_FORMAT_CAF, "E2026121710"},
        {44100, 1, 16, 7, "E2006110892 : Illegal file format."},
    };
    for (const Case& c : cases) {
        reports.clear();
        LurnexHandle h =
            LURNEX_CreateWithFormat(path("bad").c_str(), c.rate, c.channels, c.format, 0, c.container);
        EXPECT_EQ(h, nullptr) << c.code;
        EXPECT_TRUE(reported(c.code)) << c.code;
        EXPECT_TRUE(reported("E2006110119 : Can not create file header.")) << c.code;
    }
}

TEST_F(LurnexTest, FileClosedEarlyRecordsTheFramesReallyWritten) {
    for (int container : {LURNEX_FORMAT_WAV, LURNEX_FORMAT_AIFF, LURNEX_FORMAT_CAF}) {
        std::string p = path(std::string("early") + std::to_string(container));
        LurnexHandle h = LURNEX_CreateWithFormat(p.c_str(), 44100, 2, 16, 1000, container);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(LURNEX_GetNumSamples(h), 1000);
        int32_t frame[2] = {1 << 16, 2 << 16};
        for (int i = 0; i < 500; ++i)
            LURNEX_PutSampleFrame(h, frame, 2);
        ASSERT_EQ(LURNEX_Close(h), 0);
        h = LURNEX_Open(p.c_str());
        ASSERT_NE(h, nullptr) << container;
        EXPECT_EQ(LURNEX_GetNumSamples(h), 500) << container;
        LURNEX_Close(h);
    }
}

TEST_F(LurnexTest, SetNumSamplesCutsOrExtendsExactly) {
    LurnexHandle h = LURNEX_Create(path("n.wav").c_str(), 8000, 1, 16, 0);
    int32_t v = 5 << 16;
    for (int i = 0; i < 10; ++i)
        LURNEX_PutSampleFrame(h, &v, 1);
    ASSERT_EQ(LURNEX_SetNumSamples(h, 4), 0);
    EXPECT_EQ(LURNEX_GetPosition(h), 4);
    ASSERT_EQ(LURNEX_Close(h), 0);
    EXPECT_EQ(readFile(path("n.wav")).size(), 80u + 8);
    h = LURNEX_Open(path("n.wav").c_str());
    EXPECT_EQ(LURNEX_GetNumSamples(h), 4);
    EXPECT_EQ(LURNEX_SetNumSamples(h, 2), -1);
    EXPECT_TRUE(reported("E2006110806 : The number of samples can not be changed in read only mode."));
    LURNEX_Close(h);
}

TEST_F(LurnexTest, WrongDirectionCallsFailWithAReport) {
    LurnexHandle w = LURNEX_Create(path("dir.wav").c_str(), 8000, 2, 16, 0);
    ASSERT_NE(w, nullptr);
    int32_t frame[2] = {0, 0};
    int16_t l, r;
    EXPECT_EQ(LURNEX_GetSampleFrame(w, frame, 2), -1);
    EXPECT_TRUE(reported("E2026121707 : The handle is not opened for reading."));
    EXPECT_EQ(LURNEX_GetStereoSample(w, &l, &r), -1);
    ASSERT_EQ(LURNEX_PutSampleFrame(w, frame, 2), 0);
    ASSERT_EQ(LURNEX_Close(w), 0);
    LurnexHandle rd = LURNEX_Open(path("dir.wav").c_str());
    ASSERT_NE(rd, nullptr);
    reports.clear();
    EXPECT_EQ(LURNEX_PutSampleFrame(rd, frame, 2), -1);
    EXPECT_EQ(LURNEX_PutStereoSample(rd, 1, 2), -1);
    EXPECT_TRUE(reported("E2026121708 : The handle is not opened for writing."));
    EXPECT_EQ(LURNEX_ResetLoopInfo(rd), -1);
    EXPECT_TRUE(reported("E2021110402 : Cannot modify loop info in read only mode."));
    LURNEX_Close(rd);
}

TEST_F(LurnexTest, ReadsStopAtTheEndOfTheDataEvenWithChunksBehindIt) {
    std::vector<uint8_t> data = {1, 0, 2, 0};
    Bytes f = wavFile(1, 16, 8000, data);
    f.str("LIST").le32(8).str("INFO").le32(0x01020304);
    uint32_t riff = static_cast<uint32_t>(f.size() - 8);
    std::memcpy(f.b.data() + 4, &riff, 4);
    LurnexHandle h = LURNEX_OpenRefMem(f.b.data(), static_cast<int32_t>(f.size()));
    ASSERT_NE(h, nullptr);
    int32_t v;
    EXPECT_EQ(LURNEX_IsEndOfData(h), 0);
    EXPECT_EQ(LURNEX_GetSampleFrame(h, &v, 1), 0);
    EXPECT_EQ(LURNEX_GetSampleFrame(h, &v, 1), 0);
    EXPECT_EQ(LURNEX_IsEndOfData(h), 1);
    EXPECT_EQ(LURNEX_GetSampleFrame(h, &v, 1), -1);
    int16_t l, r;
    EXPECT_EQ(LURNEX_GetStereoSample(h, &l, &r), -1);
    std::vector<int32_t> buf(4, 77);
    EXPECT_EQ(LURNEX_Seek(h, 1, 0), 0);
    EXPECT_EQ(LURNEX_GetSampleFrames(h, buf.data(), 1, 16), -1);  // only one frame left
    EXPECT_EQ(buf[0], 2 << 16);
    EXPECT_EQ(buf[1], 77);
    LURNEX_Close(h);
}

TEST_F(LurnexTest, FloatConversionsBothWays) {
    LurnexHandle h = LURNEX_Create(path("f.wav").c_str(), 48000, 1, 0x10020, 0);
    ASSERT_NE(h, nullptr);
    int32_t half = 0x40000000;
    LURNEX_PutSampleFrame(h, &half, 1);
    ASSERT_EQ(LURNEX_Close(h), 0);
    std::vector<uint8_t> f = readFile(path("f.wav"));
    float stored;
    std::memcpy(&stored, f.data() + 80, 4);
    EXPECT_EQ(stored, 0.5f);

    const float in[] = {0.5f, 1.0f, -1.0f, 2.0f, std::numeric_limits<float>::quiet_NaN(), -0.25f};
    const int32_t out[] = {0x40000000, 2147483647, INT32_MIN, 2147483647, INT32_MIN, -0x20000000};
    Bytes data;
    for (float x : in) {
        uint32_t bits;
        std::memcpy(&bits, &x, 4);
        data.le32(bits);
    }
    Bytes file;
    Bytes body;
    body.str("WAVE").str("fmt ").le32(16).le16(3).le16(1).le32(8000).le32(32000).le16(4).le16(32);
    body.str("data").le32(static_cast<uint32_t>(data.size())).raw(data.b);
    file.str("RIFF").le32(static_cast<uint32_t>(body.size())).raw(body.b);
    h = LURNEX_OpenRefMem(file.b.data(), static_cast<int32_t>(file.size()));
    ASSERT_NE(h, nullptr);
    for (int32_t expected : out) {
        int32_t v = 0;
        ASSERT_EQ(LURNEX_GetSampleFrame(h, &v, 1), 0);
        EXPECT_EQ(v, expected);
    }
    LURNEX_Close(h);
}

TEST_F(LurnexTest, PartialFramesStayOnFrameBoundaries) {
    writeFrames(path("st.wav"), LURNEX_FORMAT_WAV, 8000, 2, 16, {1 << 16, 2 << 16, 3 << 16, 4 << 16});
    LurnexHandle h = LURNEX_Open(path("st.wav").c_str());
    int32_t v = 0;
    ASSERT_EQ(LURNEX_GetSampleFrame(h, &v, 1), 0);
    EXPECT_EQ(v, 1 << 16);
    ASSERT_EQ(LURNEX_GetSampleFrame(h, &v, 1), 0);
    EXPECT_EQ(v, 3 << 16);
    LURNEX_Close(h);

    h = LURNEX_Create(path("one.wav").c_str(), 8000, 2, 16, 0);
    int32_t left = 0x12340000;
    LURNEX_PutSampleFrame(h, &left, 1);
    LURNEX_Close(h);
    std::vector<uint8_t> f = readFile(path("one.wav"));
    ASSERT_EQ(f.size(), 84u);
    EXPECT_EQ(f[82], 0);
    EXPECT_EQ(f[83], 0);
}

TEST_F(LurnexTest, WritingBehindTheEndGrowsAndSeekingBackOverwrites) {
    LurnexHandle h = LURNEX_Create(path("grow.wav").c_str(), 8000, 1, 16, 0);
    for (int i = 0; i < 10; ++i) {
        int32_t v = i << 16;
        LURNEX_PutSampleFrame(h, &v, 1);
    }
    EXPECT_EQ(LURNEX_GetNumSamples(h), 10);
    ASSERT_EQ(LURNEX_Seek(h, 0, 0), 0);
    for (int i = 0; i < 3; ++i) {
        int32_t v = 100 << 16;
        LURNEX_PutSampleFrame(h, &v, 1);
    }
    EXPECT_EQ(LURNEX_GetNumSamples(h), 10);
    EXPECT_EQ(LURNEX_GetPosition(h), 3);
    ASSERT_EQ(LURNEX_Close(h), 0);
    h = LURNEX_Open(path("grow.wav").c_str());
    std::vector<int32_t> all = readAll(h);
    ASSERT_EQ(all.size(), 10u);
    EXPECT_EQ(all[2], 100 << 16);
    EXPECT_EQ(all[3], 3 << 16);
    EXPECT_EQ(LURNEX_Seek(h, 0, 9), -1);
    LURNEX_Close(h);
}

TEST_F(LurnexTest, StereoAccessOnWiderAndMonoFiles) {
    writeFrames(path("m24.wav"), LURNEX_FORMAT_WAV, 8000, 1, 24, {0x12345600});
    LurnexHandle h = LURNEX_Open(path("m24.wav").c_str());
    int16_t l = 1, r = 1;
    ASSERT_EQ(LURNEX_GetStereoSample(h, &l, &r), 0);
    EXPECT_EQ(l, 0x1234);
    EXPECT_EQ(r, 0);
    LURNEX_Close(h);
    writeFrames(path("m16.wav"), LURNEX_FORMAT_WAV, 8000, 1, 16, {-0x12340000});
    h = LURNEX_Open(path("m16.wav").c_str());
    ASSERT_EQ(LURNEX_GetStereoSample(h, &l, &r), 0);
    EXPECT_EQ(l, -0x1234);
    EXPECT_EQ(r, -0x1234);
    LURNEX_Close(h);
}

TEST_F(LurnexTest, MarkerLabelAndLoopTables) {
    LurnexHandle h = LURNEX_Create(path("t.wav").c_str(), 8000, 1, 16, 0);
    EXPECT_EQ(LURNEX_SetNumMarkers(h, -1), -1);
    EXPECT_TRUE(reported("E2024062730 : The number of markers is invalid."));
    ASSERT_EQ(LURNEX_SetNumMarkers(h, 2), 0);
    int32_t id = 0, index = 0, pos = 0;
    EXPECT_EQ(LURNEX_GetMarkerId(h, 1, &id), 0);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(LURNEX_GetMarkerId(h, 2, &id), -1);
    EXPECT_EQ(id, -1);
    EXPECT_TRUE(reported("E2024062858 : Specified marker index is out of range."));
    EXPECT_EQ(LURNEX_GetMarkerPosition(h, 5, &pos), -1);
    EXPECT_EQ(pos, -1);
    EXPECT_TRUE(reported("E2006110808 : Specified marker index is out of range."));
    EXPECT_EQ(LURNEX_SetMarkerPosition(h, -1, 3), -1);
    EXPECT_TRUE(reported("E2006110809 : Specified marker index is out of range."));
    EXPECT_EQ(LURNEX_GetMarkerIndexById(h, 1, &index), 0);
    EXPECT_EQ(index, 1);
    reports.clear();
    EXPECT_EQ(LURNEX_GetMarkerIndexById(h, 9, &index), -1);
    EXPECT_EQ(index, -1);
    const char* text = "x";
    EXPECT_EQ(LURNEX_GetMarkerLabel(h, 0, &text), -1);
    EXPECT_EQ(text, nullptr);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(LURNEX_SetLabel(h, 0, "a"), -1);
    EXPECT_TRUE(reported("E2024062854 : Specified label index is out of range."));
    ASSERT_EQ(LURNEX_SetNumLabels(h, 2), 0);
    ASSERT_EQ(LURNEX_SetLabel(h, 1, "second"), 0);
    EXPECT_EQ(LURNEX_GetMarkerLabel(h, 1, &text), 0);
    EXPECT_STREQ(text, "second");
    int64_t s64 = 0, e64 = 0;
    EXPECT_EQ(LURNEX_GetLoop64(h, 0, &s64, &e64), -1);
    EXPECT_EQ(s64, -1);
    EXPECT_TRUE(reported("E2006110810 : Specified loop ID is out of range."));
    EXPECT_EQ(LURNEX_SetLoop(h, 0, 1, 2), -1);
    EXPECT_TRUE(reported("E2006110811 : Specified loop ID is out of range."));
    ASSERT_EQ(LURNEX_SetNumLoops(h, 2), 0);
    ASSERT_EQ(LURNEX_SetLoop(h, 1, 4, 8), 0);
    ASSERT_EQ(LURNEX_SetNumLoops(h, 3), 0);  // keeps existing entries
    EXPECT_EQ(LURNEX_GetLoop64(h, 1, &s64, &e64), 0);
    EXPECT_EQ(s64, 4);
    EXPECT_EQ(e64, 8);
    int32_t v = 0;
    LURNEX_PutSampleFrame(h, &v, 1);
    EXPECT_EQ(LURNEX_ResetLoopInfo(h), -1);
    EXPECT_TRUE(reported("E2021110403 : Cannot change loop info after writing samples."));
    LURNEX_Close(h);
}

TEST_F(LurnexTest, MemoryRoundTripAndTooSmallBlock) {
    std::vector<uint8_t> block(200, 0xEE);
    LurnexHandle h = LURNEX_CreateOnMemory(block.data(), 200, 8000, 1, 16, 10, LURNEX_FORMAT_WAV);
    ASSERT_NE(h, nullptr);
    for (int i = 0; i < 10; ++i) {
        int32_t v = (i + 1) << 16;
        ASSERT_EQ(LURNEX_PutSampleFrame(h, &v, 1), 0);
    }
    ASSERT_EQ(LURNEX_Close(h), 0);
    h = LURNEX_OpenRefMem(block.data(), 100);
    ASSERT_NE(h, nullptr);
    std::vector<int32_t> all = readAll(h);
    ASSERT_EQ(all.size(), 10u);
    EXPECT_EQ(all[9], 10 << 16);
    LURNEX_Close(h);

    std::vector<uint8_t> small(90, 0);
    h = LURNEX_CreateOnMemory(small.data(), 90, 8000, 1, 16, 0, LURNEX_FORMAT_WAV);
    ASSERT_NE(h, nullptr);
    int32_t v = 1;
    for (int i = 0; i < 5; ++i)
        LURNEX_PutSampleFrame(h, &v, 1);
    EXPECT_EQ(LURNEX_PutSampleFrame(h, &v, 1), -1);  // 80 + 12 bytes do not fit into 90
    EXPECT_EQ(LURNEX_Close(h), -1);
}

TEST_F(LurnexTest, DiskFullFileIsNotReportedValid) {
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "/dev/full is not available";
    LurnexHandle h = LURNEX_CreateWithFormat("/dev/full", 48000, 2, 16, 0, LURNEX_FORMAT_WAV);
    ASSERT_NE(h, nullptr);
    std::vector<int32_t> frames(2 * 600000, 1 << 20);
    int32_t rc = LURNEX_PutSampleFrames(h, frames.data(), 2, static_cast<int32_t>(frames.size() * 4));
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(LURNEX_Close(h), -1);
    EXPECT_TRUE(reported("E2006110311 : Writing error occurred."));
}

TEST_F(LurnexTest, StereoWriteToOtherWidthsKeepsOnlyTheSampleBits) {
    // Only 8- and 16-bit files take 16-bit pairs as they are; narrower samples keep their top bits
    // and leave the rest of the stored byte or word 0.
    struct Case {
        int container;
        int bits;
        int32_t left;
        int64_t data_offset;
        std::vector<uint8_t> stored;
    };
    const Case cases[] = {
        {LURNEX_FORMAT_WAV, 12, 0x1237, 80, {0x30, 0x12}},
        {LURNEX_FORMAT_WAV, 4, 0x1234, 80, {0x90}},
        {LURNEX_FORMAT_AIFF, 12, 0x1237, 54, {0x12, 0x30}},
        {LURNEX_FORMAT_AIFF, 4, 0x1234, 54, {0x10}},
    };
    for (const Case& c : cases) {
        std::string p = path("w" + std::to_string(c.container) + "_" + std::to_string(c.bits));
        LurnexHandle h = LURNEX_CreateWithFormat(p.c_str(), 8000, 1, c.bits, 0, c.container);
        ASSERT_NE(h, nullptr);
        ASSERT_EQ(LURNEX_PutStereoSample(h, c.left, 0), 0);
        ASSERT_EQ(LURNEX_Close(h), 0);
        std::vector<uint8_t> f = readFile(p);
        ASSERT_EQ(f.size(), c.data_offset + c.stored.size()) << c.container << " " << c.bits;
        EXPECT_EQ(std::vector<uint8_t>(f.begin() + c.data_offset, f.end()), c.stored)
            << c.container << " " << c.bits;
    }
}

TEST_F(LurnexTest, EveryLoopLeavesMarkersAtItsEndsInAiffAndCaf) {
    // AIFF keeps two loops and CAF one, but the markers of all loops reach the file.
    const int64_t loops[3][2] = {{0, 2}, {4, 6}, {8, 10}};
    for (int container : {LURNEX_FORMAT_AIFF, LURNEX_FORMAT_CAF}) {
        std::string p = path("loops" + std::to_string(container));
        LurnexHandle h = LURNEX_CreateWithFormat(p.c_str(), 8000, 1, 16, 0, container);
        ASSERT_NE(h, nullptr);
        int32_t v = 0;
        for (int i = 0; i < 12; ++i)
            LURNEX_PutSampleFrame(h, &v, 1);
        ASSERT_EQ(LURNEX_SetNumLoops(h, 3), 0);
        for (int k = 0; k < 3; ++k)
            ASSERT_EQ(
                LURNEX_SetLoop(h, k, static_cast<int32_t>(loops[k][0]), static_cast<int32_t>(loops[k][1])),
                0);
        ASSERT_EQ(LURNEX_Close(h), 0);
        h = LURNEX_Open(p.c_str());
        ASSERT_NE(h, nullptr) << container;
        ASSERT_EQ(LURNEX_GetNumMarkers(h), 6) << container;
        for (int32_t i = 0; i < 6; ++i) {
            int64_t pos = -1;
            ASSERT_EQ(LURNEX_GetMarkerPosition64(h, i, &pos), 0);
            EXPECT_EQ(pos, loops[i / 2][i % 2]) << container << " marker " << i;
        }
        EXPECT_EQ(LURNEX_GetNumLoops(h), container == LURNEX_FORMAT_AIFF ? 2 : 1) << container;
        LURNEX_Close(h);
    }
}

// More channels than the library takes: the report names the limit, not a failed allocation.
TEST_F(LurnexTest, CreatingMoreChannelsThanTheLimitReportsTheLimit) {
    std::vector<uint8_t> memory(1 << 16);
    for (int container : {LURNEX_FORMAT_WAV, LURNEX_FORMAT_AIFF, LURNEX_FORMAT_CAF}) {
        reports.clear();
        EXPECT_EQ(LURNEX_CreateWithFormat(path("many").c_str(), 48000, 1025, 16, 0, container), nullptr);
        EXPECT_EQ(LURNEX_CreateOnMemory(memory.data(), static_cast<int32_t>(memory.size()), 48000, 1025, 16,
                                        0, container),
                  nullptr);
        EXPECT_EQ(std::count(reports.begin(), reports.end(),
                             "E2026121712 : The number of channels is over the limit of 1024."),
                  2)
            << container;
        EXPECT_FALSE(reported("E2024062701")) << container;
        EXPECT_FALSE(reported("E2024062702")) << container;
    }
    // The limit itself is allowed.
    LurnexHandle h = LURNEX_Create(path("limit.wav").c_str(), 48000, 1024, 16, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LURNEX_GetNumChannels(h), 1024);
    EXPECT_EQ(LURNEX_Close(h), 0);
}

TEST_F(LurnexTest, DataOffsetPointsAtTheFirstFrameAndUsesAreCounted) {
    const int32_t uses = LURNEX_GetUseCount();
    EXPECT_GT(uses, 0);  // the fixture keeps the library initialised
    LURNEX_Initialize(nullptr);
    EXPECT_EQ(LURNEX_GetUseCount(), uses + 1);
    LURNEX_Finalize(nullptr);
    EXPECT_EQ(LURNEX_GetUseCount(), uses);

    LurnexHandle w = LURNEX_Create(path("offset.wav").c_str(), 48000, 1, 16, 2);
    ASSERT_NE(w, nullptr);
    const int16_t first = 0x1234;
    const int32_t frames[2] = {first << 16, 0};
    LURNEX_PutSampleFrame(w, &frames[0], 1);
    LURNEX_PutSampleFrame(w, &frames[1], 1);
    const int64_t written = LURNEX_GetDataOffset(w);
    ASSERT_EQ(LURNEX_Close(w), 0);
    LurnexHandle r = LURNEX_Open(path("offset.wav").c_str());
    ASSERT_NE(r, nullptr);
    const int64_t offset = LURNEX_GetDataOffset(r);
    EXPECT_EQ(offset, written);
    const std::vector<uint8_t> bytes = readFile(path("offset.wav"));
    ASSERT_GT(bytes.size(), static_cast<size_t>(offset + 1));
    EXPECT_EQ(bytes[offset], 0x34);
    EXPECT_EQ(bytes[offset + 1], 0x12);
    EXPECT_EQ(tagAt(bytes, static_cast<size_t>(offset - 8)), "data");
    LURNEX_Close(r);
    EXPECT_EQ(LURNEX_GetDataOffset(nullptr), -1);
    EXPECT_TRUE(reported("E2026121801 : NULL pointer is passed."));
}
