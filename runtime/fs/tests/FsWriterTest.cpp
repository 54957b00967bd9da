#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/fs/VyrFsIo.h"
#include "runtime/fs/VyrFsReadDevice.h"
#include "runtime/fs/VyrFsWriter.h"
#include "runtime/fs/tests/FsTestSupport.h"

using fstest::ErrorCapture;
using fstest::ScratchDir;

namespace {

// The native interface, counting opens and writes, with writes that can be made to fail.
struct CountingIo {
    static inline int opens = 0;
    static inline int writes = 0;
    static inline bool failWrites = false;
    static const VyrFsIoInterface* get() {
        static VyrFsIoInterface io = [] {
            VyrFsIoInterface copy = *vyrFsIoWin_GetInterface();
            copy.Open = [](const char* p, int32_t m, int32_t a, VyrFsIoFileHn* h) -> int32_t {
                ++opens;
                return vyrFsIoWin_GetInterface()->Open(p, m, a, h);
            };
            copy.Write = [](VyrFsIoFileHn h, int64_t o, int64_t s, const void* b, int64_t bs) -> int32_t {
                ++writes;
                return failWrites ? -1 : vyrFsIoWin_GetInterface()->Write(h, o, s, b, bs);
            };
            return copy;
        }();
        return &io;
    }
    static int32_t select(const char*, int32_t* id, const VyrFsIoInterface** io) {
        *id = 0;
        *io = get();
        return 0;
    }
};

class FsWriter : public ::testing::TestWithParam<int32_t> {
protected:
    void SetUp() override {
        CountingIo::opens = CountingIo::writes = 0;
        CountingIo::failWrites = false;
        ioWork_.resize(static_cast<size_t>(vyrFsIo_CalculateWorkSize(4)));
        ASSERT_EQ(vyrFsIo_Initialize(4, ioWork_.data(), static_cast<int32_t>(ioWork_.size())), 0);
        ASSERT_EQ(vyrFsReadDevice_Initialize(GetParam()), 0);
        int32_t size = 0;
        ASSERT_EQ(vyrFsWriter_CalculateWorkSize(2, 256, &size), 0);
        work_.resize(static_cast<size_t>(size));
        ASSERT_EQ(vyrFsWriter_Initialize(2, 256, work_.data(), size), 0);
        vyrFsIo_SetSelectIoCallback(CountingIo::select);
        ASSERT_EQ(vyrFsWriter_Create(&writer_), 0);
    }
    void TearDown() override {
        vyrFsWriter_DestroyAll();
        vyrFsWriter_Finalize();
        vyrFsIo_SetSelectIoCallback(nullptr);
        vyrFsReadDevice_Finalize();
        vyrFsIo_Finalize();
    }
    VyrFsWriterStatus finish() {
        VyrFsWriterStatus status = -1;
        vyrFsWriter_WaitForEnd(writer_, &status);
        return status;
    }

