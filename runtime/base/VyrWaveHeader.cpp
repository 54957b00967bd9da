#include "runtime/base/VyrWaveHeader.h"

#include <cstring>

namespace {

constexpr char kRiff[4] = {'R', 'I', 'F', 'F'};
constexpr char kWave[4] = {'W', 'A', 'V', 'E'};
constexpr char kFmt[4] = {'f', 'm', 't', ' '};
constexpr char kSmpl[4] = {'s', 'm', 'p', 'l'};
constexpr char kData[4] = {'d', 'a', 't', 'a'};
constexpr uint16_t kTagPcm = 1;
constexpr uint16_t kTagFloat = 3;
constexpr uint16_t kTagExtensible = 0xFFFE;
constexpr uint32_t kMaxChannels = 64;
constexpr uint32_t kMaxRate = 768000;

uint16_t le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

int32_t vyrVeskWaveHeader_Decode(const void* data, int64_t size, VyrVeskHeaderInfo* header) {
    if (data == nullptr || header == nullptr || size < 12) {
        return -2;
    }
    const auto* p = static_cast<const uint8_t*>(data);
    if (std::memcmp(p, kRiff, 4) != 0 || std::memcmp(p + 8, kWave, 4) != 0) {
        return -2;
    }
    uint16_t tag = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    bool have_fmt = false, have_data = false, have_loop = false;
    int64_t data_offset = 0, data_size = 0;
    uint32_t loop_start = 0, loop_end = 0;

    int64_t pos = 12;
    while (!have_data) {
        pos += pos & 1;  // chunks start at even positions
        if (pos + 8 > size) {
            break;
        }
        const uint8_t* tag_bytes = p + pos;
        const int64_t body = pos + 8;
        const int64_t length = le32(p + pos + 4);
        if (std::memcmp(tag_bytes, kData, 4) == 0) {
            // Only the data chunk may run past the bytes given: its size is recorded, not read.
            data_offset = body;
            data_size = length;
            have_data = true;
            break;
        }
        if (body + length > size) {
            break;
        }
        if (std::memcmp(tag_bytes, kFmt, 4) == 0) {
            if (length < 16 || have_fmt) {
                return -2;  // a short or second format chunk leaves the format in doubt
            }
            tag = le16(p + body);
            channels = le16(p + body + 2);
            rate = le32(p + body + 4);
            bits = le16(p + body + 14);
            if (tag == kTagExtensible) {
                // The sub-format's first 16 bits carry the plain format tag.
                if (length < 40) {
                    return -2;
                }
                const uint16_t sub = le16(p + body + 24);
                if (sub != kTagPcm && sub != kTagFloat) {
                    return -2;
                }
            }
            have_fmt = true;
        } else if (std::memcmp(tag_bytes, kSmpl, 4) == 0) {
            if (length >= 52 && le32(p + body + 28) != 0) {
                loop_start = le32(p + body + 44);
                loop_end = le32(p + body + 48);
                have_loop = loop_end >= loop_start;
            }
        }
        pos = body + length;
    }

    if (!have_fmt || !have_data) {
        return -2;
    }
    if (tag != kTagPcm && tag != kTagFloat && tag != kTagExtensible) {
        return -2;
    }
    const uint32_t bytes_per_sample = bits / 8u;
    if (channels == 0 || channels > kMaxChannels || rate == 0 || rate > kMaxRate || bytes_per_sample == 0 ||
        bytes_per_sample > 4) {
        return -2;
    }
    const int32_t block = static_cast<int32_t>(channels * bytes_per_sample);
    header->format = kVyrWaveHeaderFormat;
    header->sampling_rate = static_cast<int32_t>(rate);
    header->num_channels = channels;
    header->samples_per_block = 1;
    header->block_size = block;
    header->header_size = static_cast<int32_t>(data_offset);
    header->num_samples = data_size / block;
    if (have_loop) {
        header->loop_start = loop_start;
        header->loop_end = static_cast<int64_t>(loop_end) + 1;
    } else {
        header->loop_start = 0;
        header->loop_end = 0;
    }
    return 0;
}
