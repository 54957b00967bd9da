#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "object_framework/reflection/TypeKey.h"

namespace Vyrco::Pelago {

class Pelago2Manager;

// Base of every object of the project model: a name and a place in one parent-child tree.
//
// Children are held as a doubly linked sibling chain; paths, indexed paths, the children vector and
// the sibling indices are computed lazily and cached, invalidated by the link and name operations.
// The class knows nothing of undo, notifications or name rules (those are the object manager's): the
// link operations below do exactly what they say and check nothing.
//
// Ownership: an object owns its children; destroying an object destroys its subtree. Destruction does
// not detach the object from its parent: detach it first or destroy it with its parent.
//
// Threads: one thread changes a tree at a time. Path reads (GetPath, GetIndexedPath) may run on
// several threads at once over an unchanging tree; every other operation is for one thread.
class Pelago2Object {
public:
    using UnknownAttributes = std::vector<std::pair<std::string, std::string>>;

    // A detached object: no links, empty name, every cache dirty, index -1.
    Pelago2Object();
    // Copies the values (name, unknown attributes) only. The copy starts detached: no tree links, no
    // manager link, caches dirty, no children. (A copy that shared its source's links would claim a
    // place in a tree that does not list it.)
    Pelago2Object(const Pelago2Object& other);
    // Copies the values (name, unknown attributes) only; keeps this object's own tree links, caches and
    // manager link. A name change marks the paths of the subtree dirty.
    Pelago2Object& operator=(const Pelago2Object& other);
    Pelago2Object(Pelago2Object&&) = delete;
    Pelago2Object& operator=(Pelago2Object&&) = delete;

    // Slot 0. Deletes every child through its DeleteWithChildren, then clears this object's links.
    virtual ~Pelago2Object();
    // Slot 1. ClearChildren, then deletes this object. The object must be heap-allocated.
    virtual void DeleteWithChildren();
    // Slot 2. Deletes every child, then clears this object's own five tree links without telling the
    // parent or siblings (meant for objects about to be destroyed or detached).
    virtual void ClearChildren();
    // Slot 3. The stored type name, "Pelago2Object" here.
    virtual const char* GetTypeName() const;
    // Slot 4. A new object of the same class copied from this one (values only, detached). The caller
    // owns it.
    virtual Pelago2Object* CreateCopy() const;
    // Slot 5. Copies the values and the name from other, keeping this object's tree links, caches and
    // manager link. False for null (nothing changes); subclasses also return false when other's type
    // key differs from their own.
    virtual bool CopyValuesFrom(const Pelago2Object* other);
    // Slot 6. The key of the object's class.
    virtual const Reflection::TypeKey& GetTypeKey() const;

    // TypeKeyOf<Pelago2Object>(): class flag set.
    static const Reflection::TypeKey& StaticTypeKey() noexcept;
    // "Pelago2Object".
    static const char* StaticTypeName() noexcept;
    // new Pelago2Object; the factory function registered for "Pelago2Object". Caller owns the result.
    static Pelago2Object* CreateInstance();
    // The one process-wide mutex guarding the cached path texts of every object.
    static std::mutex& PathCacheMutex() noexcept;

    // --- manager and links (no checks, no undo, no notification) ---

    // The manager of the first object, walking up from this one, that has one; null when none does.
    Pelago2Manager* GetManager() const;
    void SetManager(Pelago2Manager* manager) { manager_ = manager; }

    Pelago2Object* GetParent() const { return parent_; }
    Pelago2Object* GetFirstChild() const { return firstChild_; }
    Pelago2Object* GetLastChild() const { return lastChild_; }
    Pelago2Object* GetPrevious() const { return previous_; }
    Pelago2Object* GetNext() const { return next_; }
    bool HasParent() const { return parent_ != nullptr; }
    bool HasChildren() const { return firstChild_ != nullptr; }
    bool HasNext() const { return next_ != nullptr; }

    // When p differs from the current parent, marks the paths of this subtree dirty; then sets the
    // parent; a non-null p gets its children and index caches marked dirty.
    void SetParent(Pelago2Object* p);
    // Sets the first child and marks this object's children and index caches dirty.
    void SetFirstChild(Pelago2Object* child);
    void SetLastChild(Pelago2Object* child) { lastChild_ = child; }
    // Set the sibling link; the parent (if any) gets its children and index caches marked dirty.
    void SetPrevious(Pelago2Object* object);
    void SetNext(Pelago2Object* object);
    // SetParent, SetFirstChild, SetLastChild, SetPrevious, SetNext, all to null. Touches no other
    // object; the manager link stays.
    void ClearLinks();

    const std::string& GetName() const { return name_; }
    // Takes the text (no validation) and marks the paths of this subtree dirty.
    void SetName(std::string name);

    UnknownAttributes& GetUnknownAttributes() { return unknownAttributes_; }
    const UnknownAttributes& GetUnknownAttributes() const { return unknownAttributes_; }
    void SetUnknownAttributes(UnknownAttributes attributes) { unknownAttributes_ = std::move(attributes); }

