#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/lurnex/Lurnex.h"
#include "runtime/lurnex/tests/LurnexTestUtil.h"

using lurnex_test::Bytes;
using lurnex_test::le16At;
using lurnex_test::le32At;
using lurnex_test::LurnexTest;
using lurnex_test::tagAt;
using lurnex_test::wavFile;

namespace {

LurnexHandle openBytes(const std::vector<uint8_t>& b) {
    return LURNEX_OpenRefMem(b.data(), static_cast<int32_t>(b.size()));
}

}  // namespace

TEST_F(LurnexTest, WavThreeStereoFramesIsNinetyTwoBytes) {
    LurnexHandle h = LURNEX_Create(path("three.wav").c_str(), 44100, 2, 16, 0);
    ASSERT_NE(h, nullptr);
    int32_t frame[2] = {0x12340000, -0x10000};
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(LURNEX_PutSampleFrame(h, frame, 2), 0);
    EXPECT_EQ(LURNEX_GetNumSamples(h), 3);
    ASSERT_EQ(LURNEX_Close(h), 0);
    std::vector<uint8_t> f = readFile(path("three.wav"));
    ASSERT_EQ(f.size(), 92u);
    EXPECT_EQ(tagAt(f, 0), "RIFF");
    EXPECT_EQ(le32At(f, 4), 84u);
    EXPECT_EQ(tagAt(f, 12), "JUNK");
    EXPECT_EQ(le32At(f, 16), 28u);
    for (size_t i = 20; i < 48; ++i)
        EXPECT_EQ(f[i], 0) << i;
    EXPECT_EQ(le16At(f, 56), 1);        // PCM
    EXPECT_EQ(le32At(f, 64), 176400u);  // byte rate
    EXPECT_EQ(tagAt(f, 72), "data");
    EXPECT_EQ(le32At(f, 76), 12u);
    EXPECT_EQ(le16At(f, 80), 0x1234);
    EXPECT_EQ(le16At(f, 82), 0xFFFF);
}

TEST_F(LurnexTest, WavMarkerAndLoopAppendedAtCloseReadBack) {
    LurnexHandle h = LURNEX_Create(path("ml.wav").c_str(), 44100, 2, 16, 0);
    ASSERT_NE(h, nullptr);
    int32_t frame[2] = {0, 0};
    for (int i = 0; i < 3; ++i)
        LURNEX_PutSampleFrame(h, frame, 2);
    ASSERT_EQ(LURNEX_SetNumMarkers(h, 1), 0);
    ASSERT_EQ(LURNEX_SetMarkerPosition(h, 0, 1), 0);
    ASSERT_EQ(LURNEX_SetNumLoops(h, 1), 0);
    ASSERT_EQ(LURNEX_SetLoop(h, 0, 0, 3), 0);
    ASSERT_EQ(LURNEX_Close(h), 0);
    std::vector<uint8_t> f = readFile(path("ml.wav"));
    ASSERT_EQ(f.size(), 92u + 36 + 68);
    EXPECT_EQ(le32At(f, 4), f.size() - 8);
    EXPECT_EQ(tagAt(f, 92), "cue ");
    EXPECT_EQ(tagAt(f, 128), "smpl");
    EXPECT_EQ(le32At(f, 128 + 8 + 36 + 8), 0u);   // loop start
    EXPECT_EQ(le32At(f, 128 + 8 + 36 + 12), 2u);  // last frame of the loop
    EXPECT_EQ(le32At(f, 128 + 8 + 8), 22675u);    // sample period in ns at 44.1 kHz

    h = LURNEX_Open(path("ml.wav").c_str());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LURNEX_GetNumSamples(h), 3);
    ASSERT_EQ(LURNEX_GetNumMarkers(h), 1);
    int32_t id = -2, pos = -2, s = -2, e = -2;
    EXPECT_EQ(LURNEX_GetMarkerId(h, 0, &id), 0);
    EXPECT_EQ(LURNEX_GetMarkerPosition(h, 0, &pos), 0);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(pos, 1);
    ASSERT_EQ(LURNEX_GetNumLoops(h), 1);
    EXPECT_EQ(LURNEX_GetLoop(h, 0, &s, &e), 0);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 3);
    LURNEX_Close(h);
}

