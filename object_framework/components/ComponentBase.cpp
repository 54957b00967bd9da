#include "object_framework/components/ComponentBase.h"

#include <algorithm>

#include "object_framework/components/ComponentManager.h"

namespace Vyrco::Core {

using namespace Vyrco::Pelago;

ComponentBase::ComponentBase() = default;

ComponentBase::~ComponentBase() {
    if (manager_ != nullptr) {
        ComponentManager* old = manager_;
        manager_ = nullptr;
        old->UnregisterComponent(this);
    }
}

void ComponentBase::SetManager(ComponentManager* manager) {
    if (manager == manager_) {
        return;
    }
    if (manager_ != nullptr) {
        ComponentManager* old = manager_;
        // Store the new value first: the old manager's unregister calls back
        // SetManager(nullptr), which must not find the old manager again.
        manager_ = manager;
        old->UnregisterComponent(this);
    }
    manager_ = manager;
}

void ComponentBase::AddNotifySender(ComponentBase* sender) {
    if (sender == this) {
        return;
    }
    std::lock_guard<std::mutex> lock(notifySendersMutex_);
    if (std::find(notifySenders_.begin(), notifySenders_.end(), sender) == notifySenders_.end()) {
        notifySenders_.push_back(sender);
    }
}

void ComponentBase::RemoveNotifySender(ComponentBase* sender) {
    if (sender == this) {
        return;
    }
    std::lock_guard<std::mutex> lock(notifySendersMutex_);
    auto it = std::find(notifySenders_.begin(), notifySenders_.end(), sender);
    if (it != notifySenders_.end()) {
        notifySenders_.erase(it);
    }
}

bool ComponentBase::IsNotifySender(ComponentBase* sender) const {
    std::lock_guard<std::mutex> lock(notifySendersMutex_);
    return std::find(notifySenders_.begin(), notifySenders_.end(), sender) != notifySenders_.end();
}

void ComponentBase::ReceiveReflesh(ComponentBase* sender, Pelago2Object* object) {
    if (Hears(sender, NotifyMask::kReflesh)) {
        OnReflesh(sender, object);
    }
}

void ComponentBase::ReceiveSelectedObjects(ComponentBase* sender, SelectedObjectsEventArgs* args) {
    if (Hears(sender, NotifyMask::kSelectedObjects)) {
        OnSelectedObjects(sender, args);
    }
}

void ComponentBase::ReceiveMouseDoubleClick(ComponentBase* sender, MouseDoubleClickEventArgs* args) {
    if (Hears(sender, NotifyMask::kMouseDoubleClick)) {
        OnMouseDoubleClick(sender, args);
    }
}

void ComponentBase::ReceiveCreateObjects(ComponentBase* sender, CreateObjectsEventArgs* args) {
    if (Hears(sender, NotifyMask::kCreateObjects)) {
        OnCreateObjects(sender, args);
    }
}

void ComponentBase::ReceiveDeletingObjects(ComponentBase* sender, DeletingObjectsEventArgs* args) {
    if (Hears(sender, NotifyMask::kDeletingObjects)) {
        OnDeletingObjects(sender, args);
    }
}

void ComponentBase::ReceiveDeleteObjects(ComponentBase* sender, DeleteObjectsEventArgs* args) {
    if (Hears(sender, NotifyMask::kDeleteObjects)) {
        OnDeleteObjects(sender, args);
    }
}

void ComponentBase::ReceiveMoveObjects(ComponentBase* sender, MoveObjectsEventArgs* args) {
    if (Hears(sender, NotifyMask::kMoveObjects)) {
        OnMoveObjects(sender, args);
    }
}

void ComponentBase::ReceiveUpdateObjects(ComponentBase* sender, UpdateObjectsEventArgs* args) {
    if (Hears(sender, NotifyMask::kUpdateObjects)) {
        OnUpdateObjects(sender, args);
    }
}

void ComponentBase::ReceiveUndoHistoryPositionChanged() {
    if (notifyMask_.Has(NotifyMask::kUndoHistoryPositionChanged)) {
        OnUndoHistoryPositionChanged();
    }
}

void ComponentBase::OnReflesh(ComponentBase*, Pelago2Object*) {}
void ComponentBase::OnSelectedObjects(ComponentBase*, SelectedObjectsEventArgs*) {}
void ComponentBase::OnMouseDoubleClick(ComponentBase*, MouseDoubleClickEventArgs*) {}
void ComponentBase::OnCreateObjects(ComponentBase*, CreateObjectsEventArgs*) {}
void ComponentBase::OnDeletingObjects(ComponentBase*, DeletingObjectsEventArgs*) {}
void ComponentBase::OnDeleteObjects(ComponentBase*, DeleteObjectsEventArgs*) {}
void ComponentBase::OnMoveObjects(ComponentBase*, MoveObjectsEventArgs*) {}
void ComponentBase::OnUpdateObjects(ComponentBase*, UpdateObjectsEventArgs*) {}
void ComponentBase::OnUndoHistoryPositionChanged() {}

}  // namespace Vyrco::Core
