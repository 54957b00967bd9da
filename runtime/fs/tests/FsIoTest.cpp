#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/fs/VyrFsIo.h"
#include "runtime/fs/VyrFsMap.h"
#include "runtime/fs/VyrFsPath.h"
#include "runtime/fs/VyrFsReadDevice.h"
#include "runtime/fs/tests/FsTestSupport.h"

using fstest::ErrorCapture;
using fstest::ScratchDir;

namespace {

const VyrFsIoInterface* native() {
    return vyrFsIoWin_GetInterface();
}

// A file-handle pool for the tests of one fixture.
class FsIoNative : public ::testing::Test {
protected:
    void SetUp() override {
        work_.resize(static_cast<size_t>(vyrFsIo_CalculateWorkSize(4)));
        ASSERT_EQ(vyrFsIo_Initialize(4, work_.data(), static_cast<int32_t>(work_.size())), 0);
    }
    void TearDown() override { vyrFsIo_Finalize(); }

    std::vector<unsigned char> work_;
    ScratchDir dir_;
};

TEST_F(FsIoNative, ReadsAreClampedToBufferAndFileEnd) {
    const auto bytes = fstest::patternBytes(100);
    const std::string path = dir_.write("a.bin", bytes);
    VyrFsIoFileHn file = nullptr;
    ASSERT_EQ(native()->Open(path.c_str(), VYRFSIO_OPEN_EXISTING, VYRFSIO_ACCESS_READ, &file), 0);
    int64_t size = 0;
    ASSERT_EQ(native()->GetFileSize(file, &size), 0);
    EXPECT_EQ(size, 100);

    unsigned char buffer[64];
    std::memset(buffer, 0xCC, sizeof(buffer));
    // buffer smaller than the request: only the buffer's size moves
    ASSERT_EQ(native()->Read(file, 10, 80, buffer, 32), 0);
    int64_t got = -5;
    native()->GetReadSize(file, &got);
    EXPECT_EQ(got, 32);
    EXPECT_EQ(std::memcmp(buffer, bytes.data() + 10, 32), 0);
    EXPECT_EQ(buffer[32], 0xCC);

    // across the end: cut to what the file has
    ASSERT_EQ(native()->Read(file, 90, 64, buffer, 64), 0);
    native()->GetReadSize(file, &got);
    EXPECT_EQ(got, 10);
    EXPECT_EQ(std::memcmp(buffer, bytes.data() + 90, 10), 0);

    // at and past the end: nothing, last-read count 0
    for (int64_t offset : {100, 150}) {
        ASSERT_EQ(native()->Read(file, offset, 16, buffer, 64), 0);
        native()->GetReadSize(file, &got);
        EXPECT_EQ(got, 0);
    }
    EXPECT_EQ(native()->Close(file), 0);
    int32_t used = -1;
    vyrFsIo_GetFileHandleUsage(&used, nullptr, nullptr);
    EXPECT_EQ(used, 0);
}

TEST_F(FsIoNative, OpeningAMissingFileForReadingWarnsOnceAndTakesNoHandle) {
    ErrorCapture errors;
    VyrFsIoFileHn file = nullptr;
    EXPECT_EQ(
        native()->Open(dir_.file("missing.bin").c_str(), VYRFSIO_OPEN_EXISTING, VYRFSIO_ACCESS_READ, &file),
        -1);
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(errors.count("W2007060101:Can not open file. (err = 2, path = "), 1);
    int32_t used = -1;
    vyrFsIo_GetFileHandleUsage(&used, nullptr, nullptr);
    EXPECT_EQ(used, 0);
}

TEST_F(FsIoNative, WritingCreatesMissingFoldersAndTracksTheSize) {
    const std::string path = dir_.file("one/two/out.bin");
    VyrFsIoFileHn file = nullptr;
    ASSERT_EQ(native()->Open(path.c_str(), VYRFSIO_CREATE_ALWAYS, VYRFSIO_ACCESS_WRITE, &file), 0);
    const auto bytes = fstest::patternBytes(300, 7);
    ASSERT_EQ(native()->Write(file, 0, 200, bytes.data(), 300), 0);
    ASSERT_EQ(native()->Write(file, 200, 500, bytes.data() + 200, 100), 0);  // cut to the buffer's 100
    int64_t written = 0, size = 0;
    native()->GetWriteSize(file, &written);
    native()->GetFileSize(file, &size);
    EXPECT_EQ(written, 100);
    EXPECT_EQ(size, 300);
    ASSERT_EQ(native()->Flush(file), 0);
    ASSERT_EQ(native()->Resize(file, 250), 0);
    native()->GetFileSize(file, &size);
    EXPECT_EQ(size, 250);
    native()->Close(file);
    const auto back = fstest::readAll(path);
    ASSERT_EQ(back.size(), 250u);
    EXPECT_TRUE(std::equal(back.begin(), back.end(), bytes.begin()));
}

TEST_F(FsIoNative, FolderCreationRefusesPathsLongerThanItsCopy) {
    ErrorCapture errors;
    std::string path = dir_.path().string();
    while (path.size() < 1100) {
        path += "/abcdefghij";
    }
    path += "/f.bin";
    VyrFsIoFileHn file = nullptr;
    EXPECT_EQ(native()->Open(path.c_str(), VYRFSIO_CREATE_ALWAYS, VYRFSIO_ACCESS_WRITE, &file), -1);
    EXPECT_EQ(errors.count("W2007060101:"), 1);
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "abcdefghij"));  // nothing half-created
}

