#include <gtest/gtest.h>

#include <pthread.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "runtime/base/VyrFsHeap.h"
#include "runtime/fs/VyrFsBinder.h"
#include "runtime/fs/VyrFsDecodeDevice.h"
#include "runtime/fs/VyrFsIo.h"
#include "runtime/fs/VyrFsLoader.h"
#include "runtime/fs/VyrFsReadDevice.h"
#include "runtime/fs/VyrFsReadLimiter.h"
#include "runtime/fs/tests/FsTestSupport.h"

using fstest::ErrorCapture;
using fstest::ScratchDir;

namespace {

// The modules a loader stands on, with or without device threads.
class FsLoaderStack {
public:
    explicit FsLoaderStack(int32_t threadFlag, int32_t numLoaders = 4) {
        ioWork_.resize(static_cast<size_t>(vyrFsIo_CalculateWorkSize(8)));
        ok_ = vyrFsIo_Initialize(8, ioWork_.data(), static_cast<int32_t>(ioWork_.size())) == 0;
        ok_ = ok_ && vyrFsReadDevice_Initialize(threadFlag) == 0;
        ok_ = ok_ && vyrFsDecodeDevice_Initialize(threadFlag) == 0;
        vyrFsReadLimiter_Initialize();
        int32_t size = 0;
        vyrFsLoader_CalculateWorkSizeForSystem(numLoaders, 2, 256, &size);
        loaderWork_.resize(static_cast<size_t>(size));
        ok_ = ok_ && vyrFsLoader_Initialize(numLoaders, 2, 256, loaderWork_.data(), size) == 0;
        binderWork_.resize(static_cast<size_t>(vyrFsBinder_CalculateWorkSizeForModule(8, 256)));
        ok_ = ok_ && vyrFsBinder_InitializeModule(2, 6, 256, binderWork_.data(),
                                                  static_cast<int32_t>(binderWork_.size())) == 0;
        vyrFsBinder_SetUserHeapFunctions([](void*, uint32_t size) { return std::malloc(size); },
                                         [](void*, void* p) { std::free(p); }, nullptr);
    }
    ~FsLoaderStack() {
        vyrFsLoader_DestroyAll();
        vyrFsLoader_DestroyAllInternal();
        vyrFsBinder_FinalizeModule();
        vyrFsLoader_Finalize();
        vyrFsReadLimiter_Finalize();
        vyrFsDecodeDevice_Finalize();
        vyrFsReadDevice_Finalize();
        vyrFsIo_Finalize();
        vyrFsLoader_SetOpenRetryMode(0);
        vyrFsLoader_SetReadRetryMode(0);
        vyrFsLoader_SetAllocator(nullptr, nullptr, nullptr);
        vyrFsLoader_SetIoEventCallback(nullptr, nullptr);
        vyrFsLoader_SetMemoryLoadSyncThreshold(0);
    }
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
    std::vector<unsigned char> ioWork_, loaderWork_, binderWork_;
};

VyrFsLoaderStatus waitFor(VyrFsLoaderHn loader) {
    VyrFsLoaderStatus status = -1;
    vyrFsLoader_WaitForEnd(loader, &status);
    return status;
}

class FsLoaderBothModels : public ::testing::TestWithParam<int32_t> {
protected:
    void SetUp() override { ASSERT_TRUE(stack_.ok()); }
    FsLoaderStack stack_{GetParam()};
    ScratchDir dir_;
};

TEST_P(FsLoaderBothModels, LoadsASmallFileIntoALargerBuffer) {
    const auto bytes = fstest::patternBytes(1000, 2);
    const std::string path = dir_.write("small.bin", bytes);
    VyrFsLoaderHn loader = nullptr;
    ASSERT_EQ(vyrFsLoader_Create(&loader), 0);
    std::vector<unsigned char> buffer(4096, 0xEE);
    ASSERT_EQ(vyrFsLoader_Load(loader, nullptr, path.c_str(), 0, 4096, buffer.data(), 4096), 0);
    EXPECT_EQ(waitFor(loader), VYRFS_LOADER_STATUS_COMPLETE);
    int64_t loaded = 0;
    ASSERT_EQ(vyrFsLoader_GetLoadSize(loader, &loaded), 0);
    EXPECT_EQ(loaded, 1000);
    EXPECT_EQ(std::memcmp(buffer.data(), bytes.data(), 1000), 0);
    EXPECT_EQ(buffer[1000], 0xEE);
    VyrFsIoFileHn file = reinterpret_cast<VyrFsIoFileHn>(1);
    vyrFsLoader_GetFileHandle(loader, &file);
    EXPECT_EQ(file, nullptr);  // closed after the load (default)
    int32_t used = -1;
    vyrFsIo_GetFileHandleUsage(&used, nullptr, nullptr);
    EXPECT_EQ(used, 0);
    ASSERT_EQ(vyrFsLoader_Destroy(loader), 0);
}

TEST_P(FsLoaderBothModels, LoadsRangesOfALargeFileInReadUnits) {
    const auto bytes = fstest::patternBytes(300000, 9);
    const std::string path = dir_.write("large.bin", bytes);
    VyrFsLoaderHn loader = nullptr;
    ASSERT_EQ(vyrFsLoader_Create(&loader), 0);
    ASSERT_EQ(vyrFsLoader_SetReadUnitSize(loader, 4096), 0);
    ASSERT_EQ(vyrFsLoader_SetFile(loader, nullptr, path.c_str()), 0);
    std::vector<unsigned char> buffer(100000);
    ASSERT_EQ(vyrFsLoader_LoadRange(loader, 123456, 100000, buffer.data(), 100000), 0);
    EXPECT_EQ(waitFor(loader), VYRFS_LOADER_STATUS_COMPLETE);
    EXPECT_EQ(std::memcmp(buffer.data(), bytes.data() + 123456, 100000), 0);
    int32_t progress = 0, state = 0;
    vyrFsLoader_GetProgress(loader, &progress, &state);
    EXPECT_EQ(progress, 100000);
    EXPECT_EQ(state, VYRFS_CORE_COMPLETE);
    ASSERT_EQ(vyrFsLoader_LoadRange(loader, 290000, 100000, buffer.data(), 100000), 0);
    EXPECT_EQ(waitFor(loader), VYRFS_LOADER_STATUS_COMPLETE);
    int64_t loaded = 0;
    vyrFsLoader_GetLoadSize(loader, &loaded);
    EXPECT_EQ(loaded, 10000);
    vyrFsLoader_Destroy(loader);
}

TEST_P(FsLoaderBothModels, LoadsMemoryFiles) {
    std::vector<unsigned char> block = fstest::patternBytes(777, 4);
    char path[64];
    std::snprintf(path, sizeof(path), "VYRFSMEM:/%016llX.%016llX",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(block.data())), 777ull);
    VyrFsLoaderHn loader = nullptr;
    ASSERT_EQ(vyrFsLoader_Create(&loader), 0);
    std::vector<unsigned char> buffer(777);
    ASSERT_EQ(vyrFsLoader_Load(loader, nullptr, path, 0, 777, buffer.data(), 777), 0);
    EXPECT_EQ(waitFor(loader), VYRFS_LOADER_STATUS_COMPLETE);
    EXPECT_EQ(buffer, block);
    int64_t size = 0;
    vyrFsLoader_GetFileSize(loader, &size);
    EXPECT_EQ(size, -1);  // the memory file was closed after the load
    int32_t used = -1;
    vyrFsIo_GetFileHandleUsage(&used, nullptr, nullptr);
    EXPECT_EQ(used, 0);
    // A memory file is opened when it is set; changing the file or destroying the loader closes it.
    ASSERT_EQ(vyrFsLoader_SetFile(loader, nullptr, path), 0);
    vyrFsIo_GetFileHandleUsage(&used, nullptr, nullptr);
    EXPECT_EQ(used, 1);
    ASSERT_EQ(vyrFsLoader_ClearFile(loader), 0);
    vyrFsIo_GetFileHandleUsage(&used, nullptr, nullptr);
    EXPECT_EQ(used, 0);
    ASSERT_EQ(vyrFsLoader_SetFile(loader, nullptr, path), 0);
    vyrFsLoader_Destroy(loader);
    vyrFsIo_GetFileHandleUsage(&used, nullptr, nullptr);
    EXPECT_EQ(used, 0);
}

