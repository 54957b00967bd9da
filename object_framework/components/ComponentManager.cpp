#include "object_framework/components/ComponentManager.h"

#include <algorithm>
#include <iostream>
#include <memory>

#include "object_framework/components/ComponentBase.h"
#include "object_framework/messages/ComponentMessages.h"
#include "object_framework/objects/Pelago2Manager.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/undo/Pelago2UndoManager.h"
#include "object_framework/undo/Pelago2UndoRedoNotifyArgs.h"

namespace Vyrco::Core {

using namespace Vyrco::Pelago;
using namespace Vyrco::Pelago::Undo;

namespace {

// True when candidate is object or lies below it (parent links of removed
// objects stay in place, so this also works for a subtree just cut off).
bool IsSelfOrDescendant(const Pelago2Object* candidate, const Pelago2Object* object) {
    for (const Pelago2Object* walk = candidate; walk != nullptr; walk = walk->GetParent()) {
        if (walk == object) {
            return true;
        }
    }
    return false;
}

}  // namespace

ComponentManager::ComponentManager() = default;

ComponentManager::~ComponentManager() {
    ComponentManager::Terminate();
}

void ComponentManager::Initialize() {
    DetachAllComponents();
    ClearDeferredNotifyEvents();
    if (pelagoManager_ != nullptr) {
        // Nothing may keep using the earlier tree: forget pointers into it.
        selectedObjects_.clear();
        clipboardObjects_.clear();
        pelagoManager_->Destroy();
        pelagoManager_ = nullptr;
    }
    pelagoManager_ = Pelago2Manager::CreateInstance();
    pelagoManager_->GetUndoManager()->SetListener(
        [this](Pelago2UndoRedoNotifyArgs* args) { OnUndoRedoNotify(args); });
    notifyEventHook_ = nullptr;
}

void ComponentManager::Terminate() {
    DetachAllComponents();
    ClearDeferredNotifyEvents();
    selectedObjects_.clear();
    clipboardObjects_.clear();
    if (pelagoManager_ != nullptr) {
        Pelago2Manager* manager = pelagoManager_;
        pelagoManager_ = nullptr;
        manager->Destroy();
    }
}

ComponentManager* ComponentManager::Create() {
    auto* manager = new ComponentManager();
    manager->Initialize();
    return manager;
}

void ComponentManager::Destroy() {
    Terminate();
    delete this;
}

// ---------------------------------------------------------------- components

void ComponentManager::DetachAllComponents() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // The components outlive the list; they must not keep calling a manager
    // that forgot them (or that is about to be destroyed).
    for (ComponentBase* component : components_) {
        if (component != nullptr && component->manager_ == this) {
            component->manager_ = nullptr;
        }
    }
    components_.clear();
    ++removalGeneration_;
}

bool ComponentManager::IsListed(ComponentBase* component) const {
    return std::find(components_.begin(), components_.end(), component) != components_.end();
}

