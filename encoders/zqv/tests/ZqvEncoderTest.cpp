// The encoder core: block analysis, stream layout and key masking, driven through its rings.
#include "encoders/zqv/ZqvEncoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

const VyrZqvCoefficients k44 = vyrZqvFormat_CalcCoefficients(kVyrZqvCutoffHz, 44100);

std::vector<uint8_t> bytesOf(const uint8_t* p, size_t n) {
    return {p, p + n};
}

TEST(ZqvEncoderBlock, SilenceAfterZeroHistoryIsScaleOneAndZeroBytes) {
    const int16_t x[32] = {};
    uint8_t codes[16];
    int16_t h1 = 1, h2 = 1;
    EXPECT_EQ(vyrZqvEnc_EncodeBlock(x, 0, 0, k44, codes, &h1, &h2), 1);
    EXPECT_EQ(bytesOf(codes, 16), std::vector<uint8_t>(16, 0));
    ZqvCipherState none{};
    EXPECT_EQ(vyrZqvEnc_NextScaleWord(&none, 1, codes), 0);
}

TEST(ZqvEncoderBlock, ImpulseOf7000) {
    int16_t x[32] = {};
    x[1] = 7000;
    uint8_t codes[16];
    int16_t h1 = 0, h2 = 0;
    const int16_t scale = vyrZqvEnc_EncodeBlock(x, 0, 0, k44, codes, &h1, &h2);
    EXPECT_EQ(scale, 1791);
    ZqvCipherState none{};
    const uint16_t word = vyrZqvEnc_NextScaleWord(&none, scale, codes);
    uint8_t block[18] = {};
    vyrZqvFormat_Write16(block, word);
    std::memcpy(block + 2, codes, 16);
    std::vector<uint8_t> expected(18, 0);
    expected[0] = 0x06;
    expected[1] = 0xFE;
    expected[2] = 0x04;
    expected[3] = 0x93;
    EXPECT_EQ(bytesOf(block, 18), expected);
    EXPECT_EQ(h1, -167);
    EXPECT_EQ(h2, -176);
}

TEST(ZqvEncoderBlock, ConstantThousand) {
    int16_t x[32];
    std::fill(x, x + 32, int16_t{1000});
    uint8_t codes[16];
    int16_t h1 = 0, h2 = 0;
    const int16_t scale = vyrZqvEnc_EncodeBlock(x, 1000, 1000, k44, codes, &h1, &h2);
    EXPECT_EQ(scale, 2);
    ZqvCipherState none{};
    uint8_t block[18];
    vyrZqvFormat_Write16(block, vyrZqvEnc_NextScaleWord(&none, scale, codes));
    std::memcpy(block + 2, codes, 16);
    std::vector<uint8_t> expected(18, 0x66);
    expected[0] = 0x00;
    expected[1] = 0x01;
    expected[2] = 0x74;
    EXPECT_EQ(bytesOf(block, 18), expected);
}

TEST(ZqvEncoderBlock, ClampedResidualGivesTheLargestScale) {
    // A jump from +32767 to -32768 leaves a residual clamped to -32768.
    int16_t x[32] = {};
    x[0] = -32768;
    uint8_t codes[16];
    int16_t h1 = 0, h2 = 0;
    const int16_t scale = vyrZqvEnc_EncodeBlock(x, 32767, 32767, k44, codes, &h1, &h2);
    EXPECT_EQ(scale, 4096);
    ZqvCipherState none{};
    EXPECT_EQ(vyrZqvEnc_NextScaleWord(&none, scale, codes), 4095);
}

TEST(ZqvEncoderKey, SilentBlockKeepsWordZeroAndTheMaskStillAdvances) {
    ZqvCipherState cipher{};
    ZqvEncoderHn none = nullptr;
    vyrZqvEnc_SetKey(none, 5);  // a null encoder is ignored
    const VyrZqvKeyTriple t = vyrZqvFormat_SplitKey(0xC0FFEE);
    cipher = {t.start, t.multiplier, t.increment, kVyrZqvCipherKeyed};
    uint8_t loud[16] = {0x10};
    const uint8_t silent[16] = {};
    const uint16_t first = vyrZqvEnc_NextScaleWord(&cipher, 100, loud);
    EXPECT_EQ(first, ((99 ^ t.start) & 0x1FFF));
    EXPECT_EQ(vyrZqvEnc_NextScaleWord(&cipher, 100, silent), 0);
    // The block after the silent one uses the mask two steps after the first.
    const uint16_t m2 = vyrZqvFormat_AdvanceKeyState(t.start, t.multiplier, t.increment, 2);
    EXPECT_EQ(vyrZqvEnc_NextScaleWord(&cipher, 100, loud), ((99 ^ m2) & 0x1FFF));
}

