#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/registration/ObjectMetaOrder.h"
#include "object_model/registration/tests/MetaFixture.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

TEST(ObjectMetaOrderTest, FixedOrderOfTwoHundredFortyEightCalls) {
    const auto order = GetObjectMetaOrder();
    ASSERT_EQ(order.size(), 248u);
    EXPECT_STREQ(order[0].className, "TwEmActionApplyMixerSnapshot");
    EXPECT_STREQ(order[28].className, "TwEmBase");
    EXPECT_STREQ(order[57].className, "TwEmCueSynthCue");
    EXPECT_STREQ(order[232].className, "TwEmCueSynthCue");
    EXPECT_STREQ(order[247].className, "TwEmCueSynthOBATrack");
    std::set<std::string> unique;
    std::size_t interfaces = 0;
    for (const ObjectMetaEntry& entry : order) {
        unique.insert(entry.className);
        interfaces += entry.isInterface ? 1 : 0;
        EXPECT_EQ(entry.isInterface, std::string(entry.className).rfind("ITwEm", 0) == 0) << entry.className;
    }
    EXPECT_EQ(unique.size(), 247u);
    EXPECT_EQ(interfaces, 12u);
}

TEST(ObjectMetaOrderTest, StoredTypeNamesFollowTheRuleExceptThreeClasses) {
    std::set<std::string> exceptions;
    for (const ObjectMetaEntry& entry : GetObjectMetaOrder()) {
        if (entry.storedTypeName != nullptr) {
            exceptions.insert(std::string(entry.className) + " " + GetStoredTypeName(entry));
        } else {
            EXPECT_EQ(GetStoredTypeName(entry), std::string("Vyrco.VyrTonweave.TwCore.") + entry.className);
        }
    }
    EXPECT_EQ(exceptions,
              (std::set<std::string>{
                  "TwEmActionNextDestinationBlock Vyrco.VyrTonweave.TwCore.TwEmNextDestinationBlock",
                  "TwEmActionSetGlobalReferenceLabel Vyrco.VyrTonweave.TwCore.TwEmActionSetGlobalLabel",
                  "TwEmBeatSync Vyrco.VyrTonweave.TwCore.TwEmBeatSyncTrack"}));
}

struct BaseStandIn {};
struct ColourStandIn {};

TEST_F(MetaFixture, UnregisteredObjectMetasNameEveryMissingClassOnce) {
    EXPECT_EQ(FindUnregisteredObjectMetas().size(), 247u);
    RegisterClassTypeInfo(TypeKeyOf<BaseStandIn>(), "Vyrco.VyrTonweave.TwCore.TwEmBase", {}, {}, {}, false);
    // Registered under an interface's name but without the interface flag: still reported.
    RegisterClassTypeInfo(TypeKeyOf<ColourStandIn>(), "Vyrco.VyrTonweave.TwCore.ITwEmColor", {}, {}, {},
                          false);
    const auto missing = FindUnregisteredObjectMetas();
    EXPECT_EQ(missing.size(), 246u);
    EXPECT_EQ(std::find(missing.begin(), missing.end(), "TwEmBase"), missing.end());
    EXPECT_NE(std::find(missing.begin(), missing.end(), "ITwEmColor"), missing.end());
    EXPECT_EQ(missing.front(), "TwEmActionApplyMixerSnapshot");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