void ComponentManager::RegisterComponent(ComponentBase* component) {
    if (component == nullptr) {
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    component->SetManager(this);
    if (!IsListed(component)) {
        components_.push_back(component);
    }
}

void ComponentManager::UnregisterComponent(ComponentBase* component) {
    if (component == nullptr) {
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto it = std::find(components_.begin(), components_.end(), component);
    if (it == components_.end()) {
        return;
    }
    components_.erase(it);
    ++removalGeneration_;
    component->SetManager(nullptr);
}

void ComponentManager::UnregisterComponent(const std::string& objectName) {
    if (objectName.empty()) {
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    for (auto it = components_.begin(); it != components_.end(); ++it) {
        if (*it != nullptr && (*it)->GetObjectName() == objectName) {
            ComponentBase* component = *it;
            components_.erase(it);
            ++removalGeneration_;
            component->SetManager(nullptr);
            return;
        }
    }
}

std::vector<ComponentBase*> ComponentManager::GetComponents() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return components_;
}

template <class F>
void ComponentManager::ForEachComponent(F&& visit) {
    // Walk a copy: a handler may register or unregister components. One that
    // left the list during the walk is skipped (it may be destroyed by now);
    // one that joined waits for the next notification.
    const std::vector<ComponentBase*> snapshot = components_;
    const std::uint64_t generation = removalGeneration_;
    for (ComponentBase* component : snapshot) {
        if (component == nullptr) {
            continue;
        }
        if (removalGeneration_ != generation && !IsListed(component)) {
            continue;
        }
        visit(component);
    }
}

void ComponentManager::ForEachRegisteredComponent(const std::function<void(ComponentBase*)>& visit) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    ForEachComponent(visit);
}

// ---------------------------------------------------------------- dispatch

void ComponentManager::SetNotifyEventHook(std::function<void(INotifyEventArgs*)> hook) {
    notifyEventHook_ = std::move(hook);
}

void ComponentManager::InvokeNotifyEventHook(INotifyEventArgs* args) {
    if (notifyEventHook_) {
        notifyEventHook_(args);
    }
}

void ComponentManager::Notify(ComponentBase* sender, INotifyEventArgs* args) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (suspendCount_ != 0 || args == nullptr) {
        return;
    }
    try {
        if (auto* reflesh = dynamic_cast<RefleshEventArgs*>(args)) {
            Pelago2Object* object = reflesh->GetObject();
            ForEachComponent([&](ComponentBase* c) { c->ReceiveReflesh(sender, object); });
        } else if (auto* selected = dynamic_cast<SelectedObjectsEventArgs*>(args)) {
            ForEachComponent([&](ComponentBase* c) { c->ReceiveSelectedObjects(sender, selected); });
        } else if (auto* created = dynamic_cast<CreateObjectsEventArgs*>(args)) {
            ForEachComponent([&](ComponentBase* c) { c->ReceiveCreateObjects(sender, created); });
        } else if (auto* deleting = dynamic_cast<DeletingObjectsEventArgs*>(args)) {
            ForEachComponent([&](ComponentBase* c) { c->ReceiveDeletingObjects(sender, deleting); });
        } else if (auto* deleted = dynamic_cast<DeleteObjectsEventArgs*>(args)) {
            ForEachComponent([&](ComponentBase* c) { c->ReceiveDeleteObjects(sender, deleted); });
        } else if (auto* moved = dynamic_cast<MoveObjectsEventArgs*>(args)) {
            ForEachComponent([&](ComponentBase* c) { c->ReceiveMoveObjects(sender, moved); });
        } else if (auto* updated = dynamic_cast<UpdateObjectsEventArgs*>(args)) {
            ForEachComponent([&](ComponentBase* c) { c->ReceiveUpdateObjects(sender, updated); });
        }
        InvokeNotifyEventHook(args);
    } catch (const char* text) {
        std::cerr << ComponentMessages::kNotifyException << (text != nullptr ? text : "") << '\n';
    }
}

// ---------------------------------------------------------------- suspension and deferral

void ComponentManager::ResumeNotifyEvent() {
    if (suspendCount_ <= 0) {
        // Going below 0 would block every notification until an extra suspend.
        std::cerr << ComponentMessages::kResumeBelowZero << (suspendCount_ - 1);
        suspendCount_ = 0;
        return;
    }
    --suspendCount_;
}

void ComponentManager::EndDeferNotifyEvent() {
    --deferCount_;
    if (deferCount_ < 0) {
        deferCount_ = 0;
    }
    if (deferCount_ == 0) {
        DeliverDeferredEvents();
    }
}

void ComponentManager::ResetDeferNotifyEvent() {
    deferCount_ = 0;
    DeliverDeferredEvents();
}

void ComponentManager::QueueNotifyEvent(ComponentBase* sender, INotifyEventArgs* args) {
    std::unique_ptr<INotifyEventArgs> owned(args);
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (clearingDeferredEvents_ || owned == nullptr) {
        return;
    }
    deferredEvents_.push_back(DeferredNotifyEvent{sender, owned.get()});
    owned.release();
}

void ComponentManager::ClearDeferredNotifyEvents() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    std::vector<DeferredNotifyEvent> events = std::move(deferredEvents_);
    deferredEvents_.clear();
    clearingDeferredEvents_ = true;
    for (DeferredNotifyEvent& event : events) {
        delete event.args;
    }
    clearingDeferredEvents_ = false;
}