TEST_P(FsLoaderBothModels, LoadsThroughABinder) {
    dir_.write("bank/wave.qdp", fstest::patternBytes(64, 8));
    VyrFsBinderHn binder = nullptr;
    ASSERT_EQ(vyrFsBinder_Create(&binder), 0);
    uint32_t id = 0;
    ASSERT_EQ(vyrFsBinder_BindDirectory(binder, nullptr, dir_.file("bank").c_str(), nullptr, 0, &id), 0);
    VyrFsLoaderHn loader = nullptr;
    ASSERT_EQ(vyrFsLoader_Create(&loader), 0);
    std::vector<unsigned char> buffer(64);
    ASSERT_EQ(vyrFsLoader_Load(loader, binder, "wave.qdp", 0, 64, buffer.data(), 64), 0);
    EXPECT_EQ(waitFor(loader), VYRFS_LOADER_STATUS_COMPLETE);
    EXPECT_EQ(buffer, fstest::patternBytes(64, 8));

    ErrorCapture errors;
    ASSERT_EQ(vyrFsLoader_Load(loader, binder, "absent.qdp", 0, 64, buffer.data(), 64), 0);
    EXPECT_EQ(waitFor(loader), VYRFS_LOADER_STATUS_ERROR);
    EXPECT_TRUE(errors.has("W2008082701:Specified file was not found in the binder. (path = absent.qdp)"));
    int32_t kind = 0, ioError = 0;
    vyrFsLoader_GetIoError(loader, &kind, &ioError);
    EXPECT_EQ(kind, VYRFS_CORE_ERROR_OPEN);
    vyrFsLoader_Destroy(loader);
}

