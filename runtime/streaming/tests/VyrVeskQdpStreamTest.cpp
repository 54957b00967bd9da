#include "runtime/streaming/VyrVeskQdp.h"

#include "runtime/base/tests/ErrorCapture.h"
#include "runtime/streaming/tests/QdpTestSupport.h"
#include "runtime/core/VyrVeskExLibrary.h"
#include "runtime/fs/VyrFsLibrary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using qdptest::Bank;
using qdptest::LiveAllocations;

// The file system without threads, the registered allocator counting, and a scratch folder for the bank
// files.
class QdpStream : public CapturingTest {
protected:
    void SetUp() override {
        CapturingTest::SetUp();
        qdptest::RegisterCountingAllocator();
        fs_ = std::make_unique<qdptest::SingleThreadFs>();
    }
    void TearDown() override {
        fs_.reset();
        EXPECT_EQ(LiveAllocations().load(), 0) << "every handle frees what it allocated";
        CapturingTest::TearDown();
    }
    std::string write(const std::string& name, const std::vector<uint8_t>& bytes) { return fs_->Write(name, bytes); }
    // Drives a handle's load until it leaves the loading status.
    static int32_t drive(VyrVeskQdpHn qdp) {
        int32_t status = VYRVESKQDP_STATUS_LOADING;
        for (int i = 0; i < 2000 && status == VYRVESKQDP_STATUS_LOADING; ++i) {
            status = qdp->vtbl->GetStatus(qdp);
            vyrFs_ExecuteMain();
        }
        return status;
    }

    std::unique_ptr<qdptest::SingleThreadFs> fs_;
};

TEST_F(QdpStream, LoadsTheTableOfContentsAndLocatesContentsInTheFile) {
    const auto bank = Bank({{7, 172}, {3, 36}}, 0x5A5A);
    const auto path = write("bank.qdp", bank);
    VyrVeskQdpHn qdp = vyrVeskQdp_LoadTocFile(nullptr, path.c_str(), nullptr, 0);
    ASSERT_NE(qdp, nullptr) << vyrVeskQdp_GetLastLoadError();
    EXPECT_EQ(qdp->vtbl->GetKind(qdp), VYRVESKQDP_KIND_STREAM);
    EXPECT_EQ(qdp->vtbl->GetStatus(qdp), VYRVESKQDP_STATUS_COMPLETE);
    EXPECT_EQ(qdp->vtbl->GetNumContents(qdp), 2);
    EXPECT_EQ(qdp->vtbl->GetKeyModifier(qdp), 0x5A5A);
    uint32_t bind_id = 0;
    EXPECT_NE(qdp->vtbl->GetBinder(qdp, &bind_id), nullptr);
    EXPECT_NE(bind_id, 0u);
    // 4-byte ids and offsets: header 36, content 3 at 64 (36 bytes), content 7 at 128 (172 bytes).
    int64_t offset = 0;
    int32_t size = 0;
    ASSERT_EQ(qdp->vtbl->GetStreamInfo(qdp, 3, &offset, &size), 1);
    EXPECT_EQ(offset, 64);
    EXPECT_EQ(size, 36);
    ASSERT_EQ(qdp->vtbl->GetStreamInfo(qdp, 7, &offset, &size), 1);
    EXPECT_EQ(offset, 128);
    EXPECT_EQ(size, 172);
    EXPECT_EQ(bank[static_cast<size_t>(offset)], 7);
    EXPECT_TRUE(ErrorCapture::Take().empty());

    EXPECT_EQ(qdp->vtbl->GetStreamInfo(qdp, 5, &offset, &size), 0);
    EXPECT_EQ(offset, -1);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(qdp->vtbl->GetIdByIndex(qdp, 1), 7);
    EXPECT_EQ(qdp->vtbl->GetIdByIndex(qdp, 2), -1);
    EXPECT_EQ(ErrorCapture::Take(), (std::vector<std::string>{"E2011041810:Specified ID is out of range.",
                                                              "E2023021500:Specified index is out of range."}));
    vyrVeskQdp_Destroy(qdp);
}

TEST_F(QdpStream, QueriesBeforeTheLoadCompletesAreRefused) {
    const auto path = write("bank.qdp", Bank({{1, 10}}));
    VyrVeskQdpHn qdp = vyrVeskQdp_CreateFromFile(nullptr, path.c_str(), nullptr, 0);
    ASSERT_NE(qdp, nullptr);
    EXPECT_EQ(qdp->vtbl->GetNumContents(qdp), 0);
    EXPECT_EQ(qdp->vtbl->GetKeyModifier(qdp), 0);
    EXPECT_EQ(ErrorCapture::Take(), (std::vector<std::string>{"E2011041814:Load Toc before calling function.",
                                                              "E2017080314:Load Toc before calling function."}));
    EXPECT_EQ(drive(qdp), VYRVESKQDP_STATUS_COMPLETE);
    EXPECT_EQ(qdp->vtbl->GetNumContents(qdp), 1);
    vyrVeskQdp_Destroy(qdp);
}