TEST_F(LurnexTest, WavResetLoopInfoPutsChunksIntoTheHeader) {
    LurnexHandle h = LURNEX_Create(path("reset.wav").c_str(), 44100, 2, 16, 0);
    ASSERT_NE(h, nullptr);
    LURNEX_SetNumMarkers(h, 1);
    LURNEX_SetMarkerPosition(h, 0, 1);
    LURNEX_SetNumLoops(h, 1);
    LURNEX_SetLoop(h, 0, 0, 3);
    ASSERT_EQ(LURNEX_ResetLoopInfo(h), 0);
    int32_t frame[2] = {0x7FFF0000, 0};
    for (int i = 0; i < 3; ++i)
        LURNEX_PutSampleFrame(h, frame, 2);
    ASSERT_EQ(LURNEX_Close(h), 0);
    std::vector<uint8_t> f = readFile(path("reset.wav"));
    ASSERT_EQ(f.size(), 184u + 12);
    EXPECT_EQ(tagAt(f, 72), "cue ");
    EXPECT_EQ(tagAt(f, 108), "smpl");
    EXPECT_EQ(tagAt(f, 176), "data");
    h = LURNEX_Open(path("reset.wav").c_str());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LURNEX_GetNumMarkers(h), 1);
    EXPECT_EQ(LURNEX_GetNumLoops(h), 1);
    int32_t v[2];
    ASSERT_EQ(LURNEX_GetSampleFrame(h, v, 2), 0);
    EXPECT_EQ(v[0], 0x7FFF0000);
    LURNEX_Close(h);
}

TEST_F(LurnexTest, WavResetLoopInfoWorksWithLabelsAndIdsSurvive) {
    LurnexHandle h = LURNEX_Create(path("labels.wav").c_str(), 48000, 1, 16, 0);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(LURNEX_SetNumMarkers(h, 3), 0);
    for (int i = 0; i < 3; ++i)
        LURNEX_SetMarkerPosition(h, i, 10 * i);
    ASSERT_EQ(LURNEX_SetNumLabels(h, 3), 0);
    LURNEX_SetLabel(h, 0, "intro");
    LURNEX_SetLabel(h, 2, "outro!");  // odd and even lengths, label 1 left without text
    ASSERT_EQ(LURNEX_ResetLoopInfo(h), 0);
    for (int i = 0; i < 40; ++i) {
        int32_t v = i << 20;
        LURNEX_PutSampleFrame(h, &v, 1);
    }
    ASSERT_EQ(LURNEX_Close(h), 0);

    h = LURNEX_Open(path("labels.wav").c_str());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LURNEX_GetNumSamples(h), 40);
    ASSERT_EQ(LURNEX_GetNumMarkers(h), 3);
    const char* text = nullptr;
    EXPECT_EQ(LURNEX_GetMarkerLabel(h, 0, &text), 0);
    EXPECT_STREQ(text, "intro");
    EXPECT_EQ(LURNEX_GetMarkerLabel(h, 1, &text), -1);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(LURNEX_GetMarkerLabel(h, 2, &text), 0);
    EXPECT_STREQ(text, "outro!");
    int32_t v = 0;
    ASSERT_EQ(LURNEX_Seek(h, 39, 0), 0);
    ASSERT_EQ(LURNEX_GetSampleFrame(h, &v, 1), 0);
    EXPECT_EQ(v, 39 << 20);
    LURNEX_Close(h);
}

