#include <gtest/gtest.h>

#include <QLocale>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "widgets/attributes/EnumDisplayText.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco::Reflection;

namespace Vyrco::KoggQt::Attributes {
namespace {

TEST(LocalizeTextAttributeTest, LooksUpTranslationsByExactLocaleName) {
    LocalizeTextAttribute text({{"", "English"}, {"ja_JP", "Japanese"}, {"zh_CN", "Chinese"}});
    EXPECT_EQ(text.GetDefaultText(), QString("English"));
    struct Case {
        const char* locale;
        const char* expected;
    };
    const Case cases[] = {{"zh_CN", "Chinese"}, {"ja_JP", "Japanese"}, {"en_US", "English"},
                          {"", "English"},      {"ja", "English"},     {"zh_TW", "English"}};
    for (const Case& c : cases) {
        EXPECT_EQ(text.GetText(c.locale), QString(c.expected)) << c.locale;
    }
    LocalizeTextAttribute copy(text);
    EXPECT_EQ(copy.GetText("ja_JP"), QString("Japanese"));
    EXPECT_EQ(copy.GetDefaultTextUtf8(), "English");
}

TEST(LocalizeTextAttributeTest, PlainTextAnswersEveryLocale) {
    LocalizeTextAttribute text(QString::fromUtf8("Cue \xE2\x86\x92 Track"));
    EXPECT_EQ(text.GetText("ja_JP"), text.GetDefaultText());
    EXPECT_EQ(text.GetSystemLocaleText(), text.GetDefaultText());
    EXPECT_EQ(text.GetDefaultTextUtf8(), "Cue \xE2\x86\x92 Track");
    EXPECT_TRUE(LocalizeTextAttribute().GetDefaultText().isEmpty());
    EXPECT_TRUE(
        LocalizeTextAttribute(std::vector<LocalizeTextAttribute::Translation>{}).GetDefaultText().isEmpty());
}

struct BaseProbe {};
struct DerivedProbe {};
struct UnknownProbe {};

TEST(LocalizeTextAttributeTest, FindForObjectLooksAtTheClassItselfOnly) {
    RegisterClassTypeInfo(TypeKeyOf<BaseProbe>(), "BaseProbe", {}, {}, {new LocalizeTextAttribute("Base")},
                          false);
    RegisterClassTypeInfo(TypeKeyOf<DerivedProbe>(), "DerivedProbe", {}, {TypeKeyOf<BaseProbe>()}, {}, false);
    const LocalizeTextAttribute* base = LocalizeTextAttribute::FindForObject(TypeKeyOf<BaseProbe>());
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->GetDefaultText(), QString("Base"));
    EXPECT_EQ(LocalizeTextAttribute::FindForObject(TypeKeyOf<DerivedProbe>()), nullptr);
    try {
        LocalizeTextAttribute::FindForObject(TypeKeyOf<UnknownProbe>());
        FAIL() << "an unregistered class must throw";
    } catch (const char* message) {
        EXPECT_STREQ(message, "unknown type~!!!! GetClassTypeInfo");
    }
    ClearClassTypeInfos();
}

enum class ProbeEnum : int32_t {};

TEST(EnumDisplayTextTest, TextOfExactAttributeClassElseKey) {
    class OtherText : public LocalizeTextAttribute {
    public:
        using LocalizeTextAttribute::LocalizeTextAttribute;
        const TypeKey& GetTypeKey() const override { return TypeKeyOf<OtherText>(); }
    };
    EnumMemberMap members;
    members.emplace(0, EnumMember(0, "Plain"));
    members.emplace(1, EnumMember(1, "Shown", {new LocalizeTextAttribute("Shown text")}));
    members.emplace(2, EnumMember(2, "Derived", {new OtherText("derived text")}));
    RegisterEnumTypeInfo(TypeKeyOf<ProbeEnum>(), std::move(members));
    const EnumTypeInfo& info = EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<ProbeEnum>());
    EXPECT_EQ(GetEnumDisplayText(info, 0), QString("Plain"));
    EXPECT_EQ(GetEnumDisplayText(info, 1), QString("Shown text"));
    EXPECT_EQ(GetEnumDisplayText(info, 2), QString("Derived"));
    try {
        GetEnumDisplayText(info, 3);
        FAIL() << "a value without member must throw";
    } catch (const char* message) {
        EXPECT_STREQ(message, "unknown type~!!!!  EnumTypeInfo::GetName");
    }
    ClearEnumTypeInfos();
}

}  // namespace
}  // namespace Vyrco::KoggQt::Attributes
