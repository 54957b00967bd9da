#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/base/VyrFsHeap.h"
#include "runtime/fs/VyrFsBinder.h"
#include "runtime/fs/VyrFsGroupLoader.h"
#include "runtime/fs/VyrFsLibrary.h"
#include "runtime/fs/VyrFsLoader.h"
#include "runtime/fs/VyrFsStdio.h"
#include "runtime/fs/tests/FsTestSupport.h"

using fstest::ErrorCapture;
using fstest::ScratchDir;

namespace {

int g_allocations = 0;
void* countingAlloc(void*, uint32_t size) {
    ++g_allocations;
    return std::malloc(size);
}
void countingFree(void*, void* p) {
    if (p != nullptr)
        --g_allocations;
    std::free(p);
}

VyrFsConfig configFor(int32_t model) {
    VyrFsConfig config;
    vyrFs_SetDefaultConfig(&config);
    config.thread_model = model;
    config.num_installers = 1;
    return config;
}

class FsLibraryModels : public ::testing::TestWithParam<int32_t> {
protected:
    void TearDown() override {
        if (vyrFs_IsInitialized() != 0) {
            vyrFs_FinalizeLibrary();
        }
    }
    ScratchDir dir_;
};

TEST_P(FsLibraryModels, LoadsWriteAndCopyInEveryThreadModel) {
    const VyrFsConfig config = configFor(GetParam());
    int32_t size = 0;
    ASSERT_EQ(vyrFs_CalculateWorkSizeForLibrary(&config, &size), 0);
    std::vector<unsigned char> work(static_cast<size_t>(size) + 1);
    // An unaligned start must work: the library aligns its modules itself.
    ASSERT_EQ(vyrFs_InitializeLibrary(&config, work.data() + 1, size), 0);
    EXPECT_EQ(vyrFs_IsInitialized(), 1);

    const auto bytes = fstest::patternBytes(50000, 41);
    const std::string path = dir_.write("lib/data.bin", bytes);
    VyrFsBinderHn binder = nullptr;
    ASSERT_EQ(vyrFsBinder_Create(&binder), 0);
    uint32_t id = 0;
    char directoryWork[88];
    ASSERT_EQ(vyrFsBinder_BindDirectory(binder, nullptr, dir_.file("lib").c_str(), directoryWork, 88, &id),
              0);
    VyrFsLoaderHn loader = nullptr;
    ASSERT_EQ(vyrFsLoader_Create(&loader), 0);
    std::vector<unsigned char> buffer(bytes.size());
    ASSERT_EQ(vyrFsLoader_Load(loader, binder, "data.bin", 0, 50000, buffer.data(), 50000), 0);
    VyrFsLoaderStatus status = -1;
    ASSERT_EQ(vyrFsLoader_WaitForEnd(loader, &status), 0);
    EXPECT_EQ(status, VYRFS_LOADER_STATUS_COMPLETE);
    EXPECT_EQ(buffer, bytes);

    VyrFsStdioHn out = vyrFsStdio_OpenFile(nullptr, dir_.file("out.txt").c_str(), "w");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(vyrFsStdio_WriteFile(out, 3, "abc", 3), 3);
    vyrFsStdio_CloseFile(out);
    const auto written = fstest::readAll(dir_.file("out.txt"));
    EXPECT_EQ(std::string(written.begin(), written.end()), "abc");

    int32_t used = 0, peak = 0, limit = 0;
    vyrFs_GetNumUsedLoaders(&used, &peak, &limit);
    EXPECT_EQ(used, 1);
    EXPECT_EQ(limit, 16);
    vyrFs_GetNumUsedBinders(&used, nullptr, &limit);
    EXPECT_EQ(used, 1);
    vyrFs_GetNumUsedFiles(nullptr, nullptr, &limit);
    EXPECT_EQ(limit, 17);
    // Finalising with a loader and a binder still alive destroys them.
    EXPECT_EQ(vyrFs_FinalizeLibrary(), 0);
    EXPECT_EQ(vyrFs_IsInitialized(), 0);
}

INSTANTIATE_TEST_SUITE_P(ThreadModels, FsLibraryModels, ::testing::Values(0, 1, 2, 3));

class FsLibrary : public ::testing::Test {
protected:
    void TearDown() override {
        if (vyrFs_IsInitialized() != 0) {
            vyrFs_FinalizeLibrary();
        }
        vyrFs_SetUserMallocFunction(nullptr, nullptr);
        vyrFs_SetUserFreeFunction(nullptr, nullptr);
    }
};

TEST_F(FsLibrary, NullWorkComesFromTheRegisteredAllocator) {
    ErrorCapture errors;
    EXPECT_EQ(vyrFs_InitializeLibrary(nullptr, nullptr, 0), -3);
    EXPECT_TRUE(errors.has("E2009071602:Failed to allocate memory."));
    EXPECT_EQ(vyrFs_IsInitialized(), 0);

    g_allocations = 0;
    ASSERT_EQ(vyrFs_SetUserMallocFunction(countingAlloc, nullptr), 0);
    ASSERT_EQ(vyrFs_SetUserFreeFunction(countingFree, nullptr), 0);
    ASSERT_EQ(vyrFs_InitializeLibrary(nullptr, nullptr, 0), 0);
    EXPECT_EQ(g_allocations, 1);
    // Binders created by the library's heap work without caller memory.
    VyrFsBinderHn binder = nullptr;
    ASSERT_EQ(vyrFsBinder_Create(&binder), 0);
    uint32_t id = 0;
    ASSERT_EQ(vyrFsBinder_BindDirectory(binder, nullptr, "/tmp", nullptr, 0, &id), 0);
    EXPECT_EQ(g_allocations, 2);
    ASSERT_EQ(vyrFs_FinalizeLibrary(), 0);
    EXPECT_EQ(g_allocations, 0);
}

TEST_F(FsLibrary, ConfigurationIsChecked) {
    ErrorCapture errors;
    VyrFsConfig config = configFor(2);
    config.version = 0;
    EXPECT_EQ(vyrFs_InitializeLibrary(&config, nullptr, 0), -1);
    EXPECT_TRUE(
        errors.has("E2020092402F:The linked library version is more recent than VYR File System header "
                   "version. Please update VYR File System header."));
    config = configFor(2);
    config.version_string = "2.88.12";
    EXPECT_EQ(vyrFs_InitializeLibrary(&config, nullptr, 0), -1);
    EXPECT_TRUE(
        errors.has("E2013031201F:Mismatch between header version and linked library version. (Library "
                   "version is 2.88.13, but the specified version is 2.88.12.)"));
    config = configFor(2);
    config.max_files = -1;
    EXPECT_EQ(vyrFs_InitializeLibrary(&config, nullptr, 0), -2);
    EXPECT_TRUE(errors.has("E2008072811:Invalid parameter."));
    int32_t size = 0;
    EXPECT_EQ(vyrFs_CalculateWorkSizeForLibrary(nullptr, nullptr), -2);
    EXPECT_TRUE(errors.has("E2009070701:Invalid parameter."));
    ASSERT_EQ(vyrFs_CalculateWorkSizeForLibrary(nullptr, &size), 0);
    std::vector<unsigned char> work(static_cast<size_t>(size));
    EXPECT_EQ(vyrFs_InitializeLibrary(nullptr, work.data(), size - 1), -3);
    EXPECT_TRUE(errors.has("E2009071603:Insufficient buffer size."));
    EXPECT_EQ(vyrFs_IsInitialized(), 0);
}

TEST_F(FsLibrary, MaxPathZeroIsWarnedAndRaisedTo44) {
    ErrorCapture errors;
    VyrFsConfig config = configFor(2);
    config.max_path = 0;
    int32_t size = 0;
    ASSERT_EQ(vyrFs_CalculateWorkSizeForLibrary(&config, &size), 0);
    std::vector<unsigned char> work(static_cast<size_t>(size));
    ASSERT_EQ(vyrFs_InitializeLibrary(&config, work.data(), size), 0);
    EXPECT_TRUE(errors.has("W2008091620:max_path of VyrFsConfig should be more than 0."));
    EXPECT_EQ(vyrFsLoader_GetMaxPath(), 44);
    EXPECT_EQ(vyrFs_FinalizeLibrary(), 0);  // before the work goes away
}

TEST_F(FsLibrary, ReferencesKeepTheLibraryInitialised) {
    ErrorCapture errors;
    ASSERT_EQ(vyrFs_SetUserMallocFunction(countingAlloc, nullptr), 0);
    ASSERT_EQ(vyrFs_SetUserFreeFunction(countingFree, nullptr), 0);
    ASSERT_EQ(vyrFs_InitializeLibrary(nullptr, nullptr, 0), 0);
    EXPECT_EQ(vyrFs_InitializeLibrary(nullptr, nullptr, 0), -1);
    EXPECT_TRUE(errors.has("E2008072813:vyrFs_Initialize function has been called twice."));
    vyrFs_AddLibraryReference();
    EXPECT_EQ(vyrFs_FinalizeLibrary(), -1);
    EXPECT_TRUE(errors.has("E2011102801:VYR File System Library still used from other libraries."));
    EXPECT_EQ(vyrFs_IsInitialized(), 1);
    vyrFs_RemoveLibraryReference();
    vyrFs_RemoveLibraryReference();
    EXPECT_TRUE(errors.has("E2011102800:Reference counter has been already 0."));
    EXPECT_EQ(vyrFs_FinalizeLibrary(), 0);
    EXPECT_EQ(vyrFs_FinalizeLibrary(), -1);
    EXPECT_TRUE(
        errors.has("E2008072816:vyrFs_FinalizeLibrary function has been called before "
                   "vyrFs_InitializeLibrary function."));
}

TEST_F(FsLibrary, SettingsBeforeInitialisationOnly) {
    ErrorCapture errors;
    ASSERT_EQ(vyrFs_SetUserMallocFunction(countingAlloc, nullptr), 0);
    ASSERT_EQ(vyrFs_SetUserFreeFunction(countingFree, nullptr), 0);
    EXPECT_EQ(vyrFs_SetFileAccessThreadStackSize(-1), -1);
    EXPECT_TRUE(errors.has("E2020021822:Invalid parameter."));
    ASSERT_EQ(vyrFs_InitializeLibrary(nullptr, nullptr, 0), 0);
    EXPECT_EQ(vyrFs_SetBindFileMode(2), -1);
    EXPECT_TRUE(errors.has("E2014071423:The function must be called BEFORE the initialization."));
    EXPECT_EQ(vyrFs_SetFileAccessThreadStackSize(65536), -1);
    EXPECT_TRUE(
        errors.has("E2020021821:vyrFs_SetFileAccessThreadStackSize must call before initialization."));
    EXPECT_EQ(vyrFsGroupLoader_SetNumLoadersPerGroupLoader(4), -1);
    EXPECT_TRUE(errors.has("E2012121802:VYR File System has already been initialized."));
    EXPECT_EQ(vyrFs_SetOpenRetryMode(1), -2);
    EXPECT_TRUE(errors.has("E2008080401:Invalid parameter."));
    EXPECT_EQ(vyrFs_SetDeviceEnabled(8, 1), -2);
    EXPECT_TRUE(errors.has("E2020031770:Invalid parameter."));
    EXPECT_EQ(vyrFs_SetReadLimit(2, 10), -2);
    EXPECT_TRUE(errors.has("E2012030107:Invalid parameter."));
    EXPECT_EQ(vyrFs_SetPathSlashMode(2), -1);
    EXPECT_EQ(vyrFs_NotImplemented(), -1);
    EXPECT_TRUE(errors.has("E2008091911:Function not implemented."));
    EXPECT_STREQ(vyrFs_GetVersionString(), "2.88.13");
    EXPECT_EQ(
        std::string(vyrFs_GetIdentificationText()).rfind("\nVYR File System(LE)/PCx64 Ver.2.88.13 Build:", 0),
        0u);
}

TEST_F(FsLibrary, ThreadQueriesNeedThreads) {
    ErrorCapture errors;
    int32_t priority = 0;
    EXPECT_EQ(vyrFs_GetServerThreadPriority(&priority), -6);
    EXPECT_TRUE(errors.has("E2011051311:Initialize the library before calling this function."));
    ASSERT_EQ(vyrFs_SetUserMallocFunction(countingAlloc, nullptr), 0);
    ASSERT_EQ(vyrFs_SetUserFreeFunction(countingFree, nullptr), 0);
    VyrFsConfig single = configFor(2);
    ASSERT_EQ(vyrFs_InitializeLibrary(&single, nullptr, 0), 0);
    EXPECT_EQ(vyrFs_GetFileAccessThreadPriority(&priority), -1);
    EXPECT_TRUE(errors.has("E2011010503:This function is available only on multithread framework."));
    EXPECT_EQ(vyrFs_GetServerThreadPriority(&priority), -1);
    EXPECT_TRUE(errors.has("E2011051312:This function is available only on multithread framework."));
    ASSERT_EQ(vyrFs_FinalizeLibrary(), 0);

    ASSERT_EQ(vyrFs_SetUserMallocFunction(countingAlloc, nullptr), 0);
    ASSERT_EQ(vyrFs_SetUserFreeFunction(countingFree, nullptr), 0);
    VyrFsConfig multi = configFor(0);
    ASSERT_EQ(vyrFs_InitializeLibrary(&multi, nullptr, 0), 0);
    ASSERT_EQ(vyrFs_GetFileAccessThreadPriority(&priority), 0);
    EXPECT_EQ(priority, 2);  // highest
    ASSERT_EQ(vyrFs_GetMemoryFileSystemThreadPriority(&priority), 0);
    EXPECT_EQ(priority, -2);  // lowest
    ASSERT_EQ(vyrFs_GetDataDecompressionThreadPriority(&priority), 0);
    EXPECT_EQ(priority, -2);
    EXPECT_EQ(vyrFs_GetServerThreadPriority(&priority), 0);
}

TEST_F(FsLibrary, GroupsDoNotNest) {
    ErrorCapture errors;
    static std::string seen;
    seen.clear();
    vyrFs_SetBeginGroupCallback([](const char* g, const char* a) { seen += std::string("+") + g + "/" + a; });
    vyrFs_SetEndGroupCallback([](const char* g, const char* a) { seen += std::string("-") + g + "/" + a; });
    EXPECT_EQ(vyrFs_EndGroup(), -1);
    EXPECT_TRUE(errors.has("E2008092502:vyrFs_EndGroup has been called before vyrFs_BeginGroup."));
    ASSERT_EQ(vyrFs_BeginGroup("voices", "stream"), 0);
    EXPECT_EQ(vyrFs_BeginGroup("other", "x"), -1);
    EXPECT_TRUE(errors.has("E2008092501:vyrFs_BeginGroup has been called before vyrFs_EndGroup."));
    ASSERT_EQ(vyrFs_EndGroup(), 0);
    EXPECT_EQ(seen, "+voices/stream-voices/stream");
    vyrFs_SetBeginGroupCallback(nullptr);
    vyrFs_SetEndGroupCallback(nullptr);
}

TEST(FsMemoryFilePath, MakeAndParseRoundTrip) {
    ErrorCapture errors;
    char path[64];
    EXPECT_EQ(vyrFs_MakeMemoryFilePath(0x1000, 0x20, path, 43), -2);
    EXPECT_TRUE(errors.has("E2010111602:Length of path is insufficient."));
    ASSERT_EQ(vyrFs_MakeMemoryFilePath(0x1000, 0x20, path, 44), 0);
    EXPECT_STREQ(path, "VYRFSMEM:/0000000000001000.0000000000000020");
    EXPECT_EQ(vyrFs_MakeMemoryFilePath(0x1000, -1, path, 64), -2);
    EXPECT_TRUE(errors.has("E2010111691:Invalid parameter."));
    EXPECT_EQ(vyrFs_IsMemoryFilePath(path, 44), 1);
    EXPECT_EQ(vyrFs_IsMemoryFilePath(path, 43), 0);
    uint64_t address = 0;
    int64_t size = 0;
    ASSERT_EQ(vyrFs_ParseMemoryFilePath(path, 44, &address, &size), 0);
    EXPECT_EQ(address, 0x1000u);
    EXPECT_EQ(size, 0x20);
    const char* badSize = "VYRFSMEM:/0000000000001000.zzzzzzzzzzzzzzzzzzzzzzz";
    EXPECT_EQ(vyrFs_ParseMemoryFilePath(badSize, 51, &address, &size), -2);
    EXPECT_TRUE(errors.has("E2011051112:Invalid memory size."));
    const char* badAddress = "VYRFSMEM:/.000000000000000000000000000000000000000";
    EXPECT_EQ(vyrFs_ParseMemoryFilePath(badAddress, 51, &address, &size), -2);
    EXPECT_TRUE(errors.has("E2011051111:Invalid memory address."));
    EXPECT_EQ(vyrFs_ParseMemoryFilePath("plain/path/that/is/long/enough/for/the/test/x", 46, &address, &size),
              -2);
    EXPECT_TRUE(errors.has("E2011051108:Invalid memory file path."));
}

TEST(FsGroupLoader, SystemSettingsAndLoadedFlags) {
    ErrorCapture errors;
    ASSERT_EQ(vyrFsGroupLoader_SetNumLoadersPerGroupLoader(0), 0);
    EXPECT_EQ(vyrFsGroupLoader_GetNumLoadersPerGroupLoader(), 8);
    EXPECT_EQ(vyrFsGroupLoader_CalculateNumNodes(2), 16);
    int32_t size = 0;
    ASSERT_EQ(vyrFsGroupLoader_CalculateWorkSize(1, 8, &size), 0);
    std::vector<unsigned char> work(static_cast<size_t>(size));
    ASSERT_EQ(vyrFsGroupLoader_Initialize(1, 8, work.data(), size), 0);
    GroupFileInfo info{};
    info.id_and_flags = 5 | VYRFS_GROUP_FILE_LOADED;
    int32_t loaded = 0;
    ASSERT_EQ(vyrFsGroupLoader_IsLoaded(&info, &loaded), 0);
    EXPECT_EQ(loaded, 1);
    ASSERT_EQ(vyrFsGroupLoader_SetUseLoadedFlag(0), 0);
    EXPECT_EQ(vyrFsGroupLoader_IsLoaded(&info, &loaded), -1);
    EXPECT_TRUE(errors.has("E2014091701:UseLoadedFlag is FALSE, IsLoaded() cannot used."));
    VyrFsGroupLoaderHn handle = nullptr;
    VyrFsBinderHn someBinder = reinterpret_cast<VyrFsBinderHn>(&info);
    EXPECT_EQ(vyrFsGroupLoader_CreateFromBinderHn(someBinder, "", nullptr, &handle), -2);
    EXPECT_TRUE(errors.has("E2012100303:invalid parameter(*groupname:\\0)."));
    EXPECT_EQ(vyrFsGroupLoader_Create(someBinder, "g", nullptr, &handle), -1);
    EXPECT_TRUE(errors.has("E2012121082:Binder has no QRV info."));
    EXPECT_EQ(handle, nullptr);
    int32_t status = 0;
    EXPECT_EQ(vyrFsGroupLoader_GetStatus(nullptr, &status), -2);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(vyrFsGroupLoader_LimitNumPreparingFiles(nullptr, -1), -2);
    EXPECT_TRUE(errors.has("E2012100305:invalid parameter(nfile_per_server:-1)."));
    ASSERT_EQ(vyrFsGroupLoader_Finalize(), 0);
    EXPECT_EQ(vyrFsGroupLoader_Finalize(), -1);
    EXPECT_TRUE(errors.has("E2008121503:VyrFsGroupLoader is finalized before initialization."));
}

}  // namespace
