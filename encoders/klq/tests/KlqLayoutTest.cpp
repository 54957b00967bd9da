#include "encoders/klq/KlqCipher.h"
#include "encoders/klq/KlqEncoder.h"
#include "encoders/klq/KlqSettings.h"
#include "runtime/codecs/format/VyrCrc16.h"
#include "runtime/codecs/format/VyrKlqFormat.h"
#include "runtime/codecs/format/VyrKlqHeader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

namespace {

// An encoder set up as the encode driver sets it up, its header derived.
struct Prepared {
    std::vector<uint8_t> work;
    KlqEncoder* e = nullptr;
    KlqRate rate{};
    int32_t result = -1;

    Prepared(int32_t channels, int32_t rate_hz, int32_t quality, int64_t samples, int32_t cutoff = 0,
          int64_t loop_start = 0, int64_t loop_length = 0) {
        vyrKlqEnc_Initialize();
        work.resize(vyrKlqEnc_CalculateWorkSize(channels));
        EXPECT_EQ(vyrKlqEnc_Create(channels, work.data(), work.size(), &e), VYRKLQENC_OK);
        const int32_t f = cutoff == 0 || cutoff > rate_hz / 2 ? rate_hz / 2 : cutoff;
        const int32_t configuration = klqSettings_Configuration(channels);
        EXPECT_TRUE(klqSettings_Rate(channels, 1, configuration, f, quality, &rate));
        EXPECT_EQ(vyrKlqEnc_SetChannels(e, channels, 1, configuration), VYRKLQENC_OK);
        EXPECT_EQ(vyrKlqEnc_SetSamplingRate(e, rate_hz, cutoff), VYRKLQENC_OK);
        EXPECT_EQ(vyrKlqEnc_SetNumSamples(e, samples), VYRKLQENC_OK);
        EXPECT_EQ(vyrKlqEnc_SetBitrate(e, rate.bitrate), VYRKLQENC_OK);
        EXPECT_EQ(vyrKlqEnc_SetMsStereo(e, rate.ms_stereo), VYRKLQENC_OK);
        EXPECT_EQ(vyrKlqEnc_SetLoop(e, loop_start, loop_length), VYRKLQENC_OK);
        result = vyrKlqEnc_EncodeHeader(e, nullptr, 0, nullptr);
    }
    ~Prepared() {
        vyrKlqEnc_Destroy(e);
        vyrKlqEnc_Finalize();
    }
    int32_t frameSize() const {
        int32_t v = 0;
        vyrKlqEnc_GetFrameSize(e, &v);
        return v;
    }
    int32_t headerSize() const {
        int32_t v = 0;
        vyrKlqEnc_GetHeaderSize(e, &v);
        return v;
    }
};

}  // namespace

TEST(KlqLayout, StereoFortyEightKilohertzMiddleQuality) {
    Prepared s(2, 48000, KLQ_QUALITY_MIDDLE, 480000);
    ASSERT_EQ(s.result, VYRKLQENC_OK);
    EXPECT_EQ(s.rate.bitrate, 192000);
    EXPECT_EQ(s.rate.ms_stereo, 0);
    EXPECT_EQ(s.frameSize(), 512);
    int32_t total = 0, base = 0, stereo = 0, per_group = 0;
    ASSERT_EQ(vyrKlqEnc_GetBandLayout(s.e, &total, &base, &stereo, &per_group), VYRKLQENC_OK);
    EXPECT_EQ(total, 128);
    EXPECT_EQ(base, 64);
    EXPECT_EQ(stereo, 64);
    EXPECT_EQ(per_group, 0);
    uint8_t types[2] = {};
    ASSERT_EQ(vyrKlqEnc_GetChannelTypes(s.e, types, 2), VYRKLQENC_OK);
    EXPECT_EQ(types[0], VYRKLQ_CHANNEL_PRIMARY);
    EXPECT_EQ(types[1], VYRKLQ_CHANNEL_SECONDARY);
}

TEST(KlqLayout, BitRatesAndFrameSizesByQuality) {
    struct Row {
        int32_t channels, rate, quality, cutoff;
        int32_t bitrate, frame_size;
    };
    const Row rows[] = {
        {1, 44100, KLQ_QUALITY_LOWEST, 0, 58800, 170},
        {1, 48000, KLQ_QUALITY_HIGH, 0, 128000, 341},
        {1, 48000, KLQ_QUALITY_HIGHEST, 0, 192000, 512},
        {2, 48000, KLQ_QUALITY_LOWEST, 0, 96000, 256},   // joint coding: U / 16
        {2, 48000, KLQ_QUALITY_HIGHEST, 0, 384000, 1024},
        {2, 48000, KLQ_QUALITY_MIDDLE, 8000, 64000, 170},  // the floor of 32000 per channel
    };
    for (const Row& row : rows) {
        KlqRate rate{};
        ASSERT_TRUE(klqSettings_Rate(row.channels, 1, 0, row.cutoff == 0 ? row.rate / 2 : row.cutoff, row.quality, &rate));
        Prepared s(row.channels, row.rate, row.quality, 100000, row.cutoff);
        EXPECT_EQ(rate.bitrate, row.bitrate) << row.channels << " " << row.rate << " " << row.quality;
        EXPECT_EQ(s.frameSize(), row.frame_size) << row.channels << " " << row.rate << " " << row.quality;
    }
    KlqRate rate{};
    EXPECT_FALSE(klqSettings_Rate(2, 1, 0, 24000, 0, &rate));
    EXPECT_FALSE(klqSettings_Rate(2, 1, 0, 24000, -6, &rate));
}