TEST_F(LurnexTest, WavMarkerIdsAndLabelIdsSurviveAppendAtClose) {
    // Markers read from a file keep their stored ids (not their indexes); labels point at those ids.
    Bytes cue;
    cue.str("cue ").le32(4 + 48).le32(2);
    cue.le32(7).le32(4).str("data").le32(0).le32(0).le32(4);
    cue.le32(3).le32(9).str("data").le32(0).le32(0).le32(9);
    cue.str("labl").le32(4 + 6).le32(3).str("three").u8(0);
    cue.str("labl").le32(4 + 6).le32(7).str("seven").u8(0);
    std::vector<uint8_t> data(40, 0);
    Bytes file = wavFile(1, 16, 8000, data, cue.b);
    LurnexHandle r = openBytes(file.b);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(LURNEX_GetNumMarkers(r), 2);

    LurnexHandle w = LURNEX_Create(path("copy.wav").c_str(), 8000, 1, 16, 0);
    ASSERT_NE(w, nullptr);
    int32_t frame;
    while (LURNEX_GetSampleFrame(r, &frame, 1) == 0)
        LURNEX_PutSampleFrame(w, &frame, 1);
    // Copy the tables: markers with their ids, labels with theirs.
    LURNEX_SetNumMarkers(w, 2);
    for (int i = 0; i < 2; ++i) {
        int32_t id, pos;
        LURNEX_GetMarkerId(r, i, &id);
        LURNEX_GetMarkerPosition(r, i, &pos);
        LURNEX_SetMarkerPosition(w, i, pos);
        EXPECT_EQ(id, i == 0 ? 7 : 3);
    }
    const char* text = nullptr;
    ASSERT_EQ(LURNEX_GetMarkerLabel(r, 0, &text), 0);
    EXPECT_STREQ(text, "seven");
    ASSERT_EQ(LURNEX_GetMarkerLabel(r, 1, &text), 0);
    EXPECT_STREQ(text, "three");
    LURNEX_SetNumLabels(w, 2);
    LURNEX_SetLabel(w, 0, "seven");
    LURNEX_SetLabel(w, 1, "three");
    LURNEX_Close(r);
    ASSERT_EQ(LURNEX_Close(w), 0);

    // SetNumMarkers numbered the new markers 0 and 1, SetLabel numbers labels likewise: the
    // written file keeps exactly those ids.
    LurnexHandle back = LURNEX_Open(path("copy.wav").c_str());
    ASSERT_NE(back, nullptr);
    int32_t id0 = -1, id1 = -1;
    LURNEX_GetMarkerId(back, 0, &id0);
    LURNEX_GetMarkerId(back, 1, &id1);
    EXPECT_EQ(id0, 0);
    EXPECT_EQ(id1, 1);
    ASSERT_EQ(LURNEX_GetMarkerLabel(back, 0, &text), 0);
    EXPECT_STREQ(text, "seven");
    ASSERT_EQ(LURNEX_GetMarkerLabel(back, 1, &text), 0);
    EXPECT_STREQ(text, "three");
    LURNEX_Close(back);
}

TEST_F(LurnexTest, WavFloatAndAmbisonicHeaders) {
    struct Case {
        int format_word;
        uint16_t tag;
        uint32_t fmt_size;
        size_t data_offset;
        int flags_back;
    };
    const Case cases[] = {
        {0x10020, 3, 16, 80, 0x10000},
        {0x20010, 0xFFFE, 40, 104, 0x20000},
        {0x30020, 0xFFFE, 40, 104, 0x30000},
    };
    for (const Case& c : cases) {
        std::string p = path(std::string("fmt") + std::to_string(c.format_word) + ".wav");
        LurnexHandle h = LURNEX_Create(p.c_str(), 48000, 4, c.format_word, 0);
        ASSERT_NE(h, nullptr);
        int32_t frame[4] = {0x40000000, -0x40000000, 0, 0x20000000};
        LURNEX_PutSampleFrame(h, frame, 4);
        ASSERT_EQ(LURNEX_Close(h), 0);
        std::vector<uint8_t> f = readFile(p);
        EXPECT_EQ(le16At(f, 56), c.tag);
        EXPECT_EQ(le32At(f, 52), c.fmt_size);
        EXPECT_EQ(le16At(f, 68), ((c.format_word & 0xFFFF) / 8) * 4);
        EXPECT_EQ(tagAt(f, c.data_offset - 8), "data");
        h = LURNEX_Open(p.c_str());
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(LURNEX_GetFormatFlags(h), c.flags_back);
        int32_t back[4];
        ASSERT_EQ(LURNEX_GetSampleFrame(h, back, 4), 0);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(back[i], frame[i]);
        LURNEX_Close(h);
    }
}

