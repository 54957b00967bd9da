#include "object_framework/undo/IPelago2UndoCommand.h"

#include "object_framework/messages/UndoMessages.h"
#include "object_framework/undo/Pelago2UndoManager.h"

namespace Vyrco::Pelago::Undo {

IPelago2UndoCommand::IPelago2UndoCommand(Pelago2Object* target) : target_(target) {}

IPelago2UndoCommand::~IPelago2UndoCommand() = default;

void IPelago2UndoCommand::ReleaseWithChildren() {
    undoManager_ = nullptr;
    DeleteChildren();
    delete this;
}

void IPelago2UndoCommand::Release() {
    ReleaseWithChildren();
}

void IPelago2UndoCommand::Commit() {}

void IPelago2UndoCommand::ReleaseUnrecorded() {
    // A done Delete or undone Create would destroy its target; an unrecorded
    // command owns no object, so forget the target first.
    target_ = nullptr;
    Release();
}

void IPelago2UndoCommand::AddChild(IPelago2UndoCommand* command) {
    if (command == nullptr) {
        return;
    }
    command->parent_ = this;
    command->previous_ = lastChild_;
    command->next_ = nullptr;
    if (lastChild_ != nullptr) {
        lastChild_->next_ = command;
    } else {
        firstChild_ = command;
    }
    lastChild_ = command;
    command->undoManager_ = undoManager_;
}

void IPelago2UndoCommand::DeleteChildren() {
    IPelago2UndoCommand* child = firstChild_;
    firstChild_ = nullptr;
    lastChild_ = nullptr;
    while (child != nullptr) {
        // Read the link first: Release destroys the child.
        IPelago2UndoCommand* next = child->next_;
        child->Release();
        child = next;
    }
}

void IPelago2UndoCommand::SetName(const char* text) {
    if (text != nullptr && *text != '\0') {
        name_ = text;
    }
}

void IPelago2UndoCommand::MarkDone() {
    done_ = true;
    if (undoManager_ != nullptr) {
        undoManager_->NotifyRedone(this);
    }
}

void IPelago2UndoCommand::MarkUndone() {
    done_ = false;
    if (undoManager_ != nullptr) {
        undoManager_->NotifyUndone(this);
    }
}

IPelago2UndoCommand* IPelago2UndoCommand::FindChild(int type, const Pelago2Object* target) const {
    for (IPelago2UndoCommand* child = firstChild_; child != nullptr; child = child->next_) {
        if (child->GetType() == type && child->target_ == target) {
            return child;
        }
    }
    return nullptr;
}

const char* IPelago2UndoCommand::TypeName(int type) {
    switch (type) {
        case kRoot:
            return UndoMessages::kTypeRoot;
        case kCreate:
            return UndoMessages::kTypeCreate;
        case kDelete:
            return UndoMessages::kTypeDelete;
        case kMove:
            return UndoMessages::kTypeMove;
        case kUpdate:
            return UndoMessages::kTypeUpdate;
        case kGroup:
            return UndoMessages::kTypeGroup;
        default:
            return UndoMessages::kTypeNone;
    }
}

}  // namespace Vyrco::Pelago::Undo
