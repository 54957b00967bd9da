#include <gtest/gtest.h>

#include "core/utility/TwLanguageSettingInfo.h"
#include "core/utility/TwObjectUtility.h"
#include "core/utility/TwSearchObjectUtility.h"
#include "core/utility/tests/ProjectTreeFixture.h"
#include "object_model/classes/folders/MaterialFolders.h"
#include "object_model/classes/folders/TwEmLanguageSettingFolder.h"
#include "object_model/classes/project/TwEmGlobalFolder.h"
#include "object_model/classes/project/TwEmMaterialInfoFile.h"
#include "object_model/classes/settings/TwEmUserSettings.h"
#include "object_model/classes/waveforms/TwEmWaveformSubFolder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

using Info = TwLanguageSettingInfo;

// P / Globals / Languages / { English (en, _en), Japanese (ja, _ja), French (fr, falls back to Japanese),
// German (de) } and P / Info / MaterialInfo / Materials / Voice / { en / sub / hello_en.wav,
// ja / sub / hello_ja.wav, direct.wav }, Voice being the language root.
class TwLanguageSettingInfoTest : public Testing::ProjectTreeFixture {
protected:
    void SetUp() override {
        root = NewRoot("P");
        auto* languages = Add<TwEmLanguageSettingFolder>(Add<TwEmGlobalFolder>(root, "Globals"), "Languages");
        english = Language(languages, "English", "en", "_en");
        japanese = Language(languages, "Japanese", "ja", "_ja");
        french = Language(languages, "French", "fr", "_fr");
        french->SetReplaceLanguage(japanese);
        german = Language(languages, "German", "de", "_de");
        settings = Add<TwEmUserSettings>(root, "UserSettings");
        settings->SetCurrentLanguageSetting(japanese);

        auto* file = Add<TwEmMaterialInfoFile>(Add<TwEmMaterialInfoFolder>(root, "Info"), "MaterialInfo");
        auto* materials = Add<TwEmWaveformFolder>(file, "Materials");
        voice = Add<TwEmWaveformSubFolder>(materials, "Voice");
        helloEn = Add<TwEmWaveform>(Add<TwEmWaveformSubFolder>(Add<TwEmWaveformSubFolder>(voice, "en"), "sub"),
                                    "hello_en.wav");
        helloJa = Add<TwEmWaveform>(Add<TwEmWaveformSubFolder>(Add<TwEmWaveformSubFolder>(voice, "ja"), "sub"),
                                    "hello_ja.wav");
        direct = Add<TwEmWaveform>(voice, "direct.wav");
        plain = Add<TwEmWaveform>(materials, "plain.wav");
        TwObjectUtility::UpdateLanguageFolderFlags(materials, TwLanguageSettingInfo::CollectLanguageSettings(root));
        info = TwSearchObjectUtility::GetLanguageSettings(helloEn);
    }

    static TwEmLanguageSetting* Language(Pelago2Object* folder, const char* name, const char* folderName,
                                         const char* suffix) {
        auto* language = Add<TwEmLanguageSetting>(folder, name);
        language->SetReferenceFolderName(folderName);
        language->SetSuffix(suffix);
        return language;
    }

    static const std::string kVoice;
    TwEmTonweaveV2Root* root = nullptr;
    TwEmLanguageSetting* english = nullptr;
    TwEmLanguageSetting* japanese = nullptr;
    TwEmLanguageSetting* french = nullptr;
    TwEmLanguageSetting* german = nullptr;
    TwEmUserSettings* settings = nullptr;
    TwEmWaveformSubFolder* voice = nullptr;
    TwEmWaveform* helloEn = nullptr;
    TwEmWaveform* helloJa = nullptr;
    TwEmWaveform* direct = nullptr;
    TwEmWaveform* plain = nullptr;
    Info info;
};

const std::string TwLanguageSettingInfoTest::kVoice = "/P/Info/MaterialInfo/Materials/Voice";

