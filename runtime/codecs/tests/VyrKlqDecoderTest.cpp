#include "runtime/codecs/VyrKlqDecoder.h"

#include "runtime/codecs/format/VyrCrc16.h"
#include "runtime/codecs/format/VyrKlqFormat.h"
#include "runtime/codecs/format/VyrKlqHeader.h"
#include "runtime/codecs/tests/KlqTestStreams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using klq_test::testFile;

// A decoder of up to `channels` in its own work area.
struct Instance {
    std::vector<uint8_t> work;
    VyrKlqDecoder* d = nullptr;
    explicit Instance(int32_t channels, int32_t spectrum_only = 0) {
        vyrKlqDecoder_Initialize();
        work.resize(vyrKlqDecoder_CalculateWorkSize(channels, spectrum_only));
        EXPECT_EQ(vyrKlqDecoder_Create(channels, spectrum_only, work.data(), work.size(), &d), VYRKLQDEC_OK);
    }
    ~Instance() {
        vyrKlqDecoder_Destroy(d);
        vyrKlqDecoder_Finalize();
    }
};

// A stream of `frames` silent frames: header, then 0xFFFF, zeros and the CRC of each.
std::vector<uint8_t> silentStream(int32_t channels, int32_t frames, int32_t block) {
    VyrKlqHeaderInfo h{};
    h.header_size = kVyrKlqHeaderBaseSize;
    h.sampling_rate = 48000;
    h.frame_count = frames;
    h.encoder_delay = 128;
    h.end_padding = 0;
    h.block_size = block;
    h.channels = channels;
    h.max_resolution = 15;
    h.total_bands = 128;
    h.base_bands = 128;
    h.track_count = 1;
    h.loop_end_padding = 1024;
    h.cipher_type = 1;
    std::vector<uint8_t> out(static_cast<size_t>(h.header_size));
    EXPECT_EQ(vyrKlqHeader_Write(&h, out.data(), out.size()), 0);
    for (int32_t f = 0; f < frames; ++f) {
        std::vector<uint8_t> frame(static_cast<size_t>(block), 0);
        frame[0] = frame[1] = 0xFF;
        const uint16_t crc = vyrKlqCrc16(0, frame.data(), frame.size() - 2);
        frame[block - 2] = static_cast<uint8_t>(crc >> 8);
        frame[block - 1] = static_cast<uint8_t>(crc);
        out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
}

}  // namespace

TEST(VyrKlqDecoder, WorkSizesAndCreateRefusals) {
    EXPECT_EQ(vyrKlqDecoder_CalculateWorkSize(2, 0), 2u * 3552 + 296);
    EXPECT_EQ(vyrKlqDecoder_CalculateWorkSize(2, 1), 2u * 1976 + 296);
    std::vector<uint8_t> work(vyrKlqDecoder_CalculateWorkSize(2, 0));
    VyrKlqDecoder* d = nullptr;
    EXPECT_EQ(vyrKlqDecoder_Create(2, 0, work.data(), work.size(), &d), VYRKLQDEC_NOT_INITIALIZED);
    vyrKlqDecoder_Initialize();
    EXPECT_EQ(vyrKlqDecoder_Create(2, 0, work.data(), work.size(), nullptr), VYRKLQDEC_NULL);
    EXPECT_EQ(vyrKlqDecoder_Create(0, 0, work.data(), work.size(), &d), VYRKLQDEC_ROOM);
    EXPECT_EQ(vyrKlqDecoder_Create(256, 0, work.data(), work.size(), &d), VYRKLQDEC_ROOM);
    EXPECT_EQ(vyrKlqDecoder_Create(2, 0, work.data(), work.size() - 1, &d), VYRKLQDEC_WORK);
    EXPECT_EQ(vyrKlqDecoder_Create(2, 0, work.data() + 3, work.size() - 3, &d), VYRKLQDEC_WORK);
    EXPECT_EQ(vyrKlqDecoder_Create(2, 0, work.data(), work.size(), &d), VYRKLQDEC_OK);
    int32_t channels = 0;
    EXPECT_EQ(vyrKlqDecoder_GetChannels(d, &channels), VYRKLQDEC_NO_HEADER);
    float volume = 0;
    EXPECT_EQ(vyrKlqDecoder_GetVolume(d, &volume), VYRKLQDEC_NO_HEADER);
    EXPECT_EQ(volume, -1.0f);
    EXPECT_EQ(vyrKlqDecoder_SetKey(d, 1, 2), VYRKLQDEC_KEY_UNSUPPORTED);
    vyrKlqDecoder_Finalize();
    EXPECT_NE(std::string(vyrKlqDecoder_GetVersionString()).find("KLQ Decoder (Float) Ver.3.10.00 Build:"),
              std::string::npos);
}

