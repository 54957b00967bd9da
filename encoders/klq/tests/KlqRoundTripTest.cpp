// Round trips: sox makes the input, the program encodes it, the runtime's Klq plug-in decodes it as a
// player would. Lengths are exact; quality is measured as SNR after the first 2048 samples.
#include "encoders/klq/KlqStream.h"
#include "encoders/klq/KlqWaveReader.h"
#include "encoders/klq/tests/KlqEncoderTestUtil.h"
#include "runtime/base/VyrVeskHeader.h"
#include "runtime/codecs/VyrVeskCodecKlq.h"
#include "runtime/codecs/format/VyrKlqHeader.h"
#include "runtime/codecs/tests/KlqTestStreams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr size_t kSkip = 2048;

class KlqRoundTripTest : public klq_enc_test::ScratchTest {
protected:
    // The input's samples as the encoder reads them, one vector per channel.
    std::vector<std::vector<double>> readWave(const std::string& name) {
        std::vector<std::vector<double>> out;
        FileStream* stream = FileStream::Open(path(name).c_str(), false);
        EXPECT_NE(stream, nullptr);
        if (stream == nullptr) {
            return out;
        }
        WaveReader* r = WaveReader::Open(stream);
        EXPECT_NE(r, nullptr);
        if (r != nullptr) {
            std::vector<std::vector<float>> f(static_cast<size_t>(r->Channels()),
                                              std::vector<float>(static_cast<size_t>(r->NumFrames())));
            std::vector<float*> p;
            for (auto& c : f) {
                p.push_back(c.data());
            }
            r->ReadFrames(p.data(), 0, static_cast<int32_t>(r->NumFrames()));
            for (auto& c : f) {
                out.emplace_back(c.begin(), c.end());
            }
            r->Release();
        }
        stream->Close();
        return out;
    }

    // Encodes name.wav with the program and decodes the result through the plug-in.
    klq_test::PlayResult roundTrip(const std::string& name, const std::string& options) {
        const auto r = encode("-i '" + path(name + ".wav") + "' -o '" + path(name + ".klq") + "' " + options);
        EXPECT_EQ(r.exit_code, 0) << r.out;
        const auto stream = klq_test::readFile(path(name + ".klq"));
        VyrKlqHeaderInfo h{};
        EXPECT_EQ(vyrKlqHeader_Parse(stream.data(), stream.size(), &h), VYRKLQHEADER_PARSED);
        auto played = klq_test::playWithPlugin(stream, 0, true);
        EXPECT_TRUE(played.ok);
        for (const auto& channel : played.samples) {
            EXPECT_EQ(static_cast<int64_t>(channel.size()), vyrKlqHeader_NumSamples(&h));
        }
        return played;
    }
};

}  // namespace

TEST_F(KlqRoundTripTest, MonoHighQualitySignalsKeepTheirSignalToNoiseRatio) {
    struct Case {
        const char* name;
        const char* synth;
        double minimum_db;
    };
    const Case cases[] = {
        {"sine", "synth 4 sine 1000 vol 0.5", 60.0},                     // 1 kHz at -6 dBFS
        {"noise", "synth 4 whitenoise vol 0.5 sinc -8000", 30.0},        // white noise below 8 kHz
        {"square", "synth 3 square 500", 25.0},                          // full scale
    };
    for (const Case& c : cases) {
        sox("-n -r 48000 -c 1 -b 16 '" + path(std::string(c.name) + ".wav") + "' " + c.synth);
        const auto played = roundTrip(c.name, "-q 4");
        const auto reference = readWave(std::string(c.name) + ".wav");
        ASSERT_EQ(played.samples[0].size(), reference[0].size()) << c.name;
        const double snr = klq_enc_test::snr(played.samples[0], reference[0], kSkip);
        std::printf("%s mono -q 4: %.1f dB\n", c.synth, snr);
        EXPECT_GE(snr, c.minimum_db) << c.name;
    }
}

TEST_F(KlqRoundTripTest, SilenceDecodesToExactZeros) {
    sox("-n -r 48000 -c 2 -b 16 '" + path("silence.wav") + "' trim 0 2");
    const auto played = roundTrip("silence", "");
    ASSERT_EQ(played.samples.size(), 2u);
    ASSERT_EQ(played.samples[0].size(), 96000u);
    for (const auto& channel : played.samples) {
        for (float v : channel) {
            ASSERT_EQ(v, 0.0f);
        }
    }
}

TEST_F(KlqRoundTripTest, StereoMusicLikeNoiseIsReported) {
    sox("-n -r 48000 -c 2 -b 16 '" + path("music.wav") + "' synth 4 pinknoise pinknoise vol 0.4 "
        "remix 1v0.8,2v0.2 1v0.2,2v0.8");
    const auto played = roundTrip("music", "");
    const auto reference = readWave("music.wav");
    for (size_t c = 0; c < 2; ++c) {
        std::printf("stereo pink noise -q 3, channel %zu: %.1f dB\n", c,
                    klq_enc_test::snr(played.samples[c], reference[c], kSkip));
    }
    EXPECT_EQ(played.samples[1].size(), reference[1].size());
}

