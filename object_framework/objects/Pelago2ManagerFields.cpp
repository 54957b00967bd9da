#include "object_framework/objects/Pelago2Manager.h"

#include "object_framework/messages/ObjectMessages.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/objects/Pelago2Utility.h"
#include "object_framework/undo/Pelago2UndoCommands.h"
#include "object_framework/undo/Pelago2UndoManager.h"
#include "object_framework/values/Pelago2Variant.h"

namespace Vyrco::Pelago {

using namespace Vyrco::Pelago::Undo;
using namespace Vyrco::Reflection;

// Field updates of Pelago2Manager: they need the variant and the reflection
// write path, which the tree changes do not.

// ---------------------------------------------------------------- field updates

void Pelago2Manager::BeginUpdateField(Pelago2Object* object, const char* fieldName) {
    if (!IsRecording()) {
        return;
    }
    undoManager_->BeginGroup(fieldName);
    if (object == nullptr) {
        return;
    }
    IPelago2UndoCommand* group = undoManager_->GetOpenGroup();
    if (group != nullptr && group->FindChild(IPelago2UndoCommand::kUpdate, object) != nullptr) {
        return;
    }
    try {
        Record(new Pelago2UndoCommandUpdate(object), fieldName);
    } catch (...) {
        // The snapshot was refused: close the level opened above, so that no
        // group stays open behind the caller's back.
        undoManager_->EndGroup();
        throw;
    }
}

void Pelago2Manager::RecordFieldName(Pelago2Object* object, const std::string& fieldName) {
    IPelago2UndoCommand* group = undoManager_->IsGroupOpen() ? undoManager_->GetOpenGroup() : nullptr;
    if (group == nullptr) {
        throw ObjectMessages::kNoOpenGroup;
    }
    if (auto* existing =
            static_cast<Pelago2UndoCommandUpdate*>(group->FindChild(IPelago2UndoCommand::kUpdate, object))) {
        existing->AddFieldName(fieldName);
        return;
    }
    if (object == nullptr) {
        return;
    }
    auto* command = new Pelago2UndoCommandUpdate(object);
    command->AddFieldName(fieldName);
    Record(command, nullptr);
}

void Pelago2Manager::RecordFieldUpdate(Pelago2Object* object, const std::string& fieldName,
                                       const Pelago2Variant& /*value*/) {
    if (!IsRecording()) {
        return;
    }
    RecordFieldName(object, fieldName);
}

void Pelago2Manager::UpdateField(Pelago2Object* object, const std::string& fieldName,
                                 const Pelago2Variant& value) {
    if (object == nullptr) {
        return;
    }
    if (fieldName == ObjectMessages::kNameField) {
        const std::string text = value.ToString();
        if (!IsValidName(text)) {
            Report(ObjectMessages::kOpUpdateField, __LINE__, ObjectMessages::kInvalidName, text);
            return;
        }
    }
    if (!Pelago2Utility::SetFieldValue(object, fieldName, value)) {
        return;
    }
    if (!IsRecording()) {
        return;
    }
    RecordFieldName(object, fieldName);
}

void Pelago2Manager::EndUpdateField(Pelago2Object* /*object*/) {
    if (IsRecording()) {
        undoManager_->EndGroup();
    }
}

bool Pelago2Manager::IsSameName(const std::string& a, const std::string& b, bool exact) {
    return Pelago2Utility::IsSameName(a, b, exact);
}

Pelago2Object* Pelago2Manager::FindPlainObjectByName(Pelago2Object* start, const std::string& name,
                                                     bool recursive, bool exact) {
    return Pelago2Utility::FindPlainObjectByName(nullptr, start, name, recursive, exact);
}

Pelago2Object* Pelago2Manager::FindPlainObjectByName(Pelago2Object* start, const std::string& name,
                                                     bool recursive) {
    return FindPlainObjectByName(start, name, recursive, true);
}

}  // namespace Vyrco::Pelago