TEST_F(QdpStream, ALargeTableOfContentsNeedsTheHandlesOwnWork) {
    std::vector<std::pair<int32_t, uint64_t>> contents;
    for (int32_t id = 0; id < 300; ++id) {
        contents.emplace_back(id * 2, 1 + id % 5);
    }
    const auto path = write("big.qdp", Bank(contents));

    VyrVeskQdpHn own = vyrVeskQdp_LoadTocFile(nullptr, path.c_str(), nullptr, 0);
    ASSERT_NE(own, nullptr) << "grown after a second read";
    EXPECT_EQ(own->vtbl->GetNumContents(own), 300);
    EXPECT_EQ(own->vtbl->GetIdByIndex(own, 299), 598);
    int64_t offset = 0;
    int32_t size = 0;
    EXPECT_EQ(own->vtbl->GetStreamInfo(own, 598, &offset, &size), 1);
    EXPECT_EQ(size, 1 + 299 % 5);
    vyrVeskQdp_Destroy(own);

    const int32_t work_size = vyrVeskQdp_CalculateWorkSize();
    ASSERT_GT(work_size, 0);
    std::vector<uint8_t> work(static_cast<size_t>(work_size));
    VyrVeskQdpHn given = vyrVeskQdp_CreateFromFile(nullptr, path.c_str(), work.data(), work_size);
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(drive(given), VYRVESKQDP_STATUS_ERROR) << "a caller's area cannot grow";
    vyrVeskQdp_Destroy(given);
}

TEST_F(QdpStream, FilesThatAreNoBankEndInError) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool create;  // false: the file is not written
        std::vector<std::string> messages;
    };
    auto header_beyond_file = Bank({{1, 10}, {2, 10}});
    header_beyond_file.resize(30);  // the 8 + 12 + 16-byte header no longer fits
    const Case cases[] = {
        {"a wave file", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0}, true,
         {"E2011041927:Illegal QDP file."}},
        {"too short", {'Q', 'Z', 'N', '2'}, true, {"E2011041927:Illegal QDP file."}},
        {"header beyond the file", header_beyond_file, true, {"E2011041927:Illegal QDP file."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto path = write("bad.qdp", c.bytes);
        EXPECT_EQ(vyrVeskQdp_LoadTocFile(nullptr, path.c_str(), nullptr, 0), nullptr);
        EXPECT_EQ(ErrorCapture::Take(), c.messages);
    }
    EXPECT_EQ(vyrVeskQdp_LoadTocFile(nullptr, (fs_->Dir() / "missing.qdp").string().c_str(), nullptr, 0), nullptr);
    EXPECT_NE(vyrVeskQdp_GetLastLoadError(), 0);
    ErrorCapture::Clear();
}

TEST_F(QdpStream, ContentsPastTheEndOfTheFileAreNotGivenOut) {
    auto bank = Bank({{1, 40}, {2, 40}});
    bank.resize(bank.size() - 1);  // the last content is cut short
    const auto path = write("cut.qdp", bank);
    VyrVeskQdpHn qdp = vyrVeskQdp_LoadTocFile(nullptr, path.c_str(), nullptr, 0);
    ASSERT_NE(qdp, nullptr);
    int64_t offset = 0;
    int32_t size = 0;
    EXPECT_EQ(qdp->vtbl->GetStreamInfo(qdp, 1, &offset, &size), 1);
    EXPECT_EQ(qdp->vtbl->GetStreamInfo(qdp, 2, &offset, &size), 0);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2011041810:Specified ID is out of range."});
    vyrVeskQdp_Destroy(qdp);
}

