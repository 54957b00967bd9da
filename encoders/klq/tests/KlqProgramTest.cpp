// The program VyrVeskEncoderKlqLite as the authoring tool runs it, and ExecuteKlqEncode as a host loads
// it from libVyrVeskEncoderKlqLite.so.
#include "encoders/klq/KlqEncodeDriver.h"
#include "encoders/klq/tests/KlqEncoderTestUtil.h"
#include "runtime/codecs/format/VyrKlqHeader.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using klq_enc_test::exists;
using klq_enc_test::slurp;

namespace {

const char kLongOpenMessage[] =
    "ERROR: Failed to open input wave stream.\n\n<<NOTE>>\n Available format is Windows Wave format only.\n"
    " The number of bits per sample needs to be 24, 16, or 8bit.\n Compressed data is not available as input.\n";

class KlqProgramTest : public klq_enc_test::ScratchTest {
protected:
    void SetUp() override {
        ScratchTest::SetUp();
        sox("-n -r 48000 -c 2 -b 16 '" + path("in.wav") + "' synth 1.5 pinknoise vol 0.5");
    }
    std::string q(const std::string& name) const { return "'" + path(name) + "'"; }
};

}  // namespace

TEST_F(KlqProgramTest, SuccessPrintsNothingAndWritesAValidStream) {
    const auto r = encode("-i " + q("in.wav") + " -o " + q("out.klq"));
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
    const auto check = run("python3 '" + std::string(VYR_TESTDATA_DIR) + "/tests/klq_check.py' " + q("out.klq"));
    EXPECT_EQ(check.exit_code, 0) << check.out;
    EXPECT_NE(check.out.find("frame_size=512\n"), std::string::npos);
    EXPECT_NE(check.out.find("ciph=1\n"), std::string::npos);
    EXPECT_NE(check.out.find("ciph_offset=40\n"), std::string::npos);
    EXPECT_NE(check.out.find("pad_offset=46\n"), std::string::npos);
    EXPECT_NE(check.out.find("header_size=96\n"), std::string::npos);
    // No temporary file is left beside the output.
    EXPECT_EQ(run("ls '" + dir_ + "' | grep -c tmp").out, "0\n");
}

TEST_F(KlqProgramTest, MissingInputGoesToStandardErrorWith255AndLeavesTheOutput) {
    klq_enc_test::writeFile(path("out.klq"), "old");
    const auto r = encode("-i " + q("missing.wav") + " -o " + q("out.klq"));
    EXPECT_EQ(r.exit_code, 255);
    EXPECT_EQ(r.err, "Not Found Input Path\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(slurp(path("out.klq")), "old");
}

TEST_F(KlqProgramTest, QualityOutsideOneToFiveIsRefused) {
    for (const char* quality : {"0", "6", "-1"}) {
        const auto r = encode("-i " + q("in.wav") + " -o " + q("out.klq") + " -q " + quality);
        EXPECT_EQ(r.exit_code, 1) << quality;
        EXPECT_EQ(r.out, "ERROR: Specified quality is invalid.\n") << quality;
        EXPECT_FALSE(exists(path("out.klq")));
    }
}

TEST_F(KlqProgramTest, FolderAsInputCannotBeOpened) {
    const auto r = encode("-i '" + dir_ + "' -o " + q("out.klq"));
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "ERROR: Can not open input wave file (" + dir_ + ").\n\n");
    EXPECT_FALSE(exists(path("out.klq")));
}

TEST_F(KlqProgramTest, BadInputsGiveTheLongMessageAndNoFile) {
    using namespace klq_enc_test;
    writeFile(path("text.wav"), "this is not a wave file at all, only text");
    const std::string whole = slurp(path("in.wav"));
    writeFile(path("truncated.wav"), whole.substr(0, whole.size() / 2));
    writeFile(path("nochannels.wav"), riff(chunk("fmt ", fmtContent(1, 0, 48000, 16)) + chunk("data", "abcd")));
    writeFile(path("empty.wav"), riff(chunk("fmt ", fmtContent(1, 1, 48000, 16)) + chunk("data", "")));
    for (const char* name : {"text.wav", "truncated.wav", "nochannels.wav", "empty.wav"}) {
        writeFile(path("out.klq"), "old");
        const auto r = encode("-i " + q(name) + " -o " + q("out.klq"));
        EXPECT_EQ(r.exit_code, 1) << name;
        EXPECT_EQ(r.out, std::string(kLongOpenMessage) + "\n") << name;
        EXPECT_FALSE(exists(path("out.klq"))) << name;
    }
}

