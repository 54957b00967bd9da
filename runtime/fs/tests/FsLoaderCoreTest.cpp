#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/base/tests/VyrPlazoTestEncoder.h"
#include "runtime/fs/VyrFsDecodeDevice.h"
#include "runtime/fs/VyrFsIo.h"
#include "runtime/fs/VyrFsLoaderCore.h"
#include "runtime/fs/tests/FsTestSupport.h"

using fstest::ErrorCapture;
using fstest::ScratchDir;

namespace {

// The native interface with reads that can be made to fail or to stay in flight.
struct FaultyIo {
    static inline int readsBeforeFailure = -1;  // -1: never fail
    static inline bool holdInFlight = false;
    static inline int reads = 0;
    static VyrFsIoInterface make() {
        VyrFsIoInterface io = *vyrFsIoWin_GetInterface();
        io.Read = [](VyrFsIoFileHn h, int64_t o, int64_t s, void* b, int64_t bs) -> int32_t {
            if (readsBeforeFailure >= 0 && reads++ >= readsBeforeFailure) {
                return -1;
            }
            return vyrFsIoWin_GetInterface()->Read(h, o, s, b, bs);
        };
        io.IsReadComplete = [](VyrFsIoFileHn, int32_t* complete) -> int32_t {
            *complete = holdInFlight ? 0 : 1;
            return 0;
        };
        return io;
    }
    static void reset() {
        readsBeforeFailure = -1;
        holdInFlight = false;
        reads = 0;
    }
};

class FsLoaderCore : public ::testing::Test {
protected:
    void SetUp() override {
        FaultyIo::reset();
        work_.resize(static_cast<size_t>(vyrFsIo_CalculateWorkSize(4)));
        ASSERT_EQ(vyrFsIo_Initialize(4, work_.data(), static_cast<int32_t>(work_.size())), 0);
        vyrFsLoaderCore_Initialize(&core_);
        core_.eventCallback = [](void* user, int32_t event, int64_t, int64_t) {
            static_cast<std::string*>(user)->push_back(static_cast<char>('0' + event));
        };
        core_.eventUser = &events_;
    }
    void TearDown() override {
        vyrFsLoaderCore_Destroy(&core_);
        if (core_.file != nullptr) {
            vyrFsIo_CallClose(core_.io, core_.file);
        }
        vyrFsIo_Finalize();
    }
    void runToEnd() {
        for (int i = 0; i < 10000 && core_.state != VYRFS_CORE_COMPLETE && core_.state != VYRFS_CORE_ERROR &&
                        core_.state != VYRFS_CORE_IDLE;
             ++i) {
            vyrFsLoaderCore_Step(&core_);
        }
    }
    int32_t start(const std::string& path, int32_t closeAfter, int64_t position, int32_t size, void* buffer,
                  int32_t bufferSize, VyrFsIoFileHn file = nullptr, const VyrFsIoInterface* io = nullptr) {
        return vyrFsLoaderCore_Start(&core_, io != nullptr ? io : vyrFsIoWin_GetInterface(), file, closeAfter,
                                     0, 0, 0, nullptr, (pathStorage_ = path).c_str(), 0, position, size,
                                     buffer, bufferSize, -1);
    }

