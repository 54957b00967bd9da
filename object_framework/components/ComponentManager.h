#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "object_framework/components/NotifyEventArgs.h"
#include "object_framework/components/UpdateObjectData.h"

namespace Vyrco::Pelago {
class Pelago2Manager;
class Pelago2Object;
}  // namespace Vyrco::Pelago

namespace Vyrco::Pelago::Undo {
class Pelago2UndoRedoNotifyArgs;
}  // namespace Vyrco::Pelago::Undo

namespace Vyrco::Core {

class ComponentBase;

// Hub of the component framework: owns the object manager (with its undo
// history), keeps the registered components, the selection and the object
// clipboard, delivers notifications about the object tree to the components,
// and turns every undo and redo step into the same notifications an edit
// produces (with no sender).
//
// Threads: the component list and the deferred queue are guarded by a
// recursive mutex held for a whole dispatch, so handlers and SetManager
// overrides may call back in on the same thread. Everything else (counters,
// selection, clipboard, editing) is for the one thread that edits the tree.
// Lifetime: components are not owned; a terminating manager detaches them.
// Deleted objects are removed from the selection and the clipboard, so those
// never hold a pointer to an object outside the tree.
class ComponentManager {
public:
    // A notification waiting in the deferred queue; args is owned by the queue.
    struct DeferredNotifyEvent {
        ComponentBase* sender = nullptr;
        INotifyEventArgs* args = nullptr;
    };

    // Empty; nothing that needs the object manager works before Initialize.
    ComponentManager();
    // Terminate, then release the members.
    virtual ~ComponentManager();
    ComponentManager(const ComponentManager&) = delete;
    ComponentManager& operator=(const ComponentManager&) = delete;

    // Detaches every component, clears the deferred queue, creates the object
    // manager (releasing one an earlier run made) and installs the undo
    // listener; empties the hook.
    void Initialize();
    // Detaches every component (their manager becomes null), clears the queue,
    // the selection and the clipboard, destroys the object manager.
    virtual void Terminate();
    // Dispatches args to the components whose delivery test passes, then to the
    // hook. Nothing while suspended. A C string thrown by a handler or the hook
    // ends that dispatch and is written to stderr.
    virtual void Notify(ComponentBase* sender, INotifyEventArgs* args);

    // new manager + Initialize; end it with Destroy.
    static ComponentManager* Create();
    // Terminate, then delete this manager.
    void Destroy();

    // --- components ---
    // SetManager(this) on the component, then appends it (a component already
    // listed is not added twice). Null is ignored.
    void RegisterComponent(ComponentBase* component);
    // Removes the first occurrence, then SetManager(nullptr) on it. A null or
    // unlisted component is not told.
    void UnregisterComponent(ComponentBase* component);
    // The same for the first component whose GetObjectName() equals objectName
    // (an empty name matches nothing).
    void UnregisterComponent(const std::string& objectName);
    // A copy of the registered components, in registration order.
    std::vector<ComponentBase*> GetComponents();

    void SetNotifyEventHook(std::function<void(INotifyEventArgs*)> hook);
    void InvokeNotifyEventHook(INotifyEventArgs* args);

    // --- suspension and deferral ---
    void SuspendNotifyEvent() { ++suspendCount_; }
    // An unmatched resume is reported to stderr and the counter stays at 0.
    void ResumeNotifyEvent();
    bool IsNotifyEventEnabled() const { return suspendCount_ == 0; }
    void BeginDeferNotifyEvent() { ++deferCount_; }
    // The outermost end delivers the queue; an end below 0 is corrected to 0
    // and delivers.
    void EndDeferNotifyEvent();
    void ResetDeferNotifyEvent();
    bool IsNotifyEventDeferred() const { return deferCount_ > 0; }
    // Takes over heap-allocated args and queues it with sender.
    void QueueNotifyEvent(ComponentBase* sender, INotifyEventArgs* args);
    // Destroys every queued args undelivered.
    void ClearDeferredNotifyEvents();
    std::size_t GetDeferredNotifyEventCount();