TEST_P(FsLoaderBothModels, DecryptionRunsOnTheDecodeDevice) {
    const auto bytes = fstest::patternBytes(5000, 15);
    const std::string path = dir_.write("enc.bin", bytes);
    VyrFsLoaderHn loader = nullptr;
    ASSERT_EQ(vyrFsLoader_Create(&loader), 0);
    static std::atomic<int> decryptions{0};
    static std::atomic<bool> onReadDevice{false};
    decryptions = 0;
    onReadDevice = false;
    ASSERT_EQ(vyrFsLoader_SetDecryptCallback(
                  loader,
                  [](void*, void* data, int64_t size) -> int32_t {
                      char name[16] = {};
                      pthread_getname_np(pthread_self(), name, sizeof(name));
                      onReadDevice = onReadDevice || std::strncmp(name, "VYR FS File", 11) == 0;
                      for (int64_t i = 0; i < size; ++i)
                          static_cast<unsigned char*>(data)[i] ^= 0x5A;
                      ++decryptions;
                      return 0;
                  },
                  nullptr),
              0);
    std::vector<unsigned char> buffer(5000);
    ASSERT_EQ(vyrFsLoader_Load(loader, nullptr, path.c_str(), 0, 5000, buffer.data(), 5000), 0);
    EXPECT_EQ(waitFor(loader), VYRFS_LOADER_STATUS_COMPLETE);
    EXPECT_EQ(decryptions.load(), 1);
    EXPECT_FALSE(onReadDevice.load());  // decryption never holds up file access
    for (size_t i = 0; i < bytes.size(); ++i) {
        ASSERT_EQ(buffer[i], bytes[i] ^ 0x5A) << i;
    }
    vyrFsLoader_Destroy(loader);
}

