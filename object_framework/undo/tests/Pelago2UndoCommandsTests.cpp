#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "object_framework/messages/UndoMessages.h"
#include "object_framework/undo/Pelago2UndoCommands.h"
#include "object_framework/undo/Pelago2UndoManager.h"
#include "object_framework/undo/tests/TestItems.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Pelago::Undo;
using namespace Vyrco::Reflection;

namespace {

// A tree Root with children A, B, C and a second parent P, an undo manager
// and a log of what the listener heard.
class UndoCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = MakeItem("Root");
        a = Add(root, "A");
        b = Add(root, "B");
        c = Add(root, "C");
        p = Add(root, "P");
        undo.SetListener([this](Pelago2UndoRedoNotifyArgs* args) { log.push_back(Describe(args)); });
    }
    void TearDown() override { root->DeleteWithChildren(); }

    static TestItem* Add(Pelago2Object* parent, const char* name) {
        TestItem* item = MakeItem(name);
        Pelago2Object::AppendChildLink(parent, item);
        return item;
    }
    static std::string Describe(Pelago2UndoRedoNotifyArgs* args) {
        std::string name = args->GetTarget() != nullptr ? args->GetTarget()->GetName() : std::string();
        switch (args->GetKind()) {
            case Pelago2UndoRedoNotifyArgs::kCreate:
                return "Create:" + name;
            case Pelago2UndoRedoNotifyArgs::kDeleting:
                return "Deleting:" + name;
            case Pelago2UndoRedoNotifyArgs::kDelete:
                return "Delete:" + name;
            case Pelago2UndoRedoNotifyArgs::kMove: {
                auto* move = static_cast<Pelago2UndoRedoMoveNotifyArgs*>(args);
                return "Move:" + name + "<-" + (move->GetParent() ? move->GetParent()->GetName() : "null");
            }
            case Pelago2UndoRedoNotifyArgs::kUpdate:
                return "Update:" + name;
            case Pelago2UndoRedoNotifyArgs::kGroupClosed:
                return "GroupClosed";
            case Pelago2UndoRedoNotifyArgs::kChangeHistory:
                return "History";
            default:
                return "Other";
        }
    }

    // The changes as the object manager performs them: record, then relink.
    void RecordedCreate(Pelago2Object* parent, Pelago2Object* child) {
        undo.AddCommand(new Pelago2UndoCommandCreate(child, parent), false);
        Pelago2Object::AppendChildLink(parent, child);
    }
    void RecordedDelete(Pelago2Object* object) {
        undo.AddCommand(new Pelago2UndoCommandDelete(object), false);
        Pelago2Object::Unlink(object);
    }
    void RecordedMoveToEnd(Pelago2Object* parent, Pelago2Object* object) {
        undo.AddCommand(new Pelago2UndoCommandMove(parent, object), false);
        Pelago2Object::Unlink(object);
        Pelago2Object::AppendChildLink(parent, object);
    }
    void RecordedMoveBefore(Pelago2Object* before, Pelago2Object* object) {
        undo.AddCommand(new Pelago2UndoCommandMove(before->GetParent(), before, object), false);
        Pelago2Object::Unlink(object);
        Pelago2Object::InsertBeforeLink(before, object);
    }

    Pelago2UndoManager undo{nullptr};
    std::vector<std::string> log;
    TestItem* root = nullptr;
    TestItem *a = nullptr, *b = nullptr, *c = nullptr, *p = nullptr;
};

TEST_F(UndoCommandsTest, DeleteUndoThenDeleteLastKeepsChainConsistent) {
    RecordedDelete(b);
    EXPECT_EQ(ChildNames(root), "A,C,P");
    undo.Undo();
    EXPECT_EQ(ChildNames(root), "A,B,C,P");
    RecordedDelete(p);
    RecordedDelete(c);
    EXPECT_EQ(ChildNames(root), "A,B");
    EXPECT_EQ(b->GetNext(), nullptr);
    EXPECT_EQ(a->GetNext(), b);
    EXPECT_EQ(root->GetLastChild(), b);
    EXPECT_TRUE(ChainIsConsistent(root));
}

