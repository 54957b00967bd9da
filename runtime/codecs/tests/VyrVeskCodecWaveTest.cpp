#include "runtime/codecs/VyrVeskCodecWave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/base/tests/ErrorCapture.h"
#include "runtime/codecs/tests/PcmFileBuilder.h"
#include "runtime/lurnex/Lurnex.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Channels = std::vector<std::vector<float>>;

Bytes readTestFile(const char* name) {
    std::ifstream in(std::string(VYR_TESTDATA_DIR) + "/testdata/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const VyrVeskCodecInterface* waveTable() {
    const VyrVeskCodecInterface* table = nullptr;
    EXPECT_EQ(vyrVeskCodecWave_GetInterface(&table), 0);
    return table;
}

const VyrVeskCodecInterface* aiffTable() {
    const VyrVeskCodecInterface* table = nullptr;
    EXPECT_EQ(vyrVeskCodecAiff_GetInterface(&table), 0);
    return table;
}

// One decoder in its own work area, driven as a player drives it.
class DecoderRig {
public:
    explicit DecoderRig(const VyrVeskCodecInterface* table, int32_t channels = 2) : channels_(channels) {
        VyrVeskCodecFormat format{};
        int32_t size = 0;
        EXPECT_EQ(vyrVeskDecoder_CalculateWorkSize(table, &format, &size), 0);
        work_.resize(static_cast<size_t>(size));
        EXPECT_EQ(vyrVeskDecoder_Create(table, &format, work_.data(), size, &decoder_), 0);
    }
    VyrVeskDecoder* decoder() { return decoder_; }

    /// Feeds `stream` through a ring of `ring` bytes, offering at most `window` bytes a call (split in
    /// two pieces at the ring's end) and room for `room` samples. Stops at the first error (returned),
    /// or when two calls in a row neither consume nor produce (a codec that finishes a file clears
    /// itself in a call that may take nothing).
    int32_t run(const Bytes& stream, int64_t ring, int64_t window, int32_t room, Channels* out) {
        out->assign(static_cast<size_t>(channels_), {});
        std::vector<std::vector<float>> buffers(static_cast<size_t>(channels_),
                                                std::vector<float>(static_cast<size_t>(room)));
        std::vector<float*> pointers;
        for (auto& b : buffers) {
            pointers.push_back(b.data());
        }
        int64_t pos = 0;
        int idle = 0;
        while (pos < static_cast<int64_t>(stream.size())) {
            const int64_t avail = std::min<int64_t>(window, static_cast<int64_t>(stream.size()) - pos);
            const int64_t first = std::min<int64_t>(avail, ring - pos % ring);
            int32_t consumed = 0;
            int32_t produced = 0;
            const int32_t result = vyrVeskDecoder_Decode(
                decoder_, stream.data() + pos, static_cast<int32_t>(first), stream.data() + pos + first,
                static_cast<int32_t>(avail - first), pointers.data(), room, &consumed, &produced);
            if (result != 0) {
                return result;
            }
            idle = consumed == 0 && produced == 0 ? idle + 1 : 0;
            if (idle == 2) {
                break;
            }
            for (int c = 0; c < channels_; ++c) {
                (*out)[c].insert((*out)[c].end(), buffers[c].begin(), buffers[c].begin() + produced);
            }
            pos += consumed;
        }
        consumed_total_ = pos;
        return 0;
    }
    int64_t consumedTotal() const { return consumed_total_; }

private:
    int32_t channels_;
    std::vector<uint8_t> work_;
    VyrVeskDecoder* decoder_ = nullptr;
    int64_t consumed_total_ = 0;
};

// The samples of a wave file as the Lurnex library reads them, scaled from its 2^31 full scale.
Channels readWithLurnex(const Bytes& image) {
    EXPECT_EQ(LURNEX_Initialize(nullptr), 0);
    LurnexHandle handle = LURNEX_OpenRefMem(image.data(), static_cast<int32_t>(image.size()));
    EXPECT_NE(handle, nullptr);
    const int32_t channels = LURNEX_GetNumChannels(handle);
    const int64_t frames = LURNEX_GetNumSamples(handle);
    Channels out(static_cast<size_t>(channels));
    std::vector<int32_t> frame(static_cast<size_t>(channels));
    for (int64_t k = 0; k < frames; ++k) {
        EXPECT_EQ(LURNEX_GetSampleFrame(handle, frame.data(), channels), 0);
        for (int32_t c = 0; c < channels; ++c) {
            out[c].push_back(static_cast<float>(frame[c]) / 2147483648.0f);
        }
    }
    LURNEX_Close(handle);
    LURNEX_Finalize(nullptr);
    return out;
}

struct FileCase {
    const char* file;
    bool aiff;
    int32_t channels;
    int32_t rate;
    int32_t bytes_per_sample;
    float tolerance;  // 0: exact
};

class WaveFileTest : public CapturingTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(WaveFileTest, HeaderAndSamplesMatchTheWaveLibrary) {
    const FileCase& c = GetParam();
    const Bytes image = readTestFile(c.file);
    ASSERT_GT(image.size(), 100u) << c.file;
    const VyrVeskCodecInterface* table = c.aiff ? aiffTable() : waveTable();
    VyrVeskCodecFormat format{};
    int32_t header_size = 0;
    ASSERT_EQ(vyrVeskCodec_AnalyzeHeader(table, image.data(), static_cast<int32_t>(image.size()), nullptr, nullptr,
                                         &format, &header_size),
              0);
    const Channels reference = readWithLurnex(image);
    EXPECT_EQ(format.format, c.aiff ? VYRVESK_CODEC_FORMAT_AIFF : VYRVESK_CODEC_FORMAT_WAVE);
    EXPECT_EQ(format.numChannels, c.channels);
    EXPECT_EQ(format.samplingRate, c.rate);
    EXPECT_EQ(format.numSamples, static_cast<int32_t>(reference[0].size()));
    EXPECT_EQ(format.blockSize, c.channels * c.bytes_per_sample);
    EXPECT_EQ(format.dataRate, c.rate * c.channels * c.bytes_per_sample);
    EXPECT_EQ(format.headerSize, header_size);
    EXPECT_EQ(format.dataOffset, header_size);
    EXPECT_EQ(format.samplesPerBlock, 1);
    EXPECT_EQ(format.seekGranularity, 1);
    EXPECT_EQ(format.dataRequestable, 1);
    EXPECT_EQ(format.loopFlag, 0);

    // Whole image in one piece, and through a small odd-sized ring that splits frames between pieces.
    for (const auto& [ring, window, room] : {std::tuple{int64_t{1} << 30, int64_t{1} << 30, 4096},
                                             std::tuple{int64_t{1003}, int64_t{600}, 37}}) {
        DecoderRig rig(table, c.channels);
        Channels decoded;
        ASSERT_EQ(rig.run(image, ring, window, room, &decoded), 0) << c.file << " ring " << ring;
        for (int ch = 0; ch < c.channels; ++ch) {
            ASSERT_EQ(decoded[ch].size(), reference[ch].size()) << c.file << " ring " << ring;
            for (size_t k = 0; k < decoded[ch].size(); ++k) {
                ASSERT_NEAR(decoded[ch][k], reference[ch][k], c.tolerance) << c.file << " " << ch << ":" << k;
            }
        }
        EXPECT_EQ(rig.consumedTotal(), static_cast<int64_t>(image.size())) << "trailing chunks are consumed too";
    }
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

INSTANTIATE_TEST_SUITE_P(SoxFiles, WaveFileTest,
                         ::testing::Values(FileCase{"stereo16.wav", false, 2, 48000, 2, 0.0f},
                                           FileCase{"mono8.wav", false, 1, 22050, 1, 0.0f},
                                           FileCase{"float32.wav", false, 2, 48000, 4, 1e-7f},
                                           FileCase{"stereo24.aiff", true, 2, 44100, 3, 0.0f},
                                           FileCase{"mono8.aiff", true, 1, 16000, 1, 0.0f}));

class PcmCodecTest : public CapturingTest {
protected:
    static Bytes stereoWave(int frames, int64_t riff_size = -1) {
        std::vector<int16_t> samples;
        for (int k = 0; k < frames; ++k) {
            samples.push_back(static_cast<int16_t>(k));
            samples.push_back(static_cast<int16_t>(-k));
        }
        PcmFileBuilder b = PcmFileBuilder::Wave();
        b.chunk("fmt ", PcmFileBuilder::fmt(1, 2, 48000, 16)).chunk("data", PcmFileBuilder::pcm16le(samples));
        if (riff_size >= 0) {
            b.containerSize(static_cast<uint32_t>(riff_size));
        }
        return b.done();
    }
    static VyrVeskCodecFormat analyze(const VyrVeskCodecInterface* table, const Bytes& image, int32_t expected = 0) {
        VyrVeskCodecFormat format{};
        int32_t header_size = 0;
        EXPECT_EQ(vyrVeskCodec_AnalyzeHeader(table, image.data(), static_cast<int32_t>(image.size()), nullptr,
                                             nullptr, &format, &header_size),
                  expected);
        return format;
    }
};

TEST_F(PcmCodecTest, WaveSamplerLoopFrom1000To1999IsAThousandSamples) {
    const Bytes image = PcmFileBuilder::Wave()
                            .chunk("fmt ", PcmFileBuilder::fmt(1, 2, 48000, 16))
                            .chunk("smpl", PcmFileBuilder::smpl(1000, 1999))
                            .chunk("data", Bytes(3000 * 4, 0))
                            .done();
    const VyrVeskCodecFormat f = analyze(waveTable(), image);
    EXPECT_EQ(f.loopFlag, -1);
    EXPECT_EQ(f.loopStartSample, 1000);
    EXPECT_EQ(f.loopEndSample, 2000);
    EXPECT_EQ(f.loopStartOffset, 1000 * 4 + f.dataOffset);
    EXPECT_EQ(f.loopEndOffset, 2000 * 4 + f.dataOffset);
}

TEST_F(PcmCodecTest, AiffSustainLoopBetweenMarkersAt1000And2000IsAThousandSamples) {
    const Bytes image = PcmFileBuilder::Aiff()
                            .chunk("COMM", PcmFileBuilder::comm(1, 3000, 16, 44100.0))
                            .chunk("MARK", PcmFileBuilder::mark({{1, 1000, "beg loop"}, {2, 2000, "end"}}))
                            .chunk("INST", PcmFileBuilder::inst(1, 1, 2))
                            .chunk("SSND", PcmFileBuilder::ssnd(Bytes(3000 * 2, 0)))
                            .done();
    const VyrVeskCodecFormat f = analyze(aiffTable(), image);
    EXPECT_EQ(f.samplingRate, 44100);
    EXPECT_EQ(f.numSamples, 3000);
    EXPECT_EQ(f.loopFlag, -1);
    EXPECT_EQ(f.loopStartSample, 1000);
    EXPECT_EQ(f.loopEndSample, 2000);
    EXPECT_EQ(f.loopStartOffset, 1000 * 2 + f.dataOffset);
}

TEST_F(PcmCodecTest, AiffLoopMarkersMustBeFoundInOrder) {
    for (const auto& [begin_id, end_id] : {std::pair{2, 1}, std::pair{1, 3}}) {
        const Bytes image = PcmFileBuilder::Aiff()
                                .chunk("COMM", PcmFileBuilder::comm(1, 3000, 16, 44100.0))
                                .chunk("MARK", PcmFileBuilder::mark({{1, 1000, "a"}, {2, 2000, "b"}}))
                                .chunk("INST", PcmFileBuilder::inst(1, static_cast<uint16_t>(begin_id),
                                                                    static_cast<uint16_t>(end_id)))
                                .chunk("SSND", PcmFileBuilder::ssnd(Bytes(3000 * 2, 0)))
                                .done();
        analyze(aiffTable(), image, -2);
    }
}

TEST_F(PcmCodecTest, OddChunkIsFollowedByAPadByte) {
    const Bytes image = PcmFileBuilder::Wave()
                            .chunk("fmt ", PcmFileBuilder::fmt(1, 2, 48000, 16))
                            .chunk("LIST", Bytes(7, 'x'))
                            .chunk("data", PcmFileBuilder::pcm16le({1, 2, 3, 4}))
                            .done();
    const VyrVeskCodecFormat f = analyze(waveTable(), image);
    EXPECT_EQ(f.dataOffset, 12 + 24 + 16 + 8);
    EXPECT_EQ(f.numSamples, 2);
}

TEST_F(PcmCodecTest, AifcFormIsNotAccepted) {
    const Bytes image = PcmFileBuilder::Aiff("AIFC")
                            .chunk("COMM", PcmFileBuilder::comm(1, 100, 16, 44100.0))
                            .chunk("SSND", PcmFileBuilder::ssnd(Bytes(200, 0)))
                            .done();
    analyze(aiffTable(), image, -2);
    DecoderRig rig(aiffTable(), 1);
    Channels out;
    EXPECT_EQ(rig.run(image, 1 << 20, 1 << 20, 256, &out), -2);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2014031926:Failed to analyze aiff header."});
}

TEST_F(PcmCodecTest, ConcatenatedWaveFilesArePlayedOneAfterTheOther) {
    Bytes first = stereoWave(10);
    const Bytes trailer = PcmFileBuilder::Wave().chunk("LIST", Bytes(6, 'z')).done();
    // The first file carries a trailing chunk after its data, counted in its RIFF size.
    first.insert(first.end(), trailer.begin() + 12, trailer.end());
    const uint32_t riff = static_cast<uint32_t>(first.size() - 8);
    std::memcpy(first.data() + 4, &riff, 4);
    Bytes stream = first;
    const Bytes second = stereoWave(5);
    stream.insert(stream.end(), second.begin(), second.end());
    DecoderRig rig(waveTable());
    Channels out;
    ASSERT_EQ(rig.run(stream, 1 << 20, 1 << 20, 256, &out), 0);
    ASSERT_EQ(out[0].size(), 15u);
    EXPECT_FLOAT_EQ(out[0][9], 9.0f / 32768.0f);
    EXPECT_FLOAT_EQ(out[1][9], -9.0f / 32768.0f);
    EXPECT_FLOAT_EQ(out[0][14], 4.0f / 32768.0f);
    EXPECT_EQ(rig.consumedTotal(), static_cast<int64_t>(stream.size()));
}

TEST_F(PcmCodecTest, FrameSplitBetweenPiecesIsAssembled) {
    const Bytes image = stereoWave(4);
    DecoderRig rig(waveTable());
    float left[4] = {};
    float right[4] = {};
    float* outputs[2] = {left, right};
    int32_t consumed = 0;
    int32_t produced = 0;
    ASSERT_EQ(vyrVeskDecoder_Decode(rig.decoder(), image.data(), 44, nullptr, 0, outputs, 4, &consumed, &produced),
              0);
    ASSERT_EQ(consumed, 44);
    // Frame 1 (bytes 48..51) split 1 + 3 bytes between the two pieces, after a whole frame 0.
    const uint8_t* data = image.data() + 44;
    ASSERT_EQ(vyrVeskDecoder_Decode(rig.decoder(), data, 5, data + 5, 11, outputs, 4, &consumed, &produced), 0);
    EXPECT_EQ(consumed, 4);
    EXPECT_EQ(produced, 1);
    ASSERT_EQ(vyrVeskDecoder_Decode(rig.decoder(), data + 4, 1, data + 5, 11, outputs, 4, &consumed, &produced), 0);
    EXPECT_EQ(consumed, 4);
    EXPECT_EQ(produced, 1);
    EXPECT_FLOAT_EQ(left[0], 1.0f / 32768.0f);
    EXPECT_FLOAT_EQ(right[0], -1.0f / 32768.0f);
}

TEST_F(PcmCodecTest, ExtensibleFloatDecodesAsFloatAndOtherSubFormatsAreRefused) {
    const float samples[4] = {0.25f, -0.5f, 1.5f, -0.125f};
    Bytes data(sizeof samples);
    std::memcpy(data.data(), samples, sizeof samples);
    const Bytes image = PcmFileBuilder::Wave()
                            .chunk("fmt ", PcmFileBuilder::fmtExtensible(2, 48000, 32, 3))
                            .chunk("data", data)
                            .done();
    DecoderRig rig(waveTable());
    Channels out;
    ASSERT_EQ(rig.run(image, 1 << 20, 1 << 20, 64, &out), 0);
    EXPECT_EQ(out[0], (std::vector<float>{0.25f, 1.5f}));
    EXPECT_EQ(out[1], (std::vector<float>{-0.5f, -0.125f}));

    const Bytes other = PcmFileBuilder::Wave()
                            .chunk("fmt ", PcmFileBuilder::fmtExtensible(2, 48000, 32, 2))
                            .chunk("data", data)
                            .done();
    DecoderRig refused(waveTable());
    EXPECT_EQ(refused.run(other, 1 << 20, 1 << 20, 64, &out), -2);
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{
                  "E2020111213:Specified format type is not WAVE_FORMAT_PCM nor WAVE_FORMAT_IEEE_FLOAT."});
}

TEST_F(PcmCodecTest, HeaderStepReportsEachRefusal) {
    struct Case {
        const char* name;
        Bytes first;
        int32_t first_size;  // bytes of `first` offered (the rest is withheld)
        bool aiff;
        const char* report;
    };
    const Bytes riff_not_wave = [] {
        Bytes b = stereoWave(30);
        std::memcpy(b.data() + 8, "WAVX", 4);
        return b;
    }();
    const Case cases[] = {
        {"short first piece", stereoWave(30), 43, false, "E2011091401:Can not analyze wave header."},
        {"not WAVE", riff_not_wave, 100, false, "E2011032311:Failed to analyze wave header."},
        {"short AIFF piece", Bytes(53, 'F'), 53, true, "E2014031901:Can not analyze aiff header."},
    };
    for (const Case& c : cases) {
        DecoderRig rig(c.aiff ? aiffTable() : waveTable(), 1);
        float buffer[64];
        float* outputs[1] = {buffer};
        int32_t consumed = -1;
        int32_t produced = -1;
        const int32_t result = vyrVeskDecoder_Decode(rig.decoder(), c.first.data(), c.first_size, nullptr, 0,
                                                     outputs, 64, &consumed, &produced);
        EXPECT_EQ(result, -2) << c.name;
        EXPECT_EQ(produced, 0) << c.name;
        EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{c.report}) << c.name;
    }
}

