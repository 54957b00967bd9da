#include <gtest/gtest.h>

#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/folders/CueFolders.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;

namespace {

template <class T>
T* Add(Pelago2Object* parent, const char* name) {
    auto* child = new T();
    child->SetName(name);
    Pelago2Object::AppendChildLink(parent, child);
    return child;
}

TEST(TwEmCueSheetTest, NewSheetDefaults) {
    TwEmCueSheet sheet;
    EXPECT_EQ(sheet.GetVolume(), 1.0f);
    EXPECT_EQ(sheet.GetPlaybackLimits(), 1u);
    EXPECT_FALSE(sheet.GetPlaybackLimitEnableFlag());
    EXPECT_TRUE(sheet.GetIncludesCueNameToQsk());
    EXPECT_TRUE(sheet.GetIngamePreviewUpdateFlag());
    EXPECT_FALSE(sheet.GetEmbedLinkCue());
    EXPECT_EQ(sheet.GetCueSheetLimitSize(), 8388608u);
    EXPECT_EQ(sheet.GetMaxSize4ManualSetting(), 8388608u);
    EXPECT_TRUE(sheet.GetCueSheetPaddingSizeEnableFlag());
    EXPECT_EQ(sheet.GetCueSheetPaddingSize(), 2048u);
    EXPECT_EQ(sheet.GetDivisor4RoundUpSetting(), 2048u);
    EXPECT_EQ(sheet.GetObjectColor(), VyrColor(0, 0, 0, 0));
    EXPECT_EQ(sheet.GetBusMap(), nullptr);
    EXPECT_TRUE(sheet.GetCanEditColor());
}

TEST(TwEmCueSheetTest, CuesInTreeOrderThroughCueFolders) {
    TwEmCueSheet sheet;
    auto* a = Add<TwEmCueSynthCue>(&sheet, "A");
    auto* folder = Add<TwEmCueFolder>(&sheet, "F");
    auto* b = Add<TwEmCueSynthCue>(folder, "B");
    auto* privateFolder = Add<TwEmCueFolderPrivate>(folder, "P");
    auto* c = Add<TwEmCueSynthCue>(privateFolder, "C");
    Add<TwEmCueSynthTrack>(&sheet, "Track");
    auto* other = Add<TwEmBase>(&sheet, "Other");
    Add<TwEmCueSynthCue>(other, "Hidden");
    Add<TwEmCueSynthCue>(a, "Child of a cue");
    auto* d = Add<TwEmCueSynthCue>(&sheet, "D");
    EXPECT_EQ(sheet.GetCues(), (std::vector<TwEmCueSynthCue*>{a, b, c, d}));
    TwEmCueSheet empty;
    EXPECT_TRUE(empty.GetCues().empty());
}

TEST(TwEmCueSheetTest, InheritedBusMapComesFromTheNearestAncestorWithOne) {
    TwEmBusMap unitMap;
    TwEmBusMap ownMap;
    TwEmCueSheetFolder unit;
    unit.SetBusMap(&unitMap);
    auto* folder = Add<TwEmCueSheetFolder>(&unit, "Folder");
    auto* sheet = Add<TwEmCueSheet>(folder, "Sheet");
    sheet->SetBusMap(&ownMap);
    EXPECT_EQ(sheet->GetInheritedBusMap(), &unitMap);
    unit.SetBusMap(nullptr);
    EXPECT_EQ(sheet->GetInheritedBusMap(), nullptr);
}

TEST(TwEmCueSheetTest, CopiesCarryListsAndRefuseFolders) {
    TwEmCueSheet source;
    source.SetAdditionalQdpPaths({"a.qdp", "b.qdp"});
    source.SetKeyCode(0x1234567890ull);
    TwEmCueSheet target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_EQ(target.GetAdditionalQdpPaths().size(), 2u);
    EXPECT_EQ(target.GetKeyCode(), 0x1234567890ull);
    TwEmCueFolder folder;
    EXPECT_FALSE(target.CopyValuesFrom(&folder));
}

}  // namespace