TEST_F(KlqRoundTripTest, EightChannelsEachCloseToItsOwnTone) {
    std::string synth = "synth 3";
    for (int n = 0; n < 8; ++n) {
        synth += " sine " + std::to_string(500 * (n + 1));
    }
    sox("-n -r 48000 -c 8 -b 16 '" + path("eight.wav") + "' " + synth + " vol 0.5");
    const auto played = roundTrip("eight", "");
    const auto reference = readWave("eight.wav");
    ASSERT_EQ(played.samples.size(), 8u);
    for (size_t c = 0; c < 8; ++c) {
        const double snr = klq_enc_test::snr(played.samples[c], reference[c], kSkip);
        std::printf("8 channels, channel %zu (%zu Hz): %.1f dB\n", c, 500 * (c + 1), snr);
        EXPECT_GE(snr, 30.0) << c;
    }
}

TEST_F(KlqRoundTripTest, OneSampleGivesOneFrameAndOneSampleBack) {
    sox("-n -r 48000 -c 1 -b 16 '" + path("one.wav") + "' synth 1s sine 1000");
    const auto played = roundTrip("one", "");
    EXPECT_EQ(played.samples[0].size(), 1u);
    const auto stream = klq_test::readFile(path("one.klq"));
    VyrKlqHeaderInfo h{};
    ASSERT_EQ(vyrKlqHeader_Parse(stream.data(), stream.size(), &h), VYRKLQHEADER_PARSED);
    EXPECT_EQ(h.frame_count, 1);
    EXPECT_EQ(stream.size(), static_cast<size_t>(h.header_size + h.block_size));
}

TEST_F(KlqRoundTripTest, ZeroSamplesFailWithTheLongMessageAndNoFile) {
    sox("-n -r 48000 -c 1 -b 16 '" + path("zero.wav") + "' trim 0 0");
    const auto r = encode("-i '" + path("zero.wav") + "' -o '" + path("zero.klq") + "'");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out.rfind("ERROR: Failed to open input wave stream.\n\n<<NOTE>>", 0), 0u) << r.out;
    EXPECT_FALSE(klq_enc_test::exists(path("zero.klq")));
}

TEST_F(KlqRoundTripTest, LoopedOutputsPlayTheirLoopAndTheProbeReportsIt) {
    sox("-n -r 44100 -c 2 -b 24 '" + path("loop.wav") + "' synth 3 sine 220 sine 330 vol 0.5");
    const auto r = encode("-i '" + path("loop.wav") + "' -o '" + path("loop.klq") + "' -lo 10000 -ll 44100");
    ASSERT_EQ(r.exit_code, 0) << r.out;
    const auto stream = klq_test::readFile(path("loop.klq"));
    vyrVeskCodecKlq_InstallHeaderDecoder();
    VyrVeskHeaderFormatInfo info{};
    ASSERT_EQ(vyrVeskHeader_GetFormatInfo(stream.data(), static_cast<int64_t>(stream.size()), &info), 1);
    EXPECT_EQ(info.format, 3);
    EXPECT_EQ(info.sampling_rate, 44100);
    EXPECT_EQ(info.num_samples, 3 * 44100);
    EXPECT_EQ(info.loop_start, 10000);
    EXPECT_EQ(info.loop_length, 44100);
    EXPECT_EQ((info.header_size + 0) % 2, 0);
    vyrVeskHeader_SetDecoder(VYRVESKHEADER_KIND_KLQ, nullptr);
    // Played with its loop, the loop's samples repeat with the loop's period.
    const auto played = klq_test::playWithPlugin(stream, 0, false, 10000 + 3 * 44100);
    ASSERT_TRUE(played.ok);
    ASSERT_GE(played.samples[0].size(), static_cast<size_t>(10000 + 2 * 44100));
    const auto reference = readWave("loop.wav");
    std::vector<float> second(played.samples[0].begin() + 10000 + 44100, played.samples[0].begin() + 10000 + 2 * 44100);
    std::vector<double> expected(reference[0].begin() + 10000, reference[0].begin() + 10000 + 44100);
    EXPECT_GE(klq_enc_test::snr(second, expected, 256), 40.0);
}

TEST_F(KlqRoundTripTest, ThreeHundredSecondsOfStereo) {
    sox("-n -r 48000 -c 2 -b 16 '" + path("long.wav") + "' synth 300 sine 440 sine 660 vol 0.3");
    const auto r = encode("-i '" + path("long.wav") + "' -o '" + path("long.klq") + "' -q 3");
    ASSERT_EQ(r.exit_code, 0);
    const auto check = run("python3 '" + std::string(VYR_TESTDATA_DIR) + "/tests/klq_check.py' '" + path("long.klq") + "'");
    EXPECT_EQ(check.exit_code, 0) << check.out;
    for (const char* line : {"frames=14063\n", "padding=384\n", "frame_size=512\n", "header_size=96\n",
                             "base_bands=64\n", "stereo_bands=64\n", "size_ok=1\n", "bad_frames=0\n"}) {
        EXPECT_NE(check.out.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(klq_enc_test::slurp(path("long.klq")).size(), 7200352u);
}