TEST_P(FsLoaderBothModels, FileListBindLearnsSizesThroughALoader) {
    dir_.write("a.qsk", std::vector<unsigned char>(10));
    dir_.write("b.qdp", std::vector<unsigned char>(20));
    VyrFsBinderHn binder = nullptr;
    ASSERT_EQ(vyrFsBinder_Create(&binder), 0);
    const std::string list = dir_.file("a.qsk") + "\n" + dir_.file("b.qdp");
    uint32_t id = 0;
    ASSERT_EQ(vyrFsBinder_BindFiles(binder, nullptr, list.c_str(), nullptr, 0, &id), 0);
    int32_t status = VYRFS_BIND_STATUS_BINDING;
    for (int i = 0; i < 2000 && status == VYRFS_BIND_STATUS_BINDING; ++i) {
        vyrFsLoader_ExecuteMain();
        vyrFsBinder_GetStatus(id, &status);
        if (status == VYRFS_BIND_STATUS_BINDING) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ASSERT_EQ(status, VYRFS_BIND_STATUS_COMPLETE);
    int64_t size = 0;
    ASSERT_EQ(vyrFsBinder_GetFileSize(binder, dir_.file("b.qdp").c_str(), &size), 0);
    EXPECT_EQ(size, 20);
    int32_t used = -1;
    vyrFsIo_GetFileHandleUsage(&used, nullptr, nullptr);
    EXPECT_EQ(used, 0);  // every file was closed again

    const std::string bad = dir_.file("a.qsk") + "," + dir_.file("missing.qsk");
    ASSERT_EQ(vyrFsBinder_BindFiles(binder, nullptr, bad.c_str(), nullptr, 0, &id), 0);
    status = VYRFS_BIND_STATUS_BINDING;
    for (int i = 0; i < 2000 && status == VYRFS_BIND_STATUS_BINDING; ++i) {
        vyrFsLoader_ExecuteMain();
        vyrFsBinder_GetStatus(id, &status);
        if (status == VYRFS_BIND_STATUS_BINDING) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    EXPECT_EQ(status, VYRFS_BIND_STATUS_ERROR);
    // Unbinding while sizes are still being learned stops the loader first.
    ASSERT_EQ(vyrFsBinder_BindFiles(binder, nullptr, list.c_str(), nullptr, 0, &id), 0);
    EXPECT_EQ(vyrFsBinder_Unbind(id), 0);
    vyrFsIo_GetFileHandleUsage(&used, nullptr, nullptr);
    EXPECT_EQ(used, 0);
}

TEST_P(FsLoaderBothModels, WaitForEndWaitsOutAReadHold) {
    // Passes that cannot read make no progress: the waiter must keep waiting (not give up, not
    // spin the load into an error) until the hold is lifted.
    const auto bytes = fstest::patternBytes(50000, 21);
    const std::string path = dir_.write("held.bin", bytes);
    VyrFsLoaderHn loader = nullptr;
    ASSERT_EQ(vyrFsLoader_Create(&loader), 0);
    ASSERT_EQ(vyrFsLoader_SetReadUnitSize(loader, 8192), 0);
    std::vector<unsigned char> buffer(bytes.size());
    vyrFsLoader_SetIoHold(1);
    ASSERT_EQ(vyrFsLoader_Load(loader, nullptr, path.c_str(), 0, 50000, buffer.data(), 50000), 0);
    const auto start = std::chrono::steady_clock::now();
    std::thread release([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        vyrFsLoader_SetIoHold(0);
    });
    EXPECT_EQ(waitFor(loader), VYRFS_LOADER_STATUS_COMPLETE);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(40));
    release.join();
    EXPECT_EQ(buffer, bytes);
    vyrFsLoader_Destroy(loader);
}

INSTANTIATE_TEST_SUITE_P(ThreadModels, FsLoaderBothModels, ::testing::Values(0, 1));

TEST(FsLoaderWait, WithoutDeviceThreadsTheWaiterDrivesTheLoadWithoutSleeping) {
    // 1024 read units: waiting a millisecond per server pass took over a second here.
    FsLoaderStack stack(0);
    ASSERT_TRUE(stack.ok());
    ScratchDir dir;
    const auto bytes = fstest::patternBytes(4 << 20, 22);
    const std::string path = dir.write("units.bin", bytes);
    VyrFsLoaderHn loader = nullptr;
    ASSERT_EQ(vyrFsLoader_Create(&loader), 0);
    ASSERT_EQ(vyrFsLoader_SetReadUnitSize(loader, 4096), 0);
    std::vector<unsigned char> buffer(bytes.size());
    const auto size = static_cast<int32_t>(bytes.size());
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(vyrFsLoader_Load(loader, nullptr, path.c_str(), 0, size, buffer.data(), size), 0);
    EXPECT_EQ(waitFor(loader), VYRFS_LOADER_STATUS_COMPLETE);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
    EXPECT_EQ(buffer, bytes);
    vyrFsLoader_Destroy(loader);
}

class FsLoader : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(stack_.ok()); }
    FsLoaderStack stack_{0};
    ScratchDir dir_;
};

TEST_F(FsLoader, OpenRetryKeepsTryingUntilStopped) {
    ErrorCapture errors;
    VyrFsLoaderHn loader = nullptr;
    ASSERT_EQ(vyrFsLoader_Create(&loader), 0);
    const std::string missing = dir_.file("later.bin");
    unsigned char buffer[16];

    ASSERT_EQ(vyrFsLoader_Load(loader, nullptr, missing.c_str(), 0, 16, buffer, 16), 0);
    EXPECT_EQ(waitFor(loader), VYRFS_LOADER_STATUS_ERROR);
    EXPECT_EQ(errors.count("W2007060101:"), 1);

    vyrFsLoader_SetOpenRetryMode(-1);
    ASSERT_EQ(vyrFsLoader_Load(loader, nullptr, missing.c_str(), 0, 16, buffer, 16), 0);
    for (int i = 0; i < 5; ++i) {
        vyrFsLoader_ExecuteMain();
    }
    int32_t retries = 0;
    vyrFsLoader_GetRetryCount(loader, &retries);
    EXPECT_GE(retries, 3);
    VyrFsLoaderStatus status = -1;
    vyrFsLoader_GetStatus(loader, &status);
    EXPECT_EQ(status, VYRFS_LOADER_STATUS_LOADING);
    // The file appears: the next retry finds it.
    dir_.write("later.bin", fstest::patternBytes(16, 3));
    EXPECT_EQ(waitFor(loader), VYRFS_LOADER_STATUS_COMPLETE);
    EXPECT_EQ(std::memcmp(buffer, fstest::patternBytes(16, 3).data(), 16), 0);

    std::filesystem::remove(missing);
    ASSERT_EQ(vyrFsLoader_Load(loader, nullptr, missing.c_str(), 0, 16, buffer, 16), 0);
    vyrFsLoader_ExecuteMain();
    ASSERT_EQ(vyrFsLoader_Stop(loader), 0);
    EXPECT_EQ(waitFor(loader), VYRFS_LOADER_STATUS_STOP);
    vyrFsLoader_Destroy(loader);
}

