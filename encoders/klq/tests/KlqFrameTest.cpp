#include "encoders/klq/KlqCipher.h"
#include "encoders/klq/KlqEncoder.h"
#include "encoders/klq/KlqSettings.h"
#include "runtime/codecs/format/VyrBitReader.h"
#include "runtime/codecs/format/VyrCrc16.h"
#include "runtime/codecs/format/VyrKlqCodes.h"
#include "runtime/codecs/format/VyrKlqFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// A stereo 48 kHz middle-quality encoder (64 base + 64 intensity bands, 512-byte frames), cipher type 1.
struct StereoEncoder {
    std::vector<uint8_t> work;
    uint8_t table[256] = {};
    KlqEncoder* e = nullptr;
    StereoEncoder() {
        vyrKlqEnc_Initialize();
        work.resize(vyrKlqEnc_CalculateWorkSize(2));
        EXPECT_EQ(vyrKlqEnc_Create(2, work.data(), work.size(), &e), VYRKLQENC_OK);
        vyrKlqEnc_SetChannels(e, 2, 1, 0);
        vyrKlqEnc_SetSamplingRate(e, 48000, 0);
        vyrKlqEnc_SetNumSamples(e, 1 << 20);
        vyrKlqEnc_SetBitrate(e, 192000);
        EXPECT_EQ(vyrKlqEnc_MakeCipherTable(1, 1, table, sizeof table), 1);
        EXPECT_EQ(vyrKlqEnc_SetCipher(e, 1, table, sizeof table), VYRKLQENC_OK);
        EXPECT_EQ(vyrKlqEnc_EncodeHeader(e, nullptr, 0, nullptr), VYRKLQENC_OK);
    }
    ~StereoEncoder() {
        vyrKlqEnc_Destroy(e);
        vyrKlqEnc_Finalize();
    }
    // Feeds 1024 samples per channel made by left(n), right(n) and encodes a frame.
    std::vector<uint8_t> frame(const std::function<float(int)>& left, const std::function<float(int)>& right) {
        std::vector<float> l(1024), r(1024);
        for (int n = 0; n < 1024; ++n) {
            l[n] = left(n);
            r[n] = right(n);
        }
        const float* channels[2] = {l.data(), r.data()};
        int32_t consumed = 0;
        EXPECT_EQ(vyrKlqEnc_PutSamples(e, channels, 2, 1024, &consumed), VYRKLQENC_OK);
        std::vector<uint8_t> out(512);
        int32_t written = 0;
        EXPECT_EQ(vyrKlqEnc_EncodeFrame(e, out.data(), out.size(), &written), VYRKLQENC_OK);
        EXPECT_EQ(written, 512);
        return out;
    }
};

// The side information of a stereo frame after undoing the substitution: the secondary's intensities.
std::vector<int> intensities(const std::vector<uint8_t>& frame) {
    uint8_t d[256];
    vyrKlqFormat_BuildType1DecodeTable(d);
    std::vector<uint8_t> plain(frame);
    for (size_t i = 2; i + 2 < plain.size(); ++i) {
        plain[i] = d[plain[i]];
    }
    VyrBitReader r(plain.data(), plain.size() - 2, 16);
    r.Read(16);
    uint8_t values[128];
    vyrKlqCodes_ReadScaleBlock(r, values, 128);
    vyrKlqCodes_ReadScaleBlock(r, values, 64);
    const uint32_t first = r.Peek(4);
    uint8_t intensity[8];
    vyrKlqCodes_ReadIntensityBlock(r, intensity);
    std::vector<int> out(intensity, intensity + 8);
    out.push_back(static_cast<int>(first));
    return out;
}

float tone(int n, double hz, double amplitude) {
    return static_cast<float>(amplitude * std::sin(2 * M_PI * hz * n / 48000.0));
}

}  // namespace

TEST(KlqFrame, DigitalSilenceIsTheSilentFrameAndResetsTheNoiseLevel) {
    StereoEncoder s;
    s.frame([](int n) { return tone(n, 440, 0.5); }, [](int n) { return tone(n, 660, 0.5); });
    int32_t noise = 0, boundary = 0;
    vyrKlqEnc_GetLastAllocation(s.e, &noise, &boundary);
    EXPECT_GT(noise, 0);
    // The transform history still holds the tone for one subframe; the second silent frame is silent.
    s.frame([](int) { return 0.0f; }, [](int) { return 0.0f; });
    const auto frame = s.frame([](int) { return 0.0f; }, [](int) { return 0.0f; });
    vyrKlqEnc_GetLastAllocation(s.e, &noise, &boundary);
    EXPECT_EQ(noise, 0);
    EXPECT_EQ(frame[0], 0xFF);
    EXPECT_EQ(frame[1], 0xFF);
    for (size_t i = 2; i < 510; ++i) {
        ASSERT_EQ(frame[i], 0) << i;
    }
    EXPECT_EQ(vyrKlqCrc16(0, frame.data(), frame.size()), 0);
    // Sound after silence searches up from level 0 and fits again.
    const auto loud = s.frame([](int n) { return tone(n, 1000, 0.9); }, [](int n) { return tone(n, 1000, 0.9); });
    EXPECT_EQ(vyrKlqCrc16(0, loud.data(), loud.size()), 0);
    vyrKlqEnc_GetLastAllocation(s.e, &noise, &boundary);
    EXPECT_GT(noise, 0);
}

