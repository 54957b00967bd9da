// Interoperability with sox: files sox writes are read with the same facts and samples, and files
// Lurnex writes are read by sox with the same facts and samples.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/lurnex/Lurnex.h"
#include "runtime/lurnex/tests/LurnexTestUtil.h"

using lurnex_test::Bytes;
using lurnex_test::le32At;
using lurnex_test::LurnexTest;

namespace {

std::string run(const std::string& command) {
    std::string out;
    FILE* p = popen((command + " 2>/dev/null").c_str(), "r");
    if (p == nullptr)
        return out;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), p)) > 0)
        out.append(buf, n);
    if (pclose(p) != 0)
        out.clear();
    return out;
}

long soxInfo(const std::string& flag, const std::string& file) {
    std::string out = run("sox --i " + flag + " '" + file + "'");
    return out.empty() ? -1 : std::strtol(out.c_str(), nullptr, 10);
}

// The file's samples as sox decodes them: signed 32-bit, full scale 2^31, like Lurnex's values.
std::vector<int32_t> soxSamples(const std::string& file, const std::string& raw) {
    std::vector<int32_t> v;
    if (std::system(
            ("sox '" + file + "' -t raw -e signed-integer -b 32 -L '" + raw + "' 2>/dev/null").c_str()) != 0)
        return v;
    FILE* f = std::fopen(raw.c_str(), "rb");
    if (f == nullptr)
        return v;
    int32_t x;
    unsigned char b[4];
    while (std::fread(b, 1, 4, f) == 4) {
        x = static_cast<int32_t>(b[0] | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) |
                                 (uint32_t{b[3]} << 24));
        v.push_back(x);
    }
    std::fclose(f);
    return v;
}

bool soxPresent() {
    return std::system("sox --version >/dev/null 2>&1") == 0;
}

// Largest difference between two sample lists of equal length.
int64_t maxDifference(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    int64_t worst = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        int64_t d = std::llabs(int64_t{a[i]} - b[i]);
        if (d > worst)
            worst = d;
    }
    return worst;
}

// Where two sample lists first differ by more than tol, for the failure message.
std::string firstMismatch(const std::vector<int32_t>& a, const std::vector<int32_t>& b, int64_t tol) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (std::llabs(int64_t{a[i]} - b[i]) > tol)
            return std::string("sample ") + std::to_string(i) + std::string(": ") + std::to_string(a[i]) +
                   " vs " + std::to_string(b[i]);
    return "";
}

struct SoxCase {
    const char* name;
    const char* file;
    const char* options;  // sox output options
    int rate;
    int channels;
    int bits;
    int flags;
    int container;
};

// Float samples carry 24 bits: writers that round them differently differ by one float step
// (128 at full scale of 2^31); integer samples must match exactly.
int64_t tolerance(int flags) {
    return (flags & LURNEX_FLAG_FLOAT) != 0 ? 128 : 0;
}

