#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "object_framework/components/NotifyEventArgs.h"
#include "object_framework/components/NotifyMask.h"

namespace Vyrco::Pelago {
class Pelago2Object;
}  // namespace Vyrco::Pelago

namespace Vyrco::Reflection {
class TypeKey;
}  // namespace Vyrco::Reflection

namespace Vyrco::Core {

class ComponentManager;

// Base of every component that registers with a ComponentManager to edit
// objects or hear of changes. A component hears a core notification when its
// mask has the notification's bit (from any sender) or when the sender is in
// its sender list (whatever the mask). Derived classes implement the three
// pure operations and override the handlers they need.
//
// Threads: handlers run on the thread that dispatches, with the manager's
// mutex held. The sender list has its own mutex; the mask has none.
// Lifetime: destroying a component unregisters it; a manager that goes first
// detaches its components.
class ComponentBase {
public:
    ComponentBase();
    // Unregisters the component from its manager, if any.
    virtual ~ComponentBase();
    ComponentBase(const ComponentBase&) = delete;
    ComponentBase& operator=(const ComponentBase&) = delete;

    // The name of the object behind the component (the UI object in the tool).
    virtual std::string GetObjectName() const = 0;
    virtual void SetObjectName(std::string name) = 0;
    // The static key of the component's own class.
    virtual const Reflection::TypeKey& GetTypeKey() const = 0;
    // Attaches to manager (null: detaches). Leaves the previous manager first.
    // Does not add the component to the new manager's list (RegisterComponent
    // does). An override calls this first and may then register
    // sub-components with the new manager.
    virtual void SetManager(ComponentManager* manager);

    ComponentManager* GetManager() const { return manager_; }
    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    void AddNotifyMask(int bits) { notifyMask_.Add(bits); }
    void ToggleNotifyMask(int bits) { notifyMask_.Toggle(bits); }
    bool HasNotifyMask(int bits) const { return notifyMask_.Has(bits); }
    const NotifyMask& GetNotifyMask() const { return notifyMask_; }

    // Sender list: no duplicates, never the component itself. Any thread.
    void AddNotifySender(ComponentBase* sender);
    void RemoveNotifySender(ComponentBase* sender);
    bool IsNotifySender(ComponentBase* sender) const;

    // Delivery operations used by the manager: apply the delivery test, then
    // call the handler.
    void ReceiveReflesh(ComponentBase* sender, Pelago::Pelago2Object* object);
    void ReceiveSelectedObjects(ComponentBase* sender, SelectedObjectsEventArgs* args);
    void ReceiveMouseDoubleClick(ComponentBase* sender, MouseDoubleClickEventArgs* args);
    void ReceiveCreateObjects(ComponentBase* sender, CreateObjectsEventArgs* args);
    void ReceiveDeletingObjects(ComponentBase* sender, DeletingObjectsEventArgs* args);
    void ReceiveDeleteObjects(ComponentBase* sender, DeleteObjectsEventArgs* args);
    void ReceiveMoveObjects(ComponentBase* sender, MoveObjectsEventArgs* args);
    void ReceiveUpdateObjects(ComponentBase* sender, UpdateObjectsEventArgs* args);
    // Mask bit 0x100 alone decides.
    void ReceiveUndoHistoryPositionChanged();

protected:
    // The delivery test: the sender is listed, or the mask has bit.
    bool Hears(ComponentBase* sender, int bit) const {
        return IsNotifySender(sender) || notifyMask_.Has(bit);
    }

    virtual void OnReflesh(ComponentBase* sender, Pelago::Pelago2Object* object);
    virtual void OnSelectedObjects(ComponentBase* sender, SelectedObjectsEventArgs* args);
    virtual void OnMouseDoubleClick(ComponentBase* sender, MouseDoubleClickEventArgs* args);
    virtual void OnCreateObjects(ComponentBase* sender, CreateObjectsEventArgs* args);
    virtual void OnDeletingObjects(ComponentBase* sender, DeletingObjectsEventArgs* args);
    virtual void OnDeleteObjects(ComponentBase* sender, DeleteObjectsEventArgs* args);
    virtual void OnMoveObjects(ComponentBase* sender, MoveObjectsEventArgs* args);
    virtual void OnUpdateObjects(ComponentBase* sender, UpdateObjectsEventArgs* args);
    virtual void OnUndoHistoryPositionChanged();

private:
    // The manager detaches its components when it terminates.
    friend class ComponentManager;

    ComponentManager* manager_ = nullptr;
    std::string name_;
    NotifyMask notifyMask_;
    std::vector<ComponentBase*> notifySenders_;
    mutable std::mutex notifySendersMutex_;
};

}  // namespace Vyrco::Core
