#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "object_framework/objects/Pelago2Manager.h"
#include "object_framework/undo/Pelago2UndoCommands.h"
#include "object_framework/undo/Pelago2UndoManager.h"
#include "object_framework/undo/tests/TestItems.h"
#include "object_framework/values/Pelago2Variant.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Pelago::Undo;
using namespace Vyrco::Reflection;

namespace {

const char* const kSourceAndOp = "Pelago2/Pelago2Manager Vyrco::Pelago::Pelago2Manager::";

// A manager whose tree is Root with children A, B, C (B has a child B1).
class ManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureTestItemsRegistered();
        root = MakeItem("Root");
        manager.SetRoot(root);
        manager.SuspendUndo();
        a = Create(root, "A");
        b = Create(root, "B");
        c = Create(root, "C");
        b1 = Create(b, "B1");
        manager.ResumeUndo();
    }
    TestItem* Create(Pelago2Object* parent, const char* name) {
        return static_cast<TestItem*>(manager.CreateObject(parent, name, TestItem::StaticTypeName()));
    }
    size_t HistorySize() const { return manager.GetUndoManager()->GetHistory().size(); }

    Pelago2Manager manager;
    TestItem *root = nullptr, *a = nullptr, *b = nullptr, *c = nullptr, *b1 = nullptr;
};

TEST_F(ManagerTest, NameRule) {
    const std::vector<std::pair<std::string, bool>> table = {{"", true},     {"Voice", true}, {"a:b", false},
                                                             {"a/b", false}, {":", false},    {"/x", false},
                                                             {"日本", true}};
    for (const auto& [name, valid] : table) {
        EXPECT_EQ(Pelago2Manager::IsValidName(name), valid) << name;
    }
    EXPECT_EQ(Pelago2Manager::GetInvalidNameTexts()[0], ":");
    EXPECT_EQ(Pelago2Manager::GetInvalidNameTexts()[1], "/");
}

TEST_F(ManagerTest, AddObjectWithInvalidNameIsReportedAndRefused) {
    TestItem* bad = MakeItem("x:y");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(manager.AddObject(root, bad));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind(std::string(kSourceAndOp) + "AddObject(", 0), 0u) << out;
    EXPECT_NE(out.find("):error The name includes an invalid character.'/' ':' value:x:y\n"),
              std::string::npos)
        << out;
    EXPECT_EQ(HistorySize(), 0u);
    EXPECT_EQ(ChildNames(root), "A,B,C");
    delete bad;
}

TEST_F(ManagerTest, AddObjectRecordsAndUndoes) {
    TestItem* unnamed = MakeItem("");
    EXPECT_TRUE(manager.AddObject(root, unnamed));
    EXPECT_EQ(root->GetLastChild(), unnamed);
    ASSERT_EQ(HistorySize(), 1u);
    EXPECT_EQ(manager.GetUndoManager()->GetCurrentCommand()->GetName(), "Create Object");
    manager.Undo();
    EXPECT_EQ(ChildNames(root), "A,B,C");
    manager.Redo();
    EXPECT_EQ(root->GetLastChild(), unnamed);
    EXPECT_TRUE(ChainIsConsistent(root));
}

TEST_F(ManagerTest, AddObjectRefusals) {
    TestItem* detached = MakeItem("Detached");
    TestItem* fresh = MakeItem("Fresh");
    EXPECT_FALSE(manager.AddObject(nullptr, fresh));
    EXPECT_FALSE(manager.AddObject(root, nullptr));
    EXPECT_FALSE(manager.AddObject(detached, fresh));  // parent neither root nor linked
    EXPECT_FALSE(manager.AddObject(c, a));             // already linked
    EXPECT_FALSE(manager.AddObject(b1, root));         // the root under its own descendant
    EXPECT_EQ(HistorySize(), 0u);
    EXPECT_TRUE(ChainIsConsistent(root));
    delete detached;
    delete fresh;
}

