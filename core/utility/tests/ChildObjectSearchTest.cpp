#include <gtest/gtest.h>

#include "core/utility/ChildObjectSearch.h"
#include "core/utility/TwObjectUtility.h"
#include "core/utility/tests/ProjectTreeFixture.h"
#include "object_model/classes/project/TwEmGlobalFolder.h"
#include "object_model/classes/project/TwEmWorkUnitFolder.h"
#include "object_model/classes/project/TwEmWorkUnitSubFolder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

class ChildObjectSearchTest : public Testing::ProjectTreeFixture {};

TEST_F(ChildObjectSearchTest, RecursiveSearchFindsAGrandchildBeforeALaterChild) {
    auto* root = NewRoot();
    auto* folder = Add<TwEmWorkUnitFolder>(root, "WorkUnits");
    auto* nested = Add<TwEmWorkUnitFolder>(folder, "Nested");
    auto* later = Add<TwEmWorkUnitFolder>(root, "Later");
    for (bool dynamic : {false, true}) {
        EXPECT_EQ(FindChildObject<TwEmWorkUnitFolder>(root, false, dynamic), folder);
        EXPECT_EQ(FindChildObject<TwEmWorkUnitFolder>(folder, true, dynamic), nested);
        EXPECT_EQ(FindChildObject<TwEmWorkUnitFolder>(later, true, dynamic), nullptr);
        EXPECT_EQ(FindChildObject<TwEmWorkUnitFolder>(nullptr, true, dynamic), nullptr);
    }
    // A grandchild of the class comes before a later direct child in pre-order.
    auto* other = NewRoot();
    auto* global = Add<TwEmGlobalFolder>(other, "Globals");
    auto* sub = Add<TwEmWorkUnitSubFolder>(global, "Deep");
    Add<TwEmWorkUnitSubFolder>(other, "Shallow");
    EXPECT_EQ(FindChildObject<TwEmWorkUnitSubFolder>(other, true, true), sub);
    EXPECT_EQ(FindChildObject<TwEmWorkUnitSubFolder>(other, true, false), sub);
    EXPECT_EQ(FindChildObject<TwEmWorkUnitSubFolder>(other, false, true)->GetName(), "Shallow");
}

TEST_F(ChildObjectSearchTest, ExactCollectionLeavesOutDerivedClasses) {
    auto* root = NewRoot();
    auto* a = Add<TwEmWorkUnitFolder>(root, "A");
    auto* aSub = Add<TwEmWorkUnitSubFolder>(a, "A1");
    auto* b = Add<TwEmWorkUnitSubFolder>(root, "B");
    auto* bSub = Add<TwEmWorkUnitFolder>(b, "B1");

    EXPECT_EQ(GetChildObjects<TwEmWorkUnitFolder>(root, true, false), (std::vector<TwEmWorkUnitFolder*>{a, bSub}));
    EXPECT_EQ(GetChildObjects<TwEmWorkUnitFolder>(root, true, true),
              (std::vector<TwEmWorkUnitFolder*>{a, aSub, b, bSub}));
    EXPECT_EQ(GetChildObjects<TwEmWorkUnitFolder>(root, false, true), (std::vector<TwEmWorkUnitFolder*>{a, b}));
    EXPECT_TRUE(GetChildObjects<TwEmWorkUnitFolder>(nullptr, true, true).empty());
    // The filling form appends.
    std::vector<TwEmWorkUnitFolder*> list{bSub};
    GetChildObjects<TwEmWorkUnitFolder>(a, list, true, true);
    EXPECT_EQ(list, (std::vector<TwEmWorkUnitFolder*>{bSub, aSub}));
}

TEST_F(ChildObjectSearchTest, WalkStopsAndSkipsWhereTold) {
    auto* root = NewRoot();
    auto* a = Add<TwEmWorkUnitFolder>(root, "A");
    Add<TwEmWorkUnitFolder>(a, "A1");
    auto* b = Add<TwEmWorkUnitFolder>(root, "B");
    Add<TwEmWorkUnitFolder>(b, "B1");
    Add<TwEmWorkUnitFolder>(root, "C");
    std::string visited;
    const bool stopped = WalkBelow(root, [&](Pelago2Object* object) {
        visited += object->GetName() + " ";
        if (object->GetName() == "A") {
            return WalkStep::Skip;
        }
        return object->GetName() == "B1" ? WalkStep::Stop : WalkStep::Descend;
    });
    EXPECT_TRUE(stopped);
    EXPECT_EQ(visited, "A B B1 ");
}

TEST_F(ChildObjectSearchTest, GlobalFolderIsADirectChildOfExactClass) {
    auto* root = NewRoot();
    auto* folder = Add<TwEmWorkUnitFolder>(root, "WorkUnits");
    Add<TwEmGlobalFolder>(folder, "Nested");
    EXPECT_EQ(TwObjectUtility::GetGlobalFolder(root), nullptr);
    auto* global = Add<TwEmGlobalFolder>(root, "Globals");
    EXPECT_EQ(TwObjectUtility::GetGlobalFolder(root), global);
    EXPECT_EQ(TwObjectUtility::GetGlobalFolder(nullptr), nullptr);
}

TEST(TwObjectUtilityTest, UniqueListDropsNullsAndDuplicates) {
    int objects[3] = {};
    std::vector<int*> list{&objects[2], nullptr, &objects[0], &objects[2], nullptr, &objects[1], &objects[0]};
    EXPECT_EQ(TwObjectUtility::MakeUniqueList(list), (std::vector<int*>{&objects[0], &objects[1], &objects[2]}));
    EXPECT_TRUE(TwObjectUtility::MakeUniqueList(std::vector<int*>{nullptr, nullptr}).empty());
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
