#include "runtime/codecs/format/VyrCrc16.h"
#include "runtime/codecs/format/VyrKlqHeader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

VyrKlqHeaderInfo monoInfo() {
    VyrKlqHeaderInfo h{};
    h.header_size = 96;
    h.sampling_rate = 44100;
    h.frame_count = 10;
    h.encoder_delay = 128;
    h.end_padding = 500;
    h.block_size = 170;
    h.channels = 1;
    h.max_resolution = 15;
    h.total_bands = 128;
    h.base_bands = 65;
    h.bands_per_group = 8;
    h.track_count = 1;
    h.loop_end_padding = 1024;
    h.cipher_type = 1;
    return h;
}

std::vector<uint8_t> written(const VyrKlqHeaderInfo& h) {
    std::vector<uint8_t> out(static_cast<size_t>(h.header_size));
    EXPECT_EQ(vyrKlqHeader_Write(&h, out.data(), out.size()), 0);
    return out;
}

// Recomputes the CRC after a test edits a header.
void reseal(std::vector<uint8_t>& bytes) {
    const size_t body = bytes.size() - 2;
    const uint16_t crc = vyrKlqCrc16(0, bytes.data(), body);
    bytes[body] = static_cast<uint8_t>(crc >> 8);
    bytes[body + 1] = static_cast<uint8_t>(crc);
}

}  // namespace

TEST(VyrKlqHeader, MonoHeaderWithoutLoopHasItsChunksAtTheFixedOffsets) {
    const auto bytes = written(monoInfo());
    ASSERT_EQ(bytes.size(), 96u);
    EXPECT_EQ(std::memcmp(bytes.data(), "KLQ\0\x03\x00\x00\x60", 8), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 8, "fmt\0", 4), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 24, "comp", 4), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 40, "ciph\0\x01", 6), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 46, "pad\0", 4), 0);
    for (size_t i = 50; i < 94; ++i) {
        EXPECT_EQ(bytes[i], 0) << i;
    }
    EXPECT_EQ(vyrKlqCrc16(0, bytes.data(), bytes.size()), 0);
    VyrKlqHeaderInfo back{};
    ASSERT_EQ(vyrKlqHeader_Parse(bytes.data(), bytes.size(), &back), VYRKLQHEADER_PARSED);
    EXPECT_EQ(back.sampling_rate, 44100);
    EXPECT_EQ(back.block_size, 170);
    EXPECT_EQ(back.base_bands, 65);
    EXPECT_EQ(back.cipher_type, 1);
    EXPECT_EQ(back.loop_end_padding, 1024);
    EXPECT_FALSE(vyrKlqHeader_HasLoop(&back));
    EXPECT_EQ(vyrKlqHeader_NumSamples(&back), 9612);
}

TEST(VyrKlqHeader, LoopChunkMovesCipherAndPad) {
    VyrKlqHeaderInfo h = monoInfo();
    h.header_size = 512;
    h.loop_start_frame = 2;
    h.loop_end_frame = 5;
    h.loop_start_offset = 100;
    h.loop_end_padding = 200;
    const auto bytes = written(h);
    EXPECT_EQ(std::memcmp(bytes.data() + 40, "loop", 4), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 56, "ciph", 4), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 62, "pad\0", 4), 0);
    VyrKlqHeaderInfo back{};
    ASSERT_EQ(vyrKlqHeader_Parse(bytes.data(), bytes.size(), &back), VYRKLQHEADER_PARSED);
    EXPECT_EQ(back.loop_start_frame, 2);
    EXPECT_EQ(back.loop_end_frame, 5);
    EXPECT_EQ(back.loop_start_offset, 100);
    EXPECT_EQ(back.loop_end_padding, 200);
    EXPECT_EQ(back.cipher_type, 1);
}

TEST(VyrKlqHeader, TagsWithTheTopBitSetParseAlike) {
    VyrKlqHeaderInfo h = monoInfo();
    h.cipher_type = 56;
    const auto bytes = written(h);
    EXPECT_EQ(bytes[0], 'K' | 0x80);
    EXPECT_EQ(bytes[3], 0);
    VyrKlqHeaderInfo back{};
    ASSERT_EQ(vyrKlqHeader_Parse(bytes.data(), bytes.size(), &back), VYRKLQHEADER_PARSED);
    EXPECT_EQ(back.cipher_type, 56);
}

