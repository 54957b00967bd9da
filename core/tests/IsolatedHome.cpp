#include "core/tests/IsolatedHome.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Vyrco::Zqv2::VyrTonweave::TwCore::Testing {

namespace {

std::filesystem::path MakeHome() {
    // A death test's child process runs in its parent's home.
    if (const char* inherited = std::getenv("VYR_CORE_TEST_HOME"); inherited != nullptr && *inherited != 0) {
        return inherited;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "vyr-core-home-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    const std::filesystem::path home(pattern);
    setenv("VYR_CORE_TEST_HOME", home.c_str(), 1);
    std::filesystem::create_directories(home / "config");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_DOCUMENTS_DIR", (home / "Documents").c_str(), 1);
    setenv("USERNAME", "anna", 1);
    // The documents folder as the platform's user-dirs file names it.
    std::ofstream(home / "config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n";
    return home;
}

class IsolatedHomeEnvironment : public ::testing::Environment {
public:
    explicit IsolatedHomeEnvironment(bool owner) : owner_(owner) {}

    void TearDown() override {
        if (!owner_) {
            return;
        }
        std::error_code ignored;
        std::filesystem::remove_all(IsolatedHome(), ignored);
    }

private:
    bool owner_;
};

// Set up before any test (and before main parses the flags), so even static initialisers of the
// tests see the temporary home.
const bool registered = [] {
    const char* inherited = std::getenv("VYR_CORE_TEST_HOME");
    const bool owner = inherited == nullptr || *inherited == 0;
    IsolatedHome();
    ::testing::AddGlobalTestEnvironment(new IsolatedHomeEnvironment(owner));
    return true;
}();

}  // namespace

const std::filesystem::path& IsolatedHome() {
    static const std::filesystem::path home = MakeHome();
    return home;
}

std::string ReadFileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore::Testing
