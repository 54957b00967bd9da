#include "encoders/klq/KlqStream.h"
#include "encoders/klq/KlqWaveReader.h"
#include "encoders/klq/tests/KlqEncoderTestUtil.h"

#include <gtest/gtest.h>

#include <cstring>

using klq_enc_test::chunk;
using klq_enc_test::fmtContent;
using klq_enc_test::put16;
using klq_enc_test::put32;
using klq_enc_test::riff;

namespace {

class WaveReaderTest : public klq_enc_test::ScratchTest {
protected:
    // Opens a reader on bytes written to a file; null when refused.
    WaveReader* open(const std::string& bytes) {
        const std::string file = path("in.wav");
        if (stream_ != nullptr) {
            stream_->Close();
        }
        klq_enc_test::writeFile(file, bytes);
        stream_ = FileStream::Open(file.c_str(), false);
        EXPECT_NE(stream_, nullptr);
        return WaveReader::Open(stream_);
    }
    void TearDown() override {
        if (stream_ != nullptr) {
            stream_->Close();
        }
        ScratchTest::TearDown();
    }
    FileStream* stream_ = nullptr;
};

std::string samples16(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) {
        put16(s, static_cast<uint16_t>(v));
    }
    return s;
}

std::string smpl(uint32_t loops, uint32_t start, uint32_t end) {
    std::string s;
    for (int i = 0; i < 7; ++i) {
        put32(s, 0);
    }
    put32(s, loops);
    put32(s, 0);
    if (loops > 0) {
        put32(s, 0);
        put32(s, 0);
        put32(s, start);
        put32(s, end);
        put32(s, 0);
        put32(s, 0);
    }
    return s;
}

}  // namespace

TEST_F(WaveReaderTest, ChunksInAnyOrderWithOddPadsAndTheFirstLoop) {
    const std::string bytes = riff(chunk("LIST", "abc") + chunk("smpl", smpl(1, 1000, 1999)) +
                                   chunk("data", samples16({1, 2, 3})) + chunk("junk", "z") +
                                   chunk("fmt ", fmtContent(1, 1, 44100, 16)));
    WaveReader* r = open(bytes);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Channels(), 1);
    EXPECT_EQ(r->SamplingRate(), 44100);
    EXPECT_EQ(r->BitsPerSample(), 16);
    EXPECT_EQ(r->NumFrames(), 3);
    int64_t start = 0, length = 0;
    ASSERT_TRUE(r->GetLoop(&start, &length));
    EXPECT_EQ(start, 1000);
    EXPECT_EQ(length, 1000);
    float v[1];
    r->ReadFrame(v, 1);
    EXPECT_FLOAT_EQ(v[0], 1.0f / 32768);
    r->Release();
}

TEST_F(WaveReaderTest, SamplerChunkWithoutLoopsGivesNone) {
    WaveReader* r = open(riff(chunk("fmt ", fmtContent(1, 1, 48000, 16)) + chunk("smpl", smpl(0, 0, 0)) +
                              chunk("data", samples16({5}))));
    ASSERT_NE(r, nullptr);
    int64_t start = 0, length = 0;
    EXPECT_FALSE(r->GetLoop(&start, &length));
    r->Release();
}

TEST_F(WaveReaderTest, EightBitSamplesAndReadingPastTheData) {
    std::string data;
    data += static_cast<char>(0);
    data += static_cast<char>(128);
    data += static_cast<char>(255);
    WaveReader* r = open(riff(chunk("fmt ", fmtContent(1, 1, 8000, 8)) + chunk("data", data)));
    ASSERT_NE(r, nullptr);
    std::vector<float> buffer(6, 9.0f);
    float* channels[1] = {buffer.data()};
    r->ReadFrames(channels, 1, 5);
    EXPECT_EQ(buffer[0], 9.0f);
    EXPECT_FLOAT_EQ(buffer[1], -1.0f);
    EXPECT_FLOAT_EQ(buffer[2], 0.0f);
    EXPECT_FLOAT_EQ(buffer[3], 127.0f / 128.0f);
    EXPECT_EQ(buffer[4], 0.0f);
    EXPECT_EQ(buffer[5], 0.0f);
    float v[1] = {7.0f};
    r->ReadFrame(v, 1);
    EXPECT_EQ(v[0], 0.0f);
    r->Release();
}