TEST_F(FsLoader, SmallMemoryLoadsRunOnTheCallingThread) {
    std::vector<unsigned char> block = fstest::patternBytes(300, 6);
    char path[64];
    std::snprintf(path, sizeof(path), "VYRFSMEM:/%016llX.%016llX",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(block.data())), 300ull);
    VyrFsLoaderHn loader = nullptr;
    ASSERT_EQ(vyrFsLoader_Create(&loader), 0);
    std::vector<unsigned char> buffer(300);
    VyrFsLoaderStatus status = -1;
    vyrFsLoader_SetMemoryLoadSyncThreshold(299);
    ASSERT_EQ(vyrFsLoader_Load(loader, nullptr, path, 0, 300, buffer.data(), 300), 0);
    vyrFsLoader_GetStatus(loader, &status);
    EXPECT_EQ(status, VYRFS_LOADER_STATUS_LOADING);  // above the threshold: queued on device 7
    EXPECT_EQ(waitFor(loader), VYRFS_LOADER_STATUS_COMPLETE);
    vyrFsLoader_SetMemoryLoadSyncThreshold(300);
    std::fill(buffer.begin(), buffer.end(), 0);
    ASSERT_EQ(vyrFsLoader_Load(loader, nullptr, path, 0, 300, buffer.data(), 300), 0);
    vyrFsLoader_GetStatus(loader, &status);
    EXPECT_EQ(status, VYRFS_LOADER_STATUS_COMPLETE);  // done before the call returned
    EXPECT_EQ(buffer, block);
    vyrFsLoader_Destroy(loader);
}

TEST_F(FsLoader, ReadsPerServerIntervalAreCapped) {
    const auto bytes = fstest::patternBytes(1000, 14);
    const std::string path = dir_.write("f.bin", bytes);
    VyrFsLoaderHn loader = nullptr;
    ASSERT_EQ(vyrFsLoader_Create(&loader), 0);
    ASSERT_EQ(vyrFsLoader_SetReadUnitSize(loader, 100), 0);
    EXPECT_EQ(vyrFsLoader_SetMaxReadsPerServer(-1), -1);
    ASSERT_EQ(vyrFsLoader_SetMaxReadsPerServer(2), 0);
    vyrFsLoader_ResetReadCount();
    std::vector<unsigned char> buffer(1000);
    ASSERT_EQ(vyrFsLoader_Load(loader, nullptr, path.c_str(), 0, 1000, buffer.data(), 1000), 0);
    for (int i = 0; i < 20; ++i) {
        vyrFsLoader_ExecuteMain();  // steps the device; nothing resets the interval here
    }
    int32_t progress = 0;
    vyrFsLoader_GetProgress(loader, &progress, nullptr);
    EXPECT_EQ(progress, 200);
    VyrFsLoaderStatus status = VYRFS_LOADER_STATUS_LOADING;
    for (int i = 0; i < 100 && status == VYRFS_LOADER_STATUS_LOADING; ++i) {
        vyrFsLoader_ResetReadCount();
        vyrFsLoader_ExecuteMain();
        vyrFsLoader_ExecuteMain();
        vyrFsLoader_GetStatus(loader, &status);
    }
    EXPECT_EQ(status, VYRFS_LOADER_STATUS_COMPLETE);
    EXPECT_EQ(buffer, bytes);
    vyrFsLoader_SetMaxReadsPerServer(2147483647);
    vyrFsLoader_Destroy(loader);
}

VyrFsLoaderHn g_reentered = nullptr;
int32_t g_reentryResult = 0;

TEST_F(FsLoader, SecondCallOnTheSameLoaderIsRefusedNotSerialised) {
    // The selector runs inside the loader's set-file call, so a call made from it finds the try-lock
    // taken exactly as a second thread would.
    ErrorCapture errors;
    ASSERT_EQ(vyrFsLoader_Create(&g_reentered), 0);
    vyrFsIo_SetSelectIoCallback([](const char*, int32_t* id, const VyrFsIoInterface** io) -> int32_t {
        g_reentryResult = vyrFsLoader_Stop(g_reentered);
        *id = 0;
        *io = vyrFsIoWin_GetInterface();
        return 0;
    });
    EXPECT_EQ(vyrFsLoader_SetFile(g_reentered, nullptr, "any.bin"), 0);
    vyrFsIo_SetSelectIoCallback(nullptr);
    EXPECT_EQ(g_reentryResult, -4);
    EXPECT_TRUE(errors.has("E2008071736:Thread-unsafe function has been executed in parallel."));
    EXPECT_EQ(vyrFsLoader_Stop(g_reentered), 0);  // released again afterwards
    vyrFsLoader_Destroy(g_reentered);
}

