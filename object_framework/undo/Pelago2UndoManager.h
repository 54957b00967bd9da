#pragma once

#include <deque>
#include <functional>
#include <unordered_set>
#include <vector>

#include "object_framework/undo/IPelago2UndoCommand.h"
#include "object_framework/undo/Pelago2UndoRedoNotifyArgs.h"

namespace Vyrco::Pelago {
class Pelago2Manager;
class Pelago2Object;
}  // namespace Vyrco::Pelago

namespace Vyrco::Pelago::Undo {

class Pelago2UndoCommandRoot;
class Pelago2UndoCommandGroup;
class Pelago2UndoCommandCreate;
class Pelago2UndoCommandDelete;

// The linear undo history of one object manager's tree: a list of top-level
// commands with a cursor, plus an optional open group that collects the
// commands recorded between BeginGroup and the matching EndGroup.
//
// The manager never makes change commands itself; it stores, undoes, redoes and
// discards what it is given, and reports each step synchronously to its one
// listener (argument objects live only for the call).
//
// Not thread-safe: driven from the one thread that edits the object tree.
// Counters never go below zero: an unmatched EndGroup or Resume is reported or
// ignored, so a later Begin/Suspend still takes effect.
class Pelago2UndoManager {
public:
    using Listener = std::function<void(Pelago2UndoRedoNotifyArgs*)>;

    // owner: the object manager that consults this history (may be null).
    explicit Pelago2UndoManager(Pelago2Manager* owner);
    // Releases the whole history, the discard list and an open group; every
    // object those commands own (undone creations, done deletions) goes too.
    virtual ~Pelago2UndoManager();
    Pelago2UndoManager(const Pelago2UndoManager&) = delete;
    Pelago2UndoManager& operator=(const Pelago2UndoManager&) = delete;

    // Records a command and takes it over. closingGroup is true only when
    // EndGroup records its finished group. While an undo or redo runs, writes
    // the refusal line to stderr and throws the C string
    // UndoMessages::kRecordWhileRunningThrown; the command is then NOT taken
    // over (the caller still owns it). A null command is ignored.
    void AddCommand(IPelago2UndoCommand* command, bool closingGroup);

    // Opens a group (depth 0 -> 1, named when name is neither null nor empty) or
    // deepens the open one (the inner name is ignored).
    void BeginGroup(const char* name);
    // Closes one level; the outermost close commits the group and records it
    // (an empty group is dropped). An EndGroup without a BeginGroup does nothing.
    void EndGroup();

    // Reverts the current command / applies the redo command. No effect when
    // nothing is available or an undo/redo runs. When the command (or the
    // listener it notifies) throws, the running state is reset and the
    // exception reaches the caller; the cursor moves only when the command had
    // already flipped its done flag, so the flags always match the cursor.
    // A group left half way by such a failure is finished by the next step in
    // the same direction before any other command is touched.
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;

    // Destroys the history and the discard list and closes any open group.
    // With keepGroupDepth, a fresh unnamed group is opened at the depth the
    // open group had, so pending EndGroup calls still match.
    void Clear(bool keepGroupDepth);

    // Recording suspension, shared with the object manager, which records
    // nothing while IsSuspended(). Suspend increments; Resume decrements and,
    // called more often than Suspend, reports the would-be negative value to
    // stderr and stays at 0.
    void Suspend() { ++suspendCounter_; }
    void Resume();
    int GetSuspendCounter() const { return suspendCounter_; }
    bool IsSuspended() const { return suspendCounter_ > 0; }

    // The last applied top-level command (null when nothing can be undone).
    // Callers keep it at save time and compare later to detect modification.
    IPelago2UndoCommand* GetCurrentCommand() const { return currentCommand_; }
    IPelago2UndoCommand* GetRedoCommand() const { return redoCommand_; }
    IPelago2UndoCommand* GetOpenGroup() const;
    bool IsGroupOpen() const { return openGroup_ != nullptr && groupDepth_ > 0; }
    int GetGroupDepth() const { return groupDepth_; }
    bool IsRunning() const { return runningState_ != kIdle; }
    Pelago2Manager* GetOwner() const { return owner_; }

    // The top-level commands in recording order.
    const std::deque<IPelago2UndoCommand*>& GetHistory() const { return history_; }
    // Commands cut off the redo end, kept alive until Clear.
    const std::deque<IPelago2UndoCommand*>& GetDiscardList() const { return discardList_; }

    // True while the history holds object outside the tree (the target of a
    // done deletion or of an undone creation) and will destroy it. Such an
    // object must not be linked again by other means: the history would free
    // it while it sits in the tree.
    bool OwnsObject(const Pelago2Object* object) const;

    // Replaces the listener (moved in); the old one is destroyed.
    void SetListener(Listener&& listener);

    // Called by the commands after each step (see the class comment of the
    // commands); each sends one argument object chosen by the command's type.
    void NotifyRedone(IPelago2UndoCommand* command);
    void NotifyUndone(IPelago2UndoCommand* command);
    // Sent before the target leaves the tree (Delete redo, Create undo).
    void NotifyDeleting(Pelago2UndoCommandDelete* command);
    void NotifyDeleting(Pelago2UndoCommandCreate* command);

    // Appends, in pre-order, every command of the given type under command
    // (command included).
    static void CollectCommandsOfType(std::vector<IPelago2UndoCommand*>& out, IPelago2UndoCommand* command,
                                      int type);
    static bool ContainsCommandOfType(IPelago2UndoCommand* command, int type);

    // Fill the list form of a group notification (kind 5) for the redo or the
    // undo direction of command; the argument object owns the records.
    static void FillRedoChangeList(Pelago2UndoRedoGroupNotifyArgs* list, IPelago2UndoCommand* command);
    static void FillUndoChangeList(Pelago2UndoRedoGroupNotifyArgs* list, IPelago2UndoCommand* command);

private:
    // The group just behind (Undo) or before (Redo) the cursor whose step
    // failed half way, or null.
    IPelago2UndoCommand* HalfUndoneGroup() const;
    IPelago2UndoCommand* HalfRedoneGroup() const;

    enum RunningState : int { kIdle = 0, kUndoing = 1, kRedoing = 2 };

    void DiscardCommands(IPelago2UndoCommand* first, IPelago2UndoCommand* last);
    void Send(Pelago2UndoRedoNotifyArgs& args);
    void SendChangeHistory();
    static void BindManager(IPelago2UndoCommand* command, Pelago2UndoManager* manager);
    void TrackOwnership(IPelago2UndoCommand* command);
    void UntrackOwnership(IPelago2UndoCommand* command);

    Listener listener_;
    std::deque<IPelago2UndoCommand*> history_;
    std::deque<IPelago2UndoCommand*> discardList_;
    Pelago2UndoCommandRoot* root_ = nullptr;
    IPelago2UndoCommand* currentCommand_ = nullptr;
    IPelago2UndoCommand* redoCommand_ = nullptr;
    Pelago2UndoCommandGroup* openGroup_ = nullptr;
    int groupDepth_ = 0;
    Pelago2Manager* owner_ = nullptr;
    int runningState_ = kIdle;
    int suspendCounter_ = 0;
    // Objects the history holds outside the tree; see OwnsObject.
    std::unordered_set<const Pelago2Object*> ownedObjects_;
};

}  // namespace Vyrco::Pelago::Undo
