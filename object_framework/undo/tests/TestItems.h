#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/Field.h"
#include "object_framework/reflection/TypeKey.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

// Small object classes for the undo, manager and component tests.

// An object with one int value, counting live instances so tests can see
// which objects a history destroys.
class TestItem : public Pelago2Object {
public:
    TestItem() { ++LiveCount(); }
    TestItem(const TestItem& other) : Pelago2Object(other), level_(other.level_), label_(other.label_) {
        ++LiveCount();
    }
    ~TestItem() override { --LiveCount(); }

    static int& LiveCount() {
        static int count = 0;
        return count;
    }
    static const char* StaticTypeName() { return "Test.TestItem"; }
    static Pelago2Object* CreateInstance() { return new TestItem(); }

    const char* GetTypeName() const override { return StaticTypeName(); }
    Pelago2Object* CreateCopy() const override { return new TestItem(*this); }
    bool CopyValuesFrom(const Pelago2Object* other) override {
        if (other == nullptr || !(other->GetTypeKey() == GetTypeKey())) {
            return false;
        }
        const auto* item = static_cast<const TestItem*>(other);
        Pelago2Object::CopyValuesFrom(other);
        level_ = item->level_;
        label_ = item->label_;
        return true;
    }
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<TestItem>(); }

    const int& GetLevel() const { return level_; }
    void SetLevel(int level) { level_ = level; }
    const std::string& GetLabel() const { return label_; }
    void SetLabel(const std::string& label) { label_ = label; }
    const int& GetReadOnly() const { return level_; }
    // A setter that refuses negative values by throwing, as validating setters do.
    void SetChecked(int level) {
        if (level < 0) {
            throw std::invalid_argument("negative level");
        }
        level_ = level;
    }

private:
    int level_ = 0;
    std::string label_;
};

// A subclass that forgot its own copy: its copy is a plain TestItem.
class TestItemWithoutCopy : public TestItem {
public:
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<TestItemWithoutCopy>(); }
};

// Names of the children of parent, in chain order, joined by ",".
inline std::string ChildNames(const Pelago2Object* parent) {
    std::string text;
    for (const Pelago2Object* c = parent->GetFirstChild(); c != nullptr; c = c->GetNext()) {
        if (!text.empty()) {
            text += ",";
        }
        text += c->GetName();
    }
    return text;
}

// True when parent's child chain is consistent: previous mirrors next, every
// child names parent, and the chain ends at the last child.
inline bool ChainIsConsistent(const Pelago2Object* parent) {
    const Pelago2Object* previous = nullptr;
    for (const Pelago2Object* c = parent->GetFirstChild(); c != nullptr; c = c->GetNext()) {
        if (c->GetParent() != parent || c->GetPrevious() != previous) {
            return false;
        }
        previous = c;
    }
    return parent->GetLastChild() == previous;
}

inline TestItem* MakeItem(const char* name, int level = 0) {
    auto* item = new TestItem();
    item->SetName(name);
    item->SetLevel(level);
    return item;
}

// Registers TestItem with the factory ("Test.TestItem") and the class registry
// (fields Level, Label and the read-only ReadOnly). Safe to call repeatedly,
// also after another test has cleared the registry.
inline void EnsureTestItemsRegistered() {
    Pelago2ObjectFactory::EnsureBaseTypeRegistered();
    if (!IsClassRegistered(Pelago2Object::StaticTypeKey())) {
        RegisterMetaPelago2Object();
    }
    Pelago2ObjectFactory::Register(TestItem::StaticTypeName(), &TestItem::CreateInstance);
    if (!IsClassRegistered(TypeKeyOf<TestItem>())) {
        FieldMap fields;
        fields.emplace("Level",
                       make_accessor_field<&TestItem::GetLevel, &TestItem::SetLevel>("Level", true, {}));
        fields.emplace("Label",
                       make_accessor_field<&TestItem::GetLabel, &TestItem::SetLabel>("Label", true, {}));
        fields.emplace("Checked",
                       make_accessor_field<&TestItem::GetLevel, &TestItem::SetChecked>("Checked", true, {}));
        fields.emplace("ReadOnly", make_accessor_field_getter<&TestItem::GetReadOnly>("ReadOnly"));
        RegisterClassTypeInfo(TypeKeyOf<TestItem>(), TestItem::StaticTypeName(), std::move(fields),
                              {Pelago2Object::StaticTypeKey()}, {}, false);
    }
}
