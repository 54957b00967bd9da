#include "object_framework/objects/Pelago2Object.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

// A model class in the shape every object class takes: its own values, the four overridden slots.
class Voice : public Pelago2Object {
public:
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<Voice>(); }
    const char* GetTypeName() const override { return "Test.Voice"; }
    Pelago2Object* CreateCopy() const override { return new Voice(*this); }
    bool CopyValuesFrom(const Pelago2Object* other) override {
        if (other == nullptr || other->GetTypeKey() != GetTypeKey()) {
            return false;
        }
        *this = *static_cast<const Voice*>(other);
        return true;
    }
    int volume = 100;
};

// Owns a root; objects made by Make are linked below the given parent.
class Tree {
public:
    explicit Tree(const std::string& rootName) : root(new Pelago2Object) { root->SetName(rootName); }
    ~Tree() { delete root; }
    template <class T = Pelago2Object>
    T* Make(Pelago2Object* parent, const std::string& name) {
        T* object = new T;
        object->SetName(name);
        EXPECT_TRUE(Pelago2Object::AppendChildLink(parent, object));
        return object;
    }
    Pelago2Object* root;
};

// "prefix" followed by the decimal number (appended rather than concatenated with operator+, which
// g++ 12 misreports under -Wrestrict).
std::string Numbered(const char* prefix, std::size_t number) {
    std::string text(prefix);
    text += std::to_string(number);
    return text;
}

std::vector<std::string> NamesOf(Pelago2Object* parent) {
    std::vector<std::string> names;
    for (Pelago2Object* child = parent->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        names.push_back(child->GetName());
    }
    // The chain must read the same backwards and agree with the children vector.
    std::vector<std::string> backwards;
    for (Pelago2Object* child = parent->GetLastChild(); child != nullptr; child = child->GetPrevious()) {
        backwards.insert(backwards.begin(), child->GetName());
        EXPECT_EQ(child->GetParent(), parent);
    }
    EXPECT_EQ(names, backwards);
    EXPECT_EQ(parent->GetChildren().size(), names.size());
    return names;
}

TEST(Pelago2ObjectTest, NewObjectIsDetached) {
    Pelago2Object object;
    EXPECT_EQ(object.GetIndex(), -1);
    EXPECT_EQ(object.GetPath(), "");
    EXPECT_EQ(object.GetIndexedPath(), "");
    EXPECT_TRUE(object.GetChildren().empty());
    EXPECT_EQ(object.GetDepth(), 0u);
    EXPECT_EQ(object.GetSiblingCount(), 0u);
    EXPECT_EQ(object.GetFirstSibling(), nullptr);
    EXPECT_STREQ(object.GetTypeName(), "Pelago2Object");
    EXPECT_EQ(object.GetTypeKey(), TypeKeyOf<Pelago2Object>());
    EXPECT_EQ(&object.GetTypeKey(), &Pelago2Object::StaticTypeKey());
    EXPECT_TRUE(object.GetTypeKey().IsClass());
    object.SetName("Solo");
    EXPECT_EQ(object.GetPath(), "/Solo");
}

struct PathCase {
    const char* rootName;
    const char* childName;
    const char* rootPath;
    const char* childPath;
};

class PathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathTest, PathJoinsNamesWithSlashes) {
    const PathCase& c = GetParam();
    Tree tree(c.rootName);
    Pelago2Object* child = tree.Make(tree.root, c.childName);
    EXPECT_EQ(tree.root->GetPath(), c.rootPath);
    EXPECT_EQ(child->GetPath(), c.childPath);
}

INSTANTIATE_TEST_SUITE_P(Paths, PathTest,
                         ::testing::Values(PathCase{"Root", "Cue", "/Root", "/Root/Cue"},
                                           PathCase{"Root", "", "/Root", "/Root"},
                                           PathCase{"/", "A", "/", "//A"}, PathCase{"", "A", "", "/A"},
                                           PathCase{"Root", "/Ref", "/Root", "/Root/Ref"}));