TEST_F(UndoCommandsTest, UndoRedoOfEachChangeRestoresTheTree) {
    TestItem* created = MakeItem("New");
    RecordedCreate(p, created);
    RecordedMoveToEnd(p, a);
    RecordedMoveBefore(b, c);
    RecordedDelete(b);
    EXPECT_EQ(ChildNames(root), "C,P");
    EXPECT_EQ(ChildNames(p), "New,A");

    undo.Undo();  // delete B
    EXPECT_EQ(ChildNames(root), "C,B,P");
    undo.Undo();  // move C before B
    EXPECT_EQ(ChildNames(root), "B,C,P");
    undo.Undo();  // move A into P
    EXPECT_EQ(ChildNames(root), "A,B,C,P");
    EXPECT_EQ(ChildNames(p), "New");
    undo.Undo();  // create New
    EXPECT_EQ(ChildNames(p), "");
    EXPECT_TRUE(ChainIsConsistent(root));
    EXPECT_TRUE(ChainIsConsistent(p));
    EXPECT_FALSE(undo.CanUndo());

    while (undo.CanRedo()) {
        undo.Redo();
    }
    EXPECT_EQ(ChildNames(root), "C,P");
    EXPECT_EQ(ChildNames(p), "New,A");
    EXPECT_TRUE(ChainIsConsistent(root));
    EXPECT_TRUE(ChainIsConsistent(p));
}

TEST_F(UndoCommandsTest, MovingTheOnlyChildAwayAndBack) {
    TestItem* only = Add(p, "Only");
    RecordedMoveToEnd(root, only);
    EXPECT_EQ(p->GetFirstChild(), nullptr);
    EXPECT_EQ(p->GetLastChild(), nullptr);
    undo.Undo();
    EXPECT_EQ(p->GetFirstChild(), only);
    EXPECT_EQ(p->GetLastChild(), only);
    EXPECT_EQ(only->GetParent(), p);
    EXPECT_EQ(ChildNames(root), "A,B,C,P");
}

TEST_F(UndoCommandsTest, MoveInFrontOfDirectSuccessorKeepsOrder) {
    auto* move = new Pelago2UndoCommandMove(root, c, b);
    EXPECT_EQ(move->GetNewPrevious(), a);
    undo.AddCommand(move, false);
    undo.Undo();
    EXPECT_EQ(ChildNames(root), "A,B,C,P");
    undo.Redo();
    EXPECT_EQ(ChildNames(root), "A,B,C,P");
    EXPECT_TRUE(ChainIsConsistent(root));
}

TEST_F(UndoCommandsTest, MoveNotifiesTheParentJustLeft) {
    RecordedMoveToEnd(p, a);
    log.clear();
    undo.Undo();
    undo.Redo();
    EXPECT_EQ(log, (std::vector<std::string>{"Move:A<-P", "History", "Move:A<-Root", "History"}));
}

TEST_F(UndoCommandsTest, ClearingAfterUndoneCreateDestroysTheObject) {
    const int before = TestItem::LiveCount();
    TestItem* created = MakeItem("New");
    RecordedCreate(p, created);
    undo.Undo();
    EXPECT_EQ(TestItem::LiveCount(), before + 1);
    undo.Clear(false);
    EXPECT_EQ(TestItem::LiveCount(), before);
}

TEST_F(UndoCommandsTest, ClearingAfterUndoneDeleteKeepsTheObject) {
    const int before = TestItem::LiveCount();
    RecordedDelete(b);
    undo.Undo();
    undo.Clear(false);
    EXPECT_EQ(TestItem::LiveCount(), before);
    EXPECT_EQ(ChildNames(root), "A,B,C,P");
}

TEST_F(UndoCommandsTest, ClearingAfterDoneDeleteDestroysTheObjectWithItsSubtree) {
    Add(b, "Inner");
    const int before = TestItem::LiveCount();
    RecordedDelete(b);
    undo.Clear(false);
    EXPECT_EQ(TestItem::LiveCount(), before - 2);
}

TEST_F(UndoCommandsTest, CreateAndDeleteNotificationsCarryDeletingFirst) {
    RecordedDelete(b);
    log.clear();
    undo.Undo();
    undo.Redo();
    EXPECT_EQ(log, (std::vector<std::string>{"Create:B", "History", "Deleting:B", "Delete:B", "History"}));
}

TEST_F(UndoCommandsTest, GroupUndoesChildrenInReverseOrder) {
    undo.BeginGroup("Edit");
    RecordedDelete(a);
    RecordedDelete(b);
    undo.EndGroup();
    EXPECT_EQ(ChildNames(root), "C,P");
    log.clear();
    undo.Undo();
    EXPECT_EQ(ChildNames(root), "A,B,C,P");
    EXPECT_EQ(log, (std::vector<std::string>{"Create:B", "Create:A", "History"}));
    log.clear();
    undo.Redo();
    EXPECT_EQ(log, (std::vector<std::string>{"Deleting:A", "Delete:A", "Deleting:B", "Delete:B", "History"}));
}

// --- Update snapshots -------------------------------------------------------