TEST_F(TwLanguageSettingInfoTest, RecordOfTheProjectHoldsItsLanguagesInFolderOrder) {
    EXPECT_EQ(info.root, root);
    EXPECT_EQ(info.languageSettings, (std::vector<TwEmLanguageSetting*>{english, japanese, french, german}));
    EXPECT_EQ(info.currentLanguageSetting, japanese);
    Info fromLanguage(german, {english});
    EXPECT_EQ(fromLanguage.root, root);
    EXPECT_EQ(fromLanguage.currentLanguageSetting, german);
    fromLanguage.SetCurrentLanguageSetting(nullptr);
    EXPECT_EQ(fromLanguage.currentLanguageSetting, german);
    fromLanguage.SetCurrentLanguageSetting(french);
    EXPECT_EQ(fromLanguage.languageSettings.size(), 4u);
    fromLanguage.Clear();
    EXPECT_EQ(fromLanguage.root, nullptr);
    EXPECT_TRUE(fromLanguage.languageSettings.empty());
    Info updated;
    updated.UpdateLanguageSettings(root);
    EXPECT_EQ(updated.currentLanguageSetting, japanese);
}

TEST_F(TwLanguageSettingInfoTest, MaterialPathInAnotherLanguage) {
    EXPECT_EQ(info.GetLanguageMaterialPath(helloEn, japanese), kVoice + "/ja/sub/hello_ja.wav");
    EXPECT_EQ(info.GetLanguageMaterialPath(helloJa, english), kVoice + "/en/sub/hello_en.wav");
    EXPECT_EQ(info.GetLanguageMaterialPath(helloEn, nullptr), kVoice + "/sub/hello_en.wav");
    EXPECT_EQ(info.GetLanguageMaterialPath(plain, japanese), "");
    EXPECT_EQ(info.GetLanguageMaterialPath(nullptr, japanese), "");
    // A material directly in the language root keeps its path as the common path.
    EXPECT_EQ(info.GetCommonMaterialPath(direct->GetPath()), direct->GetPath());
    EXPECT_EQ(info.GetLanguageMaterialPath(direct, english), kVoice + "/en/direct_en.wav");
    // Without an extension the path still ends with the dot.
    auto* bare = Add<TwEmWaveform>(helloEn->GetParent(), "bare_en");
    EXPECT_EQ(info.GetLanguageMaterialPath(bare, japanese), kVoice + "/ja/sub/bare_ja.");
}

TEST_F(TwLanguageSettingInfoTest, WaveformOfTheCurrentLanguageWithItsFallback) {
    struct Case {
        TwEmLanguageSetting* current;
        TwEmWaveform* material;
        std::uint8_t kind;
        TwEmWaveform* expected;
    };
    const Case cases[] = {
        {japanese, helloEn, 1, helloJa},
        {english, helloJa, 1, helloEn},
        {french, helloEn, 2, helloJa},   // no French file: Japanese stands in
        {german, helloEn, 1, nullptr},   // no German file and no fallback
        {japanese, plain, 0, plain},     // not a language material
        {nullptr, helloEn, 0, helloEn},  // no language chosen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.material->GetName());
        info.currentLanguageSetting = c.current;
        const LanguageWaveformResult result = info.GetLanguageWaveformWithKind(c.material);
        EXPECT_EQ(result.kind, c.kind);
        EXPECT_EQ(result.waveform, c.expected);
    }
    // A fallback without the file gives null with kind 2.
    auto* onlyJa = Add<TwEmWaveform>(helloJa->GetParent(), "only_ja.wav");
    info.currentLanguageSetting = french;
    french->SetReplaceLanguage(german);
    const LanguageWaveformResult missing = info.GetLanguageWaveformWithKind(onlyJa);
    EXPECT_EQ(missing.kind, 2);
    EXPECT_EQ(missing.waveform, nullptr);
}

TEST_F(TwLanguageSettingInfoTest, SourceFileOfTheMaterialToPlay) {
    helloJa->SetSrcFileAbsolutePath("/data/Voice/ja/sub/hello_ja.wav");
    plain->SetSrcFileAbsolutePath("/data/plain.wav");
    bool isLanguage = false;
    EXPECT_EQ(info.GetLanguageSourceFilePath(helloEn, isLanguage), "/data/Voice/ja/sub/hello_ja.wav");
    EXPECT_TRUE(isLanguage);
    EXPECT_EQ(info.GetLanguageSourceFilePath(plain, isLanguage), "/data/plain.wav");
    EXPECT_FALSE(isLanguage);
    info.currentLanguageSetting = german;
    EXPECT_EQ(info.GetLanguageSourceFilePath(helloEn, isLanguage), "");
    EXPECT_TRUE(isLanguage);
}

