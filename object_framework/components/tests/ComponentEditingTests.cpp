#include <gtest/gtest.h>

#include <stdexcept>

#include "object_framework/components/tests/ComponentFixture.h"
#include "object_framework/values/Pelago2Variant.h"

using namespace Vyrco::Core;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

using ComponentEditingTest = ComponentFixture;

UpdateObjectData Change(Pelago2Object* object, const char* field, Pelago2Variant value) {
    return UpdateObjectData(object, field, TypeKey::Int(), std::move(value), Pelago2Variant());
}

TEST_F(ComponentEditingTest, AddAndCreateNotifyWithSender) {
    TestItem* d = MakeItem("D");
    EXPECT_TRUE(manager.AddObject(b, d, q.get()));
    EXPECT_FALSE(manager.AddObject(b, a, q.get()));  // already linked
    Pelago2Object* e = manager.CreateObject(root, TestItem::StaticTypeName(), "E", q.get());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(manager.CreateObject(root, "No.Such", "F", q.get()), nullptr);
    Pelago2Object* loose =
        manager.CreateObject(nullptr, TestItem::StaticTypeName(), std::string("Loose"), q.get());
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(EditsOf("P"), (std::vector<std::string>{"P Create Q D", "P Create Q E", "P Create Q Loose"}));
    EXPECT_FALSE(manager.GetPelagoManager()->IsUpdating());
    delete loose;
}

TEST_F(ComponentEditingTest, AddObjectsIsOneUndoStepAndRefusesTheRoot) {
    TestItem* d = MakeItem("D");
    TestItem* e = MakeItem("E");
    EXPECT_FALSE(manager.AddObjects(root, {d, e}, q.get()));  // the root is not linked
    EXPECT_FALSE(manager.AddObjects(b, {d, nullptr}, q.get()));
    EXPECT_FALSE(manager.AddObjects(b, {d, a}, q.get()));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(manager.AddObjects(b, {d, e}, q.get()));
    EXPECT_EQ(ChildNames(b), "B1,D,E");
    EXPECT_EQ(EditsOf("P"), (std::vector<std::string>{"P Create Q D,E"}));
    EXPECT_EQ(HistorySize(), 1u);
    manager.Undo();
    EXPECT_EQ(ChildNames(b), "B1");
}

TEST_F(ComponentEditingTest, InsertForms) {
    TestItem* d = MakeItem("D");
    TestItem* e = MakeItem("E");
    TestItem* f = MakeItem("F");
    TestItem* g = MakeItem("G");
    EXPECT_TRUE(manager.InsertObject(b, d, q.get()));
    EXPECT_TRUE(manager.InsertObject(root, -1, e, q.get()));
    EXPECT_TRUE(manager.InsertObjects(c, {f, g}, q.get()));
    EXPECT_EQ(ChildNames(root), "E,A,D,B,F,G,C");
    TestItem never;
    EXPECT_FALSE(manager.InsertObjects(root, {&never}, q.get()));  // the root is not linked
    EXPECT_FALSE(manager.InsertObjects(b, {&never, a}, q.get()));  // A is linked
    EXPECT_EQ(EditsOf("P"), (std::vector<std::string>{"P Create Q D", "P Create Q E", "P Create Q F,G"}));
    manager.Undo();
    EXPECT_EQ(ChildNames(root), "E,A,D,B,C");
}

