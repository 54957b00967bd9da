#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/lurnex/Lurnex.h"
#include "runtime/lurnex/tests/LurnexTestUtil.h"

using lurnex_test::aiffFile;
using lurnex_test::be32At;
using lurnex_test::Bytes;
using lurnex_test::LurnexTest;
using lurnex_test::tagAt;

namespace {

constexpr uint8_t k8000[10] = {0x40, 0x0B, 0xFA, 0, 0, 0, 0, 0, 0, 0};

LurnexHandle openBytes(const Bytes& b) {
    return LURNEX_OpenRefMem(b.b.data(), static_cast<int32_t>(b.size()));
}

}  // namespace

TEST_F(LurnexTest, AiffTwoStereoFramesIsSixtyTwoBytes) {
    LurnexHandle h = LURNEX_Create(path("two.aif").c_str(), 44100, 2, 16, 0);
    ASSERT_NE(h, nullptr);
    LURNEX_PutStereoSample(h, 0x1234, -2);
    LURNEX_PutStereoSample(h, 5, 6);
    ASSERT_EQ(LURNEX_Close(h), 0);
    std::vector<uint8_t> f = readFile(path("two.aif"));
    ASSERT_EQ(f.size(), 62u);
    EXPECT_EQ(be32At(f, 4), 54u);
    EXPECT_EQ(be32At(f, 22), 2u);
    EXPECT_EQ(tagAt(f, 38), "SSND");
    EXPECT_EQ(be32At(f, 42), 16u);
    EXPECT_EQ(f[54], 0x12);
    EXPECT_EQ(f[55], 0x34);
    EXPECT_EQ(f[56], 0xFF);
    EXPECT_EQ(f[57], 0xFE);
    h = LURNEX_Open(path("two.aif").c_str());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LURNEX_GetEndianType(h), 2);
    int16_t l, r;
    ASSERT_EQ(LURNEX_GetStereoSample(h, &l, &r), 0);
    EXPECT_EQ(l, 0x1234);
    EXPECT_EQ(r, -2);
    LURNEX_Close(h);
}

TEST_F(LurnexTest, AiffLoopBecomesMarkersAndInstrumentLoop) {
    LurnexHandle h = LURNEX_Create(path("loop.aiff").c_str(), 44100, 2, 16, 0);
    LURNEX_PutStereoSample(h, 1, 1);
    LURNEX_PutStereoSample(h, 2, 2);
    LURNEX_SetNumLoops(h, 1);
    LURNEX_SetLoop(h, 0, 0, 2);
    ASSERT_EQ(LURNEX_Close(h), 0);
    std::vector<uint8_t> f = readFile(path("loop.aiff"));
    ASSERT_EQ(tagAt(f, 62), "MARK");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.data()) + 62 + 8 + 2 + 7, 5), "M0000");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.data()) + 62 + 8 + 2 + 12 + 7, 5), "M0001");
    ASSERT_EQ(tagAt(f, 62 + 8 + 26), "INST");
    EXPECT_EQ(f.size(), 62u + 34 + 28);
    EXPECT_EQ(be32At(f, 4), f.size() - 8);
    h = LURNEX_Open(path("loop.aiff").c_str());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LURNEX_GetNumMarkers(h), 2);
    int64_t s = 0, e = 0;
    ASSERT_EQ(LURNEX_GetLoop64(h, 0, &s, &e), 0);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 2);
    const char* text = "x";
    EXPECT_EQ(LURNEX_GetMarkerLabel(h, 0, &text), -1);
    EXPECT_EQ(text, nullptr);
    LURNEX_Close(h);
}