TEST(ZqvStreamLayout, DataOffsets) {
    EXPECT_EQ(vyrZqvEnc_CalcDataOffset(false), 36);
    EXPECT_EQ(vyrZqvEnc_CalcDataOffset(true), 60);
}

struct LoopCase {
    int32_t channels, start, end;
    int32_t lead_in, data_start, start_byte, end_byte;
};

TEST(ZqvStreamLayout, LoopLayouts) {
    const LoopCase cases[] = {
        {2, 0, 44100, 0, 2048, 2048, 2048 + 1379 * 36},
        {1, 10, 1000, 54, 2048 - 36, 2048, 2048 - 36 + (54 + 1000 + 31) / 32 * 18},
    };
    for (const auto& c : cases) {
        const ZqvLoopLayout l = vyrZqvEnc_CalcLoopLayout(c.channels, c.start, c.end);
        EXPECT_EQ(l.lead_in, c.lead_in);
        EXPECT_EQ(l.signature_offset + 4, c.data_start);
        EXPECT_EQ(l.loop_start_byte, c.start_byte);
        EXPECT_EQ(l.loop_end_byte, c.end_byte);
    }
    // Six channels: the signature offset leaves out the growth the channel count adds, and the loop
    // frame still starts on 2048 bytes.
    const ZqvLoopLayout six = vyrZqvEnc_CalcLoopLayout(6, 1000, 5000);
    EXPECT_EQ(six.loop_start_byte % 2048, 0);
    EXPECT_EQ(six.signature_offset + 4 + 16 + (1024 / 32) * 6 * 18, six.loop_start_byte);
}

TEST(ZqvStreamLayout, EndMarkers) {
    EXPECT_EQ(vyrZqvEnc_CalcEndMarkerSize(false, 112), 18);
    EXPECT_EQ(vyrZqvEnc_CalcEndMarkerSize(true, 2048 + 36), 2048 - 36);
    EXPECT_EQ(vyrZqvEnc_CalcEndMarkerSize(true, 4096 - 17), 2048 + 17);
}

// Runs one encoder over 16-bit samples of `channels` channels (interleaved) and returns the stream.
class ZqvEncoderRun : public ::testing::Test {
protected:
    void SetUp() override {
        vyrZqvEnc_Initialize();
        JORV_Initialize();
    }
    void TearDown() override {
        JORV_Finalize();
        vyrZqvEnc_Finalize();
    }

    std::vector<uint8_t> encode(const std::vector<int16_t>& interleaved, int32_t channels, uint64_t key = 0) {
        std::vector<std::vector<uint8_t>> memory(9, std::vector<uint8_t>(16384 + 128));
        JorvRbfHn in[8];
        for (int c = 0; c < 8; ++c) {
            in[c] = JORVRBF_Create(memory[c].data(), 16384, 128);
        }
        JorvRbfHn out = JORVRBF_Create(memory[8].data(), 16384, 128);
        ZqvEncoderHn e = vyrZqvEnc_Create(8, in, out);
        EXPECT_NE(e, nullptr);
        vyrZqvEnc_SetKey(e, key);
        const auto frames = static_cast<int32_t>(interleaved.size() / static_cast<size_t>(channels));
        vyrZqvEnc_SetDataOffset(e, vyrZqvEnc_CalcDataOffset(false));
        vyrZqvEnc_SetSamplingRate(e, 44100);
        EXPECT_EQ(vyrZqvEnc_SetNumChannels(e, channels), 0);
        vyrZqvEnc_SetNumSamples(e, frames);
        vyrZqvEnc_Start(e);
        std::vector<uint8_t> stream;
        int32_t fed = 0;
        for (int round = 0; round < 100000 && vyrZqvEnc_GetStatus(e) != VYRZQVENC_STATUS_COMPLETE; ++round) {
            // Feed a few samples at a time so that steps end on empty inputs.
            for (int32_t k = 0; k < 7 && fed < frames; ++k, ++fed) {
                for (int32_t c = 0; c < channels; ++c) {
                    JorvChunk chunk{};
                    JORVRBF_TakeChunk(in[c], JORV_LINE_FREE, 2, &chunk);
                    std::memcpy(chunk.data, &interleaved[static_cast<size_t>(fed) * channels + c], 2);
                    JORVRBF_AddChunk(in[c], JORV_LINE_DATA, &chunk);
                }
            }
            vyrZqvEnc_Execute(e);
            JorvChunk chunk{};
            while (JORVRBF_TakeChunk(out, JORV_LINE_DATA, 4096, &chunk) > 0) {
                stream.insert(stream.end(), chunk.data, chunk.data + chunk.size);
                JORVRBF_AddChunk(out, JORV_LINE_FREE, &chunk);
            }
        }
        EXPECT_EQ(vyrZqvEnc_GetStatus(e), VYRZQVENC_STATUS_COMPLETE);
        vyrZqvEnc_Destroy(e);
        for (auto* r : in) {
            JORVRBF_Release(r);
        }
        JORVRBF_Release(out);
        return stream;
    }
};

