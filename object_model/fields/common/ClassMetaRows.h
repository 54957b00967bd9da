#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "object_model/attributes/InspectorCategoryTable.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/enumerations/EnumRows.h"
#include "object_model/registration/ClassMetaBuilder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Row-sized helpers shared by the class registrations. Main thread, during start-up; attributes are
// handed straight to the record.

// Adds every key of `bases` to the record's base list, in order.
inline void AddBases(ClassMetaBuilder& meta, std::initializer_list<Reflection::TypeKey> bases) {
    for (const Reflection::TypeKey& base : bases) {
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

// One class-level TwCategoryDisplayAttribute per category, in order.
inline void AddClassCategories(ClassMetaBuilder& meta,
                               std::initializer_list<TwAttributes::InspectorCategory> categories) {
    for (TwAttributes::InspectorCategory category : categories) {
        meta.AddClassAttribute(new TwAttributes::TwCategoryDisplayAttribute(static_cast<int32_t>(category)));
    }
}

// Registers the members of an enumeration that a class declares under the enumeration key: the
// display text translated in the class's context (or kept as given with kUntranslated) as a
// LocalizeTextAttribute, then a TwEnumDisplayAttribute of mode 0 for kHidden. A member without text
// gets no text attribute. A value given twice keeps its first member; an enumeration already
// registered keeps its first member list.
void RegisterClassEnum(const Reflection::TypeKey& key, std::span<const EnumRow> rows,
                       const MetaContext& context);

// The same for enumeration E.
template <class E>
void RegisterClassEnum(std::span<const EnumRow> rows, const MetaContext& context) {
    RegisterClassEnum(Reflection::TypeKeyOf<E>(), rows, context);
}

// The same for rows written out at the call, translated in the record's context.
template <class E>
void RegisterClassEnum(const ClassMetaBuilder& meta, std::initializer_list<EnumRow> rows) {
    RegisterClassEnum(Reflection::TypeKeyOf<E>(), std::span<const EnumRow>(rows.begin(), rows.size()),
                      meta.Context());
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
