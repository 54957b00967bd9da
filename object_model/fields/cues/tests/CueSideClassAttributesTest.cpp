#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_model/classes/actions/TwEmActionBase.h"
#include "object_model/classes/actions/TwEmActionNextDestinationBlock.h"
#include "object_model/classes/actions/TwEmActionPlaybackParam.h"
#include "object_model/classes/actions/TwEmActionSetSelectorLabel.h"
#include "object_model/classes/actions/TwEmActionStart.h"
#include "object_model/classes/actions/TwEmPlayerActions.h"
#include "object_model/classes/busmaps/TwEmBusMapVariants.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/categories/TwEmCategoryFolder.h"
#include "object_model/classes/categories/TwEmCategoryGroup.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/cues/TwEmCueSynthExternalSynthLink.h"
#include "object_model/classes/ducko/TwEmDucko.h"
#include "object_model/classes/folders/CueFolders.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/folders/TwEmBaseFolder.h"
#include "object_model/classes/parameters/TwEmParamBase.h"
#include "object_model/classes/switches/TwEmTrackTransitionPattern.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/fields/cues/tests/ClassAttributeText.h"
#include "object_model/fields/cues/tests/CueFieldMetaFixture.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

// The cue-side classes together with the bus-map and category containers and the action-track base.
class CueSideClassAttributesTest : public ActionTrackBaseMetaFixture {
protected:
    void SetUp() override {
        ActionTrackBaseMetaFixture::SetUp();
        RegisterBusMapAndCategoryContainerMetas();
    }
};

ClassNames Names() {
    return {
        {TwEmBusMap::StaticType(), "TwEmBusMap"},
        {TwEmCategory::StaticType(), "TwEmCategory"},
        {TwEmCategoryGroup::StaticType(), "TwEmCategoryGroup"},
        {TwEmCueSynth::StaticType(), "TwEmCueSynth"},
        {TwEmCueSynthCue::StaticType(), "TwEmCueSynthCue"},
        {TwEmCueSynthActionTrack::StaticType(), "TwEmCueSynthActionTrack"},
        {TwEmCueSynthExternalSynthLink::StaticType(), "TwEmCueSynthExternalSynthLink"},
        {TwEmCueFolder::StaticType(), "TwEmCueFolder"},
        {TwEmCueFolderPrivate::StaticType(), "TwEmCueFolderPrivate"},
        {TwEmCueSheet::StaticType(), "TwEmCueSheet"},
        {TwEmCueSheetSubFolder::StaticType(), "TwEmCueSheetSubFolder"},
        {TwEmParamPallet::StaticType(), "TwEmParamPallet"},
        {TwEmTrisk::StaticType(), "TwEmTrisk"},
        {TwEmDucko::StaticType(), "TwEmDucko"},
        {TwEmTrackTransitionPattern::StaticType(), "TwEmTrackTransitionPattern"},
        {TwEmActionBase::StaticType(), "TwEmActionBase"},
        {TwEmActionStart::StaticType(), "TwEmActionStart"},
        {TwEmActionStop::StaticType(), "TwEmActionStop"},
        {TwEmActionPause::StaticType(), "TwEmActionPause"},
        {TwEmActionResume::StaticType(), "TwEmActionResume"},
        {TwEmActionMute::StaticType(), "TwEmActionMute"},
        {TwEmActionPlaybackParam::StaticType(), "TwEmActionPlaybackParam"},
        {TwEmActionSetSelectorLabel::StaticType(), "TwEmActionSetSelectorLabel"},
        {TwEmActionNextDestinationBlock::StaticType(), "TwEmActionNextDestinationBlock"},
    };
}

// A create entry offered everywhere and enabled, without sub-kind and without limit.
std::string Plain(const std::string& child, const std::string& text) {
    return "create " + child + " '" + text + "' kind -1 mask 1 max -1 on";
}

std::string Palette() {
    return "create TwEmParamPallet 'Create Param Palette' kind -1 mask 1 max 1 on";
}

// The list display and the eight cue entries that every holder of cues starts its menu with; the menu
// order is not the order of the sequence types.
std::vector<std::string> CueHolderHead(const std::string& caption, int order, int drag) {
    std::vector<std::string> rows = {"text " + caption,
                                     "object " + std::to_string(order) + " 100 '" + caption + "' ''",
                                     "drag " + std::to_string(drag), "list TwEmCueSynth"};
    const std::pair<const char*, int> cues[] = {
        {"Polyphonic", 0}, {"Sequential", 1},  {"Random", 3},           {"Random No Repeat", 4},
        {"Switch", 5},     {"Shuffle Cue", 2}, {"Combo Sequential", 6}, {"Track Transition by Selector", 7},
    };
    for (const auto& [name, kind] : cues) {
        rows.push_back("create TwEmCueSynthCue 'Create Cue \"" + std::string(name) + "\"' kind " +
                       std::to_string(kind) + " mask 1 max -1 on");
    }
    return rows;
}

