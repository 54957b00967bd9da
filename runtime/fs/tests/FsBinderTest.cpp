#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/base/VyrFsHeap.h"
#include "runtime/fs/VyrFsBinder.h"
#include "runtime/fs/VyrFsIo.h"
#include "runtime/fs/VyrFsLoader.h"
#include "runtime/fs/VyrFsReadDevice.h"
#include "runtime/fs/tests/FsTestSupport.h"

using fstest::ErrorCapture;
using fstest::ScratchDir;

namespace {

class FsBinder : public ::testing::Test {
protected:
    void start(int32_t numBinders, int32_t maxBinds) {
        ioWork_.resize(static_cast<size_t>(vyrFsIo_CalculateWorkSize(4)));
        ASSERT_EQ(vyrFsIo_Initialize(4, ioWork_.data(), static_cast<int32_t>(ioWork_.size())), 0);
        ASSERT_EQ(vyrFsReadDevice_Initialize(0), 0);
        work_.resize(static_cast<size_t>(vyrFsBinder_CalculateWorkSizeForModule(numBinders + maxBinds, 256)));
        ASSERT_EQ(vyrFsBinder_InitializeModule(numBinders, maxBinds, 256, work_.data(),
                                               static_cast<int32_t>(work_.size())),
                  0);
        vyrFsBinder_SetBindFileMode(
            2);  // sizes on the calling thread; the loader mode is tested with loaders
        ASSERT_EQ(vyrFsBinder_SetUserHeapFunctions([](void*, uint32_t size) { return std::malloc(size); },
                                                   [](void*, void* p) { std::free(p); }, nullptr),
                  0);
        started_ = true;
    }
    void TearDown() override {
        vyrFsBinder_SetBindFileMode(1);
        if (started_) {
            vyrFsBinder_FinalizeModule();
            vyrFsReadDevice_Finalize();
            vyrFsIo_Finalize();
        }
    }
    uint32_t bindDirectory(VyrFsBinderHn binder, const std::string& path) {
        uint32_t id = 0;
        EXPECT_EQ(vyrFsBinder_BindDirectory(binder, nullptr, path.c_str(), nullptr, 0, &id), 0);
        return id;
    }

