// The Zqv decoder, header reader and codec plug-in over hand-made streams.
#include "runtime/codecs/VyrVeskCodecZqv.h"

#include "runtime/base/tests/ErrorCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// A version-4 header: channels, rate, samples, an optional loop (start, end in samples) and cipher.
std::vector<uint8_t> header(int channels, uint32_t rate, uint32_t samples, int loop_start = -1, int loop_end = -1,
                            uint8_t cipher = 0) {
    const bool loop = loop_start >= 0;
    const int hist_end = vyrZqvFormat_HistoryEnd(channels);
    const int data_start = (hist_end + (loop ? 24 : 0) + 6 + 3) / 4 * 4;
    std::vector<uint8_t> h(static_cast<size_t>(data_start), 0);
    vyrZqvFormat_Write16(h.data(), 0x8000);
    vyrZqvFormat_Write16(h.data() + 2, static_cast<uint16_t>(data_start - 4));
    h[4] = 3;
    h[5] = 18;
    h[6] = 4;
    h[7] = static_cast<uint8_t>(channels);
    vyrZqvFormat_Write32(h.data() + 8, rate);
    vyrZqvFormat_Write32(h.data() + 12, samples);
    vyrZqvFormat_Write16(h.data() + 16, 500);
    h[18] = 4;
    h[19] = cipher;
    if (loop) {
        uint8_t* l = h.data() + hist_end;
        vyrZqvFormat_Write16(l + 2, 1);
        vyrZqvFormat_Write16(l + 6, 1);
        vyrZqvFormat_Write32(l + 8, static_cast<uint32_t>(loop_start));
        vyrZqvFormat_Write32(l + 12, static_cast<uint32_t>(data_start + loop_start / 32 * channels * 18));
        vyrZqvFormat_Write32(l + 16, static_cast<uint32_t>(loop_end));
        vyrZqvFormat_Write32(l + 20, static_cast<uint32_t>(data_start + (loop_end + 31) / 32 * channels * 18));
    }
    std::memcpy(h.data() + data_start - 6, "(c)VYR", 6);
    return h;
}

// Frames of pseudo-random blocks (scale words below the end flag).
std::vector<uint8_t> frames(int channels, int count, uint32_t seed = 1) {
    std::vector<uint8_t> f(static_cast<size_t>(channels * count * 18));
    for (size_t i = 0; i < f.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        f[i] = static_cast<uint8_t>(seed >> 24);
        if (i % 18 == 0) {
            f[i] &= 0x0F;  // scale word: keep it moderate and below the end flag
        }
    }
    return f;
}

std::vector<uint8_t> endBlock() {
    std::vector<uint8_t> e(18, 0);
    e[0] = 0x80;
    e[1] = 0x01;
    e[3] = 0x0E;
    return e;
}