TEST_F(PcmCodecTest, SampleSizeOutsideOneToFourBytesIsReportedWhenDecoded) {
    const Bytes image = PcmFileBuilder::Wave()
                            .chunk("fmt ", PcmFileBuilder::fmt(1, 1, 48000, 40))
                            .chunk("data", Bytes(50, 0))
                            .done();
    DecoderRig rig(waveTable(), 1);
    Channels out;
    EXPECT_EQ(rig.run(image, 1 << 20, 1 << 20, 64, &out), -2);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2011091302:Not supported format."});
}

TEST_F(PcmCodecTest, HeaderWhoseDataLiesBeyondBothPiecesCannotBeSkipped) {
    // An AIFF sound chunk may put its first sample past an offset: here 100 bytes past the chunk's
    // 8-byte head, at byte 154.
    const Bytes image = PcmFileBuilder::Aiff()
                            .chunk("COMM", PcmFileBuilder::comm(1, 4, 16, 8000.0))
                            .chunk("SSND", PcmFileBuilder::ssnd(PcmFileBuilder::pcm16be({1, 2, 3, 4}), 100))
                            .done();
    DecoderRig rig(aiffTable(), 1);
    float a[8];
    float* outputs[1] = {a};
    int32_t consumed = -1;
    int32_t produced = -1;
    EXPECT_EQ(vyrVeskDecoder_Decode(rig.decoder(), image.data(), 60, image.data() + 60, 90, outputs, 8, &consumed,
                                    &produced),
              -2);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2014031912:Failed to skip aiff header."});
    // After the refusal the codec starts over and takes the header once the bytes are there.
    EXPECT_EQ(vyrVeskDecoder_Decode(rig.decoder(), image.data(), 60, image.data() + 60, 94, outputs, 8, &consumed,
                                    &produced),
              0);
    EXPECT_EQ(consumed, 154);
    ASSERT_EQ(vyrVeskDecoder_Decode(rig.decoder(), image.data() + 154, 8, nullptr, 0, outputs, 8, &consumed,
                                    &produced),
              0);
    EXPECT_EQ(produced, 4);
    EXPECT_FLOAT_EQ(a[3], 4.0f / 32768.0f);
}

