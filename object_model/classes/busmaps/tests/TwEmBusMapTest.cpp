#include <gtest/gtest.h>

#include <string>

#include "object_model/classes/busmaps/TwEmBusMap.h"

using namespace Vyrco::Pelago;

namespace {

TEST(TwEmBusMapTest, NewBusMapNamesTheMasterBusOnly) {
    TwEmBusMap map;
    EXPECT_EQ(map.GetDspBusName0(), "MasterOut");
    for (unsigned i = 1; i < TwEmBusMap::kNameCount; ++i) {
        EXPECT_EQ(TwEmBusMap::GetBusName(map, i), "") << i;
    }
}

TEST(TwEmBusMapTest, FieldKeysByIndex) {
    for (unsigned i = 0; i < TwEmBusMap::kNameCount; ++i) {
        EXPECT_EQ(std::string(TwEmBusMap::GetBusNameFieldKey(i)), "DspBusName" + std::to_string(i));
    }
    EXPECT_STREQ(TwEmBusMap::GetBusNameFieldKey(8), "");
    EXPECT_STREQ(TwEmBusMap::GetBusNameFieldKey(~0u), "");
}

TEST(TwEmBusMapTest, IndexKeyAndAccessorReachTheSameName) {
    TwEmBusMap map;
    TwEmBusMap::SetBusName(map, 3, "Reverb");
    EXPECT_EQ(map.GetDspBusName3(), "Reverb");
    EXPECT_EQ(map.GetDspBusName2(), "");
    EXPECT_EQ(map.GetDspBusName4(), "");
    TwEmBusMap::FindBusNameField(map, "DspBusName7") = "Echo";
    EXPECT_EQ(map.GetDspBusName7(), "Echo");
    map.SetDspBusName5("Room");
    EXPECT_EQ(TwEmBusMap::GetBusName(map, 5), "Room");

    const TwEmBusMap before = map;
    TwEmBusMap::SetBusName(map, 9, "Ignored");
    for (unsigned i = 0; i < TwEmBusMap::kNameCount; ++i) {
        EXPECT_EQ(TwEmBusMap::GetBusName(map, i), TwEmBusMap::GetBusName(before, i));
    }
}

TEST(TwEmBusMapTest, BadIndexOrKeyThrows) {
    TwEmBusMap map;
    EXPECT_THROW(TwEmBusMap::GetBusName(map, 8), const char*);
    EXPECT_THROW(TwEmBusMap::FindBusNameField(map, "DspBusName8"), const char*);
    EXPECT_THROW(TwEmBusMap::FindBusNameField(map, "Volume"), const char*);
}

TEST(TwEmBusMapTest, CopiesCarryAllEightNames) {
    TwEmBusMap source;
    for (unsigned i = 0; i < TwEmBusMap::kNameCount; ++i) {
        TwEmBusMap::SetBusName(source, i, "Bus" + std::to_string(i));
    }
    TwEmBusMap target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    for (unsigned i = 0; i < TwEmBusMap::kNameCount; ++i) {
        EXPECT_EQ(TwEmBusMap::GetBusName(target, i), "Bus" + std::to_string(i));
    }
}

TEST(TwEmBusMapTest, BusMapOutsideAProjectMayBeDeleted) {
    TwEmBase folder;
    auto* map = new TwEmBusMap();
    ASSERT_TRUE(Pelago2Object::AppendChildLink(&folder, map));
    EXPECT_TRUE(map->CanDelete());
}

}  // namespace

#include "object_model/classes/project/TwEmTonweaveV2Root.h"
#include "object_model/classes/settings/TwEmUserSettings.h"

namespace {

TEST(TwEmBusMapTest, CurrentBusMapOfTheProjectCannotBeDeleted) {
    TwEmTonweaveV2Root root;
    auto* settings = new TwEmUserSettings();
    auto* folder = new TwEmBase();
    auto* current = new TwEmBusMap();
    auto* other = new TwEmBusMap();
    Pelago2Object::AppendChildLink(&root, folder);
    Pelago2Object::AppendChildLink(folder, current);
    Pelago2Object::AppendChildLink(folder, other);
    EXPECT_TRUE(current->CanDelete());  // no user settings yet
    Pelago2Object::AppendChildLink(&root, settings);
    settings->SetCurrentBusMap(current);
    EXPECT_FALSE(current->CanDelete());
    EXPECT_TRUE(other->CanDelete());
}

}  // namespace