TEST_F(FsLoader, StopOnACompleteLoaderTurnsItsStatusToStop) {
    const std::string path = dir_.write("f.bin", fstest::patternBytes(32));
    VyrFsLoaderHn loader = nullptr;
    ASSERT_EQ(vyrFsLoader_Create(&loader), 0);
    unsigned char buffer[32];
    ASSERT_EQ(vyrFsLoader_Load(loader, nullptr, path.c_str(), 0, 32, buffer, 32), 0);
    ASSERT_EQ(waitFor(loader), VYRFS_LOADER_STATUS_COMPLETE);
    ASSERT_EQ(vyrFsLoader_Stop(loader), 0);
    VyrFsLoaderStatus status = -1;
    vyrFsLoader_GetStatus(loader, &status);
    EXPECT_EQ(status, VYRFS_LOADER_STATUS_STOP);
    vyrFsLoader_Destroy(loader);
}

TEST_F(FsLoader, StopSyncFinishesAQueuedLoadOnTheCaller) {
    const std::string path = dir_.write("f.bin", fstest::patternBytes(4096));
    VyrFsLoaderHn loader = nullptr;
    ASSERT_EQ(vyrFsLoader_Create(&loader), 0);
    std::vector<unsigned char> buffer(4096);
    ASSERT_EQ(vyrFsLoader_Load(loader, nullptr, path.c_str(), 0, 4096, buffer.data(), 4096), 0);
    EXPECT_EQ(vyrFsLoader_StopSync(loader), 1);
    VyrFsLoaderStatus status = -1;
    vyrFsLoader_GetStatus(loader, &status);
    EXPECT_EQ(status, VYRFS_LOADER_STATUS_STOP);
    int32_t used = -1;
    vyrFsIo_GetFileHandleUsage(&used, nullptr, nullptr);
    EXPECT_EQ(used, 0);
    vyrFsLoader_Destroy(loader);
}

TEST_F(FsLoader, CloseAfterOffKeepsTheFileForWhoeverTakesIt) {
    const std::string path = dir_.write("f.bin", fstest::patternBytes(100));
    VyrFsLoaderHn loader = nullptr;
    ASSERT_EQ(vyrFsLoader_Create(&loader), 0);
    ASSERT_EQ(vyrFsLoader_SetCloseFile(loader, 0), 0);
    unsigned char buffer[10];
    ASSERT_EQ(vyrFsLoader_Load(loader, nullptr, path.c_str(), 0, 10, buffer, 10), 0);
    ASSERT_EQ(waitFor(loader), VYRFS_LOADER_STATUS_COMPLETE);
    // the next range reuses the open file
    ASSERT_EQ(vyrFsLoader_LoadRange(loader, 50, 10, buffer, 10), 0);
    ASSERT_EQ(waitFor(loader), VYRFS_LOADER_STATUS_COMPLETE);
    EXPECT_EQ(std::memcmp(buffer, fstest::patternBytes(100).data() + 50, 10), 0);
    int64_t size = 0;
    ASSERT_EQ(vyrFsLoader_GetFileSize(loader, &size), 0);
    EXPECT_EQ(size, 100);
    VyrFsIoFileHn file = nullptr;
    ASSERT_EQ(vyrFsLoader_GetFileHandle(loader, &file), 0);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(vyrFsLoader_Destroy(loader), 0);
    int32_t used = 0;
    vyrFsIo_GetFileHandleUsage(&used, nullptr, nullptr);
    EXPECT_EQ(used, 1);  // still open: it belongs to the taker now
    vyrFsIoWin_GetInterface()->Close(file);
}

