#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "runtime/fs/VyrFsBinder.h"
#include "runtime/fs/VyrFsDecodeDevice.h"
#include "runtime/fs/VyrFsIo.h"
#include "runtime/fs/VyrFsLoader.h"
#include "runtime/fs/VyrFsReadDevice.h"
#include "runtime/fs/VyrFsReadLimiter.h"
#include "runtime/fs/VyrFsStdio.h"
#include "runtime/fs/VyrFsWriter.h"
#include "runtime/fs/tests/FsTestSupport.h"

using fstest::ErrorCapture;
using fstest::ScratchDir;

namespace {

int g_loads = 0;
int64_t g_lastLoadSize = 0;

class FsStdio : public ::testing::TestWithParam<int32_t> {
protected:
    void SetUp() override {
        const int32_t threads = GetParam();
        io_.resize(static_cast<size_t>(vyrFsIo_CalculateWorkSize(8)));
        ASSERT_EQ(vyrFsIo_Initialize(8, io_.data(), static_cast<int32_t>(io_.size())), 0);
        ASSERT_EQ(vyrFsReadDevice_Initialize(threads), 0);
        ASSERT_EQ(vyrFsDecodeDevice_Initialize(threads), 0);
        vyrFsReadLimiter_Initialize();
        int32_t size = 0;
        vyrFsLoader_CalculateWorkSizeForSystem(0, 3, 256, &size);
        loaders_.resize(static_cast<size_t>(size));
        ASSERT_EQ(vyrFsLoader_Initialize(0, 3, 256, loaders_.data(), size), 0);
        binders_.resize(static_cast<size_t>(vyrFsBinder_CalculateWorkSizeForModule(2, 256)));
        ASSERT_EQ(
            vyrFsBinder_InitializeModule(1, 1, 256, binders_.data(), static_cast<int32_t>(binders_.size())),
            0);
        vyrFsWriter_CalculateWorkSize(3, 256, &size);
        writers_.resize(static_cast<size_t>(size));
        ASSERT_EQ(vyrFsWriter_Initialize(3, 256, writers_.data(), size), 0);
        vyrFsStdio_CalculateWorkSize(2, &size);
        stdio_.resize(static_cast<size_t>(size));
        ASSERT_EQ(vyrFsStdio_Initialize(2, stdio_.data(), size), 0);
        g_loads = 0;
        vyrFsLoader_SetIoEventCallback(
            [](void*, int32_t, int32_t event, int32_t, const char*, int64_t, int64_t size, const char*,
               int64_t, VyrFsBinderHn, int32_t) {
                if (event == 2) {
                    ++g_loads;
                    g_lastLoadSize = size;
                }
            },
            nullptr);
    }
    void TearDown() override {
        vyrFsLoader_SetIoEventCallback(nullptr, nullptr);
        vyrFsStdio_Finalize();
        vyrFsWriter_Finalize();
        vyrFsBinder_FinalizeModule();
        vyrFsLoader_Finalize();
        vyrFsReadLimiter_Finalize();
        vyrFsDecodeDevice_Finalize();
        vyrFsReadDevice_Finalize();
        vyrFsIo_Finalize();
    }