TEST_F(FsIoNative, OpenModesFollowTheirDispositions) {
    const std::string present = dir_.write("present.bin", fstest::patternBytes(10));
    const std::string absent = dir_.file("absent.bin");
    struct Case {
        int32_t mode;
        bool presentOpens;
        int64_t presentSize;
        bool absentOpens;
    } cases[] = {
        {0, true, 10, true}, {1, true, 0, true},  {2, false, 0, true},   {3, true, 10, false},
        {4, true, 10, true}, {5, true, 0, false}, {10, true, 10, false}, {7, false, 0, false},
    };
    ErrorCapture errors;
    for (const Case& c : cases) {
        dir_.write("present.bin", fstest::patternBytes(10));
        std::filesystem::remove(absent);
        VyrFsIoFileHn file = nullptr;
        const int32_t r = native()->Open(present.c_str(), c.mode, VYRFSIO_ACCESS_READWRITE, &file);
        EXPECT_EQ(r == 0, c.presentOpens) << "mode " << c.mode;
        if (r == 0) {
            int64_t size = -1;
            native()->GetFileSize(file, &size);
            EXPECT_EQ(size, c.presentSize) << "mode " << c.mode;
            native()->Close(file);
        }
        file = nullptr;
        const int32_t a = native()->Open(absent.c_str(), c.mode, VYRFSIO_ACCESS_READWRITE, &file);
        EXPECT_EQ(a == 0, c.absentOpens) << "mode " << c.mode;
        if (a == 0) {
            native()->Close(file);
        }
    }
}

TEST_F(FsIoNative, CallerStorageIsUsedInsteadOfThePool) {
    const std::string path = dir_.write("s.bin", fstest::patternBytes(8));
    alignas(8) unsigned char storage[VYRFSIO_HANDLE_SIZE];
    VyrFsIoFileHn file = reinterpret_cast<VyrFsIoFileHn>(storage);
    ASSERT_EQ(native()->Open(path.c_str(), VYRFSIO_OPEN_EXISTING, VYRFSIO_ACCESS_READ, &file), 0);
    EXPECT_EQ(reinterpret_cast<unsigned char*>(file), storage);
    int32_t used = -1;
    vyrFsIo_GetFileHandleUsage(&used, nullptr, nullptr);
    EXPECT_EQ(used, 0);
    native()->Close(file);
}

