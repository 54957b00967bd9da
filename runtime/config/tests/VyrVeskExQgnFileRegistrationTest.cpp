#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "runtime/base/tests/ErrorCapture.h"
#include "runtime/config/tests/AllocatorFixture.h"
#include "runtime/config/VyrVeskExQgnRegistration.h"
#include "runtime/config/VyrVeskExVoiceLimitGroup.h"
#include "runtime/core/VyrVeskExLibrary.h"
#include "runtime/cue/tests/QgnFixture.h"
#include "runtime/fs/VyrFsLibrary.h"

namespace {

class FileRegistrationTest : public CapturingTest {
protected:
    void SetUp() override {
        CapturingTest::SetUp();
        vyrVeskEx_StoreConfig(nullptr);
        vyrVeskEx_SetInitializationMethod(VYRVESKEX_INIT_PLAIN);
        InstallTestAllocator();
        vyrVeskQgn_ResetBusCount();
        VyrFsConfig config;
        vyrFs_SetDefaultConfig(&config);
        config.thread_model = 2;  // no threads: waits run the file-system server
        int32_t size = 0;
        ASSERT_EQ(vyrFs_CalculateWorkSizeForLibrary(&config, &size), 0);
        fs_work_.assign(static_cast<size_t>(size), 0);
        ASSERT_EQ(vyrFs_InitializeLibrary(&config, fs_work_.data(), size), 0);
        dir_ = std::filesystem::temp_directory_path() / ("vyr_qgn_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        ASSERT_EQ(vyrFsBinder_Create(&binder_), 0);
        ASSERT_EQ(vyrFsBinder_BindDirectory(binder_, nullptr, dir_.string().c_str(), bind_work_, sizeof(bind_work_),
                                            &bind_id_),
                  0);
    }
    void TearDown() override {
        vyrVeskEx_UnregisterQgn();
        vyrFsBinder_Unbind(bind_id_);
        vyrFsBinder_Destroy(binder_);
        vyrFs_FinalizeLibrary();
        std::filesystem::remove_all(dir_);
        vyrVeskQgn_ResetBusCount();
        vyrVeskEx_SetInitializationMethod(VYRVESKEX_INIT_NONE);
        CapturingTest::TearDown();
    }
    std::vector<uint8_t> Write(const char* name, uint32_t version = 0x01370000) {
        QgnBuilder q(version);
        AddVoiceLimitGroups(q, {{"Bgm", 2}, {"Se", 6}, {"Voice", 3}}, 32);
        std::vector<uint8_t> bytes = q.Bytes();
        std::ofstream(dir_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return bytes;
    }
    std::vector<uint8_t> work_;  // outlives the registration, which TearDown undoes
    std::vector<uint8_t> fs_work_;
    std::filesystem::path dir_;
    VyrFsBinderHn binder_ = nullptr;
    uint32_t bind_id_ = 0;
    alignas(8) char bind_work_[88];
};

TEST_F(FileRegistrationTest, AFileRegistersInCallerWorkBehindTheFileBytes) {
    const std::vector<uint8_t> bytes = Write("config.qgn");
    const int32_t size = vyrVeskEx_CalculateWorkSizeForRegisterQgnFile(binder_, "config.qgn");
    ASSERT_GT(size, static_cast<int32_t>(bytes.size()));
    work_.assign(static_cast<size_t>(size), 0);
    std::vector<uint8_t>& work = work_;
    ASSERT_EQ(vyrVeskEx_RegisterQgnFile(binder_, "config.qgn", work.data(), size), 1);
    EXPECT_EQ(vyrVeskQgn_GetState(), VYRVESKQGN_STATE_FILE);
    EXPECT_EQ(vyrVeskEx_GetQgnVersion(), 0x01370000u);
    EXPECT_EQ(vyrVeskExVoiceLimitGroup_GetCount(), 3);
    const VyrVeskTblQgn* t = vyrVeskEx_GetRegisteredQgn();
    EXPECT_GE(t->data, work.data());
    EXPECT_LT(t->data, work.data() + size) << "the file was read into the caller's work";
    EXPECT_EQ(reinterpret_cast<uintptr_t>(t->data) % 2048, 0u);
    EXPECT_GE(vyrVeskEx_CalculateWorkSizeForReregisterQgn(), size - 4096);
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

TEST_F(FileRegistrationTest, OwnBufferIsFreedAtUnregister) {
    Write("config.qgn");
    const int32_t before = vyrVesk_GetNumAllocations();
    ASSERT_EQ(vyrVeskEx_RegisterQgnFile(binder_, "config.qgn", nullptr, 0), 1);
    EXPECT_GT(vyrVesk_GetNumAllocations(), before);
    vyrVeskEx_UnregisterQgn();
    EXPECT_EQ(vyrVesk_GetNumAllocations(), before);
    EXPECT_EQ(vyrVeskEx_CalculateWorkSizeForReregisterQgn(), -1);
}

TEST_F(FileRegistrationTest, MissingFilesAndShortWorkAreRefused) {
    EXPECT_EQ(vyrVeskEx_CalculateWorkSizeForRegisterQgnFile(binder_, "missing.qgn"), -1);
    EXPECT_EQ(vyrVeskEx_CalculateWorkSizeForRegisterQgnFile(binder_, nullptr), -1);
    // The file system's own warning comes first.
    EXPECT_EQ(ErrorCapture::Take(), (std::vector<std::string>{"W2007060101:Can not open file. (err = 2, path = missing.qgn)",
                                                              "E2010052671:Cannot open QGN file. (path = missing.qgn)",
                                                              "E2010052671:Cannot open QGN file. (path = NULL)"}));
    Write("config.qgn");
    const int32_t size = vyrVeskEx_CalculateWorkSizeForRegisterQgnFile(binder_, "config.qgn");
    work_.assign(static_cast<size_t>(size), 0);
    EXPECT_EQ(vyrVeskEx_RegisterQgnFile(binder_, "config.qgn", work_.data(), size - 1), 0);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2011122703:Invalid parameter."});
    EXPECT_EQ(vyrVeskEx_IsQgnRegistered(0), 0);
    EXPECT_EQ(vyrVeskEx_IsInitialized(), 1) << "the library stays initialised";
}

TEST_F(FileRegistrationTest, TheVersionOfAFile) {
    Write("old.qgn", 0x01200000);
    int32_t ok = -1;
    EXPECT_EQ(vyrVeskEx_GetQgnVersionFromFile(binder_, "old.qgn", nullptr, 0, &ok), 0x01200000u);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(vyrVeskEx_GetQgnVersionFromFile(binder_, "none.qgn", nullptr, 0, &ok), 0xFFFFFFFFu);
    EXPECT_EQ(ok, 0);
}

}  // namespace

namespace {

TEST_F(FileRegistrationTest, TheInitialisationConfigurationNamesAFileOrMemory) {
    Write("boot.qgn", 0x01350000);
    const int32_t before = vyrVesk_GetNumAllocations();
    const VyrVeskExQgnLocationInfo file = {1, binder_, "boot.qgn", 0, nullptr, 0};
    void* data = nullptr;
    int32_t size = 0;
    ASSERT_EQ(vyrVeskQgn_LoadForInitialization(&file, &data, &size), 1);
    EXPECT_EQ(vyrVeskQgn_GetState(), VYRVESKQGN_STATE_NONE);
    void* again = nullptr;
    ASSERT_EQ(vyrVeskQgn_LoadForInitialization(&file, &again, &size), 1);
    EXPECT_EQ(again, data) << "loaded once";
    ASSERT_EQ(vyrVeskQgn_CompleteInitialRegistration(), 1);
    EXPECT_EQ(vyrVeskQgn_GetState(), VYRVESKQGN_STATE_MEMORY);
    EXPECT_EQ(vyrVeskEx_GetQgnVersion(), 0x01350000u);
    vyrVeskEx_UnregisterQgn();
    EXPECT_EQ(vyrVesk_GetNumAllocations(), before) << "the loaded file and the work are freed";

    std::vector<uint8_t> bytes = Write("unused.qgn", 0x01360000);
    const VyrVeskExQgnLocationInfo memory = {3, nullptr, nullptr, 0, bytes.data(), static_cast<int32_t>(bytes.size())};
    ASSERT_EQ(vyrVeskQgn_LoadForInitialization(&memory, &data, &size), 1);
    EXPECT_EQ(data, bytes.data());
    ASSERT_EQ(vyrVeskQgn_CompleteInitialRegistration(), 1);
    EXPECT_EQ(vyrVeskEx_GetQgnVersion(), 0x01360000u);
    vyrVeskEx_UnregisterQgn();  // while the bytes are still there
}

}  // namespace
