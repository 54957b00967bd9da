#include "runtime/codecs/VyrVeskCodecKlq.h"

#include "runtime/base/VyrVeskHeader.h"
#include "runtime/base/tests/ErrorCapture.h"
#include "runtime/codecs/format/VyrKlqHeader.h"
#include "runtime/codecs/tests/KlqTestStreams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using klq_test::testFile;

const VyrVeskCodecInterface* klq() {
    const VyrVeskCodecInterface* t = nullptr;
    EXPECT_EQ(vyrVeskCodecKlq_GetInterface(&t), 0);
    return t;
}

const VyrVeskCodecInterface* klqMx() {
    const VyrVeskCodecInterface* t = nullptr;
    EXPECT_EQ(vyrVeskCodecKlqMx_GetInterface(&t), 0);
    return t;
}

// A header with the given loop written as the encoder writes it, in 512 bytes.
std::vector<uint8_t> loopHeader(int32_t start_frame, int32_t end_frame, int32_t start_offset, int32_t end_padding,
                                int32_t delay) {
    VyrKlqHeaderInfo h{};
    h.header_size = 512;
    h.sampling_rate = 48000;
    h.frame_count = 8;
    h.encoder_delay = delay;
    h.end_padding = 100;
    h.block_size = 512;
    h.channels = 2;
    h.max_resolution = 15;
    h.total_bands = 128;
    h.base_bands = 64;
    h.stereo_bands = 64;
    h.track_count = 1;
    h.loop_start_frame = start_frame;
    h.loop_end_frame = end_frame;
    h.loop_start_offset = start_offset;
    h.loop_end_padding = end_padding;
    h.cipher_type = 1;
    std::vector<uint8_t> out(512);
    EXPECT_EQ(vyrKlqHeader_Write(&h, out.data(), out.size()), 0);
    return out;
}

class KlqPlugInTest : public CapturingTest {};

}  // namespace

TEST_F(KlqPlugInTest, VersionTextsAndSlots) {
    const char* v = nullptr;
    EXPECT_EQ(vyrVeskCodec_GetVersionString(klq(), &v), 0);
    EXPECT_STREQ(v, "KLQ Codec Plugin Ver.1.04.02");
    EXPECT_EQ(vyrVeskCodec_GetVersionString(klqMx(), &v), 0);
    EXPECT_STREQ(v, "KLQ-MX Codec Plugin Ver.1.02.00");
    EXPECT_EQ(klq()->Unused8, nullptr);
    EXPECT_EQ(klq()->PrepareDecrypter, nullptr);
    EXPECT_EQ(klq()->SetLoopEnabled, nullptr);
    EXPECT_EQ(klqMx()->DisableLoop, nullptr);
    EXPECT_EQ(klqMx()->SetDecrypter, nullptr);
}

TEST_F(KlqPlugInTest, LoopFieldsOfTheFormatRecord) {
    const auto header = loopHeader(2, 5, 100, 200, 128);
    VyrVeskCodecFormat f{};
    int32_t header_size = 0;
    ASSERT_EQ(vyrVeskCodec_AnalyzeHeader(klq(), header.data(), 64, nullptr, nullptr, &f, &header_size), 0);
    EXPECT_EQ(f.format, 3);
    EXPECT_EQ(f.numChannels, 2);
    EXPECT_EQ(f.samplingRate, 48000);
    EXPECT_EQ(f.numSamples, 8 * 1024 - 128 - 100);
    EXPECT_EQ(header_size, 512);
    EXPECT_EQ(f.headerSize, 512);
    EXPECT_EQ(f.dataOffset, 512);
    EXPECT_EQ(f.dataRate, 48000 * 512 / 128);
    EXPECT_EQ(f.dataRequestable, 1);
    EXPECT_EQ(f.blockSize, 512);
    EXPECT_EQ(f.samplesPerBlock, 1024);
    EXPECT_EQ(f.seekGranularity, 1);
    EXPECT_FLOAT_EQ(vyrVeskCodecFormat_GetVolume(&f), 1.0f);
    EXPECT_EQ(f.loopFlag, -1);
    EXPECT_EQ(f.loopStartSample, 2020);
    EXPECT_EQ(f.loopEndSample, 5816);
    EXPECT_EQ(f.loopEndSample - f.loopStartSample, 3796);  // (5 + 1) * 1024 - 200 - (2 * 1024 + 100)
    EXPECT_EQ(f.loopStartOffset, 512 * 2 + 512);
    EXPECT_EQ(f.loopEndOffset, 512 * 6 + 512);
    VyrVeskCodecFormat m{};
    ASSERT_EQ(vyrVeskCodec_AnalyzeHeader(klqMx(), header.data(), 64, nullptr, nullptr, &m, &header_size), 0);
    EXPECT_EQ(m.format, 4);
    EXPECT_EQ(m.seekGranularity, 1024);
    EXPECT_EQ(vyrVeskCodec_AnalyzeHeader(klq(), header.data(), 63, nullptr, nullptr, &f, &header_size), -2);
    auto other = header;
    other[8] = 'x';
    EXPECT_EQ(vyrVeskCodec_AnalyzeHeader(klq(), other.data(), 64, nullptr, nullptr, &f, &header_size), -2);
}

