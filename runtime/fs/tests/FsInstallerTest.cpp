#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/base/VyrFsHeap.h"
#include "runtime/fs/VyrFsBinder.h"
#include "runtime/fs/VyrFsDecodeDevice.h"
#include "runtime/fs/VyrFsInstaller.h"
#include "runtime/fs/VyrFsIo.h"
#include "runtime/fs/VyrFsLoader.h"
#include "runtime/fs/VyrFsReadDevice.h"
#include "runtime/fs/VyrFsReadLimiter.h"
#include "runtime/fs/VyrFsWriter.h"
#include "runtime/fs/tests/FsTestSupport.h"

using fstest::ErrorCapture;
using fstest::ScratchDir;

namespace {

int g_loadsOf131072 = 0;
// Offset and size of every data load, in the order the loader was asked for them.
std::vector<std::pair<int64_t, int64_t>> g_loads;

class FsInstaller : public ::testing::TestWithParam<int32_t> {
protected:
    void SetUp() override {
        const int32_t kind = GetParam();
        const int32_t threads = kind == 0 ? 1 : 0;
        vyrFs_SetUserMallocFunction([](void*, uint32_t size) { return std::malloc(size); }, nullptr);
        vyrFs_SetUserFreeFunction([](void*, void* p) { std::free(p); }, nullptr);
        io_.resize(static_cast<size_t>(vyrFsIo_CalculateWorkSize(8)));
        ASSERT_EQ(vyrFsIo_Initialize(8, io_.data(), static_cast<int32_t>(io_.size())), 0);
        ASSERT_EQ(vyrFsReadDevice_Initialize(threads), 0);
        ASSERT_EQ(vyrFsDecodeDevice_Initialize(threads), 0);
        vyrFsReadLimiter_Initialize();
        int32_t size = 0;
        vyrFsLoader_CalculateWorkSizeForSystem(1, 2, 512, &size);
        loaders_.resize(static_cast<size_t>(size));
        ASSERT_EQ(vyrFsLoader_Initialize(1, 2, 512, loaders_.data(), size), 0);
        binders_.resize(static_cast<size_t>(vyrFsBinder_CalculateWorkSizeForModule(4, 512)));
        ASSERT_EQ(
            vyrFsBinder_InitializeModule(2, 2, 512, binders_.data(), static_cast<int32_t>(binders_.size())),
            0);
        vyrFsWriter_CalculateWorkSize(2, 512, &size);
        writers_.resize(static_cast<size_t>(size));
        ASSERT_EQ(vyrFsWriter_Initialize(2, 512, writers_.data(), size), 0);
        VyrFsInstallerConfiguration config{2, 512, kind};
        ASSERT_EQ(vyrFsInstaller_CalculateWorkSize(&config, &size), 0);
        installers_.resize(static_cast<size_t>(size));
        ASSERT_EQ(vyrFsInstaller_Initialize(&config, installers_.data(), size), 0);
        ASSERT_EQ(vyrFsInstaller_Create(&installer_, 0), 0);
        g_loadsOf131072 = 0;
        g_loads.clear();
        vyrFsLoader_SetIoEventCallback(
            [](void*, int32_t, int32_t event, int32_t, const char*, int64_t offset, int64_t size, const char*,
               int64_t, VyrFsBinderHn, int32_t) {
                if (event == 2 && size == 131072)
                    ++g_loadsOf131072;
                if (event == 2)
                    g_loads.emplace_back(offset, size);
            },
            nullptr);
    }
    void TearDown() override {
        vyrFsLoader_SetIoEventCallback(nullptr, nullptr);
        vyrFsInstaller_Finalize();
        vyrFsWriter_Finalize();
        vyrFsBinder_FinalizeModule();
        vyrFsLoader_Finalize();
        vyrFsReadLimiter_Finalize();
        vyrFsDecodeDevice_Finalize();
        vyrFsReadDevice_Finalize();
        vyrFsIo_Finalize();
        vyrFs_SetUserMallocFunction(nullptr, nullptr);
        vyrFs_SetUserFreeFunction(nullptr, nullptr);
    }
    VyrFsInstallerStatus drive() {
        VyrFsInstallerStatus status = VYRFS_INSTALLER_STATUS_BUSY;
        for (int i = 0; i < 20000 && status == VYRFS_INSTALLER_STATUS_BUSY; ++i) {
            vyrFsInstaller_ExecuteMain();
            vyrFsLoader_ExecuteMain();
            vyrFsInstaller_GetStatus(installer_, &status);
            if (GetParam() == 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        return status;
    }

    std::vector<unsigned char> io_, loaders_, binders_, writers_, installers_;
    VyrFsInstallerHn installer_ = nullptr;
    ScratchDir dir_;
};

TEST_P(FsInstaller, CopiesThroughTheDefaultBufferInHalves) {
    const auto bytes = fstest::patternBytes(300000, 21);
    const std::string source = dir_.write("src/data.bin", bytes);
    const std::string destination = dir_.file("installed.bin");
    ASSERT_EQ(vyrFsInstaller_Copy(installer_, nullptr, source.c_str(), destination.c_str(), nullptr, 0), 0);
    EXPECT_EQ(drive(), VYRFS_INSTALLER_STATUS_COMPLETE);
    float progress = 0;
    vyrFsInstaller_GetProgress(installer_, &progress);
    EXPECT_FLOAT_EQ(progress, 1.0f);
    EXPECT_EQ(g_loadsOf131072, 3);  // half-buffer requests; the third brings the 37,856-byte rest
    EXPECT_EQ(fstest::readAll(destination), bytes);
    EXPECT_FALSE(std::filesystem::exists(destination + ".tmp"));
    int32_t used = -1;
    vyrFsIo_GetFileHandleUsage(&used, nullptr, nullptr);
    EXPECT_EQ(used, 0);
}

// Many small chunks give the installer thread many chances to look at a load just as the device
// finishes it; a chunk must still be asked for once, never again before its bytes are counted.
TEST_P(FsInstaller, LoadsEveryChunkOfTheSourceExactlyOnce) {
    const auto bytes = fstest::patternBytes(40000, 24);
    const std::string source = dir_.write("chunks.bin", bytes);
    std::vector<unsigned char> buffer(256);
    const int64_t half = 128;
    for (int round = 0; round < 4; ++round) {
        g_loads.clear();
        const std::string destination = dir_.file("chunks-" + std::to_string(round) + ".bin");
        ASSERT_EQ(vyrFsInstaller_Copy(installer_, nullptr, source.c_str(), destination.c_str(), buffer.data(),
                                      static_cast<int32_t>(buffer.size())),
                  0);
        ASSERT_EQ(drive(), VYRFS_INSTALLER_STATUS_COMPLETE);
        EXPECT_EQ(fstest::readAll(destination), bytes);
        const int64_t chunks = (static_cast<int64_t>(bytes.size()) + half - 1) / half;
        std::string repeated;
        for (size_t i = 1; i < g_loads.size(); ++i) {
            if (g_loads[i].first == g_loads[i - 1].first)
                repeated += " " + std::to_string(g_loads[i].first);
        }
        EXPECT_EQ(repeated, "") << "offsets loaded again, round " << round;
        ASSERT_EQ(static_cast<int64_t>(g_loads.size()), chunks) << "round " << round;
        for (int64_t i = 0; i < chunks; ++i) {
            EXPECT_EQ(g_loads[static_cast<size_t>(i)].first, i * half) << "load " << i << ", round " << round;
            EXPECT_EQ(g_loads[static_cast<size_t>(i)].second, half) << "load " << i << ", round " << round;
        }
        ASSERT_EQ(vyrFsInstaller_Stop(installer_), 0);  // complete goes back to stop for the next copy
    }
}

TEST_P(FsInstaller, SmallBufferWrapsAndReplacesAnExistingDestination) {
    const auto bytes = fstest::patternBytes(1001, 22);
    const std::string source = dir_.write("src.bin", bytes);
    const std::string destination = dir_.write("dest.bin", {'o', 'l', 'd'});
    std::vector<unsigned char> buffer(64);
    ASSERT_EQ(
        vyrFsInstaller_Copy(installer_, nullptr, source.c_str(), destination.c_str(), buffer.data(), 64), 0);
    EXPECT_EQ(drive(), VYRFS_INSTALLER_STATUS_COMPLETE);
    EXPECT_EQ(fstest::readAll(destination), bytes);
}

TEST_P(FsInstaller, CopiesThroughABinder) {
    const auto bytes = fstest::patternBytes(5000, 23);
    dir_.write("archive/voice.qdp", bytes);
    VyrFsBinderHn binder = nullptr;
    ASSERT_EQ(vyrFsBinder_Create(&binder), 0);
    uint32_t id = 0;
    ASSERT_EQ(vyrFsBinder_BindDirectory(binder, nullptr, dir_.file("archive").c_str(),
                                        std::vector<char>(88).data(), 88, &id),
              0);
    const std::string destination = dir_.file("local/voice.qdp");
    ASSERT_EQ(vyrFsInstaller_Copy(installer_, binder, "voice.qdp", destination.c_str(), nullptr, 0), 0);
    EXPECT_EQ(drive(), VYRFS_INSTALLER_STATUS_COMPLETE);
    EXPECT_EQ(fstest::readAll(destination), bytes);
}

TEST_P(FsInstaller, EmptySourceGivesAnEmptyDestination) {
    const std::string source = dir_.write("empty.bin", {});
    const std::string destination = dir_.file("empty-copy.bin");
    ASSERT_EQ(vyrFsInstaller_Copy(installer_, nullptr, source.c_str(), destination.c_str(), nullptr, 0), 0);
    EXPECT_EQ(drive(), VYRFS_INSTALLER_STATUS_COMPLETE);
    ASSERT_TRUE(std::filesystem::exists(destination));
    EXPECT_EQ(std::filesystem::file_size(destination), 0u);
}

TEST_P(FsInstaller, MissingSourceFailsOnTheLoaderSideAndLeavesTheDestination) {
    ErrorCapture errors;
    const std::string destination = dir_.write("keep.bin", {'k'});
    ASSERT_EQ(vyrFsInstaller_Copy(installer_, nullptr, dir_.file("none.bin").c_str(), destination.c_str(),
                                  nullptr, 0),
              0);
    EXPECT_EQ(drive(), VYRFS_INSTALLER_STATUS_ERROR);
    int32_t side = 0;
    vyrFsInstaller_GetErrorSide(installer_, &side);
    EXPECT_EQ(side, 1);
    EXPECT_EQ(fstest::readAll(destination), std::vector<unsigned char>{'k'});
    // A failed installer must be stopped before the next copy.
    EXPECT_EQ(vyrFsInstaller_Copy(installer_, nullptr, destination.c_str(), destination.c_str(), nullptr, 0),
              -1);
    EXPECT_TRUE(errors.has("E2008091160:vyrFsInstaller is BUSY or ERROR."));
    ASSERT_EQ(vyrFsInstaller_Stop(installer_), 0);
    VyrFsInstallerStatus status = drive();
    for (int i = 0; i < 2000 && status != VYRFS_INSTALLER_STATUS_STOP; ++i) {
        vyrFsInstaller_ExecuteMain();
        vyrFsLoader_ExecuteMain();
        vyrFsInstaller_GetStatus(installer_, &status);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the installer thread closes the files
    }
    EXPECT_EQ(status, VYRFS_INSTALLER_STATUS_STOP);
}

TEST_P(FsInstaller, OddBufferSizesAndLongDestinationsAreRefused) {
    ErrorCapture errors;
    std::vector<unsigned char> buffer(1001);
    EXPECT_EQ(vyrFsInstaller_Copy(installer_, nullptr, "a", "b", buffer.data(), 1001), -2);
    EXPECT_TRUE(errors.has("E2008091752:buffer_size must be multiples of 2."));
    vyrFsInstaller_Stop(installer_);
    drive();
    const std::string longName(600, 'x');
    EXPECT_EQ(vyrFsInstaller_Copy(installer_, nullptr, "a", longName.c_str(), nullptr, 0), -1);
    EXPECT_TRUE(errors.has("E2014060350:Can not store path. (Increase max_path of VyrFsConfig.)"));
    EXPECT_EQ(vyrFsInstaller_Create(nullptr, 0), -2);
    VyrFsInstallerHn other = nullptr;
    EXPECT_EQ(vyrFsInstaller_Create(&other, 1), -2);
    EXPECT_TRUE(errors.has("E2008091057:Invalid parameter."));
}

INSTANTIATE_TEST_SUITE_P(ExecutionKinds, FsInstaller, ::testing::Values(0, 1));

}  // namespace
