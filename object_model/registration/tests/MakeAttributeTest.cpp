#include <gtest/gtest.h>

#include "object_model/registration/MakeAttribute.h"
#include "object_model/registration/MetaContext.h"
#include "object_model/registration/tests/MetaFixture.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwEnumDisplayAttribute;
using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

enum class NestedMode : int32_t { Off = 0, On = 1, Legacy = 2 };

using MakeAttributeTest = TranslatedMetaFixture;

TEST_F(MakeAttributeTest, LiteralTextsStayUntranslatedAndContextTextsAreTranslated) {
    std::unique_ptr<LocalizeTextAttribute> literal(MakeAttribute("5.1ch"));
    EXPECT_EQ(literal->GetDefaultText(), QString("5.1ch"));
    std::unique_ptr<LocalizeTextAttribute> translated(
        MakeAttribute<LocalizeTextAttribute>(MetaContext::ForClass("TwEmBlock").Tr("Block")));
    EXPECT_EQ(translated->GetDefaultText(),
              QString("Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::MetaTwEmBlock|Block"));
    EXPECT_EQ(MetaContext::Plain().Tr("Block"), QString("QObject|Block"));
    std::unique_ptr<TwEnumDisplayAttribute> hidden(MakeAttribute<TwEnumDisplayAttribute>(false));
    EXPECT_FALSE(hidden->IsListed());
}

TEST_F(MakeAttributeTest, NestedEnumerationKeepsFirstMemberOfAValueAndFirstRegistration) {
    RegisterEnumType<NestedMode>({
        MakeEnumMember(NestedMode::Off, "Off", {MakeAttribute("Off")}),
        MakeEnumMember(NestedMode::On, "On"),
        MakeEnumMember(NestedMode::On, "Again", {MakeAttribute("dropped")}),
        MakeEnumMember(NestedMode::Legacy, "Legacy", {MakeAttribute<TwEnumDisplayAttribute>(false)}),
    });
    const EnumTypeInfo& info = EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<NestedMode>());
    EXPECT_EQ(info.GetMembers().size(), 3u);
    EXPECT_EQ(info.GetName(1), "On");
    EXPECT_NE(info.GetValueAttribute(2, TwEnumDisplayAttribute::StaticTypeKey()), nullptr);
    RegisterEnumType<NestedMode>({MakeEnumMember(NestedMode::Off, "Replaced")});
    EXPECT_EQ(EnumTypeInfo::GetString(TypeKeyOf<NestedMode>(), 0), "Off");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