TEST_F(LurnexTest, AiffMarkerIdsSurvive) {
    LurnexHandle h = LURNEX_Create(path("ids.aif").c_str(), 8000, 1, 16, 0);
    int32_t v = 0;
    for (int i = 0; i < 20; ++i)
        LURNEX_PutSampleFrame(h, &v, 1);
    LURNEX_SetNumMarkers(h, 2);
    LURNEX_SetMarkerPosition(h, 0, 3);
    LURNEX_SetMarkerPosition(h, 1, 7);
    LURNEX_SetNumLoops(h, 1);
    LURNEX_SetLoop(h, 0, 7, 15);  // start shares marker 1, end gets a new marker
    ASSERT_EQ(LURNEX_Close(h), 0);
    h = LURNEX_Open(path("ids.aif").c_str());
    ASSERT_EQ(LURNEX_GetNumMarkers(h), 3);
    for (int i = 0; i < 3; ++i) {
        int32_t id = -1;
        LURNEX_GetMarkerId(h, i, &id);
        EXPECT_EQ(id, i);
    }
    int32_t s, e;
    ASSERT_EQ(LURNEX_GetLoop(h, 0, &s, &e), 0);
    EXPECT_EQ(s, 7);
    EXPECT_EQ(e, 15);
    LURNEX_Close(h);
}

TEST_F(LurnexTest, AiffSamplingRatesReadBackExactly) {
    for (int rate : {8000, 22050, 32000, 44100, 48000, 96000, 192000, 64, 4096, 16384, 11025, 384000}) {
        std::string p = path(std::string("r") + std::to_string(rate) + ".aif");
        writeFrames(p, LURNEX_FORMAT_AIFF, rate, 1, 16, {0});
        LurnexHandle h = LURNEX_Open(p.c_str());
        ASSERT_NE(h, nullptr) << rate;
        EXPECT_EQ(LURNEX_GetSamplingRate(h), rate);
        LURNEX_Close(h);
    }
    writeFrames(path("48k.aif"), LURNEX_FORMAT_AIFF, 48000, 1, 16, {0});
    std::vector<uint8_t> f = readFile(path("48k.aif"));
    const uint8_t expected[10] = {0x40, 0x0E, 0xBB, 0x80, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(expected, expected + 10, f.begin() + 28));
}

TEST_F(LurnexTest, AiffMarkerNamesOfEvenAndOddLength) {
    Bytes mark;
    mark.str("MARK").be32(2 + (6 + 1 + 2 + 1) + (6 + 1 + 3)).be16(2);
    mark.be16(1).be32(4).u8(2).str("ab").u8(0);  // even length: pad byte
    mark.be16(2).be32(9).u8(3).str("abc");       // odd length: none
    std::vector<uint8_t> sound(20, 0);
    Bytes file = aiffFile(1, 10, 16, k8000, sound, mark.b);
    LurnexHandle h = openBytes(file);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(LURNEX_GetNumMarkers(h), 2);
    int32_t id, pos;
    LURNEX_GetMarkerId(h, 1, &id);
    LURNEX_GetMarkerPosition(h, 1, &pos);
    EXPECT_EQ(id, 2);
    EXPECT_EQ(pos, 9);
    LURNEX_Close(h);
}

TEST_F(LurnexTest, AiffRejectsBadInput) {
    std::vector<uint8_t> sound(8, 0);
    Bytes aifc = aiffFile(1, 4, 16, k8000, sound);
    aifc.b[11] = 'C';
    Bytes offset_past = aiffFile(1, 4, 16, k8000, sound);
    offset_past.b[38 + 8 + 3] = 200;  // SSND offset beyond the chunk
    Bytes mark_overflow;
    mark_overflow.str("MARK").be32(2).be16(5000);
    Bytes no_ssnd;
    no_ssnd.str("FORM").be32(4 + 26).str("AIFF").str("COMM").be32(18).be16(1).be32(0).be16(16);
    for (uint8_t b : k8000)
        no_ssnd.u8(b);
    struct Case {
        const char* name;
        Bytes file;
        const char* code;
    };
    const Case cases[] = {
        {"AIFC", aifc, "E2006110820"},
        {"SSND offset", offset_past, "W2006110861"},
        {"MARK count", aiffFile(1, 4, 16, k8000, sound, mark_overflow.b), "W2006110840"},
        {"no SSND", no_ssnd, "E2026121702 : Can not find 'SSND' chunk."},
    };
    for (const Case& c : cases) {
        reports.clear();
        LurnexHandle h = openBytes(c.file);
        EXPECT_EQ(h, nullptr) << c.name;
        EXPECT_TRUE(reported(c.code)) << c.name;
    }
    init(1);
    reports.clear();
    EXPECT_EQ(openBytes(aifc), nullptr);
    EXPECT_TRUE(reported("E2006110820"));
    EXPECT_FALSE(reported("W2020112601"));
}

