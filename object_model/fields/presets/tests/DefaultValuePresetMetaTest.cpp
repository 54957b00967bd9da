#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/presets/TwEmBasePreset.h"
#include "object_model/fields/effects/tests/EffectMetaTestSupport.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using DefaultValuePresetMeta = FullMetaFixture;

const std::vector<std::string> kFileInfoKeys = {"FormatVersion", "IsEdited", "OldVersionInfo", "VersionInfo",
                                                "VersionInfoV3"};

TEST_F(DefaultValuePresetMeta, VersionTextsAreWrittenOnlyWhileTheyDifferAndTheRestNever) {
    auto fresh = NewByClassName<TwEmDefaultValuePreset>("TwEmDefaultValuePreset");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(WrittenAmong(WriteXml(fresh.get()), kFileInfoKeys).empty());

    const std::pair<const char*, const char*> changes[] = {
        {"VersionInfo", "2.1"},    {"VersionInfoV3", "3.0"}, {"FormatVersion", "7"},
        {"OldVersionInfo", "1.0"}, {"IsEdited", "True"},
    };
    auto preset = NewByClassName<TwEmDefaultValuePreset>("TwEmDefaultValuePreset");
    for (const auto& [key, text] : changes) {
        ASSERT_TRUE(SetByText(preset.get(), key, text)) << key;
        EXPECT_EQ(GetAsText(preset.get(), key), text) << key;
    }
    EXPECT_EQ(WrittenAmong(WriteXml(preset.get()), kFileInfoKeys),
              (std::vector<std::string>{"FormatVersion", "VersionInfo", "VersionInfoV3"}));
}

TEST_F(DefaultValuePresetMeta, OwnEntriesComeBeforeTheInterfaceAndAreNotShown) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmDefaultValuePreset::StaticType());
    for (const std::string& key : kFileInfoKeys) {
        const Reflection::Field& field = info.GetField(key);
        EXPECT_EQ(&field, info.GetOwn().FindOwnField(key)) << key;
        EXPECT_TRUE(field.GetAttributes().empty()) << key;
        EXPECT_EQ(info.GetFieldAttribute(key, TwAttributes::TwFieldDisplayAttribute::StaticTypeKey()),
                  nullptr)
            << key;
    }
    // Unlike the interface's own entry, the preset's edited flag is omitted at its default.
    EXPECT_TRUE(info.GetField("IsEdited").IsOmitIfDefault());
    EXPECT_FALSE(GetClassTypeInfo(ITwEmFileInfo::StaticType()).GetField("IsEdited").IsOmitIfDefault());
    EXPECT_TRUE(info.IsDerivedFrom(TwEmBasePreset::StaticType()));
    EXPECT_TRUE(info.IsDerivedFrom(ITwEmFileInfo::StaticType()));

    const auto* text = static_cast<const Vyrco::KoggQt::Attributes::LocalizeTextAttribute*>(
        info.GetClassAttribute(Vyrco::KoggQt::Attributes::LocalizeTextAttribute::StaticTypeKey(), false));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetDefaultTextUtf8(), "Default Value Settings");
    EXPECT_EQ(info.GetClassAttributes(false).size(), 1u);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