TEST(Pelago2ObjectTest, RenameReachesEveryDescendantPath) {
    Tree tree("Root");
    Pelago2Object* a = tree.Make(tree.root, "A");
    Pelago2Object* b = tree.Make(a, "B");
    Pelago2Object* c = tree.Make(b, "C");
    EXPECT_EQ(c->GetPath(), "/Root/A/B/C");
    EXPECT_EQ(b->GetIndexedPath(), "/Root/A/B");
    a->SetName("Z");
    EXPECT_EQ(c->GetPath(), "/Root/Z/B/C");
    EXPECT_EQ(b->GetPath(), "/Root/Z/B");
    EXPECT_EQ(c->GetIndexedPath(), "/Root/Z/B/C");
    tree.root->SetName("R");
    EXPECT_EQ(b->GetPath(), "/R/Z/B");
    EXPECT_EQ(c->GetPath(), "/R/Z/B/C");
}

TEST(Pelago2ObjectTest, MovingToAnotherParentChangesThePaths) {
    Tree tree("Root");
    Pelago2Object* a = tree.Make(tree.root, "A");
    Pelago2Object* b = tree.Make(tree.root, "B");
    Pelago2Object* x = tree.Make(a, "X");
    Pelago2Object* y = tree.Make(x, "Y");
    EXPECT_EQ(y->GetPath(), "/Root/A/X/Y");
    Pelago2Object::Unlink(x);
    EXPECT_EQ(x->GetParent(), a);  // Unlink keeps the parent link
    EXPECT_EQ(x->GetPath(), "/Root/A/X");
    EXPECT_FALSE(Pelago2Object::IsLinked(x));
    EXPECT_FALSE(a->HasChildren());
    x->SetParent(nullptr);
    ASSERT_TRUE(Pelago2Object::AppendChildLink(b, x));
    EXPECT_EQ(x->GetPath(), "/Root/B/X");
    EXPECT_EQ(y->GetPath(), "/Root/B/X/Y");
    EXPECT_EQ(y->GetIndexedPath(), "/Root/B/X/Y");
    EXPECT_EQ(y->GetDepth(), 3u);
}

