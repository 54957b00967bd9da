#pragma once

#include <string>
#include <vector>

namespace Vyrco::Pelago {
class Pelago2Object;
}  // namespace Vyrco::Pelago

namespace Vyrco::Pelago::Undo {

// Notifications that the undo manager hands its one listener, and the
// per-object change records of the list form of a group notification.
// Argument objects live only for the duration of the listener call.

// Abstract base: the target object and the kind.
class Pelago2UndoRedoNotifyArgs {
public:
    // Notification kinds, as GetKind() reports them.
    enum Kind : int {
        kCreate = 0,
        kDeleting = 1,
        kDelete = 2,
        kMove = 3,
        kUpdate = 4,
        kGroupChangeList = 5,
        kGroupClosed = 6,
        kChangeHistory = 7,
    };

    explicit Pelago2UndoRedoNotifyArgs(Pelago2Object* target) : target_(target) {}
    virtual ~Pelago2UndoRedoNotifyArgs() = default;
    Pelago2UndoRedoNotifyArgs(const Pelago2UndoRedoNotifyArgs&) = delete;
    Pelago2UndoRedoNotifyArgs& operator=(const Pelago2UndoRedoNotifyArgs&) = delete;

    virtual const int& GetKind() const = 0;
    Pelago2Object* GetTarget() const { return target_; }

protected:
    Pelago2Object* target_ = nullptr;
};

// The target entered the tree.
class Pelago2UndoRedoCreateNotifyArgs final : public Pelago2UndoRedoNotifyArgs {
public:
    explicit Pelago2UndoRedoCreateNotifyArgs(Pelago2Object* target) : Pelago2UndoRedoNotifyArgs(target) {}
    const int& GetKind() const override { return kKindValue; }

private:
    static constexpr int kKindValue = kCreate;
};

// The target is about to leave the tree.
class Pelago2UndoRedoDeletingNotifyArgs final : public Pelago2UndoRedoNotifyArgs {
public:
    explicit Pelago2UndoRedoDeletingNotifyArgs(Pelago2Object* target) : Pelago2UndoRedoNotifyArgs(target) {}
    const int& GetKind() const override { return kKindValue; }

private:
    static constexpr int kKindValue = kDeleting;
};

// The target left the tree. The parent is the command's deletion parent, which
// is null in every notification the undo manager sends: receivers take the
// former parent from the target's parent link, which removal leaves in place.
class Pelago2UndoRedoDeleteNotifyArgs final : public Pelago2UndoRedoNotifyArgs {
public:
    Pelago2UndoRedoDeleteNotifyArgs(Pelago2Object* target, Pelago2Object* parent)
        : Pelago2UndoRedoNotifyArgs(target), parent_(parent) {}
    const int& GetKind() const override { return kKindValue; }
    Pelago2Object* GetParent() const { return parent_; }

private:
    static constexpr int kKindValue = kDelete;
    Pelago2Object* parent_ = nullptr;
};

// The target moved; parent is the parent it has just left.
class Pelago2UndoRedoMoveNotifyArgs final : public Pelago2UndoRedoNotifyArgs {
public:
    Pelago2UndoRedoMoveNotifyArgs(Pelago2Object* target, Pelago2Object* parent)
        : Pelago2UndoRedoNotifyArgs(target), parent_(parent) {}
    const int& GetKind() const override { return kKindValue; }
    Pelago2Object* GetParent() const { return parent_; }

private:
    static constexpr int kKindValue = kMove;
    Pelago2Object* parent_ = nullptr;
};

// Field values of the target changed; the snapshot (not owned) holds the values
// from before the step.
class Pelago2UndoRedoUpdateNotifyArgs final : public Pelago2UndoRedoNotifyArgs {
public:
    Pelago2UndoRedoUpdateNotifyArgs(Pelago2Object* target, std::vector<std::string> fieldNames,
                                    Pelago2Object* snapshot)
        : Pelago2UndoRedoNotifyArgs(target), fieldNames_(std::move(fieldNames)), snapshot_(snapshot) {}
    const int& GetKind() const override { return kKindValue; }
    const std::vector<std::string>& GetFieldNames() const { return fieldNames_; }
    Pelago2Object* GetSnapshot() const { return snapshot_; }

private:
    static constexpr int kKindValue = kUpdate;
    std::vector<std::string> fieldNames_;
    Pelago2Object* snapshot_ = nullptr;
};

// Base of the per-object change records of the list form.
class Pelago2UndoRedoNotifyObject {
public:
    Pelago2UndoRedoNotifyObject(Pelago2Object* target, int kind) : target_(target), kind_(kind) {}
    virtual ~Pelago2UndoRedoNotifyObject() = default;
    Pelago2UndoRedoNotifyObject(const Pelago2UndoRedoNotifyObject&) = delete;
    Pelago2UndoRedoNotifyObject& operator=(const Pelago2UndoRedoNotifyObject&) = delete;

