#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_framework/values/Pelago2Variant.h"
#include "object_model/classes/settings/TwEmLanguageSetting.h"
#include "object_model/classes/settings/TwEmTnwvUserPelago.h"

using namespace Vyrco::Pelago;

namespace {

TEST(TwEmTnwvUserPelagoTest, NewRecordIsExpandedWithEmptyLists) {
    TwEmTnwvUserPelago record;
    EXPECT_TRUE(record.GetExpand_());
    EXPECT_FALSE(record.GetExpand());  // the inherited flag is a different field
    EXPECT_FALSE(record.GetExpandSubAutomation());
    EXPECT_TRUE(record.GetTreeScale().empty());
    EXPECT_TRUE(record.GetParameterShownState().empty());
    EXPECT_TRUE(record.GetTreeSortTypeMulti().empty());
    EXPECT_TRUE(record.GetTreeSortOrderMulti().empty());
    EXPECT_TRUE(record.GetpelagoPath().empty());
}

TEST(TwEmTnwvUserPelagoTest, CopyValuesCarriesEveryMember) {
    TwEmTnwvUserPelago source;
    source.SetpelagoPath("/Project/Cues/Cue_0");
    source.SetExpand_(false);
    source.SetExpandSubAutomation(true);
    source.SetParameterShownState({1, 0, 1});
    source.SetTreeScale({Pelago2FieldValue<double>("Tree", 1.5)});
    source.SetTreeSortTypeMulti({Pelago2FieldValue<unsigned short>("Tree", 1)});
    source.SetTreeSortOrderMulti({Pelago2FieldValue<unsigned short>("Tree", 1)});
    source.SetExpandMulti({Pelago2FieldValue<bool>("Tree", true)});

    TwEmTnwvUserPelago target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_EQ(target.GetpelagoPath(), "/Project/Cues/Cue_0");
    EXPECT_FALSE(target.GetExpand_());
    EXPECT_TRUE(target.GetExpandSubAutomation());
    EXPECT_EQ(target.GetParameterShownState(), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(target.GetTreeScale(), source.GetTreeScale());
    EXPECT_EQ(target.GetTreeSortTypeMulti(), source.GetTreeSortTypeMulti());
    EXPECT_EQ(target.GetTreeSortOrderMulti(), source.GetTreeSortOrderMulti());
    EXPECT_EQ(target.GetExpandMulti(), source.GetExpandMulti());
}

struct SuffixCase {
    const char* suffix;
    const char* ignoredSuffix;
    const char* key;
    const char* newValue;
    int expected;
};

class LanguageSuffixTest : public ::testing::TestWithParam<SuffixCase> {};

TEST_P(LanguageSuffixTest, SuffixAndIgnoredSuffixExcludeEachOther) {
    const SuffixCase& c = GetParam();
    TwEmLanguageSetting setting;
    setting.SetSuffix(c.suffix);
    setting.SetIgnoredSuffix(c.ignoredSuffix);
    EXPECT_EQ(setting.ValidateFieldValue(c.key, Pelago2Variant(std::string(c.newValue))), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageSuffixTest,
    ::testing::Values(SuffixCase{"_en", "", "IgnoredSuffix", "_x", 3},
                      SuffixCase{"_en", "", "IgnoredSuffix", "", 3}, SuffixCase{"", "_jp", "Suffix", "", 3},
                      SuffixCase{"", "_jp", "Suffix", "_en", 3}, SuffixCase{"", "", "Suffix", "_en", 0},
                      SuffixCase{"", "", "IgnoredSuffix", "_jp", 0},
                      SuffixCase{"_en", "", "Suffix", "_fr", 0}, SuffixCase{"_en", "_jp", "Prefix", "p", 0}));

TEST(TwEmLanguageSettingTest, DefaultsAndCloneSharesTheReplacementLanguage) {
    TwEmLanguageSetting english;
    EXPECT_TRUE(english.GetReferenceFolderName().empty());
    EXPECT_FALSE(english.GetDefaultBuildFlag());
    EXPECT_EQ(english.GetReplaceLanguage(), nullptr);

    TwEmLanguageSetting japanese;
    japanese.SetReplaceLanguage(&english);
    japanese.SetReferenceFolderName("ja");
    japanese.SetLocaleBCP47("ja-JP");
    TwEmLanguageSetting copy(japanese);
    EXPECT_EQ(copy.GetReplaceLanguage(), &english);
    EXPECT_EQ(copy.GetReferenceFolderName(), "ja");
    EXPECT_EQ(copy.GetLocaleBCP47(), "ja-JP");
}

}  // namespace