TEST(VyrKlqHeader, ParseResults) {
    const auto good = written(monoInfo());
    VyrKlqHeaderInfo h{};
    EXPECT_EQ(vyrKlqHeader_Parse(good.data(), 7, &h), VYRKLQHEADER_NEED_MORE);
    EXPECT_EQ(vyrKlqHeader_Parse(good.data(), 95, &h), VYRKLQHEADER_NEED_MORE);
    auto bytes = good;
    bytes[5] = 1;  // version 3.1
    reseal(bytes);
    EXPECT_EQ(vyrKlqHeader_Parse(bytes.data(), bytes.size(), &h), VYRKLQHEADER_BAD_VERSION);
    bytes = good;
    bytes[4] = 1;  // 0x0100: too old
    reseal(bytes);
    EXPECT_EQ(vyrKlqHeader_Parse(bytes.data(), bytes.size(), &h), VYRKLQHEADER_BAD_VERSION);
    bytes[5] = 2;  // 0x0102: oldest accepted
    reseal(bytes);
    EXPECT_EQ(vyrKlqHeader_Parse(bytes.data(), bytes.size(), &h), VYRKLQHEADER_PARSED);
    bytes = good;
    bytes[30] ^= 1;  // no reseal: CRC mismatch
    EXPECT_EQ(vyrKlqHeader_Parse(bytes.data(), bytes.size(), &h), VYRKLQHEADER_NOT_HEADER);
    bytes = good;
    bytes[1] = 'X';
    EXPECT_EQ(vyrKlqHeader_Parse(bytes.data(), bytes.size(), &h), VYRKLQHEADER_NOT_HEADER);
}

TEST(VyrKlqHeader, BandCountsThatAFrameCannotHoldAreRefused) {
    struct Row {
        int total, base, stereo, per_group;
        int32_t expected;
    };
    const Row rows[] = {{128, 64, 64, 0, 0},  {129, 64, 64, 0, 8}, {100, 64, 40, 0, 8},
                        {128, 1, 0, 1, 0},     {128, 64, 0, 8, 0},  {128, -1, 0, 0, 8},
                        {128, 64, 0, -1, 8}};
    for (const Row& row : rows) {
        VyrKlqHeaderInfo h = monoInfo();
        h.total_bands = row.total;
        h.base_bands = row.base;
        h.stereo_bands = row.stereo;
        h.bands_per_group = row.per_group;
        EXPECT_EQ(vyrKlqHeader_Check(&h), row.expected) << row.total << " " << row.base << " " << row.stereo;
    }
}

TEST(VyrKlqHeader, CheckRulesInOrder) {
    VyrKlqHeaderInfo h = monoInfo();
    h.track_count = 2;
    EXPECT_EQ(vyrKlqHeader_Check(&h), VYRKLQHEADER_BAD_CHANNELS);
    h = monoInfo();
    h.sampling_rate = 0x800000;
    EXPECT_EQ(vyrKlqHeader_Check(&h), VYRKLQHEADER_BAD_RATE);
    h = monoInfo();
    h.block_size = 7;
    EXPECT_EQ(vyrKlqHeader_Check(&h), VYRKLQHEADER_BAD_BLOCK);
    h = monoInfo();
    h.max_resolution = 32;
    EXPECT_EQ(vyrKlqHeader_Check(&h), VYRKLQHEADER_BAD_RESOLUTION);
    h = monoInfo();
    h.loop_end_frame = 10;
    EXPECT_EQ(vyrKlqHeader_Check(&h), VYRKLQHEADER_BAD_LOOP);
    h = monoInfo();
    h.cipher_type = 2;
    EXPECT_EQ(vyrKlqHeader_Check(&h), VYRKLQHEADER_BAD_CIPHER);
}

TEST(VyrKlqHeader, ShortCodingChunkAndChunkOrder) {
    // A hand-made 64-byte header with the short coding form, then "ciph" and a "loop" after it.
    std::vector<uint8_t> b(64, 0);
    std::memcpy(b.data(), "KLQ\0\x02\x00\x00\x40", 8);
    std::memcpy(b.data() + 8, "fmt\0", 4);
    b[12] = 2;
    b[13] = 0x00, b[14] = 0xBB, b[15] = 0x80;
    b[19] = 10;
    std::memcpy(b.data() + 24, "dec\0\x01\x00\x00\x0F\x7F\x3F\x10\x01", 12);
    std::memcpy(b.data() + 36, "ciph\0\x00", 6);
    std::memcpy(b.data() + 42, "loop\0\0\0\x01\0\0\0\x02\0\0\0\0", 16);
    reseal(b);
    VyrKlqHeaderInfo h{};
    ASSERT_EQ(vyrKlqHeader_Parse(b.data(), b.size(), &h), VYRKLQHEADER_PARSED);
    EXPECT_EQ(h.total_bands, 128);
    EXPECT_EQ(h.base_bands, 64);
    EXPECT_EQ(h.stereo_bands, 64);
    EXPECT_EQ(h.track_count, 1);
    EXPECT_EQ(h.block_size, 256);
    EXPECT_EQ(h.sampling_rate, 48000);
    EXPECT_EQ(h.loop_end_frame, 0);  // the loop after "ciph" is not seen
    EXPECT_EQ(h.loop_end_padding, 1024);
}
