// Editing operations of ComponentManager: each changes the tree through the
// object manager (which records the undo commands) and then tells the
// components, passing on the caller's sender.

#include <cstdio>

#include "object_framework/components/ComponentBase.h"
#include "object_framework/components/ComponentManager.h"
#include "object_framework/messages/ComponentMessages.h"
#include "object_framework/messages/ObjectMessages.h"
#include "object_framework/messages/UndoMessages.h"
#include "object_framework/objects/Pelago2Manager.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/values/Pelago2Variant.h"

namespace Vyrco::Core {

using namespace Vyrco::Pelago;
using namespace Vyrco::Pelago::Undo;
using namespace Vyrco::Reflection;

namespace {

// Sets the object manager's updating flag for a scope and puts back the value
// it had on every path, exceptions included: an edit made by a handler while
// an outer edit notifies must not clear the outer edit's flag.
class UpdatingScope {
public:
    explicit UpdatingScope(Pelago2Manager* manager) : manager_(manager) {
        if (manager_ != nullptr) {
            previous_ = manager_->IsUpdating();
            manager_->SetUpdating(true);
        }
    }
    ~UpdatingScope() {
        if (manager_ != nullptr) {
            manager_->SetUpdating(previous_);
        }
    }
    UpdatingScope(const UpdatingScope&) = delete;
    UpdatingScope& operator=(const UpdatingScope&) = delete;

private:
    Pelago2Manager* manager_;
    bool previous_ = false;
};

// Opens an unnamed undo group for a multi-object operation and closes it on
// every path, so that a throwing step never leaves a group open.
class UndoGroupScope {
public:
    explicit UndoGroupScope(Pelago2Manager* manager) : manager_(manager) {
        manager_->BeginUndoGroup(nullptr);
    }
    // Closes the group; errors of the close reach the caller.
    void Close() {
        if (!closed_) {
            closed_ = true;
            manager_->EndUndoGroup();
        }
    }
    ~UndoGroupScope() {
        if (!closed_) {
            closed_ = true;
            try {
                manager_->EndUndoGroup();
            } catch (...) {
                // Already unwinding from the step that failed.
            }
        }
    }
    UndoGroupScope(const UndoGroupScope&) = delete;
    UndoGroupScope& operator=(const UndoGroupScope&) = delete;

private:
    Pelago2Manager* manager_;
    bool closed_ = false;
};

// Closes the field-update group opened by BeginUpdateField on every path.
class FieldUpdateScope {
public:
    FieldUpdateScope(Pelago2Manager* manager, Pelago2Object* object, const char* fieldName)
        : manager_(manager), object_(object) {
        manager_->BeginUpdateField(object_, fieldName);
    }
    void Close() {
        if (!closed_) {
            closed_ = true;
            manager_->EndUpdateField(object_);
        }
    }
    ~FieldUpdateScope() {
        if (!closed_) {
            closed_ = true;
            try {
                manager_->EndUpdateField(object_);
            } catch (...) {
            }
        }
    }
    FieldUpdateScope(const FieldUpdateScope&) = delete;
    FieldUpdateScope& operator=(const FieldUpdateScope&) = delete;

private:
    Pelago2Manager* manager_;
    Pelago2Object* object_;
    bool closed_ = false;
};

bool AllPresentAndUnlinked(const std::vector<Pelago2Object*>& objects) {
    for (Pelago2Object* object : objects) {
        if (object == nullptr || Pelago2Object::IsLinked(object)) {
            return false;
        }
    }
    return true;
}

bool AllPresent(const std::vector<Pelago2Object*>& objects) {
    for (Pelago2Object* object : objects) {
        if (object == nullptr) {
            return false;
        }
    }
    return true;
}

// The field a change record names; throws the registry's texts when the class
// or the field is unknown.
const Field& FieldOf(const UpdateObjectData& change) {
    return GetClassTypeInfo(change.object->GetTypeKey()).GetField(change.fieldName);
}

// Refuses a record whose value is not of the field's type: the setter would
// read the held value as the field's type.
void CheckValueType(const UpdateObjectData& change, const Field& field) {
    if (Pelago2Variant::AlternativeOf(field.GetType()) != change.newValue.index()) {
        throw ComponentMessages::kTypeError;
    }
}

// False (after the object manager's report line) for a new name that breaks
// the name rule.
bool IsAcceptableName(const UpdateObjectData& change) {
    if (change.fieldName != ObjectMessages::kNameField) {
        return true;
    }
    const std::string text = change.newValue.ToString();
    if (Pelago2Manager::IsValidName(text)) {
        return true;
    }
    std::printf(UndoMessages::kErrorLineFormat, ObjectMessages::kSource, ObjectMessages::kOpUpdateField,
                __LINE__, ObjectMessages::kInvalidName, text.c_str());
    std::fflush(stdout);
    return false;
}

}  // namespace

// ---------------------------------------------------------------- creating and inserting

bool ComponentManager::AddObject(Pelago2Object* parent, Pelago2Object* child, ComponentBase* sender) {
    if (pelagoManager_ == nullptr || !pelagoManager_->AddObject(parent, child)) {
        return false;
    }
    UpdatingScope updating(pelagoManager_);
    if (suspendCount_ == 0) {
        NotifyCreateObjects(sender, {child});
    }
    return true;
}

bool ComponentManager::AddObjects(Pelago2Object* parent, const std::vector<Pelago2Object*>& children,
                                  ComponentBase* sender) {
    if (pelagoManager_ == nullptr || parent == nullptr || !Pelago2Object::IsLinked(parent) ||
        !AllPresentAndUnlinked(children)) {
        return false;
    }
    UpdatingScope updating(pelagoManager_);
    UndoGroupScope group(pelagoManager_);
    for (Pelago2Object* child : children) {
        pelagoManager_->AddObject(parent, child);
    }
    group.Close();
    if (suspendCount_ == 0) {
        NotifyCreateObjects(sender, children);
    }
    return true;
}

Pelago2Object* ComponentManager::CreateObject(Pelago2Object* parent, const char* typeName, const char* name,
                                              ComponentBase* sender) {
    return CreateObject(parent, typeName, std::string(name != nullptr ? name : ""), sender);
}

Pelago2Object* ComponentManager::CreateObject(Pelago2Object* parent, const char* typeName,
                                              const std::string& name, ComponentBase* sender) {
    if (pelagoManager_ == nullptr) {
        return nullptr;
    }
    Pelago2Object* object = pelagoManager_->CreateObject(parent, name, typeName);
    if (object == nullptr) {
        return nullptr;
    }
    UpdatingScope updating(pelagoManager_);
    if (suspendCount_ == 0) {
        NotifyCreateObjects(sender, {object});
    }
    return object;
}

bool ComponentManager::InsertObject(Pelago2Object* before, Pelago2Object* object, ComponentBase* sender) {
    if (pelagoManager_ == nullptr || !pelagoManager_->InsertObject(before, object)) {
        return false;
    }
    UpdatingScope updating(pelagoManager_);
    if (suspendCount_ == 0) {
        NotifyCreateObjects(sender, {object});
    }
    return true;
}

bool ComponentManager::InsertObject(Pelago2Object* parent, int index, Pelago2Object* object,
                                    ComponentBase* sender) {
    if (pelagoManager_ == nullptr || !pelagoManager_->InsertObject(parent, index, object)) {
        return false;
    }
    UpdatingScope updating(pelagoManager_);
    if (suspendCount_ == 0) {
        NotifyCreateObjects(sender, {object});
    }
    return true;
}

bool ComponentManager::InsertObjects(Pelago2Object* before, const std::vector<Pelago2Object*>& objects,
                                     ComponentBase* sender) {
    if (pelagoManager_ == nullptr || before == nullptr || !Pelago2Object::IsLinked(before) ||
        !AllPresentAndUnlinked(objects)) {
        return false;
    }
    UpdatingScope updating(pelagoManager_);
    UndoGroupScope group(pelagoManager_);
    for (Pelago2Object* object : objects) {
        pelagoManager_->InsertObject(before, object);
    }
    group.Close();
    if (suspendCount_ == 0) {
        NotifyCreateObjects(sender, objects);
    }
    return true;
}

Pelago2Object* ComponentManager::DuplicateObject(Pelago2Object* dstParent, Pelago2Object* source,
                                                 ComponentBase* sender) {
    if (pelagoManager_ == nullptr) {
        return nullptr;
    }
    Pelago2Object* copy = pelagoManager_->DuplicateObject(dstParent, source);
    if (copy == nullptr) {
        return nullptr;
    }
    UpdatingScope updating(pelagoManager_);
    if (suspendCount_ == 0) {
        NotifyCreateObjects(sender, {copy});
    }
    return copy;
}

std::vector<Pelago2Object*> ComponentManager::DuplicateObjects(Pelago2Object* dstParent,
                                                               const std::vector<Pelago2Object*>& sources,
                                                               ComponentBase* sender) {
    std::vector<Pelago2Object*> copies;
    if (pelagoManager_ == nullptr || !AllPresent(sources)) {
        return copies;
    }
    UpdatingScope updating(pelagoManager_);
    UndoGroupScope group(pelagoManager_);
    for (Pelago2Object* source : sources) {
        if (Pelago2Object* copy = pelagoManager_->DuplicateObject(dstParent, source)) {
            copies.push_back(copy);
        }
    }
    group.Close();
    if (suspendCount_ == 0) {
        NotifyCreateObjects(sender, copies);
    }
    return copies;
}

// ---------------------------------------------------------------- deleting

bool ComponentManager::DeleteObject(Pelago2Object* object, ComponentBase* sender) {
    if (object == nullptr || pelagoManager_ == nullptr) {
        return false;
    }
    UpdatingScope updating(pelagoManager_);
    Pelago2Object* parent = object->GetParent();
    if (suspendCount_ == 0) {
        NotifyDeletingObjects(sender, {object});
    }
    const bool deleted = pelagoManager_->DeleteObject(object);
    if (deleted) {
        ForgetDeletedObject(object);
        if (suspendCount_ == 0) {
            NotifyDeleteObjects(sender, {DeleteObjectEntry(object, parent)});
        }
    }
    return deleted;
}

bool ComponentManager::DeleteObjects(const std::vector<Pelago2Object*>& objects, ComponentBase* sender) {
    if (pelagoManager_ == nullptr || !AllPresent(objects)) {
        return false;
    }
    for (Pelago2Object* object : objects) {
        if (pelagoManager_->IsRoot(object)) {
            return false;
        }
    }
    UpdatingScope updating(pelagoManager_);
    if (suspendCount_ == 0) {
        NotifyDeletingObjects(nullptr, objects);
    }
    std::vector<DeleteObjectEntry> entries;
    entries.reserve(objects.size());
    {
        UndoGroupScope group(pelagoManager_);
        for (Pelago2Object* object : objects) {
            Pelago2Object* parent = object->GetParent();
            pelagoManager_->DeleteObject(object);
            entries.emplace_back(object, parent);
        }
        group.Close();
    }
    for (Pelago2Object* object : objects) {
        if (!Pelago2Object::IsLinked(object)) {
            ForgetDeletedObject(object);
        }
    }
    if (suspendCount_ == 0) {
        NotifyDeleteObjects(sender, std::move(entries));
    }
    return true;
}

// ---------------------------------------------------------------- moving

bool ComponentManager::MoveObject(Pelago2Object* dstParent, Pelago2Object* object, ComponentBase* sender) {
    if (pelagoManager_ == nullptr || dstParent == nullptr || object == nullptr) {
        return false;
    }
    Pelago2Object* oldParent = object->GetParent();
    if (!pelagoManager_->MoveObject(dstParent, object)) {
        return false;
    }
    UpdatingScope updating(pelagoManager_);
    if (suspendCount_ == 0) {
        NotifyMoveObjects(sender, {MoveObjectEntry(object, dstParent, oldParent)});
    }
    return true;
}

bool ComponentManager::MoveObjects(Pelago2Object* dstParent, const std::vector<Pelago2Object*>& objects,
                                   ComponentBase* sender) {
    if (pelagoManager_ == nullptr || !AllPresent(objects)) {
        return false;
    }
    UpdatingScope updating(pelagoManager_);
    std::vector<MoveObjectEntry> entries;
    entries.reserve(objects.size());
    {
        UndoGroupScope group(pelagoManager_);
        for (Pelago2Object* object : objects) {
            Pelago2Object* oldParent = object->GetParent();
            pelagoManager_->MoveObject(dstParent, object);
            entries.emplace_back(object, dstParent, oldParent);
        }
        group.Close();
    }
    if (suspendCount_ == 0) {
        NotifyMoveObjects(sender, std::move(entries));
    }
    return true;
}

bool ComponentManager::InsertMoveObject(Pelago2Object* before, Pelago2Object* object, ComponentBase* sender) {
    if (pelagoManager_ == nullptr || before == nullptr || object == nullptr) {
        return false;
    }
    Pelago2Object* newParent = before->GetParent();
    Pelago2Object* oldParent = object->GetParent();
    pelagoManager_->InsertMoveObject(before, object);
    UpdatingScope updating(pelagoManager_);
    if (suspendCount_ == 0) {
        NotifyMoveObjects(sender, {MoveObjectEntry(object, newParent, oldParent)});
    }
    return true;
}

bool ComponentManager::InsertMoveObject(Pelago2Object* parent, int index, Pelago2Object* object,
                                        ComponentBase* sender) {
    if (pelagoManager_ == nullptr || object == nullptr) {
        return false;
    }
    Pelago2Object* oldParent = object->GetParent();
    if (!pelagoManager_->InsertMoveObject(parent, index, object)) {
        return false;
    }
    UpdatingScope updating(pelagoManager_);
    if (suspendCount_ == 0) {
        NotifyMoveObjects(sender, {MoveObjectEntry(object, parent, oldParent)});
    }
    return true;
}

bool ComponentManager::InsertMoveObjects(Pelago2Object* before, const std::vector<Pelago2Object*>& objects,
                                         ComponentBase* sender) {
    if (pelagoManager_ == nullptr || before == nullptr || !AllPresent(objects)) {
        return false;
    }
    UpdatingScope updating(pelagoManager_);
    std::vector<MoveObjectEntry> entries;
    entries.reserve(objects.size());
    {
        UndoGroupScope group(pelagoManager_);
        for (Pelago2Object* object : objects) {
            Pelago2Object* newParent = before->GetParent();
            Pelago2Object* oldParent = object->GetParent();
            pelagoManager_->InsertMoveObject(before, object);
            entries.emplace_back(object, newParent, oldParent);
        }
        group.Close();
    }
    if (suspendCount_ == 0) {
        NotifyMoveObjects(sender, std::move(entries));
    }
    return true;
}

// ---------------------------------------------------------------- updating fields

void ComponentManager::ApplyFieldChange(const UpdateObjectData& change) {
    const Field& field = FieldOf(change);
    FieldUpdateScope scope(pelagoManager_, change.object, change.fieldName.c_str());
    field.SetValue(change.object, change.newValue.Data(), field.GetType());
    pelagoManager_->RecordFieldUpdate(change.object, change.fieldName, change.newValue);
    scope.Close();
}

bool ComponentManager::UpdateField(const UpdateObjectData& change, ComponentBase* sender) {
    if (pelagoManager_ == nullptr || change.object == nullptr || change.newValue.index() == 0) {
        return false;
    }
    const Field& field = FieldOf(change);
    if (!field.HasSetter()) {
        return true;
    }
    CheckValueType(change, field);
    if (!IsAcceptableName(change)) {
        return false;
    }
    UpdatingScope updating(pelagoManager_);
    ApplyFieldChange(change);
    if (suspendCount_ == 0) {
        NotifyUpdateObjects(sender, {change});
    }
    return true;
}

bool ComponentManager::UpdateFields(std::vector<UpdateObjectData> changes, ComponentBase* sender) {
    if (pelagoManager_ == nullptr) {
        return false;
    }
    for (const UpdateObjectData& change : changes) {
        if (change.object == nullptr || change.newValue.index() == 0) {
            return false;
        }
    }
    // Check every record first, so that a bad one leaves all fields untouched.
    std::vector<const Field*> fields;
    fields.reserve(changes.size());
    for (const UpdateObjectData& change : changes) {
        const Field& field = FieldOf(change);
        if (field.HasSetter()) {
            CheckValueType(change, field);
            if (!IsAcceptableName(change)) {
                return false;
            }
            fields.push_back(&field);
        } else {
            fields.push_back(nullptr);
        }
    }
    for (std::size_t i = 0; i < changes.size(); ++i) {
        if (fields[i] == nullptr) {
            continue;
        }
        UpdatingScope updating(pelagoManager_);
        ApplyFieldChange(changes[i]);
    }
    if (suspendCount_ == 0) {
        UpdatingScope updating(pelagoManager_);
        NotifyUpdateObjects(sender, std::move(changes));
    }
    return true;
}

}  // namespace Vyrco::Core