TEST_F(KlqProgramTest, OutputFolderThatDoesNotExist) {
    const std::string out = path("nowhere/out.klq");
    const auto r = encode("-i " + q("in.wav") + " -o '" + out + "'");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "ERROR: Can not create output file [No such file or directory : 2] (" + out + ").\n\n");
}

TEST_F(KlqProgramTest, NegativeLoopOffsetAndLoopsPastTheEnd) {
    auto r = encode("-i " + q("in.wav") + " -o " + q("out.klq") + " -lo -1 -ll 100");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "ERROR: Overwrite-loop-offset is invalid.\n\n");
    r = encode("-i " + q("in.wav") + " -o " + q("out.klq") + " -lo 1000 -ll 500000");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "ERROR: Failed to encode header.\n\n");
    EXPECT_FALSE(exists(path("out.klq")));
}

TEST_F(KlqProgramTest, ValuesThatAreNotNumbersOrOptionsWithoutValue) {
    for (const char* tail : {" -q abc", " -c", " -k 99999999999999999999999"}) {
        const auto r = encode("-i " + q("in.wav") + " -o " + q("out.klq") + tail);
        EXPECT_EQ(r.exit_code, 1) << tail;
        EXPECT_EQ(r.out, "ERROR: Invalid argument.\n\n") << tail;
    }
}

TEST_F(KlqProgramTest, LongAndShortOptionsKeyAndStrayArgumentsGiveTheSameBytes) {
    ASSERT_EQ(encode("-i " + q("in.wav") + " -o " + q("a.klq") + " -q 2 -c 16000 -lo 100 -ll 30000").exit_code, 0);
    ASSERT_EQ(encode("-a --quality 2 --cutoff 16000 --loop_offset 100 --loop_length 30000 -k 123456789 -i " +
                     q("in.wav") + " -o " + q("b.klq"))
                  .exit_code,
              0);
    ASSERT_EQ(encode("-i " + q("in.wav") + " stray -o " + q("c.klq") + " x-qx 2 -c 16000 -lo 100 -ll 30000 --key 1")
                  .exit_code,
              0);
    const std::string a = slurp(path("a.klq"));
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, slurp(path("b.klq")));
    EXPECT_EQ(a, slurp(path("c.klq")));
}

TEST_F(KlqProgramTest, FileLoopIsUsedUnlessALoopIsRequested) {
    // sox cannot write a sampler chunk: append one to its file and fix the RIFF size.
    std::string bytes = slurp(path("in.wav"));
    std::string smpl;
    for (int i = 0; i < 7; ++i) {
        klq_enc_test::put32(smpl, 0);
    }
    for (uint32_t v : {1u, 0u, 0u, 0u, 2000u, 41999u, 0u, 0u}) {
        klq_enc_test::put32(smpl, v);
    }
    bytes += klq_enc_test::chunk("smpl", smpl);
    const uint32_t riff_size = static_cast<uint32_t>(bytes.size() - 8);
    std::memcpy(&bytes[4], &riff_size, 4);
    klq_enc_test::writeFile(path("looped.wav"), bytes);
    ASSERT_EQ(encode("-i " + q("looped.wav") + " -o " + q("file.klq")).exit_code, 0);
    ASSERT_EQ(encode("-i " + q("in.wav") + " -o " + q("given.klq") + " -lo 2000 -ll 40000").exit_code, 0);
    EXPECT_EQ(slurp(path("file.klq")), slurp(path("given.klq")));
    // A requested loop of length 0 means no loop, even with the file's own.
    ASSERT_EQ(encode("-i " + q("looped.wav") + " -o " + q("none.klq") + " -ll 0").exit_code, 0);
    VyrKlqHeaderInfo h{};
    const std::string none = slurp(path("none.klq"));
    ASSERT_EQ(vyrKlqHeader_Parse(none.data(), none.size(), &h), VYRKLQHEADER_PARSED);
    EXPECT_FALSE(vyrKlqHeader_HasLoop(&h));
    EXPECT_EQ(h.header_size, 96);
}

