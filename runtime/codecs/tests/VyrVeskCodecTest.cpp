#include "runtime/codecs/VyrVeskCodec.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "runtime/base/tests/ErrorCapture.h"

namespace {

// A codec that records what the wrappers hand it; only the slots a test fills are set.
struct ProbeCodec {
    static inline int32_t work_size = 40;
    static inline void* create_work = nullptr;
    static inline int32_t create_size = -1;
    static inline int32_t create_result = 0;
    static inline int32_t last_start = -1;

    static int32_t CalculateWorkSize(const VyrVeskCodecFormat*, int32_t* size) {
        *size = work_size;
        return 0;
    }
    static int32_t Create(const VyrVeskCodecFormat*, void* work, int32_t size, VyrVeskCodecHn* codec) {
        create_work = work;
        create_size = size;
        *codec = work;
        return create_result;
    }
    static int32_t SetStartSample(VyrVeskCodecHn, int32_t sample) {
        last_start = sample;
        return 0;
    }
    static VyrVeskCodecInterface Table() {
        VyrVeskCodecInterface t{};
        t.CalculateWorkSize = &CalculateWorkSize;
        t.Create = &Create;
        t.SetStartSample = &SetStartSample;
        return t;
    }
};

class DecoderWrapperTest : public CapturingTest {
protected:
    void SetUp() override {
        CapturingTest::SetUp();
        ProbeCodec::work_size = 40;
        ProbeCodec::create_work = nullptr;
        ProbeCodec::create_size = -1;
        ProbeCodec::create_result = 0;
        ProbeCodec::last_start = -1;
    }
    VyrVeskCodecInterface table_ = ProbeCodec::Table();
    VyrVeskCodecFormat format_{};
};

TEST_F(DecoderWrapperTest, WorkSizeRoundsTheCodecSizeAndAddsHeadAndAlignment) {
    int32_t size = 0;
    ASSERT_EQ(vyrVeskDecoder_CalculateWorkSize(&table_, &format_, &size), 0);
    EXPECT_EQ(size, 64);
    ProbeCodec::work_size = 41;
    ASSERT_EQ(vyrVeskDecoder_CalculateWorkSize(&table_, &format_, &size), 0);
    EXPECT_EQ(size, 72);
}

TEST_F(DecoderWrapperTest, CreatePlacesTheCodecStateSixteenBytesPastTheAlignedStart) {
    alignas(8) std::array<unsigned char, 128> area{};
    area.fill(0xAB);
    unsigned char* work = area.data() + 4;  // 4 bytes past an 8-byte boundary
    VyrVeskDecoder* decoder = nullptr;
    ASSERT_EQ(vyrVeskDecoder_Create(&table_, &format_, work, 64, &decoder), 0);
    EXPECT_EQ(ProbeCodec::create_work, work + 20);
    EXPECT_EQ(ProbeCodec::create_size, 40);
    ASSERT_EQ(reinterpret_cast<unsigned char*>(decoder), work + 4);
    EXPECT_EQ(decoder->codec, &table_);
    EXPECT_EQ(decoder->handle, work + 20);
    // The whole area was cleared, the bytes around it were not touched.
    EXPECT_EQ(area[3], 0xAB);
    EXPECT_EQ(area[4 + 63], 0);
    EXPECT_EQ(area[4 + 64], 0xAB);
}

TEST_F(DecoderWrapperTest, ShortWorkAreaIsRefusedWithoutCallingTheCodec) {
    alignas(8) std::array<unsigned char, 128> area{};
    VyrVeskDecoder* decoder = reinterpret_cast<VyrVeskDecoder*>(area.data());
    // 4 bytes of alignment + 16 head + 40 state = 60 needed.
    EXPECT_EQ(vyrVeskDecoder_Create(&table_, &format_, area.data() + 4, 59, &decoder), VYRERR_INVALID_PARAMETER);
    EXPECT_EQ(decoder, nullptr);
    EXPECT_EQ(ProbeCodec::create_work, nullptr);
    EXPECT_EQ(vyrVeskDecoder_Create(&table_, &format_, area.data() + 4, 60, &decoder), 0);
    EXPECT_NE(decoder, nullptr);
}

TEST_F(DecoderWrapperTest, FailedCreatePassesTheResultBackAndGivesNoInstance) {
    alignas(8) std::array<unsigned char, 128> area{};
    ProbeCodec::create_result = -3;
    VyrVeskDecoder* decoder = reinterpret_cast<VyrVeskDecoder*>(area.data());
    EXPECT_EQ(vyrVeskDecoder_Create(&table_, &format_, area.data(), 64, &decoder), -3);
    EXPECT_EQ(decoder, nullptr);
    for (unsigned char b : area) {
        ASSERT_EQ(b, 0);
    }
}

TEST_F(DecoderWrapperTest, EmptySlotsGiveTheirOwnAnswers) {
    alignas(8) std::array<unsigned char, 128> area{};
    VyrVeskDecoder* decoder = nullptr;
    ASSERT_EQ(vyrVeskDecoder_Create(&table_, &format_, area.data(), 64, &decoder), 0);
    EXPECT_EQ(vyrVeskDecoder_Reset(decoder), -1);
    EXPECT_EQ(vyrVeskDecoder_DisableLoop(decoder), -1);
    EXPECT_EQ(vyrVeskDecoder_SetDecrypter(decoder, nullptr), -1);
    EXPECT_EQ(vyrVeskDecoder_SetLoopEnabled(decoder, 1), 0);
    EXPECT_EQ(vyrVeskDecoder_Destroy(decoder), 0);
    int32_t consumed = 7;
    int32_t produced = 7;
    EXPECT_EQ(vyrVeskDecoder_Decode(decoder, nullptr, 0, nullptr, 0, nullptr, 0, &consumed, &produced), -1);
    EXPECT_EQ(vyrVeskCodec_PrepareDecrypter(&table_, nullptr), 0);
    EXPECT_EQ(vyrVeskCodec_GetVersionString(&table_, nullptr), -1);
    // A filled slot receives its argument.
    EXPECT_EQ(vyrVeskDecoder_SetStartSample(decoder, 4096), 0);
    EXPECT_EQ(ProbeCodec::last_start, 4096);
}

TEST(CodecIdentify, PicksTheBuiltInPlugInByTheFirstBytes) {
    struct Case {
        std::vector<uint8_t> start;
        int32_t expected;
    };
    const Case cases[] = {
        {{0x80, 0x00}, VYRVESK_CODEC_FORMAT_ZQV},
        {{0x80, 0x01}, 0},
        {{'K', 'L', 'Q', 0}, VYRVESK_CODEC_FORMAT_KLQ},
        {{'K' | 0x80, 'L' | 0x80, 'Q' | 0x80, 0}, VYRVESK_CODEC_FORMAT_KLQ},
        {{'K', 'L', 'Q', 1}, 0},
        {{'R', 'I', 'F', 'F'}, VYRVESK_CODEC_FORMAT_WAVE},
        {{'F', 'O', 'R', 'M'}, 0},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> data(VYRVESK_CODEC_IDENTIFY_SIZE, 0x20);
        std::copy(c.start.begin(), c.start.end(), data.begin());
        EXPECT_EQ(vyrVeskCodec_IdentifyData(data.data(), static_cast<int32_t>(data.size())), c.expected)
            << int{c.start[0]} << " " << int{c.start[1]};
        EXPECT_EQ(vyrVeskCodec_IdentifyData(data.data(), VYRVESK_CODEC_IDENTIFY_SIZE - 1), 0);
    }
}

class DescriptivePlugInTest : public CapturingTest {};

TEST_F(DescriptivePlugInTest, SoundGeneratorAcceptsOnlyItsFourLetterHeader) {
    const VyrVeskCodecInterface* table = nullptr;
    ASSERT_EQ(vyrVeskCodecSoundGenerator_GetInterface(&table), 0);
    const char* version = nullptr;
    ASSERT_EQ(vyrVeskCodec_GetVersionString(table, &version), 0);
    EXPECT_STREQ(version, "SoundGenerator Codec Plugin Ver.1.00.00");

    VyrVeskCodecFormat format{};
    int32_t header_size = -1;
    EXPECT_EQ(vyrVeskCodec_AnalyzeHeader(table, "SG  ", 4, nullptr, nullptr, &format, &header_size), 0);
    EXPECT_EQ(format.format, VYRVESK_CODEC_FORMAT_SOUND_GENERATOR);
    EXPECT_EQ(format.numChannels, 1);
    EXPECT_EQ(format.samplingRate, 0);
    EXPECT_EQ(header_size, 0);
    EXPECT_EQ(vyrVeskCodec_AnalyzeHeader(table, "SG x", 4, nullptr, nullptr, &format, &header_size), -2);
    EXPECT_EQ(vyrVeskCodec_AnalyzeHeader(table, "SG ", 3, nullptr, nullptr, &format, &header_size), -2);
}

TEST_F(DescriptivePlugInTest, SoundGeneratorDecodeIsRefusedWithItsCode) {
    const VyrVeskCodecInterface* table = nullptr;
    ASSERT_EQ(vyrVeskCodecSoundGenerator_GetInterface(&table), 0);
    alignas(8) std::array<unsigned char, 64> area{};
    VyrVeskCodecFormat format{};
    int32_t size = 0;
    ASSERT_EQ(vyrVeskDecoder_CalculateWorkSize(table, &format, &size), 0);
    EXPECT_EQ(size, 32);
    VyrVeskDecoder* decoder = nullptr;
    ASSERT_EQ(vyrVeskDecoder_Create(table, &format, area.data(), size, &decoder), 0);
    int32_t consumed = -1;
    int32_t produced = -1;
    const char bytes[8] = {};
    EXPECT_EQ(vyrVeskDecoder_Decode(decoder, bytes, 8, nullptr, 0, nullptr, 256, &consumed, &produced), -5);
    EXPECT_EQ(consumed, 0);
    EXPECT_EQ(produced, 0);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2017090502:Function not implemented."});
    EXPECT_EQ(vyrVeskDecoder_Reset(decoder), 0);
    EXPECT_EQ(vyrVeskDecoder_SetStartSample(decoder, 10), 0);
    EXPECT_EQ(vyrVeskDecoder_Destroy(decoder), 0);
}

TEST_F(DescriptivePlugInTest, InstrumentHeaderCarriesABigEndianRateAndAChannelByte) {
    const VyrVeskCodecInterface* table = nullptr;
    ASSERT_EQ(vyrVeskCodecInstrument_GetInterface(&table), 0);
    const uint8_t header[] = {'I', 'N', 'S', 'T', 0x00, 0x00, 0xBB, 0x80, 2};
    VyrVeskCodecFormat format{};
    int32_t header_size = -1;
    ASSERT_EQ(vyrVeskCodec_AnalyzeHeader(table, header, sizeof header, nullptr, nullptr, &format, &header_size),
              0);
    EXPECT_EQ(format.format, VYRVESK_CODEC_FORMAT_INSTRUMENT);
    EXPECT_EQ(format.samplingRate, 48000);
    EXPECT_EQ(format.numChannels, 2);
    EXPECT_EQ(format.samplesPerBlock, 1);
    EXPECT_EQ(format.seekGranularity, 1);
    EXPECT_EQ(header_size, 0);
    // A header cut before its channel byte is refused instead of being read past its end.
    std::vector<uint8_t> cut(header, header + 8);
    EXPECT_EQ(vyrVeskCodec_AnalyzeHeader(table, cut.data(), 8, nullptr, nullptr, &format, &header_size), -2);
    const uint8_t other[] = {'I', 'N', 'S', 'X', 0, 0, 0xBB, 0x80, 2};
    EXPECT_EQ(vyrVeskCodec_AnalyzeHeader(table, other, sizeof other, nullptr, nullptr, &format, &header_size), -2);
}

TEST_F(DescriptivePlugInTest, InstrumentCreateNeedsRoomForItsStateAndDecodeIsRefused) {
    const VyrVeskCodecInterface* table = nullptr;
    ASSERT_EQ(vyrVeskCodecInstrument_GetInterface(&table), 0);
    alignas(8) std::array<unsigned char, 64> area{};
    VyrVeskCodecHn codec = nullptr;
    EXPECT_EQ(table->Create(nullptr, area.data() + 1, 10, &codec), -5);  // 7 to align + 4 > 10
    EXPECT_EQ(table->Create(nullptr, area.data() + 1, 11, &codec), 0);
    EXPECT_EQ(codec, area.data() + 8);
    int32_t consumed = -1;
    int32_t produced = -1;
    EXPECT_EQ(table->Decode(codec, nullptr, 0, nullptr, 0, nullptr, 0, &consumed, &produced), -5);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2020010732:Function not implemented."});
}

TEST(CodecFormat, VolumeTravelsAsFloatBits) {
    VyrVeskCodecFormat format{};
    vyrVeskCodecFormat_SetVolume(&format, 0.5f);
    EXPECT_EQ(format.volume, 0x3F000000);
    EXPECT_EQ(vyrVeskCodecFormat_GetVolume(&format), 0.5f);
}

}  // namespace