TEST_F(ManagerTest, AddObjectAcceptsAnObjectUnlinkedEarlier) {
    manager.SuspendUndo();
    ASSERT_TRUE(manager.DeleteObject(c));
    manager.ResumeUndo();
    ASSERT_EQ(c->GetParent(), root);  // stale link kept by the unlink
    EXPECT_TRUE(manager.AddObject(a, c));
    EXPECT_EQ(c->GetParent(), a);
    EXPECT_EQ(ChildNames(root), "A,B");
    EXPECT_EQ(ChildNames(a), "C");
}

TEST_F(ManagerTest, CreateObjectVariants) {
    const size_t before = HistorySize();
    Pelago2Object* detached = manager.CreateObject(nullptr, "Loose", TestItem::StaticTypeName());
    ASSERT_NE(detached, nullptr);
    EXPECT_EQ(detached->GetName(), "Loose");
    EXPECT_EQ(detached->GetParent(), nullptr);
    EXPECT_EQ(manager.CreateObject(root, "X", "No.Such.Type"), nullptr);
    EXPECT_EQ(HistorySize(), before);
    Pelago2Object* byKey = manager.CreateObject(root, "ByKey", TypeKeyOf<TestItem>());
    ASSERT_NE(byKey, nullptr);
    EXPECT_EQ(byKey->GetTypeKey(), TypeKeyOf<TestItem>());
    EXPECT_EQ(manager.CreateObject(root, "Unknown", TypeKeyOf<std::vector<std::string>>()), nullptr);
    Pelago2Object* nullName = manager.CreateObject(root, static_cast<const char*>(nullptr), "Pelago2Object");
    ASSERT_NE(nullName, nullptr);
    EXPECT_EQ(nullName->GetName(), "");
    EXPECT_EQ(ChildNames(root), "A,B,C,ByKey,");
    EXPECT_EQ(HistorySize(), before + 2);
    testing::internal::CaptureStdout();
    EXPECT_EQ(manager.CreateObject(root, "a/b", TestItem::StaticTypeName()), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("CreateObject("), std::string::npos);
    delete detached;
}

TEST_F(ManagerTest, UndoneCreationIsFreedWithTheHistory) {
    const int live = TestItem::LiveCount();
    ASSERT_NE(Create(root, "Temp"), nullptr);
    manager.Undo();
    EXPECT_EQ(TestItem::LiveCount(), live + 1);
    manager.GetUndoManager()->Clear(false);
    EXPECT_EQ(TestItem::LiveCount(), live);
}

TEST_F(ManagerTest, InsertObjectByIndex) {
    TestItem* front = MakeItem("Front");
    TestItem* end = MakeItem("End");
    TestItem* middle = MakeItem("Middle");
    EXPECT_TRUE(manager.InsertObject(root, -1, front));
    EXPECT_TRUE(manager.InsertObject(root, 99, end));
    EXPECT_TRUE(manager.InsertObject(root, 2, middle));
    EXPECT_EQ(ChildNames(root), "Front,A,Middle,B,C,End");
    TestItem never;
    EXPECT_FALSE(manager.InsertObject(static_cast<Pelago2Object*>(nullptr), 0, &never));
    manager.Undo();
    manager.Undo();
    manager.Undo();
    EXPECT_EQ(ChildNames(root), "A,B,C");
    EXPECT_TRUE(ChainIsConsistent(root));
}

TEST_F(ManagerTest, InsertObjectRefusals) {
    TestItem* item = MakeItem("Item");
    EXPECT_FALSE(manager.InsertObject(root, item));  // before is the root
    EXPECT_FALSE(manager.InsertObject(b, a));        // object already linked
    TestItem* loose = MakeItem("Loose");
    EXPECT_FALSE(manager.InsertObject(loose, item));  // before not linked
    TestItem* bad = MakeItem("a:b");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(manager.InsertObject(b, bad));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("InsertObject("), std::string::npos);
    EXPECT_EQ(HistorySize(), 0u);
    delete item;
    delete loose;
    delete bad;
}

