#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "object_framework/messages/UndoMessages.h"
#include "object_framework/undo/Pelago2UndoCommands.h"
#include "object_framework/undo/Pelago2UndoManager.h"
#include "object_framework/undo/tests/TestItems.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Pelago::Undo;

namespace {

// A command that changes nothing and logs its steps; optionally throws. Its
// type number is none of the known ones, so the manager sends no per-command
// notification for it.
class ProbeCommand : public IPelago2UndoCommand {
public:
    ProbeCommand(std::string label, std::vector<std::string>* steps, bool throws = false)
        : IPelago2UndoCommand(nullptr), label_(std::move(label)), steps_(steps), throws_(throws) {}
    int GetType() const override { return 6; }
    void Undo() override {
        if (throws_) {
            throw std::runtime_error("undo failed");
        }
        steps_->push_back("undo " + label_);
        MarkUndone();
    }
    void Redo() override {
        if (throws_) {
            throw std::runtime_error("redo failed");
        }
        steps_->push_back("redo " + label_);
        MarkDone();
    }

private:
    std::string label_;
    std::vector<std::string>* steps_;
    bool throws_;
};

class UndoManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        undo.SetListener([this](Pelago2UndoRedoNotifyArgs* args) { kinds.push_back(args->GetKind()); });
    }
    ProbeCommand* Probe(const std::string& label) { return new ProbeCommand(label, &steps); }
    std::vector<IPelago2UndoCommand*> History() const {
        return {undo.GetHistory().begin(), undo.GetHistory().end()};
    }

    Pelago2UndoManager undo{nullptr};
    std::vector<int> kinds;
    std::vector<std::string> steps;
};

TEST_F(UndoManagerTest, EmptyManagerDoesNothing) {
    EXPECT_FALSE(undo.CanUndo());
    EXPECT_FALSE(undo.CanRedo());
    undo.Undo();
    undo.Redo();
    undo.Clear(false);
    EXPECT_TRUE(kinds.empty());
    EXPECT_EQ(undo.GetCurrentCommand(), nullptr);
}

TEST_F(UndoManagerTest, RecordingAfterUndoDiscardsTheRedoEnd) {
    auto* a = Probe("A");
    auto* b = Probe("B");
    auto* c = Probe("C");
    undo.AddCommand(a, false);
    undo.AddCommand(b, false);
    undo.AddCommand(c, false);
    undo.Undo();
    undo.Undo();
    EXPECT_EQ(undo.GetCurrentCommand(), a);
    EXPECT_EQ(undo.GetRedoCommand(), b);
    auto* d = Probe("D");
    undo.AddCommand(d, false);
    EXPECT_EQ(History(), (std::vector<IPelago2UndoCommand*>{a, d}));
    EXPECT_EQ(undo.GetDiscardList(), (std::deque<IPelago2UndoCommand*>{b, c}));
    EXPECT_EQ(undo.GetCurrentCommand(), d);
    EXPECT_FALSE(undo.CanRedo());
    // The root's child list matches the sequence.
    EXPECT_EQ(a->GetNext(), d);
    EXPECT_EQ(d->GetPrevious(), a);
    EXPECT_EQ(d->GetNext(), nullptr);
    // The cut commands keep their done flags.
    EXPECT_FALSE(b->IsDone());
    EXPECT_FALSE(c->IsDone());
    undo.Undo();
    undo.Undo();
    EXPECT_EQ(steps, (std::vector<std::string>{"undo C", "undo B", "undo D", "undo A"}));
}

TEST_F(UndoManagerTest, UndoingTheOnlyCommandThenRecordingReplacesIt) {
    auto* a = Probe("A");
    undo.AddCommand(a, false);
    undo.Undo();
    auto* b = Probe("B");
    undo.AddCommand(b, false);
    EXPECT_EQ(History(), (std::vector<IPelago2UndoCommand*>{b}));
    EXPECT_EQ(undo.GetDiscardList(), (std::deque<IPelago2UndoCommand*>{a}));
}

TEST_F(UndoManagerTest, EmptyGroupSendsOnlyTheClosedNotification) {
    undo.BeginGroup("nothing");
    undo.EndGroup();
    EXPECT_EQ(kinds, (std::vector<int>{Pelago2UndoRedoNotifyArgs::kGroupClosed}));
    EXPECT_TRUE(undo.GetHistory().empty());
    EXPECT_FALSE(undo.IsGroupOpen());
}

