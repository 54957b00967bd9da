#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/registration/ClassMetaBuilder.h"
#include "object_model/registration/MakeAttribute.h"
#include "object_model/registration/TwObjectType.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registration helpers for the project model's object classes, whose factory creator is the static
// `Create` (the classes do not declare `CreateInstance`, so the inherited Pelago2Object one would
// otherwise be picked up and make plain Pelago2Objects). Main thread, during start-up.

// Registers the factory (C::Create under C::StaticTypeName) and the default-value object of C, then
// starts its class record in `context`.
template <class C>
ClassMetaBuilder BeginEmClassMeta(MetaContext context) {
    Pelago2ObjectFactory::Register(C::StaticTypeName(), &C::Create);
    RecordDefaultValueObject(C::StaticType(), &DefaultValueObject<C>());
    return ClassMetaBuilder(C::StaticType(), C::StaticTypeName(), std::move(context), false);
}

// Adds every key of `bases` to the record's base list, in order.
inline void AddBases(ClassMetaBuilder& meta, std::initializer_list<TypeKey> bases) {
    for (const TypeKey& base : bases) {
        meta.AddBase(base);
    }
}

// The three class attributes that make a class offered to the user, in their usual order: the class
// display text, the object display (order, 100, name, the translation of the empty tool tip) and the
// drag-and-drop kind. Every text is translated in the record's context.
inline void AddShownClassAttributes(ClassMetaBuilder& meta, const char* displayText, int32_t order,
                                    const char* objectName, int32_t dragDrop) {
    meta.AddClassAttribute(meta.DisplayText(displayText));
    meta.AddClassAttribute(new TwAttributes::TwObjectDisplayAttribute(
        order, 100, meta.Context().Tr(objectName), meta.Context().Tr("")));
    meta.AddClassAttribute(new TwAttributes::TwDragDropAttribute(dragDrop));
}

// One class-level TwCategoryDisplayAttribute per number, in order.
inline void AddClassCategories(ClassMetaBuilder& meta, std::initializer_list<int32_t> categories) {
    for (int32_t category : categories) {
        meta.AddClassAttribute(new TwAttributes::TwCategoryDisplayAttribute(category));
    }
}

// One member of an enumeration declared by a class: value, stored key, English display text.
struct ClassEnumRow {
    int32_t value;
    const char* key;
    const char* text;
};

// Registers enumeration E of a class with a display-text attribute per member, translated in the
// class's context. Members go in value order as given.
template <class E>
void RegisterClassEnum(const MetaContext& context, std::initializer_list<ClassEnumRow> rows) {
    std::vector<std::pair<int32_t, EnumMember>> members;
    members.reserve(rows.size());
    for (const ClassEnumRow& row : rows) {
        std::vector<Attribute*> attributes{
            new Vyrco::KoggQt::Attributes::LocalizeTextAttribute(context.Tr(row.text))};
        members.push_back(MakeEnumMember(static_cast<E>(row.value), row.key, std::move(attributes)));
    }
    RegisterEnumType<E>(std::move(members));
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