const SoxCase kSoxWritten[] = {
    {"wav16", "s16.wav", "-r 44100 -c 2 -b 16 -e signed-integer", 44100, 2, 16, 0, LURNEX_FORMAT_WAV},
    {"wav24", "s24.wav", "-r 48000 -c 1 -b 24 -e signed-integer", 48000, 1, 24, 0, LURNEX_FORMAT_WAV},
    {"wav32", "s32.wav", "-r 96000 -c 2 -b 32 -e signed-integer", 96000, 2, 32, 0, LURNEX_FORMAT_WAV},
    {"wavfloat", "f32.wav", "-r 44100 -c 2 -b 32 -e floating-point", 44100, 2, 32, LURNEX_FLAG_FLOAT,
     LURNEX_FORMAT_WAV},
    {"wav8", "u8.wav", "-r 22050 -c 1 -b 8 -e unsigned-integer", 22050, 1, 8, 0, LURNEX_FORMAT_WAV},
    {"extensible6ch", "ext6.wav", "-r 48000 -c 6 -b 24 -e signed-integer", 48000, 6, 24, 0,
     LURNEX_FORMAT_WAV},
    {"extensible4ch16", "ext4.wav", "-r 32000 -c 4 -b 16 -e signed-integer", 32000, 4, 16, 0,
     LURNEX_FORMAT_WAV},
    {"aiff16", "s16.aiff", "-r 44100 -c 2 -b 16 -e signed-integer", 44100, 2, 16, 0, LURNEX_FORMAT_AIFF},
    {"aiff24", "s24.aif", "-r 48000 -c 1 -b 24 -e signed-integer", 48000, 1, 24, 0, LURNEX_FORMAT_AIFF},
    {"aiff32", "s32.aiff", "-r 8000 -c 3 -b 32 -e signed-integer", 8000, 3, 32, 0, LURNEX_FORMAT_AIFF},
    {"caf16", "s16.caf", "-r 44100 -c 2 -b 16 -e signed-integer", 44100, 2, 16, 0, LURNEX_FORMAT_CAF},
    {"caf24", "s24.caf", "-r 48000 -c 1 -b 24 -e signed-integer", 48000, 1, 24, 0, LURNEX_FORMAT_CAF},
    {"caffloat", "f32.caf", "-r 96000 -c 2 -b 32 -e floating-point", 96000, 2, 32, LURNEX_FLAG_FLOAT,
     LURNEX_FORMAT_CAF},
};

class SoxWrittenTest : public LurnexTest, public ::testing::WithParamInterface<SoxCase> {};

}  // namespace

TEST_P(SoxWrittenTest, LurnexReadsWhatSoxWrote) {
    ASSERT_TRUE(soxPresent()) << "sox is part of the test set-up (scripts/setup.sh)";
    const SoxCase& c = GetParam();
    std::string file = path(c.file);
    // Six tones (one per channel in turn), 2345 frames: odd counts cross no neat boundary.
    auto synth = [&](const std::string& out) {
        std::string cmd =
            std::string("sox -r ") + std::to_string(c.rate) + std::string(" -c ") +
            std::to_string(c.channels) + " -n " + std::string(c.options) + " '" + out +
            "' synth 2345s sine 441 sine 1234 sine 99 sine 3000 sine 50 sine 7000 gain -1 2>/dev/null";
        return std::system(cmd.c_str());
    };
    ASSERT_EQ(synth(file), 0);
    // sox reads float CAF through libsndfile, which maps 1.0 to 0x7FFF0000 rather than 2^31; the
    // samples sox stored are taken from the same synthesis written as a float WAV instead.
    bool float_caf = c.container == LURNEX_FORMAT_CAF && c.flags != 0;
    std::string reference = file;
    if (float_caf) {
        reference = path("reference.wav");
        ASSERT_EQ(synth(reference), 0);
    }
    if (std::string(c.name).rfind("extensible", 0) == 0) {
        EXPECT_EQ(lurnex_test::le16At(readFile(file), 20), 0xFFFE) << "sox wrote no extensible format";
    }
    std::vector<int32_t> expected = soxSamples(reference, path("expected.raw"));
    ASSERT_EQ(expected.size(), static_cast<size_t>(2345 * c.channels));

    LurnexHandle h = LURNEX_Open(file.c_str());
    ASSERT_NE(h, nullptr) << (reports.empty() ? "" : reports.back());
    EXPECT_EQ(LURNEX_GetFileFormat(h), c.container);
    EXPECT_EQ(LURNEX_GetSamplingRate(h), c.rate);
    EXPECT_EQ(LURNEX_GetNumChannels(h), c.channels);
    EXPECT_EQ(LURNEX_GetBitsPerSample(h), c.bits);
    EXPECT_EQ(LURNEX_GetNumSamples(h), 2345);
    EXPECT_EQ(LURNEX_GetFormatFlags(h) & LURNEX_FLAG_FLOAT, c.flags);
    std::vector<int32_t> got = readAll(h);
    LURNEX_Close(h);
    ASSERT_EQ(got.size(), expected.size());
    EXPECT_LE(maxDifference(got, expected), tolerance(c.flags))
        << firstMismatch(got, expected, tolerance(c.flags));
}

