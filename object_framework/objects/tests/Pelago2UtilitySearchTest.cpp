#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "object_framework/objects/Pelago2Utility.h"
#include "object_framework/objects/tests/UtilityTestModel.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

using namespace utility_test;
using U = Pelago2Utility;

// Root
// +- A (Folder)
// |  +- X1 (Cue)
// |  +- S1 (SynthCue)
// |     +- Deep (Cue)
// +- X2 (Cue)
// +- S2 (SynthCue)
// +- Plain (Pelago2Object)
class Pelago2UtilitySearchTest : public ::testing::Test {
protected:
    Pelago2UtilitySearchTest() : root(Add(nullptr, "Root")) {
        a = Add<Folder>(root.get(), "A");
        x1 = Add<Cue>(a, "X1");
        s1 = Add<SynthCue>(a, "S1");
        deep = Add<Cue>(s1, "Deep");
        x2 = Add<Cue>(root.get(), "X2");
        s2 = Add<SynthCue>(root.get(), "S2");
        plain = Add(root.get(), "Plain");
    }

    std::vector<std::string> Names(const std::vector<Pelago2Object*>& objects) {
        std::vector<std::string> names;
        for (const Pelago2Object* object : objects) {
            names.push_back(object->GetName());
        }
        return names;
    }

    RegisteredModel model;
    std::unique_ptr<Pelago2Object> root;
    Folder* a;
    Cue* x1;
    SynthCue* s1;
    Cue* deep;
    Cue* x2;
    SynthCue* s2;
    Pelago2Object* plain;
};

TEST_F(Pelago2UtilitySearchTest, FindChildOfTypeIsDepthFirst) {
    EXPECT_EQ(U::FindChildOfType(root.get(), TypeKeyOf<Cue>(), true, false), x1);  // not the shallower X2
    EXPECT_EQ(U::FindChildOfType(root.get(), TypeKeyOf<Cue>(), false, false), x2);
    EXPECT_EQ(U::FindChildOfType(root.get(), TypeKeyOf<SynthCue>(), true, false), s1);
    EXPECT_EQ(U::FindChildOfType(s1, TypeKeyOf<Cue>(), false, false), deep);
    EXPECT_EQ(U::FindChildOfType(a, TypeKeyOf<Folder>(), true, false),
              nullptr);  // the object itself is not a candidate
    EXPECT_EQ(U::FindChildOfType(nullptr, TypeKeyOf<Cue>(), true, false), nullptr);
}

TEST_F(Pelago2UtilitySearchTest, DerivedTypesMatchOnlyWhenAsked) {
    EXPECT_EQ(U::FindChildOfTypeAt(root.get(), TypeKeyOf<Cue>(), 1, true), s2);
    EXPECT_EQ(U::FindChildOfTypeAt(root.get(), TypeKeyOf<Cue>(), 1, false), nullptr);
    EXPECT_EQ(U::FindChildOfTypeAt(root.get(), TypeKeyOf<Cue>(), 0, false), x2);
    EXPECT_EQ(U::FindChildOfTypeAt(a, TypeKeyOf<Cue>(), -1, true), nullptr);
    EXPECT_EQ(U::FindChildOfType(a, TypeKeyOf<Cue>(), false, true), x1);

    std::vector<Pelago2Object*> out;
    U::CollectChildrenOfType(root.get(), out, TypeKeyOf<Cue>(), true, true);
    EXPECT_EQ(Names(out), (std::vector<std::string>{"X1", "S1", "Deep", "X2", "S2"}));
    out.clear();
    U::CollectChildrenOfType(root.get(), out, TypeKeyOf<Cue>(), true, false);
    EXPECT_EQ(Names(out), (std::vector<std::string>{"X1", "Deep", "X2"}));
    out.clear();
    U::CollectChildrenOfType(root.get(), out, TypeKeyOf<Cue*>(), false, false);  // a reference key decays
    EXPECT_EQ(Names(out), (std::vector<std::string>{"X2"}));
}

TEST_F(Pelago2UtilitySearchTest, ReferenceKeysFindTheirClass) {
    EXPECT_EQ(U::FindChildOfType(root.get(), TypeKeyOf<Cue*>(), true), x1);
    EXPECT_EQ(U::FindChildOfExactType(root.get(), TypeKeyOf<SynthCue*>(), false), s2);
    EXPECT_EQ(U::FindChildOfExactType(root.get(), TypeKeyOf<Pelago2Object>(), true), plain);
}

TEST_F(Pelago2UtilitySearchTest, NamedAndPositionalLookUps) {
    EXPECT_EQ(U::FindChildOfTypeNamed(root.get(), TypeKeyOf<SynthCue>(), "S2"), s2);
    EXPECT_EQ(U::FindChildOfTypeNamed(root.get(), TypeKeyOf<Cue>(), "S2"), nullptr);
    EXPECT_TRUE(U::HasChildNamed(root.get(), "x2", false));
    EXPECT_FALSE(U::HasChildNamed(root.get(), "x2", true));
    EXPECT_FALSE(U::HasChildNamed(root.get(), "Deep", false));
    EXPECT_FALSE(U::HasChildNamed(nullptr, "A", true));
    EXPECT_EQ(U::GetIndexAmongSameType(s2), 0);
    EXPECT_EQ(U::GetIndexAmongSameType(x2), 0);
    Cue* x3 = Add<Cue>(root.get(), "X3");
    EXPECT_EQ(U::GetIndexAmongSameType(x3), 1);
    EXPECT_EQ(U::GetIndexAmongSameType(root.get()), -1);
    EXPECT_EQ(U::GetIndexAmongSameType(nullptr), -1);
    EXPECT_EQ(U::CountDescendants(root.get()), 8u);
    EXPECT_EQ(U::CountDescendants(nullptr), 0u);
}

