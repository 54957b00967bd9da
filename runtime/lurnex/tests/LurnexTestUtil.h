// Shared fixture and byte builders for the Lurnex tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/lurnex/Lurnex.h"

namespace lurnex_test {

// Little byte builder for hand-made files.
struct Bytes {
    std::vector<uint8_t> b;
    Bytes& str(const char* s) {
        while (*s)
            b.push_back(static_cast<uint8_t>(*s++));
        return *this;
    }
    Bytes& u8(uint32_t v) {
        b.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    Bytes& le16(uint32_t v) { return u8(v).u8(v >> 8); }
    Bytes& le32(uint32_t v) { return le16(v).le16(v >> 16); }
    Bytes& le64(uint64_t v) { return le32(static_cast<uint32_t>(v)).le32(static_cast<uint32_t>(v >> 32)); }
    Bytes& be16(uint32_t v) { return u8(v >> 8).u8(v); }
    Bytes& be32(uint32_t v) { return be16(v >> 16).be16(v); }
    Bytes& be64(uint64_t v) { return be32(static_cast<uint32_t>(v >> 32)).be32(static_cast<uint32_t>(v)); }
    Bytes& zeros(size_t n) {
        b.insert(b.end(), n, 0);
        return *this;
    }
    Bytes& raw(const std::vector<uint8_t>& v) {
        b.insert(b.end(), v.begin(), v.end());
        return *this;
    }
    size_t size() const { return b.size(); }
};

inline uint32_t le32At(const std::vector<uint8_t>& v, size_t at) {
    return v[at] | (uint32_t{v[at + 1]} << 8) | (uint32_t{v[at + 2]} << 16) | (uint32_t{v[at + 3]} << 24);
}
inline uint16_t le16At(const std::vector<uint8_t>& v, size_t at) {
    return static_cast<uint16_t>(v[at] | (v[at + 1] << 8));
}
inline uint32_t be32At(const std::vector<uint8_t>& v, size_t at) {
    return (uint32_t{v[at]} << 24) | (uint32_t{v[at + 1]} << 16) | (uint32_t{v[at + 2]} << 8) | v[at + 3];
}
inline uint64_t be64At(const std::vector<uint8_t>& v, size_t at) {
    return (uint64_t{be32At(v, at)} << 32) | be32At(v, at + 4);
}
inline std::string tagAt(const std::vector<uint8_t>& v, size_t at) {
    return std::string(reinterpret_cast<const char*>(v.data() + at), 4);
}

// A canonical PCM WAV: "RIFF", fmt, extra chunks, data.
inline Bytes wavFile(int channels, int bits, int rate, const std::vector<uint8_t>& data,
                     const std::vector<uint8_t>& before_data = {}, uint16_t format_tag = 1) {
    int block = ((bits + 7) / 8) * channels;
    Bytes body;
    body.str("WAVE")
        .str("fmt ")
        .le32(16)
        .le16(format_tag)
        .le16(channels)
        .le32(rate)
        .le32(rate * block)
        .le16(block)
        .le16(bits);
    body.raw(before_data);
    body.str("data").le32(static_cast<uint32_t>(data.size())).raw(data);
    Bytes f;
    f.str("RIFF").le32(static_cast<uint32_t>(body.size())).raw(body.b);
    return f;
}

// A plain AIFF with COMM and SSND (and extra chunks before SSND).
inline Bytes aiffFile(int channels, uint32_t frames, int bits, const uint8_t rate80[10],
                      const std::vector<uint8_t>& sound, const std::vector<uint8_t>& extra = {},
                      uint32_t ssnd_offset = 0) {
    Bytes body;
    body.str("AIFF").str("COMM").be32(18).be16(channels).be32(frames).be16(bits);
    for (int i = 0; i < 10; ++i)
        body.u8(rate80[i]);
    body.raw(extra);
    body.str("SSND").be32(static_cast<uint32_t>(8 + ssnd_offset + sound.size())).be32(ssnd_offset).be32(0);
    body.zeros(ssnd_offset).raw(sound);
    Bytes f;
    f.str("FORM").be32(static_cast<uint32_t>(body.size())).raw(body.b);
    return f;
}

inline uint64_t doubleBits(double d) {
    uint64_t b;
    std::memcpy(&b, &d, 8);
    return b;
}
inline uint32_t floatBits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, 4);
    return b;
}

// "caff" + desc + extra chunks + data (size given, or the real one).
inline Bytes cafFile(uint32_t flags, uint32_t channels, uint32_t bits, const std::vector<uint8_t>& sound,
                     const std::vector<uint8_t>& extra = {}, int64_t data_size = -2,
                     uint32_t frames_per_packet = 1) {
    Bytes f;
    f.str("caff").be16(1).be16(0);
    f.str("desc").be64(32).be64(doubleBits(48000.0)).str("lpcm").be32(flags);
    f.be32(channels * ((bits + 7) / 8)).be32(frames_per_packet).be32(channels).be32(bits);
    f.raw(extra);
    f.str("data")
        .be64(data_size == -2 ? sound.size() + 4 : static_cast<uint64_t>(data_size))
        .be32(0)
        .raw(sound);
    return f;
}

class LurnexTest : public ::testing::Test {
protected:
    void SetUp() override { init(0); }
    void TearDown() override {
        LURNEX_SetErrorCallback(nullptr, nullptr);
        LURNEX_SetErrorMode(0);
        while (initialised_ > 0) {
            LURNEX_Finalize(nullptr);
            --initialised_;
        }
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    void init(int strict) {
        while (initialised_ > 0) {
            LURNEX_Finalize(nullptr);
            --initialised_;
        }
        LurnexConfig config{1, strict};
        LURNEX_Initialize(&config);
        ++initialised_;
        LURNEX_SetErrorCallback(&LurnexTest::capture, this);
        if (dir_.empty()) {
            // Parameterised test names hold a '/': one flat folder per test.
            std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
            for (char& c : name)
                if (c == '/')
                    c = '_';
            dir_ = std::filesystem::temp_directory_path() /
                   (std::string("lurnex_test_") + std::to_string(::getpid()) + "_" + name);
            std::filesystem::create_directories(dir_);
        }
    }

    static void capture(void* user, const char* message) {
        static_cast<LurnexTest*>(user)->reports.emplace_back(message);
    }

    bool reported(const std::string& prefix) const {
        for (const auto& r : reports)
            if (r.rfind(prefix, 0) == 0)
                return true;
        return false;
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    static std::vector<uint8_t> readFile(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void writeFile(const std::string& p, const std::vector<uint8_t>& bytes) {
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Writes a file of frames (each frame channels values) and closes it.
    void writeFrames(const std::string& p, int container, int rate, int channels, int format_word,
                     const std::vector<int32_t>& values) {
        LurnexHandle h = LURNEX_CreateWithFormat(p.c_str(), rate, channels, format_word, 0, container);
        ASSERT_NE(h, nullptr);
        for (size_t i = 0; i + channels <= values.size(); i += static_cast<size_t>(channels))
            ASSERT_EQ(LURNEX_PutSampleFrame(h, values.data() + i, channels), 0);
        ASSERT_EQ(LURNEX_Close(h), 0);
    }

    // Reads every frame of an open handle.
    static std::vector<int32_t> readAll(LurnexHandle h) {
        int channels = LURNEX_GetNumChannels(h);
        std::vector<int32_t> out;
        std::vector<int32_t> frame(static_cast<size_t>(channels));
        while (LURNEX_GetSampleFrame(h, frame.data(), channels) == 0)
            out.insert(out.end(), frame.begin(), frame.end());
        return out;
    }

    std::vector<std::string> reports;
    std::filesystem::path dir_;
    int initialised_ = 0;
};

}  // namespace lurnex_test
