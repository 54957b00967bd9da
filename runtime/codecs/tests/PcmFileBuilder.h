// Test helper: builds RIFF/WAVE and FORM/AIFF images chunk by chunk, with sizes that can lie, so tests
// can state exactly the header a case needs.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

class PcmFileBuilder {
public:
    /// A WAVE image ("RIFF" size filled in by done()) or an AIFF one (form type "AIFF" or another).
    static PcmFileBuilder Wave() { return PcmFileBuilder(false, "WAVE"); }
    static PcmFileBuilder Aiff(const char* form_type = "AIFF") { return PcmFileBuilder(true, form_type); }

    /// Appends a chunk; `stated` replaces the size written in its header. Odd bodies get a pad byte.
    PcmFileBuilder& chunk(const char* tag, const std::vector<uint8_t>& body, int64_t stated = -1) {
        bytes_.insert(bytes_.end(), tag, tag + 4);
        put32(bytes_, stated < 0 ? static_cast<uint32_t>(body.size()) : static_cast<uint32_t>(stated));
        bytes_.insert(bytes_.end(), body.begin(), body.end());
        if (body.size() % 2 != 0) {
            bytes_.push_back(0);
        }
        return *this;
    }
    /// Sets the container size written by done() (default: the real size).
    PcmFileBuilder& containerSize(uint32_t size) {
        container_size_ = size;
        container_set_ = true;
        return *this;
    }
    std::vector<uint8_t> done() const {
        std::vector<uint8_t> out = bytes_;
        const uint32_t size = container_set_ ? container_size_ : static_cast<uint32_t>(out.size() - 8);
        std::vector<uint8_t> field;
        put32(field, size);
        std::memcpy(out.data() + 4, field.data(), 4);
        return out;
    }

    // ---- WAVE bodies (little-endian) ----
    static std::vector<uint8_t> fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
        std::vector<uint8_t> b;
        le16(b, tag);
        le16(b, channels);
        le32(b, rate);
        le32(b, rate * channels * (bits / 8));
        le16(b, static_cast<uint16_t>(channels * (bits / 8)));
        le16(b, bits);
        return b;
    }
    static std::vector<uint8_t> fmtExtensible(uint16_t channels, uint32_t rate, uint16_t bits, uint32_t sub_format) {
        std::vector<uint8_t> b = fmt(0xFFFE, channels, rate, bits);
        le16(b, 22);
        le16(b, bits);
        le32(b, 3);
        le32(b, sub_format);
        const uint8_t guid_tail[12] = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        b.insert(b.end(), guid_tail, guid_tail + 12);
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
    /// Interleaved 16-bit little-endian samples.
    static std::vector<uint8_t> pcm16le(const std::vector<int16_t>& samples) {
        std::vector<uint8_t> b;
        for (int16_t s : samples) {
            le16(b, static_cast<uint16_t>(s));
        }
        return b;
    }

    // ---- AIFF bodies (big-endian) ----
    static std::vector<uint8_t> comm(uint16_t channels, uint32_t frames, uint16_t bits, double rate) {
        std::vector<uint8_t> b;
        be16(b, channels);
        be32(b, frames);
        be16(b, bits);
        int exponent = 0;
        const double mantissa = std::frexp(rate, &exponent);  // rate = mantissa * 2^exponent, [0.5, 1)
        const auto m = static_cast<uint64_t>(std::ldexp(mantissa, 64));
        be16(b, static_cast<uint16_t>(exponent - 1 + 16383));
        be32(b, static_cast<uint32_t>(m >> 32));
        be32(b, static_cast<uint32_t>(m));
        return b;
    }
    struct Marker {
        uint16_t id;
        uint32_t position;
        const char* name;
    };
    static std::vector<uint8_t> mark(const std::vector<Marker>& markers) {
        std::vector<uint8_t> b;
        be16(b, static_cast<uint16_t>(markers.size()));
        for (const Marker& m : markers) {
            be16(b, m.id);
            be32(b, m.position);
            const auto len = static_cast<uint8_t>(std::strlen(m.name));
            b.push_back(len);
            b.insert(b.end(), m.name, m.name + len);
            if ((len + 1) % 2 != 0) {
                b.push_back(0);
            }
        }
        return b;
    }
    static std::vector<uint8_t> inst(uint16_t play_mode, uint16_t begin_id, uint16_t end_id) {
        std::vector<uint8_t> b(8, 0);
        be16(b, play_mode);
        be16(b, begin_id);
        be16(b, end_id);
        be16(b, 0);  // release loop
        be16(b, 0);
        be16(b, 0);
        return b;
    }
    /// Sound data with the given offset (that many filler bytes come first) and block size 0.
    static std::vector<uint8_t> ssnd(const std::vector<uint8_t>& samples, uint32_t offset = 0) {
        std::vector<uint8_t> b;
        be32(b, offset);
        be32(b, 0);
        b.insert(b.end(), offset, 0xEE);
        b.insert(b.end(), samples.begin(), samples.end());
        return b;
    }
    static std::vector<uint8_t> pcm16be(const std::vector<int16_t>& samples) {
        std::vector<uint8_t> b;
        for (int16_t s : samples) {
            be16(b, static_cast<uint16_t>(s));
        }
        return b;
    }

    static void le16(std::vector<uint8_t>& b, uint16_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    }
    static void le32(std::vector<uint8_t>& b, uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            b.push_back(static_cast<uint8_t>(v >> (8 * i)));
        }
    }
    static void be16(std::vector<uint8_t>& b, uint16_t v) {
        b.push_back(static_cast<uint8_t>(v >> 8));
        b.push_back(static_cast<uint8_t>(v));
    }
    static void be32(std::vector<uint8_t>& b, uint32_t v) {
        for (int i = 3; i >= 0; --i) {
            b.push_back(static_cast<uint8_t>(v >> (8 * i)));
        }
    }

private:
    PcmFileBuilder(bool big_endian, const char* form_type) : big_endian_(big_endian) {
        const char* container = big_endian ? "FORM" : "RIFF";
        bytes_.insert(bytes_.end(), container, container + 4);
        bytes_.insert(bytes_.end(), 4, 0);
        bytes_.insert(bytes_.end(), form_type, form_type + 4);
    }
    void put32(std::vector<uint8_t>& b, uint32_t v) const {
        if (big_endian_) {
            be32(b, v);
        } else {
            le32(b, v);
        }
    }

    bool big_endian_;
    std::vector<uint8_t> bytes_;
    uint32_t container_size_ = 0;
    bool container_set_ = false;
};
