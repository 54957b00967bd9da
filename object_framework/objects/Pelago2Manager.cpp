#include "object_framework/objects/Pelago2Manager.h"

#include <cstdio>
#include <iostream>

#include "object_framework/messages/ObjectMessages.h"
#include "object_framework/messages/UndoMessages.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/undo/Pelago2UndoCommands.h"
#include "object_framework/undo/Pelago2UndoManager.h"

namespace Vyrco::Pelago {

using namespace Vyrco::Pelago::Undo;
using namespace Vyrco::Reflection;

namespace {

// Sets the updating flag around Undo/Redo and puts back the value it had,
// however they leave.
class UpdatingGuard {
public:
    explicit UpdatingGuard(Pelago2Manager& manager) : manager_(manager), previous_(manager.IsUpdating()) {
        manager_.SetUpdating(true);
    }
    ~UpdatingGuard() { manager_.SetUpdating(previous_); }
    UpdatingGuard(const UpdatingGuard&) = delete;
    UpdatingGuard& operator=(const UpdatingGuard&) = delete;

private:
    Pelago2Manager& manager_;
    bool previous_;
};

// True when candidate is object itself or lies in object's subtree.
bool IsSelfOrDescendant(const Pelago2Object* candidate, const Pelago2Object* object) {
    for (const Pelago2Object* walk = candidate; walk != nullptr; walk = walk->GetParent()) {
        if (walk == object) {
            return true;
        }
    }
    return false;
}

}  // namespace

Pelago2Manager::Pelago2Manager() : undoManager_(new Pelago2UndoManager(this)) {
    Pelago2ObjectFactory::EnsureBaseTypeRegistered();
}

Pelago2Manager::~Pelago2Manager() {
    // Not virtual dispatch on purpose: a derived class has already been torn down.
    Pelago2Manager::Dispose();
}

void Pelago2Manager::Dispose() {
    delete undoManager_;
    undoManager_ = nullptr;
    if (root_ != nullptr) {
        Pelago2Object* root = root_;
        root_ = nullptr;
        root->DeleteWithChildren();
    }
}

Pelago2Manager* Pelago2Manager::CreateInstance() {
    return new Pelago2Manager();
}

void Pelago2Manager::Destroy() {
    Dispose();
    delete this;
}

void Pelago2Manager::Clear() {
    if (undoManager_ != nullptr) {
        undoManager_->Clear(false);
    }
    if (root_ != nullptr) {
        Pelago2Object* root = root_;
        root_ = nullptr;
        root->DeleteWithChildren();
    }
}

void Pelago2Manager::SetRoot(Pelago2Object* newRoot) {
    if (root_ != nullptr) {
        root_->SetManager(nullptr);
    }
    root_ = newRoot;
    if (newRoot != nullptr) {
        newRoot->SetManager(this);
    }
}

bool Pelago2Manager::IsInTree(const Pelago2Object* object) const {
    if (root_ == nullptr) {
        return false;
    }
    for (const Pelago2Object* walk = object; walk != nullptr; walk = walk->GetParent()) {
        if (walk == root_) {
            return true;
        }
    }
    return false;
}

const std::string* Pelago2Manager::GetInvalidNameTexts() {
    static const std::string texts[2] = {ObjectMessages::kInvalidNameColon,
                                         ObjectMessages::kInvalidNameSlash};
    return texts;
}

bool Pelago2Manager::IsValidName(const std::string& name) {
    const std::string* texts = GetInvalidNameTexts();
    return name.find(texts[0]) == std::string::npos && name.find(texts[1]) == std::string::npos;
}

// ---------------------------------------------------------------- undo control

void Pelago2Manager::SuspendUndo() {
    if (undoManager_ != nullptr) {
        undoManager_->Suspend();
    }
}

void Pelago2Manager::ResumeUndo() {
    if (undoManager_ != nullptr) {
        undoManager_->Resume();
    }
}

bool Pelago2Manager::IsUndoActive() const {
    return undoManager_ != nullptr && undoManager_->GetSuspendCounter() < 1;
}

bool Pelago2Manager::IsRecording() const {
    return IsUndoActive();
}

void Pelago2Manager::Undo() {
    if (undoManager_ == nullptr) {
        return;
    }
    UpdatingGuard guard(*this);
    undoManager_->Undo();
}

void Pelago2Manager::Redo() {
    if (undoManager_ == nullptr) {
        return;
    }
    UpdatingGuard guard(*this);
    undoManager_->Redo();
}

bool Pelago2Manager::CanUndo() const {
    return undoManager_ != nullptr && undoManager_->CanUndo();
}

bool Pelago2Manager::CanRedo() const {
    return undoManager_ != nullptr && undoManager_->CanRedo();
}

void Pelago2Manager::BeginUndoGroup(const char* name) {
    if (IsRecording()) {
        undoManager_->BeginGroup(name);
    }
}

void Pelago2Manager::EndUndoGroup() {
    if (IsRecording()) {
        undoManager_->EndGroup();
    }
}

// ---------------------------------------------------------------- helpers

bool Pelago2Manager::HeldByHistory(const Pelago2Object* object) const {
    return undoManager_ != nullptr && undoManager_->OwnsObject(object);
}

bool Pelago2Manager::Owns(const Pelago2Object* placeObject) const {
    return placeObject != nullptr && placeObject->GetManager() == this;
}

void Pelago2Manager::Record(IPelago2UndoCommand* command, const char* name) {
    command->SetName(name);
    try {
        undoManager_->AddCommand(command, false);
    } catch (...) {
        // Refused (an undo or redo is running): nothing changed yet, so the
        // command owns nothing; the change is not carried out either.
        command->ReleaseUnrecorded();
        throw;
    }
}

void Pelago2Manager::Report(const char* operation, int line, const char* message, const std::string& value) {
    std::printf(UndoMessages::kErrorLineFormat, ObjectMessages::kSource, operation, line, message,
                value.c_str());
    std::fflush(stdout);
}

// ---------------------------------------------------------------- tree changes

bool Pelago2Manager::AddObject(Pelago2Object* parent, Pelago2Object* child) {
    if (parent == nullptr || child == nullptr) {
        return false;
    }
    if (parent != root_ && !Pelago2Object::IsLinked(parent)) {
        return false;
    }
    if (Pelago2Object::IsLinked(child) || child == parent || IsSelfOrDescendant(parent, child) ||
        HeldByHistory(child)) {
        return false;
    }
    if (!IsValidName(child->GetName())) {
        Report(ObjectMessages::kOpAddObject, __LINE__, ObjectMessages::kInvalidName, child->GetName());
        return false;
    }
    if (IsRecording()) {
        if (Owns(parent)) {
            Record(new Pelago2UndoCommandCreate(child, parent), ObjectMessages::kCommandCreate);
        } else {
            Report(ObjectMessages::kOpAddObject, __LINE__, ObjectMessages::kOtherManagerAdd,
                   child->GetPath());
        }
    }
    // An unlinked child may still name its former parent; the append sets it.
    child->SetNext(nullptr);
    child->SetPrevious(nullptr);
    Pelago2Object::AppendChildLink(parent, child);
    return true;
}

bool Pelago2Manager::AddObjects(Pelago2Object* parent, const std::vector<Pelago2Object*>& children) {
    if (parent == nullptr || (parent != root_ && !Pelago2Object::IsLinked(parent))) {
        return false;
    }
    bool ok = true;
    for (Pelago2Object* child : children) {
        if (child == nullptr || Pelago2Object::IsLinked(child)) {
            return false;
        }
        if (!IsValidName(child->GetName())) {
            Report(ObjectMessages::kOpAddObjects, __LINE__, ObjectMessages::kInvalidName, child->GetPath());
            ok = false;
        }
    }
    return ok;
}

Pelago2Object* Pelago2Manager::CreateObject(Pelago2Object* parent, const std::string& name,
                                            const char* typeName) {
    if (!IsValidName(name)) {
        Report(ObjectMessages::kOpCreateObject, __LINE__, ObjectMessages::kInvalidName, name);
        return nullptr;
    }
    if (typeName == nullptr) {
        return nullptr;
    }
    Pelago2Object* object = Pelago2ObjectFactory::Create(typeName);
    if (object == nullptr) {
        return nullptr;
    }
    if (!name.empty()) {
        object->SetName(name);
    }
    if (parent == nullptr) {
        return object;
    }
    if (IsRecording()) {
        if (Owns(parent)) {
            try {
                Record(new Pelago2UndoCommandCreate(object, parent), ObjectMessages::kCommandCreate);
            } catch (...) {
                object->DeleteWithChildren();
                throw;
            }
        } else {
            Report(ObjectMessages::kOpCreateObject, __LINE__, ObjectMessages::kOtherManagerCreate,
                   object->GetPath());
        }
    }
    Pelago2Object::AppendChildLink(parent, object);
    return object;
}

Pelago2Object* Pelago2Manager::CreateObject(Pelago2Object* parent, const char* name, const char* typeName) {
    return CreateObject(parent, std::string(name != nullptr ? name : ""), typeName);
}

Pelago2Object* Pelago2Manager::CreateObject(Pelago2Object* parent, const char* typeName) {
    return CreateObject(parent, std::string(), typeName);
}

Pelago2Object* Pelago2Manager::CreateObject(Pelago2Object* parent, const char* name, const TypeKey& key) {
    const std::string typeName = GetTypeName(key);
    if (typeName.empty()) {
        return nullptr;
    }
    return CreateObject(parent, std::string(name != nullptr ? name : ""), typeName.c_str());
}

bool Pelago2Manager::InsertObject(Pelago2Object* before, Pelago2Object* object) {
    if (before == nullptr || object == nullptr || before == root_ || !Pelago2Object::IsLinked(before)) {
        return false;
    }
    if (Pelago2Object::IsLinked(object) || IsSelfOrDescendant(before, object) || HeldByHistory(object)) {
        return false;
    }
    if (!IsValidName(object->GetName())) {
        Report(ObjectMessages::kOpInsertObject, __LINE__, ObjectMessages::kInvalidName, object->GetPath());
        return false;
    }
    Pelago2Object* parent = before->GetParent();
    Pelago2Object* previous = before->GetPrevious();
    if (IsRecording()) {
        if (Owns(parent)) {
            Record(new Pelago2UndoCommandCreate(object, parent, previous, before),
                   ObjectMessages::kCommandCreate);
        } else {
            Report(ObjectMessages::kOpInsertObject, __LINE__, ObjectMessages::kOtherManagerInsert,
                   object->GetPath());
        }
    }
    Pelago2Object::InsertBeforeLink(before, object, previous);
    return true;
}

bool Pelago2Manager::InsertObject(Pelago2Object* parent, int index, Pelago2Object* object) {
    if (parent == nullptr) {
        return false;
    }
    Pelago2Object* before = index < 0 ? parent->GetFirstChild() : parent->GetChildAt(index);
    if (before != nullptr) {
        return InsertObject(before, object);
    }
    return AddObject(parent, object);
}

bool Pelago2Manager::DeleteObject(Pelago2Object* object) {
    if (object == nullptr || object == root_ || !Pelago2Object::IsLinked(object)) {
        return false;
    }
    if (IsRecording()) {
        if (Owns(object)) {
            Record(new Pelago2UndoCommandDelete(object), ObjectMessages::kCommandDelete);
        } else {
            Report(ObjectMessages::kOpDeleteObject, __LINE__, ObjectMessages::kOtherManagerDelete,
                   object->GetPath());
        }
    }
    Pelago2Object::Unlink(object);
    return true;
}

void Pelago2Manager::RemoveObject(Pelago2Object* object) {
    if (object == nullptr) {
        return;
    }
    if (object == root_) {
        SetRoot(nullptr);
    }
    Pelago2Object::Unlink(object);
}

Pelago2Object* Pelago2Manager::DuplicateObject(Pelago2Object* dstParent, Pelago2Object* source) {
    if (dstParent == nullptr) {
        std::cerr << ObjectMessages::kDuplicateWithoutParent;
        return nullptr;
    }
    if (source == nullptr) {
        return nullptr;
    }
    Pelago2Object* copy = Pelago2Object::Clone(source, true);
    if (copy == nullptr) {
        return nullptr;
    }
    if (Owns(dstParent)) {
        bool added = false;
        try {
            added = AddObject(dstParent, copy);
        } catch (...) {
            copy->DeleteWithChildren();
            throw;
        }
        if (!added) {
            // Refused (dstParent has left the tree, or a name copied from a
            // loaded file is invalid): a copy handed back as if it were in the
            // tree would never be freed.
            copy->DeleteWithChildren();
            return nullptr;
        }
        return copy;
    }
    Report(ObjectMessages::kOpDuplicateObject, __LINE__, ObjectMessages::kOtherManagerDuplicate,
           source->GetPath());
    return copy;
}

bool Pelago2Manager::MoveObject(Pelago2Object* parent, Pelago2Object* object) {
    if (parent == nullptr || object == nullptr || parent->GetLastChild() == object) {
        return false;
    }
    // A move into the object's own subtree would cut that subtree off the tree
    // and make it its own ancestor.
    if (IsSelfOrDescendant(parent, object) || HeldByHistory(object)) {
        return false;
    }
    if (IsRecording()) {
        if (Owns(parent)) {
            Record(new Pelago2UndoCommandMove(parent, object), ObjectMessages::kCommandMove);
        } else {
            Report(ObjectMessages::kOpMoveObject, __LINE__, ObjectMessages::kOtherManagerMove,
                   object->GetPath());
        }
    }
    if (object == root_) {
        SetRoot(nullptr);
    }
    Pelago2Object::Unlink(object);
    Pelago2Object::AppendChildLink(parent, object);
    return true;
}

bool Pelago2Manager::InsertMoveObject(Pelago2Object* before, Pelago2Object* object) {
    if (before == nullptr || object == nullptr) {
        return false;
    }
    if (before == object) {
        return true;
    }
    if (before->GetParent() == nullptr || IsSelfOrDescendant(before, object) || HeldByHistory(object)) {
        return false;
    }
    if (IsRecording()) {
        if (Owns(before)) {
            Record(new Pelago2UndoCommandMove(before->GetParent(), before, object),
                   ObjectMessages::kCommandMove);
        } else {
            Report(ObjectMessages::kOpInsertMoveObject, __LINE__, ObjectMessages::kOtherManagerInsertMove,
                   object->GetPath());
        }
    }
    if (object == root_) {
        SetRoot(nullptr);
    }
    Pelago2Object::Unlink(object);
    Pelago2Object::InsertBeforeLink(before, object);
    return true;
}

bool Pelago2Manager::InsertMoveObject(Pelago2Object* parent, int index, Pelago2Object* object) {
    if (parent == nullptr || object == nullptr) {
        return false;
    }
    Pelago2Object* before = parent->GetChildAt(index);
    if (before == object) {
        return true;
    }
    if (before != nullptr) {
        return InsertMoveObject(before, object);
    }
    return MoveObject(parent, object);
}

}  // namespace Vyrco::Pelago