TEST_F(KlqPlugInTest, WholeStreamPlaysToItsExactLength) {
    const auto stream = testFile("sine_mono_q4.klq");
    for (int32_t room : {128, 300, 1024, 4096}) {
        const auto played = klq_test::playWithPlugin(stream, 0, false, INT64_MAX, room);
        ASSERT_TRUE(played.ok);
        ASSERT_EQ(played.samples[0].size(), 12000u) << room;
        EXPECT_EQ(played.samples[0], klq_test::decodeAll(stream)[0]) << room;
    }
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

TEST_F(KlqPlugInTest, RoomBelowOneSubframeDoesNothing) {
    const auto stream = testFile("sine_mono_q4.klq");
    const auto played = klq_test::playWithPlugin(stream, 0, false, INT64_MAX, 127);
    ASSERT_TRUE(played.ok);
    EXPECT_TRUE(played.samples[0].empty());
}

TEST_F(KlqPlugInTest, StartSampleStartsThere) {
    const auto stream = testFile("sine_mono_q4.klq");
    const auto whole = klq_test::decodeAll(stream)[0];
    const auto played = klq_test::playWithPlugin(stream, 5000);
    ASSERT_TRUE(played.ok);
    ASSERT_EQ(played.samples[0].size(), 12000u - 5000);
    double diff = 0, energy = 0;
    for (size_t i = 256; i < played.samples[0].size(); ++i) {
        diff += std::pow(played.samples[0][i] - whole[5000 + i], 2);
        energy += std::pow(whole[5000 + i], 2);
    }
    EXPECT_LT(diff, energy * 1e-4);  // the same samples, up to the noise fill's draws
}

TEST_F(KlqPlugInTest, LoopRepeatsAndAStartPastItsEndIsFoldedIn) {
    const auto stream = testFile("noise_stereo_loop.klq");
    VyrKlqHeaderInfo h{};
    ASSERT_EQ(vyrKlqHeader_Parse(stream.data(), stream.size(), &h), VYRKLQHEADER_PARSED);
    const int32_t loop_start = 3000, loop_length = 10000, loop_end = loop_start + loop_length;
    const auto played = klq_test::playWithPlugin(stream, 0, false, loop_end + 2 * loop_length + 500);
    ASSERT_TRUE(played.ok);
    ASSERT_GE(played.samples[0].size(), static_cast<size_t>(loop_end + 2 * loop_length));
    // After the first pass the loop's samples come again, period loop_length.
    double diff = 0, energy = 0;
    for (int32_t i = loop_start + 500; i < loop_end; ++i) {
        diff += std::pow(played.samples[0][i + loop_length] - played.samples[0][i], 2);
        energy += std::pow(played.samples[0][i], 2);
    }
    EXPECT_LT(diff, energy * 1e-2);
    // With the loop disabled the stream plays once to its end.
    const auto once = klq_test::playWithPlugin(stream, 0, true);
    EXPECT_EQ(once.samples[0].size(), static_cast<size_t>(vyrKlqHeader_NumSamples(&h)));
    // A start beyond the loop end starts inside the loop; disabled, at the sample itself.
    const auto folded = klq_test::playWithPlugin(stream, loop_end + 700, false, 4000);
    ASSERT_TRUE(folded.ok);
    diff = 0;
    energy = 0;
    for (int32_t i = 256; i < 3000; ++i) {
        diff += std::pow(folded.samples[0][i] - played.samples[0][loop_start + 700 + i], 2);
        energy += std::pow(played.samples[0][loop_start + 700 + i], 2);
    }
    EXPECT_LT(diff, energy * 1e-2);
    const auto straight = klq_test::playWithPlugin(stream, loop_end + 700, true);
    EXPECT_EQ(straight.samples[0].size(), static_cast<size_t>(vyrKlqHeader_NumSamples(&h) - loop_end - 700));
}

TEST_F(KlqPlugInTest, ConcatenatedStreamsFollowEachOther) {
    const auto one = testFile("sine_mono_q4.klq");
    auto two = one;
    two.insert(two.end(), one.begin(), one.end());
    const auto played = klq_test::playWithPlugin(two, 0, true);
    ASSERT_TRUE(played.ok);
    EXPECT_EQ(played.samples[0].size(), 24000u);
}

TEST_F(KlqPlugInTest, BadHeaderIsReportedAndRefused) {
    auto stream = testFile("sine_mono_q4.klq");
    VyrVeskCodecFormat f{};
    int32_t header_size = 0;
    ASSERT_EQ(vyrVeskCodec_AnalyzeHeader(klq(), stream.data(), 96, nullptr, nullptr, &f, &header_size), 0);
    int32_t size = 0;
    vyrVeskDecoder_CalculateWorkSize(klq(), &f, &size);
    EXPECT_EQ(size, (1 * 3656 + 448 + 7) / 8 * 8 + 24);
    std::vector<uint8_t> work(static_cast<size_t>(size));
    VyrVeskDecoder* decoder = nullptr;
    ASSERT_EQ(vyrVeskDecoder_Create(klq(), &f, work.data(), size, &decoder), 0);
    stream[20] ^= 1;  // the CRC no longer holds
    std::vector<float> out(1024);
    float* outputs[1] = {out.data()};
    int32_t consumed = -1, produced = -1;
    EXPECT_EQ(vyrVeskDecoder_Decode(decoder, stream.data(), static_cast<int32_t>(stream.size()), nullptr, 0, outputs,
                                    1024, &consumed, &produced),
              -2);
    EXPECT_TRUE(ErrorCapture::Contains("E2009100101:Failed to decode KLQ header."));
    vyrVeskDecoder_Destroy(decoder);
}

TEST_F(KlqPlugInTest, KlqMxDescribesButDoesNotDecode) {
    const auto stream = testFile("sine_mono_q4.klq");
    VyrVeskCodecFormat f{};
    int32_t header_size = 0;
    ASSERT_EQ(vyrVeskCodec_AnalyzeHeader(klqMx(), stream.data(), 96, nullptr, nullptr, &f, &header_size), 0);
    int32_t size = 0;
    vyrVeskDecoder_CalculateWorkSize(klqMx(), &f, &size);
    std::vector<uint8_t> work(static_cast<size_t>(size));
    VyrVeskDecoder* decoder = nullptr;
    ASSERT_EQ(vyrVeskDecoder_Create(klqMx(), &f, work.data(), size, &decoder), 0);
    std::vector<float> out(1024);
    float* outputs[1] = {out.data()};
    int32_t consumed = -1, produced = -1;
    EXPECT_EQ(vyrVeskDecoder_Decode(decoder, stream.data(), static_cast<int32_t>(stream.size()), nullptr, 0, outputs,
                                    1024, &consumed, &produced),
              -5);
    EXPECT_EQ(consumed, 0);
    EXPECT_EQ(produced, 0);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2016020423:Function not implemented."});
    EXPECT_EQ(vyrVeskDecoder_SetStartSample(decoder, 5), 0);
    EXPECT_EQ(vyrVeskDecoder_Reset(decoder), 0);
    EXPECT_EQ(vyrVeskDecoder_DisableLoop(decoder), -1);
    vyrVeskDecoder_Destroy(decoder);
}

TEST_F(KlqPlugInTest, DefaultKeyIsKept) {
    vyrVeskCodecKlq_SetDefaultKey(0x12345678, 0x9ABCDEF0);
    uint32_t low = 0, high = 0;
    vyrVeskCodecKlq_GetDefaultKey(&low, &high);
    EXPECT_EQ(low, 0x12345678u);
    EXPECT_EQ(high, 0x9ABCDEF0u);
    vyrVeskCodecKlq_SetDefaultKey(0, 0);
}

TEST_F(KlqPlugInTest, HeaderProbeReportsRateSamplesAndLoop) {
    vyrVeskCodecKlq_InstallHeaderDecoder();
    const auto stream = testFile("noise_stereo_loop.klq");
    VyrVeskHeaderFormatInfo info{};
    ASSERT_EQ(vyrVeskHeader_GetFormatInfo(stream.data(), 64, &info), 1);
    EXPECT_EQ(info.format, 3);
    EXPECT_EQ(info.sampling_rate, 48000);
    EXPECT_EQ(info.num_samples, 24000);
    EXPECT_EQ(info.loop_start, 3000);
    EXPECT_EQ(info.loop_length, 10000);
    EXPECT_EQ(info.header_size, 512);
    // A time inside the first block answers the end of that block.
    EXPECT_EQ(vyrVeskHeader_GetByteOffsetOfTime(stream.data(), 64, 1), 512 + 512);
    vyrVeskHeader_SetDecoder(VYRVESKHEADER_KIND_KLQ, nullptr);
}