TEST_F(ZqvEncoderRun, ThirtyThreeSamplesGiveTwoFrames) {
    std::vector<int16_t> x(33, 500);
    const auto s = encode(x, 1);
    ASSERT_EQ(s.size(), 40u + 2 * 18 + 18);
    EXPECT_EQ(vyrZqvFormat_Read16(s.data() + 40 + 2 * 18), kVyrZqvEndSignatureWord);
}

TEST_F(ZqvEncoderRun, StereoBlocksAlternateChannels) {
    std::vector<int16_t> x;
    for (int i = 0; i < 64; ++i) {
        x.push_back(0);             // left silent
        x.push_back(i % 2 ? 9000 : -9000);  // right loud
    }
    const auto s = encode(x, 2);
    ASSERT_EQ(s.size(), 40u + 2 * 36 + 18);
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(vyrZqvFormat_Read16(s.data() + 40 + frame * 36), 0) << frame;
        EXPECT_NE(vyrZqvFormat_Read16(s.data() + 40 + frame * 36 + 18), 0) << frame;
    }
}

TEST_F(ZqvEncoderRun, TwoKeysDifferOnlyInMaskedScaleWords) {
    std::vector<int16_t> x;
    for (int i = 0; i < 400; ++i) {
        x.push_back(static_cast<int16_t>((i * 7919) % 20000 - 10000));
    }
    const auto a = encode(x, 1, 1111), b = encode(x, 1, 2222), plain = encode(x, 1, 0);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_EQ(a.size(), plain.size());
    EXPECT_EQ(a[19], kVyrZqvCipherKeyed);
    EXPECT_EQ(plain[19], kVyrZqvCipherNone);
    for (size_t i = 0; i < a.size(); ++i) {
        const bool scale_word = i >= 40 && i < a.size() - 18 && (i - 40) % 18 < 2;
        if (!scale_word) {
            EXPECT_EQ(a[i], b[i]) << i;
            EXPECT_EQ(a[i], i == 19 ? a[i] : plain[i]) << i;
        }
    }
    EXPECT_NE(a, b);
}

TEST_F(ZqvEncoderRun, CreateRefusesMoreThanEightChannelsAndTooManyForItsLines) {
    std::vector<uint8_t> memory(16384 + 128);
    JorvRbfHn r = JORVRBF_Create(memory.data(), 16384, 128);
    JorvRbfHn in[9] = {r, r, r, r, r, r, r, r, r};
    EXPECT_EQ(vyrZqvEnc_Create(9, in, r), nullptr);
    EXPECT_EQ(vyrZqvEnc_Create(0, in, r), nullptr);
    ZqvEncoderHn e = vyrZqvEnc_Create(2, in, r);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(vyrZqvEnc_SetNumChannels(e, 3), -1);
    EXPECT_EQ(vyrZqvEnc_SetNumChannels(e, 2), 0);
    vyrZqvEnc_Destroy(e);
    JORVRBF_Release(r);
}

TEST_F(ZqvEncoderRun, TableOfThirtyTwoEncoders) {
    std::vector<uint8_t> memory(16384 + 128);
    JorvRbfHn r = JORVRBF_Create(memory.data(), 16384, 128);
    JorvRbfHn in[8] = {r, r, r, r, r, r, r, r};
    std::vector<ZqvEncoderHn> all;
    for (int i = 0; i < 32; ++i) {
        all.push_back(vyrZqvEnc_Create(8, in, r));
        ASSERT_NE(all.back(), nullptr) << i;
    }
    EXPECT_EQ(vyrZqvEnc_Create(1, in, r), nullptr);
    vyrZqvEnc_Destroy(all[5]);
    EXPECT_NE(vyrZqvEnc_Create(8, in, r), nullptr);
    JORVRBF_Release(r);
}

}  // namespace