TEST_F(KlqProgramTest, OutputIsTheSameBytesWhateverTheThreadCount) {
    sox("-n -r 48000 -c 2 -b 24 '" + path("long.wav") + "' synth 6 whitenoise sine 300-3000 vol 0.3");
    std::string first;
    for (int32_t threads : {1, 2, 7, 15}) {
        vyrKlqEnc_SetThreadCount(threads);
        const std::string out = path("t" + std::to_string(threads) + ".klq");
        ASSERT_EQ(vyrKlqEnc_EncodeFile(nullptr, path("long.wav").c_str(), out.c_str(), -3, 0, 1, 0, 0, 1, 4000, 100000),
                  0);
        const std::string bytes = slurp(out);
        if (first.empty()) {
            first = bytes;
        } else {
            EXPECT_EQ(bytes, first) << threads << " threads";
        }
    }
    vyrKlqEnc_SetThreadCount(0);
    // The program takes its thread count from the processors it may run on.
    if (std::system("taskset -c 0 true >/dev/null 2>&1") == 0) {
        ASSERT_EQ(run("taskset -c 0 '" + std::string(KLQ_PROGRAM) + "' -i " + q("long.wav") + " -o " + q("one.klq") +
                      " -lo 4000 -ll 100000")
                      .exit_code,
                  0);
        EXPECT_EQ(slurp(path("one.klq")), first);
    }
    ASSERT_EQ(encode("-i " + q("long.wav") + " -o " + q("all.klq") + " -lo 4000 -ll 100000").exit_code, 0);
    EXPECT_EQ(slurp(path("all.klq")), first);
}

namespace {

struct Calls {
    int count = 0;
    std::string text;
};

void collect(void* user, const char* text) {
    auto* calls = static_cast<Calls*>(user);
    ++calls->count;
    calls->text += text;
}

using ExecuteFn = int32_t (*)(const char*, const char*, int32_t, bool, int32_t, bool, int32_t, int32_t, uint64_t, bool,
                              void (*)(void*, const char*), uintptr_t);

}  // namespace

TEST_F(KlqProgramTest, ExportedFunctionFromTheSharedLibrary) {
    void* library = dlopen(KLQ_SHARED_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    auto execute = reinterpret_cast<ExecuteFn>(dlsym(library, "ExecuteKlqEncode"));
    ASSERT_NE(execute, nullptr);
    Calls calls;
    EXPECT_EQ(execute(path("in.wav").c_str(), path("x.klq").c_str(), 3, false, 0, false, 0, 0, 42, false, collect,
                      reinterpret_cast<uintptr_t>(&calls)),
              0);
    EXPECT_EQ(calls.count, 0);
    ASSERT_EQ(encode("-i " + q("in.wav") + " -o " + q("y.klq")).exit_code, 0);
    EXPECT_EQ(slurp(path("x.klq")), slurp(path("y.klq")));
    EXPECT_EQ(execute(path("in.wav").c_str(), path("x.klq").c_str(), 9, false, 0, false, 0, 0, 0, false, collect,
                      reinterpret_cast<uintptr_t>(&calls)),
              1);
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(calls.text, "ERROR: Specified quality is invalid.");
    calls = {};
    EXPECT_EQ(execute(path("missing.wav").c_str(), path("z.klq").c_str(), 3, true, 8000, true, -5, 100, 0, false,
                      collect, reinterpret_cast<uintptr_t>(&calls)),
              1);
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(calls.text, "ERROR: Can not open input wave file (" + path("missing.wav") + ").\n");
    // Ambisonics selects configuration 0x80: no joint coding, so no stereo bands.
    EXPECT_EQ(execute(path("in.wav").c_str(), path("amb.klq").c_str(), 3, false, 0, false, 0, 0, 0, true, collect,
                      reinterpret_cast<uintptr_t>(&calls)),
              0);
    const std::string amb = slurp(path("amb.klq"));
    VyrKlqHeaderInfo h{};
    ASSERT_EQ(vyrKlqHeader_Parse(amb.data(), amb.size(), &h), VYRKLQHEADER_PARSED);
    EXPECT_EQ(h.channel_config, 0x80);
    EXPECT_EQ(h.stereo_bands, 0);
    dlclose(library);
}