TEST_F(LurnexTest, WavGrowsToBw64AndReadsBackTheSixtyFourBitSize) {
    // A sparse file: the frame count is set, not written.
    LurnexHandle h = LURNEX_Create(path("big.wav").c_str(), 48000, 2, 16, 0);
    ASSERT_NE(h, nullptr);
    const int64_t frames = (int64_t{1} << 30) + 5;  // 4 GiB + 20 bytes of data
    ASSERT_EQ(LURNEX_SetNumSamples(h, frames), 0);
    int32_t last[2] = {0x11110000, 0x22220000};
    ASSERT_EQ(LURNEX_Seek(h, -1, 2), 0);
    ASSERT_EQ(LURNEX_PutSampleFrame(h, last, 2), 0);
    ASSERT_EQ(LURNEX_Close(h), 0);
    std::vector<uint8_t> head(64);
    {
        FILE* f = std::fopen(path("big.wav").c_str(), "rb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fread(head.data(), 1, 64, f), 64u);
        std::fclose(f);
    }
    EXPECT_EQ(tagAt(head, 0), "BW64");
    EXPECT_EQ(le32At(head, 4), 0xFFFFFFFFu);
    EXPECT_EQ(tagAt(head, 12), "ds64");
    h = LURNEX_Open(path("big.wav").c_str());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LURNEX_GetNumSamples(h), frames);
    ASSERT_EQ(LURNEX_Seek(h, frames - 1, 0), 0);
    int32_t v[2];
    ASSERT_EQ(LURNEX_GetSampleFrame(h, v, 2), 0);
    EXPECT_EQ(v[0], last[0]);
    EXPECT_EQ(v[1], last[1]);
    EXPECT_EQ(LURNEX_GetSampleFrame(h, v, 2), -1);  // end of the data
    LURNEX_Close(h);
    std::remove(path("big.wav").c_str());
}

TEST_F(LurnexTest, Rf64ReadsItsDataSizeFromDs64) {
    std::vector<uint8_t> data = {1, 0, 2, 0, 3, 0, 4, 0};
    Bytes f;
    f.str("RF64").le32(0xFFFFFFFF).str("WAVE");
    f.str("ds64").le32(28).le64(0).le64(6).le64(0).le32(0);  // only 3 of the 4 frames belong to the data
    f.str("fmt ").le32(16).le16(1).le16(1).le32(8000).le32(16000).le16(2).le16(16);
    f.str("data").le32(0xFFFFFFFF).raw(data);
    LurnexHandle h = openBytes(f.b);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LURNEX_GetNumSamples(h), 3);
    int32_t v = 0;
    ASSERT_EQ(LURNEX_GetSampleFrame(h, &v, 1), 0);
    EXPECT_EQ(v, 1 << 16);
    LURNEX_Close(h);
}