TEST_F(ManagerTest, DeleteObjectAndUndoRestoresPlace) {
    EXPECT_FALSE(manager.DeleteObject(root));
    EXPECT_TRUE(manager.DeleteObject(b));
    EXPECT_FALSE(manager.DeleteObject(b));  // no longer linked
    EXPECT_EQ(ChildNames(root), "A,C");
    EXPECT_EQ(manager.GetUndoManager()->GetCurrentCommand()->GetName(), "Delete Item");
    manager.Undo();
    EXPECT_EQ(ChildNames(root), "A,B,C");
    EXPECT_EQ(b->GetFirstChild(), b1);
}

TEST_F(ManagerTest, MoveObjectToEndAndItsRefusals) {
    EXPECT_FALSE(manager.MoveObject(root, c));  // already last
    EXPECT_EQ(HistorySize(), 0u);
    EXPECT_TRUE(manager.MoveObject(root, a));
    EXPECT_EQ(ChildNames(root), "B,C,A");
    EXPECT_EQ(manager.GetUndoManager()->GetCurrentCommand()->GetName(), "Move Object");
    manager.Undo();
    EXPECT_EQ(ChildNames(root), "A,B,C");
}

TEST_F(ManagerTest, MovingIntoOwnSubtreeIsRefused) {
    TestItem* deep = Create(b1, "Deep");
    const size_t before = HistorySize();
    EXPECT_FALSE(manager.MoveObject(b, b));
    EXPECT_FALSE(manager.MoveObject(b1, b));
    EXPECT_FALSE(manager.MoveObject(deep, b));
    EXPECT_FALSE(manager.InsertMoveObject(deep, b));
    EXPECT_FALSE(manager.InsertMoveObject(b1, 0, b));
    EXPECT_FALSE(manager.MoveObject(a, root));
    EXPECT_EQ(HistorySize(), before);
    EXPECT_EQ(ChildNames(root), "A,B,C");
    EXPECT_EQ(b1->GetParent(), b);
    EXPECT_EQ(manager.GetRoot(), root);
}

TEST_F(ManagerTest, InsertMoveObjectForms) {
    EXPECT_TRUE(manager.InsertMoveObject(a, a));  // same object: no change
    EXPECT_EQ(HistorySize(), 0u);
    EXPECT_TRUE(manager.InsertMoveObject(a, c));
    EXPECT_EQ(ChildNames(root), "C,A,B");
    EXPECT_TRUE(manager.InsertMoveObject(root, -1, c));  // to the end
    EXPECT_EQ(ChildNames(root), "A,B,C");
    EXPECT_FALSE(manager.InsertMoveObject(root, -1, c));  // already last
    EXPECT_TRUE(manager.InsertMoveObject(root, 1, b));    // in front of itself
    EXPECT_TRUE(manager.InsertMoveObject(b, 0, a));       // into B, in front of B1
    EXPECT_EQ(ChildNames(b), "A,B1");
    manager.Undo();
    manager.Undo();
    manager.Undo();
    EXPECT_EQ(ChildNames(root), "A,B,C");
    EXPECT_EQ(ChildNames(b), "B1");
    EXPECT_TRUE(ChainIsConsistent(root));
}

TEST_F(ManagerTest, SuspendedChangesHappenUnrecorded) {
    manager.SuspendUndo();
    EXPECT_FALSE(manager.IsUndoActive());
    TestItem* d = Create(root, "D");
    EXPECT_TRUE(manager.MoveObject(b, d));
    EXPECT_TRUE(manager.DeleteObject(a));
    manager.BeginUndoGroup("ignored");
    EXPECT_FALSE(manager.GetUndoManager()->IsGroupOpen());
    manager.ResumeUndo();
    EXPECT_TRUE(manager.IsUndoActive());
    EXPECT_EQ(HistorySize(), 0u);
    EXPECT_EQ(ChildNames(root), "B,C");
    EXPECT_EQ(ChildNames(b), "B1,D");
    delete a;  // unrecorded deletion: the caller owns it
}