TEST_F(LurnexTest, AiffFrameCountBeyondTheSoundDataIsCut) {
    std::vector<uint8_t> sound = {0, 1, 0, 2, 0, 3};
    Bytes file = aiffFile(1, 1000, 16, k8000, sound, {}, 4);
    LurnexHandle h = openBytes(file);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LURNEX_GetNumSamples(h), 3);
    EXPECT_TRUE(reported("W2026121704"));
    std::vector<int32_t> all = readAll(h);
    EXPECT_EQ(all, (std::vector<int32_t>{1 << 16, 2 << 16, 3 << 16}));
    LURNEX_Close(h);
}

TEST_F(LurnexTest, AiffSizeLimitAndEightBitCoding) {
    EXPECT_EQ(LURNEX_Create(path("huge.aif").c_str(), 48000, 2, 16, int64_t{1} << 29), nullptr);
    EXPECT_TRUE(reported("E2021110420 : File size becomes over 2GB."));
    EXPECT_TRUE(reported("E2006110879 : Wrong chunk size."));
    LurnexHandle h = LURNEX_Create(path("s8.aif").c_str(), 8000, 1, 8, 0);
    LURNEX_PutStereoSample(h, -0x100, 0);
    int32_t v = 0x7F000000;
    LURNEX_PutSampleFrame(h, &v, 1);
    ASSERT_EQ(LURNEX_Close(h), 0);
    std::vector<uint8_t> f = readFile(path("s8.aif"));
    ASSERT_EQ(f.size(), 56u);
    EXPECT_EQ(f[54], 0xFF);
    EXPECT_EQ(f[55], 0x7F);
    h = LURNEX_Open(path("s8.aif").c_str());
    int16_t l, r;
    ASSERT_EQ(LURNEX_GetStereoSample(h, &l, &r), 0);
    EXPECT_EQ(l, -256);
    EXPECT_EQ(r, -256);
    LURNEX_Close(h);
}

TEST_F(LurnexTest, AiffGrowingPastTwoGigabytesIsNotReportedValid) {
    LurnexHandle h = LURNEX_Create(path("grow.aif").c_str(), 48000, 2, 16, 0);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LURNEX_SetNumSamples(h, int64_t{1} << 29), -1);  // 2 GiB of data
    EXPECT_TRUE(reported("E2021110420 : File size becomes over 2GB."));
    EXPECT_EQ(LURNEX_Close(h), -1);
    std::remove(path("grow.aif").c_str());
}