TEST_F(ComponentEditingTest, DuplicateForms) {
    Pelago2Object* copy = manager.DuplicateObject(c, b, q.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(ChildNames(copy), "B1");
    testing::internal::CaptureStderr();
    EXPECT_EQ(manager.DuplicateObject(nullptr, b, q.get()), nullptr);
    testing::internal::GetCapturedStderr();
    std::vector<Pelago2Object*> copies = manager.DuplicateObjects(a, {b1, c}, q.get());
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(ChildNames(a), "B1,C");
    EXPECT_EQ(EditsOf("P"), (std::vector<std::string>{"P Create Q B", "P Create Q B1,C"}));
    manager.Undo();
    EXPECT_EQ(ChildNames(a), "");
}

TEST_F(ComponentEditingTest, DeleteObjectOfTheRoot) {
    EXPECT_FALSE(manager.DeleteObject(root, q.get()));
    EXPECT_EQ(EditsOf("P"), (std::vector<std::string>{"P Deleting Q Root(null)"}));
    EXPECT_FALSE(manager.GetPelagoManager()->IsUpdating());
}

TEST_F(ComponentEditingTest, DeleteObjectsNotifiesDeletingWithoutSenderThenDelete) {
    EXPECT_FALSE(manager.DeleteObjects({a, root}, q.get()));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(manager.DeleteObjects({a, b1}, q.get()));
    EXPECT_EQ(EditsOf("P"),
              (std::vector<std::string>{"P Deleting - A(Root),B1(B)", "P Delete Q A(Root),B1(B)"}));
    EXPECT_EQ(ChildNames(root), "B,C");
    EXPECT_EQ(HistorySize(), 1u);
    manager.Undo();
    EXPECT_EQ(ChildNames(root), "A,B,C");
    EXPECT_EQ(ChildNames(b), "B1");
}

TEST_F(ComponentEditingTest, MoveForms) {
    EXPECT_TRUE(manager.MoveObject(c, a, q.get()));
    ASSERT_EQ(p->lastMoves.size(), 1u);
    EXPECT_EQ(p->lastMoves[0].object, a);
    EXPECT_EQ(p->lastMoves[0].newParent, c);
    EXPECT_EQ(p->lastMoves[0].oldParent, root);
    EXPECT_FALSE(manager.MoveObject(c, a, q.get()));   // already last there
    EXPECT_FALSE(manager.MoveObject(b1, b, q.get()));  // into its own subtree
    EXPECT_TRUE(manager.MoveObjects(b, {a, c}, q.get()));
    EXPECT_EQ(ChildNames(b), "B1,A,C");
    EXPECT_TRUE(manager.InsertMoveObject(b, 0, c, q.get()));
    EXPECT_EQ(ChildNames(b), "C,B1,A");
    EXPECT_TRUE(manager.InsertMoveObjects(b1, {a}, q.get()));
    EXPECT_EQ(ChildNames(b), "C,A,B1");
    EXPECT_EQ(EditsOf("P").back(), "P Move Q A(B<-B)");
    while (manager.GetPelagoManager()->CanUndo()) {
        manager.Undo();
    }
    EXPECT_EQ(ChildNames(root), "A,B,C");
    EXPECT_EQ(ChildNames(b), "B1");
}

TEST_F(ComponentEditingTest, InsertMoveObjectNotifiesWhateverTheManagerDid) {
    EXPECT_TRUE(manager.InsertMoveObject(a, a, q.get()));
    EXPECT_EQ(EditsOf("P"), (std::vector<std::string>{"P Move Q A(Root<-Root)"}));
    log.clear();
    // Refused by the object manager (into the own subtree): still true and notified.
    EXPECT_TRUE(manager.InsertMoveObject(b1, b, q.get()));
    EXPECT_EQ(EditsOf("P"), (std::vector<std::string>{"P Move Q B(B<-Root)"}));
    EXPECT_EQ(ChildNames(root), "A,B,C");
    EXPECT_EQ(HistorySize(), 0u);
}

TEST_F(ComponentEditingTest, UpdateFieldAppliesNotifiesAndUndoes) {
    EXPECT_TRUE(manager.UpdateField(Change(a, "Level", Pelago2Variant(7)), q.get()));
    EXPECT_EQ(a->GetLevel(), 7);
    EXPECT_EQ(EditsOf("P"), (std::vector<std::string>{"P Update Q A.Level=7(was )"}));
    EXPECT_EQ(HistorySize(), 1u);
    EXPECT_FALSE(manager.GetPelagoManager()->IsUpdating());
    EXPECT_FALSE(manager.IsUndoGroupOpen());
    manager.Undo();
    EXPECT_EQ(a->GetLevel(), 0);
}

TEST_F(ComponentEditingTest, UpdateFieldRefusals) {
    EXPECT_FALSE(manager.UpdateField(Change(a, "Level", Pelago2Variant()), q.get()));
    EXPECT_TRUE(manager.UpdateField(Change(a, "ReadOnly", Pelago2Variant(3)), q.get()));
    EXPECT_EQ(a->GetLevel(), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(HistorySize(), 0u);
    EXPECT_THROW(manager.UpdateField(Change(a, "Missing", Pelago2Variant(3)), q.get()), const char*);
}

TEST_F(ComponentEditingTest, ValueOfAnotherTypeIsRefusedBeforeTheSetter) {
    const std::vector<std::pair<const char*, Pelago2Variant>> table = {
        {"Level", Pelago2Variant(std::string("5"))},
        {"Level", Pelago2Variant(uint64_t{5})},
        {"Level", Pelago2Variant(5.0f)},
        {"Label", Pelago2Variant(5)},
        {"Label", Pelago2Variant(static_cast<Pelago2Object*>(b))},
    };
    for (const auto& [field, value] : table) {
        try {
            manager.UpdateField(Change(a, field, value), q.get());
            ADD_FAILURE() << field << " " << value.index();
        } catch (const char* text) {
            EXPECT_STREQ(text, "type error");
        }
        EXPECT_EQ(a->GetLevel(), 0);
        EXPECT_EQ(a->GetLabel(), "");
    }
    EXPECT_EQ(HistorySize(), 0u);
    EXPECT_FALSE(manager.IsUndoGroupOpen());
    EXPECT_FALSE(manager.GetPelagoManager()->IsUpdating());
    EXPECT_TRUE(log.empty());
}

TEST_F(ComponentEditingTest, InvalidNameIsRefused) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(manager.UpdateField(UpdateObjectData(a, "PelagoName", std::string("a/b"), std::string("A")),
                                     q.get()));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("value:a/b"), std::string::npos);
    EXPECT_EQ(a->GetName(), "A");
    EXPECT_EQ(HistorySize(), 0u);
    EXPECT_TRUE(
        manager.UpdateField(UpdateObjectData(a, "PelagoName", std::string("Z"), std::string("A")), q.get()));
    EXPECT_EQ(b1->GetPath(), "/Root/B/B1");
    EXPECT_EQ(a->GetPath(), "/Root/Z");
}

