#pragma once

#include <string>
#include <vector>

#include "object_framework/components/UpdateObjectData.h"

namespace Vyrco::Pelago {
class Pelago2Object;
}  // namespace Vyrco::Pelago

namespace Vyrco::Core {

// The records and argument objects of the core component notifications. The
// object pointers they carry are never owned. Plain values: no thread rules of
// their own.

// An object that leaves (or has left) the tree, with the parent it had.
struct DeleteObjectEntry {
    // Takes the object's current parent (null for a null object).
    explicit DeleteObjectEntry(Pelago::Pelago2Object* object);
    DeleteObjectEntry(Pelago::Pelago2Object* object, Pelago::Pelago2Object* parent)
        : object(object), parent(parent) {}

    Pelago::Pelago2Object* object = nullptr;
    Pelago::Pelago2Object* parent = nullptr;
};

// An object that moved: the parent it has after the move and the one before.
struct MoveObjectEntry {
    MoveObjectEntry(Pelago::Pelago2Object* object, Pelago::Pelago2Object* newParent,
                    Pelago::Pelago2Object* oldParent)
        : object(object), newParent(newParent), oldParent(oldParent) {}

    Pelago::Pelago2Object* object = nullptr;
    Pelago::Pelago2Object* newParent = nullptr;
    Pelago::Pelago2Object* oldParent = nullptr;
};

// A clipboard record: the object and its path when the record was made.
class ObjectEntry {
public:
    // Reads the object's path now; a null object gives an empty path.
    explicit ObjectEntry(Pelago::Pelago2Object* object);
    const std::string& GetPath() const { return path_; }
    Pelago::Pelago2Object* GetObject() const { return object_; }

private:
    std::string path_;
    Pelago::Pelago2Object* object_ = nullptr;
};

// Base of every notification argument object.
class INotifyEventArgs {
public:
    INotifyEventArgs() = default;
    virtual ~INotifyEventArgs() = default;
    INotifyEventArgs(const INotifyEventArgs&) = delete;
    INotifyEventArgs& operator=(const INotifyEventArgs&) = delete;
};

// A view should show object (the root, a subtree, or null for an empty tree) afresh.
class RefleshEventArgs : public INotifyEventArgs {
public:
    explicit RefleshEventArgs(Pelago::Pelago2Object* object) : object_(object) {}
    ~RefleshEventArgs() override { object_ = nullptr; }
    Pelago::Pelago2Object*& GetObject() { return object_; }

private:
    Pelago::Pelago2Object* object_ = nullptr;
};

// The new selection.
class SelectedObjectsEventArgs : public INotifyEventArgs {
public:
    explicit SelectedObjectsEventArgs(std::vector<Pelago::Pelago2Object*> objects)
        : objects_(std::move(objects)) {}
    std::vector<Pelago::Pelago2Object*>& GetObjects() { return objects_; }

private:
    std::vector<Pelago::Pelago2Object*> objects_;
};

// Objects now in the tree.
class CreateObjectsEventArgs : public INotifyEventArgs {
public:
    explicit CreateObjectsEventArgs(std::vector<Pelago::Pelago2Object*> objects)
        : objects_(std::move(objects)) {}
    std::vector<Pelago::Pelago2Object*>& GetObjects() { return objects_; }

private:
    std::vector<Pelago::Pelago2Object*> objects_;
};

// Objects about to leave the tree, each paired with its parent at construction.
class DeletingObjectsEventArgs : public INotifyEventArgs {
public:
    explicit DeletingObjectsEventArgs(const std::vector<Pelago::Pelago2Object*>& objects);
    std::vector<DeleteObjectEntry>& GetEntries() { return entries_; }

private:
    std::vector<DeleteObjectEntry> entries_;
};

// Objects that left the tree.
class DeleteObjectsEventArgs : public INotifyEventArgs {
public:
    explicit DeleteObjectsEventArgs(std::vector<DeleteObjectEntry> entries) : entries_(std::move(entries)) {}
    std::vector<DeleteObjectEntry>& GetEntries() { return entries_; }

private:
    std::vector<DeleteObjectEntry> entries_;
};

// Objects that moved.
class MoveObjectsEventArgs : public INotifyEventArgs {
public:
    explicit MoveObjectsEventArgs(std::vector<MoveObjectEntry> entries) : entries_(std::move(entries)) {}
    std::vector<MoveObjectEntry>& GetEntries() { return entries_; }

private:
    std::vector<MoveObjectEntry> entries_;
};

// Field changes.
class UpdateObjectsEventArgs : public INotifyEventArgs {
public:
    explicit UpdateObjectsEventArgs(std::vector<UpdateObjectData> changes) : changes_(std::move(changes)) {}
    std::vector<UpdateObjectData>& GetChanges() { return changes_; }

private:
    std::vector<UpdateObjectData> changes_;
};

// Objects double-clicked in a view. Carried, but the core dispatch gives it to
// the hook only.
class MouseDoubleClickEventArgs : public INotifyEventArgs {
public:
    explicit MouseDoubleClickEventArgs(std::vector<Pelago::Pelago2Object*> objects)
        : objects_(std::move(objects)) {}
    std::vector<Pelago::Pelago2Object*>& GetObjects() { return objects_; }

private:
    std::vector<Pelago::Pelago2Object*> objects_;
};

}  // namespace Vyrco::Core