TEST(VyrKlqDecoder, SineFileDecodesCloseToTheSine) {
    const auto pcm = klq_test::decodeAll(testFile("sine_mono_q4.klq"));
    ASSERT_EQ(pcm.size(), 1u);
    ASSERT_EQ(pcm[0].size(), 12000u);
    double signal = 0, error = 0;
    for (size_t i = 2048; i < pcm[0].size(); ++i) {
        const double ref = 0.5 * std::sin(2 * M_PI * 1000.0 * static_cast<double>(i) / 48000.0);
        signal += ref * ref;
        error += (pcm[0][i] - ref) * (pcm[0][i] - ref);
    }
    EXPECT_GT(10 * std::log10(signal / error), 60.0);
}

TEST(VyrKlqDecoder, SilentFramesDecodeToExactZeros) {
    const auto stream = silentStream(2, 3, 64);
    const auto pcm = klq_test::decodeAll(stream);
    ASSERT_EQ(pcm.size(), 2u);
    ASSERT_EQ(pcm[0].size(), 3u * 1024 - 128);
    for (const auto& channel : pcm) {
        for (float v : channel) {
            ASSERT_EQ(v, 0.0f);
        }
    }
}

TEST(VyrKlqDecoder, HeaderResultsAndSkipCounts) {
    Instance in(2);
    const auto stream = testFile("noise_stereo_loop.klq");
    size_t used = 0;
    // Bytes before a header: skip to the next 'K' (compared on 7 bits).
    std::vector<uint8_t> junk = {0x00, 0x11, 'K' | 0x80, 0x22};
    EXPECT_EQ(vyrKlqDecoder_DecodeHeader(in.d, junk.data(), junk.size(), nullptr, 0, &used), VYRKLQDEC_NOT_FOUND);
    EXPECT_EQ(used, 2u);
    // A header split over the two pieces is assembled; with too few bytes in all, more are needed.
    EXPECT_EQ(vyrKlqDecoder_DecodeHeader(in.d, stream.data(), 30, stream.data() + 30, 20, &used),
              VYRKLQDEC_MORE_DATA);
    EXPECT_EQ(vyrKlqDecoder_DecodeHeader(in.d, stream.data(), 30, stream.data() + 30, 600, &used), VYRKLQDEC_OK);
    EXPECT_EQ(used, 512u);
    // A corrupted header is not a header: skip past its first byte.
    auto bad = stream;
    bad[30] ^= 0x40;
    EXPECT_EQ(vyrKlqDecoder_DecodeHeader(in.d, bad.data(), bad.size(), nullptr, 0, &used), VYRKLQDEC_NOT_FOUND);
    EXPECT_GE(used, 1u);
    // More channels than the instance holds: refused as beyond its limits.
    Instance mono(1);
    EXPECT_EQ(vyrKlqDecoder_DecodeHeader(mono.d, stream.data(), stream.size(), nullptr, 0, &used), VYRKLQDEC_LIMITS);
}

