#include "object_framework/undo/Pelago2UndoCommands.h"

#include <cstdio>

#include "object_framework/messages/UndoMessages.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/undo/Pelago2UndoManager.h"

namespace Vyrco::Pelago::Undo {

namespace {

// True when object currently sits among parent's children. O(1): a removed
// object has no sibling links, so an object with parent as parent and a sibling
// link (or being the parent's first child) is linked in a consistent tree.
bool IsChildOf(const Pelago2Object* object, const Pelago2Object* parent) {
    if (object == nullptr || parent == nullptr || object->GetParent() != parent) {
        return false;
    }
    return object->GetPrevious() != nullptr || object->GetNext() != nullptr ||
           parent->GetFirstChild() == object;
}

// Inserts target into parent after previous (previous null: at the front).
// When previous has left parent by other means than the history, the target is
// appended instead of linking it to a stranger.
void InsertAfter(Pelago2Object* target, Pelago2Object* parent, Pelago2Object* previous) {
    if (target == nullptr || parent == nullptr) {
        return;
    }
    if (previous != nullptr && !IsChildOf(previous, parent)) {
        previous = parent->GetLastChild();
    }
    Pelago2Object* next = nullptr;
    if (previous != nullptr) {
        next = previous->GetNext();
        previous->SetNext(target);
    } else {
        next = parent->GetFirstChild();
        parent->SetFirstChild(target);
    }
    target->SetParent(parent);
    target->SetNext(next);
    target->SetPrevious(previous);
    if (next != nullptr) {
        next->SetPrevious(target);
    }
    if (target->GetNext() == nullptr) {
        parent->SetLastChild(target);
    }
}

// Takes target out of its parent's child list. Uses the target's current
// links, which equal the recorded ones in a consistent history and stay correct
// when the tree was changed outside the history. The parent link is kept, so a
// removed object still names its former parent.
void Remove(Pelago2Object* target) {
    if (target == nullptr || target->GetParent() == nullptr) {
        return;
    }
    Pelago2Object* parent = target->GetParent();
    Pelago2Object* previous = target->GetPrevious();
    Pelago2Object* next = target->GetNext();
    if (parent->GetFirstChild() == target) {
        parent->SetFirstChild(next);
    } else if (previous != nullptr) {
        previous->SetNext(next);
    }
    target->SetNext(nullptr);
    target->SetPrevious(nullptr);
    if (next != nullptr) {
        next->SetPrevious(previous);
    }
    if (parent->GetLastChild() == target) {
        parent->SetLastChild(previous);
    }
}

// Destroys an object that the history owns (it is outside the tree).
void DestroyDetached(Pelago2Object* object) {
    if (object != nullptr) {
        object->DeleteWithChildren();
    }
}

// A value copy of object that shares nothing with the live tree: the copy
// constructor also copies the tree links and the manager link, which are cut
// here in an order that never writes to the tree the links point into
// (children first, so that dropping the parent marks no live descendant, then
// the parent, so that dropping the siblings marks no live parent).
Pelago2Object* TakeSnapshot(const Pelago2Object* object) {
    Pelago2Object* copy = object->CreateCopy();
    if (copy == nullptr) {
        throw UndoMessages::kSnapshotTypeMismatch;
    }
    copy->SetFirstChild(nullptr);
    copy->SetLastChild(nullptr);
    copy->SetParent(nullptr);
    copy->SetPrevious(nullptr);
    copy->SetNext(nullptr);
    copy->SetManager(nullptr);
    if (!(copy->GetTypeKey() == object->GetTypeKey())) {
        delete copy;
        throw UndoMessages::kSnapshotTypeMismatch;
    }
    return copy;
}

}  // namespace

// ---------------------------------------------------------------- Root

Pelago2UndoCommandRoot::Pelago2UndoCommandRoot(Pelago2UndoManager* manager) : IPelago2UndoCommand(nullptr) {
    SetUndoManager(manager);
}

// ---------------------------------------------------------------- Create

Pelago2UndoCommandCreate::Pelago2UndoCommandCreate(Pelago2Object* target, Pelago2Object* parent,
                                                   Pelago2Object* previous, Pelago2Object* next)
    : IPelago2UndoCommand(target), parentObject_(parent), previousObject_(previous), nextObject_(next) {}

Pelago2UndoCommandCreate::Pelago2UndoCommandCreate(Pelago2Object* target, Pelago2Object* parent)
    : IPelago2UndoCommand(target),
      parentObject_(parent),
      previousObject_(parent != nullptr ? parent->GetLastChild() : nullptr),
      nextObject_(target != nullptr ? target->GetNext() : nullptr) {}

Pelago2UndoCommandCreate::~Pelago2UndoCommandCreate() {
    if (!done_) {
        Pelago2Object* target = target_;
        target_ = nullptr;
        DestroyDetached(target);
    }
}

void Pelago2UndoCommandCreate::Redo() {
    InsertAfter(target_, parentObject_, previousObject_);
    MarkDone();
}

void Pelago2UndoCommandCreate::Undo() {
    if (GetUndoManager() != nullptr) {
        GetUndoManager()->NotifyDeleting(this);
    }
    Remove(target_);
    MarkUndone();
}

Pelago2Object* Pelago2UndoCommandCreate::GetDeletionParent() const {
    return done_ ? parentObject_ : nullptr;
}

// ---------------------------------------------------------------- Delete

Pelago2UndoCommandDelete::Pelago2UndoCommandDelete(Pelago2Object* target)
    : IPelago2UndoCommand(target),
      parentObject_(target != nullptr ? target->GetParent() : nullptr),
      previousObject_(target != nullptr ? target->GetPrevious() : nullptr),
      nextObject_(target != nullptr ? target->GetNext() : nullptr) {}

Pelago2UndoCommandDelete::~Pelago2UndoCommandDelete() {
    if (done_) {
        Pelago2Object* target = target_;
        target_ = nullptr;
        DestroyDetached(target);
    }
}

void Pelago2UndoCommandDelete::Redo() {
    if (GetUndoManager() != nullptr) {
        GetUndoManager()->NotifyDeleting(this);
    }
    Remove(target_);
    MarkDone();
}

void Pelago2UndoCommandDelete::Undo() {
    InsertAfter(target_, parentObject_, previousObject_);
    MarkUndone();
}

Pelago2Object* Pelago2UndoCommandDelete::GetDeletionParent() const {
    return done_ ? nullptr : parentObject_;
}

// ---------------------------------------------------------------- Move

Pelago2UndoCommandMove::Pelago2UndoCommandMove(Pelago2Object* newParent, Pelago2Object* before,
                                               Pelago2Object* target)
    : IPelago2UndoCommand(target), newParent_(newParent) {
    if (target != nullptr) {
        oldParent_ = target->GetParent();
        oldPrevious_ = target->GetPrevious();
    }
    newPrevious_ = before != nullptr ? before->GetPrevious() : nullptr;
    // Moving in front of the direct successor keeps the target where it is.
    if (newParent_ == oldParent_ && newPrevious_ == target) {
        newPrevious_ = oldPrevious_;
    }
}

Pelago2UndoCommandMove::Pelago2UndoCommandMove(Pelago2Object* newParent, Pelago2Object* target)
    : IPelago2UndoCommand(target), newParent_(newParent) {
    if (target != nullptr) {
        oldParent_ = target->GetParent();
        oldPrevious_ = target->GetPrevious();
    }
    newPrevious_ = newParent != nullptr ? newParent->GetLastChild() : nullptr;
    if (newParent_ == oldParent_ && newPrevious_ == target) {
        newPrevious_ = oldPrevious_;
    }
}

void Pelago2UndoCommandMove::Redo() {
    if (target_ != nullptr) {
        Pelago2Object::Unlink(target_);
        InsertAfter(target_, newParent_, newPrevious_);
    }
    MarkDone();
}

void Pelago2UndoCommandMove::Undo() {
    if (target_ != nullptr) {
        Pelago2Object::Unlink(target_);
        if (oldParent_ != nullptr) {
            InsertAfter(target_, oldParent_, oldPrevious_);
        } else {
            // The target was a root before the move: it becomes parentless again.
            target_->SetParent(nullptr);
        }
    }
    MarkUndone();
}

Pelago2Object* Pelago2UndoCommandMove::GetOtherParent() const {
    if (target_ != nullptr && target_->GetParent() == newParent_) {
        return oldParent_;
    }
    return newParent_;
}

// ---------------------------------------------------------------- Update

Pelago2UndoCommandUpdate::Pelago2UndoCommandUpdate(Pelago2Object* target) : IPelago2UndoCommand(target) {
    if (target != nullptr) {
        before_ = TakeSnapshot(target);
    }
}

Pelago2UndoCommandUpdate::~Pelago2UndoCommandUpdate() {
    delete after_;
    after_ = nullptr;
    delete before_;
    before_ = nullptr;
}

void Pelago2UndoCommandUpdate::Commit() {
    if (target_ == nullptr) {
        return;
    }
    Pelago2Object* snapshot = TakeSnapshot(target_);
    delete after_;
    after_ = snapshot;
}

void Pelago2UndoCommandUpdate::AddFieldName(std::string name) {
    fieldNames_.push_back(std::move(name));
}

Pelago2Object* Pelago2UndoCommandUpdate::GetPriorSnapshot() const {
    return done_ ? before_ : after_;
}

void Pelago2UndoCommandUpdate::CopySnapshotIntoTarget(const Pelago2Object* snapshot, const char* operation) {
    if (target_ == nullptr || snapshot == nullptr) {
        return;
    }
    Pelago2Object* const target = target_;
    Pelago2Object* const parent = target->GetParent();
    Pelago2Object* const previous = target->GetPrevious();
    Pelago2Object* const lastChild = target->GetLastChild();
    Pelago2Object* const next = target->GetNext();
    Pelago2Object* const firstChild = target->GetFirstChild();
    // Only a root carries its own manager link; a child's link is null.
    Pelago2Manager* const manager = parent == nullptr ? target->GetManager() : nullptr;
    const std::string oldName = target->GetName();

    if (!target->CopyValuesFrom(snapshot)) {
        std::printf(UndoMessages::kErrorLineFormat, UndoMessages::kUpdateCommandSource, operation, __LINE__,
                    UndoMessages::kFailedToCopyParameters, snapshot->GetPath().c_str());
    }
    // Keep the target's place in the tree whatever the value copy did.
    if (target->GetParent() != parent) {
        target->SetParent(parent);
    }
    if (target->GetPrevious() != previous) {
        target->SetPrevious(previous);
    }
    if (target->GetLastChild() != lastChild) {
        target->SetLastChild(lastChild);
    }
    if (target->GetNext() != next) {
        target->SetNext(next);
    }
    if (target->GetFirstChild() != firstChild) {
        target->SetFirstChild(firstChild);
    }
    if (parent == nullptr) {
        target->SetManager(manager);
    } else {
        target->SetManager(nullptr);
    }
    // A changed name changes the paths of the whole subtree; setting it again
    // marks those caches stale.
    if (target->GetName() != oldName) {
        std::string name = target->GetName();
        target->SetName(std::move(name));
    }
}

void Pelago2UndoCommandUpdate::Redo() {
    CopySnapshotIntoTarget(after_, UndoMessages::kUpdateRedoOperation);
    MarkDone();
}

void Pelago2UndoCommandUpdate::Undo() {
    CopySnapshotIntoTarget(before_, UndoMessages::kUpdateUndoOperation);
    MarkUndone();
}

// ---------------------------------------------------------------- Group

Pelago2UndoCommandGroup::Pelago2UndoCommandGroup() : IPelago2UndoCommand(nullptr) {}

// A child already in the wanted state is skipped: after a step that failed
// half way (a throwing listener), the next Redo or Undo of the group completes
// it instead of applying a change twice.
void Pelago2UndoCommandGroup::Redo() {
    MarkDone();
    for (IPelago2UndoCommand* child = GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (!child->IsDone()) {
            child->Redo();
        }
    }
}

void Pelago2UndoCommandGroup::Undo() {
    MarkUndone();
    for (IPelago2UndoCommand* child = GetLastChild(); child != nullptr; child = child->GetPrevious()) {
        if (child->IsDone()) {
            child->Undo();
        }
    }
}

void Pelago2UndoCommandGroup::Commit() {
    for (IPelago2UndoCommand* child = GetFirstChild(); child != nullptr; child = child->GetNext()) {
        child->Commit();
    }
}

}  // namespace Vyrco::Pelago::Undo