TEST_F(FsLoader, HigherPriorityLoaderRunsFirst) {
    const std::string path = dir_.write("f.bin", fstest::patternBytes(64));
    VyrFsLoaderHn low = nullptr, high = nullptr;
    ASSERT_EQ(vyrFsLoader_Create(&low), 0);
    ASSERT_EQ(vyrFsLoader_Create(&high), 0);
    vyrFsLoader_SetPriority(high, 5);
    static std::string order;
    order.clear();
    vyrFsLoader_SetLoadEndCallback(
        low, [](void*, VyrFsLoaderHn) { order += 'L'; }, nullptr);
    vyrFsLoader_SetLoadEndCallback(
        high, [](void*, VyrFsLoaderHn) { order += 'H'; }, nullptr);
    unsigned char a[64], b[64];
    ASSERT_EQ(vyrFsLoader_Load(low, nullptr, path.c_str(), 0, 64, a, 64), 0);
    ASSERT_EQ(vyrFsLoader_Load(high, nullptr, path.c_str(), 0, 64, b, 64), 0);
    waitFor(low);
    waitFor(high);
    EXPECT_EQ(order, "HL");
    // Raising the priority of a queued load re-orders it at once.
    order.clear();
    vyrFsLoader_SetPriority(high, 0);
    ASSERT_EQ(vyrFsLoader_Load(high, nullptr, path.c_str(), 0, 64, b, 64), 0);
    ASSERT_EQ(vyrFsLoader_Load(low, nullptr, path.c_str(), 0, 64, a, 64), 0);
    vyrFsLoader_SetPriority(low, 9);
    waitFor(low);
    waitFor(high);
    EXPECT_EQ(order, "LH");
    vyrFsLoader_Destroy(low);
    vyrFsLoader_Destroy(high);
}

TEST_F(FsLoader, IoEventsDescribeTheLoad) {
    const std::string path = dir_.write("f.bin", fstest::patternBytes(64));
    static std::string kinds;
    static int64_t readOffset = -1;
    kinds.clear();
    vyrFsLoader_SetIoEventCallback(
        [](void*, int32_t, int32_t event, int32_t, const char*, int64_t offset, int64_t, const char*, int64_t,
           VyrFsBinderHn, int32_t) {
            kinds += static_cast<char>('0' + event);
            if (event == 6)
                readOffset = offset;
        },
        nullptr);
    VyrFsLoaderHn loader = nullptr;
    ASSERT_EQ(vyrFsLoader_Create(&loader), 0);
    unsigned char buffer[16];
    ASSERT_EQ(vyrFsLoader_Load(loader, nullptr, path.c_str(), 8, 16, buffer, 16), 0);
    waitFor(loader);
    EXPECT_EQ(kinds, "2456789");
    EXPECT_EQ(readOffset, 8);
    vyrFsLoader_Destroy(loader);
}

TEST_F(FsLoader, ArgumentErrorsAndBusyStateAreReported) {
    ErrorCapture errors;
    EXPECT_EQ(vyrFsLoader_Load(nullptr, nullptr, "x", 0, 1, nullptr, 1), -2);
    EXPECT_TRUE(errors.has("E2008071728:Invalid parameter."));
    VyrFsLoaderHn loader = nullptr;
    ASSERT_EQ(vyrFsLoader_Create(&loader), 0);
    unsigned char buffer[8];
    EXPECT_EQ(vyrFsLoader_Load(loader, nullptr, "x", 0, 3000000000LL, buffer, 8), -2);
    EXPECT_TRUE(errors.has("E2009051110:Can not load over 2GB size at a time."));
    EXPECT_EQ(vyrFsLoader_SetReadChannel(loader, 2), -2);
    EXPECT_TRUE(errors.has("E2012030211:Invalid parameter."));
    EXPECT_EQ(vyrFsLoader_SetReadUnitSize(loader, 0), -2);
    const std::string tooLong(300, 'p');  // the loaders' paths hold 256 bytes here
    EXPECT_EQ(vyrFsLoader_SetFile(loader, nullptr, tooLong.c_str()), -1);
    EXPECT_TRUE(errors.has("E2008092451:Can not store path. (Increase max_path of VyrFsConfig.)"));
    VyrFsBinderHn binder = nullptr;
    ASSERT_EQ(vyrFsBinder_Create(&binder), 0);
    EXPECT_EQ(vyrFsLoader_LoadById(loader, binder, 7, 0, 8, buffer, 8), -1);  // content ids need an archive
    EXPECT_TRUE(errors.has("E2008082702:Specified file ID was not found in the binder. (ID = 7)"));
    VyrFsLoaderStatus failed = 0;
    vyrFsLoader_GetStatus(loader, &failed);
    EXPECT_EQ(failed, VYRFS_LOADER_STATUS_ERROR);
    vyrFsBinder_Destroy(binder);
    const std::string path = dir_.write("f.bin", fstest::patternBytes(8));
    ASSERT_EQ(vyrFsLoader_Load(loader, nullptr, path.c_str(), 0, 8, buffer, 8), 0);
    EXPECT_EQ(vyrFsLoader_Load(loader, nullptr, path.c_str(), 0, 8, buffer, 8), -1);
    EXPECT_TRUE(errors.has("E2008071750:Load function has been called though previous request remains."));
    EXPECT_EQ(vyrFsLoader_ClearFile(loader), -1);
    EXPECT_TRUE(errors.has("E2017100627:Can not execute this function while loading."));
    waitFor(loader);
    VyrFsLoaderStatus status = 0;
    EXPECT_EQ(vyrFsLoader_GetStatus(nullptr, &status), -2);
    EXPECT_EQ(status, VYRFS_LOADER_STATUS_ERROR);
    vyrFsLoader_Destroy(loader);
}

