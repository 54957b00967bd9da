#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/registration/MetaInitialization.h"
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

// After each entry's own registration, in the order, its class is registered under its stored type
// name: no entry calls another class's registration.
TEST_F(MetaFixture, EachEntryRegistersItsOwnClass) {
    for (const ObjectMetaEntry& entry : GetObjectMetaOrder()) {
        ASSERT_NE(entry.registerMeta, nullptr) << entry.className;
        const std::string storedName = GetStoredTypeName(entry);
        const bool before = IsClassRegistered(FindTypeKeyByName(storedName));
        entry.registerMeta();
        const TypeKey& key = FindTypeKeyByName(storedName);
        EXPECT_TRUE(IsClassRegistered(key)) << entry.className;
        EXPECT_EQ(IsInterfaceType(key), entry.isInterface) << entry.className;
        // Only the repeated TwEmCueSynthCue finds its class registered already.
        EXPECT_EQ(before, std::string(entry.className) == "TwEmCueSynthCue" && &entry > &GetObjectMetaOrder()[57])
            << entry.className;
    }
    EXPECT_TRUE(FindUnregisteredObjectMetas().empty());
}

TEST_F(MetaFixture, PartsOfTheOrderRegisterExactlyTheNamedClasses) {
    struct Case {
        const char* description;
        void (*registerPart)();
        std::set<std::string> expected;
    };
    const Case cases[] = {
        {"named classes", [] { RegisterObjectMetas({"TwEmBookMark", "ITwEmColor"}); },
         {"TwEmBookMark", "ITwEmColor"}},
        {"a range of the order", [] { RegisterObjectMetaRange("TwEmTrisk", "TwEmTriskPoint"); },
         {"TwEmTrisk", "TwEmTriskControl", "TwEmTriskControlFolder", "TwEmTriskGraph", "TwEmTriskLink",
          "TwEmTriskPoint"}},
        {"a range of one class", [] { RegisterObjectMetaRange("TwEmBase", "TwEmBase"); }, {"TwEmBase"}},
    };
    for (const Case& c : cases) {
        ShutdownMeta();
        InitializeMetaFrame();
        c.registerPart();
        std::set<std::string> registered;
        for (const ObjectMetaEntry& entry : GetObjectMetaOrder()) {
            if (IsClassRegistered(FindTypeKeyByName(GetStoredTypeName(entry)))) {
                registered.insert(entry.className);
            }
        }
        EXPECT_EQ(registered, c.expected) << c.description;
    }
}

TEST_F(MetaFixture, UnknownNamesAndBackwardRangesAreRefusedBeforeRegistering) {
    EXPECT_THROW(FindObjectMetaEntry("TwEmNoSuchClass"), std::invalid_argument);
    EXPECT_THROW(RegisterObjectMetas({"TwEmNoSuchClass"}), std::invalid_argument);
    EXPECT_THROW(RegisterObjectMetaRange("TwEmTriskPoint", "TwEmTrisk"), std::invalid_argument);
    EXPECT_THROW(RegisterObjectMetaRange("TwEmTrisk", "TwEmNoSuchClass"), std::invalid_argument);
    EXPECT_EQ(FindUnregisteredObjectMetas().size(), 247u);
    EXPECT_STREQ(FindObjectMetaEntry("TwEmBeatSync").storedTypeName, "Vyrco.VyrTonweave.TwCore.TwEmBeatSyncTrack");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
