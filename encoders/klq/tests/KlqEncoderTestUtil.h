// Test helpers of the Klq encoder: a scratch folder per test, running the program and sox, writing small
// WAVE files byte by byte, and measuring the signal-to-noise ratio of a decoded channel.
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace klq_enc_test {

struct Outcome {
    int exit_code = -1;
    std::string out;
    std::string err;
};

inline std::string slurp(const std::string& path) {
    std::string s;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        return s;
    }
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
        s.append(buffer, n);
    }
    std::fclose(f);
    return s;
}

inline bool exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

/// A fresh scratch folder under the test's working directory, removed afterwards.
class ScratchTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "klq_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = std::string(pattern);
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    /// Runs a shell command line, capturing standard output and error separately.
    Outcome run(const std::string& command) const {
        Outcome r;
        const std::string out = path(".out"), err = path(".err");
        const int status = std::system((command + " >'" + out + "' 2>'" + err + "'").c_str());
        r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = slurp(out);
        r.err = slurp(err);
        return r;
    }

    /// Runs the encoder program with the given arguments (already quoted where needed).
    Outcome encode(const std::string& arguments) const { return run(std::string("'") + KLQ_PROGRAM + "' " + arguments); }

    /// Makes a file with sox, without dither (silence stays exact zeros).
    void sox(const std::string& arguments) const {
        ASSERT_EQ(std::system("sox --version >/dev/null 2>&1"), 0) << "sox is needed";
        ASSERT_EQ(std::system(("sox -D " + arguments + " 2>/dev/null").c_str()), 0) << arguments;
    }

    std::string dir_;
};

inline void put16(std::string& s, uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}
inline void put32(std::string& s, uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

/// A chunk: id, 32-bit size, content, and a pad byte after odd content.
inline std::string chunk(const char* id, const std::string& content, int64_t declared = -1) {
    std::string s(id, 4);
    put32(s, static_cast<uint32_t>(declared >= 0 ? declared : static_cast<int64_t>(content.size())));
    s += content;
    if (content.size() % 2 == 1) {
        s += '\0';
    }
    return s;
}

inline std::string fmtContent(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    std::string s;
    const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    put16(s, tag);
    put16(s, channels);
    put32(s, rate);
    put32(s, rate * align);
    put16(s, align);
    put16(s, bits);
    return s;
}

inline std::string riff(const std::string& chunks, const char* kind = "RIFF") {
    std::string s(kind, 4);
    put32(s, static_cast<uint32_t>(4 + chunks.size()));
    s += "WAVE";
    return s + chunks;
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

/// 10 log10(signal / error) of decoded against reference from `skip` on, after shifting the decoded
/// signal by `lag` samples.
inline double snr(const std::vector<float>& decoded, const std::vector<double>& reference, size_t skip) {
    double signal = 0, error = 0;
    for (size_t i = skip; i < decoded.size() && i < reference.size(); ++i) {
        signal += reference[i] * reference[i];
        error += (decoded[i] - reference[i]) * (decoded[i] - reference[i]);
    }
    return error == 0 ? 200.0 : 10 * std::log10(signal / error);
}

}  // namespace klq_enc_test