TEST(KlqLayout, ConfigurationsByChannelsPerTrack) {
    const int32_t expected[][2] = {{1, 1}, {2, 0}, {3, 4}, {4, 0}, {5, 1}, {6, 3}, {7, 7}, {8, 3}, {9, 0x82},
                                   {10, 3}, {11, 0}, {12, 3}, {16, 0x83}, {25, 0x84}, {64, 0x87}, {65, 0}};
    for (const auto& row : expected) {
        EXPECT_EQ(klqSettings_Configuration(row[0]), row[1]) << row[0];
    }
}

TEST(KlqLayout, ThreeHundredSecondsOfStereo) {
    Prepared s(2, 48000, KLQ_QUALITY_MIDDLE, 300 * 48000);
    ASSERT_EQ(s.result, VYRKLQENC_OK);
    int32_t frames = 0, delay = 0, padding = 0;
    ASSERT_EQ(vyrKlqEnc_GetFrameCount(s.e, &frames, &delay, &padding), VYRKLQENC_OK);
    EXPECT_EQ(frames, 14063);
    EXPECT_EQ(delay, 128);
    EXPECT_EQ(padding, 384);
    EXPECT_EQ(s.headerSize() + int64_t{frames} * s.frameSize(), 7200352);
}

TEST(KlqLayout, OneFrameWhenTheInputFitsAfterTheDelay) {
    Prepared s(1, 48000, KLQ_QUALITY_MIDDLE, 1024 - 128);
    int32_t frames = 0, delay = 0, padding = 0;
    ASSERT_EQ(vyrKlqEnc_GetFrameCount(s.e, &frames, &delay, &padding), VYRKLQENC_OK);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(padding, 0);
}

TEST(KlqLayout, LoopStartFrameIsAlignedTo2048Bytes) {
    struct Row {
        int64_t loop_start;
        int32_t delay, start_frame, header;
    };
    // Frame size 512 (stereo, middle quality).
    for (const Row& row : {Row{0, 3200, 3, 512}, Row{1, 3199, 3, 512}}) {
        Prepared s(2, 48000, KLQ_QUALITY_MIDDLE, 200000, 0, row.loop_start, 50000);
        ASSERT_EQ(s.result, VYRKLQENC_OK);
        int32_t frames = 0, delay = 0, padding = 0, start_frame = 0, start_offset = 0, end_frame = 0, end_pad = 0;
        vyrKlqEnc_GetFrameCount(s.e, &frames, &delay, &padding);
        vyrKlqEnc_GetLoop(s.e, &start_frame, &start_offset, &end_frame, &end_pad);
        EXPECT_EQ(delay, row.delay);
        EXPECT_EQ(start_frame, row.start_frame);
        EXPECT_EQ(start_offset, 128);
        EXPECT_EQ(s.headerSize(), row.header);
        EXPECT_EQ((s.headerSize() + start_frame * s.frameSize()) % 2048, 0);
        // The loop's end frame holds sample loop start + length - 1.
        const int64_t end = row.loop_start + delay + 50000;
        EXPECT_EQ(end_frame, (end - 1) / 1024);
        EXPECT_EQ(end_pad, end % 1024 == 0 ? 0 : 1024 - end % 1024);
        std::vector<uint8_t> header(static_cast<size_t>(s.headerSize()));
        ASSERT_EQ(vyrKlqEnc_EncodeHeader(s.e, header.data(), header.size(), nullptr), VYRKLQENC_OK);
        EXPECT_EQ(std::memcmp(header.data() + 40, "loop", 4), 0);
        EXPECT_EQ(std::memcmp(header.data() + 56, "ciph", 4), 0);
        EXPECT_EQ(vyrKlqCrc16(0, header.data(), header.size()), 0);
    }
}