TEST(KlqFrame, IntensityValuesOfThePairAboveTheBaseBands) {
    // 15 kHz lies in band 80, above the 64 base bands.
    {
        StereoEncoder s;
        const auto f = s.frame([](int n) { return tone(n, 15000, 0.3); }, [](int n) { return tone(n, 15000, 0.3); });
        const auto v = intensities(f);
        EXPECT_EQ(v[8], 15);  // identical channels: all eight 7, written as the single code 15
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(v[i], 7);
        }
    }
    {
        StereoEncoder s;
        const auto f = s.frame([](int n) { return tone(n, 15000, 0.3); }, [](int) { return 0.0f; });
        const auto v = intensities(f);
        for (int i = 1; i < 8; ++i) {  // subframe 0 still overlaps the silent history
            EXPECT_EQ(v[i], 0) << i;
        }
    }
    {
        StereoEncoder s;
        const auto f = s.frame([](int) { return 0.0f; }, [](int n) { return tone(n, 15000, 0.3); });
        const auto v = intensities(f);
        for (int i = 1; i < 8; ++i) {
            EXPECT_EQ(v[i], 14) << i;
        }
    }
}

TEST(KlqFrame, EncodingWithoutOutputMovesTheStateLikeEncodingWithIt) {
    // Frames coded after an analysis-only frame equal those coded after a written one.
    StereoEncoder a, b;
    auto left = [](int n) { return tone(n, 300, 0.4) + tone(n, 5000, 0.1); };
    auto right = [](int n) { return tone(n, 450, 0.4) + tone(n, 9000, 0.05); };
    a.frame(left, right);
    std::vector<float> l(1024), r(1024);
    for (int n = 0; n < 1024; ++n) {
        l[n] = left(n);
        r[n] = right(n);
    }
    const float* channels[2] = {l.data(), r.data()};
    int32_t consumed = 0;
    vyrKlqEnc_PutSamples(b.e, channels, 2, 1024, &consumed);
    ASSERT_EQ(vyrKlqEnc_EncodeFrame(b.e, nullptr, 0, nullptr), VYRKLQENC_OK);
    EXPECT_EQ(a.frame(right, left), b.frame(right, left));
}

TEST(KlqFrame, FramesRefuseUnderivedHeadersAndShortOutputs) {
    StereoEncoder s;
    std::vector<uint8_t> out(511);
    EXPECT_EQ(vyrKlqEnc_EncodeFrame(s.e, out.data(), out.size(), nullptr), VYRKLQENC_BUFFER);
    vyrKlqEnc_Reset(s.e);
    out.resize(512);
    EXPECT_EQ(vyrKlqEnc_EncodeFrame(s.e, out.data(), out.size(), nullptr), VYRKLQENC_NOT_READY);
    int64_t position = 0;
    EXPECT_EQ(vyrKlqEnc_SeekFrame(s.e, 0, &position), VYRKLQENC_NOT_READY);
}

TEST(KlqFrame, LeadInRepeatsTheFirstSampleAndSeekingCountsIt) {
    // One channel with a loop at sample 1: 1151 samples of delay plus whole frames of alignment.
    vyrKlqEnc_Initialize();
    std::vector<uint8_t> work(vyrKlqEnc_CalculateWorkSize(1));
    KlqEncoder* e = nullptr;
    ASSERT_EQ(vyrKlqEnc_Create(1, work.data(), work.size(), &e), VYRKLQENC_OK);
    vyrKlqEnc_SetChannels(e, 1, 1, 0);
    vyrKlqEnc_SetSamplingRate(e, 48000, 0);
    vyrKlqEnc_SetNumSamples(e, 5000);
    vyrKlqEnc_SetBitrate(e, 128000);
    vyrKlqEnc_SetLoop(e, 1, 3000);
    ASSERT_EQ(vyrKlqEnc_EncodeHeader(e, nullptr, 0, nullptr), VYRKLQENC_OK);
    int32_t frames = 0, delay = 0, padding = 0;
    vyrKlqEnc_GetFrameCount(e, &frames, &delay, &padding);
    int64_t position = -1;
    ASSERT_EQ(vyrKlqEnc_SeekFrame(e, 0, &position), VYRKLQENC_OK);
    EXPECT_EQ(position, 0);
    const int64_t lead_in = delay - 128;
    ASSERT_GT(lead_in, 1024);
    for (int32_t frame = 1; frame < frames; ++frame) {
        ASSERT_EQ(vyrKlqEnc_SeekFrame(e, frame, &position), VYRKLQENC_OK);
        EXPECT_EQ(position, std::min<int64_t>(5000, std::max<int64_t>(0, int64_t{frame} * 1024 - lead_in))) << frame;
    }
    ASSERT_EQ(vyrKlqEnc_SeekFrame(e, frames - 1, &position), VYRKLQENC_OK);
    EXPECT_LE(position, 5000);
    vyrKlqEnc_Destroy(e);
    vyrKlqEnc_Finalize();
}