TEST_F(ComponentEditingTest, ThrowingSetterLeavesNoGroupOpenAndNoFlagSet) {
    EXPECT_THROW(manager.UpdateField(Change(a, "Checked", Pelago2Variant(-1)), q.get()),
                 std::invalid_argument);
    EXPECT_FALSE(manager.IsUndoGroupOpen());
    EXPECT_FALSE(manager.GetPelagoManager()->IsUpdating());
    EXPECT_EQ(a->GetLevel(), 0);
    EXPECT_TRUE(EditsOf("P").empty());
    // The next edit is an ordinary step of its own.
    const size_t before = HistorySize();
    EXPECT_TRUE(manager.UpdateField(Change(a, "Checked", Pelago2Variant(2)), q.get()));
    EXPECT_EQ(HistorySize(), before + 1);
    manager.Undo();
    EXPECT_EQ(a->GetLevel(), 0);
    while (manager.GetPelagoManager()->CanUndo()) {
        manager.Undo();
    }
    EXPECT_EQ(a->GetLevel(), 0);
}

TEST_F(ComponentEditingTest, UpdateFieldsSkipsReadOnlyRecordsAndNotifiesAll) {
    std::vector<UpdateObjectData> changes = {Change(a, "Level", Pelago2Variant(1)),
                                             Change(b, "ReadOnly", Pelago2Variant(2)),
                                             Change(c, "Level", Pelago2Variant(3))};
    EXPECT_TRUE(manager.UpdateFields(changes, q.get()));
    EXPECT_EQ(a->GetLevel(), 1);
    EXPECT_EQ(b->GetLevel(), 0);
    EXPECT_EQ(c->GetLevel(), 3);
    EXPECT_EQ(HistorySize(), 2u);
    EXPECT_EQ(EditsOf("P").size(), 1u);
    EXPECT_EQ(p->lastChanges.size(), 3u);

    manager.BeginUndoGroup("all");
    EXPECT_TRUE(manager.UpdateFields(
        {Change(a, "Level", Pelago2Variant(4)), Change(c, "Level", Pelago2Variant(5))}, q.get()));
    manager.EndUndoGroup();
    EXPECT_EQ(HistorySize(), 3u);
    manager.Undo();
    EXPECT_EQ(a->GetLevel(), 1);
    EXPECT_EQ(c->GetLevel(), 3);
}