TEST_F(LurnexTest, AiffMarkChunkEndingExactlyAtTheTwoGigabyteLimitIsWritten) {
    // A sparse 8-bit mono file whose sound data ends 24 bytes before 2^31: the appended MARK chunk
    // of one marker (22 bytes) still fits below 2^31 - 1.
    const int64_t end = 0x7FFFFFFFll - 23;
    LurnexHandle h = LURNEX_Create(path("edge.aif").c_str(), 8000, 1, 8, 0);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(LURNEX_SetNumSamples(h, end - 54), 0);
    ASSERT_EQ(LURNEX_SetNumMarkers(h, 1), 0);
    ASSERT_EQ(LURNEX_SetMarkerPosition(h, 0, 7), 0);
    ASSERT_EQ(LURNEX_Close(h), 0);
    std::vector<uint8_t> head(8), tail(22);
    {
        FILE* f = std::fopen(path("edge.aif").c_str(), "rb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fread(head.data(), 1, 8, f), 8u);
        ASSERT_EQ(fseeko(f, 0, SEEK_END), 0);
        EXPECT_EQ(ftello(f), end + 22);
        ASSERT_EQ(fseeko(f, end, SEEK_SET), 0);
        ASSERT_EQ(std::fread(tail.data(), 1, 22, f), 22u);
        std::fclose(f);
    }
    std::remove(path("edge.aif").c_str());
    EXPECT_EQ(be32At(head, 4), static_cast<uint32_t>(end + 22 - 8));
    EXPECT_EQ(tagAt(tail, 0), "MARK");
    EXPECT_EQ(be32At(tail, 4), 14u);
    EXPECT_EQ(be32At(tail, 12), 7u);  // after the count and the 16-bit id
}

// A file written with a loop (MARK and INST after the sound data) and cut inside the sound data:
// the tolerant reader opens it with the frames that are there, as it does for WAV, RF64 and CAF.
TEST_F(LurnexTest, AiffCutInsideTheSoundDataOpensTolerantlyWithTheFramesPresent) {
    const int32_t frames = 1000;
    std::vector<int32_t> written;
    LurnexHandle w = LURNEX_Create(path("loop.aif").c_str(), 48000, 2, 16, 0);
    ASSERT_NE(w, nullptr);
    for (int32_t k = 0; k < frames; ++k) {
        const int32_t frame[2] = {k << 16, -(k << 16)};
        ASSERT_EQ(LURNEX_PutSampleFrame(w, frame, 2), 0);
        written.insert(written.end(), frame, frame + 2);
    }
    ASSERT_EQ(LURNEX_SetNumLoops(w, 1), 0);
    ASSERT_EQ(LURNEX_SetLoop(w, 0, 100, 900), 0);
    ASSERT_EQ(LURNEX_Close(w), 0);
    std::vector<uint8_t> whole = readFile(path("loop.aif"));
    ASSERT_EQ(tagAt(whole, 54 + 4 * frames), "MARK");

    // Cut 601.5 frames into the sound data.
    std::vector<uint8_t> cut(whole.begin(), whole.begin() + 54 + 4 * 601 + 2);
    writeFile(path("cut.aif"), cut);
    LurnexHandle h = LURNEX_Open(path("cut.aif").c_str());
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(reported("W2006110861 : The size written in 'SSND' chunk is wrong."));
    EXPECT_TRUE(reported("W2026121704 : The data runs past the end of the file."));
    EXPECT_FALSE(reported("E"));
    EXPECT_EQ(LURNEX_GetNumSamples(h), 601);
    EXPECT_EQ(LURNEX_GetNumChannels(h), 2);
    EXPECT_EQ(readAll(h), std::vector<int32_t>(written.begin(), written.begin() + 2 * 601));
    LURNEX_Close(h);

    // The same file from memory, and the strict reader, which still refuses it.
    reports.clear();
    h = LURNEX_OpenRefMem(cut.data(), static_cast<int32_t>(cut.size()));
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LURNEX_GetNumSamples(h), 601);
    LURNEX_Close(h);
    init(1);
    reports.clear();
    EXPECT_EQ(LURNEX_Open(path("cut.aif").c_str()), nullptr);
    EXPECT_TRUE(reported("E2006110127 : Can not decode file header."));
}

// The tolerant rule covers the sound data only: a cut inside another chunk is still refused.
TEST_F(LurnexTest, AiffCutInsideTheCommonChunkStillFails) {
    std::vector<uint8_t> sound(8, 1);
    Bytes f = aiffFile(1, 4, 16, k8000, sound);
    std::vector<uint8_t> cut(f.b.begin(), f.b.begin() + 30);
    EXPECT_EQ(LURNEX_OpenRefMem(cut.data(), static_cast<int32_t>(cut.size())), nullptr);
    EXPECT_TRUE(reported("E2006110131 : Can not decode file header."));
}