std::vector<uint8_t> cat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ZqvCodec : public ::testing::Test {
protected:
    void SetUp() override {
        ErrorCapture::Install();
        vyrVeskZqv_SetKey(0, 0, 0);
        ASSERT_EQ(vyrVeskCodecZqv_GetInterface(&codec), 0);
    }
    void TearDown() override {
        vyrVeskZqv_SetKey(0, 0, 0);
        ErrorCapture::Uninstall();
    }
    // Creates a decoder for the stream's header (or for `channels` when given).
    VyrVeskDecoder* make(const std::vector<uint8_t>& stream, int channels = 0) {
        VyrVeskCodecFormat format{};
        int32_t header_size = 0;
        if (codec->AnalyzeHeader(stream.data(), static_cast<int32_t>(stream.size()), nullptr, nullptr, &format,
                                 &header_size) != 0) {
            format.numChannels = channels;
        }
        if (channels != 0) {
            format.numChannels = channels;
        }
        int32_t size = 0;
        EXPECT_EQ(vyrVeskDecoder_CalculateWorkSize(codec, &format, &size), 0);
        work.assign(static_cast<size_t>(size), 0);
        VyrVeskDecoder* d = nullptr;
        EXPECT_EQ(vyrVeskDecoder_Create(codec, &format, work.data(), size, &d), 0);
        vyrVeskDecoder_Reset(d);
        return d;
    }
    // One decode call over two pieces of the stream starting at `at` (split after `first` bytes).
    int32_t call(VyrVeskDecoder* d, const std::vector<uint8_t>& s, size_t at, size_t first, int32_t room,
                 int32_t* consumed, int32_t* produced) {
        const size_t n1 = std::min(first, s.size() - at);
        out.assign(8, std::vector<float>(static_cast<size_t>(std::max(room, 1))));
        for (int c = 0; c < 8; ++c) {
            ptrs[c] = out[static_cast<size_t>(c)].data();
        }
        return vyrVeskDecoder_Decode(d, s.data() + at, static_cast<int32_t>(n1), s.data() + at + n1,
                                     static_cast<int32_t>(s.size() - at - n1), ptrs, room, consumed, produced);
    }
    // Decodes a whole stream with the given piece size; channel 0's samples.
    std::vector<float> decodeAll(VyrVeskDecoder* d, const std::vector<uint8_t>& s, size_t piece, int32_t room = 256,
                                 int channel = 0) {
        std::vector<float> all;
        size_t at = 0;
        for (int i = 0; i < 10000 && at < s.size(); ++i) {
            int32_t consumed = 0, produced = 0;
            // The header is read from the first piece; the blocks after it arrive in pieces of any size.
            const size_t first = at == 0 ? s.size() : piece;
            if (call(d, s, at, first, room, &consumed, &produced) != 0 || (consumed == 0 && produced == 0)) {
                break;
            }
            all.insert(all.end(), out[static_cast<size_t>(channel)].begin(),
                       out[static_cast<size_t>(channel)].begin() + produced);
            at += static_cast<size_t>(consumed);
        }
        return all;
    }
    const VyrVeskCodecInterface* codec = nullptr;
    std::vector<uint8_t> work;
    std::vector<std::vector<float>> out;
    float* ptrs[8] = {};
};

TEST_F(ZqvCodec, CoefficientsInTheDecoder) {
    VyrZqvDecoder d{};
    const struct {
        int32_t rate;
        int16_t c1, c2;
    } cases[] = {{44100, 7334, -3283}, {48000, 7400, -3342}, {32000, 7034, -3020}};
    for (const auto& c : cases) {
        vyrZqvDecoder_SetCoefficients(&d, 500, c.rate);
        EXPECT_EQ(d.c1, c.c1);
        EXPECT_EQ(d.c2, c.c2);
        EXPECT_FLOAT_EQ(d.c1f, c.c1 / 4096.0f);
    }
}

TEST_F(ZqvCodec, GroupResponsesMatchTheRecurrence) {
    VyrZqvDecoder d{};
    vyrZqvDecoder_SetCoefficients(&d, 500, 48000);
    vyrZqvDecoder_SetChannelCount(&d, 1);
    vyrZqvDecoder_SetHistory(&d, 0, 0.25f, -0.125f);
    const auto block = frames(1, 1, 99);
    float y[32];
    float* outputs[1] = {y};
    int32_t consumed = 0;
    ASSERT_EQ(vyrZqvDecoder_DecodeFloat(&d, 32, block.data(), 18, &consumed, 1, outputs, 32), 32);
    EXPECT_EQ(consumed, 18);
    // The plain per-sample recurrence in double precision.
    const double s = ((vyrZqvFormat_Read16(block.data()) & 0x1FFF) + 1) / 32768.0;
    double y1 = 0.25, y2 = -0.125;
    for (int i = 0; i < 32; ++i) {
        const int b = block[2 + i / 2];
        int n = i % 2 == 0 ? b >> 4 : b & 15;
        n = n >= 8 ? n - 16 : n;
        const double v = n * s + d.c1f * y1 + d.c2f * y2;
        EXPECT_NEAR(y[i], v, 1e-5) << i;
        y2 = y1;
        y1 = v;
    }
    EXPECT_FLOAT_EQ(d.history[0][0], y[31] + 1.9074068e-6f);
    EXPECT_FLOAT_EQ(d.history[0][1], y[30] + 1.9074068e-6f);
}