TEST_F(PcmCodecTest, BytesBeforeTheFirstHeaderLetterAreSkipped) {
    Bytes stream(5, 0x00);
    const Bytes image = stereoWave(3);
    stream.insert(stream.end(), image.begin(), image.end());
    DecoderRig rig(waveTable());
    Channels out;
    ASSERT_EQ(rig.run(stream, 1 << 20, 1 << 20, 64, &out), 0);
    EXPECT_EQ(out[0].size(), 3u);
}

TEST_F(PcmCodecTest, StartSampleShortensTheDecodedData) {
    const Bytes image = stereoWave(10);
    DecoderRig rig(waveTable());
    ASSERT_EQ(vyrVeskDecoder_SetStartSample(rig.decoder(), 4), 0);
    float a[64];
    float b[64];
    float* outputs[2] = {a, b};
    int32_t consumed = 0;
    int32_t produced = 0;
    ASSERT_EQ(vyrVeskDecoder_Decode(rig.decoder(), image.data(), static_cast<int32_t>(image.size()), nullptr, 0,
                                    outputs, 64, &consumed, &produced),
              0);
    ASSERT_EQ(consumed, 44);
    // The player feeds from the start sample's byte offset; the codec stops after the frames left.
    const uint8_t* from = image.data() + 44 + 4 * 4;
    ASSERT_EQ(vyrVeskDecoder_Decode(rig.decoder(), from, 6 * 4, nullptr, 0, outputs, 64, &consumed, &produced), 0);
    EXPECT_EQ(produced, 6);
    EXPECT_FLOAT_EQ(a[0], 4.0f / 32768.0f);
}

