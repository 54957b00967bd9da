#pragma once

#include <gtest/gtest.h>

#include <string>

#include "localization/RegisterAllTexts.h"
#include "widgets/attributes/TwLocalize.h"

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize {

// Every catalog registered, language restored and catalogs removed afterwards, so that each test starts
// from the state start-up leaves and leaves the process-wide registry as it found it (empty).
class RegisteredCatalogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedLanguage_ = ::TwLocalize::GetLanguage();
        ::TwLocalize::ClearCatalogs();
        RegisterAllTexts();
    }
    void TearDown() override {
        ::TwLocalize::ClearCatalogs();
        ::TwLocalize::SetLanguage(savedLanguage_);
    }

    // The text of `id` of catalog E in `language`, UTF-8.
    template <class E>
    static std::string TextIn(const char* language, E id) {
        ::TwLocalize::SetLanguage(language);
        return ::TwLocalize::GetLocalizedMessageString(id);
    }

private:
    std::string savedLanguage_;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize
