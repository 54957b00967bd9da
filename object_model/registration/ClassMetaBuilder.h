#pragma once

#include <string>
#include <utility>
#include <vector>

#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/reflection/Attribute.h"
#include "object_framework/reflection/Field.h"
#include "object_framework/reflection/TypeKey.h"
#include "object_model/registration/FieldAttributes.h"
#include "object_model/registration/MetaContext.h"
#include "object_model/registration/TwObjectType.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Assembles one class record by the per-class registration procedure and hands it to the registry:
//
//   auto meta = BeginClassMeta<TwEmFoo>(MetaContext::ForClass("TwEmFoo"));  // factory, default object
//   meta.AddField(FieldRows::Stored<&TwEmFoo::GetX, &TwEmFoo::SetX>(      // one field row
//                 meta, "X", {InspectorCategory::TRISK, 1, 100, Preset::Enum, "X", ""}));
//   meta.AddBase(TwEmBase::StaticType());
//   meta.AddClassAttribute(meta.DisplayText("Foo"));
//   meta.Register();                                                          // class record
//
// Fields are kept in registration order; a key given twice keeps its first field (the later one's
// attributes are deleted and the drop is counted in the registration census). Owns the fields' and
// class attributes until Register hands them to the registry; deletes them if never registered.
// Main thread, during start-up.
class ClassMetaBuilder {
public:
    ClassMetaBuilder(Reflection::TypeKey key, std::string typeName, MetaContext context, bool isInterface);
    ClassMetaBuilder(ClassMetaBuilder&& other) noexcept;
    ClassMetaBuilder(const ClassMetaBuilder&) = delete;
    ClassMetaBuilder& operator=(const ClassMetaBuilder&) = delete;
    ClassMetaBuilder& operator=(ClassMetaBuilder&&) = delete;
    ~ClassMetaBuilder();

    const MetaContext& Context() const noexcept { return context_; }
    // An empty attribute row in this class's translation context.
    FieldAttributes Attrs() const { return FieldAttributes(context_); }
    // A LocalizeTextAttribute of text translated in this class's context; caller owns it.
    Attribute* DisplayText(const char* text) const;

    ClassMetaBuilder& AddField(Reflection::Field field);
    // The same under a table key other than the field's own key (a few project rows are filed under a
    // hidden alias of their field). The first row of a table key wins either way.
    ClassMetaBuilder& AddFieldAs(std::string tableKey, Reflection::Field field);
    ClassMetaBuilder& AddBase(const Reflection::TypeKey& base);
    ClassMetaBuilder& AddClassAttribute(Attribute* attribute);

    // Registers the record (first registration of the key wins; a dropped record is counted in the
    // census and its attributes are deleted by the registry). May be called once.
    void Register();

private:
    Reflection::TypeKey key_;
    std::string typeName_;
    MetaContext context_;
    bool isInterface_;
    bool registered_ = false;
    std::vector<std::pair<std::string, Reflection::Field>> fields_;
    std::vector<Reflection::TypeKey> bases_;
    std::vector<Attribute*> classAttributes_;
};

// RegisterDefaultValueObject with the census counting whether it was the first for the key.
void RecordDefaultValueObject(const Reflection::TypeKey& key, const Pelago::Pelago2Object* object);

// The factory of class C: its own Create where it declares one (the project model's classes do, and
// their inherited CreateInstance would make plain Pelago2Objects), else CreateInstance.
template <class C>
consteval Pelago::Pelago2ObjectFactory::CreateFunction FactoryOf() {
    if constexpr (requires { static_cast<Pelago::Pelago2ObjectFactory::CreateFunction>(&C::Create); }) {
        return &C::Create;
    } else {
        return &C::CreateInstance;
    }
}

// Registers the factory and the default-value object of class C, then starts its class record.
template <class C>
ClassMetaBuilder BeginClassMeta(MetaContext context) {
    Pelago::Pelago2ObjectFactory::Register(C::StaticTypeName(), FactoryOf<C>());
    RecordDefaultValueObject(C::StaticType(), &DefaultValueObject<C>());
    return ClassMetaBuilder(C::StaticType(), C::StaticTypeName(), std::move(context), false);
}

// Starts the class record of interface I: no factory, no default-value object.
template <class I>
ClassMetaBuilder BeginInterfaceMeta(MetaContext context) {
    return ClassMetaBuilder(I::StaticType(), I::StaticTypeName(), std::move(context), true);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
