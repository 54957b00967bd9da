#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "audio_support/streaming/MakeTrimmedStreamFile.h"
#include "audio_support/wave/tests/WaveImages.h"

namespace {

using namespace wavetest;
namespace fs = std::filesystem;

std::vector<char> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

int64_t dataOffset(const std::string& path) {
    LurnexScope scope;
    LurnexHandle h = LURNEX_Open(path.c_str());
    const int64_t offset = LURNEX_GetDataOffset(h);
    LURNEX_Close(h);
    return offset;
}

class TrimmedStreamFile : public ::testing::Test {
protected:
    void SetUp() override {
        const Frames frames = Generate(48000, 2, [](int32_t i, int32_t c) { return (i * 3 + c) << 16; });
        ASSERT_TRUE(WriteFile(dir / "s.wav", {48000, 2, 16}, frames));
        offset = dataOffset(dir / "s.wav");
        ASSERT_GT(offset, 0);
        source = readAll(dir / "s.wav");
    }
    TempDir dir;
    int64_t offset = 0;
    std::vector<char> source;
};

TEST_F(TrimmedStreamFile, CopiesTheHeaderAndTheBlocksOfThePrefetchTime) {
    struct Case {
        int32_t ms;
        int64_t frames;
    };
    for (const Case& k : {Case{0, 0}, Case{-50, 0}, Case{100, 4800}, Case{1000, 48000}}) {
        ASSERT_EQ(MakeTrimmedStreamFile((dir / "s.wav").c_str(), (dir / "p.wav").c_str(), k.ms), 0) << k.ms;
        const std::vector<char> copy = readAll(dir / "p.wav");
        ASSERT_EQ(static_cast<int64_t>(copy.size()), offset + k.frames * 4) << k.ms;
        EXPECT_TRUE(std::equal(copy.begin(), copy.end(), source.begin())) << k.ms;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 2);
}

TEST_F(TrimmedStreamFile, EncodedStreamsAreCutAtWholeBlocks) {
    // A Klq stream: 512 header bytes, then blocks of 512 bytes holding 1024 frames at 48 kHz.
    const std::string klq = std::string(VYR_TESTDATA_DIR) + "/streaming/tests/testdata/noise_stereo_loop.klq";
    const std::vector<char> stream = readAll(klq);
    ASSERT_EQ(stream.size(), 12800u);
    struct Case {
        int32_t ms;
        size_t bytes;
    };
    for (const Case& k : {Case{0, 512}, Case{1, 1024}, Case{21, 1024}, Case{22, 1536}, Case{100, 512 + 5 * 512}}) {
        ASSERT_EQ(MakeTrimmedStreamFile(klq.c_str(), (dir / "p.klq").c_str(), k.ms), 0) << k.ms;
        const std::vector<char> copy = readAll(dir / "p.klq");
        ASSERT_EQ(copy.size(), k.bytes) << k.ms;
        EXPECT_TRUE(std::equal(copy.begin(), copy.end(), stream.begin())) << k.ms;
    }
    EXPECT_EQ(MakeTrimmedStreamFile(klq.c_str(), (dir / "p.klq").c_str(), 10000), -1);
}

TEST_F(TrimmedStreamFile, MoreThanTheFileHoldsIsRefused) {
    EXPECT_EQ(MakeTrimmedStreamFile((dir / "s.wav").c_str(), (dir / "p.wav").c_str(), 1001), -1);
    EXPECT_FALSE(fs::exists(dir / "p.wav"));
}

TEST_F(TrimmedStreamFile, ShortOrMissingSourcesGiveMinusTwo) {
    writeAll(dir / "2048.bin", std::vector<char>(source.begin(), source.begin() + 2048));
    EXPECT_EQ(MakeTrimmedStreamFile((dir / "2048.bin").c_str(), (dir / "p.wav").c_str(), 0), -2);
    EXPECT_EQ(MakeTrimmedStreamFile((dir / "none.bin").c_str(), (dir / "p.wav").c_str(), 0), -2);
    EXPECT_EQ(MakeTrimmedStreamFile(nullptr, (dir / "p.wav").c_str(), 0), -2);
    // One byte more is examined: a header whose data stops there still yields its header.
    writeAll(dir / "2049.bin", std::vector<char>(source.begin(), source.begin() + 2049));
    EXPECT_EQ(MakeTrimmedStreamFile((dir / "2049.bin").c_str(), (dir / "p.wav").c_str(), 0), 0);
    EXPECT_EQ(static_cast<int64_t>(readAll(dir / "p.wav").size()), offset);
}

TEST_F(TrimmedStreamFile, UnknownFilesLeaveNoDestination) {
    std::vector<char> noise(5000);
    for (size_t i = 0; i < noise.size(); ++i) {
        noise[i] = static_cast<char>(i * 131 + 7);
    }
    writeAll(dir / "noise.bin", noise);
    EXPECT_EQ(MakeTrimmedStreamFile((dir / "noise.bin").c_str(), (dir / "p.wav").c_str(), 100), -1);
    EXPECT_FALSE(fs::exists(dir / "p.wav"));
}

TEST_F(TrimmedStreamFile, FailuresKeepAnExistingDestinationAndLeaveNoPartialFile) {
    writeAll(dir / "p.wav", {'o', 'l', 'd'});
    EXPECT_EQ(MakeTrimmedStreamFile((dir / "s.wav").c_str(), (dir / "p.wav").c_str(), 5000), -1);
    EXPECT_EQ(readAll(dir / "p.wav"), (std::vector<char>{'o', 'l', 'd'}));
    EXPECT_EQ(MakeTrimmedStreamFile((dir / "s.wav").c_str(), (dir / "no/p.wav").c_str(), 100), -3);
    EXPECT_EQ(MakeTrimmedStreamFile((dir / "s.wav").c_str(), nullptr, 100), -3);
    // A destination that is a folder cannot be replaced: the copy fails and its temporary file goes.
    fs::create_directories(dir / "folder.wav/inside");
    EXPECT_EQ(MakeTrimmedStreamFile((dir / "s.wav").c_str(), (dir / "folder.wav").c_str(), 100), -4);
    EXPECT_TRUE(fs::is_directory(dir / "folder.wav"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 3);
    ASSERT_EQ(MakeTrimmedStreamFile((dir / "s.wav").c_str(), (dir / "p.wav").c_str(), 10), 0);
    EXPECT_EQ(static_cast<int64_t>(readAll(dir / "p.wav").size()), offset + 480 * 4);
}

}  // namespace
