#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "core/settings/TwApplicationSetting.h"
#include "core/tests/IsolatedHome.h"
#include "object_model/registration/tests/MetaFixture.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore::Testing {

// An empty user data folder in the isolated home for each test, with the settings store pointed at
// it; removed again after the test.
class UserDataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TwObjects::Testing::TestApplication();
        userData_ = IsolatedHome() / "data" / "VYRKIT" / "Zqv2" / "VyrTonweave";
        std::filesystem::remove_all(userData_);
        TwApplicationSetting::UseUserDataFolderForSettings();
    }
    void TearDown() override { std::filesystem::remove_all(userData_); }

    std::filesystem::path userData_;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore::Testing