INSTANTIATE_TEST_SUITE_P(Sox, SoxWrittenTest, ::testing::ValuesIn(kSoxWritten),
                         [](const ::testing::TestParamInfo<SoxCase>& i) {
                             return std::string(i.param.name);
                         });

namespace {

const SoxCase kLurnexWritten[] = {
    {"wav8", "l8.wav", "", 11025, 1, 8, 0, LURNEX_FORMAT_WAV},
    {"wav16", "l16.wav", "", 44100, 2, 16, 0, LURNEX_FORMAT_WAV},
    {"wav24", "l24.wav", "", 48000, 6, 24, 0, LURNEX_FORMAT_WAV},
    {"wav32", "l32.wav", "", 96000, 1, 32, 0, LURNEX_FORMAT_WAV},
    {"wavfloat", "lf.wav", "", 48000, 2, 32, LURNEX_FLAG_FLOAT, LURNEX_FORMAT_WAV},
    {"aiff16", "l16.aiff", "", 44100, 2, 16, 0, LURNEX_FORMAT_AIFF},
    {"aiff24", "l24.aif", "", 22050, 1, 24, 0, LURNEX_FORMAT_AIFF},
    {"caf16", "l16.caf", "", 44100, 2, 16, 0, LURNEX_FORMAT_CAF},
    {"caf24", "l24.caf", "", 48000, 3, 24, 0, LURNEX_FORMAT_CAF},
    {"caffloat", "lf.caf", "", 48000, 2, 32, LURNEX_FLAG_FLOAT, LURNEX_FORMAT_CAF},
};

class LurnexWrittenTest : public LurnexTest, public ::testing::WithParamInterface<SoxCase> {};

}  // namespace

TEST_P(LurnexWrittenTest, SoxReadsWhatLurnexWrote) {
    ASSERT_TRUE(soxPresent()) << "sox is part of the test set-up (scripts/setup.sh)";
    const SoxCase& c = GetParam();
    std::string file = path(c.file);
    const int frames = 3001;
    // Values already cut to the file's bits, so that what was written is exactly what is stored.
    uint32_t keep = c.flags != 0 ? 0xFFFFFF00u : ~((uint32_t{1} << (32 - c.bits)) - 1);
    std::vector<int32_t> values(static_cast<size_t>(frames * c.channels));
    uint32_t x = 12345;
    for (auto& v : values) {
        x = x * 1103515245u + 12345u;
        v = static_cast<int32_t>(x & keep);
    }
    LurnexHandle h =
        LURNEX_CreateWithFormat(file.c_str(), c.rate, c.channels, c.bits | c.flags, 0, c.container);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(LURNEX_PutSampleFrames(h, values.data(), c.channels, static_cast<int32_t>(values.size() * 4)),
              0);
    // Markers and a loop travel along at the end of the file; sox must not mind them. (sox reads
    // float CAF through libsndfile, which returns silence for a float CAF with any chunk after
    // its data, so that case goes without them.)
    bool float_caf = c.container == LURNEX_FORMAT_CAF && c.flags != 0;
    if (!float_caf) {
        LURNEX_SetNumMarkers(h, 1);
        LURNEX_SetMarkerPosition(h, 0, 100);
        LURNEX_SetNumLoops(h, 1);
        LURNEX_SetLoop(h, 0, 200, 400);
    }
    ASSERT_EQ(LURNEX_Close(h), 0);

    EXPECT_EQ(soxInfo("-r", file), c.rate);
    EXPECT_EQ(soxInfo("-c", file), c.channels);
    EXPECT_EQ(soxInfo("-b", file), c.bits);
    EXPECT_EQ(soxInfo("-s", file), frames);
    std::string encoding = run("sox --i -e '" + file + "'");
    EXPECT_NE(encoding.find(c.flags != 0 ? "Floating Point" : "Integer PCM"), std::string::npos) << encoding;
    std::vector<int32_t> back = soxSamples(file, path("back.raw"));
    ASSERT_EQ(back.size(), values.size());
    if (float_caf) {
        // sox reads float CAF through libsndfile, which maps 1.0 to 0x7FFF0000 rather than 2^31 and
        // keeps 16 bits of each sample on that road.
        std::vector<int32_t> scaled(values.size());
        for (size_t i = 0; i < values.size(); ++i)
            scaled[i] = static_cast<int32_t>(std::llround(values[i] * (32767.0 / 32768.0)));
        EXPECT_LE(maxDifference(back, scaled), 65536) << firstMismatch(back, scaled, 65536);
    } else {
        EXPECT_LE(maxDifference(back, values), tolerance(c.flags))
            << firstMismatch(back, values, tolerance(c.flags));
    }
}

