#include <gtest/gtest.h>

#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/classes/ducko/TwEmDucko.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/fields/project/tests/ModelMetaChecks.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using namespace ModelChecks;
using DuckoMetasTest = FullMetaFixture;

TEST_F(DuckoMetasTest, OwnFieldsCarryTheDuckoCategoryAndTheirDisplays) {
    // Long descriptions (null) are left to the other cases; the names and presets matter to the view.
    const ExpectedField rows[] = {
        {"DuckoType", true, true, true, 30, 103, 120, 15, "DUCKO Type", nullptr},
        {"DestCategory", true, false, true, 30, 101, 80, 119, "Changing Category",
         "The category to change during the DUCKO operation"},
        {"SourceCategory", true, false, true, 30, 102, 80, 119, "Trigger Category",
         "The Category to trigger the Changing category"},
        {"DecrementTime", true, true, true, 30, 109, 120, 82, "Change Time", nullptr},
        {"DecrementCurveType", true, true, true, 30, 110, 100, 15, "Change Curve Type",
         "Curve type when changing"},
        {"DecrementCurveStrength", true, true, true, 30, 111, 100, 37, "Change Curve Strength",
         "Curve strength when changing (0.0 - 2.0)"},
        {"HoldType", true, true, true, 30, 120, 80, 15, "Hold Type", nullptr},
        {"HoldTime", true, true, true, 30, 125, 100, 82, "Hold Time", nullptr},
        {"IncrementTime", true, true, true, 30, 130, 80, 82, "Return Time", nullptr},
        {"IncrementCurveType", true, true, true, 30, 131, 100, 15, "Return Curve Type",
         "Curve type when the value returning"},
        {"IncrementCurveStrength", true, true, true, 30, 132, 100, 37, "Return Curve Strength",
         "Curve strength when the value returning (0.0 - 2.0)"},
        {"ChangeParameter", true, false, true, 30, 150, 100, 120, "Change Parameter",
         "Change Parameter(Volume or TRISK Control)"},
        {"Level", true, true, true, 30, 160, 100, 35, "Change Level Value",
         "Change Level Value (change from 1.0 up to this value)"},
        {"DecrementTriskModKeyFlag", true, true, true, 30, 180, 120, 9, "Change TRISK Mod Key Enable",
         nullptr},
        {"DecrementTriskModKey", true, true, true, 30, 181, 150, 59, "Change TRISK Mod Key", nullptr},
        {"IncrementTriskModKeyFlag", true, true, true, 30, 190, 120, 9, "Return TRISK Mod Key Enable",
         nullptr},
        {"IncrementTriskModKey", true, true, true, 30, 191, 150, 59, "Return TRISK Mod Key", nullptr},
        {"UsePauseFlag", true, true, true, 30, 200, 130, 15, "Includes cue in pause",
         "Indicates if a Cue from the Trigger Category can trigger even during the pause."},
    };
    ExpectOwnFields(TwEmDucko::StaticType(), rows);
}

// A rule writes a changed value and leaves it out again once it is back at its default.
TEST_F(DuckoMetasTest, ChangedValuesAreWrittenUntilTheyReturnToTheDefault) {
    struct Case {
        const char* key;
        const char* changed;
        const char* original;
    };
    const Case cases[] = {
        {"Level", "0.5", "1"},
        {"DecrementTriskModKeyFlag", "False", "True"},
        {"IncrementTriskModKeyFlag", "False", "True"},
        {"DuckoType", "Trigger", "Dacker"},
        {"UsePauseFlag", "On", "Off"},
        {"HoldTime", "-32768", "0"},
    };
    auto rule = Make<TwEmDucko>();
    ASSERT_NE(rule, nullptr);
    const std::string fresh = Xml(rule.get());
    for (const std::string& key : GetClassTypeInfo(TwEmDucko::StaticType()).GetOwn().GetFieldNames()) {
        EXPECT_FALSE(WritesKey(fresh, key)) << key << "\n" << fresh;  // the empty references write nothing
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(SetByText(rule.get(), c.key, c.changed));
        EXPECT_NE(Xml(rule.get()).find(std::string(" ") + c.key + "=\"" + c.changed + "\""),
                  std::string::npos);
        ASSERT_TRUE(SetByText(rule.get(), c.key, c.original));
        EXPECT_FALSE(WritesKey(Xml(rule.get()), c.key));
    }
}

// The hold time is a 16-bit value with a type key of its own.
TEST_F(DuckoMetasTest, HoldTimeIsASixteenBitField) {
    const Reflection::Field* holdTime = OwnField(TwEmDucko::StaticType(), "HoldTime");
    ASSERT_NE(holdTime, nullptr);
    EXPECT_EQ(holdTime->GetType(), TypeKey::Short());
    EXPECT_NE(holdTime->GetType(), TypeKeyOf<int32_t>());
    auto rule = Make<TwEmDucko>();
    ASSERT_TRUE(SetByText(rule.get(), "HoldTime", "32767"));
    EXPECT_EQ(rule->GetHoldTime(), 32767);
    EXPECT_EQ(OwnField(TwEmDucko::StaticType(), "DecrementTime")->GetType(), TypeKeyOf<int32_t>());
}

// A key the rule does not register falls through to TwEmBase; the folder answers from its bases.
TEST_F(DuckoMetasTest, UnregisteredKeysFallThroughToTheBases) {
    const ClassTypeInfo& rule = GetClassTypeInfo(TwEmDucko::StaticType());
    EXPECT_EQ(rule.GetOwn().FindOwnField("Comment"), nullptr);
    EXPECT_NE(rule.FindFieldPtr("Comment"), nullptr);
    const ClassTypeInfo& folder = GetClassTypeInfo(TwEmDuckoFolder::StaticType());
    EXPECT_TRUE(folder.GetOwn().GetFields().empty());
    EXPECT_NE(folder.FindFieldPtr("Comment"), nullptr);
    EXPECT_EQ(folder.FindFieldPtr("Level"), nullptr);
    const auto entries = OwnClassAttributes<TwAttributes::TwCreateAttribute>(TwEmDuckoFolder::StaticType());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->GetChildClass(), TwEmDucko::StaticType());
    EXPECT_EQ(entries[0]->GetDefaultTextUtf8(), "Create DUCKO");
    EXPECT_TRUE(entries[0]->IsEnabledWithCount(10));
}

using DuckoTextTest = TranslatedFullMetaFixture;

// "DUCKO" is a name in every language; the field texts are translated in the rule's context.
TEST_F(DuckoTextTest, CaptionStaysAndFieldNamesAreTranslated) {
    using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;
    for (TypeKey key : {TwEmDucko::StaticType(), TwEmDuckoFolder::StaticType()}) {
        const auto captions = OwnClassAttributes<LocalizeTextAttribute>(key);
        ASSERT_EQ(captions.size(), 1u);
        EXPECT_EQ(captions[0]->GetDefaultTextUtf8(), "DUCKO");
    }
    const auto* display = static_cast<const TwAttributes::TwFieldDisplayAttribute*>(
        GetClassTypeInfo(TwEmDucko::StaticType())
            .GetFieldAttribute("Level", TwAttributes::TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetDisplayName().toStdString(),
              "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::MetaTwEmDucko|Change Level Value");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