TEST(VyrKlqDecoder, KeyedStreamsAreRefusedNotDecodedToNoise) {
    VyrKlqHeaderInfo h{};
    ASSERT_EQ(vyrKlqHeader_Parse(testFile("sine_mono_q4.klq").data(), 96, &h), VYRKLQHEADER_PARSED);
    h.cipher_type = VYRKLQ_CIPHER_KEYED;
    std::vector<uint8_t> header(96);
    ASSERT_EQ(vyrKlqHeader_Write(&h, header.data(), header.size()), 0);
    Instance in(1);
    size_t used = 0;
    EXPECT_EQ(vyrKlqDecoder_DecodeHeader(in.d, header.data(), header.size(), nullptr, 0, &used), VYRKLQDEC_LIMITS);
}

TEST(VyrKlqDecoder, FrameResultsAndSkipCounts) {
    Instance in(1);
    auto stream = testFile("sine_mono_q4.klq");
    size_t used = 0;
    ASSERT_EQ(vyrKlqDecoder_SetFrame(in.d, stream.data() + 96, 100, nullptr, 0, &used), VYRKLQDEC_NO_HEADER);
    ASSERT_EQ(vyrKlqDecoder_DecodeHeader(in.d, stream.data(), stream.size(), nullptr, 0, &used), VYRKLQDEC_OK);
    int32_t block = 0;
    vyrKlqDecoder_GetBlockSize(in.d, &block);
    uint8_t* frame = stream.data() + 96;
    EXPECT_EQ(vyrKlqDecoder_SetFrame(in.d, frame, 0, nullptr, 0, &used), VYRKLQDEC_MORE_DATA);
    EXPECT_EQ(vyrKlqDecoder_SetFrame(in.d, frame, static_cast<size_t>(block) - 1, nullptr, 0, &used),
              VYRKLQDEC_MORE_DATA);
    // A frame split over two pieces is assembled.
    EXPECT_EQ(vyrKlqDecoder_SetFrame(in.d, frame, 10, frame + 10, static_cast<size_t>(block), &used), VYRKLQDEC_OK);
    EXPECT_EQ(used, static_cast<size_t>(block));
    // A CRC failure skips to the next 0xFF byte.
    auto bad = std::vector<uint8_t>(frame, frame + block);
    bad[5] ^= 0x01;
    size_t next_ff = 1;
    while (next_ff < bad.size() && bad[next_ff] != 0xFF) {
        ++next_ff;
    }
    EXPECT_EQ(vyrKlqDecoder_SetFrame(in.d, bad.data(), bad.size(), nullptr, 0, &used), VYRKLQDEC_CRC);
    EXPECT_EQ(used, next_ff);
    // Not a sync: skip to the next 0xFF.
    const uint8_t junk[] = {0x12, 0x34, 0xFF, 0xFF};
    EXPECT_EQ(vyrKlqDecoder_SetFrame(in.d, junk, sizeof junk, nullptr, 0, &used), VYRKLQDEC_NOT_FOUND);
    EXPECT_EQ(used, 2u);
    // A sized frame longer than the header's block, or too short to be a frame, is no frame.
    uint8_t sized[16] = {0xFF, 0xFE, static_cast<uint8_t>((block + 1) >> 8), static_cast<uint8_t>(block + 1)};
    EXPECT_EQ(vyrKlqDecoder_SetFrame(in.d, sized, sizeof sized, nullptr, 0, &used), VYRKLQDEC_NOT_FOUND);
    uint8_t tiny[16] = {0xFF, 0xFE, 0x00, 0x00};
    EXPECT_EQ(vyrKlqDecoder_SetFrame(in.d, tiny, sizeof tiny, nullptr, 0, &used), VYRKLQDEC_NOT_FOUND);
    EXPECT_GE(used, 1u);
}