TEST_F(WaveReaderTest, ExtensibleFormatChunkIsReadByItsDeclaredSize) {
    // A 40-byte extensible "fmt " (as sox writes for 24-bit or multichannel files) with float data.
    std::string fmt = fmtContent(0xFFFE, 2, 48000, 32);
    put16(fmt, 22);
    put16(fmt, 32);
    put32(fmt, 3);
    put16(fmt, 3);  // sub-format: IEEE float
    fmt += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    std::string data;
    for (float f : {0.25f, -0.5f}) {
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        put32(data, bits);
    }
    WaveReader* r = open(riff(chunk("fmt ", fmt) + chunk("data", data)));
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->IsFloat());
    float v[2];
    r->ReadFrame(v, 2);
    EXPECT_EQ(v[0], 0.25f);
    EXPECT_EQ(v[1], -0.5f);
    r->Release();
}

TEST_F(WaveReaderTest, Bw64TakesItsDataSizeFromDs64) {
    std::string ds64;
    put32(ds64, 0);
    put32(ds64, 0);
    put32(ds64, 4);  // data size, low half
    put32(ds64, 0);
    put32(ds64, 2);  // sample count
    put32(ds64, 0);
    put32(ds64, 0);
    const std::string bytes = riff(chunk("ds64", ds64) + chunk("fmt ", fmtContent(1, 1, 48000, 16)) +
                                       chunk("data", samples16({100, -100}), 0xFFFFFFFF).substr(0, 12),
                                   "BW64");
    WaveReader* r = open(bytes);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->NumFrames(), 2);
    r->Release();
}

TEST_F(WaveReaderTest, RefusedFiles) {
    const std::string fmt = chunk("fmt ", fmtContent(1, 1, 48000, 16));
    EXPECT_EQ(open(riff(fmt)), nullptr);                                          // no data
    EXPECT_EQ(open(riff(chunk("data", samples16({1})))), nullptr);                // no format
    EXPECT_EQ(open(riff(fmt + chunk("data", ""))), nullptr);                      // empty data
    EXPECT_EQ(open(riff(chunk("fmt ", fmtContent(1, 0, 48000, 16)) + chunk("data", samples16({1})))), nullptr);
    EXPECT_EQ(open(riff(fmt + chunk("data", samples16({1, 2}), 400))), nullptr);  // data past the end
    EXPECT_EQ(open(riff(fmt + chunk("data", "x"))), nullptr);                     // no whole frame
    EXPECT_EQ(open("RIFF"), nullptr);                                             // too short
}

TEST_F(WaveReaderTest, SharedReadersReadAtTheirOwnPositions) {
    WaveReader* r = open(riff(chunk("fmt ", fmtContent(1, 1, 48000, 16)) + chunk("data", samples16({1, 2, 3, 4}))));
    ASSERT_NE(r, nullptr);
    WaveReader* shared = WaveReader::OpenShared(*r);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->Seek(2), 2);
    EXPECT_EQ(r->Seek(9), 4);  // clamped to the frame count
    r->Seek(0);
    float a[1], b[1];
    r->ReadFrame(a, 1);
    shared->ReadFrame(b, 1);
    EXPECT_FLOAT_EQ(a[0], 1.0f / 32768);
    EXPECT_FLOAT_EQ(b[0], 3.0f / 32768);
    shared->Release();
    r->Release();
}

TEST_F(WaveReaderTest, FoldersCannotBeOpened) {
    EXPECT_EQ(FileStream::Open(dir_.c_str(), false), nullptr);
}
