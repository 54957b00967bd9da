#include "runtime/base/VyrWaveHeader.h"

#include "runtime/base/VyrVeskHeader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WaveBytes {
public:
    WaveBytes() { bytes_ = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}; }
    WaveBytes& chunk(const char* tag, const std::vector<uint8_t>& body, int64_t stated = -1) {
        bytes_.insert(bytes_.end(), tag, tag + 4);
        put32(stated < 0 ? static_cast<uint32_t>(body.size()) : static_cast<uint32_t>(stated));
        bytes_.insert(bytes_.end(), body.begin(), body.end());
        if (body.size() % 2 != 0) {
            bytes_.push_back(0);
        }
        return *this;
    }
    static std::vector<uint8_t> fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
        std::vector<uint8_t> b;
        add16(b, tag);
        add16(b, channels);
        add32(b, rate);
        add32(b, rate * channels * bits / 8);
        add16(b, static_cast<uint16_t>(channels * bits / 8));
        add16(b, bits);
        return b;
    }
    static std::vector<uint8_t> smpl(uint32_t start, uint32_t end) {
        std::vector<uint8_t> b(36 + 24, 0);
        b[28] = 1;  // one loop
        for (int i = 0; i < 4; ++i) {
            b[44 + i] = static_cast<uint8_t>(start >> (8 * i));
            b[48 + i] = static_cast<uint8_t>(end >> (8 * i));
        }
        return b;
    }
    std::vector<uint8_t> done() {
        const auto riff = static_cast<uint32_t>(bytes_.size() - 8);
        for (int i = 0; i < 4; ++i) {
            bytes_[4 + i] = static_cast<uint8_t>(riff >> (8 * i));
        }
        return bytes_;
    }

private:
    static void add16(std::vector<uint8_t>& b, uint16_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    }
    static void add32(std::vector<uint8_t>& b, uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            b.push_back(static_cast<uint8_t>(v >> (8 * i)));
        }
    }
    void put32(uint32_t v) { add32(bytes_, v); }
    std::vector<uint8_t> bytes_;
};

TEST(WaveHeader, PcmWithLoopThroughTheProbe) {
    // 16-bit stereo at 48 kHz, 4800 frames; an odd-sized chunk before "smpl" is padded to even.
    auto wav = WaveBytes()
                   .chunk("fmt ", WaveBytes::fmt(1, 2, 48000, 16))
                   .chunk("note", {'a', 'b', 'c'})
                   .chunk("smpl", WaveBytes::smpl(1000, 1999))
                   .chunk("data", std::vector<uint8_t>(4800 * 4, 0))
                   .done();
    VyrVeskHeaderInfo h{};
    ASSERT_EQ(vyrVeskHeader_Decode(wav.data(), static_cast<int64_t>(wav.size()), &h), 1);
    const int32_t data_offset = 12 + 8 + 16 + 8 + 4 + 8 + 60 + 8;
    EXPECT_EQ(h.format, 5);
    EXPECT_EQ(h.sampling_rate, 48000);
    EXPECT_EQ(h.num_channels, 2);
    EXPECT_EQ(h.block_size, 4);
    EXPECT_EQ(h.samples_per_block, 1);
    EXPECT_EQ(h.header_size, data_offset);
    EXPECT_EQ(h.num_samples, 4800);
    EXPECT_EQ(h.loop_start, 1000);
    EXPECT_EQ(h.loop_end - h.loop_start, 1000);

    VyrVeskHeaderFormatInfo info{};
    ASSERT_EQ(vyrVeskHeader_GetFormatInfo(wav.data(), static_cast<int64_t>(wav.size()), &info), 1);
    EXPECT_EQ(info.loop_length, 1000);
    // 10 ms = 480 frames of 4 bytes behind the header; only the header bytes need to be there.
    EXPECT_EQ(vyrVeskHeader_GetByteOffsetOfTime(wav.data(), data_offset, 10), data_offset + 480 * 4);
}

TEST(WaveHeader, ExtensibleFloatAndNoLoop) {
    std::vector<uint8_t> ext = WaveBytes::fmt(0xFFFE, 6, 44100, 32);
    ext.resize(40, 0);
    ext[16] = 22;  // extension size
    ext[24] = 3;   // float sub-format
    auto wav = WaveBytes().chunk("fmt ", ext).chunk("data", {}, 6 * 4 * 1000).done();
    VyrVeskHeaderInfo h{};
    ASSERT_EQ(vyrVeskWaveHeader_Decode(wav.data(), static_cast<int64_t>(wav.size()), &h), 0);
    EXPECT_EQ(h.num_channels, 6);
    EXPECT_EQ(h.block_size, 24);
    EXPECT_EQ(h.num_samples, 1000) << "the data size is taken from the chunk even beyond the bytes given";
    EXPECT_EQ(h.loop_end, 0);
}

TEST(WaveHeader, RefusesWhatCannotBePlayed) {
    const auto pcm = WaveBytes::fmt(1, 2, 48000, 16);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> adpcm_ext = WaveBytes::fmt(0xFFFE, 2, 48000, 16);
    adpcm_ext.resize(40, 0);
    adpcm_ext[24] = 2;
    std::vector<uint8_t> not_wave = WaveBytes().chunk("fmt ", pcm).chunk("data", {0, 0, 0, 0}).done();
    not_wave[8] = 'X';
    const std::vector<Case> cases = {
        {"no data chunk", WaveBytes().chunk("fmt ", pcm).chunk("junk", std::vector<uint8_t>(40, 0)).done()},
        {"no fmt chunk", WaveBytes().chunk("data", std::vector<uint8_t>(40, 0)).done()},
        {"fmt running past the bytes", WaveBytes().chunk("fmt ", pcm, 400).chunk("data", {}).done()},
        {"short fmt",
         WaveBytes().chunk("fmt ", {1, 0, 2, 0}).chunk("data", std::vector<uint8_t>(40, 0)).done()},
        {"two fmt chunks", WaveBytes()
                               .chunk("fmt ", pcm)
                               .chunk("fmt ", WaveBytes::fmt(1, 1, 8000, 8))
                               .chunk("data", {})
                               .done()},
        {"ADPCM", WaveBytes().chunk("fmt ", WaveBytes::fmt(2, 2, 48000, 4)).chunk("data", {}).done()},
        {"extensible ADPCM", WaveBytes().chunk("fmt ", adpcm_ext).chunk("data", {}).done()},
        {"zero channels",
         WaveBytes().chunk("fmt ", WaveBytes::fmt(1, 0, 48000, 16)).chunk("data", {}).done()},
        {"zero rate", WaveBytes().chunk("fmt ", WaveBytes::fmt(1, 2, 0, 16)).chunk("data", {}).done()},
        {"4-bit samples", WaveBytes().chunk("fmt ", WaveBytes::fmt(1, 2, 48000, 4)).chunk("data", {}).done()},
        {"RIFF of another kind", not_wave},
    };
    for (const auto& c : cases) {
        VyrVeskHeaderInfo h{};
        std::vector<uint8_t> exact(c.bytes);
        EXPECT_EQ(vyrVeskWaveHeader_Decode(exact.data(), static_cast<int64_t>(exact.size()), &h), -2)
            << c.what;
    }
}

}  // namespace