    // --- notification senders (queued while deferred) ---
    void NotifyReflesh(ComponentBase* sender);
    void NotifyReflesh(ComponentBase* sender, Pelago::Pelago2Object* object);
    void NotifySelectedObjects(ComponentBase* sender, std::vector<Pelago::Pelago2Object*> objects);
    void NotifyCreateObjects(ComponentBase* sender, std::vector<Pelago::Pelago2Object*> objects);
    void NotifyDeletingObjects(ComponentBase* sender, std::vector<Pelago::Pelago2Object*> objects);
    void NotifyDeleteObjects(ComponentBase* sender, std::vector<DeleteObjectEntry> entries);
    void NotifyMoveObjects(ComponentBase* sender, std::vector<MoveObjectEntry> entries);
    void NotifyUpdateObjects(ComponentBase* sender, std::vector<UpdateObjectData> changes);
    void NotifyMouseDoubleClick(ComponentBase* sender, std::vector<Pelago::Pelago2Object*> objects);
    // OnUndoHistoryPositionChanged of every component whose mask has 0x100
    // (nothing while suspended).
    void NotifyUndoStatusChanged();

    // --- selection and clipboard ---
    void SetSelectedObjects(std::vector<Pelago::Pelago2Object*> objects, ComponentBase* sender);
    std::vector<Pelago::Pelago2Object*>& GetSelectedObjects() { return selectedObjects_; }
    // Mode 1 copy, 2 cut; an empty list stores mode 0. Null objects are skipped.
    void SetClipboardObjects(std::vector<Pelago::Pelago2Object*> objects, int mode);
    std::vector<ObjectEntry>& GetClipboardObjects() { return clipboardObjects_; }
    int GetClipboardMode() const { return clipboardMode_; }
    void ClearClipboardObjects() { clipboardObjects_.clear(); }

    // --- object manager and undo ---
    Pelago::Pelago2Manager* GetPelagoManager() const { return pelagoManager_; }
    Pelago::Pelago2Object* GetRootObject() const;
    // Makes root the object manager's root; empties selection and clipboard.
    void SetRootObject(Pelago::Pelago2Object* root);
    // Clears the undo history and deletes the whole tree; the selection and
    // the clipboard are emptied too (they would point into the deleted tree).
    void ClearObjects();
    void BeginUndoGroup(const char* name);
    void EndUndoGroup();
    void BeginUpdateField(Pelago::Pelago2Object* object, const char* fieldName);
    void EndUpdateField(Pelago::Pelago2Object* object);
    void SuspendUndo();
    void ResumeUndo();
    void Undo();
    void Redo();
    void ClearUndoHistory(bool reserved, bool keepGroupDepth);
    bool IsUndoRedoRunning() const;
    bool IsUndoGroupOpen() const;
    // The undo listener: turns one undo-manager notification into component
    // notifications without sender.
    void OnUndoRedoNotify(Pelago::Undo::Pelago2UndoRedoNotifyArgs* args);