TEST_F(FsLoader, FullPoolFallsBackToTheAllocator) {
    ErrorCapture errors;
    std::vector<VyrFsLoaderHn> loaders(4);
    for (auto& l : loaders) {
        ASSERT_EQ(vyrFsLoader_Create(&l), 0);
    }
    VyrFsLoaderHn extra = nullptr;
    EXPECT_EQ(vyrFsLoader_Create(&extra), -1);
    EXPECT_TRUE(
        errors.has("E2008070931:Can not allocate loader handle. (Increase num_loaders of VyrFsConfig.)"));
    static int allocations = 0;
    allocations = 0;
    vyrFsLoader_SetAllocator(
        [](void*, int32_t size) {
            ++allocations;
            return std::malloc(static_cast<size_t>(size));
        },
        [](void*, void* p) {
            --allocations;
            std::free(p);
        },
        nullptr);
    ASSERT_EQ(vyrFsLoader_Create(&extra), 0);
    EXPECT_EQ(allocations, 1);
    const std::string path = dir_.write("f.bin", fstest::patternBytes(40));
    unsigned char buffer[40];
    ASSERT_EQ(vyrFsLoader_Load(extra, nullptr, path.c_str(), 0, 40, buffer, 40), 0);
    EXPECT_EQ(waitFor(extra), VYRFS_LOADER_STATUS_COMPLETE);
    int32_t used = -1;
    vyrFsIo_GetFileHandleUsage(&used, nullptr, nullptr);
    EXPECT_EQ(used, 0);  // opened into its own storage, not the pool
    vyrFsLoader_Destroy(extra);
    EXPECT_EQ(allocations, 0);
    int32_t inUse = 0, peak = 0, capacity = 0;
    vyrFsLoader_GetNumUsedLoaders(&inUse, &peak, &capacity);
    EXPECT_EQ(inUse, 4);
    EXPECT_EQ(capacity, 4);
}

TEST_F(FsLoader, CallerWorkHoldsTheLoader) {
    int32_t size = 0;
    ASSERT_EQ(vyrFsLoader_CalculateWorkSize(&size), 0);
    EXPECT_EQ(size, 560 + 256 + 520);
    std::vector<unsigned char> work(static_cast<size_t>(size));
    VyrFsLoaderHn loader = nullptr;
    ASSERT_EQ(vyrFsLoader_CreateWithWork(&loader, work.data(), size), 0);
    const std::string path = dir_.write("f.bin", fstest::patternBytes(40));
    unsigned char buffer[40];
    ASSERT_EQ(vyrFsLoader_Load(loader, nullptr, path.c_str(), 0, 40, buffer, 40), 0);
    EXPECT_EQ(waitFor(loader), VYRFS_LOADER_STATUS_COMPLETE);
    vyrFsLoader_Destroy(loader);
    ErrorCapture errors;
    EXPECT_EQ(vyrFsLoader_CreateWithWork(&loader, work.data(), size - 1), -1);
    EXPECT_EQ(vyrFsLoader_CreateWithWork(&loader, nullptr, 5), -2);
    EXPECT_TRUE(errors.has("E2023070302:Invalid parameter."));
}

TEST_F(FsLoader, ReadLimitSlowsLoadsToTheBudget) {
    vyrFsReadLimiter_SetLimit(1, 1024);
    const std::string path = dir_.write("f.bin", fstest::patternBytes(4096));
    VyrFsLoaderHn loader = nullptr;
    ASSERT_EQ(vyrFsLoader_Create(&loader), 0);
    ASSERT_EQ(vyrFsLoader_SetReadChannel(loader, 1), 0);
    std::vector<unsigned char> buffer(4096);
    ASSERT_EQ(vyrFsLoader_Load(loader, nullptr, path.c_str(), 0, 4096, buffer.data(), 4096), 0);
    for (int i = 0; i < 10; ++i) {
        vyrFsLoader_ExecuteMain();  // no limiter update here: the budget stays spent
    }
    int32_t progress = 0;
    vyrFsLoader_GetProgress(loader, &progress, nullptr);
    EXPECT_EQ(progress, 1024);
    vyrFsReadLimiter_SetLimit(1, 2147483647);
    EXPECT_EQ(waitFor(loader), VYRFS_LOADER_STATUS_COMPLETE);
    EXPECT_EQ(buffer, fstest::patternBytes(4096));
    vyrFsLoader_Destroy(loader);
}

}  // namespace