std::size_t ComponentManager::GetDeferredNotifyEventCount() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return deferredEvents_.size();
}

void ComponentManager::DeliverDeferredEvents() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (deferredEvents_.empty()) {
        return;
    }
    std::vector<DeferredNotifyEvent> events = std::move(deferredEvents_);
    deferredEvents_.clear();
    // The delivered argument objects are destroyed however the delivery ends.
    struct Release {
        ComponentManager& self;
        std::vector<DeferredNotifyEvent>& events;
        ~Release() {
            self.clearingDeferredEvents_ = true;
            for (DeferredNotifyEvent& event : events) {
                delete event.args;
            }
            self.clearingDeferredEvents_ = false;
        }
    } release{*this, events};
    for (DeferredNotifyEvent& event : events) {
        Notify(event.sender, event.args);
    }
}

// ---------------------------------------------------------------- senders

template <class Args, class Payload>
void ComponentManager::Send(ComponentBase* sender, Payload&& payload) {
    if (deferCount_ > 0) {
        QueueNotifyEvent(sender, new Args(std::forward<Payload>(payload)));
        return;
    }
    Args args(std::forward<Payload>(payload));
    Notify(sender, &args);
}

void ComponentManager::NotifyReflesh(ComponentBase* sender) {
    if (suspendCount_ != 0) {
        return;
    }
    Send<RefleshEventArgs>(sender, GetRootObject());
}

void ComponentManager::NotifyReflesh(ComponentBase* sender, Pelago2Object* object) {
    if (suspendCount_ != 0) {
        return;
    }
    Send<RefleshEventArgs>(sender, object);
}

void ComponentManager::NotifySelectedObjects(ComponentBase* sender, std::vector<Pelago2Object*> objects) {
    Send<SelectedObjectsEventArgs>(sender, std::move(objects));
}

void ComponentManager::NotifyCreateObjects(ComponentBase* sender, std::vector<Pelago2Object*> objects) {
    Send<CreateObjectsEventArgs>(sender, std::move(objects));
}

void ComponentManager::NotifyDeletingObjects(ComponentBase* sender, std::vector<Pelago2Object*> objects) {
    Send<DeletingObjectsEventArgs>(sender, objects);
}

void ComponentManager::NotifyDeleteObjects(ComponentBase* sender, std::vector<DeleteObjectEntry> entries) {
    Send<DeleteObjectsEventArgs>(sender, std::move(entries));
}

void ComponentManager::NotifyMoveObjects(ComponentBase* sender, std::vector<MoveObjectEntry> entries) {
    Send<MoveObjectsEventArgs>(sender, std::move(entries));
}

void ComponentManager::NotifyUpdateObjects(ComponentBase* sender, std::vector<UpdateObjectData> changes) {
    Send<UpdateObjectsEventArgs>(sender, std::move(changes));
}

void ComponentManager::NotifyMouseDoubleClick(ComponentBase* sender, std::vector<Pelago2Object*> objects) {
    MouseDoubleClickEventArgs args(std::move(objects));
    Notify(sender, &args);
}