TEST_F(LurnexTest, WavDecoderRejectsBadInputWithItsCode) {
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        const char* code;
    };
    std::vector<uint8_t> four(4, 0);
    Bytes data_first;
    data_first.str("RIFF").le32(4 + 12 + 24).str("WAVE").str("data").le32(4).raw(four);
    data_first.str("fmt ").le32(16).le16(1).le16(1).le32(8000).le32(16000).le16(2).le16(16);
    Bytes cue_overflow;
    cue_overflow.str("cue ").le32(4).le32(0x20000000);  // 512 M cue points in a 4-byte chunk
    Bytes two_fmt;
    two_fmt.str("fmt ").le32(16).le16(1).le16(1).le32(8000).le32(16000).le16(2).le16(16);
    Bytes ds64_overflow;
    ds64_overflow.str("ds64").le32(28).le64(0).le64(0).le64(0).le32(0x40000000);
    Bytes smpl_overflow;
    smpl_overflow.str("smpl").le32(36).zeros(28).le32(1000).le32(0);
    Bytes no_data;
    no_data.str("RIFF").le32(4 + 24 + 12).str("WAVE");
    no_data.str("fmt ").le32(16).le16(1).le16(1).le32(8000).le32(16000).le16(2).le16(16);
    no_data.str("LIST").le32(4).str("INFO");
    Bytes huge_channels;
    huge_channels.str("RIFF").le32(4 + 24 + 8).str("WAVE");
    huge_channels.str("fmt ")
        .le32(16)
        .le16(1)
        .le16(60000)
        .le32(8000)
        .le32(8000u * 60000u)
        .le16(60000)
        .le16(8);
    huge_channels.str("data").le32(0);
    Bytes rate;
    rate.str("RIFF").le32(4 + 24 + 8).str("WAVE");
    rate.str("fmt ").le32(16).le16(1).le16(1).le32(5).le32(10).le16(2).le16(16).str("data").le32(0);
    Bytes float16;
    float16.str("RIFF").le32(4 + 24 + 8).str("WAVE");
    float16.str("fmt ").le32(16).le16(3).le16(1).le32(8000).le32(16000).le16(2).le16(16).str("data").le32(0);
    const Case cases[] = {
        {"data before fmt", data_first.b, "E2006110766 : Unknown block size."},
        {"cue count beyond its chunk", wavFile(1, 16, 8000, four, cue_overflow.b).b, "W2006110734"},
        {"second fmt", wavFile(1, 16, 8000, four, two_fmt.b).b, "E2026121705"},
        {"ds64 table beyond its chunk", wavFile(1, 16, 8000, four, ds64_overflow.b).b, "E2024061220"},
        {"smpl loops beyond its chunk", wavFile(1, 16, 8000, four, smpl_overflow.b).b, "W2006110744"},
        {"no data chunk", no_data.b, "E2026121701 : Can not find 'data' chunk."},
        {"too many channels", huge_channels.b, "E2006110773"},
        {"rate below 10 Hz", rate.b, "E2006110772"},
        {"16-bit float", float16.b, "E2006110775"},
    };
    for (const Case& c : cases) {
        reports.clear();
        LurnexHandle h = openBytes(c.file);
        EXPECT_EQ(h, nullptr) << c.name;
        EXPECT_TRUE(reported(c.code)) << c.name;
        EXPECT_TRUE(reported("E2006110131 : Can not decode file header.")) << c.name;
        if (h != nullptr)
            LURNEX_Close(h);
    }
}

TEST_F(LurnexTest, WavTolerantDecodeOfDamagedTrailerKeepsDataButStrictFails) {
    std::vector<uint8_t> data = {0, 1, 0, 2};
    Bytes tail;
    tail.str("zzzz").le32(1000).le16(0);  // runs past the end
    Bytes body = wavFile(1, 16, 8000, data);
    body.raw(tail.b);
    // Fix the RIFF size to cover the broken chunk's header only.
    uint32_t riff = static_cast<uint32_t>(body.size() - 8);
    std::memcpy(body.b.data() + 4, &riff, 4);
    LurnexHandle h = openBytes(body.b);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LURNEX_GetNumSamples(h), 2);
    EXPECT_TRUE(reported("W2006110767 : The size written in chunk is wrong."));
    LURNEX_Close(h);
    init(1);
    EXPECT_EQ(openBytes(body.b), nullptr);
}

TEST_F(LurnexTest, WavSizeFieldChecks) {
    std::vector<uint8_t> data(8, 0);
    Bytes f = wavFile(1, 16, 8000, data);
    const size_t real = f.size();
    // Declared 100 bytes too large and 50 zero bytes after the last chunk.
    Bytes padded = f;
    padded.zeros(50);
    uint32_t declared = static_cast<uint32_t>(real - 8 + 100);
    std::memcpy(padded.b.data() + 4, &declared, 4);
    writeFile(path("pad.wav"), padded.b);
    LurnexHandle h = LURNEX_Open(path("pad.wav").c_str());
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LURNEX_GetFileSize(h), static_cast<int64_t>(real));
    LURNEX_Close(h);
    // Wrong size field but chunks ending exactly at the end: fine in both modes.
    Bytes wrong = f;
    uint32_t bogus = 12345;
    std::memcpy(wrong.b.data() + 4, &bogus, 4);
    writeFile(path("wrong.wav"), wrong.b);
    init(1);
    h = LURNEX_Open(path("wrong.wav").c_str());
    ASSERT_NE(h, nullptr);
    LURNEX_Close(h);
    reports.clear();
    EXPECT_EQ(LURNEX_Open(path("pad.wav").c_str()), nullptr);
    EXPECT_TRUE(reported("E2006110801 : The size written in header is not same as actual file size."));
}