TEST_F(Pelago2UtilitySearchTest, PredicatesAndTheDescendFlag) {
    const auto isCue = [](Pelago2Object* o) { return dynamic_cast<Cue*>(o) != nullptr; };
    EXPECT_EQ(U::FindChild(root.get(), isCue, true), x1);
    EXPECT_EQ(U::FindChild(root.get(), isCue, false), x2);

    // Open only the folder A while not recursive; prune S1 while recursive.
    const U::DescendPredicate openFolders = [](Pelago2Object* o, bool& descend) {
        if (dynamic_cast<Folder*>(o) != nullptr) {
            descend = true;
        }
        return o->GetName() == "S1";
    };
    EXPECT_EQ(U::FindChild(root.get(), openFolders, false), s1);
    const U::DescendPredicate deepOnly = [](Pelago2Object* o, bool&) { return o->GetName() == "Deep"; };
    EXPECT_EQ(U::FindChild(root.get(), deepOnly, false), nullptr);
    EXPECT_EQ(U::FindChild(root.get(), deepOnly, true), deep);

    std::vector<Pelago2Object*> out;
    U::CollectChildren(root.get(), out, U::Predicate(isCue), true);
    EXPECT_EQ(Names(out), (std::vector<std::string>{"X1", "S1", "Deep", "X2", "S2"}));
    out.clear();
    const U::ConstDescendPredicate pruneSynth = [](const Pelago2Object* o, bool& descend) {
        if (o->GetTypeKey() == TypeKeyOf<SynthCue>()) {
            descend = false;
        }
        return true;
    };
    U::CollectChildren(root.get(), out, pruneSynth, true);
    EXPECT_EQ(Names(out), (std::vector<std::string>{"A", "X1", "S1", "X2", "S2", "Plain"}));
    out.clear();
    U::CollectChildrenOfTypes(root.get(), out, {TypeKeyOf<Folder>(), TypeKeyOf<SynthCue>()}, true);
    EXPECT_EQ(Names(out), (std::vector<std::string>{"A", "S1", "S2"}));
}

TEST_F(Pelago2UtilitySearchTest, CopyingFindGivesEachLevelItsOwnPredicateCopy) {
    // A predicate with state: accepts the fifth object its copy is shown. Shared by every level it
    // would accept X2; but each deeper level works on a copy, so the counts seen by the outer levels
    // do not include the objects below them, and no copy reaches five.
    int calls = 0;
    const U::Predicate fifth = [seen = 0, &calls](Pelago2Object*) mutable {
        ++calls;
        return ++seen == 5;
    };
    EXPECT_EQ(U::FindChild(root.get(), fifth, true), nullptr);
    EXPECT_EQ(calls, 7);
    // A copy starts from the state of the level that made it: second object overall is X1.
    const U::Predicate second = [seen = 0](Pelago2Object*) mutable { return ++seen == 2; };
    EXPECT_EQ(U::FindChild(root.get(), second, true), x1);
}

TEST_F(Pelago2UtilitySearchTest, AncestorSearches) {
    EXPECT_EQ(U::FindAncestorOfType(deep, TypeKeyOf<Cue>(), true, false), s1);
    EXPECT_EQ(U::FindAncestorOfType(deep, TypeKeyOf<Cue>(), false, false), nullptr);
    EXPECT_EQ(U::FindAncestorOfType(deep, TypeKeyOf<Cue>(), false, true), deep);
    EXPECT_EQ(U::FindAncestorOfType(s1, TypeKeyOf<SynthCue>(), false, false), nullptr);  // never itself
    EXPECT_EQ(U::FindParentOfType(deep, TypeKeyOf<Folder>(), false), a);
    EXPECT_EQ(U::FindParentOfType(deep, TypeKeyOf<Cue>(), true), s1);
    EXPECT_EQ(U::FindAncestor(
                  deep, [](Pelago2Object* o) { return o->GetName() == "Root"; }, false),
              root.get());
    EXPECT_EQ(U::FindAncestor(
                  deep, [](Pelago2Object* o) { return o->GetName() == "Deep"; }, false),
              nullptr);
    EXPECT_EQ(U::FindAncestor(
                  deep, [](Pelago2Object* o) { return o->GetName() == "Deep"; }, true),
              deep);
    EXPECT_TRUE(U::IsDerivedFrom(TypeKeyOf<SynthCue>(), TypeKeyOf<Cue>()));
    EXPECT_FALSE(U::IsDerivedFrom(TypeKeyOf<Cue>(), TypeKeyOf<SynthCue>()));
}

TEST_F(Pelago2UtilitySearchTest, ObjectsByTypeNameAndReferenceFields) {
    std::unique_ptr<Pelago2Object> made(U::CreateNamedObject("Test.SynthCue", "Fresh"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetTypeKey(), TypeKeyOf<SynthCue>());
    EXPECT_EQ(made->GetName(), "Fresh");
    EXPECT_EQ(U::CreateNamedObject("Test.Nothing", "x"), nullptr);

    std::map<std::string, Field> references;
    U::CollectReferenceFields(TypeKeyOf<Track>(), references);
    ASSERT_EQ(references.size(), 1u);
    EXPECT_EQ(references.begin()->first, "Target");
    EXPECT_EQ(references.begin()->second.GetType(), TypeKeyOf<Cue*>());
    EXPECT_THROW(U::CollectReferenceFields(TypeKeyOf<Cue*>(), references), const char*);

    Pelago2Object* doomed = Add<Folder>(nullptr, "Doomed");
    Add<Cue>(doomed, "Inner");
    U::SafeDelete(doomed);  // the sanitizer checks the subtree went with it
    U::SafeDelete(nullptr);
}

}  // namespace