TEST_F(UndoManagerTest, NestedGroupsFormOneStepNamedByTheOuterBegin) {
    undo.BeginGroup("outer");
    undo.AddCommand(Probe("A"), false);
    undo.BeginGroup("inner");
    undo.AddCommand(Probe("B"), false);
    undo.EndGroup();
    EXPECT_TRUE(undo.IsGroupOpen());
    undo.AddCommand(Probe("C"), false);
    EXPECT_TRUE(kinds.empty());
    undo.EndGroup();
    EXPECT_EQ(kinds, (std::vector<int>{Pelago2UndoRedoNotifyArgs::kGroupClosed,
                                       Pelago2UndoRedoNotifyArgs::kChangeHistory}));
    ASSERT_EQ(undo.GetHistory().size(), 1u);
    IPelago2UndoCommand* group = undo.GetHistory().front();
    EXPECT_EQ(group->GetType(), IPelago2UndoCommand::kGroup);
    EXPECT_EQ(group->GetName(), "outer");
    EXPECT_EQ(group->GetUndoManager(), &undo);
    EXPECT_EQ(group->GetFirstChild()->GetUndoManager(), &undo);
    undo.Undo();
    EXPECT_EQ(steps, (std::vector<std::string>{"undo C", "undo B", "undo A"}));
    EXPECT_FALSE(undo.CanUndo());
}

TEST_F(UndoManagerTest, UnmatchedEndGroupDoesNotBreakLaterGroups) {
    undo.EndGroup();
    undo.EndGroup();
    EXPECT_EQ(undo.GetGroupDepth(), 0);
    undo.BeginGroup("g");
    undo.AddCommand(Probe("A"), false);
    undo.AddCommand(Probe("B"), false);
    undo.EndGroup();
    ASSERT_EQ(undo.GetHistory().size(), 1u);
    EXPECT_EQ(undo.GetHistory().front()->GetType(), IPelago2UndoCommand::kGroup);
}

TEST_F(UndoManagerTest, ClearKeepingDepthReopensAnUnnamedGroup) {
    undo.AddCommand(Probe("old"), false);
    undo.BeginGroup("g");
    undo.BeginGroup("h");
    undo.AddCommand(Probe("dropped"), false);
    kinds.clear();
    undo.Clear(true);
    EXPECT_EQ(kinds, (std::vector<int>{Pelago2UndoRedoNotifyArgs::kChangeHistory}));
    EXPECT_TRUE(undo.GetHistory().empty());
    EXPECT_TRUE(undo.IsGroupOpen());
    EXPECT_EQ(undo.GetGroupDepth(), 2);
    EXPECT_EQ(undo.GetOpenGroup()->GetName(), "");
    undo.AddCommand(Probe("X"), false);
    undo.AddCommand(Probe("Y"), false);
    undo.EndGroup();
    EXPECT_TRUE(undo.GetHistory().empty());
    undo.EndGroup();
    ASSERT_EQ(undo.GetHistory().size(), 1u);
    undo.Undo();
    EXPECT_EQ(steps, (std::vector<std::string>{"undo Y", "undo X"}));
}

TEST_F(UndoManagerTest, ClearWithoutKeepingDepthClosesEverything) {
    undo.BeginGroup("g");
    undo.AddCommand(Probe("A"), false);
    undo.Clear(false);
    EXPECT_FALSE(undo.IsGroupOpen());
    EXPECT_EQ(undo.GetGroupDepth(), 0);
    EXPECT_EQ(undo.GetOpenGroup(), nullptr);
}

TEST_F(UndoManagerTest, ExtraResumeIsReportedAndDoesNotGoBelowZero) {
    undo.Suspend();
    undo.Resume();
    testing::internal::CaptureStderr();
    undo.Resume();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "[Pelago2UndoManager::Resume] undo suspend counter is minus value -1");
    EXPECT_EQ(undo.GetSuspendCounter(), 0);
    undo.Suspend();
    EXPECT_TRUE(undo.IsSuspended());
    undo.Resume();
    EXPECT_FALSE(undo.IsSuspended());
}

TEST_F(UndoManagerTest, RecordingFromAListenerDuringUndoIsRefused) {
    TestItem* root = MakeItem("Root");
    TestItem* item = MakeItem("Item");
    Pelago2Object::AppendChildLink(root, item);
    auto* deletion = new Pelago2UndoCommandDelete(item);
    undo.AddCommand(deletion, false);
    Pelago2Object::Unlink(item);
    std::string thrown;
    std::vector<std::string> unused;
    undo.SetListener([&](Pelago2UndoRedoNotifyArgs* args) {
        if (args->GetKind() == Pelago2UndoRedoNotifyArgs::kCreate) {
            auto* intruder = new ProbeCommand("intruder", &unused);
            try {
                undo.AddCommand(intruder, false);
            } catch (const char* text) {
                thrown = text;
                intruder->ReleaseUnrecorded();
            }
        }
    });
    testing::internal::CaptureStderr();
    undo.Undo();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(thrown, UndoMessages::kRecordWhileRunningThrown);
    EXPECT_EQ(err.rfind("Exception: Pelago2/Undo/Pelago2UndoManager: L", 0), 0u) << err;
    EXPECT_NE(
        err.find(
            " Undo/Redoの処理中にヒストリー更新することはできません。CommandType:NonePelago2ObjectName:\n"),
        std::string::npos)
        << err;
    EXPECT_EQ(History(), (std::vector<IPelago2UndoCommand*>{deletion}));
    EXPECT_FALSE(undo.IsRunning());
    EXPECT_TRUE(undo.CanRedo());
    EXPECT_EQ(ChildNames(root), "Item");
    root->DeleteWithChildren();
}