TEST_F(QdpStream, HeaderFromACueSheetBindsTheFileWithoutLoading) {
    const auto bank = Bank({{4, 100}, {9, 20}});
    const auto path = write("stream.qdp", bank);
    const std::vector<uint8_t> header(bank.begin(), bank.begin() + 16 + 2 * 4 + 3 * 4);
    std::vector<uint8_t> work(static_cast<size_t>(vyrVeskQdp_GetHandleSize()) + 8 + path.size() + 1);
    std::vector<uint8_t> binder_work(static_cast<size_t>(vyrVeskQdp_CalculateBinderWorkSize()));
    VyrVeskQdpHn qdp = vyrVeskQdp_CreateFromQskHeader(header.data(), static_cast<int32_t>(header.size()), nullptr,
                                                      path.c_str(), work.data(), static_cast<int32_t>(work.size()),
                                                      binder_work.data(), static_cast<int32_t>(binder_work.size()));
    ASSERT_NE(qdp, nullptr);
    EXPECT_EQ(qdp->vtbl->GetStatus(qdp), VYRVESKQDP_STATUS_COMPLETE);
    int64_t offset = 0;
    int32_t size = 0;
    ASSERT_EQ(qdp->vtbl->GetStreamInfo(qdp, 9, &offset, &size), 1);
    EXPECT_EQ(offset, 192);  // 36-byte header, content 4 at 64 ending at 164
    EXPECT_EQ(size, 20);
    vyrVeskQdp_Destroy(qdp);

    struct Case {
        const char* what;
        std::vector<uint8_t> header;
        const char* path;
        std::vector<std::string> messages;
    };
    char memory_path[64];
    vyrFs_MakeMemoryFilePath(reinterpret_cast<uintptr_t>(bank.data()), static_cast<int64_t>(bank.size()), memory_path,
                             sizeof memory_path);
    const Case cases[] = {
        {"not QZN2", std::vector<uint8_t>(header.size(), 'x'), path.c_str(), {"E2011061601:QDP Header is not QZN2."}},
        {"cut header", std::vector<uint8_t>(header.begin(), header.end() - 1), path.c_str(),
         {"E2011121202:Input data size is smaller than need QZN2 header size"}},
        {"memory-file path", header, memory_path,
         {"E2026121831:A memory-file path is not accepted for a streamed QDP file."}},
        {"missing file", header, "no/such/stream.qdp", {"E2011062801:Cannot create QDP handle in QSK."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(vyrVeskQdp_CreateFromQskHeader(c.header.data(), static_cast<int32_t>(c.header.size()), nullptr, c.path,
                                                 work.data(), static_cast<int32_t>(work.size()), binder_work.data(),
                                                 static_cast<int32_t>(binder_work.size())),
                  nullptr);
        const auto messages = ErrorCapture::Take();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back(), c.messages.back());
    }
}

}  // namespace

namespace {

// Binds `target` in a binder of the test's own and waits for the binding.
struct BoundFile {
    VyrFsBinderHn binder = nullptr;
    uint32_t id = 0;
    std::vector<uint8_t> work;
    BoundFile(const std::string& target, bool directory) {
        EXPECT_EQ(vyrFsBinder_Create(&binder), 0);
        int32_t size = VYRFS_BIND_DIRECTORY_WORK_SIZE;
        if (!directory) {
            vyrFsBinder_GetWorkSizeForBindFiles(nullptr, target.c_str(), &size);
        }
        work.resize(static_cast<size_t>(size));
        const int32_t bound =
            directory ? vyrFsBinder_BindDirectory(binder, nullptr, target.c_str(), work.data(), size, &id)
                      : vyrFsBinder_BindFile(binder, nullptr, target.c_str(), work.data(), size, &id);
        EXPECT_EQ(bound, 0);
        int32_t status = VYRFS_BIND_STATUS_BINDING;
        for (int i = 0; i < 1000 && status == VYRFS_BIND_STATUS_BINDING; ++i) {
            vyrFs_ExecuteMain();
            vyrFsBinder_GetStatus(id, &status);
        }
        EXPECT_EQ(status, VYRFS_BIND_STATUS_COMPLETE);
    }
    ~BoundFile() { vyrFsBinder_Destroy(binder); }
};

TEST_F(QdpStream, ACallersFileBindingIsReusedAndADirectoryBindingIsNot) {
    const auto path = write("bank.qdp", Bank({{2, 12}}));
    {
        BoundFile file(path, false);
        VyrVeskQdpHn qdp = vyrVeskQdp_LoadTocFile(file.binder, path.c_str(), nullptr, 0);
        ASSERT_NE(qdp, nullptr);
        uint32_t bind_id = 0;
        qdp->vtbl->GetBinder(qdp, &bind_id);
        EXPECT_EQ(bind_id, file.id) << "the file's own binding serves the bank";
        vyrVeskQdp_Destroy(qdp);
        int32_t status = 0;
        vyrFsBinder_GetStatus(file.id, &status);
        EXPECT_EQ(status, VYRFS_BIND_STATUS_COMPLETE) << "the caller's binding outlives the bank";
    }
    {
        BoundFile folder(fs_->Dir().string(), true);
        VyrVeskQdpHn qdp = vyrVeskQdp_LoadTocFile(folder.binder, "bank.qdp", nullptr, 0);
        ASSERT_NE(qdp, nullptr) << vyrVeskQdp_GetLastLoadError() << " " << ::testing::PrintToString(ErrorCapture::Take());
        uint32_t bind_id = 0;
        qdp->vtbl->GetBinder(qdp, &bind_id);
        EXPECT_NE(bind_id, folder.id) << "a folder binding is not reused: the bank binds its file itself";
        EXPECT_EQ(qdp->vtbl->GetNumContents(qdp), 1);
        vyrVeskQdp_Destroy(qdp);
    }
}

}  // namespace