TEST_F(PcmCodecTest, LoopingDecoderDoesNotCountDownItsFrames) {
    const Bytes image = PcmFileBuilder::Wave()
                            .chunk("fmt ", PcmFileBuilder::fmt(1, 2, 48000, 16))
                            .chunk("smpl", PcmFileBuilder::smpl(0, 1))
                            .chunk("data", PcmFileBuilder::pcm16le({1, 2, 3, 4}))
                            .done();
    DecoderRig rig(waveTable());
    float a[4];
    float b[4];
    float* outputs[2] = {a, b};
    int32_t consumed = 0;
    int32_t produced = 0;
    ASSERT_EQ(vyrVeskDecoder_Decode(rig.decoder(), image.data(), static_cast<int32_t>(image.size()), nullptr, 0,
                                    outputs, 4, &consumed, &produced),
              0);
    const uint8_t* data = image.data() + consumed;
    // The player feeds the loop again and again; with the loop on the codec keeps producing.
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(vyrVeskDecoder_Decode(rig.decoder(), data, 8, nullptr, 0, outputs, 4, &consumed, &produced), 0);
        EXPECT_EQ(produced, 2) << round;
    }
    ASSERT_EQ(vyrVeskDecoder_SetLoopEnabled(rig.decoder(), 0), 0);
    ASSERT_EQ(vyrVeskDecoder_Decode(rig.decoder(), data, 8, nullptr, 0, outputs, 4, &consumed, &produced), 0);
    EXPECT_EQ(produced, 2);
    ASSERT_EQ(vyrVeskDecoder_Decode(rig.decoder(), data, 8, nullptr, 0, outputs, 4, &consumed, &produced), 0);
    EXPECT_EQ(produced, 0) << "the data is over once the loop is switched off";
}

