#include "runtime/base/VyrVeskHeader.h"

#include "runtime/base/VyrWaveHeader.h"
#include "runtime/base/tests/ErrorCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Stand-in header decoders: they record the call and give a fixed header per codec, so the tests see
// which decoder the probe chose and what it made of the answer.
struct Calls {
    int zqv = 0, klq = 0, wave = 0;
    int64_t last_size = 0;
    int32_t answer = 0;
};
Calls g_calls;

int32_t fakeZqv(const void*, int64_t size, VyrVeskHeaderInfo* h) {
    ++g_calls.zqv;
    g_calls.last_size = size;
    h->format = 2;
    h->sampling_rate = 48000;
    h->num_samples = 480000;
    h->num_channels = 2;
    h->samples_per_block = 32;
    h->block_size = 36;  // 18 bytes per channel
    h->header_size = 96;
    h->loop_start = 1000;
    h->loop_end = 5000;
    return g_calls.answer;
}

int32_t fakeKlq(const void*, int64_t, VyrVeskHeaderInfo* h) {
    ++g_calls.klq;
    h->format = 3;
    h->sampling_rate = 44100;
    h->samples_per_block = 1024;
    h->block_size = 512;
    h->header_size = 2048;
    return g_calls.answer;
}

int32_t fakeWave(const void*, int64_t, VyrVeskHeaderInfo* h) {
    ++g_calls.wave;
    h->format = 5;
    h->sampling_rate = 1000;
    h->samples_per_block = 1;
    h->block_size = 4;
    h->header_size = 44;
    return g_calls.answer;
}

class VeskHeader : public CapturingTest {
protected:
    void SetUp() override {
        CapturingTest::SetUp();
        g_calls = {};
        vyrVeskHeader_SetDecoder(VYRVESKHEADER_KIND_ZQV, fakeZqv);
        vyrVeskHeader_SetDecoder(VYRVESKHEADER_KIND_KLQ, fakeKlq);
        vyrVeskHeader_SetDecoder(VYRVESKHEADER_KIND_WAVE, fakeWave);
    }
    void TearDown() override {
        vyrVeskHeader_SetDecoder(VYRVESKHEADER_KIND_ZQV, nullptr);
        vyrVeskHeader_SetDecoder(VYRVESKHEADER_KIND_KLQ, nullptr);
        vyrVeskHeader_SetDecoder(VYRVESKHEADER_KIND_WAVE, vyrVeskWaveHeader_Decode);
        CapturingTest::TearDown();
    }
    static std::vector<uint8_t> image(std::initializer_list<uint8_t> start, size_t size = 64) {
        std::vector<uint8_t> v(size, 0x11);
        std::copy(start.begin(), start.end(), v.begin());
        return v;
    }
};

TEST_F(VeskHeader, FirstBytesChooseTheDecoder) {
    struct Case {
        std::vector<uint8_t> data;
        int zqv, klq, wave;
        int32_t result;
    };
    const std::vector<Case> cases = {
        {image({0x80, 0x00}), 1, 0, 0, 1},
        {image({0x80, 0x01}), 0, 0, 0, 0},  // 0x80 without 0: nothing else is tried
        {image({'K', 'L', 'Q', 0}), 0, 1, 0, 1},
        {image({'K' | 0x80, 'L' | 0x80, 'Q' | 0x80, 0}), 0, 1, 0, 1},  // top bits masked off
        {image({'K', 'L', 'Q', 1}), 0, 0, 0, 0},
        {image({'R', 'I', 'F', 'F'}), 0, 0, 1, 1},
        {image({'R', 'I', 'F', 'X'}), 0, 0, 0, 0},
        {image({'F', 'O', 'R', 'M'}), 0, 0, 0, 0},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        g_calls = {};
        VyrVeskHeaderInfo h{};
        EXPECT_EQ(vyrVeskHeader_Decode(cases[i].data.data(), static_cast<int64_t>(cases[i].data.size()), &h),
                  cases[i].result)
            << i;
        EXPECT_EQ(g_calls.zqv, cases[i].zqv) << i;
        EXPECT_EQ(g_calls.klq, cases[i].klq) << i;
        EXPECT_EQ(g_calls.wave, cases[i].wave) << i;
    }
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

TEST_F(VeskHeader, SizeLimitsAndInvalidArguments) {
    const auto zqv = image({0x80, 0x00});
    EXPECT_EQ(vyrVeskHeader_Decode(zqv.data(), 44, nullptr), 1);
    EXPECT_EQ(g_calls.last_size, 44);
    EXPECT_EQ(vyrVeskHeader_Decode(zqv.data(), 43, nullptr), 0);
    EXPECT_TRUE(ErrorCapture::Take().empty()) << "too short is not an error";
    EXPECT_EQ(vyrVeskHeader_Decode(nullptr, 64, nullptr), 0);
    EXPECT_EQ(vyrVeskHeader_Decode(zqv.data(), 0, nullptr), 0);
    EXPECT_EQ(vyrVeskHeader_Decode(zqv.data(), -5, nullptr), 0);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>(3, "E2010120725:Invalid parameter."));
    EXPECT_EQ(g_calls.zqv, 1);
}