    Pelago2Object* GetTarget() const { return target_; }
    int GetKind() const { return kind_; }
    // Null for records without a parent (create, update).
    virtual Pelago2Object* GetParent() const { return nullptr; }

private:
    Pelago2Object* target_ = nullptr;
    int kind_ = 0;
};

class Pelago2UndoRedoNotifyCreateObject final : public Pelago2UndoRedoNotifyObject {
public:
    explicit Pelago2UndoRedoNotifyCreateObject(Pelago2Object* target)
        : Pelago2UndoRedoNotifyObject(target, Pelago2UndoRedoNotifyArgs::kCreate) {}
};

class Pelago2UndoRedoNotifyDeleteObject final : public Pelago2UndoRedoNotifyObject {
public:
    Pelago2UndoRedoNotifyDeleteObject(Pelago2Object* target, Pelago2Object* parent)
        : Pelago2UndoRedoNotifyObject(target, Pelago2UndoRedoNotifyArgs::kDelete), parent_(parent) {}
    Pelago2Object* GetParent() const override { return parent_; }

private:
    Pelago2Object* parent_ = nullptr;
};

class Pelago2UndoRedoNotifyMoveObject final : public Pelago2UndoRedoNotifyObject {
public:
    Pelago2UndoRedoNotifyMoveObject(Pelago2Object* target, Pelago2Object* parent)
        : Pelago2UndoRedoNotifyObject(target, Pelago2UndoRedoNotifyArgs::kMove), parent_(parent) {}
    Pelago2Object* GetParent() const override { return parent_; }

private:
    Pelago2Object* parent_ = nullptr;
};

class Pelago2UndoRedoNotifyUpdateObject final : public Pelago2UndoRedoNotifyObject {
public:
    Pelago2UndoRedoNotifyUpdateObject(Pelago2Object* target, std::vector<std::string> fieldNames,
                                      Pelago2Object* snapshot)
        : Pelago2UndoRedoNotifyObject(target, Pelago2UndoRedoNotifyArgs::kUpdate),
          fieldNames_(std::move(fieldNames)),
          snapshot_(snapshot) {}
    const std::vector<std::string>& GetFieldNames() const { return fieldNames_; }
    Pelago2Object* GetSnapshot() const { return snapshot_; }

private:
    std::vector<std::string> fieldNames_;
    Pelago2Object* snapshot_ = nullptr;
};

// A group notification: kind 6 (no target, empty list) when a group closes, or
// kind 5, the list form filled by Pelago2UndoManager::FillRedoChangeList and
// FillUndoChangeList. The list owns its records and frees them with the
// argument object, so filling a list never leaks.
class Pelago2UndoRedoGroupNotifyArgs final : public Pelago2UndoRedoNotifyArgs {
public:
    Pelago2UndoRedoGroupNotifyArgs(Pelago2Object* target, int kind)
        : Pelago2UndoRedoNotifyArgs(target), kind_(kind) {}
    ~Pelago2UndoRedoGroupNotifyArgs() override {
        for (Pelago2UndoRedoNotifyObject* record : changeList_) {
            delete record;
        }
    }
    const int& GetKind() const override { return kind_; }
    const std::vector<Pelago2UndoRedoNotifyObject*>& GetChangeList() const { return changeList_; }
    // Appends a heap-allocated record and takes it over.
    void AddChange(Pelago2UndoRedoNotifyObject* record) {
        try {
            changeList_.push_back(record);
        } catch (...) {
            delete record;
            throw;
        }
    }

private:
    int kind_ = kGroupClosed;
    std::vector<Pelago2UndoRedoNotifyObject*> changeList_;
};

// The history or its cursor changed. No target.
class Pelago2UndoRedoNotifyChangeHistory final : public Pelago2UndoRedoNotifyArgs {
public:
    Pelago2UndoRedoNotifyChangeHistory() : Pelago2UndoRedoNotifyArgs(nullptr) {}
    const int& GetKind() const override { return kKindValue; }

private:
    static constexpr int kKindValue = kChangeHistory;
};

}  // namespace Vyrco::Pelago::Undo