TEST_F(ZqvCodec, EndBlockStopsDecoding) {
    VyrZqvDecoder d{};
    vyrZqvDecoder_SetChannelCount(&d, 1);
    const auto data = cat(frames(1, 2), endBlock());
    std::vector<float> y(128);
    float* outputs[1] = {y.data()};
    int32_t consumed = 0;
    EXPECT_EQ(vyrZqvDecoder_DecodeFloat(&d, 128, data.data(), static_cast<int32_t>(data.size()), &consumed, 1, outputs,
                                        128),
              64);
    EXPECT_EQ(consumed, 36);
    EXPECT_EQ(vyrZqvDecoder_DecodeFloat(&d, 128, data.data(), 18, &consumed, 2, outputs, 128), 0);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E05122202A"});
}

TEST_F(ZqvCodec, HeaderFieldsAndRefusals) {
    auto h = header(1, 44100, 100, 64, 96);
    VyrZqvHeaderInfo info{};
    EXPECT_EQ(vyrZqvHeader_Parse(h.data(), static_cast<int32_t>(h.size()), &info), 64);
    EXPECT_EQ(info.loop_count, 1);  // the mono loop block at 32
    EXPECT_EQ(info.loop_start_sample, 64);
    EXPECT_EQ(info.loop_end_sample, 96);
    EXPECT_EQ(vyrZqvHeader_HasSignature(h.data(), static_cast<int32_t>(h.size())), 1);
    EXPECT_EQ(vyrZqvHeader_HasSignature(h.data(), 63), 0);
    // The loop block beyond the bytes given is not read.
    EXPECT_EQ(vyrZqvHeader_Parse(h.data(), 40, &info), 64);
    EXPECT_EQ(info.loop_count, 0);
    struct Bad {
        const char* name;
        int at;
        uint8_t value;
    } bad[] = {{"no channels", 7, 0}, {"nine channels", 7, 9}, {"rate 0", 10, 0}, {"signature", 1, 1}};
    for (const auto& b : bad) {
        auto broken = header(1, 256, 100);
        if (b.at == 10) {
            vyrZqvFormat_Write32(broken.data() + 8, 0);
        } else {
            broken[static_cast<size_t>(b.at)] = b.value;
        }
        EXPECT_EQ(vyrZqvHeader_Parse(broken.data(), static_cast<int32_t>(broken.size()), &info), 0) << b.name;
        VyrVeskCodecFormat format{};
        int32_t size = -1;
        EXPECT_EQ(codec->AnalyzeHeader(broken.data(), static_cast<int32_t>(broken.size()), nullptr, nullptr, &format,
                                       &size),
                  -2)
            << b.name;
        EXPECT_EQ(size, 0);
    }
    EXPECT_EQ(vyrZqvHeader_Parse(h.data(), 15, &info), 0);
}

TEST_F(ZqvCodec, FormatRecord) {
    auto h = header(2, 48000, 96000, 32, 64000);
    // An AINF chunk after the loop block: volume -60 (0.1 dB).
    std::vector<uint8_t> ainf(32, 0);
    std::memcpy(ainf.data(), "AINF", 4);
    vyrZqvFormat_Write16(ainf.data() + 24, static_cast<uint16_t>(-60));
    const size_t at = static_cast<size_t>(vyrZqvFormat_HistoryEnd(2) + 24);
    h.insert(h.begin() + static_cast<long>(at), ainf.begin(), ainf.end());
    vyrZqvFormat_Write16(h.data() + 2, static_cast<uint16_t>(h.size() - 4));
    VyrVeskCodecFormat f{};
    int32_t size = 0;
    ASSERT_EQ(codec->AnalyzeHeader(h.data(), static_cast<int32_t>(h.size()), nullptr, nullptr, &f, &size), 0);
    EXPECT_EQ(size, static_cast<int32_t>(h.size()));
    EXPECT_EQ(f.format, 1);
    EXPECT_EQ(f.numChannels, 2);
    EXPECT_EQ(f.dataRate, 2 * 48000 * 9 / 2);
    EXPECT_EQ(f.loopFlag, -1);
    EXPECT_EQ(f.loopStartSample, 32);
    EXPECT_EQ(f.blockSize, 36);
    EXPECT_EQ(f.samplesPerBlock, 32);
    EXPECT_EQ(f.seekGranularity, 32);
    EXPECT_EQ(f.dataRequestable, 1);
    EXPECT_NEAR(vyrVeskCodecFormat_GetVolume(&f), std::pow(10.0f, -0.3f), 1e-6);
    int32_t work_size = 0;
    EXPECT_EQ(codec->CalculateWorkSize(&f, &work_size), 0);
    EXPECT_EQ(work_size, 2 * 18 + 516);
    std::vector<uint8_t> w(static_cast<size_t>(work_size));
    VyrVeskCodecHn handle = nullptr;
    EXPECT_EQ(codec->Create(&f, w.data(), work_size - 1, &handle), -3);
    EXPECT_EQ(vyrVeskCodecZqv_GetInterface(nullptr), -3);
    const char* version = nullptr;
    codec->GetVersionString(&version);
    EXPECT_STREQ(version, "ZQV Codec PluginVer.1.08");
}