void ComponentManager::NotifyUndoStatusChanged() {
    if (suspendCount_ != 0) {
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    ForEachComponent([](ComponentBase* c) { c->ReceiveUndoHistoryPositionChanged(); });
}

// ---------------------------------------------------------------- selection and clipboard

void ComponentManager::SetSelectedObjects(std::vector<Pelago2Object*> objects, ComponentBase* sender) {
    selectedObjects_ = objects;
    if (suspendCount_ == 0) {
        NotifySelectedObjects(sender, std::move(objects));
    }
}

void ComponentManager::SetClipboardObjects(std::vector<Pelago2Object*> objects, int mode) {
    clipboardObjects_.clear();
    if (objects.empty()) {
        clipboardMode_ = 0;
        return;
    }
    for (Pelago2Object* object : objects) {
        if (object != nullptr) {
            clipboardObjects_.emplace_back(object);
        }
    }
    clipboardMode_ = mode;
}

void ComponentManager::ForgetDeletedObject(Pelago2Object* object) {
    if (object == nullptr) {
        return;
    }
    std::erase_if(selectedObjects_, [object](Pelago2Object* s) { return IsSelfOrDescendant(s, object); });
    std::erase_if(clipboardObjects_,
                  [object](const ObjectEntry& e) { return IsSelfOrDescendant(e.GetObject(), object); });
}

// ---------------------------------------------------------------- object manager and undo

Pelago2Object* ComponentManager::GetRootObject() const {
    return pelagoManager_ != nullptr ? pelagoManager_->GetRoot() : nullptr;
}

void ComponentManager::SetRootObject(Pelago2Object* root) {
    if (pelagoManager_ != nullptr) {
        pelagoManager_->SetRoot(root);
    }
    selectedObjects_.clear();
    clipboardObjects_.clear();
}

void ComponentManager::ClearObjects() {
    selectedObjects_.clear();
    clipboardObjects_.clear();
    if (pelagoManager_ != nullptr) {
        pelagoManager_->Clear();
    }
}

void ComponentManager::BeginUndoGroup(const char* name) {
    if (pelagoManager_ != nullptr) {
        pelagoManager_->BeginUndoGroup(name);
    }
}

void ComponentManager::EndUndoGroup() {
    if (pelagoManager_ != nullptr) {
        pelagoManager_->EndUndoGroup();
    }
}

void ComponentManager::BeginUpdateField(Pelago2Object* object, const char* fieldName) {
    if (pelagoManager_ != nullptr) {
        pelagoManager_->BeginUpdateField(object, fieldName);
    }
}

void ComponentManager::EndUpdateField(Pelago2Object* object) {
    if (pelagoManager_ != nullptr) {
        pelagoManager_->EndUpdateField(object);
    }
}

void ComponentManager::SuspendUndo() {
    if (pelagoManager_ != nullptr) {
        pelagoManager_->SuspendUndo();
    }
}

void ComponentManager::ResumeUndo() {
    if (pelagoManager_ != nullptr) {
        pelagoManager_->ResumeUndo();
    }
}

void ComponentManager::Undo() {
    if (pelagoManager_ != nullptr) {
        pelagoManager_->Undo();
    }
}

void ComponentManager::Redo() {
    if (pelagoManager_ != nullptr) {
        pelagoManager_->Redo();
    }
}

void ComponentManager::ClearUndoHistory(bool /*reserved*/, bool keepGroupDepth) {
    if (pelagoManager_ != nullptr) {
        pelagoManager_->GetUndoManager()->Clear(keepGroupDepth);
    }
}

bool ComponentManager::IsUndoRedoRunning() const {
    return pelagoManager_ != nullptr && pelagoManager_->GetUndoManager()->IsRunning();
}

bool ComponentManager::IsUndoGroupOpen() const {
    return pelagoManager_ != nullptr && pelagoManager_->GetUndoManager()->IsGroupOpen();
}

void ComponentManager::OnUndoRedoNotify(Pelago2UndoRedoNotifyArgs* args) {
    if (args == nullptr) {
        return;
    }
    // Selection and clipboard follow the tree even while notifications are off.
    if (args->GetKind() == Pelago2UndoRedoNotifyArgs::kDelete) {
        ForgetDeletedObject(args->GetTarget());
    } else if (args->GetKind() == Pelago2UndoRedoNotifyArgs::kGroupChangeList) {
        for (Pelago2UndoRedoNotifyObject* record :
             static_cast<Pelago2UndoRedoGroupNotifyArgs*>(args)->GetChangeList()) {
            if (record != nullptr && record->GetKind() == Pelago2UndoRedoNotifyArgs::kDelete) {
                ForgetDeletedObject(record->GetTarget());
            }
        }
    }
    if (suspendCount_ != 0) {
        return;
    }
    Pelago2Object* target = args->GetTarget();
    switch (args->GetKind()) {
        case Pelago2UndoRedoNotifyArgs::kCreate:
            NotifyCreateObjects(nullptr, {target});
            break;
        case Pelago2UndoRedoNotifyArgs::kDeleting:
            NotifyDeletingObjects(nullptr, {target});
            break;
        case Pelago2UndoRedoNotifyArgs::kDelete:
            NotifyDeleteObjects(
                nullptr, {DeleteObjectEntry(target, target != nullptr ? target->GetParent() : nullptr)});
            break;
        case Pelago2UndoRedoNotifyArgs::kMove: {
            auto* move = static_cast<Pelago2UndoRedoMoveNotifyArgs*>(args);
            NotifyMoveObjects(nullptr,
                              {MoveObjectEntry(target, target != nullptr ? target->GetParent() : nullptr,
                                               move->GetParent())});
            break;
        }
        case Pelago2UndoRedoNotifyArgs::kUpdate: {
            auto* update = static_cast<Pelago2UndoRedoUpdateNotifyArgs*>(args);
            std::vector<UpdateObjectData> changes;
            changes.reserve(update->GetFieldNames().size());
            for (const std::string& fieldName : update->GetFieldNames()) {
                changes.push_back(MakeUpdateObjectData(target, fieldName, update->GetSnapshot()));
            }
            NotifyUpdateObjects(nullptr, std::move(changes));
            break;
        }
        case Pelago2UndoRedoNotifyArgs::kGroupChangeList: {
            const auto& records = static_cast<Pelago2UndoRedoGroupNotifyArgs*>(args)->GetChangeList();
            std::vector<Pelago2Object*> objects;
            std::vector<DeleteObjectEntry> deleted;
            std::vector<MoveObjectEntry> moved;
            std::vector<UpdateObjectData> updated;
            for (std::size_t i = 0; i < records.size(); ++i) {
                Pelago2UndoRedoNotifyObject* record = records[i];
                const int kind = record->GetKind();
                Pelago2Object* object = record->GetTarget();
                switch (kind) {
                    case Pelago2UndoRedoNotifyArgs::kCreate:
                    case Pelago2UndoRedoNotifyArgs::kDeleting:
                        objects.push_back(object);
                        break;
                    case Pelago2UndoRedoNotifyArgs::kDelete:
                        deleted.emplace_back(object, object != nullptr ? object->GetParent() : nullptr);
                        break;
                    case Pelago2UndoRedoNotifyArgs::kMove:
                        moved.emplace_back(object, object != nullptr ? object->GetParent() : nullptr,
                                           record->GetParent());
                        break;
                    case Pelago2UndoRedoNotifyArgs::kUpdate: {
                        auto* update = static_cast<Pelago2UndoRedoNotifyUpdateObject*>(record);
                        for (const std::string& fieldName : update->GetFieldNames()) {
                            updated.push_back(MakeUpdateObjectData(object, fieldName, update->GetSnapshot()));
                        }
                        break;
                    }
                    default:
                        break;
                }
                const bool runEnds = i + 1 == records.size() || records[i + 1]->GetKind() != kind;
                if (!runEnds) {
                    continue;
                }
                if (kind == Pelago2UndoRedoNotifyArgs::kCreate && !objects.empty()) {
                    NotifyCreateObjects(nullptr, std::move(objects));
                } else if (kind == Pelago2UndoRedoNotifyArgs::kDeleting && !objects.empty()) {
                    NotifyDeletingObjects(nullptr, std::move(objects));
                } else if (kind == Pelago2UndoRedoNotifyArgs::kDelete && !deleted.empty()) {
                    NotifyDeleteObjects(nullptr, std::move(deleted));
                } else if (kind == Pelago2UndoRedoNotifyArgs::kMove && !moved.empty()) {
                    NotifyMoveObjects(nullptr, std::move(moved));
                } else if (kind == Pelago2UndoRedoNotifyArgs::kUpdate && !updated.empty()) {
                    NotifyUpdateObjects(nullptr, std::move(updated));
                }
                objects.clear();
                deleted.clear();
                moved.clear();
                updated.clear();
            }
            break;
        }
        case Pelago2UndoRedoNotifyArgs::kChangeHistory:
            NotifyUndoStatusChanged();
            break;
        default:
            break;
    }
}

}  // namespace Vyrco::Core
