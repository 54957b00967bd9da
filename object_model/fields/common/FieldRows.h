#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "object_framework/reflection/Field.h"
#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/InspectorCategoryTable.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/registration/ClassMetaBuilder.h"

// The row vocabulary of the class registrations: each call builds one row of a class's field table.
// Main thread, during start-up; the attributes built here go to the Field they are handed to.
namespace Vyrco::Zqv2::VyrTonweave::TwObjects::FieldRows {

using TwAttributes::InspectorCategory;
using Preset = TwAttributes::TwAttributeFieldType;

// How files treat a field: whether they keep it at all, and whether they leave it out while it equals
// the default object's value.
struct FieldFlags {
    bool stored;
    bool omitAtDefault;
};

// Written unless it equals the default object's value: the usual stored field.
inline constexpr FieldFlags kStored{true, true};
// Written even when it equals the default.
inline constexpr FieldFlags kStoredAlways{true, false};
// Never written.
inline constexpr FieldFlags kUnstored{false, false};
// Never written; recorded as omitted at default all the same (the inherited rows that a class registers
// again so that its objects leave them out).
inline constexpr FieldFlags kUnstoredOmitAtDefault{false, true};

// The display row of a field shown under a category: category, order, width, editor preset, name and
// tool tip (both translated in the record's context).
struct Shown {
    InspectorCategory category;
    int32_t order;
    int32_t width;
    Preset preset;
    const char* name;
    const char* tip;
};

// The display row of a field shown without a category.
struct Display {
    int32_t order;
    int32_t width;
    Preset preset;
    const char* name;
    const char* tip;
};

// The category and display attributes of a shown row, texts translated in context; further attributes
// follow with With.
inline FieldAttributes ShownAttributes(const MetaContext& context, const Shown& row) {
    FieldAttributes attributes(context);
    attributes.Category(row.category).Display(row.order, row.width, row.preset, row.name, row.tip);
    return attributes;
}

// The same in the record's context.
inline FieldAttributes ShownAttributes(const ClassMetaBuilder& meta, const Shown& row) {
    return ShownAttributes(meta.Context(), row);
}

// The display attribute alone.
inline FieldAttributes DisplayAttributes(const ClassMetaBuilder& meta, const Display& row) {
    auto attributes = meta.Attrs();
    attributes.Display(row.order, row.width, row.preset, row.name, row.tip);
    return attributes;
}

// Any field with a setter: its flags and attributes as given. The other verbs build on this one.
template <auto Getter, auto Setter>
Reflection::Field Row(const char* key, FieldFlags flags, std::vector<Attribute*> attributes = {}) {
    return Reflection::make_accessor_field<Getter, Setter>(key, flags.stored, flags.omitAtDefault, std::move(attributes));
}

// The same from accessors handed over at run time (non-virtual pairs of a base).
template <class G, class S>
Reflection::Field Row(const char* key, G getter, S setter, FieldFlags flags, std::vector<Attribute*> attributes = {}) {
    return Reflection::make_accessor_field(key, getter, setter, flags.stored, flags.omitAtDefault, std::move(attributes));
}

// A shown field that files keep while it differs from the default object (or as flags say).
template <auto Getter, auto Setter>
Reflection::Field Stored(const ClassMetaBuilder& meta, const char* key, const Shown& row, FieldFlags flags = kStored) {
    return Row<Getter, Setter>(key, flags, ShownAttributes(meta, row));
}

// A shown field without category.
template <auto Getter, auto Setter>
Reflection::Field Stored(const ClassMetaBuilder& meta, const char* key, const Display& row, FieldFlags flags = kStored) {
    return Row<Getter, Setter>(key, flags, DisplayAttributes(meta, row));
}

// A read-only field shown with its category.
template <auto Getter>
Reflection::Field ShownReadOnly(const ClassMetaBuilder& meta, const char* key, const Shown& row) {
    return Reflection::make_accessor_field_getter<Getter>(key, ShownAttributes(meta, row));
}

// A read-only field shown without category.
template <auto Getter>
Reflection::Field ShownReadOnly(const ClassMetaBuilder& meta, const char* key, const Display& row) {
    return Reflection::make_accessor_field_getter<Getter>(key, DisplayAttributes(meta, row));
}

// An inherited value the class registers again so that its objects neither write nor show it: the
// display row keeps its order and width, but with preset None and empty texts no grouped list takes it.
template <auto Getter, auto Setter>
Reflection::Field Unshown(const ClassMetaBuilder& meta, const char* key, int32_t order, int32_t width,
              FieldFlags flags = kUnstoredOmitAtDefault) {
    return Row<Getter, Setter>(key, flags, DisplayAttributes(meta, {order, width, Preset::None, "", ""}));
}

// The display attribute that keeps a field out of every view: order 0, width 0, preset None, and empty
// texts that go untranslated.
inline std::vector<Attribute*> HiddenDisplay() {
    return {new TwAttributes::TwFieldDisplayAttribute(0, 0, Preset::None, QString(), QString())};
}

// A value kept readable and writable through the table but out of every view.
template <auto Getter, auto Setter>
Reflection::Field Hidden(const char* key, FieldFlags flags) {
    return Row<Getter, Setter>(key, flags, HiddenDisplay());
}

// A field without any attribute.
template <auto Getter, auto Setter>
Reflection::Field Bare(const char* key, FieldFlags flags) {
    return Row<Getter, Setter>(key, flags);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::FieldRows
