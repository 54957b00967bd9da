#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "object_framework/messages/ReflectionMessages.h"
#include "object_framework/objects/Pelago2Utility.h"
#include "object_framework/objects/tests/UtilityTestModel.h"
#include "object_framework/values/Pelago2Variant.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

using namespace utility_test;
using U = Pelago2Utility;

// Root
// +- A
// |  +- B
// |  +- "" (empty name)
// |  |  +- C
// |  +- B (second of the name)
// +- Root (a child bearing the root's name)
// +- Mixed
//    +- Case
class Pelago2UtilityLookupTest : public ::testing::Test {
protected:
    Pelago2UtilityLookupTest() : root(Add(nullptr, "Root")) {
        a = Add(root.get(), "A");
        b = Add(a, "B");
        unnamed = Add(a, "");
        c = Add(unnamed, "C");
        b2 = Add(a, "B");
        rootNamesake = Add(root.get(), "Root");
        mixed = Add(root.get(), "Mixed");
        mixedCase = Add(mixed, "Case");
    }

    RegisteredModel model;
    std::unique_ptr<Pelago2Object> root;
    Pelago2Object* a;
    Pelago2Object* b;
    Pelago2Object* unnamed;
    Pelago2Object* c;
    Pelago2Object* b2;
    Pelago2Object* rootNamesake;
    Pelago2Object* mixed;
    Pelago2Object* mixedCase;
};

struct LookupCase {
    const char* path;
    const char* expected;  // the path of the found object, or null for no object
};

class FindObjectByPathTest : public Pelago2UtilityLookupTest,
                             public ::testing::WithParamInterface<LookupCase> {};

TEST_P(FindObjectByPathTest, WalksThePieces) {
    const LookupCase& c = GetParam();
    Pelago2Object* found = U::FindObjectByPath(root.get(), c.path, false);
    if (c.expected == nullptr) {
        EXPECT_EQ(found, nullptr) << c.path << " found " << (found ? found->GetIndexedPath() : "");
    } else {
        ASSERT_NE(found, nullptr) << c.path;
        EXPECT_EQ(found->GetIndexedPath(), c.expected) << c.path;
    }
    EXPECT_EQ(U::FindObjectByPath(root.get(), c.path, true), found) << "the flag changes nothing";
}

INSTANTIATE_TEST_SUITE_P(Paths, FindObjectByPathTest,
                         ::testing::Values(LookupCase{"Root/A/B", "/Root/A/B"},
                                           LookupCase{"/Root/A/B", "/Root/A/B"},
                                           LookupCase{"A/B", "/Root/A/B"},
                                           LookupCase{"A/../A/B", "/Root/A/B"}, LookupCase{"A/X", nullptr},
                                           LookupCase{"A//C", "/Root/A/C"}, LookupCase{"A/", "/Root/A"},
                                           LookupCase{"Mixed//Case", nullptr}, LookupCase{"Root", "/Root"},
                                           LookupCase{"Root/Root", "/Root/Root"}, LookupCase{"..", nullptr},
                                           LookupCase{"A/../..", nullptr}, LookupCase{"/", nullptr},
                                           LookupCase{"", nullptr}, LookupCase{"root/a/b", nullptr},
                                           LookupCase{"A/B/..", "/Root/A"}));

TEST_F(Pelago2UtilityLookupTest, EmptyNamedChildIsReachedByAnEmptyPiece) {
    EXPECT_EQ(U::FindObjectByPath(root.get(), "A//C", false), c);
    EXPECT_EQ(U::FindObjectByPath(root.get(), "A/", false), unnamed);
    EXPECT_EQ(U::FindObjectByPath(root.get(), "A/B", false), b);  // the first of the name
    EXPECT_EQ(U::FindObjectByPath(nullptr, "A", false), nullptr);
}

TEST_F(Pelago2UtilityLookupTest, NoCaseLookUp) {
    EXPECT_EQ(U::FindObjectByPathNoCase(root.get(), "root/a/b", false), b);
    EXPECT_EQ(U::FindObjectByPathNoCase(root.get(), "/ROOT/MIXED/case", true), mixedCase);
    EXPECT_EQ(U::FindObjectByPathNoCase(root.get(), "mixed/cases", false), nullptr);
    EXPECT_EQ(U::FindObjectByPath(root.get(), "root/a/b", false), nullptr);
}

TEST_F(Pelago2UtilityLookupTest, RelativeLookUpNeverSkipsTheStartName) {
    EXPECT_EQ(U::FindObjectByRelativePath(root.get(), "Root"), rootNamesake);
    EXPECT_EQ(U::FindObjectByRelativePath(root.get(), "Root/A"), nullptr);
    EXPECT_EQ(U::FindObjectByRelativePath(root.get(), "A/B"), b);
    EXPECT_EQ(U::FindObjectByRelativePath(a, "/B"), b);
    EXPECT_EQ(U::FindObjectByPath(root.get(), "Root/A", false), a);
}

TEST_F(Pelago2UtilityLookupTest, PathSeparatorsAndColonNumbers) {
    for (const auto& [path, count] : std::vector<std::pair<std::string, int>>{
             {"A", 0}, {"/A", 0}, {"A/", 1}, {"/A/", 1}, {"A/B/C", 2}, {"/A/B/C", 2}, {"", 0}, {"//", 1}}) {
        EXPECT_EQ(U::CountPathSeparators(path), count) << path;
    }
    for (const auto& [text, number] :
         std::vector<std::pair<std::string, int>>{{"Voice", 0},
                                                  {"Voice:", 0},
                                                  {"Voice:1", 1},
                                                  {"a:1:2", 2},
                                                  {"Voice:12", 12},
                                                  {"x:3b", 3},
                                                  {"x: 7", 7},
                                                  {"x:-4", -4},
                                                  {"x:2147483647", 2147483647}}) {
        EXPECT_EQ(U::GetNumberAfterColon(text), number) << text;
    }
    try {
        U::GetNumberAfterColon("Voice:x");
        FAIL() << "expected invalid_argument";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "invalid stoi argument");
    }
    try {
        U::GetNumberAfterColon("Voice:2147483648");
        FAIL() << "expected out_of_range";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "stoi argument out of range");
    }
}

TEST_F(Pelago2UtilityLookupTest, TreePredicates) {
    Cue* cue = Add<Cue>(b, "Cue");
    SynthCue* synth = Add<SynthCue>(c, "Synth");
    const bool derived = true;
    const bool exact = false;
    EXPECT_TRUE(U::HasChildOfType(b, TypeKeyOf<Cue>(), &exact));
    EXPECT_FALSE(U::HasChildOfType(c, TypeKeyOf<Cue>(), &exact));
    EXPECT_TRUE(U::HasChildOfType(c, TypeKeyOf<Cue>(), &derived));
    EXPECT_FALSE(U::HasChildOfType(c, TypeKeyOf<Cue>(), nullptr));
    EXPECT_FALSE(U::HasChildOfType(nullptr, TypeKeyOf<Cue>(), &derived));

    Pelago2Object* inside = Add(synth, "Inside");
    EXPECT_TRUE(U::HasAncestorOfType(inside, TypeKeyOf<Cue>(), &derived));
    EXPECT_FALSE(U::HasAncestorOfType(inside, TypeKeyOf<Cue>(), &exact));
    EXPECT_FALSE(U::HasAncestorOfType(synth, TypeKeyOf<SynthCue>(), &exact));  // proper ancestors only
    EXPECT_FALSE(U::HasAncestorOfType(cue, TypeKeyOf<Cue>(), &derived));

    EXPECT_TRUE(U::IsDescendantOf(inside, root.get()));
    EXPECT_TRUE(U::IsDescendantOf(c, a));
    EXPECT_FALSE(U::IsDescendantOf(a, a));
    EXPECT_FALSE(U::IsDescendantOf(a, c));
    EXPECT_FALSE(U::IsDescendantOf(nullptr, a));
    EXPECT_FALSE(U::IsDescendantOf(a, nullptr));
}