TEST_F(FsIoNative, PoolExhaustionIsReported) {
    const std::string path = dir_.write("p.bin", fstest::patternBytes(8));
    ErrorCapture errors;
    VyrFsIoFileHn files[4] = {};
    for (auto& f : files) {
        ASSERT_EQ(native()->Open(path.c_str(), VYRFSIO_OPEN_EXISTING, VYRFSIO_ACCESS_READ, &f), 0);
    }
    VyrFsIoFileHn extra = nullptr;
    EXPECT_EQ(native()->Open(path.c_str(), VYRFSIO_OPEN_EXISTING, VYRFSIO_ACCESS_READ, &extra), -1);
    EXPECT_TRUE(errors.has("E2008070911:Can not allocate file handle. (Increase max_files of VyrFsConfig.)"));
    int32_t used = 0, peak = 0, capacity = 0;
    vyrFsIo_GetFileHandleUsage(&used, &peak, &capacity);
    EXPECT_EQ(used, 4);
    EXPECT_EQ(peak, 4);
    EXPECT_EQ(capacity, 4);
    for (auto& f : files) {
        native()->Close(f);
    }
}

TEST_F(FsIoNative, RenameNeverReplacesAndRemoveReportsFailure) {
    ErrorCapture errors;
    const std::string a = dir_.write("a.txt", {'a'});
    const std::string b = dir_.write("b.txt", {'b'});
    EXPECT_EQ(native()->Rename(a.c_str(), b.c_str()), -1);
    EXPECT_TRUE(errors.has("W2015091155:"));
    EXPECT_EQ(fstest::readAll(b), std::vector<unsigned char>{'b'});
    const std::string c = dir_.file("c.txt");
    EXPECT_EQ(native()->Rename(a.c_str(), c.c_str()), 0);
    EXPECT_EQ(fstest::readAll(c), std::vector<unsigned char>{'a'});
    int32_t exists = -1;
    native()->Exists(a.c_str(), &exists);
    EXPECT_EQ(exists, 0);
    native()->Exists(dir_.path().c_str(), &exists);
    EXPECT_EQ(exists, 0);  // a folder is not a file
    EXPECT_EQ(native()->Remove(c.c_str()), 0);
    EXPECT_EQ(native()->Remove(c.c_str()), -1);
    EXPECT_TRUE(errors.has("W2008091031:Can not delete file. (err = 2, path = "));
}

TEST_F(FsIoNative, MappedAddressShowsTheFileAndIsReleasedOnClose) {
    const auto bytes = fstest::patternBytes(5000, 3);
    const std::string path = dir_.write("m.bin", bytes);
    VyrFsIoFileHn file = nullptr;
    ASSERT_EQ(native()->Open(path.c_str(), VYRFSIO_OPEN_EXISTING, VYRFSIO_ACCESS_READ, &file), 0);
    intptr_t address = 0;
    ASSERT_EQ(vyrFsIoWin_GetMappedAddress(file, path.c_str(), &address), 0);
    ASSERT_NE(address, -1);
    EXPECT_EQ(std::memcmp(reinterpret_cast<const void*>(address), bytes.data(), bytes.size()), 0);
    intptr_t again = 0;
    ASSERT_EQ(vyrFsIoWin_GetMappedAddress(file, path.c_str(), &again), 0);
    EXPECT_EQ(again, address);
    native()->Close(file);
}

