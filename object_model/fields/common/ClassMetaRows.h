#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/registration/ClassMetaBuilder.h"
#include "object_model/registration/MakeAttribute.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Row-sized helpers for the class registrations of the action and container families. Main thread,
// during start-up.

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
// class's context. Members go in the order given (value order).
template <class E>
void RegisterClassEnum(const ClassMetaBuilder& meta, std::initializer_list<ClassEnumRow> rows) {
    std::vector<std::pair<int32_t, EnumMember>> members;
    members.reserve(rows.size());
    for (const ClassEnumRow& row : rows) {
        members.push_back(MakeEnumMember(static_cast<E>(row.value), row.key, {meta.DisplayText(row.text)}));
    }
    RegisterEnumType<E>(std::move(members));
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