TEST_F(VeskHeader, FailingDecoderAndMissingDecoderGiveZero) {
    const auto zqv = image({0x80, 0x00});
    g_calls.answer = -2;
    EXPECT_EQ(vyrVeskHeader_Decode(zqv.data(), 64, nullptr), 0);
    g_calls.answer = 0;
    vyrVeskHeader_SetDecoder(VYRVESKHEADER_KIND_ZQV, nullptr);
    EXPECT_EQ(vyrVeskHeader_Decode(zqv.data(), 64, nullptr), 0);
    EXPECT_EQ(vyrVeskHeader_GetByteOffsetOfTime(zqv.data(), 64, 100), -1);
    vyrVeskHeader_SetDecoder(static_cast<VyrVeskHeaderKind>(3), fakeZqv);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2026121720:Invalid parameter."});
}

TEST_F(VeskHeader, FormatInfoIsClearedThenFilled) {
    const auto zqv = image({0x80, 0x00});
    VyrVeskHeaderFormatInfo info;
    std::memset(&info, 0xAB, sizeof info);
    ASSERT_EQ(vyrVeskHeader_GetFormatInfo(zqv.data(), 64, &info), 1);
    EXPECT_EQ(info.format, 2);
    EXPECT_EQ(info.sampling_rate, 48000);
    EXPECT_EQ(info.num_samples, 480000);
    EXPECT_EQ(info.loop_start, 1000);
    EXPECT_EQ(info.loop_length, 4000);
    EXPECT_EQ(info.header_size, 96);
    EXPECT_EQ(info.reserved, 0);

    std::memset(&info, 0xAB, sizeof info);
    const auto nothing = image({'x'});
    EXPECT_EQ(vyrVeskHeader_GetFormatInfo(nothing.data(), 64, &info), 0);
    EXPECT_EQ(info.format, 0) << "cleared even when nothing was decoded";
    EXPECT_EQ(info.loop_length, 0);
    EXPECT_EQ(vyrVeskHeader_GetFormatInfo(zqv.data(), 64, nullptr), 1);
}

TEST_F(VeskHeader, ByteOffsetOfTimeRoundsUpToBlockEnds) {
    const auto zqv = image({0x80, 0x00});  // 48 kHz, 32 samples per 36-byte block, header 96
    struct Case {
        int64_t ms;
        int64_t offset;
    } cases[] = {
        {0, 96},
        {-20, 96},
        {1, 96 + 2 * 36},                // 48 samples: inside block 2, answer its end
        {2, 96 + 3 * 36},                // 96 samples: exactly 3 blocks
        {1000, 96 + 1500 * 36},          // 48000 samples
        {3600000, 96 + 5400000LL * 36},  // an hour
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vyrVeskHeader_GetByteOffsetOfTime(zqv.data(), 64, c.ms), c.offset) << c.ms;
    }
    const auto klq = image({'K', 'L', 'Q', 0});  // 44.1 kHz, 1024 per 512-byte block, header 2048
    EXPECT_EQ(vyrVeskHeader_GetByteOffsetOfTime(klq.data(), 64, 1000),
              2048 + 44 * 512);  // 44100 samples: 43 blocks and a part
    const auto wave = image({'R', 'I', 'F', 'F'});
    EXPECT_EQ(vyrVeskHeader_GetByteOffsetOfTime(wave.data(), 64, 2500), 44 + 2500 * 4);
}

}  // namespace