TEST_F(LurnexTest, WavUnalignedChunksOpenWithAWarning) {
    Bytes odd;
    odd.str("abcd").le32(3).str("xyz");  // odd size, no pad byte, before fmt
    Bytes body;
    body.str("WAVE").raw(odd.b);
    body.str("fmt ").le32(16).le16(1).le16(1).le32(8000).le32(16000).le16(2).le16(16);
    body.str("data").le32(4).le16(0x1111).le16(0x2222);
    Bytes f;
    f.str("RIFF").le32(static_cast<uint32_t>(body.size())).raw(body.b);
    LurnexHandle h = openBytes(f.b);
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(reported("W2020112601 : Invalid format. Chunks should be aligned on 2-byte boundaries."));
    EXPECT_EQ(LURNEX_GetChunkAlignment(h), 1);
    EXPECT_EQ(LURNEX_GetNumSamples(h), 2);
    LURNEX_Close(h);
}

TEST_F(LurnexTest, WavSkipsUnknownChunksAndUsesCueSampleOffset) {
    Bytes extra;
    extra.u8(1).u8(2).u8(3).u8(4).le32(2).le16(0);  // non-printable name
    extra.str("cue ").le32(28).le32(1).le32(5).le32(1).str("data").le32(0).le32(0).le32(2);
    extra.str("LIST").le32(4 + 8 + 4 + 4).str("adtl").str("labl").le32(8).le32(5).str("abc").u8(0);
    std::vector<uint8_t> data(8, 0);
    Bytes file = wavFile(1, 16, 8000, data, extra.b);
    LurnexHandle h = openBytes(file.b);
    ASSERT_NE(h, nullptr);
    int64_t pos = -1;
    ASSERT_EQ(LURNEX_GetMarkerPosition64(h, 0, &pos), 0);
    EXPECT_EQ(pos, 2);
    const char* text = nullptr;
    EXPECT_EQ(LURNEX_GetMarkerLabel(h, 0, &text), 0);
    EXPECT_STREQ(text, "abc");
    LURNEX_Close(h);
}

TEST_F(LurnexTest, WavTruncatedDataReadsOnlyWhatIsThere) {
    std::vector<uint8_t> data = {1, 0, 2, 0, 3, 0, 4, 0};
    Bytes f = wavFile(1, 16, 8000, data);
    f.b.resize(f.b.size() - 3);  // cut inside frame 3
    LurnexHandle h = openBytes(f.b);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(LURNEX_GetNumSamples(h), 2);
    EXPECT_TRUE(reported("W2026121704"));
    std::vector<int32_t> all = readAll(h);
    EXPECT_EQ(all, (std::vector<int32_t>{1 << 16, 2 << 16}));
    LURNEX_Close(h);
}

TEST_F(LurnexTest, WavEightBitCodingAndSilence) {
    LurnexHandle h = LURNEX_Create(path("u8.wav").c_str(), 8000, 2, 8, 0);
    ASSERT_NE(h, nullptr);
    int32_t one = -0x80000000;
    LURNEX_PutSampleFrame(h, &one, 1);
    LURNEX_PutStereoSample(h, 0x7F00, -0x8000);
    ASSERT_EQ(LURNEX_Close(h), 0);
    std::vector<uint8_t> f = readFile(path("u8.wav"));
    ASSERT_EQ(f.size(), 84u);
    EXPECT_EQ(f[80], 0x00);
    EXPECT_EQ(f[81], 0x80);  // silence for the missing channel
    EXPECT_EQ(f[82], 0xFF);
    EXPECT_EQ(f[83], 0x00);
    h = LURNEX_Open(path("u8.wav").c_str());
    int16_t l, r;
    ASSERT_EQ(LURNEX_GetStereoSample(h, &l, &r), 0);
    EXPECT_EQ(l, -32768);
    EXPECT_EQ(r, 0);
    LURNEX_Close(h);
}