    std::vector<unsigned char> work_;
    ScratchDir dir_;
    VyrFsLoaderCore core_;
    std::string events_;
    const char* path_ = nullptr;
    std::string pathStorage_;
};

TEST_F(FsLoaderCore, LoadsARegionInReadUnits) {
    const auto bytes = fstest::patternBytes(10000, 5);
    const std::string path = dir_.write("f.bin", bytes);
    core_.readUnit = 1024;
    std::vector<unsigned char> buffer(8000);
    ASSERT_EQ(start(path, 1, 500, 7000, buffer.data(), 8000), 0);
    runToEnd();
    ASSERT_EQ(core_.state, VYRFS_CORE_COMPLETE);
    EXPECT_EQ(core_.loadedSize, 7000);
    EXPECT_EQ(core_.progress.load(), 7000);
    EXPECT_EQ(std::memcmp(buffer.data(), bytes.data() + 500, 7000), 0);
    EXPECT_EQ(core_.file, nullptr);  // closed after the load
    // open, opened, seven reads of at most 1 KiB (start 3, end 4 each), closing, closed
    EXPECT_EQ(events_, "123434343434343456");
}

TEST_F(FsLoaderCore, LoadNearTheEndStopsAtTheFile) {
    const std::string path = dir_.write("f.bin", fstest::patternBytes(1000));
    std::vector<unsigned char> buffer(4096);
    ASSERT_EQ(start(path, 1, 0, 4096, buffer.data(), 4096), 0);
    runToEnd();
    ASSERT_EQ(core_.state, VYRFS_CORE_COMPLETE);
    EXPECT_EQ(core_.loadedSize, 1000);
}

TEST_F(FsLoaderCore, ZeroByteLoadsOpenAndThenClose) {
    const std::string path = dir_.write("f.bin", fstest::patternBytes(64));
    char dummy = 0;
    ASSERT_EQ(start(path, 0, 0, 0, &dummy, 0), 0);
    EXPECT_EQ(core_.state, VYRFS_CORE_OPEN);
    runToEnd();
    ASSERT_EQ(core_.state, VYRFS_CORE_COMPLETE);
    ASSERT_NE(core_.file, nullptr);  // kept open
    EXPECT_EQ(core_.fileSize, 64);
    EXPECT_EQ(events_, "12");

    ASSERT_EQ(start(path, 1, 0, 0, &dummy, 0, core_.file), 0);
    EXPECT_EQ(core_.state, VYRFS_CORE_COMPLETE);  // at once
    EXPECT_EQ(core_.file, nullptr);
    EXPECT_EQ(events_, "1256");
}

TEST_F(FsLoaderCore, StartRefusesBadArgumentsAndBusyCores) {
    ErrorCapture errors;
    const std::string path = dir_.write("f.bin", fstest::patternBytes(64));
    unsigned char buffer[64];
    EXPECT_EQ(start(path, 1, 0, 64, buffer, 32), -1);
    EXPECT_TRUE(errors.has("E2008072901:Buffer size is smaller than read size."));
    EXPECT_EQ(start(path, 1, -1, 8, buffer, 32), -1);
    EXPECT_TRUE(errors.has("E2010051301:Invalid load offset."));
    ASSERT_EQ(start(path, 1, 0, 8, buffer, 32), 0);
    EXPECT_EQ(start(path, 1, 0, 8, buffer, 32), -1);
    EXPECT_TRUE(errors.has("E2008071102:Load function has been called though previous I/O requests remain."));
}

TEST_F(FsLoaderCore, MissingFileIsAnOpenErrorOrANotExistError) {
    ErrorCapture errors;
    unsigned char buffer[16];
    ASSERT_EQ(start(dir_.file("none.bin"), 1, 0, 16, buffer, 16), 0);
    runToEnd();
    EXPECT_EQ(core_.state, VYRFS_CORE_ERROR);
    EXPECT_EQ(core_.errorKind, VYRFS_CORE_ERROR_OPEN);
    EXPECT_EQ(core_.ioError, -1);
    EXPECT_EQ(errors.count("W2007060101:"), 1);

    errors.clear();
    ASSERT_EQ(vyrFsLoaderCore_Start(&core_, vyrFsIoWin_GetInterface(), nullptr, 1, 0, 0, 0, nullptr,
                                    (path_ = "/nonexistent/x"), 1, 0, 16, buffer, 16, -1),
              0);
    runToEnd();
    EXPECT_EQ(core_.errorKind, VYRFS_CORE_ERROR_NOT_EXIST);
    EXPECT_EQ(errors.count("W2007060101:"), 0);  // never opened
}

TEST_F(FsLoaderCore, ReadFailureAfterPartialDataClosesTheFile) {
    static VyrFsIoInterface faulty = FaultyIo::make();
    FaultyIo::readsBeforeFailure = 2;
    const std::string path = dir_.write("f.bin", fstest::patternBytes(5000));
    core_.readUnit = 1000;
    std::vector<unsigned char> buffer(5000);
    ASSERT_EQ(start(path, 0, 0, 5000, buffer.data(), 5000, nullptr, &faulty), 0);
    runToEnd();
    EXPECT_EQ(core_.state, VYRFS_CORE_ERROR);
    EXPECT_EQ(core_.errorKind, VYRFS_CORE_ERROR_READ);
    EXPECT_EQ(core_.ioError, -1);
    EXPECT_EQ(core_.bytesRead, 2000);
    EXPECT_EQ(core_.file, nullptr);  // the core opened it, so it closed it despite close-after off
    int32_t used = -1;
    vyrFsIo_GetFileHandleUsage(&used, nullptr, nullptr);
    EXPECT_EQ(used, 0);
}

TEST_F(FsLoaderCore, StopDuringAReadInFlightFinishesTheReadThenCloses) {
    static VyrFsIoInterface faulty = FaultyIo::make();
    FaultyIo::holdInFlight = true;
    const std::string path = dir_.write("f.bin", fstest::patternBytes(4000));
    core_.readUnit = 1000;
    std::vector<unsigned char> buffer(4000);
    ASSERT_EQ(start(path, 0, 0, 4000, buffer.data(), 4000, nullptr, &faulty), 0);
    vyrFsLoaderCore_Step(&core_);  // open
    vyrFsLoaderCore_Step(&core_);  // read started, in flight
    ASSERT_EQ(core_.readInFlight, 1);
    vyrFsLoaderCore_RequestStop(&core_);
    vyrFsLoaderCore_Step(&core_);
    EXPECT_EQ(core_.state, VYRFS_CORE_READ);  // still waiting for the read
    FaultyIo::holdInFlight = false;
    for (int i = 0; i < 10 && core_.state != VYRFS_CORE_IDLE; ++i) {
        vyrFsLoaderCore_Step(&core_);
    }
    EXPECT_EQ(core_.state, VYRFS_CORE_IDLE);
    EXPECT_EQ(core_.bytesRead, 1000);
    EXPECT_EQ(core_.file, nullptr);
    EXPECT_EQ(events_.substr(events_.size() - 2), "56");
}

TEST_F(FsLoaderCore, CrcOfAnEmptyRegionIsTheComplementOfOne) {
    ErrorCapture errors;
    const std::string path = dir_.write("empty.bin", {});
    char dummy = 0;
    for (uint32_t expected : {~1u, 12345u}) {
        ASSERT_EQ(vyrFsLoaderCore_Start(&core_, vyrFsIoWin_GetInterface(), nullptr, 1, 1, expected, 0,
                                        nullptr, path.c_str(), 0, 0, 0, &dummy, 0, -1),
                  0);
        // A zero-size load with close-after on ends at once: start a real one on the empty file.
        if (core_.state == VYRFS_CORE_COMPLETE) {
            ASSERT_EQ(vyrFsLoaderCore_Start(&core_, vyrFsIoWin_GetInterface(), nullptr, 1, 1, expected, 0,
                                            nullptr, path.c_str(), 0, 0, 1, &dummy, 1, -1),
                      0);
        }
        runToEnd();
        if (expected == ~1u) {
            EXPECT_EQ(core_.state, VYRFS_CORE_COMPLETE);
        } else {
            EXPECT_EQ(core_.state, VYRFS_CORE_ERROR);
            EXPECT_EQ(core_.errorKind, VYRFS_CORE_ERROR_CRC);
            EXPECT_TRUE(errors.has("W2009040601:CRC check failure."));
        }
    }
}

TEST_F(FsLoaderCore, CrcIsTheMultiplyBy769HashOfTheBytesRead) {
    const std::vector<unsigned char> bytes = {1, 2, 250};
    const std::string path = dir_.write("c.bin", bytes);
    uint32_t h = 3;
    for (unsigned char b : bytes) {
        h = h * 769u + b;
    }
    unsigned char buffer[8];
    ASSERT_EQ(vyrFsLoaderCore_Start(&core_, vyrFsIoWin_GetInterface(), nullptr, 1, 1, ~h, 0, nullptr,
                                    path.c_str(), 0, 0, 3, buffer, 8, -1),
              0);
    runToEnd();
    EXPECT_EQ(core_.state, VYRFS_CORE_COMPLETE);
    EXPECT_EQ(core_.loadedSize, 3);
}

TEST_F(FsLoaderCore, DecryptionRunsOnTheLoadedBytes) {
    ErrorCapture errors;
    const std::vector<unsigned char> bytes = {0x10, 0x20, 0x30};
    const std::string path = dir_.write("e.bin", bytes);
    unsigned char buffer[3];
    core_.decrypt = [](void*, void* data, int64_t size) -> int32_t {
        for (int64_t i = 0; i < size; ++i)
            static_cast<unsigned char*>(data)[i] ^= 0xFF;
        return 0;
    };
    ASSERT_EQ(start(path, 1, 0, 3, buffer, 3), 0);
    runToEnd();
    ASSERT_EQ(core_.state, VYRFS_CORE_COMPLETE);
    EXPECT_EQ(buffer[0], 0xEF);
    EXPECT_EQ(buffer[2], 0xCF);
    core_.decrypt = [](void*, void*, int64_t) -> int32_t { return 1; };
    ASSERT_EQ(start(path, 1, 0, 3, buffer, 3), 0);
    runToEnd();
    EXPECT_EQ(core_.errorKind, VYRFS_CORE_ERROR_DECRYPT);
    EXPECT_TRUE(errors.has("E2015042403:Decryption failure."));
}

class FsLoaderCoreDecompress : public FsLoaderCore {
protected:
    void SetUp() override {
        FsLoaderCore::SetUp();
        ASSERT_EQ(vyrFsDecodeDevice_Initialize(0), 0);
        original_ = fstest::patternBytes(3000, 11);
        for (size_t i = 0; i < original_.size(); ++i) {
            original_[i] = static_cast<unsigned char>(original_[i] % 7);  // compressible
        }
        compressed_ = plazo_test::compress(original_);
    }
    void TearDown() override {
        FsLoaderCore::TearDown();
        vyrFsDecodeDevice_Finalize();
    }
    int32_t startCompressed(const std::string& path, std::vector<unsigned char>& buffer) {
        return vyrFsLoaderCore_Start(&core_, vyrFsIoWin_GetInterface(), nullptr, 1, 0, 0, 1,
                                     vyrFsDecodeDevice_GetDecoder(0, 0), (pathStorage_ = path).c_str(), 0, 0,
                                     static_cast<int32_t>(buffer.size()), buffer.data(),
                                     static_cast<int32_t>(buffer.size()), -1);
    }
    std::vector<unsigned char> original_;
    std::vector<unsigned char> compressed_;
};

TEST_F(FsLoaderCoreDecompress, DecodesInPlaceIntoABufferOfTheDecodedSize) {
    ASSERT_LT(compressed_.size(), original_.size());
    const std::string path = dir_.write("z.plz", compressed_);
    std::vector<unsigned char> buffer(original_.size());
    ASSERT_EQ(startCompressed(path, buffer), 0);
    runToEnd();
    ASSERT_EQ(core_.state, VYRFS_CORE_COMPLETE);
    EXPECT_EQ(core_.loadedSize, static_cast<int32_t>(original_.size()));
    EXPECT_EQ(buffer, original_);
}

TEST_F(FsLoaderCoreDecompress, SmallerBufferFailsWithTheBufferReport) {
    ErrorCapture errors;
    const std::string path = dir_.write("z.plz", compressed_);
    std::vector<unsigned char> buffer(original_.size() - 1);
    ASSERT_EQ(startCompressed(path, buffer), 0);
    runToEnd();
    EXPECT_EQ(core_.state, VYRFS_CORE_ERROR);
    EXPECT_EQ(core_.errorKind, VYRFS_CORE_ERROR_DECOMPRESS);
    EXPECT_TRUE(errors.has("E2008082710:Buffer size is insufficient to decompress data."));
}

TEST_F(FsLoaderCoreDecompress, AnnouncedSizeThatIsNotReachedIsIncorrect) {
    ErrorCapture errors;
    auto lying = compressed_;
    const uint32_t announced = static_cast<uint32_t>(original_.size() - 256 + 100);
    std::memcpy(lying.data() + 8, &announced, 4);
    const std::string path = dir_.write("z.plz", lying);
    std::vector<unsigned char> buffer(original_.size() + 100);
    ASSERT_EQ(startCompressed(path, buffer), 0);
    runToEnd();
    EXPECT_EQ(core_.errorKind, VYRFS_CORE_ERROR_DECOMPRESS);
    EXPECT_TRUE(errors.has("E2008090502:Decoded size is incorrect."));
}

TEST_F(FsLoaderCoreDecompress, DataWithoutAHeaderHasNoSize) {
    ErrorCapture errors;
    const std::string path = dir_.write("tiny.bin", {'V', 'Y', 'R'});
    std::vector<unsigned char> buffer(64);
    ASSERT_EQ(startCompressed(path, buffer), 0);
    runToEnd();
    EXPECT_EQ(core_.errorKind, VYRFS_CORE_ERROR_DECOMPRESS);
    EXPECT_TRUE(errors.has("E2008090501:Failed to get compressed data size."));
}

}  // namespace
