#include <gtest/gtest.h>

#include "object_model/classes/generators/TwEmOscillator.h"
#include "object_model/fields/project/tests/ModelMetaChecks.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using namespace ModelChecks;
using OscillatorMetasTest = FullMetaFixture;

TEST_F(OscillatorMetasTest, OwnFieldsCarryTheirFlagsAndDisplays) {
    const ExpectedField rows[] = {
        {"Enabled", true, false, true},
        {"Wave", true, true, true, -1, 100, 80, 15, "Wave", "Base Wave"},
        {"Frequency", true, true, true, -1, 100, 80, 94, "Frequency", ""},
    };
    ExpectOwnFields(TwEmOscillator::StaticType(), rows);
}

// "Enabled" is not omitted at its default, so every oscillator writes it, also when false.
TEST_F(OscillatorMetasTest, EnabledIsAlwaysWrittenAndTheOthersOnlyWhenChanged) {
    struct Case {
        const char* field;
        const char* text;
        bool enabledWritten;
        bool waveWritten;
        bool frequencyWritten;
    };
    const Case cases[] = {
        {nullptr, nullptr, true, false, false},
        {"Frequency", "880", true, false, true},
        {"Enabled", "false", true, false, false},
        {"Wave", "Square", true, true, false},
    };
    for (const Case& c : cases) {
        auto oscillator = Make<TwEmOscillator>();
        ASSERT_NE(oscillator, nullptr);
        if (c.field != nullptr) {
            ASSERT_TRUE(SetByText(oscillator.get(), c.field, c.text)) << c.field;
        }
        const std::string xml = Xml(oscillator.get());
        SCOPED_TRACE(xml);
        EXPECT_EQ(WritesKey(xml, "Enabled"), c.enabledWritten);
        EXPECT_EQ(WritesKey(xml, "Wave"), c.waveWritten);
        EXPECT_EQ(WritesKey(xml, "Frequency"), c.frequencyWritten);
    }
}

TEST_F(OscillatorMetasTest, NewOscillatorReadsTheDefaults) {
    auto oscillator = Make<TwEmOscillator>();
    ASSERT_NE(oscillator, nullptr);
    EXPECT_EQ(TextOf(oscillator.get(), "Enabled"),
              TextOf(FindDefaultValueObject(TwEmOscillator::StaticType()), "Enabled"));
    EXPECT_TRUE(oscillator->GetEnabled());
    EXPECT_EQ(static_cast<int>(oscillator->GetWave()), 0);
    EXPECT_EQ(oscillator->GetFrequency(), 440.0f);
    EXPECT_EQ(TextOf(oscillator.get(), "Wave"), "Sine");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