std::vector<std::string> Then(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

struct ClassCase {
    const char* name;
    TypeKey key;
    std::vector<std::string> attributes;
};

std::vector<ClassCase> Cases() {
    std::string categoryFields;
    for (int i = 0; i < 16; ++i) {
        categoryFields += (i == 0 ? "Category" : ",Category") + std::to_string(i);
    }
    return {
        {"BusMapOld",
         TwEmBusMapOld::StaticType(),
         {"text BusMap", "object 91 100 'BusMap' ''", "drag 37", "list TwEmCueSynthCue"}},
        {"BusMapRootFolder",
         TwEmBusMapRootFolder::StaticType(),
         {"text BusMap", "object 92 100 'BusMap' ''", "drag 37", "list TwEmBusMap"}},
        {"Category",
         TwEmCategory::StaticType(),
         {"text Category", "object 74 100 'Category' ''", "drag 6",
          "create TwEmTrisk 'Create TRISK...' kind 1 mask 1 max -1 on", Palette(),
          "linked 2 TwEmCueSynthCue 0 [" + categoryFields + "] 3 2",
          "linked 2 TwEmCueSynthActionTrack 0 [TargetObject] 3 0",
          "linked 1 TwEmDucko 0 [SourceCategory,DestCategory] 1 0", "category 20", "category 21",
          "category 24", "category 32", "preview-create 1", "preview-delete 1", "preview-move 1"}},
        {"CategoryFolder",
         TwEmCategoryFolder::StaticType(),
         {"text Categories", "object 72 100 'Categories' ''", "drag 4", "list TwEmCategory",
          Plain("TwEmCategoryGroup", "Create CategoryGroup")}},
        {"CategoryGroup",
         TwEmCategoryGroup::StaticType(),
         {"text CategoryGroup", "object 73 100 'CategoryGroup' ''", "drag 5", "list TwEmCategory",
          Plain("TwEmCategory", "Create Category"), "preview-create 3", "preview-delete 1", "preview-move 1",
          "preview-change 3"}},
        {"CueFolder", TwEmCueFolder::StaticType(),
         Then(CueHolderHead("CueFolder", 102, 11),
              {Plain("TwEmCueFolder", "Create CueFolder"),
               Plain("TwEmCueFolderPrivate", "Create Private CueFolder"), Palette(), "category 20",
               "category 33", "preview-create 6", "preview-delete 6", "preview-move 1"})},
        {"CueFolderPrivate", TwEmCueFolderPrivate::StaticType(),
         Then(CueHolderHead("PrivateCueFolder", 103, 12),
              {Plain("TwEmCueFolderPrivate", "Create Private CueFolder"), Palette()})},
        {"CueSheet", TwEmCueSheet::StaticType(),
         Then(CueHolderHead("CueSheet", 101, 10),
              {Plain("TwEmCueFolder", "Create CueFolder"),
               Plain("TwEmCueFolderPrivate", "Create Private CueFolder"),
               "linked 2 TwEmCueSynthExternalSynthLink 0 [LinkCueSheet] 2 0", "category 14", "category 19",
               "category 20", "category 24", "category 32", "category 33", "category 48", "preview-create 6",
               "preview-move 1", "preview-change 6"})},
        {"CueSheetFolder",
         TwEmCueSheetFolder::StaticType(),
         {"text CueSheetFolder", "object 99 100 'CueSheetFolder' ''", "drag 9", "list TwEmCueSheet",
          Plain("TwEmCueSheet", "Create CueSheet"), Plain("TwEmCueSheetSubFolder", "Create CueSheet Folder"),
          "category 33", "category 48", "preview-change 6"}},
        {"CueSheetSubFolder",
         TwEmCueSheetSubFolder::StaticType(),
         {"text CueSheet Folder", "object 100 100 'CueSheet Folder' ''", "drag 35", "list TwEmCueSheet",
          Plain("TwEmCueSheet", "Create CueSheet"), Plain("TwEmCueSheetSubFolder", "Create CueSheet Folder"),
          "preview-create 0", "preview-delete 6", "preview-move 1"}},
        {"CueSynth", TwEmCueSynth::StaticType(), {"preview-create 256", "category 19", "category 46"}},
        {"ActionTrackBase", TwEmCueSynthActionTrackBase::StaticType(), {"category 37"}},
        {"ActionTrack",
         TwEmCueSynthActionTrack::StaticType(),
         {"text Action Track", "object 116 100 'Action Track' ''", "drag 16", "list TwEmActionBase",
          Plain("TwEmActionStart", "Create Start Action"), Plain("TwEmActionStop", "Create Stop Action"),
          Plain("TwEmActionPause", "Create Pause Action"), Plain("TwEmActionResume", "Create Resume Action"),
          Plain("TwEmActionMute", "Create Mute Action"),
          Plain("TwEmActionPlaybackParam", "Create Playback Parameter Action"),
          Plain("TwEmActionSetSelectorLabel", "Create Set SelectorLabel Action"),
          Plain("TwEmActionNextDestinationBlock", "Create Set Destination Block Action"),
          "linked 32 TwEmTrackTransitionPattern 0 [SourceTrack,DestinationTrack] 3 0", "category 37"}},
    };
}

// Every class attribute in its place with its arguments: a create entry out of order, a wrong sub-kind,
// a missing preview mode or a category out of place changes what the views offer and rebuild.
void CheckEachClassCarriesItsAttributesInOrder() {
    const ClassNames names = Names();
    for (const ClassCase& row : Cases()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DescribeClassAttributes(row.key, names), row.attributes);
    }
}

