#include <gtest/gtest.h>

#include <QLocale>
#include <string>

#include "localization/EnumLocalizedName.h"
#include "widgets/attributes/LocalizeTextAttribute.h"
#include "widgets/attributes/TwLocalize.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize {
namespace {

using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

enum class Shade : int32_t { Plain = 0, Named = 1, Derived = 2, Second = 3 };
enum class Unregistered : int32_t { Only = 0 };

// An attribute class of its own: it carries a text but is not a LocalizeTextAttribute for look-ups.
class OtherText : public LocalizeTextAttribute {
public:
    using LocalizeTextAttribute::LocalizeTextAttribute;
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<OtherText>(); }
};

std::string ThrownText(auto call) {
    try {
        call();
    } catch (const char* message) {
        return message;
    }
    return "(nothing thrown)";
}

class EnumLocalizedNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedLanguage_ = ::TwLocalize::GetLanguage();
        EnumMemberMap members;
        members.emplace(0, EnumMember(0, "Plain"));
        members.emplace(1,
                        EnumMember(1, "Named",
                                   {new LocalizeTextAttribute(std::vector<LocalizeTextAttribute::Translation>{
                                       {QString(), "Bright"}, {"ja_JP", "明るい"}, {"zh_CN", "明亮"}})}));
        members.emplace(2, EnumMember(2, "Derived", {new OtherText("derived text")}));
        members.emplace(
            3, EnumMember(3, "Second", {new OtherText("skipped"), new LocalizeTextAttribute("Found")}));
        RegisterEnumTypeInfo(TypeKeyOf<Shade>(), std::move(members));
    }
    void TearDown() override {
        ClearEnumTypeInfos();
        ::TwLocalize::SetLanguage(savedLanguage_);
    }

    // What the member with translations shows on this machine: its translation for the system
    // locale's name, else its English text.
    static std::string ExpectedNamedText() {
        const QString system = QLocale::system().name();
        return system == "ja_JP" ? "明るい" : system == "zh_CN" ? "明亮" : "Bright";
    }

private:
    std::string savedLanguage_;
};

TEST_F(EnumLocalizedNameTest, TextOfTheFirstExactAttributeElseTheMemberName) {
    const struct {
        int32_t value;
        std::string expected;
    } cases[] = {{0, "Plain"}, {1, ExpectedNamedText()}, {2, "Derived"}, {3, "Found"}};
    const EnumTypeInfo& info = EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<Shade>());
    for (const auto& c : cases) {
        EXPECT_EQ(GetLocalizedName(info, c.value), c.expected) << c.value;
        EXPECT_EQ(GetLocalizedName(TypeKeyOf<Shade>(), c.value), c.expected) << c.value;
    }
}

// The display name follows the system locale; the interface language selected for the catalogs plays no
// part.
TEST_F(EnumLocalizedNameTest, SelectedLanguageIsNotConsulted) {
    for (const char* language : {"ja_JP", "zh_CN", "en_US", ""}) {
        ::TwLocalize::SetLanguage(language);
        EXPECT_EQ(GetLocalizedName(TypeKeyOf<Shade>(), 1), ExpectedNamedText()) << language;
    }
}

TEST_F(EnumLocalizedNameTest, NonMemberAndUnregisteredEnumerationFail) {
    EXPECT_EQ(ThrownText([] { GetLocalizedName(TypeKeyOf<Shade>(), 9); }),
              "unknown type~!!!!  EnumTypeInfo::GetName");
    EXPECT_EQ(ThrownText([] { GetLocalizedName(EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<Shade>()), -1); }),
              "unknown type~!!!!  EnumTypeInfo::GetName");
    EXPECT_EQ(ThrownText([] { GetLocalizedName(TypeKeyOf<Unregistered>(), 0); }),
              "unknown type~!!!! EnumTypeInfo::GetEnumTypeInfo");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize
