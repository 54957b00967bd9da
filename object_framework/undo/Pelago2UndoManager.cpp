#include "object_framework/undo/Pelago2UndoManager.h"

#include <iostream>
#include <string>

#include "object_framework/messages/UndoMessages.h"
#include "object_framework/objects/Pelago2Manager.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/undo/Pelago2UndoCommands.h"

namespace Vyrco::Pelago::Undo {

namespace {

// Resets the running state when a command's Undo or Redo throws, so that the
// history stays usable and CanUndo/CanRedo keep answering.
class RunningStateGuard {
public:
    RunningStateGuard(int& state, int value) : state_(state) { state_ = value; }
    ~RunningStateGuard() { state_ = 0; }
    RunningStateGuard(const RunningStateGuard&) = delete;
    RunningStateGuard& operator=(const RunningStateGuard&) = delete;

private:
    int& state_;
};

// Whether any command below `command` has the done flag `done`.
bool AnyChildIn(const IPelago2UndoCommand* command, bool done) {
    for (const IPelago2UndoCommand* child = command->GetFirstChild(); child != nullptr;
         child = child->GetNext()) {
        if (child->IsDone() == done || AnyChildIn(child, done))
            return true;
    }
    return false;
}

}  // namespace

Pelago2UndoManager::Pelago2UndoManager(Pelago2Manager* owner)
    : root_(new Pelago2UndoCommandRoot(this)), owner_(owner) {}

Pelago2UndoManager::~Pelago2UndoManager() {
    owner_ = nullptr;
    listener_ = nullptr;
    if (openGroup_ != nullptr) {
        openGroup_->Release();
        openGroup_ = nullptr;
    }
    groupDepth_ = 0;
    for (IPelago2UndoCommand* command : discardList_) {
        command->Release();
    }
    discardList_.clear();
    history_.clear();
    root_->Release();
    root_ = nullptr;
    currentCommand_ = nullptr;
    redoCommand_ = nullptr;
}

void Pelago2UndoManager::AddCommand(IPelago2UndoCommand* command, bool closingGroup) {
    if (command == nullptr) {
        return;
    }
    if (runningState_ != kIdle) {
        const Pelago2Object* target = command->GetTarget();
        std::cerr << UndoMessages::kExceptionPrefix << UndoMessages::kUndoManagerSource
                  << UndoMessages::kLinePrefix << __LINE__ << UndoMessages::kRecordWhileRunning
                  << command->GetTypeName() << UndoMessages::kTargetNameLabel
                  << (target != nullptr ? target->GetName() : std::string()) << '\n';
        throw UndoMessages::kRecordWhileRunningThrown;
    }
    if (owner_ != nullptr && !closingGroup && owner_->IsUpdating() && !IsGroupOpen()) {
        std::cerr << UndoMessages::kWarningPrefix << UndoMessages::kUndoManagerSource
                  << UndoMessages::kLinePrefix << __LINE__ << UndoMessages::kUngroupedWhileUpdating << '\n';
    }
    TrackOwnership(command);
    if (IsGroupOpen()) {
        openGroup_->AddChild(command);
        return;
    }
    if (!history_.empty() && currentCommand_ != history_.back()) {
        IPelago2UndoCommand* firstUndone =
            currentCommand_ != nullptr ? currentCommand_->next_ : history_.front();
        DiscardCommands(firstUndone, history_.back());
    }
    BindManager(command, this);
    history_.push_back(command);
    root_->AddChild(command);
    currentCommand_ = command;
    redoCommand_ = nullptr;
    if (command->GetType() != IPelago2UndoCommand::kGroup) {
        SendChangeHistory();
    }
}

void Pelago2UndoManager::DiscardCommands(IPelago2UndoCommand* first, IPelago2UndoCommand* last) {
    if (first == nullptr || last == nullptr) {
        return;
    }
    // Move the range [first, last] of the sequence to the discard list.
    auto begin = history_.begin();
    while (begin != history_.end() && *begin != first) {
        ++begin;
    }
    auto end = begin;
    while (end != history_.end()) {
        discardList_.push_back(*end);
        if (*end == last) {
            ++end;
            break;
        }
        ++end;
    }
    history_.erase(begin, end);

    // Unlink the same range from the root's child list.
    IPelago2UndoCommand* previous = first->previous_;
    IPelago2UndoCommand* next = last->next_;
    if (root_->lastChild_ == last) {
        root_->lastChild_ = previous;
    }
    if (root_->firstChild_ == first) {
        root_->firstChild_ = next;
    }
    if (previous != nullptr) {
        previous->next_ = next;
    }
    if (next != nullptr) {
        next->previous_ = previous;
    }
    first->previous_ = nullptr;
    last->next_ = nullptr;
    for (IPelago2UndoCommand* cut = first; cut != nullptr; cut = cut->next_) {
        cut->parent_ = nullptr;
    }
}

void Pelago2UndoManager::BindManager(IPelago2UndoCommand* command, Pelago2UndoManager* manager) {
    command->undoManager_ = manager;
    for (IPelago2UndoCommand* child = command->firstChild_; child != nullptr; child = child->next_) {
        BindManager(child, manager);
    }
}

void Pelago2UndoManager::BeginGroup(const char* name) {
    if (groupDepth_ <= 0 || openGroup_ == nullptr) {
        if (openGroup_ == nullptr) {
            openGroup_ = new Pelago2UndoCommandGroup();
            openGroup_->SetName(name);
        }
        groupDepth_ = 1;
        return;
    }
    ++groupDepth_;
}

void Pelago2UndoManager::EndGroup() {
    if (groupDepth_ <= 0) {
        // Unmatched: nothing is open, and the depth must not go negative, or
        // later Begin/End pairs would stop grouping.
        groupDepth_ = 0;
        return;
    }
    --groupDepth_;
    if (groupDepth_ != 0) {
        return;
    }
    Pelago2UndoCommandGroup* group = openGroup_;
    openGroup_ = nullptr;
    if (group != nullptr && !group->HasChildren()) {
        group->Release();
        group = nullptr;
    }
    if (group != nullptr) {
        try {
            group->Commit();
            AddCommand(group, true);
        } catch (...) {
            // A refused or failed close must not leave a group open or leak it.
            // Its commands are all done: they own only objects already outside
            // the tree (deleted ones), which go with them.
            UntrackOwnership(group);
            group->Release();
            throw;
        }
        Pelago2UndoRedoGroupNotifyArgs closed(nullptr, Pelago2UndoRedoNotifyArgs::kGroupClosed);
        Send(closed);
        SendChangeHistory();
        return;
    }
    Pelago2UndoRedoGroupNotifyArgs closed(nullptr, Pelago2UndoRedoNotifyArgs::kGroupClosed);
    Send(closed);
}

IPelago2UndoCommand* Pelago2UndoManager::GetOpenGroup() const {
    return openGroup_;
}

IPelago2UndoCommand* Pelago2UndoManager::HalfUndoneGroup() const {
    IPelago2UndoCommand* group = redoCommand_;
    if (group != nullptr && group->GetType() == IPelago2UndoCommand::kGroup && !group->IsDone() &&
        AnyChildIn(group, true))
        return group;
    return nullptr;
}

IPelago2UndoCommand* Pelago2UndoManager::HalfRedoneGroup() const {
    IPelago2UndoCommand* group = currentCommand_;
    if (group != nullptr && group->GetType() == IPelago2UndoCommand::kGroup && group->IsDone() &&
        AnyChildIn(group, false))
        return group;
    return nullptr;
}

bool Pelago2UndoManager::CanUndo() const {
    return runningState_ == kIdle &&
           ((currentCommand_ != nullptr && currentCommand_->IsDone()) || HalfUndoneGroup() != nullptr);
}

bool Pelago2UndoManager::CanRedo() const {
    return runningState_ == kIdle &&
           ((redoCommand_ != nullptr && !redoCommand_->IsDone()) || HalfRedoneGroup() != nullptr);
}

void Pelago2UndoManager::Undo() {
    if (!CanUndo()) {
        return;
    }
    if (IPelago2UndoCommand* group = HalfUndoneGroup()) {
        // The cursor already stands behind it; the group skips the children
        // that are undone and undoes the rest.
        {
            RunningStateGuard guard(runningState_, kUndoing);
            group->Undo();
        }
        SendChangeHistory();
        return;
    }
    IPelago2UndoCommand* command = currentCommand_;
    try {
        RunningStateGuard guard(runningState_, kUndoing);
        command->Undo();
    } catch (...) {
        // A listener or command failed after the step had begun. Once the
        // command reports itself undone, the cursor follows, so that the done
        // flags before and after the cursor stay true to the tree (a group
        // left half undone is completed by the next Redo or Undo of it).
        if (!command->IsDone()) {
            redoCommand_ = command;
            currentCommand_ = command->previous_;
        }
        throw;
    }
    redoCommand_ = command;
    currentCommand_ = command->previous_;
    SendChangeHistory();
}

void Pelago2UndoManager::Redo() {
    if (!CanRedo()) {
        return;
    }
    if (IPelago2UndoCommand* group = HalfRedoneGroup()) {
        {
            RunningStateGuard guard(runningState_, kRedoing);
            group->Redo();
        }
        SendChangeHistory();
        return;
    }
    IPelago2UndoCommand* command = redoCommand_;
    try {
        RunningStateGuard guard(runningState_, kRedoing);
        command->Redo();
    } catch (...) {
        if (command->IsDone()) {
            currentCommand_ = command;
            redoCommand_ = command->next_;
        }
        throw;
    }
    currentCommand_ = command;
    redoCommand_ = command->next_;
    SendChangeHistory();
}

void Pelago2UndoManager::Clear(bool keepGroupDepth) {
    const int rememberedDepth = IsGroupOpen() ? groupDepth_ : 0;
    for (IPelago2UndoCommand* command : discardList_) {
        command->Release();
    }
    discardList_.clear();
    bool changed = false;
    if (!history_.empty()) {
        history_.clear();
        changed = true;
    }
    if (root_->HasChildren()) {
        root_->DeleteChildren();
        changed = true;
    }
    // The dropped group is never undone or redone again; releasing it frees
    // the objects its undone creations and done deletions hold.
    if (openGroup_ != nullptr) {
        openGroup_->Release();
        openGroup_ = nullptr;
    }
    ownedObjects_.clear();
    currentCommand_ = nullptr;
    redoCommand_ = nullptr;
    groupDepth_ = 0;
    if (changed) {
        SendChangeHistory();
    }
    if (keepGroupDepth && rememberedDepth > 0) {
        BeginGroup(nullptr);
        groupDepth_ = rememberedDepth;
    }
}

void Pelago2UndoManager::Resume() {
    if (suspendCounter_ <= 0) {
        std::cerr << UndoMessages::kResumeBelowZero << (suspendCounter_ - 1);
        suspendCounter_ = 0;
        return;
    }
    --suspendCounter_;
}

void Pelago2UndoManager::TrackOwnership(IPelago2UndoCommand* command) {
    if (command == nullptr) {
        return;
    }
    switch (command->GetType()) {
        case IPelago2UndoCommand::kCreate:
            // An undone creation holds its object outside the tree.
            if (command->GetTarget() != nullptr) {
                if (command->IsDone()) {
                    ownedObjects_.erase(command->GetTarget());
                } else {
                    ownedObjects_.insert(command->GetTarget());
                }
            }
            break;
        case IPelago2UndoCommand::kDelete:
            // A done deletion holds its object outside the tree.
            if (command->GetTarget() != nullptr) {
                if (command->IsDone()) {
                    ownedObjects_.insert(command->GetTarget());
                } else {
                    ownedObjects_.erase(command->GetTarget());
                }
            }
            break;
        default:
            // Groups: their children report their own steps.
            break;
    }
}

void Pelago2UndoManager::UntrackOwnership(IPelago2UndoCommand* command) {
    if (command == nullptr) {
        return;
    }
    const int type = command->GetType();
    if ((type == IPelago2UndoCommand::kCreate || type == IPelago2UndoCommand::kDelete) &&
        command->GetTarget() != nullptr) {
        ownedObjects_.erase(command->GetTarget());
    }
    for (IPelago2UndoCommand* child = command->firstChild_; child != nullptr; child = child->next_) {
        UntrackOwnership(child);
    }
}

bool Pelago2UndoManager::OwnsObject(const Pelago2Object* object) const {
    return object != nullptr && ownedObjects_.count(object) != 0;
}

void Pelago2UndoManager::SetListener(Listener&& listener) {
    listener_ = std::move(listener);
}

void Pelago2UndoManager::Send(Pelago2UndoRedoNotifyArgs& args) {
    if (listener_) {
        listener_(&args);
    }
}

void Pelago2UndoManager::SendChangeHistory() {
    if (listener_) {
        Pelago2UndoRedoNotifyChangeHistory args;
        listener_(&args);
    }
}

void Pelago2UndoManager::NotifyRedone(IPelago2UndoCommand* command) {
    TrackOwnership(command);
    if (!listener_ || command == nullptr) {
        return;
    }
    switch (command->GetType()) {
        case IPelago2UndoCommand::kCreate: {
            Pelago2UndoRedoCreateNotifyArgs args(command->GetTarget());
            Send(args);
            break;
        }
        case IPelago2UndoCommand::kDelete: {
            Pelago2UndoRedoDeleteNotifyArgs args(
                command->GetTarget(), static_cast<Pelago2UndoCommandDelete*>(command)->GetDeletionParent());
            Send(args);
            break;
        }
        case IPelago2UndoCommand::kMove: {
            Pelago2UndoRedoMoveNotifyArgs args(
                command->GetTarget(), static_cast<Pelago2UndoCommandMove*>(command)->GetOtherParent());
            Send(args);
            break;
        }
        case IPelago2UndoCommand::kUpdate: {
            auto* update = static_cast<Pelago2UndoCommandUpdate*>(command);
            Pelago2UndoRedoUpdateNotifyArgs args(command->GetTarget(), update->GetFieldNames(),
                                                 update->GetPriorSnapshot());
            Send(args);
            break;
        }
        default:
            break;
    }
}

void Pelago2UndoManager::NotifyUndone(IPelago2UndoCommand* command) {
    TrackOwnership(command);
    if (!listener_ || command == nullptr) {
        return;
    }
    switch (command->GetType()) {
        case IPelago2UndoCommand::kCreate: {
            Pelago2UndoRedoDeleteNotifyArgs args(
                command->GetTarget(), static_cast<Pelago2UndoCommandCreate*>(command)->GetDeletionParent());
            Send(args);
            break;
        }
        case IPelago2UndoCommand::kDelete: {
            Pelago2UndoRedoCreateNotifyArgs args(command->GetTarget());
            Send(args);
            break;
        }
        case IPelago2UndoCommand::kMove:
        case IPelago2UndoCommand::kUpdate:
            NotifyRedone(command);
            break;
        default:
            break;
    }
}

void Pelago2UndoManager::NotifyDeleting(Pelago2UndoCommandDelete* command) {
    if (listener_ && command != nullptr) {
        Pelago2UndoRedoDeletingNotifyArgs args(command->GetTarget());
        Send(args);
    }
}

void Pelago2UndoManager::NotifyDeleting(Pelago2UndoCommandCreate* command) {
    if (listener_ && command != nullptr) {
        Pelago2UndoRedoDeletingNotifyArgs args(command->GetTarget());
        Send(args);
    }
}

void Pelago2UndoManager::CollectCommandsOfType(std::vector<IPelago2UndoCommand*>& out,
                                               IPelago2UndoCommand* command, int type) {
    if (command == nullptr) {
        return;
    }
    if (command->GetType() == type) {
        out.push_back(command);
    }
    for (IPelago2UndoCommand* child = command->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        CollectCommandsOfType(out, child, type);
    }
}

bool Pelago2UndoManager::ContainsCommandOfType(IPelago2UndoCommand* command, int type) {
    if (command == nullptr) {
        return false;
    }
    if (command->GetType() == type) {
        return true;
    }
    for (IPelago2UndoCommand* child = command->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (ContainsCommandOfType(child, type)) {
            return true;
        }
    }
    return false;
}

void Pelago2UndoManager::FillRedoChangeList(Pelago2UndoRedoGroupNotifyArgs* list,
                                            IPelago2UndoCommand* command) {
    if (list == nullptr || command == nullptr) {
        return;
    }
    switch (command->GetType()) {
        case IPelago2UndoCommand::kCreate:
            list->AddChange(new Pelago2UndoRedoNotifyCreateObject(command->GetTarget()));
            break;
        case IPelago2UndoCommand::kDelete:
            list->AddChange(new Pelago2UndoRedoNotifyDeleteObject(
                command->GetTarget(), static_cast<Pelago2UndoCommandDelete*>(command)->GetDeletionParent()));
            break;
        case IPelago2UndoCommand::kMove:
            list->AddChange(new Pelago2UndoRedoNotifyMoveObject(
                command->GetTarget(), static_cast<Pelago2UndoCommandMove*>(command)->GetOtherParent()));
            break;
        case IPelago2UndoCommand::kUpdate: {
            auto* update = static_cast<Pelago2UndoCommandUpdate*>(command);
            list->AddChange(new Pelago2UndoRedoNotifyUpdateObject(
                command->GetTarget(), update->GetFieldNames(), update->GetPriorSnapshot()));
            break;
        }
        case IPelago2UndoCommand::kGroup:
            for (IPelago2UndoCommand* child = command->GetFirstChild(); child != nullptr;
                 child = child->GetNext()) {
                FillRedoChangeList(list, child);
            }
            break;
        default:
            break;
    }
}

void Pelago2UndoManager::FillUndoChangeList(Pelago2UndoRedoGroupNotifyArgs* list,
                                            IPelago2UndoCommand* command) {
    if (list == nullptr || command == nullptr) {
        return;
    }
    switch (command->GetType()) {
        case IPelago2UndoCommand::kCreate:
            list->AddChange(new Pelago2UndoRedoNotifyDeleteObject(
                command->GetTarget(), static_cast<Pelago2UndoCommandCreate*>(command)->GetDeletionParent()));
            break;
        case IPelago2UndoCommand::kDelete:
            list->AddChange(new Pelago2UndoRedoNotifyCreateObject(command->GetTarget()));
            break;
        case IPelago2UndoCommand::kMove:
        case IPelago2UndoCommand::kUpdate:
            FillRedoChangeList(list, command);
            break;
        case IPelago2UndoCommand::kGroup:
            for (IPelago2UndoCommand* child = command->GetLastChild(); child != nullptr;
                 child = child->GetPrevious()) {
                FillUndoChangeList(list, child);
            }
            break;
        default:
            break;
    }
}

}  // namespace Vyrco::Pelago::Undo
