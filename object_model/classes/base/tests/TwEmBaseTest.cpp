#include "object_model/classes/base/TwEmBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_framework/values/Pelago2Variant.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

// A class that starts tool paths at itself, as folders of the global settings do.
class PathRootObject : public TwEmBase {
public:
    PathRootObject() { SetToolPathRootFlag(true); }
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<PathRootObject>(); }
};

// Owns a small tree and frees it at the end of a test.
struct Tree {
    std::unique_ptr<TwEmBase> root;

    explicit Tree(const std::string& rootName) : root(new TwEmBase()) { root->SetName(rootName); }
    ~Tree() { root->ClearChildren(); }

    template <class T = TwEmBase>
    T* Add(Pelago2Object* parent, const std::string& name) {
        auto* child = new T();
        child->SetName(name);
        Pelago2Object::AppendChildLink(parent, child);
        return child;
    }
};

TEST(TwEmBaseTest, NewObjectHasDefaultsAndTypeIdentity) {
    TwEmBase object;
    EXPECT_TRUE(object.GetComment().empty());
    EXPECT_FALSE(object.GetExpand());
    EXPECT_FALSE(object.GetToolPathRoot());
    EXPECT_TRUE(object.GetExpandMulti().empty());
    EXPECT_FALSE(object.GetEmUniqId().IsNil());
    EXPECT_STREQ(object.GetTypeName(), "Vyrco.VyrTonweave.TwCore.TwEmBase");
    EXPECT_STREQ(TwEmBase::StaticTypeName(), object.GetTypeName());
    EXPECT_STREQ(TwEmBase::StaticBaseName(), "Base");
    EXPECT_EQ(object.GetTypeKey(), TwEmBase::StaticType());
    EXPECT_TRUE(TwEmBase::StaticType().IsClass());
    EXPECT_NE(object.GetTypeKey(), Pelago2Object::StaticTypeKey());
    EXPECT_FALSE(object.CanDelete());
    EXPECT_FALSE(object.CanMove());
    EXPECT_FALSE(object.CanCopy());
    EXPECT_FALSE(object.CanRename());
}

TEST(TwEmBaseTest, CreatedObjectsGetDistinctIdsWhileCopiesKeepTheSourceId) {
    std::unique_ptr<Pelago2Object> first(TwEmBase::Create());
    std::unique_ptr<Pelago2Object> second(TwEmBase::Create());
    auto* a = dynamic_cast<TwEmBase*>(first.get());
    auto* b = dynamic_cast<TwEmBase*>(second.get());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(a->GetEmUniqId() == b->GetEmUniqId());

    a->SetComment("note");
    a->SetName("Source");
    std::unique_ptr<Pelago2Object> cloned(a->CreateCopy());
    auto* clone = dynamic_cast<TwEmBase*>(cloned.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->GetEmUniqId() == a->GetEmUniqId());
    EXPECT_EQ(clone->GetComment(), "note");
    EXPECT_EQ(clone->GetName(), "Source");

    TwEmBase copy(*a);
    EXPECT_TRUE(copy.GetEmUniqId() == a->GetEmUniqId());

    ASSERT_TRUE(b->CopyValuesFrom(a));
    EXPECT_TRUE(b->GetEmUniqId() == a->GetEmUniqId());
    EXPECT_EQ(b->GetComment(), "note");
}

TEST(TwEmBaseTest, CloneOfAttachedObjectIsDetached) {
    Tree tree("Project");
    auto* child = tree.Add(tree.root.get(), "Child");
    std::unique_ptr<Pelago2Object> clone(child->CreateCopy());
    EXPECT_EQ(clone->GetParent(), nullptr);
    EXPECT_EQ(clone->GetNext(), nullptr);
    EXPECT_EQ(clone->GetPrevious(), nullptr);
}

TEST(TwEmBaseTest, CopyValuesFromKeepsTheTargetsPlaceInItsTree) {
    Tree tree("Project");
    auto* target = tree.Add(tree.root.get(), "Target");
    auto* sibling = tree.Add(tree.root.get(), "Sibling");
    TwEmBase source;
    source.SetName("Renamed");
    source.SetComment("copied");
    source.SetExpand(true);
    source.SetExpandMulti({Pelago2FieldValue<bool>("TreeView", true)});

    ASSERT_TRUE(target->CopyValuesFrom(&source));
    EXPECT_EQ(target->GetParent(), tree.root.get());
    EXPECT_EQ(target->GetNext(), sibling);
    EXPECT_EQ(tree.root->GetFirstChild(), target);
    EXPECT_EQ(target->GetName(), "Renamed");
    EXPECT_EQ(target->GetComment(), "copied");
    EXPECT_TRUE(target->GetExpand());
    ASSERT_EQ(target->GetExpandMulti().size(), 1u);
    EXPECT_EQ(target->GetExpandMulti()[0].name, "TreeView");
    EXPECT_EQ(target->GetToolObjectPath(), "/Project/Renamed");
}