// ---- malformed headers that must not steer the decoder outside its buffers ----

TEST_F(PcmCodecTest, FramesLargerThanTheAssemblyBufferAreRefused) {
    // WAVE assembles up to 1,024 bytes: 256 channels of 32-bit samples fit, 257 do not.
    for (const auto& [channels, expected] : {std::pair{256, 0}, std::pair{257, -2}}) {
        const Bytes image = PcmFileBuilder::Wave()
                                .chunk("fmt ", PcmFileBuilder::fmt(1, static_cast<uint16_t>(channels), 48000, 32))
                                .chunk("data", Bytes(static_cast<size_t>(channels) * 4 * 2, 0))
                                .done();
        analyze(waveTable(), image, expected);
        DecoderRig rig(waveTable(), channels);
        Channels out;
        EXPECT_EQ(rig.run(image, 1 << 20, 1 << 20, 8, &out), expected) << channels;
    }
    // AIFF assembles up to 64 bytes: 16 channels of 32-bit samples fit, 17 do not.
    for (const auto& [channels, expected] : {std::pair{16, 0}, std::pair{17, -2}}) {
        const Bytes image = PcmFileBuilder::Aiff()
                                .chunk("COMM", PcmFileBuilder::comm(static_cast<uint16_t>(channels), 2, 32, 48000.0))
                                .chunk("SSND", PcmFileBuilder::ssnd(Bytes(static_cast<size_t>(channels) * 8, 0)))
                                .done();
        analyze(aiffTable(), image, expected);
        DecoderRig rig(aiffTable(), channels);
        Channels out;
        EXPECT_EQ(rig.run(image, 1 << 20, 1 << 20, 8, &out), expected) << channels;
        if (expected == 0) {
            EXPECT_EQ(out[0].size(), 2u);
        }
    }
    const std::vector<std::string> reports = ErrorCapture::Take();
    EXPECT_EQ(reports, (std::vector<std::string>{"E2011091302:Not supported format.",
                                                 "E2014031925:Not supported format."}));
}