TEST_F(UndoCommandsTest, RenameIsRevertedAndPathsFollow) {
    TestItem* inner = Add(b, "Inner");
    EXPECT_EQ(inner->GetPath(), "/Root/B/Inner");
    undo.BeginGroup("PelagoName");
    auto* update = new Pelago2UndoCommandUpdate(b);
    undo.AddCommand(update, false);
    b->SetName("Renamed");
    b->SetLevel(7);
    update->AddFieldName("PelagoName");
    undo.EndGroup();
    EXPECT_EQ(inner->GetPath(), "/Root/Renamed/Inner");

    undo.Undo();
    EXPECT_EQ(b->GetName(), "B");
    EXPECT_EQ(b->GetLevel(), 0);
    EXPECT_EQ(inner->GetPath(), "/Root/B/Inner");
    EXPECT_EQ(ChildNames(root), "A,B,C,P");
    EXPECT_EQ(b->GetFirstChild(), inner);
    EXPECT_EQ(inner->GetParent(), b);
    EXPECT_TRUE(ChainIsConsistent(root));

    undo.Redo();
    EXPECT_EQ(b->GetName(), "Renamed");
    EXPECT_EQ(b->GetLevel(), 7);
    EXPECT_EQ(inner->GetPath(), "/Root/Renamed/Inner");
    EXPECT_EQ(b->GetIndex(), 1);
}

TEST_F(UndoCommandsTest, SnapshotsShareNothingWithTheTree) {
    TestItem* inner = Add(b, "Inner");
    undo.BeginGroup(nullptr);
    auto* update = new Pelago2UndoCommandUpdate(b);
    undo.AddCommand(update, false);
    b->SetLevel(3);
    undo.EndGroup();
    for (Pelago2Object* snapshot : {update->GetBeforeSnapshot(), update->GetAfterSnapshot()}) {
        ASSERT_NE(snapshot, nullptr);
        EXPECT_EQ(snapshot->GetParent(), nullptr);
        EXPECT_EQ(snapshot->GetFirstChild(), nullptr);
        EXPECT_EQ(snapshot->GetLastChild(), nullptr);
        EXPECT_EQ(snapshot->GetPrevious(), nullptr);
        EXPECT_EQ(snapshot->GetNext(), nullptr);
        EXPECT_EQ(snapshot->GetManager(), nullptr);
    }
    EXPECT_EQ(static_cast<TestItem*>(update->GetBeforeSnapshot())->GetLevel(), 0);
    EXPECT_EQ(static_cast<TestItem*>(update->GetAfterSnapshot())->GetLevel(), 3);
    // The prior snapshot follows the step last applied.
    EXPECT_EQ(update->GetPriorSnapshot(), update->GetBeforeSnapshot());
    undo.Undo();
    EXPECT_EQ(update->GetPriorSnapshot(), update->GetAfterSnapshot());
    // Destroying the history (and its snapshots) leaves the live children alone.
    const int before = TestItem::LiveCount();
    undo.Clear(false);
    EXPECT_EQ(TestItem::LiveCount(), before - 2);
    EXPECT_EQ(b->GetFirstChild(), inner);
    EXPECT_EQ(inner->GetParent(), b);
}

TEST_F(UndoCommandsTest, SnapshotOfClassWithoutOwnCopyIsRefused) {
    auto* odd = new TestItemWithoutCopy();
    Pelago2Object::AppendChildLink(root, odd);
    const int before = TestItem::LiveCount();
    try {
        Pelago2UndoCommandUpdate* never = new Pelago2UndoCommandUpdate(odd);
        never->Release();
        FAIL() << "no throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, UndoMessages::kSnapshotTypeMismatch);
    }
    EXPECT_EQ(TestItem::LiveCount(), before);
}

// An object whose value copy always fails.
class RefusingItem : public TestItem {
public:
    Pelago2Object* CreateCopy() const override { return new RefusingItem(*this); }
    bool CopyValuesFrom(const Pelago2Object*) override { return false; }
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<RefusingItem>(); }
};

TEST_F(UndoCommandsTest, FailedValueCopyIsReportedAndPlaceKept) {
    auto* refusing = new RefusingItem();
    refusing->SetName("R");
    Pelago2Object::AppendChildLink(root, refusing);
    undo.BeginGroup(nullptr);
    undo.AddCommand(new Pelago2UndoCommandUpdate(refusing), false);
    refusing->SetLevel(5);
    undo.EndGroup();
    log.clear();
    testing::internal::CaptureStdout();
    undo.Undo();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(
        out.rfind(
            "Pelago2/Undo/Pelago2UndoCommandUpdate Vyrco::Pelago::Undo::Pelago2UndoCommandUpdate::Undo(", 0),
        0u)
        << out;
    EXPECT_NE(out.find("):error Failed to copy parameters. value:/R\n"), std::string::npos) << out;
    EXPECT_EQ(refusing->GetLevel(), 5);
    EXPECT_EQ(ChildNames(root), "A,B,C,P,R");
    // The step still completes: the command is undone and notified.
    EXPECT_EQ(log, (std::vector<std::string>{"Update:R", "History"}));
    EXPECT_TRUE(undo.CanRedo());
}