TEST_F(TwLanguageSettingInfoTest, SplitsAtFolderNameFolderAndRoot) {
    const std::string path = kVoice + "/en/sub/hello_en.wav";
    const LanguagePathSplit byName = info.SplitPathAtLanguageFolderName(path);
    EXPECT_EQ(byName.base, kVoice);
    EXPECT_EQ(byName.rest, "sub/hello_en.wav");
    const LanguagePathSplit byFolder = info.SplitPathAtLanguageFolder(path);
    EXPECT_EQ(byFolder.base, kVoice);
    EXPECT_EQ(byFolder.rest, "sub/hello_en.wav");
    const LanguagePathSplit byRoot = info.SplitPathAtLanguageRoot(path);
    EXPECT_EQ(byRoot.base, kVoice);
    EXPECT_EQ(byRoot.rest, "en/sub/hello_en.wav");
    // The last component as language folder leaves no rest.
    EXPECT_EQ(info.SplitPathAtLanguageFolderName(kVoice + "/en").rest, "");
    EXPECT_FALSE(info.SplitPathAtLanguageFolderName("/P/Sfx/boom.wav").IsSplit());
    EXPECT_FALSE(info.SplitPathAtLanguageRoot(plain->GetPath()).IsSplit());
}

TEST_F(TwLanguageSettingInfoTest, UpperCaseFolderMatchesOnlyItsOwnSpelling) {
    english->SetReferenceFolderName("EN");
    info = TwSearchObjectUtility::GetLanguageSettings(root);
    const std::string path = kVoice + "/en/sub/hello_en.wav";
    EXPECT_FALSE(info.SplitPathAtLanguageFolderName(path).IsSplit());
    // The tree walk finds en for the setting EN, but the path holds no "/EN/".
    EXPECT_EQ(info.FindLanguageSettingByLowerFolderName("en"), english);
    EXPECT_FALSE(info.SplitPathAtLanguageFolder(path).IsSplit());
    EXPECT_EQ(info.FindLanguageSettingByFolderName("en"), nullptr);
}

TEST(TwLanguageSettingInfoTextTest, AffixesAndCommonNames) {
    struct Case {
        const char* name;
        const char* prefix;
        const char* suffix;
        const char* ignored;
        const char* expected;
    };
    const Case cases[] = {
        {"hello_male", "", "_ja", "_male _female", "hello_ja"},
        {"hello_female_male", "", "_ja", "_male _female", "hello_female_ja"},
        {"_male", "", "", "_male", ""},
        {"hello", "ja_", "", "", "ja_hello"},
        {"hello", "", "", "  ", "hello"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Info::ApplyLanguageAffixes(c.name, c.prefix, c.suffix, c.ignored), c.expected) << c.name;
    }
    EXPECT_EQ(Info::ApplyLanguageAffixes("hello", nullptr), "hello");
    EXPECT_EQ(Info::RemovePrefixAndSuffix("en_", "en_", ""), "en_");
    EXPECT_EQ(Info::RemovePrefixAndSuffix("en_hello_en", "en_", "_en"), "hello");
    EXPECT_EQ(Info::RemovePrefixAndSuffix("_en", "", "_en"), "_en");
    EXPECT_EQ(Info::JoinLanguageMaterialPath("/a", "", "b.wav"), "/a/b.wav");
    EXPECT_EQ(Info::JoinLanguageMaterialPath("/a", "ja", "b.wav"), "/a/ja/b.wav");
    EXPECT_EQ(Info::TrimLeadingSlash("//a"), "/a");
}

TEST_F(TwLanguageSettingInfoTest, ProjectWithoutLanguagesHasNoLanguageMaterials) {
    auto* bare = NewRoot("Q");
    auto* file = Add<TwEmMaterialInfoFile>(Add<TwEmMaterialInfoFolder>(bare, "Info"), "MaterialInfo");
    auto* en = Add<TwEmWaveformFolder>(Add<TwEmWaveformFolder>(file, "Voice"), "en");
    auto* material = Add<TwEmWaveform>(en, "hello_en.wav");
    TwObjectUtility::UpdateLanguageFolderFlags(en, TwLanguageSettingInfo::CollectLanguageSettings(bare));
    const Info none = TwSearchObjectUtility::GetLanguageSettings(material);
    EXPECT_TRUE(none.languageSettings.empty());
    EXPECT_EQ(none.currentLanguageSetting, nullptr);
    EXPECT_EQ(none.GetLanguageMaterialPath(material, japanese), "");
    EXPECT_EQ(none.GetLanguageWaveform(material), material);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
