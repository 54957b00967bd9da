// Files made by sox, encoded by the program, decoded through the runtime's Zqv plug-in: lengths are
// exact and the error stays within what 4-bit prediction gives.
#include "encoders/zqv/tests/ZqvTestUtil.h"

#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrVeskHeader.h"
#include "runtime/codecs/VyrZqvHeader.h"

#include <gtest/gtest.h>

using namespace zqv_test;

namespace {

class ZqvRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        if (!soxPresent()) {
            GTEST_SKIP() << "sox is not installed";
        }
    }
    // Encodes wav (with extra options) and decodes it; the reference is read back through sox.
    void roundTrip(const std::string& sox_args, int channels, const std::vector<std::string>& options = {}) {
        ASSERT_TRUE(sox(sox_args)) << sox_args;
        std::vector<std::string> args = {"-i", in, "-o", out};
        args.insert(args.end(), options.begin(), options.end());
        const RunResult r = runEncoder(args, dir);
        ASSERT_EQ(r.exit_code, 0) << r.out;
        reference = readWave(in, channels, dir);
        int32_t rc = 0;
        decoded = decodeZqv(readFile(out), 1024, &rc);
        ASSERT_EQ(rc, 0);
        ASSERT_EQ(decoded.size(), static_cast<size_t>(channels));
        for (int c = 0; c < channels; ++c) {
            ASSERT_EQ(decoded[c].size(), reference[c].size()) << c;
        }
    }
    ScratchDir dir;
    std::string in = dir / "in.wav";
    std::string out = dir / "out.zqv";
    std::vector<std::vector<float>> reference, decoded;
};

TEST_F(ZqvRoundTrip, SineAtMinusSixDecibels) {
    roundTrip("-n -r 48000 -b 16 -c 1 " + quote(in) + " synth 5 sine 1000 vol 0.5", 1);
    const double raw = snrDb(reference[0], decoded[0], 2048, false);
    const double without_dc = snrDb(reference[0], decoded[0], 2048, true);
    RecordProperty("snr_raw_db", std::to_string(raw));
    RecordProperty("snr_dc_removed_db", std::to_string(without_dc));
    std::printf("Zqv sine: %.1f dB raw, %.1f dB with DC removed\n", raw, without_dc);
    EXPECT_GE(raw, 44.0);
    EXPECT_GE(without_dc, 52.0);
}

TEST_F(ZqvRoundTrip, SilenceStaysWithinATenthOfAStep) {
    // -D: digital silence, without the dither sox adds when it writes 16 bits.
    roundTrip("-D -n -r 44100 -b 16 -c 2 " + quote(in) + " trim 0 10000s", 2);
    for (int c = 0; c < 2; ++c) {
        float worst = 0.0f;
        for (float v : decoded[c]) {
            worst = std::max(worst, std::fabs(v));
        }
        EXPECT_LT(worst * 32768.0f, 0.1f) << c;
    }
}

TEST_F(ZqvRoundTrip, StereoNoiseAndSquareAreReported) {
    roundTrip("-n -r 48000 -b 16 -c 2 " + quote(in) + " synth 3 pinknoise vol 0.3 remix 1 1v0.7", 2);
    const double left = snrDb(reference[0], decoded[0], 2048, true);
    const double right = snrDb(reference[1], decoded[1], 2048, true);
    std::printf("Zqv stereo noise: %.1f / %.1f dB\n", left, right);
    EXPECT_GT(left, 10.0);
    roundTrip("-n -r 48000 -b 16 -c 1 " + quote(in) + " synth 2 square 441 vol 0.999", 1);
    float peak = 0.0f;
    for (float v : decoded[0]) {
        peak = std::max(peak, std::fabs(v));
    }
    std::printf("Zqv full-scale square: %.1f dB, peak %.2f x full scale\n", snrDb(reference[0], decoded[0], 2048, false),
                peak);
    EXPECT_GT(peak, 0.5f);
}