TEST_F(ManagerTest, ExtraResumeKeepsRecordingReachable) {
    testing::internal::CaptureStderr();
    manager.ResumeUndo();
    manager.ResumeUndo();
    testing::internal::GetCapturedStderr();
    manager.SuspendUndo();
    EXPECT_FALSE(manager.IsUndoActive());
    manager.ResumeUndo();
    EXPECT_TRUE(manager.IsUndoActive());
}

TEST_F(ManagerTest, ChangesInAnotherManagersTreeAreReportedAndNotRecorded) {
    Pelago2Manager other;
    TestItem* otherRoot = MakeItem("OtherRoot");
    other.SetRoot(otherRoot);
    TestItem* folder = MakeItem("Folder");
    Pelago2Object::AppendChildLink(otherRoot, folder);
    TestItem* item = MakeItem("Item");
    testing::internal::CaptureStdout();
    EXPECT_TRUE(manager.AddObject(folder, item));
    EXPECT_TRUE(manager.DeleteObject(item));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("AddObject("), std::string::npos);
    EXPECT_NE(out.find("所属PelagoManagerが異なるオブジェクトに作成追加が行われました value:/Item"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("所属PelagoManagerが異なるオブジェクトを削除しました value:/OtherRoot/Folder/Item"),
              std::string::npos)
        << out;
    EXPECT_EQ(HistorySize(), 0u);
    EXPECT_EQ(other.GetUndoManager()->GetHistory().size(), 0u);
    delete item;
}

TEST_F(ManagerTest, DuplicateObject) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(manager.DuplicateObject(nullptr, b), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Pelago2Manager::DuplicateObject] dstParent is NULL ");
    EXPECT_EQ(manager.DuplicateObject(c, nullptr), nullptr);

    Pelago2Object* copy = manager.DuplicateObject(c, b);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetParent(), c);
    EXPECT_EQ(ChildNames(copy), "B1");
    EXPECT_EQ(copy->GetTypeKey(), TypeKeyOf<TestItem>());
    manager.Undo();
    EXPECT_EQ(c->GetFirstChild(), nullptr);

    // Into a tree without this manager: a detached copy for the caller.
    TestItem* foreignRoot = MakeItem("Foreign");
    testing::internal::CaptureStdout();
    Pelago2Object* loose = manager.DuplicateObject(foreignRoot, b);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("DuplicateObject("), std::string::npos);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->GetParent(), nullptr);
    loose->DeleteWithChildren();
    delete foreignRoot;
}

TEST_F(ManagerTest, DuplicateIntoADeletedObjectGivesNothingAndLeaksNothing) {
    ASSERT_TRUE(manager.DeleteObject(c));
    const int live = TestItem::LiveCount();
    EXPECT_EQ(manager.DuplicateObject(c, b), nullptr);
    EXPECT_EQ(TestItem::LiveCount(), live);
}

TEST_F(ManagerTest, SetRootMovesTheManagerLink) {
    TestItem* other = MakeItem("Other");
    manager.SetRoot(other);
    EXPECT_EQ(manager.GetRoot(), other);
    EXPECT_EQ(other->GetManager(), &manager);
    EXPECT_EQ(root->GetManager(), nullptr);
    EXPECT_TRUE(manager.IsRoot(other));
    EXPECT_FALSE(manager.IsInTree(b));
    manager.SetRoot(root);
    EXPECT_TRUE(manager.IsInTree(b1));
    delete other;
}

TEST_F(ManagerTest, UngroupedRecordingWhileUpdatingIsWarned) {
    manager.SetUpdating(true);
    testing::internal::CaptureStderr();
    Create(root, "D");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("Warning: Pelago2/Undo/Pelago2UndoManager: L", 0), 0u) << err;
    EXPECT_NE(err.find(" Pelago2Objectの更新中にUndoのグループ化なしでUndoヒストリーの更新が行われました。"
                       "Undo履歴が２重に登録される場合があります。\n"),
              std::string::npos);
    testing::internal::CaptureStderr();
    manager.BeginUndoGroup("g");
    Create(root, "E");
    manager.EndUndoGroup();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    manager.SetUpdating(false);
}