TEST(TwEmBaseTest, CopyValuesFromRefusesNullAndOtherClassesWithoutChanges) {
    TwEmBase target;
    target.SetComment("keep");
    const vyr_uuid id = target.GetEmUniqId();

    PathRootObject subclassSource;
    subclassSource.SetComment("other");
    Pelago2Object plain;

    EXPECT_FALSE(target.CopyValuesFrom(nullptr));
    EXPECT_FALSE(target.CopyValuesFrom(&subclassSource));
    EXPECT_FALSE(target.CopyValuesFrom(&plain));
    EXPECT_EQ(target.GetComment(), "keep");
    EXPECT_TRUE(target.GetEmUniqId() == id);
}

struct PathCase {
    const char* description;
    bool folderIsRoot;
    const char* leafName;
    const char* expected;
};

class ToolObjectPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(ToolObjectPathTest, BuildsPathFromTopmostObjectOrPathRoot) {
    const PathCase& c = GetParam();
    Tree tree("Project");
    TwEmBase* folder = c.folderIsRoot
                           ? static_cast<TwEmBase*>(tree.Add<PathRootObject>(tree.root.get(), "Cues"))
                           : tree.Add(tree.root.get(), "Cues");
    auto* leaf = tree.Add(folder, c.leafName);
    EXPECT_EQ(leaf->GetToolObjectPath(), c.expected) << c.description;
    EXPECT_EQ(leaf->GetDisplayToolObjectPath(), c.expected) << c.description;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToolObjectPathTest,
    ::testing::Values(PathCase{"plain chain", false, "Cue_0", "/Project/Cues/Cue_0"},
                      PathCase{"folder is a path root", true, "Cue_0", "/Cues/Cue_0"},
                      PathCase{"placeholder name stands alone", false, "/abc", "/abc"},
                      PathCase{"inner slash is one segment", false, "a/b", "/Project/Cues/a/b"},
                      PathCase{"empty name is an empty segment", false, "", "/Project/Cues/"}));

TEST(TwEmBaseTest, PathOfObjectWithoutParentOrOfPathRootIsItsOwnName) {
    TwEmBase lone;
    lone.SetName("Alone");
    EXPECT_EQ(lone.GetToolObjectPath(), "/Alone");

    Tree tree("Project");
    auto* root = tree.Add<PathRootObject>(tree.root.get(), "Globals");
    EXPECT_EQ(root->GetToolObjectPath(), "/Globals");
}

TEST(TwEmBaseTest, RenameThroughDisplayNameChangesNameAndDescendantPaths) {
    Tree tree("Project");
    auto* folder = tree.Add(tree.root.get(), "Cues");
    auto* leaf = tree.Add(folder, "Cue_0");
    EXPECT_EQ(leaf->GetToolObjectPath(), "/Project/Cues/Cue_0");
    EXPECT_EQ(leaf->GetPath(), "/Project/Cues/Cue_0");

    folder->SetDisplayName("Sounds");
    EXPECT_EQ(folder->GetName(), "Sounds");
    EXPECT_EQ(folder->GetDisplayName(), "Sounds");
    EXPECT_EQ(leaf->GetToolObjectPath(), "/Project/Sounds/Cue_0");
    EXPECT_EQ(leaf->GetDisplayToolObjectPath(), "/Project/Sounds/Cue_0");
    EXPECT_EQ(leaf->GetPath(), "/Project/Sounds/Cue_0");
}

// A class whose display name differs from its object name, as the named folders do.
class DisplayNamedObject : public TwEmBase {
public:
    const std::string& GetDisplayName() const override { return displayName_; }
    void SetDisplayName(std::string name) override { displayName_ = std::move(name); }

private:
    std::string displayName_;
};

TEST(TwEmBaseTest, DisplayPathUsesDisplayNamesAndObjectPathUsesObjectNames) {
    Tree tree("Project");
    auto* folder = tree.Add<DisplayNamedObject>(tree.root.get(), "folder_obj");
    folder->SetDisplayName("Shown");
    auto* leaf = tree.Add(folder, "Leaf");
    EXPECT_EQ(leaf->GetToolObjectPath(), "/Project/folder_obj/Leaf");
    EXPECT_EQ(leaf->GetDisplayToolObjectPath(), "/Project/Shown/Leaf");

    folder->SetDisplayName("/Placeholder/Path");
    EXPECT_EQ(folder->GetDisplayToolObjectPath(), "/Placeholder/Path");
}

TEST(TwEmBaseTest, HooksAcceptEveryFieldWithoutThrowing) {
    TwEmBase object;
    const Pelago2Variant empty;
    EXPECT_EQ(object.ValidateFieldValue("Comment", empty), 0);
    EXPECT_EQ(object.ValidateFieldValue("", Pelago2Variant(std::string("x"))), 0);
    EXPECT_TRUE(object.IsFieldEditable("PelagoName"));
    EXPECT_TRUE(object.IsFieldVisible("Unknown"));
}

}  // namespace
