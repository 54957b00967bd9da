#pragma once

#include <functional>
#include <string>
#include <vector>

#include "object_framework/components/ComponentBase.h"
#include "object_framework/components/ComponentManager.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/TypeKey.h"

using namespace Vyrco::Core;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

// A component that writes every notification it handles into a shared log as
// "<name> <kind> <sender name or -> <payload>".
class RecordingComponent : public ComponentBase {
public:
    RecordingComponent(std::string name, std::vector<std::string>* log)
        : objectName_(std::move(name)), log_(log) {}

    std::string GetObjectName() const override { return objectName_; }
    void SetObjectName(std::string name) override { objectName_ = std::move(name); }
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<RecordingComponent>(); }
    void SetManager(ComponentManager* manager) override {
        ++setManagerCalls;
        ComponentBase::SetManager(manager);
        if (manager != nullptr && onAttach) {
            onAttach(manager);
        }
    }

    // Called at the start of every handler (tests make it throw or edit).
    std::function<void()> onHandle;
    std::function<void(ComponentManager*)> onAttach;
    int setManagerCalls = 0;
    std::vector<UpdateObjectData> lastChanges;
    std::vector<DeleteObjectEntry> lastEntries;
    std::vector<MoveObjectEntry> lastMoves;

protected:
    void OnReflesh(ComponentBase* sender, Pelago2Object* object) override {
        Log("Reflesh", sender, object != nullptr ? object->GetName() : "null");
    }
    void OnSelectedObjects(ComponentBase* sender, SelectedObjectsEventArgs* args) override {
        Log("Selected", sender, Names(args->GetObjects()));
    }
    void OnMouseDoubleClick(ComponentBase* sender, MouseDoubleClickEventArgs* args) override {
        Log("DoubleClick", sender, Names(args->GetObjects()));
    }
    void OnCreateObjects(ComponentBase* sender, CreateObjectsEventArgs* args) override {
        Log("Create", sender, Names(args->GetObjects()));
    }
    void OnDeletingObjects(ComponentBase* sender, DeletingObjectsEventArgs* args) override {
        Log("Deleting", sender, Entries(args->GetEntries()));
    }
    void OnDeleteObjects(ComponentBase* sender, DeleteObjectsEventArgs* args) override {
        lastEntries = args->GetEntries();
        Log("Delete", sender, Entries(args->GetEntries()));
    }
    void OnMoveObjects(ComponentBase* sender, MoveObjectsEventArgs* args) override {
        lastMoves = args->GetEntries();
        std::string text;
        for (const MoveObjectEntry& e : args->GetEntries()) {
            text += (text.empty() ? "" : ",") + Name(e.object) + "(" + Name(e.newParent) + "<-" +
                    Name(e.oldParent) + ")";
        }
        Log("Move", sender, text);
    }
    void OnUpdateObjects(ComponentBase* sender, UpdateObjectsEventArgs* args) override {
        lastChanges = args->GetChanges();
        std::string text;
        for (const UpdateObjectData& c : args->GetChanges()) {
            text += (text.empty() ? "" : ",") + Name(c.object) + "." + c.fieldName + "=" +
                    c.newValue.ToString() + "(was " + c.oldValue.ToString() + ")";
        }
        Log("Update", sender, text);
    }
    void OnUndoHistoryPositionChanged() override { Log("History", nullptr, ""); }

private:
    static std::string Name(const Pelago2Object* o) { return o != nullptr ? o->GetName() : "null"; }
    static std::string Names(const std::vector<Pelago2Object*>& objects) {
        std::string text;
        for (const Pelago2Object* o : objects) {
            text += (text.empty() ? "" : ",") + Name(o);
        }
        return text;
    }
    static std::string Entries(const std::vector<DeleteObjectEntry>& entries) {
        std::string text;
        for (const DeleteObjectEntry& e : entries) {
            text += (text.empty() ? "" : ",") + Name(e.object) + "(" + Name(e.parent) + ")";
        }
        return text;
    }
    void Log(const char* kind, ComponentBase* sender, const std::string& payload) {
        if (onHandle) {
            onHandle();
        }
        std::string senderName = sender != nullptr ? sender->GetObjectName() : "-";
        log_->push_back(objectName_ + " " + kind + " " + senderName + (payload.empty() ? "" : " " + payload));
    }

    std::string objectName_;
    std::vector<std::string>* log_;
};