TEST(VyrKlqDecoder, SkipAndLengthAsTheCallsGiveThem) {
    Instance in(1);
    const auto stream = testFile("sine_mono_q4.klq");
    size_t pos = 0, used = 0;
    ASSERT_EQ(vyrKlqDecoder_DecodeHeader(in.d, stream.data(), stream.size(), nullptr, 0, &used), VYRKLQDEC_OK);
    pos = used;
    ASSERT_EQ(vyrKlqDecoder_SetRange(in.d, 1200, 1000), VYRKLQDEC_OK);
    EXPECT_EQ(vyrKlqDecoder_SetRange(in.d, -1, 0), VYRKLQDEC_NULL);
    std::vector<float> out(128);
    float* outputs[1] = {out.data()};
    std::vector<int32_t> produced_per_frame;
    std::vector<int32_t> second_frame_calls;
    int64_t total = 0;
    for (int frame = 0; frame < 4; ++frame) {
        ASSERT_EQ(vyrKlqDecoder_SetFrame(in.d, stream.data() + pos, stream.size() - pos, nullptr, 0, &used),
                  VYRKLQDEC_OK);
        pos += used;
        int32_t sum = 0;
        for (int s = 0; s < 8; ++s) {
            int32_t produced = -1;
            ASSERT_EQ(vyrKlqDecoder_DecodeFloat(in.d, outputs, 1, 128, &produced), VYRKLQDEC_OK);
            sum += produced;
            if (frame == 1) {
                second_frame_calls.push_back(produced);
            }
        }
        produced_per_frame.push_back(sum);
        total += sum;
    }
    EXPECT_EQ(produced_per_frame[0], 0);
    ASSERT_GE(second_frame_calls.size(), 2u);
    EXPECT_EQ(second_frame_calls[0], 0);
    EXPECT_EQ(second_frame_calls[1], 80);
    EXPECT_EQ(total, 1000);
    int32_t finished = 0;
    vyrKlqDecoder_IsFinished(in.d, &finished);
    EXPECT_EQ(finished, 1);
    // Room for 127 samples or too few output channels is refused.
    int32_t produced = 0;
    EXPECT_EQ(vyrKlqDecoder_DecodeFloat(in.d, outputs, 1, 127, &produced), VYRKLQDEC_ROOM);
    EXPECT_EQ(vyrKlqDecoder_DecodeFloat(in.d, outputs, 0, 128, &produced), VYRKLQDEC_ROOM);
}

TEST(VyrKlqDecoder, IntegerOutputIsTheFloatTimes32768) {
    const auto stream = testFile("sine_mono_q4.klq");
    Instance a(1), b(1);
    size_t used = 0;
    vyrKlqDecoder_DecodeHeader(a.d, stream.data(), stream.size(), nullptr, 0, &used);
    vyrKlqDecoder_DecodeHeader(b.d, stream.data(), stream.size(), nullptr, 0, &used);
    vyrKlqDecoder_SetFrame(a.d, stream.data() + used, stream.size() - used, nullptr, 0, &used);
    vyrKlqDecoder_SetFrame(b.d, stream.data() + 96, stream.size() - 96, nullptr, 0, &used);
    std::vector<float> f(128);
    std::vector<int32_t> n(128);
    float* fo[1] = {f.data()};
    int32_t* no[1] = {n.data()};
    for (int s = 0; s < 8; ++s) {
        int32_t pf = 0, pn = 0;
        ASSERT_EQ(vyrKlqDecoder_DecodeFloat(a.d, fo, 1, 128, &pf), VYRKLQDEC_OK);
        ASSERT_EQ(vyrKlqDecoder_DecodeInt(b.d, no, 1, 128, &pn), VYRKLQDEC_OK);
        ASSERT_EQ(pf, pn);
        for (int i = 0; i < pf; ++i) {
            ASSERT_EQ(n[i], static_cast<int32_t>(f[i] * 32768.0f)) << i;
        }
    }
}

