#pragma once
// The one place that knows how the value of a reflected field looks as text:
// the XML and CSV writers take field texts from here, the readers hand every
// stored text back here, and the writers ask here whether a value equals its
// class default. Stateless; every operation is static and any thread may call
// it for objects that no other thread changes.
//
// Number text never depends on the process locale.

#include <string>

#include "object_framework/reflection/TypeKey.h"

namespace Vyrco::Reflection {
class Field;
class ClassTypeInfo;
}  // namespace Vyrco::Reflection

namespace Vyrco::Pelago {

class Pelago2Object;
class Pelago2Variant;

class Pelago2Converter {
public:
    /// The value types that have a text form, in the order they are recognised.
    enum class ValueKind : int {
        None = 0,
        String,
        Bool,
        Short,
        Int,
        Long,
        UShort,
        UInt,
        ULong,
        Int64,
        UInt64,
        Float,
        Double,
        IntList,
        FloatList,
        StringList,
        FloatEntries,
        UShortEntries,
        BoolEntries,
        Color,
        Uuid,
        Time,
        Enum,
        Reference,
    };

    /// The kind of a field's value key. Never throws.
    static ValueKind Classify(const Reflection::TypeKey& key) noexcept;

    /// Stores the value that `text` gives into the object's field. True when
    /// stored (or when the field has no setter: nothing happens); false for a
    /// uuid text that is not 36 characters or not an id, a rejected time
    /// text, a name that is no member of the enumeration, and types without a
    /// text form. The named failures write their message and the input text to
    /// standard error. A malformed number stores 0 quietly. Number failures
    /// inside lists and time texts throw std::invalid_argument or
    /// std::out_of_range; getters, setters and the registries throw their
    /// const char* texts. On every failure the field keeps its value.
    static bool Convert(Pelago2Object* object, const Reflection::Field& field, const std::string& text);

    /// As above; when `failure` is not null, the text of any failure, a
    /// malformed or out-of-range scalar number included (the field then
    /// holds 0 and the result is true), is stored there instead of being
    /// written to standard error. Readers report it through their error
    /// callbacks. `failure` is emptied first.
    static bool Convert(Pelago2Object* object, const Reflection::Field& field, const std::string& text,
                        std::string* failure);
    /// As above with the field's kind, Classify(field.GetType()), already
    /// known: readers classify each field once, not once per object.
    static bool Convert(Pelago2Object* object, const Reflection::Field& field, ValueKind kind, const std::string& text,
                        std::string* failure);

    /// The same after ClassTypeInfo::GetField(fieldName) (which throws
    /// "ClassTypeInfo::GetField: unknown Field!!!" for a missing name).
    static bool Convert(Pelago2Object* object, const Reflection::ClassTypeInfo& info, const std::string& fieldName,
                        const std::string& text);

    /// A variant holding the value `text` gives for the field's type, without
    /// touching any object. Enumerations give their value as int; references,
    /// types without a text form and the named failures give an empty
    /// variant (the failures also write their message to standard error).
    static Pelago2Variant Convert(const Reflection::Field& field, const std::string& text);

    /// The text of the object's current value of the field ("" for types
    /// without a text form). Throws the getter's and the enumeration
    /// registry's texts.
    static std::string ToString(const Pelago2Object* object, const Reflection::Field& field);
    /// As above with the field's kind already known.
    static std::string ToString(const Pelago2Object* object, const Reflection::Field& field, ValueKind kind);
    static std::string ToString(const Pelago2Object* object, const Reflection::ClassTypeInfo& info,
                                const std::string& fieldName);

    /// The text of the field on the class's default-value object; colours,
    /// times and references give "", uuids the nil uuid text. Throws
    /// "unknown Default Value Objet " when the class has no default object.
    static std::string DefaultValueToString(const Reflection::ClassTypeInfo& info, const Reflection::Field& field);
    static std::string DefaultValueToString(const Reflection::ClassTypeInfo& info, const std::string& fieldName);

    /// Whether the object's value equals the value on the class's
    /// default-value object (uuids never; times when zero). Throws as
    /// DefaultValueToString.
    static bool IsDefaultValue(const Pelago2Object* object, const Reflection::ClassTypeInfo& info, const Reflection::Field& field);
    /// As above against the class's default-value object `defaults`, with the
    /// field's kind already known: writers look both up once per class.
    static bool IsDefaultValue(const Pelago2Object* object, const Pelago2Object& defaults, const Reflection::Field& field,
                               ValueKind kind);
    /// As above on the values themselves: `value` and `defaultValue` point at
    /// values of the kind's type (what Field::GetValue gives); `defaultValue`
    /// is not read for uuids and times.
    static bool IsDefaultValue(const void* value, const void* defaultValue, ValueKind kind);
    static bool IsDefaultValue(const Pelago2Object* object, const Reflection::ClassTypeInfo& info,
                               const std::string& fieldName);
};

}  // namespace Vyrco::Pelago
