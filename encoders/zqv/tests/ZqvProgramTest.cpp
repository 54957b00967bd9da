// VyrVeskEncoderZqv as the authoring tool runs it: files, messages, exit codes, and the layout of what
// it writes, read back by the Python struct checker.
#include "encoders/zqv/tests/ZqvTestUtil.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zqv_test;

namespace {

// A 16-bit PCM RIFF WAVE file of interleaved samples.
void writeWav(const std::string& path, int32_t rate, int32_t channels, const std::vector<int16_t>& samples) {
    std::vector<uint8_t> b;
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            b.push_back(static_cast<uint8_t>(v >> (8 * i)));
        }
    };
    auto put16 = [&](uint16_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    };
    const auto data_bytes = static_cast<uint32_t>(samples.size() * 2);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    put32(36 + data_bytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(16);
    put16(1);
    put16(static_cast<uint16_t>(channels));
    put32(static_cast<uint32_t>(rate));
    put32(static_cast<uint32_t>(rate * channels * 2));
    put16(static_cast<uint16_t>(channels * 2));
    put16(16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(data_bytes);
    for (int16_t s : samples) {
        put16(static_cast<uint16_t>(s));
    }
    if (samples.empty()) {
        // The wave-file library does not take an empty data chunk that ends the file; one more chunk
        // after it gives a file of no frames that it opens.
        b.insert(b.end(), {'j', 'u', 'n', 'k', 4, 0, 0, 0, 0, 0, 0, 0});
        const auto riff = static_cast<uint32_t>(b.size() - 8);
        std::memcpy(b.data() + 4, &riff, 4);
    }
    writeFile(path, b);
}

std::string check(const std::string& zqv, const ScratchDir& dir) {
    const RunResult r = runShell("python3 " + quote(std::string(VYR_TESTDATA_DIR) + "/tests/tools/zqv_check.py") +
                                     " " + quote(zqv),
                                 dir);
    return r.out;
}

class ZqvProgram : public ::testing::Test {
protected:
    ScratchDir dir;
    std::string in = dir / "in.wav";
    std::string out = dir / "out.zqv";
};

TEST_F(ZqvProgram, MonoHundredSamplesGivesTheKnownHeaderAndSize) {
    std::vector<int16_t> x(100, 0);
    x[0] = 0x1234;
    writeWav(in, 44100, 1, x);
    const RunResult r = runEncoder({"-i", in, "-o", out}, dir);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    const auto z = readFile(out);
    ASSERT_EQ(z.size(), 130u);
    const std::vector<uint8_t> head = {0x80, 0x00, 0x00, 0x24, 0x03, 0x12, 0x04, 0x01, 0x00, 0x00, 0xAC, 0x44,
                                       0x00, 0x00, 0x00, 0x64, 0x01, 0xF4, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00,
                                       0x12, 0x34, 0x12, 0x34, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, '(', 'c',
                                       ')', 'V', 'Y', 'R'};
    EXPECT_EQ(std::vector<uint8_t>(z.begin(), z.begin() + 40), head);
    std::vector<uint8_t> tail(18, 0);
    tail[0] = 0x80;
    tail[1] = 0x01;
    tail[3] = 0x0E;
    EXPECT_EQ(std::vector<uint8_t>(z.end() - 18, z.end()), tail);
    EXPECT_NE(check(out, dir).find(" OK"), std::string::npos) << check(out, dir);
}

TEST_F(ZqvProgram, KeyZeroIsNoKeyAndAKeyMasksOnlyScaleWords) {
    std::vector<int16_t> x;
    for (int i = 0; i < 3000; ++i) {
        x.push_back(static_cast<int16_t>((i * 2654435761u >> 17) % 16000 - 8000));
    }
    writeWav(in, 48000, 1, x);
    ASSERT_EQ(runEncoder({"-i", in, "-o", out}, dir).exit_code, 0);
    const auto plain = readFile(out);
    ASSERT_EQ(runEncoder({"-i", in, "-o", out, "-k", "0"}, dir).exit_code, 0);
    EXPECT_EQ(readFile(out), plain);
    const RunResult keyed = runEncoder({"--key", "18446744073709551615", "-i", in, "-o", out}, dir);
    ASSERT_EQ(keyed.exit_code, 0);
    EXPECT_EQ(keyed.out.find("18446744073709551615"), std::string::npos);  // the key is never printed
    const auto masked = readFile(out);
    ASSERT_EQ(masked.size(), plain.size());
    EXPECT_EQ(masked[19], 9);
    EXPECT_NE(masked, plain);
}

struct CommandCase {
    const char* name;
    std::vector<std::string> args;  // "IN" and "OUT" stand for the files
    int exit_code;
    const char* out;
    bool file;
};

TEST_F(ZqvProgram, CommandLines) {
    std::vector<int16_t> x(1000, 100);
    writeWav(in, 44100, 1, x);
    const std::string folder = dir / "folder";
    std::filesystem::create_directory(folder);
    const CommandCase cases[] = {
        {"plain", {"-i", "IN", "-o", "OUT"}, 0, "", true},
        {"long options", {"-i", "IN", "-o", "OUT", "--loop_start", "10", "--loop_end", "500", "--cuttale"}, 0, "", true},
        {"loop end past the input with -c", {"-i", "IN", "-o", "OUT", "-c", "-le", "1001"}, 1,
         "Loop end position is not valid.\nZqv encode error occurred.\n", false},
        {"loop end past the input without -c", {"-i", "IN", "-o", "OUT", "-le", "5000"}, 0, "", true},
        {"folder as input", {"-i", folder, "-o", "OUT"}, 1, "Input file is not found.\n", false},
        {"folder as output", {"-i", "IN", "-o", folder}, 1, "Failed to create output file.\n", false},
        {"value missing", {"-i", "IN", "-o", "OUT", "-ls"}, 1, "Option needs a value: -ls\n", false},
        {"not a number", {"-i", "IN", "-o", "OUT", "-le", "abc"}, 1, "Invalid option value: -le\n", false},
        {"out of range", {"-i", "IN", "-o", "OUT", "-le", "2147483648"}, 1, "Invalid option value: -le\n", false},
        {"negative key", {"-i", "IN", "-o", "OUT", "-k", "-3"}, 1, "Invalid option value: -k\n", false},
        {"negative loop", {"-i", "IN", "-o", "OUT", "-ls", "-5", "-le", "10"}, 1,
         "Loop position is not valid.\nZqv encode error occurred.\n", false},
        {"blanks and sign", {"-i", "IN", "-o", "OUT", "-ls", "  +10x", "-le", "20"}, 0, "", true},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(out);
        std::vector<std::string> args;
        for (const auto& a : c.args) {
            args.push_back(a == "IN" ? in : a == "OUT" ? out : a);
        }
        const RunResult r = runEncoder(args, dir);
        EXPECT_EQ(r.exit_code, c.exit_code) << c.name;
        EXPECT_EQ(r.out, c.out) << c.name;
        EXPECT_EQ(r.err, "") << c.name;
        EXPECT_EQ(std::filesystem::exists(out), c.file) << c.name;
    }
}

TEST_F(ZqvProgram, MissingInputLeavesTheOutputUntouched) {
    writeFile(out, {1, 2, 3});
    const RunResult r = runEncoder({"-i", dir / "none.wav", "-o", out}, dir);
    EXPECT_EQ(r.exit_code, 255);
    EXPECT_EQ(r.err, "Not Found Input Path\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(readFile(out), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(runEncoder({"-o", out}, dir).exit_code, 255);
}

TEST_F(ZqvProgram, FailedRunsLeaveNoFileNotEvenAnOldOne) {
    writeFile(in, {'n', 'o', 't', ' ', 'w', 'a', 'v', 'e', ' ', 'a', 't', ' ', 'a', 'l', 'l', '!', '!'});
    writeFile(out, {1, 2, 3});
    const RunResult bad = runEncoder({"-i", in, "-o", out}, dir);
    EXPECT_EQ(bad.exit_code, 1);
    EXPECT_NE(bad.out.find("Failed to open file. : " + in + "\nZqv encode error occurred.\n"), std::string::npos)
        << bad.out;
    EXPECT_FALSE(std::filesystem::exists(out));
    // No sample frames.
    writeWav(in, 44100, 1, {});
    const RunResult empty = runEncoder({"-i", in, "-o", out}, dir);
    EXPECT_EQ(empty.exit_code, 1);
    EXPECT_EQ(empty.out, "Zqv encode error occurred.\n");
    EXPECT_FALSE(std::filesystem::exists(out));
    // Nothing temporary stays beside it.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path)) {
        EXPECT_EQ(entry.path().filename().string().find("out.zqv"), std::string::npos) << entry.path();
    }
}

TEST_F(ZqvProgram, TruncatedInputAndNineChannelsAreRefused) {
    std::vector<int16_t> x(9 * 100, 10);
    writeWav(in, 48000, 9, x);
    RunResult r = runEncoder({"-i", in, "-o", out}, dir);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "Number of channels is not supported. (1 to 8)\nZqv encode error occurred.\n");
    EXPECT_FALSE(std::filesystem::exists(out));
    writeWav(in, 48000, 1, std::vector<int16_t>(1000, 7));
    auto bytes = readFile(in);
    bytes.resize(30);
    writeFile(in, bytes);
    r = runEncoder({"-i", in, "-o", out}, dir);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.out.find("Zqv encode error occurred."), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(ZqvProgram, AFullDiskFailsTheRunAndLeavesNoFile) {
    std::vector<int16_t> x(48000 * 2, 1000);
    writeWav(in, 48000, 2, x);
    // A file-size limit of 8 KiB makes the writes fail part way (the signal is ignored, as on a full disk).
    const RunResult r = runShell("trap '' XFSZ; ulimit -f 8; " + quote(VYR_ZQV_ENCODER_PROGRAM) + " -i " + quote(in) +
                                     " -o " + quote(out),
                                 dir);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "Failed to write output file.\nZqv encode error occurred.\n");
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(ZqvProgram, LoopSettling) {
    std::vector<int16_t> x(2000, 300);
    writeWav(in, 44100, 2, x);
    // 1 and 0: a loop over the whole input, no tail cut even with -c.
    ASSERT_EQ(runEncoder({"-i", in, "-o", out, "-ls", "1", "-le", "0", "-c"}, dir).exit_code, 0);
    EXPECT_NE(check(out, dir).find("loop_end=1000 loop_end_byte=" + std::to_string(2048 + 32 * 36) + " loop_start=0"),
              std::string::npos)
        << check(out, dir);
    // 500 and 100 are swapped; -1 means no loop.
    ASSERT_EQ(runEncoder({"-i", in, "-o", out, "-ls", "500", "-le", "100"}, dir).exit_code, 0);
    EXPECT_NE(check(out, dir).find("loop_end=528 loop_end_byte=" + std::to_string(2048 + 13 * 36) +
                                   " loop_start=128 "),
              std::string::npos)
        << check(out, dir);
    ASSERT_EQ(runEncoder({"-i", in, "-o", out, "-ls", "500", "-le", "-1"}, dir).exit_code, 0);
    EXPECT_NE(check(out, dir).find("marker=18 "), std::string::npos) << check(out, dir);
    // -c with 5 and 5: the first five samples, no loop.
    ASSERT_EQ(runEncoder({"-i", in, "-o", out, "-c", "-ls", "5", "-le", "5"}, dir).exit_code, 0);
    EXPECT_NE(check(out, dir).find("total=5 OK"), std::string::npos) << check(out, dir);
    // An argument holding "-i" anywhere is taken as "-i".
    ASSERT_EQ(runEncoder({"x-iy", in, "-o", out}, dir).exit_code, 0);
}

TEST_F(ZqvProgram, MonoLoopStartTenGetsALeadInOf54) {
    std::vector<int16_t> x(3000, -200);
    writeWav(in, 44100, 1, x);
    ASSERT_EQ(runEncoder({"-i", in, "-o", out, "-ls", "10", "-le", "2000"}, dir).exit_code, 0);
    const std::string facts = check(out, dir);
    EXPECT_NE(facts.find("lead_in=54 loop_end=2054 "), std::string::npos) << facts;
    EXPECT_NE(facts.find("loop_start=64 loop_start_byte=2048 "), std::string::npos) << facts;
    EXPECT_NE(facts.find("total=3054 OK"), std::string::npos) << facts;
    const auto z = readFile(out);
    EXPECT_EQ(vyrZqvFormat_Read32(z.data() + 24), 0u);  // the first sample is a lead-in zero
}

TEST_F(ZqvProgram, ThreeHundredSecondsOfStereoAt48k) {
    if (!soxPresent()) {
        GTEST_SKIP() << "sox is not installed";
    }
    ASSERT_TRUE(sox("-n -r 48000 -b 16 -c 2 " + quote(in) + " synth 300 sine 440 sine 660 vol 0.5"));
    ASSERT_EQ(runEncoder({"-i", in, "-o", out}, dir).exit_code, 0);
    EXPECT_EQ(std::filesystem::file_size(out), 16200058u);
    EXPECT_NE(check(out, dir).find("frames=450000 marker=18 rate=48000 size=16200058 start=40 total=14400000 OK"),
              std::string::npos)
        << check(out, dir);
    ASSERT_EQ(runEncoder({"-i", in, "-o", out, "-ls", "0", "-le", "44100"}, dir).exit_code, 0);
    const std::string facts = check(out, dir);
    EXPECT_NE(facts.find("loop_end=44100 loop_end_byte=" + std::to_string(2048 + 1379 * 36) +
                         " loop_start=0 loop_start_byte=2048"),
              std::string::npos)
        << facts;
}

TEST_F(ZqvProgram, OneSampleAndEightChannels) {
    writeWav(in, 44100, 1, {1234});
    ASSERT_EQ(runEncoder({"-i", in, "-o", out}, dir).exit_code, 0);
    EXPECT_EQ(std::filesystem::file_size(out), 76u);
    std::vector<int16_t> x(8 * 50);
    for (size_t i = 0; i < x.size(); ++i) {
        x[i] = static_cast<int16_t>(i);
    }
    writeWav(in, 32000, 8, x);
    ASSERT_EQ(runEncoder({"-i", in, "-o", out}, dir).exit_code, 0);
    const std::string facts = check(out, dir);
    EXPECT_NE(facts.find("channels=8 "), std::string::npos) << facts;
    EXPECT_NE(facts.find("start=64 total=50 OK"), std::string::npos) << facts;
}

}  // namespace