TEST(Pelago2ObjectTest, IndicesAreRenumberedAfterLinkChanges) {
    Tree tree("Root");
    Pelago2Object* a = tree.Make(tree.root, "A");
    Pelago2Object* b = tree.Make(tree.root, "B");
    Pelago2Object* c = tree.Make(tree.root, "C");
    EXPECT_EQ(a->GetIndex(), 0);
    EXPECT_EQ(c->GetIndex(), 2);
    Pelago2Object::Unlink(a);
    EXPECT_EQ(b->GetIndex(), 0);
    EXPECT_EQ(c->GetIndex(), 1);
    EXPECT_EQ(tree.root->GetChildCount(false), 2u);
    a->SetParent(nullptr);
    EXPECT_EQ(a->GetIndex(), -1);
    Pelago2Object::InsertBeforeLink(c, a);
    EXPECT_EQ(NamesOf(tree.root), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(a->GetIndex(), 1);
    EXPECT_EQ(c->GetIndex(), 2);
    EXPECT_EQ(c->GetSiblingCount(), 3u);
    EXPECT_EQ(c->GetFirstSibling(), b);
}

TEST(Pelago2ObjectTest, ChildAccessByPositionNameAndType) {
    Tree tree("Root");
    Pelago2Object* a = tree.Make(tree.root, "A");
    Voice* v = tree.Make<Voice>(tree.root, "V");
    Pelago2Object* a2 = tree.Make(tree.root, "A");
    tree.Make(a, "Deep");
    EXPECT_EQ(tree.root->GetChildAt(-1), nullptr);
    EXPECT_EQ(tree.root->GetChildAt(0), a);
    EXPECT_EQ(tree.root->GetChildAt(2), a2);
    EXPECT_EQ(tree.root->GetChildAt(3), nullptr);
    EXPECT_EQ(tree.root->FindChildByName("A"), a);
    EXPECT_EQ(tree.root->FindChildByName("a"), nullptr);
    EXPECT_EQ(tree.root->FindChildByName("Deep"), nullptr);
    EXPECT_EQ(tree.root->FindChildByType(TypeKeyOf<Voice>()), v);
    EXPECT_EQ(tree.root->FindChildByType(TypeKeyOf<Pelago2Object>()), a);
    EXPECT_EQ(tree.root->GetChildCount(false), 3u);
    EXPECT_EQ(tree.root->GetChildCount(true), 4u);
    EXPECT_EQ(tree.root->GetChildren(), (std::vector<Pelago2Object*>{a, v, a2}));
}

TEST(Pelago2ObjectTest, IndexedNamesCountEarlierNamesakes) {
    Tree tree("Root");
    Pelago2Object* first = tree.Make(tree.root, "Voice");
    tree.Make(tree.root, "Other");
    Pelago2Object* second = tree.Make(tree.root, "Voice");
    Pelago2Object* third = tree.Make(tree.root, "Voice");
    Pelago2Object* below = tree.Make(third, "Leaf");
    EXPECT_EQ(first->GetIndexedName(), "Voice");
    EXPECT_EQ(second->GetIndexedName(), "Voice:1");
    EXPECT_EQ(third->GetIndexedName(), "Voice:2");
    EXPECT_EQ(third->CountEarlierNamesakes(), 2);
    EXPECT_EQ(below->GetIndexedPath(), "/Root/Voice:2/Leaf");
    EXPECT_EQ(below->GetPath(), "/Root/Voice/Leaf");
    first->SetName("B");
    EXPECT_EQ(second->GetIndexedName(), "Voice");
    EXPECT_EQ(third->GetIndexedName(), "Voice:1");
    Pelago2Object lonely;
    lonely.SetName("Voice");
    EXPECT_EQ(lonely.GetIndexedName(), "Voice");
}

TEST(Pelago2ObjectTest, IndexedPathsFollowChangesAmongEarlierSiblings) {
    Tree tree("Root");
    Pelago2Object* firstF = tree.Make(tree.root, "F");
    Pelago2Object* secondF = tree.Make(tree.root, "F");
    Pelago2Object* x = tree.Make(secondF, "X");
    Pelago2Object* a = tree.Make(secondF, "A");
    Pelago2Object* a2 = tree.Make(secondF, "A");
    EXPECT_EQ(x->GetIndexedPath(), "/Root/F:1/X");
    EXPECT_EQ(a2->GetIndexedPath(), "/Root/F:1/A:1");

    // An earlier namesake of an ancestor goes away.
    Pelago2Object::Unlink(firstF);
    firstF->ClearLinks();
    delete firstF;
    EXPECT_EQ(x->GetIndexedPath(), "/Root/F/X");
    EXPECT_EQ(a2->GetIndexedPath(), "/Root/F/A:1");

    // An earlier sibling is renamed away from, then to, the name.
    a->SetName("B");
    EXPECT_EQ(a2->GetIndexedPath(), "/Root/F/A");
    x->SetName("A");
    EXPECT_EQ(a2->GetIndexedPath(), "/Root/F/A:1");

    // A namesake is inserted in front.
    auto* front = new Pelago2Object;
    front->SetName("F");
    Pelago2Object::InsertBeforeLink(secondF, front);
    EXPECT_EQ(a2->GetIndexedPath(), "/Root/F:1/A:1");
    EXPECT_EQ(front->GetIndexedPath(), "/Root/F");
    EXPECT_EQ(a2->GetPath(), "/Root/F/A");
}

TEST(Pelago2ObjectTest, NullArgumentsChangeNothing) {
    Tree tree("Root");
    Pelago2Object* a = tree.Make(tree.root, "A");
    EXPECT_FALSE(Pelago2Object::AppendChildLink(nullptr, a));
    EXPECT_FALSE(Pelago2Object::AppendChildLink(tree.root, nullptr));
    EXPECT_FALSE(Pelago2Object::AppendChildLinks(nullptr, {a}));
    EXPECT_FALSE(Pelago2Object::InsertBeforeLink(a, nullptr));
    EXPECT_FALSE(Pelago2Object::IsLinked(nullptr));
    Pelago2Object::Unlink(nullptr);
    Pelago2Object::UnlinkRange({});
    EXPECT_EQ(NamesOf(tree.root), (std::vector<std::string>{"A"}));
    EXPECT_EQ(Pelago2Object::Clone(nullptr, true), nullptr);
}

TEST(Pelago2ObjectTest, AppendChildLinksAddsARunInOrder) {
    Tree tree("Root");
    tree.Make(tree.root, "A");
    std::vector<Pelago2Object*> run;
    for (const char* name : {"B", "C", "D"}) {
        run.push_back(new Pelago2Object);
        run.back()->SetName(name);
    }
    EXPECT_TRUE(Pelago2Object::AppendChildLinks(tree.root, run));
    EXPECT_EQ(NamesOf(tree.root), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(run[2]->GetIndex(), 3);
    EXPECT_EQ(run[1]->GetPath(), "/Root/C");
    EXPECT_TRUE(Pelago2Object::AppendChildLinks(tree.root, {}));

    Tree empty("E");
    Pelago2Object* only = new Pelago2Object;
    EXPECT_TRUE(Pelago2Object::AppendChildLinks(empty.root, {only}));
    EXPECT_EQ(empty.root->GetFirstChild(), only);
    EXPECT_EQ(empty.root->GetLastChild(), only);
}

TEST(Pelago2ObjectTest, InsertBeforeTheFirstChildAndWithoutParent) {
    Tree tree("Root");
    Pelago2Object* a = tree.Make(tree.root, "A");
    auto* front = new Pelago2Object;
    front->SetName("Front");
    EXPECT_TRUE(Pelago2Object::InsertBeforeLink(a, front));
    EXPECT_EQ(NamesOf(tree.root), (std::vector<std::string>{"Front", "A"}));
    EXPECT_EQ(tree.root->GetFirstChild(), front);

    Pelago2Object detached;
    Pelago2Object other;
    EXPECT_TRUE(Pelago2Object::InsertBeforeLink(&detached, &other));
    EXPECT_FALSE(other.HasParent());
    EXPECT_EQ(detached.GetPrevious(), nullptr);
}

struct RangeCase {
    const char* label;
    int first;
    int last;
    std::vector<std::string> remaining;
};

class UnlinkRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(UnlinkRangeTest, CutsTheRunAndKeepsItsInnerLinks) {
    const RangeCase& c = GetParam();
    Tree tree("Root");
    std::vector<Pelago2Object*> all;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        all.push_back(tree.Make(tree.root, name));
    }
    const std::vector<Pelago2Object*> run(all.begin() + c.first, all.begin() + c.last + 1);
    Pelago2Object::UnlinkRange(run);
    EXPECT_EQ(NamesOf(tree.root), c.remaining) << c.label;
    EXPECT_EQ(run.front()->GetPrevious(), nullptr);
    EXPECT_EQ(run.back()->GetNext(), nullptr);
    for (std::size_t i = 0; i + 1 < run.size(); ++i) {
        EXPECT_EQ(run[i]->GetNext(), run[i + 1]);
        EXPECT_EQ(run[i + 1]->GetPrevious(), run[i]);
    }
    for (Pelago2Object* object : run) {
        EXPECT_EQ(object->GetParent(), tree.root);
        EXPECT_FALSE(Pelago2Object::IsLinked(object));
        object->ClearLinks();
        // The run no longer belongs to the tree: delete it here.
    }
    for (Pelago2Object* object : run) {
        delete object;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, UnlinkRangeTest,
    ::testing::Values(RangeCase{"middle", 1, 3, {"A", "E"}}, RangeCase{"front", 0, 1, {"C", "D", "E"}},
                      RangeCase{"back", 3, 4, {"A", "B", "C"}},
                      RangeCase{"single", 2, 2, {"A", "B", "D", "E"}}, RangeCase{"all", 0, 4, {}}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.label); });

TEST(Pelago2ObjectTest, CloneCopiesTheSubtreeInOrderDetached) {
    Tree tree("Root");
    Pelago2Object* a = tree.Make(tree.root, "A");
    Voice* v = tree.Make<Voice>(a, "V");
    v->volume = 7;
    v->SetUnknownAttributes({{"Extra", "1"}});
    tree.Make(v, "Inner");
    tree.Make(a, "W");
    tree.Make(tree.root, "B");
    a->GetPath();
    v->GetIndexedPath();

    std::unique_ptr<Pelago2Object> copy(Pelago2Object::Clone(a, true));
    EXPECT_EQ(copy->GetParent(), nullptr);
    EXPECT_EQ(copy->GetNext(), nullptr);
    EXPECT_EQ(copy->GetPrevious(), nullptr);
    EXPECT_EQ(copy->GetName(), "A");
    EXPECT_EQ(copy->GetPath(), "/A");
    EXPECT_EQ(NamesOf(copy.get()), (std::vector<std::string>{"V", "W"}));
    auto* vCopy = dynamic_cast<Voice*>(copy->GetFirstChild());
    ASSERT_NE(vCopy, nullptr);
    EXPECT_NE(vCopy, v);
    EXPECT_EQ(vCopy->volume, 7);
    EXPECT_EQ(vCopy->GetUnknownAttributes(), v->GetUnknownAttributes());
    EXPECT_EQ(vCopy->GetIndexedPath(), "/A/V");
    EXPECT_EQ(NamesOf(vCopy), (std::vector<std::string>{"Inner"}));
    // The original is untouched.
    EXPECT_EQ(NamesOf(a), (std::vector<std::string>{"V", "W"}));
    EXPECT_EQ(v->GetPath(), "/Root/A/V");

    std::unique_ptr<Pelago2Object> flat(Pelago2Object::Clone(a, false));
    EXPECT_FALSE(flat->HasChildren());
}

TEST(Pelago2ObjectTest, CopyValuesFromKeepsTheTargetsOwnPlaceInTheTree) {
    Tree tree("Root");
    auto* manager = reinterpret_cast<Pelago2Manager*>(&tree);  // an opaque link, never followed
    tree.root->SetManager(manager);
    Voice* target = tree.Make<Voice>(tree.root, "Target");
    Pelago2Object* before = tree.Make(tree.root, "After");
    Pelago2Object* child = tree.Make(target, "Child");
    EXPECT_EQ(child->GetPath(), "/Root/Target/Child");

    Tree elsewhere("Elsewhere");
    Voice* source = elsewhere.Make<Voice>(elsewhere.root, "Source");
    source->volume = 3;
    source->SetUnknownAttributes({{"K", "V"}});
    elsewhere.Make(source, "SourceChild");

    EXPECT_FALSE(target->CopyValuesFrom(nullptr));
    EXPECT_EQ(target->GetName(), "Target");
    EXPECT_FALSE(target->CopyValuesFrom(elsewhere.root));  // another class

    ASSERT_TRUE(target->CopyValuesFrom(source));
    EXPECT_EQ(target->volume, 3);
    EXPECT_EQ(target->GetName(), "Source");
    EXPECT_EQ(target->GetUnknownAttributes(), source->GetUnknownAttributes());
    EXPECT_EQ(target->GetParent(), tree.root);
    EXPECT_EQ(target->GetNext(), before);
    EXPECT_EQ(NamesOf(target), (std::vector<std::string>{"Child"}));
    EXPECT_EQ(NamesOf(source), (std::vector<std::string>{"SourceChild"}));
    EXPECT_EQ(child->GetPath(), "/Root/Source/Child");
    EXPECT_EQ(target->GetManager(), manager);
    EXPECT_EQ(source->GetManager(), nullptr);

    // The base form copies the base values from any object.
    Pelago2Object plain;
    EXPECT_TRUE(plain.CopyValuesFrom(source));
    EXPECT_EQ(plain.GetName(), "Source");
}

TEST(Pelago2ObjectTest, ManagerIsFoundUpTheTree) {
    Tree tree("Root");
    Pelago2Object* a = tree.Make(tree.root, "A");
    Pelago2Object* b = tree.Make(a, "B");
    EXPECT_EQ(b->GetManager(), nullptr);
    auto* manager = reinterpret_cast<Pelago2Manager*>(&tree);
    tree.root->SetManager(manager);
    EXPECT_EQ(b->GetManager(), manager);
    std::unique_ptr<Pelago2Object> copy(Pelago2Object::Clone(tree.root, false));
    EXPECT_EQ(copy->GetManager(), nullptr);  // a copy is nobody's root
}

TEST(Pelago2ObjectTest, ClearChildrenDeletesTheSubtree) {
    Tree tree("Root");
    Pelago2Object* a = tree.Make(tree.root, "A");
    Pelago2Object* b = tree.Make(a, "B");
    tree.Make(b, "C");
    tree.Make(a, "D");
    a->ClearChildren();
    EXPECT_FALSE(a->HasChildren());
    EXPECT_EQ(a->GetLastChild(), nullptr);
    EXPECT_EQ(a->GetChildCount(true), 0u);
    EXPECT_EQ(a->GetParent(), nullptr);
    EXPECT_EQ(a->GetPath(), "/A");
    // The root still lists A (it was not told) and deletes it with itself; the sanitizer checks that
    // nothing is freed twice or leaked.
    EXPECT_EQ(tree.root->GetFirstChild(), a);
}

TEST(Pelago2ObjectTest, DeepChainsKeepWorking) {
    // Deeper than any XML parser depth limit the readers allow.
    constexpr int kDepth = 5000;
    Tree tree("R");
    Pelago2Object* node = tree.root;
    for (int i = 0; i < kDepth; ++i) {
        node = tree.Make(node, "n");
    }
    std::string expected = "/R";
    for (int i = 0; i < kDepth; ++i) {
        expected += "/n";
    }
    EXPECT_EQ(node->GetPath(), expected);
    EXPECT_EQ(node->GetIndexedPath(), expected);
    EXPECT_EQ(node->GetDepth(), static_cast<std::uint32_t>(kDepth));
    EXPECT_EQ(tree.root->GetChildCount(true), static_cast<std::uint32_t>(kDepth));
    tree.root->SetName("S");
    expected[1] = 'S';
    EXPECT_EQ(node->GetPath(), expected);
}

TEST(Pelago2ObjectTest, PathReadsFromSeveralThreadsAgree) {
    Tree tree("Root");
    std::vector<Pelago2Object*> leaves;
    for (std::size_t i = 0; i < 50; ++i) {
        Pelago2Object* folder = tree.Make(tree.root, Numbered("F", i));
        for (std::size_t j = 0; j < 20; ++j) {
            leaves.push_back(tree.Make(folder, Numbered("L", j)));
        }
    }
    std::vector<std::thread> threads;
    std::atomic<int> mismatches{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (std::size_t k = 0; k < leaves.size(); ++k) {
                std::string expected = Numbered("/Root/F", k / 20);
                expected += Numbered("/L", k % 20);
                if (leaves[k]->GetPath() != expected) {
                    ++mismatches;
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(mismatches.load(), 0);
}

TEST(Pelago2ObjectTest, RegisteredDescriptionHasTheNameField) {
    ClearClassTypeInfos();
    RegisterMetaPelago2Object();
    const ClassTypeInfo& info = GetClassTypeInfo(TypeKeyOf<Pelago2Object>());
    EXPECT_EQ(info.GetTypeName(), "Pelago2Object");
    EXPECT_EQ(FindTypeKeyByName("Pelago2Object"), Pelago2Object::StaticTypeKey());
    EXPECT_EQ(info.GetFieldNames(true), (std::vector<std::string>{"PelagoName"}));
    const Field& name = info.GetField("PelagoName");
    EXPECT_TRUE(name.IsPersistent());
    EXPECT_FALSE(name.IsOmitIfDefault());
    EXPECT_EQ(name.GetType(), TypeKey::String());
    Tree tree("Root");
    Pelago2Object* child = tree.Make(tree.root, "Old");
    name.SetValueAs<std::string>(child, "New");
    EXPECT_EQ(child->GetPath(), "/Root/New");
    EXPECT_EQ(name.GetValueAs<std::string>(child), "New");
    EXPECT_THROW(info.GetDefaultValueObject(TypeKeyOf<Pelago2Object>()), const char*);
    ClearClassTypeInfos();
}

}  // namespace