TEST_F(Pelago2UtilityLookupTest, ReferencePlaceholders) {
    Pelago2Object placeholder;
    placeholder.SetName("/Folder/Item");
    EXPECT_TRUE(U::IsReferencePlaceholder(&placeholder));
    placeholder.SetName("Folder");
    EXPECT_FALSE(U::IsReferencePlaceholder(&placeholder));
    placeholder.SetName("");
    EXPECT_FALSE(U::IsReferencePlaceholder(&placeholder));
    EXPECT_FALSE(U::IsReferencePlaceholder(nullptr));
}

TEST_F(Pelago2UtilityLookupTest, PlainObjectsByName) {
    Cue* cueNamedC = Add<Cue>(a, "Target");
    Pelago2Object* plainTarget = Add(c, "Target");
    EXPECT_EQ(U::FindPlainObjectByName(nullptr, root.get(), "Target", true, true),
              plainTarget);  // not the Cue
    EXPECT_EQ(U::FindPlainObjectByName(nullptr, root.get(), "target", true, true), nullptr);
    EXPECT_EQ(U::FindPlainObjectByName(this, root.get(), "target", true, false), plainTarget);
    EXPECT_EQ(U::FindPlainObjectByName(nullptr, root.get(), "Target", false, true), nullptr);
    EXPECT_EQ(U::FindPlainObjectByName(nullptr, root.get(), "B", true, true), b);  // depth-first
    EXPECT_EQ(U::FindPlainObjectByName(nullptr, nullptr, "B", true, true), nullptr);
    EXPECT_NE(cueNamedC, nullptr);
}

TEST_F(Pelago2UtilityLookupTest, SetFieldValueHandsMatchingValuesToTheSetter) {
    Cue* cue = Add<Cue>(a, "Cue");
    Track* track = Add<Track>(a, "Track");
    EXPECT_TRUE(U::SetFieldValue(cue, "Volume", Pelago2Variant(0.25f)));
    EXPECT_EQ(cue->GetVolume(), 0.25f);
    EXPECT_TRUE(U::SetFieldValue(cue, "PelagoName", Pelago2Variant(std::string("Renamed"))));
    EXPECT_EQ(cue->GetPath(), "/Root/A/Renamed");
    EXPECT_TRUE(U::SetFieldValue(track, "Target", Pelago2Variant(static_cast<Pelago2Object*>(cue))));
    EXPECT_EQ(track->GetTarget(), cue);
    EXPECT_TRUE(U::SetFieldValue(cue, "Pitch", Pelago2Variant(1.5L)));
    EXPECT_EQ(cue->GetPitch(), 1.5L);
    const Field& lane = GetClassTypeInfo(TypeKeyOf<Track>()).GetField("Lane");
    EXPECT_TRUE(U::SetFieldValue(track, lane, Pelago2Variant(3)));
    EXPECT_EQ(track->GetLane(), 3);
}

TEST_F(Pelago2UtilityLookupTest, SetFieldValueRefusals) {
    Cue* cue = Add<Cue>(a, "Cue");
    Track* track = Add<Track>(a, "Track");
    EXPECT_FALSE(U::SetFieldValue(track, "ReadOnly", Pelago2Variant(5)));  // no setter, valid value
    EXPECT_FALSE(U::SetFieldValue(cue, "Volume", Pelago2Variant()));
    EXPECT_EQ(cue->GetVolume(), 1.0f);
    try {
        U::SetFieldValue(cue, "Nope", Pelago2Variant(1));
        FAIL() << "expected a throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "ClassTypeInfo::GetField: unknown Field!!!");
    }
    // A double handed to a float field would be read as a float: refused, the field keeps its value.
    try {
        U::SetFieldValue(cue, "Volume", Pelago2Variant(0.5));
        FAIL() << "expected a throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "type error");
    }
    EXPECT_EQ(cue->GetVolume(), 1.0f);
    EXPECT_THROW(U::SetFieldValue(track, "Lane", Pelago2Variant(std::string("3"))), const char*);
    EXPECT_EQ(track->GetLane(), 0);
    EXPECT_FALSE(U::SetFieldValue(nullptr, "Volume", Pelago2Variant(0.5f)));
}

}  // namespace