// Field look-up searches the listed bases in order without descending further: a missing ancestor
// loses its fields, an interface listed before the chain lets its bare rows hide the class's own.
void CheckEachClassListsItsAncestorsInOrder() {
    struct Row {
        const char* name;
        TypeKey key;
        std::vector<TypeKey> bases;
    };
    const TypeKey base = TwEmBase::StaticType();
    const TypeKey folder = ITwEmFolder::StaticType();
    const TypeKey color = ITwEmColor::StaticType();
    const TypeKey busMapRef = ITwEmBusMapReferenceObject::StaticType();
    const Row rows[] = {
        {"BusMapOld", TwEmBusMapOld::StaticType(), {TwEmBusMap::StaticType(), base}},
        {"BusMapRootFolder", TwEmBusMapRootFolder::StaticType(), {TwEmBusMapFolder::StaticType(), base}},
        {"Category", TwEmCategory::StaticType(), {base, color}},
        {"CategoryFolder", TwEmCategoryFolder::StaticType(), {TwEmBaseFolder::StaticType(), base}},
        {"CategoryGroup", TwEmCategoryGroup::StaticType(), {base}},
        {"CueFolder", TwEmCueFolder::StaticType(), {base, folder, color, busMapRef}},
        {"CueFolderPrivate",
         TwEmCueFolderPrivate::StaticType(),
         {TwEmCueFolder::StaticType(), base, folder, color, busMapRef}},
        {"CueSheet", TwEmCueSheet::StaticType(), {base, folder, color, busMapRef}},
        {"CueSheetFolder",
         TwEmCueSheetFolder::StaticType(),
         {TwEmBaseFolder::StaticType(), base, folder, busMapRef}},
        {"CueSheetSubFolder",
         TwEmCueSheetSubFolder::StaticType(),
         {TwEmCueSheetFolder::StaticType(), TwEmBaseFolder::StaticType(), base, folder, busMapRef}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ClassTypeInfo& info = GetClassTypeInfo(row.key);
        EXPECT_FALSE(info.IsInterface());
        std::vector<TypeKey> bases;
        for (const MetaInfo* listed : info.GetBases()) {
            bases.push_back(listed->GetTypeKey());
        }
        EXPECT_EQ(bases, row.bases);
    }
}

// Each check runs on these registrations alone and again after the whole start-up registration, where
// no earlier registration of a class, an enumeration or a field may take their place.
TEST_F(CueSideClassAttributesTest, EachClassCarriesItsAttributesInOrder) {
    CheckEachClassCarriesItsAttributesInOrder();
}
TEST_F(CueSideStartUpTest, EachClassCarriesItsAttributesInOrder) {
    CheckEachClassCarriesItsAttributesInOrder();
}

TEST_F(CueSideClassAttributesTest, EachClassListsItsAncestorsInOrder) {
    CheckEachClassListsItsAncestorsInOrder();
}
TEST_F(CueSideStartUpTest, EachClassListsItsAncestorsInOrder) {
    CheckEachClassListsItsAncestorsInOrder();
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