TEST_F(PcmCodecTest, DataSizeIsHeldToTheContainer) {
    // The data chunk claims 1,000 frames but the RIFF container ends after 10.
    Bytes image = stereoWave(10);
    const uint32_t lie = 4000;
    std::memcpy(image.data() + 40, &lie, 4);
    const VyrVeskCodecFormat f = analyze(waveTable(), image);
    EXPECT_EQ(f.numSamples, 10);
    Bytes stream = image;
    const Bytes next = stereoWave(3);
    stream.insert(stream.end(), next.begin(), next.end());
    DecoderRig rig(waveTable());
    Channels out;
    ASSERT_EQ(rig.run(stream, 1 << 20, 1 << 20, 64, &out), 0);
    EXPECT_EQ(out[0].size(), 13u) << "the following file is still found where the container ends";

    // An AIFF sound chunk whose offset runs past the chunk is refused.
    const Bytes aiff = PcmFileBuilder::Aiff()
                           .chunk("COMM", PcmFileBuilder::comm(1, 4, 16, 8000.0))
                           .chunk("SSND", PcmFileBuilder::ssnd(Bytes(8, 0), 0), 12)
                           .done();
    Bytes bad = aiff;
    const size_t ssnd = bad.size() - 16 - 8;
    bad[ssnd + 8 + 3] = 9;  // offset 9: 9 + 8 > 12
    analyze(aiffTable(), bad, -2);
}

