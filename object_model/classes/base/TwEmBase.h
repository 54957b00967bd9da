#pragma once

#include <string>
#include <vector>

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/TypeKey.h"
#include "object_framework/values/Pelago2FieldValue.h"
#include "object_framework/values/VyrUuid.h"

namespace Vyrco::Pelago {
class Pelago2Variant;
}

// Root of every object class of the project model.
//
// Adds to Pelago2Object what all project objects share: a unique id ("EmUniqId"), a comment, the
// expansion states of the tree views, the two computed tool paths, the four class predicates the
// editing commands ask, and the three per-field hooks through which a class restricts editing.
//
// Pattern every derived class follows:
//   - static StaticType() (its key by value), StaticTypeName() ("Vyrco.VyrTonweave.TwCore." + class
//     name), StaticBaseName() (stem of a new object's default name), Create() (factory creator);
//   - overrides GetTypeName, CreateCopy (the clone step: new object made with the copy constructor),
//     CopyValuesFrom (exact-class check, then the copy assignment) and GetTypeKey;
//   - copy constructor and copy assignment copy values only; the tree links of the target stay its
//     own (a copy starts detached).
// A new object gets a fresh id; copies, clones and value copies keep the source's id (duplicate and
// paste renew ids in a separate step).
//
// Threads: objects belong to the thread that edits the tree. The cached-path getters may be called
// from several threads over an unchanging tree once a path has been read: they write their cache only
// when the text changes.
class TwEmBase : public Vyrco::Pelago::Pelago2Object {
public:
    using ExpandMultiList = std::vector<Vyrco::Pelago::Pelago2FieldValue<bool>>;

    // Defaults: empty comment, paths and expand list, flags false, a fresh unique id.
    TwEmBase();
    // Copies the values (name included) and keeps the source's unique id; the copy is detached.
    TwEmBase(const TwEmBase& other);
    // Copies the values and the unique id; this object's tree links stay as they are.
    TwEmBase& operator=(const TwEmBase& other);
    ~TwEmBase() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmBase".
    const char* GetTypeName() const override;
    // A new TwEmBase made with the copy constructor (same values, same id, detached). Caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) when other is null or not exactly of this class; otherwise copies the
    // values with the copy assignment and returns true. Tree links are never copied.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    // The class's static key.
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;

    // Class predicates asked by the editing commands. All false here.
    virtual bool CanDelete() const;
    virtual bool CanMove() const;
    virtual bool CanCopy() const;
    virtual bool CanRename() const;

    virtual const Vyrco::vyr_uuid& GetEmUniqId() const;
    virtual void SetEmUniqId(Vyrco::vyr_uuid id);
    virtual const std::string& GetComment() const;
    virtual void SetComment(std::string comment);
    // The object name (the same value as the field "PelagoName").
    virtual const std::string& GetDisplayName() const;
    // Renames the object; the cached paths of the object and its descendants become stale.
    virtual void SetDisplayName(std::string name);
    virtual const bool& GetExpand() const;
    virtual void SetExpand(bool expand);
    // One entry per tree view: the view's key and its expansion state.
    virtual const ExpandMultiList& GetExpandMulti() const;
    virtual void SetExpandMulti(const ExpandMultiList& list);
    // True for an object at which tool object paths begin. False here; path-root classes override it.
    virtual const bool& GetToolPathRoot() const;
    // As GetToolObjectPath with the display names. The reference stays valid until the next call on
    // this object that changes the text.
    virtual const std::string& GetDisplayToolObjectPath() const;

    // Per-field hooks. They never throw.
    // 0 accepts the value; 1 invalid value; 2 value not allowed for this object; 3 conflict with
    // another field. TwEmBase accepts everything; overrides answer the inherited result for keys they
    // do not check.
    virtual int ValidateFieldValue(const std::string& key, const Vyrco::Pelago::Pelago2Variant& value) const;
    // False makes the field read-only in the views and refuses edits. True here.
    virtual bool IsFieldEditable(const std::string& key) const;
    // False hides the field (its display text is then empty). True here.
    virtual bool IsFieldVisible(const std::string& key) const;

    // "/" + name of each object from the topmost one (the nearest path root, or the tree root) down to
    // this object; an object whose name begins with "/" is named by that name alone. Cached; see
    // GetDisplayToolObjectPath for the lifetime of the reference.
    const std::string& GetToolObjectPath() const;

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "Base".
    static const char* StaticBaseName();
    // new TwEmBase; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

protected:
    // The value copy every class shares: false (nothing changes) for a null source or one whose exact
    // class differs from the target's; otherwise the class's copy assignment, true.
    template <class T>
    static bool CopyValuesOfSameClass(T& target, const Vyrco::Pelago::Pelago2Object* other) {
        if (other == nullptr || other->GetTypeKey() != target.GetTypeKey()) {
            return false;
        }
        target = static_cast<const T&>(*other);
        return true;
    }

    // Lets classes that are path roots set the flag their copies carry (TwEmBase itself never sets it).
    void SetToolPathRootFlag(bool root) { toolPathRoot_ = root; }

private:
    using NameGetter = const std::string& (TwEmBase::*)() const;
    // Builds the path of names given by `nameOf` into `cache`, writing it only when the text changes.
    const std::string& BuildPath(std::string& cache, NameGetter nameOf) const;
    // Calls visit(name) for this object and each ancestor up to the first path root (or the tree root).
    template <class Visit>
    void ForEachPathSegment(NameGetter nameOf, Visit&& visit) const;

    Vyrco::vyr_uuid emUniqId_;
    std::string comment_;
    bool expand_ = false;
    bool toolPathRoot_ = false;
    ExpandMultiList expandMulti_;
    mutable std::string toolObjectPath_;
    mutable std::string displayToolObjectPath_;
};