    // --- tree queries ---

    // The parent's first child; null without parent.
    Pelago2Object* GetFirstSibling() const;
    // The i-th child along the chain; null for a negative i or past the end.
    Pelago2Object* GetChildAt(int i) const;
    // The children in order (rebuilt when dirty). The reference is valid until the next link change.
    const std::vector<Pelago2Object*>& GetChildren();
    // Number of children; with recursive, of all descendants.
    std::uint32_t GetChildCount(bool recursive) const;
    // The parent's number of children, this object included; 0 without parent.
    std::uint32_t GetSiblingCount() const;
    // Number of ancestors; 0 for a root.
    std::uint32_t GetDepth() const;
    // Position among the siblings from 0 (renumbers the siblings first when needed); -1 without parent.
    std::int32_t GetIndex();
    // Numbers this object's children along the chain when their numbering is stale.
    void RenumberChildren();
    // Sets index, only while the parent exists and its numbering is stale (a step of the numbering).
    void SetIndex(int index);
    void MarkChildrenDirty() { childrenDirty_ = true; }
    void MarkChildIndexDirty() { childIndexDirty_ = true; }
    bool IsChildIndexDirty() const { return childIndexDirty_; }

    // First direct child whose name equals name byte for byte; null when none.
    Pelago2Object* FindChildByName(const std::string& name) const;
    // First direct child of exactly the class of key (type identity); null when none.
    Pelago2Object* FindChildByType(const Reflection::TypeKey& key) const;

    // The parent's path, "/" (unless the name is empty or begins with "/"), then the name. Cached.
    std::string GetPath() const;
    // The name, with ":" and n appended when n earlier siblings bear the same name.
    std::string GetIndexedName() const;
    // As GetPath, with indexed names. Cached; the cache also goes stale when a sibling chain or a name
    // changes anywhere, since an earlier namesake of this object or of an ancestor may have come or gone.
    std::string GetIndexedPath() const;
    // Number of earlier siblings bearing this object's name; 0 without parent.
    int CountEarlierNamesakes() const;

    // --- low-level structure operations: links and dirty flags only ---

    // Links a detached child after parent's last child. False when either is null.
    static bool AppendChildLink(Pelago2Object* parent, Pelago2Object* child);
    // Links the objects in list order after parent's last child. True; an empty list changes nothing.
    static bool AppendChildLinks(Pelago2Object* parent, const std::vector<Pelago2Object*>& objects);
    // Links object before `before` under before's parent (nothing when before has no parent). True.
    static bool InsertBeforeLink(Pelago2Object* before, Pelago2Object* object);
    // The same with before's previous sibling given by the caller.
    static bool InsertBeforeLink(Pelago2Object* before, Pelago2Object* object, Pelago2Object* previous);
    // Cuts the object out of its sibling chain; its parent link stays. Nothing without parent.
    static void Unlink(Pelago2Object* object);
    // Cuts a run of adjacent siblings (first to last) out of the chain; links inside the run stay.
    static void UnlinkRange(const std::vector<Pelago2Object*>& run);
    // True when the object has a parent that lists it among its children.
    static bool IsLinked(const Pelago2Object* object);

    // --- copies ---

    // A detached copy of object (values, name, unknown attributes); with withChildren the whole
    // subtree in order. Caller owns the result; null for a null object.
    static Pelago2Object* Clone(const Pelago2Object* object, bool withChildren);
    // Appends to target a copy of every node of the sibling chain starting at first, with subtrees.
    static void CloneChildren(Pelago2Object* target, const Pelago2Object* first);

private:
    void MarkPathDirtyRecursive();
    void MarkIndexedPathDirtyRecursive();
    void MarkSubtreePathsDirty();

    Pelago2Manager* manager_ = nullptr;
    Pelago2Object* parent_ = nullptr;
    Pelago2Object* firstChild_ = nullptr;
    Pelago2Object* lastChild_ = nullptr;
    Pelago2Object* previous_ = nullptr;
    Pelago2Object* next_ = nullptr;
    std::string name_;
    std::int32_t index_ = -1;
    bool childrenDirty_ = true;
    // The two path flags are read by path readers on several threads; they are atomic so that those
    // reads never race with the clearing of the flag by another reader.
    mutable std::atomic<bool> pathDirty_{true};
    mutable std::atomic<bool> indexedPathDirty_{true};
    bool childIndexDirty_ = true;
    mutable std::string pathCache_;
    mutable std::string indexedPathCache_;
    // The sibling-change count under which indexedPathCache_ was filled (guarded by PathCacheMutex).
    mutable std::uint64_t indexedPathEpoch_ = 0;
    UnknownAttributes unknownAttributes_;
    std::vector<Pelago2Object*> childrenCache_;
};

// Describes Pelago2Object to the reflection registry: stored type name "Pelago2Object", no bases,
// one persistent field "PelagoName" (std::string, GetName/SetName). Main thread, start-up only.
void RegisterMetaPelago2Object();

}  // namespace Vyrco::Pelago