TEST(FsMap, MapObjectReportsItsFailures) {
    ErrorCapture errors;
    alignas(8) unsigned char work[64];
    EXPECT_EQ(vyrFsMap_Create(nullptr, 64), nullptr);
    EXPECT_TRUE(errors.has("E2011091310:Invalid parameter."));
    EXPECT_EQ(vyrFsMap_Create(work, 63), nullptr);
    EXPECT_TRUE(errors.has("E2011091311:Invalid parameter."));
    VyrFsMapHn map = vyrFsMap_Create(work + 1, 63);  // unaligned work is fine when large enough
    EXPECT_EQ(map, nullptr);
    map = vyrFsMap_Create(work, 64);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(map) % 32, 0u);
    EXPECT_EQ(vyrFsMap_MapFile(map, "/nonexistent/vyrfs/file"), 0);
    EXPECT_TRUE(errors.has("E2011091315:Failed in CreateFile() err = 2."));
    EXPECT_EQ(vyrFsMap_GetAddress(map), nullptr);
    EXPECT_EQ(vyrFsMap_GetFileSize(map), 0);
    vyrFsMap_Destroy(map);
}

TEST(FsIoMem, MemoryFilePathsNameBlocksOfMemory) {
    ErrorCapture errors;
    static const char block[] = "0123456789ABCDEF";
    char path[64];
    std::snprintf(path, sizeof(path), "VYRFSMEM:/%016llX.%016llX",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(block)), 16ull);
    const VyrFsIoInterface* mem = vyrFsIoMem_GetInterface();
    alignas(8) unsigned char storage[VYRFSIO_HANDLE_SIZE];
    VyrFsIoFileHn file = reinterpret_cast<VyrFsIoFileHn>(storage);
    ASSERT_EQ(mem->Open(path, 0, 0, &file), 0);
    int64_t size = 0;
    mem->GetFileSize(file, &size);
    EXPECT_EQ(size, 16);
    char out[32] = {};
    ASSERT_EQ(mem->Read(file, 4, 100, out, 8), 0);
    int64_t got = 0;
    mem->GetReadSize(file, &got);
    EXPECT_EQ(got, 8);
    EXPECT_EQ(std::string(out, 8), "456789AB");
    ASSERT_EQ(mem->Read(file, 12, 100, out, 32), 0);
    mem->GetReadSize(file, &got);
    EXPECT_EQ(got, 4);
    ASSERT_EQ(mem->Read(file, 16, 4, out, 32), 0);
    mem->GetReadSize(file, &got);
    EXPECT_EQ(got, 0);
    EXPECT_EQ(mem->Read(file, -4, 4, out, 32), -1);  // never before the block
    mem->Close(file);
    EXPECT_EQ(mem->Write, nullptr);
    EXPECT_EQ(mem->Remove, nullptr);

    intptr_t rom = 0;
    ASSERT_EQ(vyrFsIoMem_GetRomAddress(nullptr, path, &rom), 0);
    EXPECT_EQ(rom, reinterpret_cast<intptr_t>(block));
}

TEST(FsIoMem, BadAddressesAndSizesAreRefused) {
    ErrorCapture errors;
    const VyrFsIoInterface* mem = vyrFsIoMem_GetInterface();
    alignas(8) unsigned char storage[VYRFSIO_HANDLE_SIZE];
    struct Case {
        const char* path;
        const char* report;
    } cases[] = {
        {"VYRFSMEM:/0000000000000000.0000000000000010", "E2010111522:Invalid memory address."},
        {"VYRFSMEM:", "E2010111522:Invalid memory address."},
        {"VYRFSMEM:/1000", "E2010111523:Invalid memory size."},
        {"VYRFSMEM:/1000.", "E2010111523:Invalid memory size."},
        {"VYRFSMEM:/1000.zz", "E2010111523:Invalid memory size."},
        {"VYRFSMEM:/1000.8000000000000000", "E2010111523:Invalid memory size."},
    };
    for (const Case& c : cases) {
        errors.clear();
        VyrFsIoFileHn file = reinterpret_cast<VyrFsIoFileHn>(storage);
        EXPECT_EQ(mem->Open(c.path, 0, 0, &file), -1) << c.path;
        EXPECT_TRUE(errors.has(c.report)) << c.path;
    }
    VyrFsIoFileHn file = reinterpret_cast<VyrFsIoFileHn>(storage);
    ASSERT_EQ(mem->Open("VYRFSMEM:/1000.10", 0, 0, &file), 0);  // a 16-byte file at 0x1000
    int64_t size = 0;
    mem->GetFileSize(file, &size);
    EXPECT_EQ(size, 16);
    mem->Close(file);
}

