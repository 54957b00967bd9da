#pragma once

#include <string>
#include <vector>

namespace Vyrco::Pelago::Undo {
class IPelago2UndoCommand;
class Pelago2UndoManager;
}  // namespace Vyrco::Pelago::Undo

namespace Vyrco::Reflection {
class TypeKey;
}  // namespace Vyrco::Reflection

namespace Vyrco::Pelago {

class Pelago2Object;
class Pelago2Variant;

// Owner of one object tree's root and of its undo history; the one place where
// objects are added, created, inserted, deleted, duplicated and moved and where
// field updates are recorded, so that every such change can be undone.
//
// Each change checks its arguments, records the matching undo command while
// recording is active (before the links change, so the command captures the
// old place), then changes the links. The manager sends no notifications (the
// component manager does). Misuse is reported as one diagnostic line on stdout.
// Not thread-safe: one thread edits the tree through the manager.
class Pelago2Manager {
public:
    // Empty tree, fresh undo history; makes sure the base object type is
    // registered with the factory and the reflection registry.
    Pelago2Manager();
    // Destroys the undo history, then the tree.
    virtual ~Pelago2Manager();
    Pelago2Manager(const Pelago2Manager&) = delete;
    Pelago2Manager& operator=(const Pelago2Manager&) = delete;

    // Destroys the undo history, then the root with its subtree; both become null.
    virtual void Dispose();

    // new Pelago2Manager; the caller owns it (end it with Destroy).
    static Pelago2Manager* CreateInstance();
    // Dispose, then delete this manager.
    void Destroy();
    // Clears the undo history (without keeping a group depth), then deletes the
    // tree; the root becomes null.
    void Clear();

    Pelago2Object* GetRoot() const { return root_; }
    // Moves the manager link from the old root (which is not deleted and
    // becomes the caller's) to newRoot; newRoot may be null.
    void SetRoot(Pelago2Object* newRoot);
    bool IsRoot(const Pelago2Object* object) const { return object != nullptr && object == root_; }
    // True when walking up the parents from object (included) reaches the root.
    bool IsInTree(const Pelago2Object* object) const;
    Pelago::Undo::Pelago2UndoManager* GetUndoManager() const { return undoManager_; }
    void SetUpdating(bool updating) { updating_ = updating; }
    const bool& IsUpdating() const { return updating_; }

    // The two texts a name may not contain (":" first).
    static const std::string* GetInvalidNameTexts();
    // True when name contains none of the invalid texts (the empty name is valid).
    static bool IsValidName(const std::string& name);

    // Undo control, forwarded to the undo manager.
    void SuspendUndo();
    void ResumeUndo();
    // True while recording (suspend counter below 1).
    bool IsUndoActive() const;
    // Set the updating flag, undo/redo one step, clear the flag (also when the
    // step throws; the exception then reaches the caller).
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    // While recording: open / close an undo group.
    void BeginUndoGroup(const char* name);
    void EndUndoGroup();

    // Appends child (detached, valid name, not held by the undo history) under
    // parent (the root or a linked object). False and nothing changed when
    // refused.
    bool AddObject(Pelago2Object* parent, Pelago2Object* child);
    // Declared batch check: true when parent and every child would pass
    // AddObject's checks; links and records nothing.
    bool AddObjects(Pelago2Object* parent, const std::vector<Pelago2Object*>& children);
    // Creates an object by stored type name, names it and appends it under
    // parent (or returns it detached when parent is null). Null when the name
    // is invalid or the type unknown. The tree owns a linked result; the
    // caller owns a detached one.
    Pelago2Object* CreateObject(Pelago2Object* parent, const std::string& name, const char* typeName);
    Pelago2Object* CreateObject(Pelago2Object* parent, const char* name, const char* typeName);
    Pelago2Object* CreateObject(Pelago2Object* parent, const char* typeName);
    Pelago2Object* CreateObject(Pelago2Object* parent, const char* name, const Reflection::TypeKey& key);
    // Links object (detached, valid name) in front of before (linked, not the root).
    bool InsertObject(Pelago2Object* before, Pelago2Object* object);
    // In front of the child at index (negative: in front of the first child),
    // appended when there is no such child. False for a null parent.
    bool InsertObject(Pelago2Object* parent, int index, Pelago2Object* object);
    // Takes object out of the tree without destroying it. When recorded, the
    // history owns it while the deletion is applied; unrecorded, the caller does.
    // False for the root and for an object that is not linked.
    bool DeleteObject(Pelago2Object* object);
    // Takes object out of the tree without undo and without checks.
    void RemoveObject(Pelago2Object* object);
    // Deep copy of source added under dstParent. Returned detached (caller owns
    // it) when dstParent belongs to another manager; null for a null dstParent
    // or source.
    Pelago2Object* DuplicateObject(Pelago2Object* dstParent, Pelago2Object* source);
    // Moves object to the end of parent's children. False when either is null,
    // when object is already the last child, or when parent is object itself or
    // lies in object's subtree.
    bool MoveObject(Pelago2Object* parent, Pelago2Object* object);
    // Moves object in front of before (true and no change when they are the
    // same). False when before lies in object's subtree.
    bool InsertMoveObject(Pelago2Object* before, Pelago2Object* object);
    // Moves object in front of the child at index, or to the end when there is
    // no such child.
    bool InsertMoveObject(Pelago2Object* parent, int index, Pelago2Object* object);

    // Field updates. The usual sequence: BeginUpdateField, set the field,
    // RecordFieldUpdate, EndUpdateField. While recording, RecordFieldUpdate and
    // UpdateField throw the C string ObjectMessages::kNoOpenGroup when no
    // group is open.
    void BeginUpdateField(Pelago2Object* object, const char* fieldName);
    // Sets the field from value through reflection and records the field
    // name. An empty value or a field without setter changes nothing; a value
    // of another type than the field's throws the C string "type error" with
    // nothing changed; an invalid new name for "PelagoName" is reported and
    // refused.
    void UpdateField(Pelago2Object* object, const std::string& fieldName, const Pelago2Variant& value);
    void RecordFieldUpdate(Pelago2Object* object, const std::string& fieldName, const Pelago2Variant& value);
    void EndUpdateField(Pelago2Object* object);

    // Forwarders to the tree utilities (Pelago2Utility).
    static bool IsSameName(const std::string& a, const std::string& b, bool exact);
    static Pelago2Object* FindPlainObjectByName(Pelago2Object* start, const std::string& name, bool recursive,
                                                bool exact);
    // The same with exact name comparison.
    static Pelago2Object* FindPlainObjectByName(Pelago2Object* start, const std::string& name,
                                                bool recursive);

private:
    bool IsRecording() const;
    // The history holds object outside the tree (a recorded deletion, an
    // undone creation) and will free it: linking it again is refused.
    bool HeldByHistory(const Pelago2Object* object) const;
    // The owner test: the object that decides the place belongs to this manager.
    bool Owns(const Pelago2Object* placeObject) const;
    // Hands command to the undo manager; releases it (without touching its
    // target) and rethrows when the undo manager refuses it.
    void Record(Pelago::Undo::IPelago2UndoCommand* command, const char* name);
    void RecordFieldName(Pelago2Object* object, const std::string& fieldName);
    static void Report(const char* operation, int line, const char* message, const std::string& value);

    Pelago::Undo::Pelago2UndoManager* undoManager_ = nullptr;
    Pelago2Object* root_ = nullptr;
    bool updating_ = false;
};

}  // namespace Vyrco::Pelago