TEST_F(ManagerTest, ThrowingListenerLeavesNoFlagSet) {
    ASSERT_TRUE(manager.DeleteObject(a));
    manager.GetUndoManager()->SetListener([](Pelago2UndoRedoNotifyArgs* args) {
        if (args->GetKind() == Pelago2UndoRedoNotifyArgs::kCreate) {
            throw std::runtime_error("listener failed");
        }
    });
    EXPECT_THROW(manager.Undo(), std::runtime_error);
    EXPECT_FALSE(manager.IsUpdating());
    EXPECT_FALSE(manager.GetUndoManager()->IsRunning());
}

TEST_F(ManagerTest, ClearEmptiesTreeAndHistory) {
    Create(root, "D");
    manager.Clear();
    EXPECT_EQ(manager.GetRoot(), nullptr);
    EXPECT_EQ(HistorySize(), 0u);
    EXPECT_FALSE(manager.CanUndo());
}

}  // namespace

namespace {

Pelago2UndoCommandUpdate* OnlyUpdateIn(IPelago2UndoCommand* group) {
    if (group == nullptr || group->GetFirstChild() == nullptr) {
        return nullptr;
    }
    return static_cast<Pelago2UndoCommandUpdate*>(group->GetFirstChild());
}

TEST_F(ManagerTest, FieldUpdateInAGroupIsOneUndoStep) {
    manager.BeginUpdateField(a, "Level");
    manager.UpdateField(a, "Level", Pelago2Variant(5));
    manager.UpdateField(a, "Level", Pelago2Variant(6));
    manager.UpdateField(a, "Label", Pelago2Variant(std::string("text")));
    manager.EndUpdateField(a);
    EXPECT_EQ(a->GetLevel(), 6);
    EXPECT_EQ(a->GetLabel(), "text");
    ASSERT_EQ(HistorySize(), 1u);
    IPelago2UndoCommand* group = manager.GetUndoManager()->GetCurrentCommand();
    EXPECT_EQ(group->GetName(), "Level");
    Pelago2UndoCommandUpdate* update = OnlyUpdateIn(group);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->GetNext(), nullptr);  // one Update command for the object
    EXPECT_EQ(update->GetFieldNames(), (std::vector<std::string>{"Level", "Level", "Label"}));
    manager.Undo();
    EXPECT_EQ(a->GetLevel(), 0);
    EXPECT_EQ(a->GetLabel(), "");
    manager.Redo();
    EXPECT_EQ(a->GetLevel(), 6);
}

TEST_F(ManagerTest, RecordFieldUpdateNeedsAGroupWhileRecording) {
    a->SetLevel(3);
    try {
        manager.RecordFieldUpdate(a, "Level", Pelago2Variant(3));
        FAIL() << "no throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "UndoCommandGroup is null error.call to Pelago2Manager::BeginUpdateField");
    }
    // UpdateField sets the value before it finds no group.
    EXPECT_THROW(manager.UpdateField(a, "Level", Pelago2Variant(4)), const char*);
    EXPECT_EQ(a->GetLevel(), 4);
    EXPECT_EQ(HistorySize(), 0u);
    manager.SuspendUndo();
    EXPECT_NO_THROW(manager.RecordFieldUpdate(a, "Level", Pelago2Variant(3)));
    manager.UpdateField(a, "Level", Pelago2Variant(8));
    EXPECT_EQ(a->GetLevel(), 8);
    manager.ResumeUndo();
    EXPECT_EQ(HistorySize(), 0u);
}

