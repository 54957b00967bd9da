#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_framework/values/Pelago2Variant.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/folders/TwEmLanguageSettingFolder.h"
#include "object_model/classes/settings/ListPaneSettings.h"
#include "object_model/classes/settings/TwEmLanguageSetting.h"
#include "object_model/fields/materials/tests/DescribedClassChecks.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwFieldEditorAttribute;

constexpr const char* kLanguage = "Vyrco.VyrTonweave.TwCore.TwEmLanguageSetting";
constexpr const char* kItemSettings = "Vyrco.VyrTonweave.TwCore.TwEmListPaneDisplayItemSettings";

using LanguageSettingMetasTest = FullMetaFixture;

TEST_F(LanguageSettingMetasTest, FieldTable) {
    const ExpectedField rows[] = {
        {"ReplaceFolderName", true, true, true, 19, 101, 120, 2, "Reference Folder Name",
         "The folder name of refer to material by Language settings (example: en)\nreplaced with the same "
         "name of "
         "the material in this folder. If you use a prefix or suffix to replace the material of the name "
         "that "
         "granted respectively."},
        {"OutputFolderName", true, true, true, 19, 102, 120, 2, "Output Folder Name",
         "Output Folder Name of Language Build. (example: en) \nQDP and QSK will be output to the build root "
         "If "
         "you blank."},
        {"ReplaceLanguage", true, true, true, 19, 103, 120, 69, "Replace Language Name",
         "Replace the waveform of the language that you specify here if the language file is not "
         "found.\n(For "
         "example, if you want to build and to compensate for the development middle version in a different "
         "language.)"},
        {"Prefix", true, true, true, 19, 104, 110, 2, "Prefix",
         "Specifies the prefix  characters (example: en_)\nlocalized for management folder "
         "VyrLanguages/(Reference "
         "Folder Name)/en_(Common File Name)"},
        {"Suffix", true, true, true, 19, 105, 110, 2, "Suffix",
         "Specifies the Suffix  characters (example: _en)\nlocalized for management folder "
         "VyrLanguages/(Reference "
         "Folder Name)/(Common File Name)_en"},
        {"IgnoredSuffix", true, true, true, 19, 106, 120, 2, "Ignored Suffix",
         "Specifies the Ignored Suffix characters (example: _male[space]_female)\nlocalized for management "
         "folder "
         "VyrLanguages/(Reference Folder Name)/(Common File Name)_male"},
        {"OutputPrefix", true, true, true, 19, 110, 130, 2, "Prefix of Output File Name",
         "Specifies the Prefix characters of Output File Name when Language Build(example: en_)\n/(Output "
         "Folder "
         "Name)/en_(CueSheet Name)"},
        {"OutputSuffix", true, true, true, 19, 111, 130, 2, "Suffix of Output File Name",
         "Specifies the Suffix characters of Output File Name when Language Build(example: _en)\n/(Output "
         "Folder "
         "Name)/(CueSheet Name)_en"},
        {"LocaleBCP47", true, true, true},
        {"DefaultBuildFlag", false, false, true},
    };
    ExpectOwnFields(TwEmLanguageSetting::StaticType(), rows);
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmLanguageSetting::StaticType());
    EXPECT_FALSE(info.HasField("ReferenceFolderName"));
    const auto editor = [&](const char* key) {
        return static_cast<const TwFieldEditorAttribute*>(
            info.GetFieldAttribute(key, TwFieldEditorAttribute::StaticTypeKey()));
    };
    ASSERT_NE(editor("ReplaceLanguage"), nullptr);
    EXPECT_EQ(editor("ReplaceLanguage")->GetEditType(), TwFieldEditorAttribute::EditType::ObjectReference);
    ASSERT_NE(editor("IgnoredSuffix"), nullptr);
    EXPECT_EQ(static_cast<int>(editor("IgnoredSuffix")->GetEditType()), 2);
    EXPECT_TRUE(editor("IgnoredSuffix")->IsMultiEdit());
    EXPECT_FALSE(editor("IgnoredSuffix")->IsReadOnly());
    EXPECT_EQ(editor("Suffix"), nullptr);
}

