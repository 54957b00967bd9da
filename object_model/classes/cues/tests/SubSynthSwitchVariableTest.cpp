#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_framework/values/Pelago2Variant.h"
#include "object_model/classes/cues/TwEmCueSynthSubSynth.h"
#include "object_model/classes/selectors/TwEmSelector.h"

using namespace Vyrco::Pelago;

namespace {

TEST(TwEmCueSynthSubSynthTest, SwitchVariableMustBeASelector) {
    TwEmCueSynthSubSynth sub;
    TwEmSelector selector;
    TwEmBase other;
    EXPECT_EQ(
        sub.ValidateFieldValue("SwitchVariable", Pelago2Variant(static_cast<Pelago2Object*>(&selector))), 0);
    EXPECT_EQ(sub.ValidateFieldValue("SwitchVariable", Pelago2Variant(static_cast<Pelago2Object*>(nullptr))),
              0);
    EXPECT_EQ(sub.ValidateFieldValue("SwitchVariable", Pelago2Variant(static_cast<Pelago2Object*>(&other))),
              2);
    EXPECT_EQ(sub.ValidateFieldValue("Volume", Pelago2Variant(static_cast<Pelago2Object*>(&other))), 0);
}

}  // namespace