TEST_F(ManagerTest, RecordFieldUpdateAfterDirectWrite) {
    manager.BeginUndoGroup("edit");
    a->SetLevel(9);
    manager.RecordFieldUpdate(a, "Level", Pelago2Variant(9));
    manager.EndUndoGroup();
    // The Update command was built after the write: its before snapshot
    // already holds 9, so the undo step restores 9.
    manager.Undo();
    EXPECT_EQ(a->GetLevel(), 9);
    Pelago2UndoCommandUpdate* update = OnlyUpdateIn(manager.GetUndoManager()->GetRedoCommand());
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->GetFieldNames(), (std::vector<std::string>{"Level"}));
}

TEST_F(ManagerTest, FieldWritesOfTheWrongTypeAreRefused) {
    const std::vector<std::pair<std::string, Pelago2Variant>> mismatched = {
        {"Level", Pelago2Variant(std::string("12"))},
        {"Level", Pelago2Variant(int64_t{12})},
        {"Level", Pelago2Variant(1.5)},
        {"Label", Pelago2Variant(12)},
        {"Label", Pelago2Variant("literal")},
    };
    manager.BeginUndoGroup("g");
    for (const auto& [field, value] : mismatched) {
        try {
            manager.UpdateField(a, field, value);
            ADD_FAILURE() << field << " " << value.index();
        } catch (const char* text) {
            EXPECT_STREQ(text, "type error");
        }
        EXPECT_EQ(a->GetLevel(), 0) << field << " " << value.index();
        EXPECT_EQ(a->GetLabel(), "") << field << " " << value.index();
    }
    // An empty value and a read-only field change nothing, silently.
    manager.UpdateField(a, "Level", Pelago2Variant());
    manager.UpdateField(a, "ReadOnly", Pelago2Variant(1));
    EXPECT_EQ(a->GetLevel(), 0);
    manager.EndUndoGroup();
    EXPECT_EQ(HistorySize(), 0u);
    EXPECT_THROW(manager.UpdateField(a, "NoSuchField", Pelago2Variant(1)), const char*);
}

TEST_F(ManagerTest, ForwardedNameHelpers) {
    EXPECT_TRUE(Pelago2Manager::IsSameName("voice", "VOICE", false));
    EXPECT_FALSE(Pelago2Manager::IsSameName("voice", "VOICE", true));
    Pelago2Object* plain = manager.CreateObject(b1, "Plain", "Pelago2Object");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(Pelago2Manager::FindPlainObjectByName(root, "Plain", true), plain);
    EXPECT_EQ(Pelago2Manager::FindPlainObjectByName(root, "Plain", false), nullptr);
    EXPECT_EQ(Pelago2Manager::FindPlainObjectByName(root, "plain", true, false), plain);
    EXPECT_EQ(Pelago2Manager::FindPlainObjectByName(root, "A", true), nullptr);  // not of the plain class
}

TEST_F(ManagerTest, RenameThroughUpdateFieldChecksTheName) {
    manager.BeginUpdateField(a, "PelagoName");
    testing::internal::CaptureStdout();
    manager.UpdateField(a, "PelagoName", Pelago2Variant(std::string("x/y")));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Vyrco::Pelago::Pelago2Manager::UpdateField("), std::string::npos) << out;
    EXPECT_NE(out.find("value:x/y\n"), std::string::npos) << out;
    EXPECT_EQ(a->GetName(), "A");
    manager.UpdateField(a, "PelagoName", Pelago2Variant(std::string("Renamed")));
    manager.EndUpdateField(a);
    EXPECT_EQ(a->GetPath(), "/Root/Renamed");
    manager.Undo();
    EXPECT_EQ(a->GetPath(), "/Root/A");
    EXPECT_EQ(ChildNames(root), "A,B,C");
}

TEST_F(ManagerTest, RefusedSnapshotLeavesNoGroupOpen) {
    auto* odd = new TestItemWithoutCopy();
    manager.SuspendUndo();
    manager.AddObject(root, odd);
    manager.ResumeUndo();
    EXPECT_THROW(manager.BeginUpdateField(odd, "Level"), const char*);
    EXPECT_FALSE(manager.GetUndoManager()->IsGroupOpen());
    EXPECT_EQ(manager.GetUndoManager()->GetGroupDepth(), 0);
}

}  // namespace