TEST_F(LanguageSettingMetasTest, FreshSettingWritesNothingAndEachSetTextUnderItsKey) {
    auto language = NewObject<TwEmLanguageSetting>(kLanguage);
    ASSERT_NE(language, nullptr);
    const ClassTypeInfo& info = GetClassTypeInfo(language->GetTypeKey());
    language->SetDefaultBuildFlag(true);
    const std::string fresh = WriteXml(language.get());
    for (const std::string& key : info.GetFieldNames(false)) {
        EXPECT_FALSE(WritesKey(fresh, key)) << key << "\n" << fresh;
    }
    const std::pair<const char*, const char*> texts[] = {
        {"ReplaceFolderName", "en"},        {"OutputFolderName", "out_en"}, {"Prefix", "en_"},
        {"IgnoredSuffix", "_male _female"}, {"OutputPrefix", "o_"},         {"OutputSuffix", "_o"},
        {"LocaleBCP47", "en-US"},
    };
    for (const auto& [key, text] : texts) {
        ASSERT_TRUE(Pelago2Converter::Convert(language.get(), info.GetField(key), text)) << key;
    }
    // Set through the field built from run-time member pointers: the class's own setter ran.
    EXPECT_EQ(language->GetLocaleBCP47(), "en-US");
    EXPECT_EQ(language->GetReferenceFolderName(), "en");
    const std::string xml = WriteXml(language.get());
    for (const auto& [key, text] : texts) {
        EXPECT_NE(xml.find(std::string(" ") + key + "=\"" + text + "\""), std::string::npos) << key << "\n"
                                                                                             << xml;
    }
    EXPECT_FALSE(WritesKey(xml, "DefaultBuildFlag")) << xml;
    const ReadBack read = ReadXml(xml);
    auto* back = dynamic_cast<TwEmLanguageSetting*>(read.object);
    ASSERT_NE(back, nullptr) << xml;
    EXPECT_EQ(back->GetReferenceFolderName(), "en");
    EXPECT_EQ(back->GetIgnoredSuffix(), "_male _female");
    EXPECT_FALSE(back->GetDefaultBuildFlag());
}

TEST_F(LanguageSettingMetasTest, FallbackLanguageIsWrittenAsAPathWhileSet) {
    auto root = ObjectPtr(CreateByName("Vyrco.VyrTonweave.TwCore.TwEmLanguageSettingFolder").release());
    ASSERT_NE(root, nullptr);
    root->SetName("LanguageSettings");
    auto* english = new TwEmLanguageSetting();
    english->SetName("English");
    auto* german = new TwEmLanguageSetting();
    german->SetName("German");
    ASSERT_TRUE(Pelago2Object::AppendChildLink(root.get(), english));
    ASSERT_TRUE(Pelago2Object::AppendChildLink(root.get(), german));
    german->SetReplaceLanguage(english);
    std::string xml = WriteXml(root.get());
    const std::size_t at = xml.find(" ReplaceLanguage=\"");
    ASSERT_NE(at, std::string::npos) << xml;
    EXPECT_NE(xml.substr(at, xml.find('"', at + 18) - at).find("English"), std::string::npos) << xml;
    german->SetReplaceLanguage(nullptr);
    xml = WriteXml(root.get());
    EXPECT_FALSE(WritesKey(xml, "ReplaceLanguage")) << xml;
}