TEST_F(ComponentEditingTest, UpdateFieldsRefusesTheWholeListUpFront) {
    EXPECT_FALSE(manager.UpdateFields(
        {Change(a, "Level", Pelago2Variant(1)), Change(b, "Level", Pelago2Variant())}, q.get()));
    EXPECT_THROW(
        manager.UpdateFields({Change(a, "Level", Pelago2Variant(1)), Change(b, "Level", Pelago2Variant(2.5))},
                             q.get()),
        const char*);
    EXPECT_EQ(a->GetLevel(), 0);
    EXPECT_EQ(HistorySize(), 0u);
    EXPECT_TRUE(log.empty());
}

TEST_F(ComponentEditingTest, SuspendedNotificationsStillChangeTreeAndHistory) {
    manager.SuspendNotifyEvent();
    EXPECT_TRUE(manager.DeleteObject(a, q.get()));
    EXPECT_TRUE(manager.MoveObject(c, b, q.get()));
    EXPECT_TRUE(manager.UpdateField(Change(c, "Level", Pelago2Variant(9)), q.get()));
    manager.Undo();
    manager.ResumeNotifyEvent();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(HistorySize(), 3u);
    EXPECT_EQ(ChildNames(root), "C");
    EXPECT_EQ(c->GetLevel(), 0);
}

TEST_F(ComponentEditingTest, HandlerEditingDuringNotificationGroupsItsChange) {
    // A component that reacts to a creation by creating a sibling inside a group.
    bool reacted = false;
    p->ToggleNotifyMask(NotifyMask::kUndoHistoryPositionChanged);
    p->onHandle = [&] {
        if (!reacted) {
            reacted = true;
            manager.BeginUndoGroup("reaction");
            manager.CreateObject(root, TestItem::StaticTypeName(), "Echo", nullptr);
            manager.EndUndoGroup();
        }
    };
    testing::internal::CaptureStderr();
    manager.CreateObject(root, TestItem::StaticTypeName(), "D", q.get());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(ChildNames(root), "A,B,C,D,Echo");
}

}  // namespace

namespace {

TEST_F(ComponentEditingTest, NestedEditKeepsTheOuterUpdatingFlag) {
    // P reacts to the first creation with an edit of its own; Q, notified
    // after P, looks at the flag of the outer edit.
    bool reacted = false;
    bool flagSeenByQ = false;
    p->ToggleNotifyMask(NotifyMask::kUndoHistoryPositionChanged);
    q->ToggleNotifyMask(NotifyMask::kUndoHistoryPositionChanged);
    p->onHandle = [&] {
        if (!reacted) {
            reacted = true;
            manager.BeginUndoGroup("reaction");
            manager.UpdateField(Change(a, "Level", Pelago2Variant(1)), p.get());
            manager.EndUndoGroup();
        }
    };
    q->onHandle = [&] { flagSeenByQ = manager.GetPelagoManager()->IsUpdating(); };
    manager.CreateObject(root, TestItem::StaticTypeName(), "D", nullptr);
    EXPECT_TRUE(reacted);
    EXPECT_TRUE(flagSeenByQ);
    EXPECT_FALSE(manager.GetPelagoManager()->IsUpdating());
}

TEST_F(ComponentEditingTest, FailedStepOfAGroupedEditClosesItsGroup) {
    // An edit attempted while an undo runs is refused; the operation's own
    // group and flag are unwound.
    ASSERT_TRUE(manager.DeleteObject(c, nullptr));
    std::string refused;
    bool attempted = false;
    q->onHandle = [&] {
        if (!attempted && manager.IsUndoRedoRunning()) {
            attempted = true;
            try {
                manager.DeleteObjects({a}, q.get());
            } catch (const char* text) {
                refused = text;
            }
        }
    };
    testing::internal::CaptureStderr();
    manager.Undo();
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(refused.empty());
    EXPECT_FALSE(manager.IsUndoGroupOpen());
    EXPECT_FALSE(manager.GetPelagoManager()->IsUpdating());
    EXPECT_EQ(ChildNames(root), "A,B,C");
}

}  // namespace