class FsSelectIo : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(vyrFsReadDevice_Initialize(0), 0); }
    void TearDown() override {
        vyrFsReadDevice_Finalize();
        vyrFsIo_SetSelectIoCallback(nullptr);
    }
};

TEST_F(FsSelectIo, MemoryPathsGoToDeviceSevenAndOthersToDeviceZero) {
    int32_t id = -5;
    const VyrFsIoInterface* io = nullptr;
    ASSERT_EQ(vyrFsIo_SelectIo("VYRFSMEM:/1000.10", &id, &io), 0);
    EXPECT_EQ(id, 7);
    EXPECT_EQ(io, vyrFsIoMem_GetInterface());
    ASSERT_EQ(vyrFsIo_SelectIo("sound/data.qsk", &id, &io), 0);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(io, vyrFsIoWin_GetInterface());
    ASSERT_EQ(vyrFsIo_SelectIo("VYRFSMEM:/1", &id, &io), 0);  // too short for a memory file
    EXPECT_EQ(id, 0);
}

int32_t userSelector(const char* path, int32_t* id, const VyrFsIoInterface** io) {
    if (std::strncmp(path, "fail", 4) == 0) {
        return 5;
    }
    if (std::strncmp(path, "noio", 4) == 0) {
        *id = 3;
        return 0;
    }
    *id = 2;
    *io = vyrFsIoWin_GetInterface();
    return 0;
}

TEST_F(FsSelectIo, UserSelectorDecidesExceptForMemoryFiles) {
    ErrorCapture errors;
    vyrFsIo_SetSelectIoCallback(userSelector);
    int32_t id = -5;
    const VyrFsIoInterface* io = nullptr;
    ASSERT_EQ(vyrFsIo_SelectIo("plain.bin", &id, &io), 0);
    EXPECT_EQ(id, 2);
    EXPECT_EQ(vyrFsIo_SelectIo("fail.bin", &id, &io), 5);
    EXPECT_EQ(vyrFsIo_SelectIo("noio.bin", &id, &io), -1);
    EXPECT_EQ(id, -1);
    EXPECT_TRUE(errors.has("E2008091602:Invalid I/O interface."));
    ASSERT_EQ(vyrFsIo_SelectIo("VYRFSMEM:/1000.10", &id, &io), 0);
    EXPECT_EQ(id, 7);
}

TEST(FsIoModule, InitialisationChecksItsWork) {
    ErrorCapture errors;
    std::vector<unsigned char> work(static_cast<size_t>(vyrFsIo_CalculateWorkSize(2)));
    EXPECT_EQ(vyrFsIo_Initialize(2, work.data(), static_cast<int32_t>(work.size()) - 1), -3);
    EXPECT_TRUE(errors.has("E2008070903:Failed to allocate memory."));
    EXPECT_FALSE(vyrFsIo_IsInitialized());
    ASSERT_EQ(vyrFsIo_Initialize(2, work.data(), static_cast<int32_t>(work.size())), 0);
    EXPECT_EQ(vyrFsIo_Initialize(2, work.data(), static_cast<int32_t>(work.size())), -1);
    EXPECT_TRUE(errors.has("E2008070901:VyrFsIo is initialized twice."));
    EXPECT_EQ(vyrFsIo_Finalize(), 0);
    EXPECT_EQ(vyrFsIo_Finalize(), -1);
    EXPECT_TRUE(errors.has("E2008070902:VyrFsIo is finalized before initialization."));
}

}  // namespace