INSTANTIATE_TEST_SUITE_P(Sox, LurnexWrittenTest, ::testing::ValuesIn(kLurnexWritten),
                         [](const ::testing::TestParamInfo<SoxCase>& i) {
                             return std::string(i.param.name);
                         });

// sox writes no RF64 of its own; its WAV samples are put into an RF64 container (ds64 chunk,
// 0xFFFFFFFF sizes) and must read exactly like the WAV they came from.
TEST_F(LurnexTest, SoxSamplesInAnRf64ContainerReadLikeTheWav) {
    ASSERT_TRUE(soxPresent());
    std::string wav = path("src.wav");
    ASSERT_EQ(
        std::system(
            ("sox -r 48000 -c 2 -n -b 24 '" + wav + "' synth 1000s sine 300 sine 700 2>/dev/null").c_str()),
        0);
    std::vector<uint8_t> w = readFile(wav);
    // Walk sox's chunks; keep fmt and data.
    std::vector<uint8_t> fmt, data;
    for (size_t at = 12; at + 8 <= w.size();) {
        uint32_t size = le32At(w, at + 4);
        std::string name(reinterpret_cast<const char*>(w.data() + at), 4);
        if (name == "fmt ")
            fmt.assign(w.begin() + static_cast<long>(at), w.begin() + static_cast<long>(at + 8 + size));
        if (name == "data")
            data.assign(w.begin() + static_cast<long>(at + 8), w.begin() + static_cast<long>(at + 8 + size));
        at += 8 + size + (size & 1);
    }
    ASSERT_FALSE(fmt.empty());
    ASSERT_FALSE(data.empty());
    Bytes rf;
    rf.str("RF64").le32(0xFFFFFFFF).str("WAVE");
    rf.str("ds64").le32(28).le64(4 + 36 + fmt.size() + 8 + data.size()).le64(data.size()).le64(1000).le32(0);
    rf.raw(fmt).str("data").le32(0xFFFFFFFF).raw(data);
    writeFile(path("x.rf64"), rf.b);

    LurnexHandle a = LURNEX_Open(wav.c_str());
    LurnexHandle b = LURNEX_Open(path("x.rf64").c_str());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(LURNEX_GetNumSamples(b), 1000);
    EXPECT_EQ(LURNEX_GetBitsPerSample(b), 24);
    EXPECT_EQ(LURNEX_GetSamplingRate(b), 48000);
    std::vector<int32_t> fromWav = readAll(a);
    std::vector<int32_t> fromRf64 = readAll(b);
    EXPECT_EQ(fromWav.size(), 2000u);
    EXPECT_EQ(fromWav, fromRf64);
    EXPECT_EQ(fromWav, soxSamples(wav, path("src.raw")));
    LURNEX_Close(a);
    LURNEX_Close(b);
}
