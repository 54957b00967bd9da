#include <gtest/gtest.h>

#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/cues/TwEmCueSynthSubSynth.h"
#include "object_model/classes/selectors/TwEmSelector.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/fields/project/tests/ModelMetaChecks.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using namespace ModelChecks;
using SwitchVariableMetasTest = FullMetaFixture;

TEST_F(SwitchVariableMetasTest, OwnFieldsAreTheReadOnlyKindAndTheStoredId) {
    const ExpectedField rows[] = {
        {"SwitchType", false, false, false},
        {"VariableId", true, true, true, 20, 101, 64, 59, "Variable ID", "Variable ID (0 - 65535)"},
    };
    ExpectOwnFields(TwEmSwitchVariable::StaticType(), rows);
    const auto* editor = static_cast<const TwAttributes::TwFieldEditorAttribute*>(
        OwnField(TwEmSwitchVariable::StaticType(), "VariableId")
            ->GetAttribute(TwAttributes::TwFieldEditorAttribute::StaticTypeKey()));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetMaximum(), 65535.0);
    EXPECT_EQ(editor->GetMinimum(), 0.0);
}

// The editor's range is no limit of the stored value.
TEST_F(SwitchVariableMetasTest, VariableIdKeepsAnyIntAndIsWrittenOnlyWhenNotZero) {
    auto variable = Make<TwEmSwitchVariable>();
    ASSERT_NE(variable, nullptr);
    EXPECT_FALSE(WritesKey(Xml(variable.get()), "VariableId"));
    ASSERT_TRUE(SetByText(variable.get(), "VariableId", "70000"));
    EXPECT_EQ(variable->GetVariableId(), 70000);
    const std::string xml = Xml(variable.get());
    EXPECT_NE(xml.find(" VariableId=\"70000\""), std::string::npos) << xml;
    EXPECT_FALSE(WritesKey(xml, "SwitchType"));
}

// The kind is read through the object, so a derived class answers with its own value.
TEST_F(SwitchVariableMetasTest, SwitchTypeIsAnsweredByTheObjectsClass) {
    auto variable = Make<TwEmSwitchVariable>();
    auto selector = Make<TwEmSelector>();
    ASSERT_NE(variable, nullptr);
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(TextOf(variable.get(), "SwitchType"), "None");
    EXPECT_EQ(TextOf(selector.get(), "SwitchType"), "Label");
    const Reflection::Field& baseRow = GetClassTypeInfo(TwEmSwitchVariable::StaticType()).GetField("SwitchType");
    EXPECT_EQ(static_cast<int32_t>(baseRow.GetValueAs<SwitchTypes>(selector.get())), 3);
}

TEST_F(SwitchVariableMetasTest, CuesAndSubSynthsReferToSwitchVariables) {
    using TwAttributes::TwLinkedFieldAttribute;
    const auto links = OwnClassAttributes<TwLinkedFieldAttribute>(TwEmSwitchVariable::StaticType());
    ASSERT_EQ(links.size(), 2u);
    const TypeKey referrers[] = {TwEmCueSynthCue::StaticType(), TwEmCueSynthSubSynth::StaticType()};
    for (std::size_t i = 0; i < links.size(); ++i) {
        EXPECT_EQ(links[i]->GetReferrerClass(), referrers[i]);
        EXPECT_EQ(links[i]->GetReferrerFields(), std::vector<std::string>{"SwitchVariable"});
        EXPECT_EQ(links[i]->GetMode(), 3);
        EXPECT_EQ(links[i]->GetSecondFlag(), 2);
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
