#include <gtest/gtest.h>

#include <fstream>
#include <thread>
#include <vector>

#include "audio_support/wave/LurnexWrapper.h"
#include "audio_support/wave/tests/WaveImages.h"

namespace {

using namespace wavetest;

bool libraryInitialised() {
    return LURNEX_GetUseCount() > 0;
}

TEST(LurnexWrapperTest, OneWrapperWhileReferencedAndANewOneAfterwards) {
    ASSERT_FALSE(libraryInitialised());
    std::shared_ptr<LurnexWrapper> a = LurnexWrapper::GetInstance();
    std::shared_ptr<LurnexWrapper> b = LurnexWrapper::GetInstance();
    EXPECT_EQ(a, b);
    EXPECT_TRUE(libraryInitialised());
    a.reset();
    b.reset();
    EXPECT_FALSE(libraryInitialised());  // the last reference finalised the library
    std::shared_ptr<LurnexWrapper> c = LurnexWrapper::GetInstance();
    EXPECT_TRUE(libraryInitialised());
}

TEST(LurnexWrapperTest, ThreadsShareOneWrapper) {
    std::vector<std::shared_ptr<LurnexWrapper>> got(8);
    {
        std::vector<std::thread> threads;
        for (size_t i = 0; i < got.size(); ++i) {
            threads.emplace_back([&got, i] { got[i] = LurnexWrapper::GetInstance(); });
        }
        for (auto& t : threads) {
            t.join();
        }
    }
    for (const auto& w : got) {
        EXPECT_EQ(w, got[0]);
    }
    got.clear();
    EXPECT_FALSE(libraryInitialised());
}

TEST(LurnexWrapperTest, AnOpenHandleKeepsTheLibraryAndItsImageAlive) {
    TempDir dir;
    const Frames frames = Generate(100, 2, [](int32_t i, int32_t c) { return (i * 1000 + c) << 16; });
    ASSERT_TRUE(WriteFile(dir / "a.wav", {44100, 2, 16}, frames));
    const size_t before = LurnexImageRegistrySize();
    SharedLurnexHandle h = LurnexWrapper::GetInstance()->OpenFile(dir / "a.wav");
    ASSERT_TRUE(h);
    EXPECT_EQ(LurnexImageRegistrySize(), before + 1);
    EXPECT_TRUE(libraryInitialised());  // the wrapper reference was dropped, the handle holds it
    SharedLurnexHandle copy = h;
    h.reset();
    EXPECT_EQ(LurnexImageRegistrySize(), before + 1);
    ASSERT_EQ(LURNEX_GetNumSamples(copy.get()), 100);
    EXPECT_EQ(LURNEX_GetSamplingRate(copy.get()), 44100);
    ASSERT_EQ(LURNEX_Seek(copy.get(), 99, 0), 0);
    int32_t v[2] = {};
    ASSERT_EQ(LURNEX_GetSampleFrame(copy.get(), v, 2), 0);
    EXPECT_EQ(v[0], frames[99][0]);
    EXPECT_EQ(v[1], frames[99][1]);
    copy.reset();
    EXPECT_EQ(LurnexImageRegistrySize(), before);
    EXPECT_FALSE(libraryInitialised());
}

TEST(LurnexWrapperTest, OpenFileReportsWhyItFailed) {
    TempDir dir;
    std::ofstream(dir / "text.wav") << "this is not a wave file at all";
    std::ofstream(dir / "empty.wav");
    struct Case {
        std::string name;
        std::string message;
    };
    for (const Case& k : {Case{"missing.wav", "[LurnexWrapper] Can't Open File : "},
                          Case{"text.wav", "[LurnexWrapper] Failed LURNEX_OpenRefMem : "},
                          Case{"empty.wav", "[LurnexWrapper] Failed LURNEX_OpenRefMem : "}}) {
        const size_t before = LurnexImageRegistrySize();
        testing::internal::CaptureStderr();
        SharedLurnexHandle h = LurnexWrapper::GetInstance()->OpenFile(dir / k.name);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(h) << k.name;
        EXPECT_NE(err.find(k.message + (dir / k.name) + "\n"), std::string::npos) << err;
        EXPECT_EQ(LurnexImageRegistrySize(), before);
    }
}

TEST(LurnexWrapperTest, MemoryImagesAreWrittenAndReadThroughSharedHandles) {
    std::shared_ptr<LurnexWrapper> w = LurnexWrapper::GetInstance();
    const int64_t size = LurnexWrapper::CalculateImageSize(44, 1, 24, 10);
    std::vector<uint8_t> image(static_cast<size_t>(size), 0);
    {
        SharedLurnexHandle out =
            w->CreateOnMemory(image.data(), static_cast<int32_t>(image.size()), 32000, 1, 24, 10, LURNEX_FORMAT_WAV);
        ASSERT_TRUE(out);
        for (int32_t i = 0; i < 10; ++i) {
            const int32_t v = (i - 5) * 0x100000;
            LURNEX_PutSampleFrame(out.get(), &v, 1);
        }
    }  // closing writes the final header
    SharedLurnexHandle in = w->OpenRefMem(image.data(), static_cast<int32_t>(image.size()));
    ASSERT_TRUE(in);
    EXPECT_EQ(LURNEX_GetSamplingRate(in.get()), 32000);
    EXPECT_EQ(LURNEX_GetBitsPerSample(in.get()), 24);
    EXPECT_EQ(LURNEX_GetNumSamples(in.get()), 10);
    EXPECT_GE(LURNEX_GetDataOffset(in.get()), 44);
    int32_t v = 0;
    LURNEX_Seek(in.get(), 7, 0);
    LURNEX_GetSampleFrame(in.get(), &v, 1);
    EXPECT_EQ(v, 2 * 0x100000);

    EXPECT_FALSE(w->OpenRefMem(nullptr, 100));
    EXPECT_FALSE(w->CreateOnMemory(nullptr, 100, 48000, 1, 16, 1, LURNEX_FORMAT_WAV));
    EXPECT_FALSE(w->Create("/nonexistent-folder/x.wav", 48000, 1, 16, 1));
}

TEST(LurnexWrapperTest, ImageSizeLeavesRoomForALongerHeader) {
    EXPECT_EQ(LurnexWrapper::CalculateImageSize(44, 2, 16, 1000), 4080);
    EXPECT_EQ(LurnexWrapper::CalculateImageSize(80, 6, 24, 48000), 80 + 6 * 3 * 48000 + 36);
    EXPECT_EQ(LurnexWrapper::CalculateImageSize(44, 64, 32, 100000000), 44 + int64_t{64} * 4 * 100000000 + 36);
}

}  // namespace