TEST_F(ZqvCodec, PiecesOfAnySizeDecodeAlike) {
    const auto s = cat(cat(header(3, 44100, 320), frames(3, 10)), endBlock());
    VyrVeskDecoder* d = make(s);
    const auto whole = decodeAll(d, s, s.size(), 256, 2);
    ASSERT_EQ(whole.size(), 320u);
    for (size_t piece : {1u, 20u, 53u, 54u, 100u}) {
        vyrVeskDecoder_Reset(d);
        EXPECT_EQ(decodeAll(d, s, piece, 256, 2), whole) << piece;
    }
    // A frame split 20 + 34 over the pieces is assembled.
    vyrVeskDecoder_Reset(d);
    int32_t consumed = 0, produced = 0;
    ASSERT_EQ(call(d, s, 0, s.size(), 256, &consumed, &produced), 0);
    ASSERT_EQ(consumed, 44);
    ASSERT_EQ(call(d, s, 44, 20, 256, &consumed, &produced), 0);
    EXPECT_EQ(consumed, 54);
    EXPECT_EQ(produced, 32);
    EXPECT_EQ(std::vector<float>(out[2].begin(), out[2].begin() + 32), std::vector<float>(whole.begin(), whole.begin() + 32));
    // Room for 31 samples: nothing happens.
    EXPECT_EQ(call(d, s, 98, s.size(), 31, &consumed, &produced), 0);
    EXPECT_EQ(consumed, 0);
    EXPECT_EQ(produced, 0);
}

TEST_F(ZqvCodec, StreamEndForgetsTheHeaderSoTheNextStreamStarts) {
    const auto one = cat(cat(header(1, 44100, 40), frames(1, 2, 5)), endBlock());
    const auto two = cat(cat(header(1, 22050, 64), frames(1, 2, 6)), endBlock());
    const auto both = cat(one, two);
    VyrVeskDecoder* d = make(both);
    const auto all = decodeAll(d, both, both.size());
    EXPECT_EQ(all.size(), 40u + 64u);
}

TEST_F(ZqvCodec, MoreChannelsThanTheDecoderIsRefused) {
    const auto s = cat(header(4, 44100, 32), frames(4, 1));
    VyrVeskDecoder* d = make(s, 2);
    int32_t consumed = 0, produced = 0;
    EXPECT_EQ(call(d, s, 0, s.size(), 256, &consumed, &produced), -2);
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{"E2026121803:ZQV stream has more channels than its decoder. (4 > 2)"});
}

TEST_F(ZqvCodec, LoopStopsAtItsStartAndRepeatsExactly) {
    const auto body = frames(1, 4, 11);
    const auto h = header(1, 48000, 128, 32, 96);
    const auto s = cat(cat(h, body), endBlock());
    VyrVeskDecoder* d = make(s);
    int32_t consumed = 0, produced = 0;
    ASSERT_EQ(call(d, s, 0, s.size(), 256, &consumed, &produced), 0);  // header
    const size_t start = h.size();
    ASSERT_EQ(call(d, s, start, s.size(), 256, &consumed, &produced), 0);
    EXPECT_EQ(produced, 32);  // stops at the loop start
    EXPECT_EQ(consumed, 18);
    ASSERT_EQ(call(d, s, start + 18, s.size(), 256, &consumed, &produced), 0);
    EXPECT_EQ(produced, 64);  // the loop, to its end
    const std::vector<float> first(out[0].begin(), out[0].begin() + 64);
    // The player goes on from the loop start's frame.
    ASSERT_EQ(call(d, s, start + 18, s.size(), 256, &consumed, &produced), 0);
    EXPECT_EQ(produced, 64);
    EXPECT_EQ(std::vector<float>(out[0].begin(), out[0].begin() + 64), first);
}