namespace {

TEST_F(ManagerTest, ObjectsHeldByTheHistoryCannotBeLinkedAgain) {
    ASSERT_TRUE(manager.DeleteObject(c));
    Pelago2UndoManager* undo = manager.GetUndoManager();
    EXPECT_TRUE(undo->OwnsObject(c));
    EXPECT_FALSE(manager.AddObject(a, c));
    EXPECT_FALSE(manager.InsertObject(b, c));
    EXPECT_FALSE(manager.MoveObject(a, c));
    EXPECT_FALSE(manager.InsertMoveObject(b, c));
    EXPECT_EQ(ChildNames(root), "A,B");
    manager.Undo();
    EXPECT_FALSE(undo->OwnsObject(c));
    EXPECT_EQ(ChildNames(root), "A,B,C");
    manager.Redo();
    EXPECT_TRUE(undo->OwnsObject(c));

    TestItem* created = Create(a, "Created");
    EXPECT_FALSE(undo->OwnsObject(created));
    manager.Undo();
    EXPECT_TRUE(undo->OwnsObject(created));
    EXPECT_FALSE(manager.AddObject(b, created));
    // Clearing frees both; nothing is held any more.
    manager.GetUndoManager()->Clear(false);
    EXPECT_FALSE(undo->OwnsObject(c));
}

}  // namespace

namespace {

TEST_F(ManagerTest, AddObjectsOnlyChecks) {
    TestItem d;
    d.SetName("D");
    TestItem bad;
    bad.SetName("x:y");
    EXPECT_TRUE(manager.AddObjects(b, {&d}));
    EXPECT_FALSE(manager.AddObjects(b, {&d, a}));        // A is linked
    EXPECT_FALSE(manager.AddObjects(b, {&d, nullptr}));  // a null element
    TestItem loose;
    EXPECT_FALSE(manager.AddObjects(&loose, {&d}));  // parent neither root nor linked
    testing::internal::CaptureStdout();
    EXPECT_FALSE(manager.AddObjects(b, {&d, &bad}));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Vyrco::Pelago::Pelago2Manager::AddObjects("), std::string::npos) << out;
    EXPECT_NE(out.find("value:/x:y\n"), std::string::npos) << out;
    // Nothing is linked or recorded.
    EXPECT_EQ(ChildNames(b), "B1");
    EXPECT_EQ(HistorySize(), 0u);
}

}  // namespace

namespace {

TEST_F(ManagerTest, RecordingDuringUndoIsRefusedWithoutChangeOrLeak) {
    ASSERT_TRUE(manager.DeleteObject(c));
    const int live = TestItem::LiveCount();
    std::vector<std::string> thrown;
    manager.GetUndoManager()->SetListener([&](Pelago2UndoRedoNotifyArgs* args) {
        if (args->GetKind() != Pelago2UndoRedoNotifyArgs::kCreate) {
            return;
        }
        for (int attempt = 0; attempt < 3; ++attempt) {
            try {
                if (attempt == 0) {
                    manager.DuplicateObject(a, b);
                } else if (attempt == 1) {
                    manager.CreateObject(a, "X", TestItem::StaticTypeName());
                } else {
                    manager.MoveObject(a, b1);
                }
            } catch (const char* text) {
                thrown.push_back(text);
            }
        }
    });
    testing::internal::CaptureStderr();
    manager.Undo();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(thrown.size(), 3u);
    EXPECT_EQ(TestItem::LiveCount(), live);
    EXPECT_EQ(ChildNames(a), "");
    EXPECT_EQ(ChildNames(b), "B1");
    EXPECT_EQ(ChildNames(root), "A,B,C");
    EXPECT_FALSE(manager.IsUpdating());
}

}  // namespace
