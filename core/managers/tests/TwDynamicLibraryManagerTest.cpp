#include <gtest/gtest.h>
#include <dlfcn.h>

#include <filesystem>
#include <fstream>

#include "core/manager/TwCoreManager.h"
#include "core/managers/TwDynamicLibraryManager.h"
#include "core/settings/TwApplicationSetting.h"
#include "core/tests/IsolatedHome.h"
#include "object_model/registration/tests/MetaFixture.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

namespace fs = std::filesystem;
using Handle = TwDynamicLibraryManager::PluginInformation;

std::string LibraryPath(int value) {
    return std::string(VYR_DYNAMIC_TEST_LIBRARY_DIR) + "/libvyr_dynamic_test_library_" + std::to_string(value) + ".so";
}

// Whether the process has the shared object loaded (without loading it).
bool IsLoaded(const std::string& path) {
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle == nullptr) {
        return false;
    }
    dlclose(handle);
    return true;
}

int Call(TwDynamicLibraryManager& manager, const Handle& handle) {
    auto function = reinterpret_cast<int (*)()>(manager.Resolve(handle, "vyr_test_library_value"));
    return function == nullptr ? -1 : function();
}

class TwDynamicLibraryManagerTest : public ::testing::Test {
protected:
    void SetUp() override { TwObjects::Testing::TestApplication(); }
};

TEST_F(TwDynamicLibraryManagerTest, LoadResolveAndUnload) {
    TwDynamicLibraryManager manager;
    const Handle first = manager.Load(LibraryPath(1));
    const Handle second = manager.Load(LibraryPath(2));
    const Handle third = manager.Load(LibraryPath(3));
    ASSERT_TRUE(first.IsValid() && second.IsValid() && third.IsValid());
    EXPECT_FALSE(first.isShared);
    EXPECT_EQ(Call(manager, second), 2);
    EXPECT_EQ(manager.Resolve(second, "no_such_symbol"), nullptr);

    // The middle record goes; the others stay usable.
    EXPECT_TRUE(manager.Unload(second));
    EXPECT_FALSE(IsLoaded(LibraryPath(2)));
    EXPECT_EQ(Call(manager, first), 1);
    EXPECT_EQ(Call(manager, third), 3);
    EXPECT_EQ(manager.Resolve(second, "vyr_test_library_value"), nullptr);
    EXPECT_FALSE(manager.Unload(second));
    EXPECT_FALSE(manager.Unload(Handle{}));
}

TEST_F(TwDynamicLibraryManagerTest, ASecondHolderKeepsTheLibraryLoaded) {
    TwDynamicLibraryManager manager;
    const Handle a = manager.Load(LibraryPath(1));
    const Handle b = manager.Load(LibraryPath(1));
    ASSERT_TRUE(a.IsValid());
    EXPECT_EQ(vyr_uuid::Compare(a.id, b.id), 0);
    EXPECT_TRUE(manager.Unload(a));
    // The other holder still resolves and calls into it.
    EXPECT_TRUE(IsLoaded(LibraryPath(1)));
    EXPECT_EQ(Call(manager, b), 1);
    EXPECT_TRUE(manager.Unload(b));
    EXPECT_FALSE(IsLoaded(LibraryPath(1)));
    EXPECT_FALSE(manager.Unload(b));

    // Another text for the same file is another record.
    const Handle plain = manager.Load(LibraryPath(3));
    const Handle dotted = manager.Load(std::string(VYR_DYNAMIC_TEST_LIBRARY_DIR) + "/./libvyr_dynamic_test_library_3.so");
    EXPECT_NE(vyr_uuid::Compare(plain.id, dotted.id), 0);
}

TEST_F(TwDynamicLibraryManagerTest, SharedAndOwnListsAreApart) {
    TwDynamicLibraryManager manager;
    const Handle own = manager.Load(LibraryPath(2));
    const Handle shared = manager.LoadShared(LibraryPath(2));
    ASSERT_TRUE(shared.IsValid());
    EXPECT_TRUE(shared.isShared);
    EXPECT_NE(vyr_uuid::Compare(own.id, shared.id), 0);
    Handle crossed = own;
    crossed.isShared = true;
    EXPECT_EQ(manager.Resolve(crossed, "vyr_test_library_value"), nullptr);
    EXPECT_EQ(Call(manager, shared), 2);
    EXPECT_TRUE(manager.Unload(shared));
    EXPECT_EQ(Call(manager, own), 2);
    EXPECT_FALSE(TwDynamicLibraryManager::IsWebViewLibraryAvailable());
}

TEST_F(TwDynamicLibraryManagerTest, LoadErrorsReachTheApplicationLogOnlyWithTheMarker) {
    TwApplicationSetting::UseUserDataFolderForSettings();
    const fs::path marker = Testing::IsolatedHome() / "data/VYRKIT/Zqv2/VyrTonweave/enable_advance_vyr";
    fs::remove_all(marker);
    const fs::path log = fs::u8path(TwCoreManager::GetApplicationLogPath());
    TwCoreManager::WriteApplicationLog("start", false);
    fs::resize_file(log, 0);

    TwDynamicLibraryManager manager;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(manager.Load("/nowhere/libmissing.so").IsValid());
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    EXPECT_EQ(Testing::ReadFileText(log), "");

    fs::create_directories(marker.parent_path());
    std::ofstream(marker) << "";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(manager.Load("/nowhere/libmissing.so").IsValid());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Testing::ReadFileText(log).rfind("DynamicLibrary Load Error: ", 0), 0u);
    fs::remove_all(marker);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