TEST_F(LurnexTest, WavLowBitDepthsKeepOnlyTheirTopBits) {
    struct Case {
        int bits;
        int32_t in;
        int32_t out;
    };
    const Case cases[] = {
        {12, 0x12345678, 0x12300000}, {20, 0x12345678, 0x12345000}, {24, 0x12345678, 0x12345600},
        {28, 0x12345678, 0x12345670}, {32, 0x12345678, 0x12345678}, {4, 0x72345678, 0x70000000},
    };
    for (const Case& c : cases) {
        std::string p = path(std::string("b") + std::to_string(c.bits) + ".wav");
        writeFrames(p, LURNEX_FORMAT_WAV, 8000, 1, c.bits, {c.in});
        LurnexHandle h = LURNEX_Open(p.c_str());
        ASSERT_NE(h, nullptr) << c.bits;
        EXPECT_EQ(LURNEX_GetBitsPerSample(h), c.bits);
        int32_t v = 0;
        ASSERT_EQ(LURNEX_GetSampleFrame(h, &v, 1), 0);
        EXPECT_EQ(v, c.out) << c.bits;
        LURNEX_Close(h);
    }
}

TEST_F(LurnexTest, Rf64SizesNearTheTopOfSixtyFourBitsAreBoundedByTheFile) {
    std::vector<uint8_t> data = {1, 0, 2, 0};
    Bytes f;
    f.str("RF64").le32(0xFFFFFFFF).str("WAVE");
    f.str("ds64")
        .le32(28 + 12)
        .le64(0)
        .le64(0x7FFFFFFFFFFFFFFFull)
        .le64(0)
        .le32(1)
        .str("junk")
        .le64(0x7FFFFFFFFFFFFFF0ull);
    f.str("junk").le32(0xFFFFFFFF).le32(0);  // its size comes from the ds64 table
    Bytes g;
    g.str("RF64").le32(0xFFFFFFFF).str("WAVE");
    g.str("ds64").le32(28).le64(0).le64(0x7FFFFFFFFFFFFFFFull).le64(0).le32(0);
    g.str("fmt ").le32(16).le16(1).le16(1).le32(8000).le32(16000).le16(2).le16(16);
    g.str("data").le32(0xFFFFFFFF).raw(data);
    EXPECT_EQ(openBytes(f.b), nullptr);
    EXPECT_TRUE(reported("W2006110767 : The size written in chunk is wrong."));
    LurnexHandle h = openBytes(g.b);
    ASSERT_NE(h, nullptr);  // tolerant: the data runs to the end of the file
    EXPECT_EQ(LURNEX_GetNumSamples(h), 2);
    EXPECT_EQ(LURNEX_Seek(h, INT64_MAX / 2, 0), -1);
    LURNEX_Close(h);
    init(1);
    EXPECT_EQ(openBytes(g.b), nullptr);
}

// A recording stopped before its first frame: the empty data chunk is the file's last bytes.
TEST_F(LurnexTest, WavWhoseEmptyDataChunkEndsTheFileOpensWithNoFrames) {
    for (int strict : {0, 1}) {
        init(strict);
        reports.clear();
        Bytes f = wavFile(2, 16, 48000, {});
        writeFile(path("empty.wav"), f.b);
        for (bool from_file : {false, true}) {
            LurnexHandle h = from_file ? LURNEX_Open(path("empty.wav").c_str()) : openBytes(f.b);
            ASSERT_NE(h, nullptr) << "strict " << strict << " file " << from_file;
            EXPECT_EQ(LURNEX_GetNumSamples(h), 0);
            EXPECT_EQ(LURNEX_GetNumChannels(h), 2);
            int32_t frame[2];
            EXPECT_NE(LURNEX_GetSampleFrame(h, frame, 2), 0);
            LURNEX_Close(h);
        }
        EXPECT_TRUE(reports.empty()) << reports.front();
    }
}