TEST_F(PcmCodecTest, LoopReachingPastTheDataIsCutAtItsEnd) {
    const Bytes image = PcmFileBuilder::Wave()
                            .chunk("fmt ", PcmFileBuilder::fmt(1, 2, 48000, 16))
                            .chunk("smpl", PcmFileBuilder::smpl(5, 0x7FFFFFF0))
                            .chunk("data", Bytes(10 * 4, 0))
                            .done();
    VyrVeskCodecFormat f = analyze(waveTable(), image);
    EXPECT_EQ(f.loopFlag, -1);
    EXPECT_EQ(f.loopStartSample, 5);
    EXPECT_EQ(f.loopEndSample, 10);
    EXPECT_EQ(f.loopEndOffset, f.dataOffset + 40);
    const Bytes outside = PcmFileBuilder::Wave()
                              .chunk("fmt ", PcmFileBuilder::fmt(1, 2, 48000, 16))
                              .chunk("smpl", PcmFileBuilder::smpl(20, 30))
                              .chunk("data", Bytes(10 * 4, 0))
                              .done();
    f = analyze(waveTable(), outside);
    EXPECT_EQ(f.loopFlag, 0);
}

TEST_F(PcmCodecTest, DepthBelowOneBytePerSampleIsRefusedWithoutDividingByZero) {
    const Bytes image = PcmFileBuilder::Wave()
                            .chunk("fmt ", PcmFileBuilder::fmt(1, 2, 48000, 4))
                            .chunk("data", Bytes(64, 0))
                            .done();
    analyze(waveTable(), image, -4);
    DecoderRig rig(waveTable());
    Channels out;
    EXPECT_EQ(rig.run(image, 1 << 20, 1 << 20, 64, &out), -2);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2011091302:Not supported format."});
}

