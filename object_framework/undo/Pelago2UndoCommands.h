#pragma once

#include <string>
#include <vector>

#include "object_framework/undo/IPelago2UndoCommand.h"

namespace Vyrco::Pelago::Undo {

// The concrete undo commands. Each change command changes the tree only through
// the low-level link operations of Pelago2Object (no undo, no notification)
// and reports every step to its undo manager through MarkDone/MarkUndone.
// Single-threaded, like the rest of the undo history.

// Holds the history; bound to its undo manager at construction. Undo and Redo
// do nothing.
class Pelago2UndoCommandRoot final : public IPelago2UndoCommand {
public:
    explicit Pelago2UndoCommandRoot(Pelago2UndoManager* manager);
    int GetType() const override { return kRoot; }
    void Undo() override {}
    void Redo() override {}
};

// The target entered the tree at a recorded place. While the command is undone
// the target is outside the tree and owned by the command, which destroys it
// (with its subtree) when the command itself is destroyed.
class Pelago2UndoCommandCreate final : public IPelago2UndoCommand {
public:
    // Insertion at an explicit place: after previous, in front of next, under parent.
    Pelago2UndoCommandCreate(Pelago2Object* target, Pelago2Object* parent, Pelago2Object* previous,
                             Pelago2Object* next);
    // Insertion at the end of parent's children; build it before linking the target.
    Pelago2UndoCommandCreate(Pelago2Object* target, Pelago2Object* parent);

    int GetType() const override { return kCreate; }
    void Undo() override;
    void Redo() override;

    // The parent while the command is done, null while undone.
    Pelago2Object* GetDeletionParent() const;
    Pelago2Object* GetParentObject() const { return parentObject_; }
    Pelago2Object* GetPreviousObject() const { return previousObject_; }
    Pelago2Object* GetNextObject() const { return nextObject_; }

protected:
    ~Pelago2UndoCommandCreate() override;

private:
    Pelago2Object* parentObject_ = nullptr;
    Pelago2Object* previousObject_ = nullptr;
    Pelago2Object* nextObject_ = nullptr;
};

// The target left the tree. While the command is done the target is outside
// the tree and owned by the command, which destroys it when destroyed itself.
class Pelago2UndoCommandDelete final : public IPelago2UndoCommand {
public:
    // Takes parent and siblings from the target's links; build it before unlinking.
    explicit Pelago2UndoCommandDelete(Pelago2Object* target);

    int GetType() const override { return kDelete; }
    void Undo() override;
    void Redo() override;

    // The parent while the command is undone, null while done.
    Pelago2Object* GetDeletionParent() const;
    Pelago2Object* GetParentObject() const { return parentObject_; }
    Pelago2Object* GetPreviousObject() const { return previousObject_; }
    Pelago2Object* GetNextObject() const { return nextObject_; }

protected:
    ~Pelago2UndoCommandDelete() override;

private:
    Pelago2Object* parentObject_ = nullptr;
    Pelago2Object* previousObject_ = nullptr;
    Pelago2Object* nextObject_ = nullptr;
};

// The target moved to another place. Owns nothing.
class Pelago2UndoCommandMove final : public IPelago2UndoCommand {
public:
    // A move in front of before, under newParent. Build it before the move.
    Pelago2UndoCommandMove(Pelago2Object* newParent, Pelago2Object* before, Pelago2Object* target);
    // A move to the end of newParent's children. Build it before the move.
    Pelago2UndoCommandMove(Pelago2Object* newParent, Pelago2Object* target);

    int GetType() const override { return kMove; }
    void Undo() override;
    void Redo() override;

    // The parent the target has just left.
    Pelago2Object* GetOtherParent() const;
    Pelago2Object* GetNewParent() const { return newParent_; }
    Pelago2Object* GetNewPrevious() const { return newPrevious_; }
    Pelago2Object* GetOldParent() const { return oldParent_; }
    Pelago2Object* GetOldPrevious() const { return oldPrevious_; }

private:
    Pelago2Object* newParent_ = nullptr;
    Pelago2Object* newPrevious_ = nullptr;
    Pelago2Object* oldParent_ = nullptr;
    Pelago2Object* oldPrevious_ = nullptr;
};

// Field values of the target changed. Keeps a detached value copy of the target
// from before the change (taken at construction) and one from after it (taken
// by Commit when the enclosing group closes); Undo and Redo copy one of them
// back into the target, which keeps its place in the tree. Must sit in a group.
class Pelago2UndoCommandUpdate final : public IPelago2UndoCommand {
public:
    // Takes the before snapshot. Throws the C string
    // UndoMessages::kSnapshotTypeMismatch when the target's class has no copy
    // of its own (the copy reports another type key); nothing is leaked then.
    explicit Pelago2UndoCommandUpdate(Pelago2Object* target);

    int GetType() const override { return kUpdate; }
    void Undo() override;
    void Redo() override;
    // Takes the after snapshot (same check and error as the constructor).
    void Commit() override;

    // Appends the name of a changed field (listed again when changed again).
    void AddFieldName(std::string name);
    const std::vector<std::string>& GetFieldNames() const { return fieldNames_; }

    // The values the target had before the last step applied to it: the before
    // snapshot while done, the after snapshot while undone. Owned by the command.
    Pelago2Object* GetPriorSnapshot() const;
    Pelago2Object* GetBeforeSnapshot() const { return before_; }
    Pelago2Object* GetAfterSnapshot() const { return after_; }

protected:
    ~Pelago2UndoCommandUpdate() override;

private:
    void CopySnapshotIntoTarget(const Pelago2Object* snapshot, const char* operation);

    Pelago2Object* before_ = nullptr;
    Pelago2Object* after_ = nullptr;
    std::vector<std::string> fieldNames_;
};

// Holds grouped commands and undoes/redoes them as one step.
class Pelago2UndoCommandGroup final : public IPelago2UndoCommand {
public:
    Pelago2UndoCommandGroup();

    int GetType() const override { return kGroup; }
    // Marks the group undone, then undoes the children from the last to the first.
    void Undo() override;
    // Marks the group done, then redoes the children from the first to the last.
    void Redo() override;
    // Commits every child (Update children take their after snapshots).
    void Commit() override;
};

}  // namespace Vyrco::Pelago::Undo