TEST_F(ZqvRoundTrip, EightChannelsEachFollowTheirOwnTone) {
    std::string tones;
    for (int n = 0; n < 8; ++n) {
        tones += " sine " + std::to_string(500 * (n + 1));
    }
    roundTrip("-n -r 48000 -b 16 -c 8 " + quote(in) + " synth 2" + tones + " vol 0.5", 8);
    for (int c = 0; c < 8; ++c) {
        const double snr = snrDb(reference[c], decoded[c], 2048, true);
        EXPECT_GE(snr, 30.0) << "channel " << c;
    }
}

TEST_F(ZqvRoundTrip, OneSampleComesBackAsOne) {
    roundTrip("-n -r 44100 -b 16 -c 1 " + quote(in) + " synth 1s sine 1000 vol 0.5", 1);
    EXPECT_EQ(decoded[0].size(), 1u);
}

TEST_F(ZqvRoundTrip, KeyedStreamNeedsItsKey) {
    const uint64_t key = 0x0123456789ABCDEFULL;
    roundTrip("-n -r 48000 -b 16 -c 1 " + quote(in) + " synth 1 sine 700 vol 0.5", 1);
    const auto plain = decoded[0];
    ASSERT_EQ(runEncoder({"-i", in, "-o", out, "-k", std::to_string(key)}, dir).exit_code, 0);
    const auto file = readFile(out);
    int32_t rc = 0;
    vyrVeskZqv_SetKey(0, 0, 0);
    decodeZqv(file, 1024, &rc);
    EXPECT_EQ(rc, VYRERR_INVALID_PARAMETER);  // refused, not decoded to noise
    const VyrZqvKeyTriple t = vyrZqvFormat_SplitKey(key);
    vyrVeskZqv_SetKey(t.start, t.multiplier, t.increment);
    const auto keyed = decodeZqv(file, 1024, &rc);
    vyrVeskZqv_SetKey(0, 0, 0);
    ASSERT_EQ(rc, 0);
    ASSERT_EQ(keyed.size(), 1u);
    EXPECT_EQ(keyed[0], plain);
    // The wrong key decodes, but to something else.
    const VyrZqvKeyTriple wrong = vyrZqvFormat_SplitKey(key + 1);
    vyrVeskZqv_SetKey(wrong.start, wrong.multiplier, wrong.increment);
    const auto garbled = decodeZqv(file, 1024, &rc);
    vyrVeskZqv_SetKey(0, 0, 0);
    EXPECT_NE(garbled[0], plain);
}

TEST_F(ZqvRoundTrip, TheProbeReadsWhatTheEncoderWrote) {
    ASSERT_TRUE(sox("-n -r 32000 -b 16 -c 2 " + quote(in) + " synth 1 sine 300"));
    ASSERT_EQ(runEncoder({"-i", in, "-o", out, "-ls", "1000", "-le", "20000"}, dir).exit_code, 0);
    const auto file = readFile(out);
    vyrZqvHeader_InstallProbeDecoder();
    VyrVeskHeaderFormatInfo info{};
    ASSERT_EQ(vyrVeskHeader_GetFormatInfo(file.data(), static_cast<int64_t>(file.size()), &info), 1);
    EXPECT_EQ(info.sampling_rate, 32000);
    EXPECT_EQ(info.num_samples, 32000 + 24);  // lead-in 24
    EXPECT_EQ(info.loop_start, 1024);
    EXPECT_EQ(info.loop_length, 19000);
    EXPECT_EQ(info.header_size, vyrZqvFormat_Read16(file.data() + 2) + 4);
    // One second: 32000 samples, 1000 blocks of 36 bytes after the header.
    EXPECT_EQ(vyrVeskHeader_GetByteOffsetOfTime(file.data(), static_cast<int64_t>(file.size()), 1000),
              info.header_size + 1000 * 36);
    vyrVeskHeader_SetDecoder(VYRVESKHEADER_KIND_ZQV, nullptr);
}

}  // namespace