TEST(VyrKlqDecoder, SpectrumOnlyGivesSpectraAndTheLastReconstructedCoefficientIsZero) {
    // The low-quality sine is mono with high-band groups: its reconstruction ends at band 128, so band
    // 127 is 0.
    const auto stream = testFile("sine_mono_q1.klq");
    VyrKlqHeaderInfo h{};
    ASSERT_EQ(vyrKlqHeader_Parse(stream.data(), stream.size(), &h), VYRKLQHEADER_PARSED);
    ASSERT_GT(h.bands_per_group, 0);
    ASSERT_EQ(h.total_bands, 128);
    Instance in(1, 1);
    size_t used = 0, pos = 0;
    ASSERT_EQ(vyrKlqDecoder_DecodeHeader(in.d, stream.data(), stream.size(), nullptr, 0, &used), VYRKLQDEC_OK);
    pos = used;
    int nonzero = 0;
    for (int frame = 0; frame < 4; ++frame) {
        ASSERT_EQ(vyrKlqDecoder_SetFrame(in.d, stream.data() + pos, stream.size() - pos, nullptr, 0, &used),
                  VYRKLQDEC_OK);
        pos += used;
        for (int s = 0; s < 8; ++s) {
            int32_t produced = 0;
            ASSERT_EQ(vyrKlqDecoder_DecodeSpectrum(in.d, &produced), VYRKLQDEC_OK);
            const float* spectra[1] = {};
            int32_t channels = 0, total = 0;
            ASSERT_EQ(vyrKlqDecoder_GetSpectra(in.d, spectra, 1, &channels, &total), VYRKLQDEC_OK);
            EXPECT_EQ(channels, 1);
            EXPECT_EQ(total, 128);
            EXPECT_EQ(spectra[0][127], 0.0f);
            for (int k = 0; k < 128; ++k) {
                nonzero += spectra[0][k] != 0.0f ? 1 : 0;
            }
        }
    }
    EXPECT_GT(nonzero, 0);
    const float* spectra[1] = {};
    int32_t channels = 0, total = 0;
    EXPECT_EQ(vyrKlqDecoder_GetSpectra(in.d, spectra, 0, &channels, &total), VYRKLQDEC_ROOM);
}

TEST(VyrKlqDecoder, TwoChannelStreamIntoOneOutputIsRefused) {
    const auto stream = testFile("noise_stereo_loop.klq");
    Instance in(2);
    size_t used = 0;
    ASSERT_EQ(vyrKlqDecoder_DecodeHeader(in.d, stream.data(), stream.size(), nullptr, 0, &used), VYRKLQDEC_OK);
    ASSERT_EQ(vyrKlqDecoder_SetFrame(in.d, stream.data() + used, stream.size() - used, nullptr, 0, &used),
              VYRKLQDEC_OK);
    std::vector<float> out(128);
    float* outputs[1] = {out.data()};
    int32_t produced = 0;
    EXPECT_EQ(vyrKlqDecoder_DecodeFloat(in.d, outputs, 1, 128, &produced), VYRKLQDEC_ROOM);
}

TEST(VyrKlqDecoder, CipherTypeZeroReadsFramesWithoutTheTable) {
    // The same stream with its frames' substitution undone and its header saying type 0 decodes alike.
    const auto typed = testFile("sine_mono_q4.klq");
    VyrKlqHeaderInfo h{};
    ASSERT_EQ(vyrKlqHeader_Parse(typed.data(), typed.size(), &h), VYRKLQHEADER_PARSED);
    ASSERT_EQ(h.cipher_type, VYRKLQ_CIPHER_TABLE);
    h.cipher_type = VYRKLQ_CIPHER_NONE;
    std::vector<uint8_t> plain(typed);
    ASSERT_EQ(vyrKlqHeader_Write(&h, plain.data(), static_cast<size_t>(h.header_size)), 0);
    uint8_t d[256];
    vyrKlqFormat_BuildType1DecodeTable(d);
    int changed = 0;
    for (int32_t f = 0; f < h.frame_count; ++f) {
        uint8_t* frame = plain.data() + h.header_size + static_cast<size_t>(f) * h.block_size;
        for (int32_t i = 2; i < h.block_size - 2; ++i) {
            changed += d[frame[i]] != frame[i] ? 1 : 0;
            frame[i] = d[frame[i]];
        }
        const uint16_t crc = vyrKlqCrc16(0, frame, static_cast<size_t>(h.block_size) - 2);
        frame[h.block_size - 2] = static_cast<uint8_t>(crc >> 8);
        frame[h.block_size - 1] = static_cast<uint8_t>(crc);
    }
    EXPECT_GT(changed, 1000);
    const auto a = klq_test::decodeAll(typed);
    const auto b = klq_test::decodeAll(plain);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a, b);
}