    std::vector<unsigned char> io_, loaders_, binders_, writers_, stdio_;
    ScratchDir dir_;
};

TEST_P(FsStdio, ReadBufferServesSmallReadsFromOneLoad) {
    const auto bytes = fstest::patternBytes(10000, 31);
    const std::string path = dir_.write("f.bin", bytes);
    VyrFsStdioHn file = vyrFsStdio_OpenFile(nullptr, path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(vyrFsStdio_GetFileSize(file), 10000);
    std::vector<unsigned char> readBuffer(4096);
    ASSERT_EQ(vyrFsStdio_SetReadBuffer(file, readBuffer.data(), 4096), 0);
    g_loads = 0;
    unsigned char out[10];
    ASSERT_EQ(vyrFsStdio_ReadFile(file, 10, out, 10), 10);
    ASSERT_EQ(vyrFsStdio_ReadFile(file, 10, out, 10), 10);
    EXPECT_EQ(g_loads, 1);
    EXPECT_EQ(g_lastLoadSize, 4096);
    EXPECT_EQ(std::memcmp(out, bytes.data() + 10, 10), 0);
    EXPECT_EQ(vyrFsStdio_TellFile(file), 20);

    // A read larger than the buffer goes straight into the caller's memory.
    std::vector<unsigned char> big(6000);
    ASSERT_EQ(vyrFsStdio_ReadFile(file, 6000, big.data(), 6000), 6000);
    EXPECT_EQ(std::memcmp(big.data(), bytes.data() + 20, 6000), 0);
    EXPECT_EQ(vyrFsStdio_TellFile(file), 6020);
    // Reading past the end delivers what is left.
    ASSERT_EQ(vyrFsStdio_ReadFile(file, 6000, big.data(), 6000), 3980);
    EXPECT_EQ(std::memcmp(big.data(), bytes.data() + 6020, 3980), 0);
    EXPECT_EQ(vyrFsStdio_ReadFile(file, 10, out, 10), 0);
    EXPECT_EQ(vyrFsStdio_CloseFile(file), 0);
    int32_t used = -1;
    vyrFsIo_GetFileHandleUsage(&used, nullptr, nullptr);
    EXPECT_EQ(used, 0);
}

TEST_P(FsStdio, SeekClampsAtTheStartAndCountsFromTheEnd) {
    const auto bytes = fstest::patternBytes(100, 32);
    const std::string path = dir_.write("f.bin", bytes);
    VyrFsStdioHn file = vyrFsStdio_OpenFile(nullptr, path.c_str(), "r");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(vyrFsStdio_SeekFile(file, -1, 2), 0);
    EXPECT_EQ(vyrFsStdio_TellFile(file), 99);
    unsigned char out[4];
    ASSERT_EQ(vyrFsStdio_ReadFile(file, 4, out, 4), 1);
    EXPECT_EQ(out[0], bytes[99]);
    ASSERT_EQ(vyrFsStdio_SeekFile(file, -200, 2), 0);
    EXPECT_EQ(vyrFsStdio_TellFile(file), 0);
    ASSERT_EQ(vyrFsStdio_SeekFile(file, 30, 0), 0);
    ASSERT_EQ(vyrFsStdio_SeekFile(file, 5, 1), 0);
    ASSERT_EQ(vyrFsStdio_ReadFile(file, 4, out, 4), 4);
    EXPECT_EQ(std::memcmp(out, bytes.data() + 35, 4), 0);
    vyrFsStdio_CloseFile(file);
}

TEST_P(FsStdio, WritesThenReadsBack) {
    const std::string path = dir_.file("w/out.txt");
    VyrFsStdioHn out = vyrFsStdio_OpenFile(nullptr, path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(vyrFsStdio_WriteFile(out, 5, "hello", 5), 5);
    EXPECT_EQ(vyrFsStdio_WriteFile(out, 6, " world", 6), 6);
    char scratch[4];
    EXPECT_EQ(vyrFsStdio_ReadFile(out, 4, scratch, 4), -1);  // a write handle cannot read
    EXPECT_EQ(vyrFsStdio_GetFileSize(out), 11);
    ASSERT_EQ(vyrFsStdio_CloseFile(out), 0);
    const auto back = fstest::readAll(path);
    EXPECT_EQ(std::string(back.begin(), back.end()), "hello world");

    VyrFsStdioHn in = vyrFsStdio_OpenFile(nullptr, path.c_str(), "r");
    ASSERT_NE(in, nullptr);
    char text[16] = {};
    ASSERT_EQ(vyrFsStdio_StartRead(in, 11, text, sizeof(text)), 0);
    int32_t status = 1;
    int64_t size = -1;
    for (int i = 0; i < 1000 && status == 1; ++i) {
        vyrFsLoader_ExecuteMain();
        vyrFsStdio_GetReadStatus(in, &status, &size);
        if (status == 1) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // a device thread is reading
        }
    }
    EXPECT_EQ(status, 2);
    EXPECT_EQ(size, 11);
    EXPECT_STREQ(text, "hello world");
    EXPECT_EQ(vyrFsStdio_TellFile(in), 11);
    EXPECT_EQ(vyrFsStdio_WriteFile(in, 1, "x", 1), -1);  // a read handle cannot write
    vyrFsStdio_CloseFile(in);

    int32_t result = 0;
    EXPECT_EQ(vyrFsStdio_RemoveFile(nullptr, path.c_str(), &result), 0);
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(vyrFsStdio_RemoveFile(nullptr, path.c_str(), &result), -1);
    EXPECT_EQ(result, 2);
}

TEST_P(FsStdio, ModesAndHandleLimitsAreChecked) {
    ErrorCapture errors;
    const std::string path = dir_.write("f.bin", fstest::patternBytes(10));
    EXPECT_EQ(vyrFsStdio_OpenFile(nullptr, path.c_str(), "a"), nullptr);
    EXPECT_TRUE(errors.messages().empty());
    EXPECT_EQ(vyrFsStdio_OpenFile(nullptr, nullptr, "r"), nullptr);
    EXPECT_TRUE(errors.has("E2009010802:Invalid parameter."));
    EXPECT_EQ(vyrFsStdio_OpenFile(nullptr, dir_.file("missing").c_str(), "r"), nullptr);
    VyrFsStdioHn a = vyrFsStdio_OpenFile(nullptr, path.c_str(), "r");
    VyrFsStdioHn b = vyrFsStdio_OpenFile(nullptr, path.c_str(), "r");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(vyrFsStdio_OpenFile(nullptr, path.c_str(), "r"), nullptr);
    EXPECT_TRUE(errors.has(
        "E2008090105:Can not allocate Stdio handle. (Increase num_stdio_handles of VyrFsConfig.)"));
    vyrFsStdio_CloseFile(a);
    vyrFsStdio_CloseFile(b);
    int32_t used = -1;
    vyrFsStdio_GetNumUsedHandles(&used, nullptr, nullptr);
    EXPECT_EQ(used, 0);
}

INSTANTIATE_TEST_SUITE_P(ThreadModels, FsStdio, ::testing::Values(0, 1));

}  // namespace