TEST(UndoCommandTypeName, NamesEveryTypeAndNoneOutside) {
    const std::vector<std::pair<int, std::string>> table = {{0, "Root"}, {1, "Create"}, {2, "Delete"},
                                                            {3, "Move"}, {4, "Update"}, {5, "Group"},
                                                            {6, "None"}, {-1, "None"},  {99, "None"}};
    for (const auto& [type, name] : table) {
        EXPECT_EQ(IPelago2UndoCommand::TypeName(type), name) << type;
    }
}

}  // namespace

namespace {

TEST_F(UndoCommandsTest, GroupHalfUndoneByAThrowingListenerCanBeCompleted) {
    undo.BeginGroup("pair");
    RecordedDelete(a);
    RecordedDelete(b);
    undo.EndGroup();
    IPelago2UndoCommand* group = undo.GetCurrentCommand();
    // The listener fails at the first step of the undo (B comes back first).
    bool fail = true;
    undo.SetListener([&](Pelago2UndoRedoNotifyArgs* args) {
        if (fail && args->GetKind() == Pelago2UndoRedoNotifyArgs::kCreate) {
            fail = false;
            throw std::runtime_error("listener failed");
        }
    });
    EXPECT_THROW(undo.Undo(), std::runtime_error);
    EXPECT_FALSE(undo.IsRunning());
    EXPECT_EQ(ChildNames(root), "B,C,P");  // half undone
    EXPECT_TRUE(ChainIsConsistent(root));
    // The flags follow the cursor: the group is now the one to redo.
    EXPECT_EQ(undo.GetRedoCommand(), group);
    ASSERT_TRUE(undo.CanRedo());
    undo.Redo();  // re-deletes B only; A was never restored
    EXPECT_EQ(ChildNames(root), "C,P");
    EXPECT_TRUE(ChainIsConsistent(root));
    undo.Undo();
    EXPECT_EQ(ChildNames(root), "A,B,C,P");
    EXPECT_TRUE(ChainIsConsistent(root));
}

}  // namespace

namespace {

// After a group's step fails half way, the next step in the same direction
// must finish that group, never act on a command beyond it: otherwise the
// history says one thing and the tree another.
TEST_F(UndoCommandsTest, HalfDoneGroupIsFinishedByTheNextStepInTheSameDirection) {
    RecordedDelete(c);
    undo.BeginGroup("pair");
    RecordedDelete(a);
    RecordedDelete(b);
    undo.EndGroup();
    ASSERT_EQ(ChildNames(root), "P");

    bool fail = true;
    undo.SetListener([&](Pelago2UndoRedoNotifyArgs* args) {
        const int kind = args->GetKind();
        if (fail && (kind == Pelago2UndoRedoNotifyArgs::kCreate || kind == Pelago2UndoRedoNotifyArgs::kDelete)) {
            fail = false;
            throw std::runtime_error("listener failed");
        }
    });
    EXPECT_THROW(undo.Undo(), std::runtime_error);
    EXPECT_EQ(ChildNames(root), "B,P");  // B is back, A is not
    ASSERT_TRUE(undo.CanUndo());
    undo.Undo();  // finishes the group: A comes back, C stays deleted
    EXPECT_EQ(ChildNames(root), "A,B,P");
    EXPECT_TRUE(ChainIsConsistent(root));
    undo.Undo();
    EXPECT_EQ(ChildNames(root), "A,B,C,P");
    EXPECT_FALSE(undo.CanUndo());

    undo.Redo();
    EXPECT_EQ(ChildNames(root), "A,B,P");
    fail = true;
    EXPECT_THROW(undo.Redo(), std::runtime_error);
    EXPECT_EQ(ChildNames(root), "B,P");  // A deleted again, B not yet
    ASSERT_TRUE(undo.CanRedo());
    undo.Redo();  // finishes the group
    EXPECT_EQ(ChildNames(root), "P");
    EXPECT_TRUE(ChainIsConsistent(root));
    EXPECT_FALSE(undo.CanRedo());
    undo.Undo();
    EXPECT_EQ(ChildNames(root), "A,B,P");
}

}  // namespace