TEST_F(UndoManagerTest, ThrowingCommandLeavesTheManagerIdle) {
    undo.AddCommand(Probe("A"), false);
    auto* bad = new ProbeCommand("bad", &steps, true);
    undo.AddCommand(bad, false);
    EXPECT_THROW(undo.Undo(), std::runtime_error);
    EXPECT_FALSE(undo.IsRunning());
    // The cursor did not move.
    EXPECT_EQ(undo.GetCurrentCommand(), bad);
    EXPECT_TRUE(undo.CanUndo());
    // Recording still works afterwards.
    undo.AddCommand(Probe("C"), false);
    EXPECT_EQ(undo.GetHistory().size(), 3u);
}

TEST_F(UndoManagerTest, CollectAndContainsWalkInPreOrder) {
    TestItem* root = MakeItem("Root");
    TestItem* x = MakeItem("X");
    TestItem* y = MakeItem("Y");
    Pelago2Object::AppendChildLink(root, x);
    Pelago2Object::AppendChildLink(root, y);
    undo.BeginGroup("g");
    auto* deleteX = new Pelago2UndoCommandDelete(x);
    undo.AddCommand(deleteX, false);
    Pelago2Object::Unlink(x);
    undo.AddCommand(Probe("A"), false);
    auto* deleteY = new Pelago2UndoCommandDelete(y);
    undo.AddCommand(deleteY, false);
    Pelago2Object::Unlink(y);
    undo.EndGroup();
    IPelago2UndoCommand* group = undo.GetCurrentCommand();
    std::vector<IPelago2UndoCommand*> found;
    Pelago2UndoManager::CollectCommandsOfType(found, group, IPelago2UndoCommand::kDelete);
    EXPECT_EQ(found, (std::vector<IPelago2UndoCommand*>{deleteX, deleteY}));
    EXPECT_TRUE(Pelago2UndoManager::ContainsCommandOfType(group, IPelago2UndoCommand::kDelete));
    EXPECT_FALSE(Pelago2UndoManager::ContainsCommandOfType(group, IPelago2UndoCommand::kCreate));

    Pelago2UndoRedoGroupNotifyArgs redoList(nullptr, Pelago2UndoRedoNotifyArgs::kGroupChangeList);
    Pelago2UndoManager::FillRedoChangeList(&redoList, group);
    ASSERT_EQ(redoList.GetChangeList().size(), 2u);
    EXPECT_EQ(redoList.GetChangeList()[0]->GetKind(), Pelago2UndoRedoNotifyArgs::kDelete);
    EXPECT_EQ(redoList.GetChangeList()[0]->GetTarget(), x);
    EXPECT_EQ(redoList.GetChangeList()[1]->GetTarget(), y);

    Pelago2UndoRedoGroupNotifyArgs undoList(nullptr, Pelago2UndoRedoNotifyArgs::kGroupChangeList);
    Pelago2UndoManager::FillUndoChangeList(&undoList, group);
    ASSERT_EQ(undoList.GetChangeList().size(), 2u);
    EXPECT_EQ(undoList.GetChangeList()[0]->GetKind(), Pelago2UndoRedoNotifyArgs::kCreate);
    EXPECT_EQ(undoList.GetChangeList()[0]->GetTarget(), y);
    EXPECT_EQ(undoList.GetChangeList()[1]->GetTarget(), x);

    undo.Clear(false);  // destroys X and Y, which the done deletions own
    root->DeleteWithChildren();
}

TEST(UndoManagerLifetime, DestructorReleasesDiscardedCommandsAndOpenGroup) {
    const int before = TestItem::LiveCount();
    {
        Pelago2UndoManager undo(nullptr);
        TestItem* root = MakeItem("Root");
        TestItem* created = MakeItem("Created");
        undo.AddCommand(new Pelago2UndoCommandCreate(created, root), false);
        Pelago2Object::AppendChildLink(root, created);
        undo.Undo();  // Created is outside the tree, owned by the command
        std::vector<std::string> steps;
        undo.AddCommand(new ProbeCommand("cut", &steps), false);  // discards the creation
        undo.BeginGroup("open");
        TestItem* deleted = MakeItem("Deleted");
        Pelago2Object::AppendChildLink(root, deleted);
        undo.AddCommand(new Pelago2UndoCommandDelete(deleted), false);
        Pelago2Object::Unlink(deleted);
        root->DeleteWithChildren();
    }
    // Created (discard list) and Deleted (open group) went with the manager.
    EXPECT_EQ(TestItem::LiveCount(), before);
}

}  // namespace