    // --- editing (each changes the tree through the object manager, records
    // undo commands, then notifies with sender) ---
    bool AddObject(Pelago::Pelago2Object* parent, Pelago::Pelago2Object* child, ComponentBase* sender);
    bool AddObjects(Pelago::Pelago2Object* parent, const std::vector<Pelago::Pelago2Object*>& children,
                    ComponentBase* sender);
    Pelago::Pelago2Object* CreateObject(Pelago::Pelago2Object* parent, const char* typeName, const char* name,
                                        ComponentBase* sender);
    Pelago::Pelago2Object* CreateObject(Pelago::Pelago2Object* parent, const char* typeName,
                                        const std::string& name, ComponentBase* sender);
    bool InsertObject(Pelago::Pelago2Object* before, Pelago::Pelago2Object* object, ComponentBase* sender);
    bool InsertObject(Pelago::Pelago2Object* parent, int index, Pelago::Pelago2Object* object,
                      ComponentBase* sender);
    bool InsertObjects(Pelago::Pelago2Object* before, const std::vector<Pelago::Pelago2Object*>& objects,
                       ComponentBase* sender);
    Pelago::Pelago2Object* DuplicateObject(Pelago::Pelago2Object* dstParent, Pelago::Pelago2Object* source,
                                           ComponentBase* sender);
    std::vector<Pelago::Pelago2Object*> DuplicateObjects(Pelago::Pelago2Object* dstParent,
                                                         const std::vector<Pelago::Pelago2Object*>& sources,
                                                         ComponentBase* sender);
    bool DeleteObject(Pelago::Pelago2Object* object, ComponentBase* sender);
    bool DeleteObjects(const std::vector<Pelago::Pelago2Object*>& objects, ComponentBase* sender);
    bool MoveObject(Pelago::Pelago2Object* dstParent, Pelago::Pelago2Object* object, ComponentBase* sender);
    bool MoveObjects(Pelago::Pelago2Object* dstParent, const std::vector<Pelago::Pelago2Object*>& objects,
                     ComponentBase* sender);
    bool InsertMoveObject(Pelago::Pelago2Object* before, Pelago::Pelago2Object* object,
                          ComponentBase* sender);
    bool InsertMoveObject(Pelago::Pelago2Object* parent, int index, Pelago::Pelago2Object* object,
                          ComponentBase* sender);
    bool InsertMoveObjects(Pelago::Pelago2Object* before, const std::vector<Pelago::Pelago2Object*>& objects,
                           ComponentBase* sender);
    // Applies one change record and notifies it. False for an empty new value
    // and for a new "PelagoName" that breaks the name rule (reported like the
    // object manager does); true without change for a read-only field. Throws the C string "type
    // error" (nothing changed) when the new value does not hold the field's
    // value type, and the registry's errors for an unknown class or field.
    bool UpdateField(const UpdateObjectData& change, ComponentBase* sender);
    // Applies a list (each applied record is its own undo step unless the
    // caller groups them) and notifies it in one notification. False, with
    // nothing applied, when any record has an empty new value or an invalid
    // new name; a mismatched
    // record throws "type error" before anything is applied.
    bool UpdateFields(std::vector<UpdateObjectData> changes, ComponentBase* sender);

protected:
    // For derived managers: the mutex to hold (recursively) for a dispatch of
    // their own notification classes.
    std::recursive_mutex& GetMutex() { return mutex_; }
    // For derived managers: visits the registered components in registration
    // order, skipping any that leave the list during the walk. Hold GetMutex().
    void ForEachRegisteredComponent(const std::function<void(ComponentBase*)>& visit);

private:
    template <class F>
    void ForEachComponent(F&& visit);
    bool IsListed(ComponentBase* component) const;
    void DetachAllComponents();
    void DeliverDeferredEvents();
    template <class Args, class Payload>
    void Send(ComponentBase* sender, Payload&& payload);
    // Drops object and everything below it from the selection and clipboard.
    void ForgetDeletedObject(Pelago::Pelago2Object* object);
    void ApplyFieldChange(const UpdateObjectData& change);

    std::recursive_mutex mutex_;
    std::vector<ComponentBase*> components_;
    std::function<void(INotifyEventArgs*)> notifyEventHook_;
    Pelago::Pelago2Manager* pelagoManager_ = nullptr;
    std::vector<Pelago::Pelago2Object*> selectedObjects_;
    std::int32_t clipboardMode_ = 0;
    std::vector<ObjectEntry> clipboardObjects_;
    std::vector<DeferredNotifyEvent> deferredEvents_;
    bool clearingDeferredEvents_ = false;
    std::int32_t deferCount_ = 0;
    std::int32_t suspendCount_ = 0;
    // Bumped whenever a component leaves the list, so a dispatch in progress
    // can skip components that left (and may be destroyed) during it.
    std::uint64_t removalGeneration_ = 0;
};

}  // namespace Vyrco::Core