TEST_F(PcmCodecTest, SampleCodingOfEachDepth) {
    struct Case {
        bool aiff;
        uint16_t bits;
        Bytes sample;  // one mono sample as stored
        float expected;
    };
    const Case cases[] = {
        {false, 8, {0x00}, -1.0f},
        {false, 8, {0xFF}, 127.0f / 128.0f},
        {true, 8, {0x80}, -1.0f},
        {true, 8, {0x7F}, 127.0f / 128.0f},
        {false, 16, {0x00, 0x80}, -1.0f},
        {true, 16, {0x80, 0x00}, -1.0f},
        {false, 24, {0x00, 0x00, 0x80}, -1.0f},
        {true, 24, {0x40, 0x00, 0x00}, 0.5f},
        {false, 32, {0x00, 0x00, 0x00, 0xC0}, -0.5f},
        {true, 32, {0xC0, 0x00, 0x00, 0x00}, -0.5f},
    };
    for (const Case& c : cases) {
        Bytes data;
        for (int k = 0; k < 2; ++k) {
            data.insert(data.end(), c.sample.begin(), c.sample.end());
        }
        const Bytes image =
            c.aiff ? PcmFileBuilder::Aiff()
                         .chunk("COMM", PcmFileBuilder::comm(1, 2, c.bits, 48000.0))
                         .chunk("SSND", PcmFileBuilder::ssnd(data))
                         .done()
                   : PcmFileBuilder::Wave().chunk("fmt ", PcmFileBuilder::fmt(1, 1, 48000, c.bits)).chunk("data", data).done();
        DecoderRig rig(c.aiff ? aiffTable() : waveTable(), 1);
        Channels out;
        ASSERT_EQ(rig.run(image, 1 << 20, 1 << 20, 8, &out), 0);
        ASSERT_EQ(out[0].size(), 2u) << c.aiff << " " << c.bits;
        EXPECT_EQ(out[0][1], c.expected) << c.aiff << " " << c.bits;
    }
}

TEST(PcmCodecTables, SlotsOfBothPlugIns) {
    const char* version = nullptr;
    ASSERT_EQ(vyrVeskCodec_GetVersionString(waveTable(), &version), 0);
    EXPECT_STREQ(version, "WAVE Codec Ver.0.94.00");
    ASSERT_EQ(vyrVeskCodec_GetVersionString(aiffTable(), &version), 0);
    EXPECT_STREQ(version, "AIFF Codec Ver.0.81.00");
    int32_t size = 0;
    ASSERT_EQ(waveTable()->CalculateWorkSize(nullptr, &size), 0);
    EXPECT_EQ(size, 40);
    ASSERT_EQ(aiffTable()->CalculateWorkSize(nullptr, &size), 0);
    EXPECT_EQ(size, 36);
    DecoderRig rig(waveTable());
    EXPECT_EQ(vyrVeskDecoder_DisableLoop(rig.decoder()), -1);
    EXPECT_EQ(vyrVeskDecoder_SetDecrypter(rig.decoder(), nullptr), -1);
    EXPECT_EQ(vyrVeskCodecWave_GetInterface(nullptr), -3);
}

}  // namespace