    std::vector<unsigned char> ioWork_, work_;
    VyrFsWriterHn writer_ = nullptr;
    ScratchDir dir_;
};

TEST_P(FsWriter, WritesInUnitsOfOneMebibyte) {
    const auto bytes = fstest::patternBytes(3 * 1048576, 12);
    const std::string path = dir_.file("out/big.bin");
    ASSERT_EQ(vyrFsWriter_WriteFile(writer_, nullptr, path.c_str(), 0, static_cast<int64_t>(bytes.size()),
                                    bytes.data(), static_cast<int64_t>(bytes.size())),
              0);
    EXPECT_EQ(finish(), VYRFS_WRITER_STATUS_COMPLETE);
    EXPECT_EQ(CountingIo::writes, 3);
    int64_t written = 0;
    vyrFsWriter_GetWriteSize(writer_, &written);
    EXPECT_EQ(written, static_cast<int64_t>(bytes.size()));
    EXPECT_EQ(fstest::readAll(path), bytes);
}

TEST_P(FsWriter, WritingAtAnOffsetKeepsTheRestOfTheFile) {
    const std::string path = dir_.write("keep.bin", std::vector<unsigned char>(10, 'x'));
    ASSERT_EQ(vyrFsWriter_WriteFile(writer_, nullptr, path.c_str(), 4, 2, "ab", 2), 0);
    EXPECT_EQ(finish(), VYRFS_WRITER_STATUS_COMPLETE);
    const auto back = fstest::readAll(path);
    EXPECT_EQ(std::string(back.begin(), back.end()), "xxxxabxxxx");
}

TEST_P(FsWriter, DeleteModeRemovesWithoutOpening) {
    ErrorCapture errors;
    ASSERT_EQ(vyrFsWriter_SetDeleteMode(writer_, 1), 0);
    const std::string missing = dir_.file("missing.bin");
    ASSERT_EQ(vyrFsWriter_WriteFile(writer_, nullptr, missing.c_str(), 0, 0, nullptr, 0), 0);
    EXPECT_EQ(finish(), VYRFS_WRITER_STATUS_ERROR);
    EXPECT_TRUE(errors.has("W2018102997:Failed to write '"));
    const std::string present = dir_.write("present.bin", {1, 2, 3});
    ASSERT_EQ(vyrFsWriter_WriteFile(writer_, nullptr, present.c_str(), 0, 0, nullptr, 0), 0);
    EXPECT_EQ(finish(), VYRFS_WRITER_STATUS_COMPLETE);
    EXPECT_FALSE(std::filesystem::exists(present));
    EXPECT_EQ(CountingIo::opens, 0);
}

TEST_P(FsWriter, RenameTargetIsReplacedOnlyAfterASuccessfulClose) {
    const std::string temp = dir_.file("install.tmp");
    std::string targetText = dir_.write("final.bin", {'o', 'l', 'd'});
    std::vector<char> target(targetText.begin(), targetText.end());
    target.push_back('\0');
    ASSERT_EQ(vyrFsWriter_SetRenameTarget(writer_, target.data(), static_cast<int32_t>(target.size())), 0);

    CountingIo::failWrites = true;
    ASSERT_EQ(vyrFsWriter_WriteFile(writer_, nullptr, temp.c_str(), 0, 3, "new", 3), 0);
    EXPECT_EQ(finish(), VYRFS_WRITER_STATUS_ERROR);
    EXPECT_TRUE(std::filesystem::exists(temp));
    EXPECT_EQ(fstest::readAll(targetText), (std::vector<unsigned char>{'o', 'l', 'd'}));

    CountingIo::failWrites = false;
    ASSERT_EQ(vyrFsWriter_Write(writer_, 0, 3, "new", 3), 0);
    EXPECT_EQ(finish(), VYRFS_WRITER_STATUS_COMPLETE);
    EXPECT_FALSE(std::filesystem::exists(temp));
    EXPECT_EQ(fstest::readAll(targetText), (std::vector<unsigned char>{'n', 'e', 'w'}));
}

TEST_P(FsWriter, CloseOffKeepsTheFileUntilAnEmptyWriteWithCloseOn) {
    const std::string path = dir_.file("parts.bin");
    ASSERT_EQ(vyrFsWriter_SetCloseFile(writer_, 0), 0);
    ASSERT_EQ(vyrFsWriter_WriteFile(writer_, nullptr, path.c_str(), 0, 4, "abcd", 4), 0);
    EXPECT_EQ(finish(), VYRFS_WRITER_STATUS_COMPLETE);
    ASSERT_EQ(vyrFsWriter_Write(writer_, 4, 2, "ef", 2), 0);
    EXPECT_EQ(finish(), VYRFS_WRITER_STATUS_COMPLETE);
    EXPECT_EQ(CountingIo::opens, 1);
    int64_t size = 0;
    ASSERT_EQ(vyrFsWriter_GetFileSize(writer_, &size), 0);
    EXPECT_EQ(size, 6);
    ASSERT_EQ(vyrFsWriter_SetCloseFile(writer_, 1), 0);
    ASSERT_EQ(vyrFsWriter_Write(writer_, 0, 0, nullptr, 0), 0);
    EXPECT_EQ(finish(), VYRFS_WRITER_STATUS_COMPLETE);
    VyrFsIoFileHn file = reinterpret_cast<VyrFsIoFileHn>(1);
    vyrFsWriter_GetFileHandle(writer_, &file);
    EXPECT_EQ(file, nullptr);
    int32_t used = -1;
    vyrFsIo_GetFileHandleUsage(&used, nullptr, nullptr);
    EXPECT_EQ(used, 0);
    const auto back = fstest::readAll(path);
    EXPECT_EQ(std::string(back.begin(), back.end()), "abcdef");
}

TEST_P(FsWriter, RequireExistingRefusesNewFiles) {
    ASSERT_EQ(vyrFsWriter_SetRequireExisting(writer_, 1), 0);
    const std::string path = dir_.file("new.bin");
    ASSERT_EQ(vyrFsWriter_WriteFile(writer_, nullptr, path.c_str(), 0, 1, "x", 1), 0);
    EXPECT_EQ(finish(), VYRFS_WRITER_STATUS_ERROR);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_P(FsWriter, ArgumentsAndStateAreChecked) {
    ErrorCapture errors;
    EXPECT_EQ(vyrFsWriter_Write(nullptr, 0, 0, nullptr, 0), -2);
    EXPECT_TRUE(errors.has("E2009012914:Invalid parameter."));
    const std::string path = dir_.file("a.bin");
    ASSERT_EQ(vyrFsWriter_SetFile(writer_, nullptr, path.c_str()), 0);
    EXPECT_EQ(vyrFsWriter_Write(writer_, 0, 8, "abc", 3), -1);
    EXPECT_TRUE(errors.has("E2008090103:Buffer size is smaller than write size."));
    EXPECT_EQ(vyrFsWriter_Write(writer_, -1, 1, "a", 1), -1);
    EXPECT_TRUE(errors.has("E2008090315:Invalid parameter."));
    const std::string tooLong(300, 'p');
    EXPECT_EQ(vyrFsWriter_SetFile(writer_, nullptr, tooLong.c_str()), -1);
    EXPECT_TRUE(errors.has("E2008092452:Can not store path. (Increase max_path of VyrFsConfig.)"));
    VyrFsWriterHn second = nullptr, third = nullptr;
    ASSERT_EQ(vyrFsWriter_Create(&second), 0);
    EXPECT_EQ(vyrFsWriter_Create(&third), -1);
    EXPECT_TRUE(
        errors.has("E2008090307:Can not allocate writer handle. (Increase num_installers of VyrFsConfig.)"));
    VyrFsWriterStatus status = 0;
    EXPECT_EQ(vyrFsWriter_GetStatus(nullptr, &status), -2);
    EXPECT_EQ(status, VYRFS_WRITER_STATUS_ERROR);
    EXPECT_EQ(vyrFsWriter_CheckHandle(nullptr), -2);
    EXPECT_TRUE(errors.has("E2009012913:Invalid parameter."));
}

TEST_P(FsWriter, StopBeforeTheDeviceRunsEndsInStop) {
    const std::string path = dir_.file("s.bin");
    ASSERT_EQ(vyrFsWriter_SetFile(writer_, nullptr, path.c_str()), 0);
    vyrFsReadDevice_SuspendAll();
    ASSERT_EQ(vyrFsWriter_Write(writer_, 0, 3, "abc", 3), 0);
    ASSERT_EQ(vyrFsWriter_Stop(writer_), 0);
    vyrFsReadDevice_ResumeAll();
    EXPECT_EQ(finish(), VYRFS_WRITER_STATUS_STOP);
    int64_t written = -1;
    vyrFsWriter_GetWriteSize(writer_, &written);
    EXPECT_EQ(written, 0);
}

INSTANTIATE_TEST_SUITE_P(ThreadModels, FsWriter, ::testing::Values(0, 1));

}  // namespace