    std::vector<unsigned char> ioWork_;
    std::vector<unsigned char> work_;
    ScratchDir dir_;
    bool started_ = false;
};

TEST_F(FsBinder, BinderHandlesAreLimitedByNumBinders) {
    start(1, 4);
    ErrorCapture errors;
    VyrFsBinderHn first = nullptr, second = reinterpret_cast<VyrFsBinderHn>(1);
    ASSERT_EQ(vyrFsBinder_Create(&first), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(vyrFsBinder_Create(&second), -1);
    EXPECT_EQ(second, nullptr);
    EXPECT_TRUE(errors.has("E2008121601:No more binder handle. (Increase num_binders of VyrFsConfig.)"));
    int32_t used = 0, peak = 0, max = 0;
    vyrFsBinder_GetUsage(&used, &peak, &max, nullptr, nullptr, nullptr);
    EXPECT_EQ(used, 1);
    EXPECT_EQ(max, 1);
    ASSERT_EQ(vyrFsBinder_Destroy(first), 0);
    ASSERT_EQ(vyrFsBinder_Create(&second), 0);  // the handle came back
    EXPECT_EQ(vyrFsBinder_Create(nullptr), -2);
    EXPECT_TRUE(errors.has("E2008091110:Invalid parameter."));
}

TEST_F(FsBinder, BinderHandlesCannotBeUnboundOnlyDestroyed) {
    start(2, 4);
    ErrorCapture errors;
    VyrFsBinderHn binder = nullptr;
    ASSERT_EQ(vyrFsBinder_Create(&binder), 0);
    EXPECT_EQ(vyrFsBinder_Unbind(vyrFsBinder_GetBindId(binder)), -1);
    EXPECT_TRUE(errors.has("E2008122691:It is created by vyrFsBinder_Create."));
    EXPECT_EQ(vyrFsBinder_UnbindAsync(vyrFsBinder_GetBindId(binder)), -1);
    EXPECT_TRUE(errors.has("E2008122692:It is created by vyrFsBinder_Create."));
    const uint32_t dirId = bindDirectory(binder, dir_.path().string());
    VyrFsBinderHn dirNode = nullptr;
    ASSERT_EQ(vyrFsBinder_GetHandle(dirId, &dirNode), 0);
    EXPECT_EQ(vyrFsBinder_Destroy(dirNode), -1);
    EXPECT_TRUE(errors.has("E2008122690:This VyrFsBinderHn is not created by vyrFsBinder_Create."));
    EXPECT_EQ(vyrFsBinder_Unbind(12345), -2);
    EXPECT_TRUE(errors.has("W2008071660:The BinderId is already unbinded or ivalid binderid."));
    // Destroying the binder unbinds what is under it.
    ASSERT_EQ(vyrFsBinder_Destroy(binder), 0);
    int32_t status = 0;
    vyrFsBinder_GetStatus(dirId, &status);
    EXPECT_EQ(status, VYRFS_BIND_STATUS_REMOVED);
}

TEST_F(FsBinder, DirectoryBindsAreSearchedInPriorityOrder) {
    start(2, 4);
    dir_.write("low/voice.qsk", {1});
    dir_.write("high/voice.qsk", {1, 2});
    dir_.write("low/only-low.qsk", {1, 2, 3});
    VyrFsBinderHn binder = nullptr;
    ASSERT_EQ(vyrFsBinder_Create(&binder), 0);
    const uint32_t low = bindDirectory(binder, dir_.file("low"));
    const uint32_t high = bindDirectory(binder, dir_.file("high"));
    VyrFsBinderFileInfo info;
    int32_t found = 0;
    ASSERT_EQ(vyrFsBinder_Find(binder, "voice.qsk", &info, &found), 0);
    ASSERT_EQ(found, 1);
    EXPECT_EQ(info.path, dir_.file("low/voice.qsk"));  // first bound, equal priority
    EXPECT_EQ(info.bind_id, low);

    ASSERT_EQ(vyrFsBinder_SetPriority(high, 10), 0);
    ASSERT_EQ(vyrFsBinder_Find(binder, "voice.qsk", &info, &found), 0);
    EXPECT_EQ(info.path, dir_.file("high/voice.qsk"));
    int32_t priority = 0;
    ASSERT_EQ(vyrFsBinder_GetPriority(high, &priority), 0);
    EXPECT_EQ(priority, 10);

    ASSERT_EQ(vyrFsBinder_Find(binder, "only-low.qsk", &info, &found), 0);
    EXPECT_EQ(found, 1);
    ASSERT_EQ(vyrFsBinder_Find(binder, "nowhere.qsk", &info, &found), 0);
    EXPECT_EQ(found, 0);
    int64_t size = 0;
    ASSERT_EQ(vyrFsBinder_GetFileSize(binder, "voice.qsk", &size), 0);
    EXPECT_EQ(size, 2);
}

TEST_F(FsBinder, FileListsAnswerFromTheirEntries) {
    start(2, 4);
    dir_.write("a.qsk", std::vector<unsigned char>(10));
    dir_.write("sub/b.qdp", std::vector<unsigned char>(20));
    VyrFsBinderHn binder = nullptr;
    ASSERT_EQ(vyrFsBinder_Create(&binder), 0);
    const std::string list = dir_.file("a.qsk") + "," + dir_.file("sub/b.qdp");
    uint32_t id = 0;
    ASSERT_EQ(vyrFsBinder_BindFiles(binder, nullptr, list.c_str(), nullptr, 0, &id), 0);
    int32_t status = 0;
    ASSERT_EQ(vyrFsBinder_GetStatus(id, &status), 0);
    EXPECT_EQ(status, VYRFS_BIND_STATUS_COMPLETE);
    VyrFsBinderFileInfo info;
    int32_t found = 0;
    std::string windowsStyle = dir_.file("sub\\b.qdp");
    ASSERT_EQ(vyrFsBinder_Find(binder, windowsStyle.c_str(), &info, &found), 0);
    ASSERT_EQ(found, 1);
    EXPECT_EQ(info.size, 20);
    EXPECT_EQ(info.offset, 0);
    int32_t information[2] = {};
    VyrFsBinderHn node = nullptr;
    ASSERT_EQ(vyrFsBinder_GetHandle(id, &node), 0);
    ASSERT_EQ(vyrFsBinder_GetBinderInformation(node, information), 0);
    EXPECT_EQ(information[0], VYRFS_BIND_KIND_FILE);

    // A name that cannot be opened makes the bind's status an error.
    ErrorCapture errors;
    uint32_t bad = 0;
    const std::string missing = dir_.file("missing.qsk");
    ASSERT_EQ(vyrFsBinder_BindFile(binder, nullptr, missing.c_str(), nullptr, 0, &bad), 0);
    vyrFsBinder_GetStatus(bad, &status);
    EXPECT_EQ(status, VYRFS_BIND_STATUS_ERROR);
}

TEST_F(FsBinder, FileListWorkSizeCountsNames) {
    start(1, 1);
    int32_t size = 0, loader = 0;
    ASSERT_EQ(vyrFsBinder_GetWorkSizeForBindFiles(nullptr, "a.qsk,b.qdp\nc.qsk", &size), 0);
    vyrFsLoader_CalculateWorkSize(&loader);
    EXPECT_EQ(size, 3 * 1120 + loader + 96);
    ASSERT_EQ(vyrFsBinder_GetWorkSizeForBindFiles(nullptr, ",,a\t\tb,", &size), 0);
    EXPECT_EQ(size, 2 * 1120 + loader + 96);
    ErrorCapture errors;
    EXPECT_EQ(vyrFsBinder_SetFileListSeparators("12345678"), -1);
    EXPECT_TRUE(errors.has("E2017022802:Too many characters."));
    ASSERT_EQ(vyrFsBinder_SetFileListSeparators(";"), 0);
    ASSERT_EQ(vyrFsBinder_GetWorkSizeForBindFiles(nullptr, "a.qsk,b.qdp;c", &size), 0);
    EXPECT_EQ(size, 2 * 1120 + loader + 96);
    vyrFsBinder_SetFileListSeparators(nullptr);
}

TEST_F(FsBinder, PooledBindsAreLimitedByMaxBinds) {
    start(1, 2);
    ErrorCapture errors;
    VyrFsBinderHn binder = nullptr;
    ASSERT_EQ(vyrFsBinder_Create(&binder), 0);
    const uint32_t a = bindDirectory(binder, dir_.file("a"));
    bindDirectory(binder, dir_.file("b"));
    uint32_t c = 99;
    EXPECT_EQ(vyrFsBinder_BindDirectory(binder, nullptr, dir_.file("c").c_str(), nullptr, 0, &c), -1);
    EXPECT_EQ(c, 0u);
    EXPECT_TRUE(
        errors.has("E2008121602:No more resources for binding. (Increase max_binds of VyrFsConfig.)"));
    ASSERT_EQ(vyrFsBinder_Unbind(a), 0);
    EXPECT_EQ(vyrFsBinder_BindDirectory(binder, nullptr, dir_.file("c").c_str(), nullptr, 0, &c), 0);
    int32_t used = 0, peak = 0;
    vyrFsBinder_GetUsage(nullptr, nullptr, nullptr, &used, &peak, nullptr);
    EXPECT_EQ(used, 2);
    EXPECT_EQ(peak, 2);
}

TEST_F(FsBinder, AsyncUnbindFreesAtTheNextCleanup) {
    start(1, 4);
    VyrFsBinderHn binder = nullptr;
    ASSERT_EQ(vyrFsBinder_Create(&binder), 0);
    const uint32_t id = bindDirectory(binder, dir_.file("a"));
    uint32_t child = 0;
    VyrFsBinderHn dirNode = nullptr;
    ASSERT_EQ(vyrFsBinder_GetHandle(id, &dirNode), 0);
    ASSERT_EQ(vyrFsBinder_BindDirectory(dirNode, nullptr, dir_.file("b").c_str(), nullptr, 0, &child), 0);
    ASSERT_EQ(vyrFsBinder_UnbindAsync(id), 0);
    int32_t valid = 0;
    EXPECT_EQ(vyrFsBinder_IsValid(child, nullptr, nullptr, &valid), 0);  // still there until cleanup
    int32_t status = 0;
    ASSERT_EQ(vyrFsBinder_GetStatus(id, &status), 0);  // runs one cleanup pass first
    EXPECT_EQ(status, VYRFS_BIND_STATUS_REMOVED);
    ErrorCapture errors;
    EXPECT_EQ(vyrFsBinder_IsValid(child, nullptr, nullptr, &valid), -1);
    EXPECT_TRUE(errors.has("E2009022711:This BinderId is invalid."));
    EXPECT_EQ(vyrFsBinder_GetStatus(0, &status), -2);
    EXPECT_EQ(status, VYRFS_BIND_STATUS_INVALID);
}

TEST_F(FsBinder, WorkCreatedBindersBindFromTheirOwnResources) {
    start(0, 0);
    ErrorCapture errors;
    int32_t size = 0;
    ASSERT_EQ(vyrFsBinder_CalculateWorkSizeForCreateWithWork(&size), 0);
    EXPECT_EQ(size, 2 * (256 + 240));
    std::vector<uint64_t> work(static_cast<size_t>(size) / 8 + 1);
    VyrFsBinderHn binder = nullptr;
    EXPECT_EQ(vyrFsBinder_CreateWithWork(&binder, work.data(), size - 1), -3);
    ASSERT_EQ(vyrFsBinder_CreateWithWork(&binder, work.data(), size), 0);
    uint32_t a = 0, b = 0;
    ASSERT_EQ(vyrFsBinder_BindDirectory(binder, nullptr, dir_.file("a").c_str(), nullptr, 0, &a), 0);
    EXPECT_EQ(vyrFsBinder_BindDirectory(binder, nullptr, dir_.file("b").c_str(), nullptr, 0, &b), -1);
    EXPECT_TRUE(errors.has("E2024050901:No more resources for binding. (Add resource for binding.)"));
    int32_t more = 0;
    ASSERT_EQ(vyrFsBinder_CalculateWorkSizeForBindResources(1, &more), 0);
    std::vector<uint64_t> extra(static_cast<size_t>(more) / 8 + 1);
    ASSERT_EQ(vyrFsBinder_AddBindResources(binder, 1, extra.data(), more), 0);
    EXPECT_EQ(vyrFsBinder_BindDirectory(binder, nullptr, dir_.file("b").c_str(), nullptr, 0, &b), 0);
    ASSERT_EQ(vyrFsBinder_Unbind(a), 0);  // its resource becomes free again
    uint32_t c = 0;
    EXPECT_EQ(vyrFsBinder_BindDirectory(binder, nullptr, dir_.file("c").c_str(), nullptr, 0, &c), 0);
    ASSERT_EQ(vyrFsBinder_Destroy(binder), 0);

    VyrFsBinderHn pooled = nullptr;
    EXPECT_EQ(vyrFsBinder_AddBindResources(pooled, 1, extra.data(), more), -2);
}

TEST_F(FsBinder, QrvBindsFailWithoutAnArchiveReader) {
    start(1, 2);
    ErrorCapture errors;
    VyrFsBinderHn binder = nullptr;
    ASSERT_EQ(vyrFsBinder_Create(&binder), 0);
    uint32_t id = 7;
    EXPECT_EQ(vyrFsBinder_BindQrv(binder, nullptr, "x.qrv", nullptr, 0, &id), -1);
    EXPECT_EQ(id, 0u);
    EXPECT_EQ(vyrFsBinder_BindQrvById(binder, nullptr, 3, nullptr, 0, &id), -1);
    EXPECT_TRUE(errors.has("E2009091400:The srcbndrhn is NULL. To use the ID, specify the srcbndrhn."));
    EXPECT_EQ(vyrFsBinder_BindQrvById(binder, binder, -1, nullptr, 0, &id), -1);
    EXPECT_TRUE(errors.has("E2009091401:Invalid ID."));
    EXPECT_EQ(vyrFsBinder_GetQrvHeader(binder), nullptr);
    EXPECT_TRUE(errors.has("E2008072392:This isn't Qrv Binder."));
    int32_t found = 1;
    VyrFsBinderFileInfo info;
    EXPECT_EQ(vyrFsBinder_FindById(binder, 5, &info, &found), 0);
    EXPECT_EQ(found, 0);
}

TEST_F(FsBinder, CurrentDirectoryMakesPlainPathsRelative) {
    start(1, 1);
    VyrFsBinderHn binder = nullptr;
    ASSERT_EQ(vyrFsBinder_Create(&binder), 0);
    dir_.write("cd/file.bin", std::vector<unsigned char>(5));
    ASSERT_EQ(vyrFsBinder_SetCurrentDirectory(binder, dir_.file("cd").c_str(), nullptr, 0), 0);
    char buffer[1040];
    ASSERT_NE(vyrFsBinder_ResolvePlainPath(binder, "file.bin", buffer, sizeof(buffer)), nullptr);
    EXPECT_EQ(std::string(buffer), dir_.file("cd/file.bin"));
    int64_t size = 0;
    ASSERT_EQ(vyrFsBinder_GetFileSize(binder, "file.bin", &size), 0);
    EXPECT_EQ(size, 5);
    ErrorCapture errors;
    char small[4];
    EXPECT_EQ(vyrFsBinder_SetCurrentDirectory(binder, "/long/dir", small, sizeof(small)), -2);
    EXPECT_TRUE(errors.has("E2008090111:the worksize is not enough."));
    ASSERT_EQ(vyrFsBinder_SetCurrentDirectory(binder, nullptr, nullptr, 0), 0);
}

TEST(FsBinderIdPath, OnlyCanonicalDecimalNumbersParse) {
    struct Case {
        const char* text;
        int64_t value;
    } cases[] = {
        {"ID=0", 0},    {"ID=12", 12},          {"ID=2147483647", 2147483647},
        {"ID=012", -1}, {"ID=2147483648", -1},  {"ID=", -1},
        {"ID=-1", -1},  {"ID=+1", -1},          {"ID=12a", -1},
        {"id=12", -1},  {"ID=99999999999", -1}, {"x", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vyrFsBinder_ParseIdPath(c.text), c.value) << c.text;
    }
}

}  // namespace