TEST(KlqLayout, LeadInNeverOverflowsTheSixteenBitDelay) {
    // Mono 48 kHz, lowest quality, cut-off 1500 Hz: 21-byte frames; aligning a loop at 0 by whole
    // frames alone would take 92 frames (delay 94,336).
    Prepared s(1, 48000, KLQ_QUALITY_LOWEST, 100000, 1500, 0, 20000);
    ASSERT_EQ(s.result, VYRKLQENC_OK);
    EXPECT_EQ(s.frameSize(), 21);
    int32_t frames = 0, delay = 0, padding = 0, start_frame = 0, start_offset = 0, end_frame = 0, end_pad = 0;
    vyrKlqEnc_GetFrameCount(s.e, &frames, &delay, &padding);
    vyrKlqEnc_GetLoop(s.e, &start_frame, &start_offset, &end_frame, &end_pad);
    EXPECT_LE(delay, 65535);
    EXPECT_EQ(delay, 128 + 63 * 1024);
    EXPECT_EQ(s.headerSize(), 96 + 1952 - 63 * 21);
    EXPECT_EQ((s.headerSize() + start_frame * s.frameSize()) % 2048, 0);
    EXPECT_EQ(int64_t{frames} * 1024 - delay - padding, 100000);
}

TEST(KlqLayout, LoopPastTheLastFrameFailsTheHeader) {
    Prepared s(1, 48000, KLQ_QUALITY_MIDDLE, 10000, 0, 5000, 20000);
    EXPECT_NE(s.result, VYRKLQENC_OK);
}

TEST(KlqLayout, SettersRefuseInvalidValuesAndChangeNothing) {
    Prepared s(2, 48000, KLQ_QUALITY_MIDDLE, 10000);
    EXPECT_EQ(vyrKlqEnc_SetResolution(s.e, 3, 2), VYRKLQENC_INVALID);
    EXPECT_EQ(vyrKlqEnc_SetResolution(s.e, 0, 16), VYRKLQENC_INVALID);
    EXPECT_EQ(vyrKlqEnc_SetChannels(s.e, 3, 1, 0), VYRKLQENC_INVALID);  // above the capacity
    EXPECT_EQ(vyrKlqEnc_SetChannels(s.e, 2, 3, 0), VYRKLQENC_INVALID);
    EXPECT_EQ(vyrKlqEnc_SetSamplingRate(s.e, 0x800000, 0), VYRKLQENC_INVALID);
    EXPECT_EQ(vyrKlqEnc_SetSamplingRate(s.e, 48000, -1), VYRKLQENC_INVALID);
    EXPECT_EQ(vyrKlqEnc_SetNumSamples(s.e, 0), VYRKLQENC_INVALID);
    EXPECT_EQ(vyrKlqEnc_SetBitrate(s.e, -1), VYRKLQENC_INVALID);
    EXPECT_EQ(vyrKlqEnc_SetMsStereo(s.e, 2), VYRKLQENC_INVALID);
    uint8_t table[256] = {};
    table[0] = 1;
    EXPECT_EQ(vyrKlqEnc_SetCipher(s.e, 1, table, 256), VYRKLQENC_INVALID);
    table[0] = 0;
    EXPECT_EQ(vyrKlqEnc_SetCipher(s.e, 1, table, 256), VYRKLQENC_INVALID);  // table[255] != 255
    table[255] = 255;
    EXPECT_EQ(vyrKlqEnc_SetCipher(s.e, 1, table, 255), VYRKLQENC_INVALID);
    EXPECT_EQ(vyrKlqEnc_SetCipher(s.e, 1, table, 256), VYRKLQENC_OK);
    int32_t bitrate = 0;
    vyrKlqEnc_GetBitrate(s.e, &bitrate);
    EXPECT_EQ(bitrate, 192000);
    std::vector<uint8_t> work(vyrKlqEnc_CalculateWorkSize(1));
    KlqEncoder* e = nullptr;
    EXPECT_EQ(vyrKlqEnc_Create(0, work.data(), work.size(), &e), VYRKLQENC_INVALID);
    EXPECT_EQ(vyrKlqEnc_Create(1, work.data(), work.size() - 1, &e), VYRKLQENC_BUFFER);
}

TEST(KlqCipherTable, TypeOneIsTheInverseOfTheDecodingTable) {
    uint8_t e[256] = {}, d[256] = {};
    EXPECT_EQ(vyrKlqEnc_MakeCipherTable(1, 0x1234, e, sizeof e), 1);
    vyrKlqFormat_BuildType1DecodeTable(d);
    EXPECT_EQ(e[0], 0);
    EXPECT_EQ(e[255], 255);
    EXPECT_EQ(std::set<int>(e, e + 256).size(), 256u);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(d[e[i]], i);
    }
    uint8_t other[256] = {};
    EXPECT_EQ(vyrKlqEnc_MakeCipherTable(1, 99, other, sizeof other), 1);
    EXPECT_EQ(std::memcmp(e, other, 256), 0);  // the key does not change type 1
    EXPECT_EQ(vyrKlqEnc_MakeCipherTable(1, 0, other, sizeof other), 0);
    EXPECT_EQ(vyrKlqEnc_MakeCipherTable(0, 5, other, sizeof other), 0);
    EXPECT_EQ(vyrKlqEnc_MakeCipherTable(56, 5, other, sizeof other), -1);
}