TEST_F(LanguageSettingMetasTest, SuffixAndIgnoredSuffixExcludeEachOther) {
    auto language = NewObject<TwEmLanguageSetting>(kLanguage);
    ASSERT_NE(language, nullptr);
    const Pelago2Variant empty(std::string{});
    const Pelago2Variant text(std::string("_x"));
    EXPECT_EQ(language->ValidateFieldValue("IgnoredSuffix", text),
              language->ValidateFieldValue("Prefix", text));
    const int accepted = language->ValidateFieldValue("Prefix", text);
    language->SetSuffix("_en");
    EXPECT_NE(language->ValidateFieldValue("IgnoredSuffix", text), accepted);
    EXPECT_NE(language->ValidateFieldValue("IgnoredSuffix", empty), accepted);
    EXPECT_EQ(language->ValidateFieldValue("Suffix", empty), accepted);
    EXPECT_EQ(language->ValidateFieldValue("OutputSuffix", text), accepted);
    language->SetSuffix("");
    EXPECT_EQ(language->ValidateFieldValue("IgnoredSuffix", text), accepted);
    language->SetIgnoredSuffix("_male");
    EXPECT_NE(language->ValidateFieldValue("Suffix", text), accepted);
}

using ListPaneSettingMetasTest = FullMetaFixture;

TEST_F(ListPaneSettingMetasTest, FieldTablesWithoutBases) {
    const ExpectedField rows[] = {
        {"ListPaneType", true, true, true},
        {"HierarchicalEnableFlag", true, true, true},
        {"FilterEnableFlag", true, true, true},
        {"Filter", true, true, true},
    };
    ExpectOwnFields(TwEmListPaneDisplayItemSettings::StaticType(), rows);
    for (const TypeKey& key :
         {TwEmListPaneDisplayItemSettings::StaticType(), TwEmListPaneDisplayItemSettingsFolder::StaticType(),
          TwEmListPaneSettings::StaticType()}) {
        EXPECT_TRUE(GetClassTypeInfo(key).GetBases().empty());
        EXPECT_FALSE(IsDerivedFrom(key, TwEmBase::StaticType()));
    }
    EXPECT_EQ(GetClassTypeInfo(TwEmListPaneSettings::StaticType()).GetFieldCount(), 0u);
    EXPECT_EQ(GetClassTypeInfo(TwEmListPaneDisplayItemSettingsFolder::StaticType()).GetFieldCount(), 0u);
}

TEST_F(ListPaneSettingMetasTest, CueItemSettingsWriteTheirKindAloneAndKeepAFilterSet) {
    auto settings = NewObject<TwEmListPaneDisplayItemSettings>(kItemSettings);
    ASSERT_NE(settings, nullptr);
    settings->SetListPaneType(ListPaneTypes::Cue);
    std::string xml = WriteXml(settings.get());
    EXPECT_NE(xml.find(" ListPaneType=\"Cue\""), std::string::npos) << xml;
    for (const char* key : {"HierarchicalEnableFlag", "FilterEnableFlag", "Filter"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }
    // The field holds a set of flags: the setter keeps their union.
    const auto both = static_cast<ObjectFilters>(static_cast<int32_t>(ObjectFilters::Cue) |
                                                 static_cast<int32_t>(ObjectFilters::Track));
    const Reflection::Field& filter = GetClassTypeInfo(settings->GetTypeKey()).GetField("Filter");
    filter.SetValueAs<ObjectFilters>(settings.get(), both);
    EXPECT_EQ(static_cast<int32_t>(settings->GetFilter()), 3);
    // A single flag and the enable flag go through a file.
    settings->SetFilter(ObjectFilters::Track);
    settings->SetFilterEnableFlag(true);
    xml = WriteXml(settings.get());
    EXPECT_NE(xml.find(" Filter=\"Track\""), std::string::npos) << xml;
    const ReadBack read = ReadXml(xml);
    auto* back = dynamic_cast<TwEmListPaneDisplayItemSettings*>(read.object);
    ASSERT_NE(back, nullptr) << xml;
    EXPECT_EQ(back->GetFilter(), ObjectFilters::Track) << xml;
    EXPECT_TRUE(back->GetFilterEnableFlag());
    EXPECT_EQ(back->GetListPaneType(), ListPaneTypes::Cue);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