TEST_F(ZqvCodec, KeyedStreamsNeedAKeyAndUnknownCiphersAreRefused) {
    const auto s9 = cat(header(1, 44100, 64, -1, -1, 9), frames(1, 2));
    VyrVeskDecoder* d = make(s9);
    int32_t consumed = 0, produced = 0;
    EXPECT_EQ(call(d, s9, 0, s9.size(), 256, &consumed, &produced), -2);
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{"E2026121801:Encrypted ZQV needs a key. Create a decrypter."});
    // The decrypter's key makes it decodable.
    VyrVeskDecrypterObj decrypter{};
    decrypter.key_count = 1;
    decrypter.zqv_start = 77;
    decrypter.zqv_multiplier = 5;
    decrypter.zqv_increment = 3;
    vyrVeskDecoder_SetDecrypter(d, &decrypter);
    EXPECT_EQ(call(d, s9, 0, s9.size(), 256, &consumed, &produced), 0);
    const auto s7 = cat(header(1, 44100, 64, -1, -1, 7), frames(1, 2));
    vyrVeskDecoder_Reset(d);
    EXPECT_EQ(call(d, s7, 0, s7.size(), 256, &consumed, &produced), -2);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2026121802:Not supported ZQV cipher type. (7)"});
}

TEST_F(ZqvCodec, StartSampleOfAKeyedStreamPicksUpTheKeyStream) {
    const auto h = header(1, 44100, 32 * 8, -1, -1, 9);
    const auto body = frames(1, 8, 21);
    const auto s = cat(cat(h, body), endBlock());
    const VyrZqvKeyTriple key = vyrZqvFormat_SplitKey(0xFEEDFACE);
    vyrVeskZqv_SetKey(key.start, key.multiplier, key.increment);
    VyrVeskDecoder* d = make(s);
    const auto whole = decodeAll(d, s, s.size());
    ASSERT_EQ(whole.size(), 256u);
    vyrVeskDecoder_Reset(d);
    vyrVeskDecoder_SetStartSample(d, 96);
    int32_t consumed = 0, produced = 0;
    ASSERT_EQ(call(d, s, 0, s.size(), 256, &consumed, &produced), 0);
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{"W2011040101:Seek playback of encrypted ZQV is not recommended."});
    // The player feeds from the frame of sample 96; the history starts afresh, the scales are right.
    const std::vector<uint8_t> rest(s.begin() + static_cast<long>(h.size() + 3 * 18), s.end());
    ASSERT_EQ(call(d, rest, 0, rest.size(), 256, &consumed, &produced), 0);
    ASSERT_EQ(produced, 160);
    for (int i = 128; i < 160; ++i) {
        EXPECT_NEAR(out[0][static_cast<size_t>(i)], whole[static_cast<size_t>(96 + i)], 1e-3) << i;
    }
}

TEST_F(ZqvCodec, LoopValuesOutOfRangeDisableTheLoop) {
    // A loop block whose start lies below 0 (as a signed value) is no loop; a start sample past the
    // stream's end is then taken as it is.
    auto h = header(1, 44100, 64, 0, 168);
    vyrZqvFormat_Write32(h.data() + vyrZqvFormat_HistoryEnd(1) + 8, 0x80000001u);
    const auto s = cat(cat(h, frames(1, 2)), endBlock());
    VyrVeskDecoder* d = make(s);
    vyrVeskDecoder_SetStartSample(d, 200);
    int32_t consumed = 0, produced = 0;
    EXPECT_EQ(call(d, s, 0, s.size(), 256, &consumed, &produced), 0);
    EXPECT_EQ(consumed, static_cast<int32_t>(h.size()));
    EXPECT_EQ(call(d, s, h.size(), s.size(), 256, &consumed, &produced), 0);
    EXPECT_EQ(produced, 0);
}

TEST_F(ZqvCodec, EmptySlotsOfTheTable) {
    const auto s = cat(header(1, 44100, 32), frames(1, 1));
    VyrVeskDecoder* d = make(s);
    EXPECT_EQ(vyrVeskDecoder_SetLoopEnabled(d, 1), 0);
    EXPECT_EQ(codec->PrepareDecrypter, nullptr);
    EXPECT_EQ(vyrVeskDecoder_DisableLoop(d), 0);
}

}  // namespace
