#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "object_framework/reflection/TypeKey.h"
#include "object_framework/values/Pelago2FieldValue.h"
#include "object_framework/values/VyrColor.h"
#include "object_framework/values/VyrTime.h"
#include "object_framework/values/VyrUuid.h"

namespace Vyrco::Pelago {

class Pelago2Object;

/// One field value of any reflected field type, carried through the framework without templates: the
/// object manager's field updates, the component manager's change records, the value-text converter and
/// the views' change detection all pass field values as variants.
///
/// A tagged union of 27 alternatives numbered 0 to 26. The numbers are part of the interface: callers
/// test them, and conversions and comparisons are tables over them.
///
/// | #  | value                                      | #  | value                                        |
/// |----|--------------------------------------------|----|----------------------------------------------|
/// | 0  | empty                                      | 14 | std::vector<Pelago2FieldValue<unsigned short>>|
/// | 1  | bool                                       | 15 | double                                       |
/// | 2  | int (also every enumeration's value)       | 16 | long double, held as a double                |
/// | 3  | std::vector<int>                           | 17 | const char* (the pointer, not the characters)|
/// | 4  | unsigned int                               | 18 | std::string                                  |
/// | 5  | short                                      | 19 | std::vector<std::string>                     |
/// | 6  | unsigned short                             | 20 | std::vector<unsigned char> (bytes)           |
/// | 7  | vyr_long (32-bit long)                     | 21 | std::vector<Pelago2FieldValue<bool>>         |
/// | 8  | vyr_ulong (32-bit unsigned long)           | 22 | vyr_time                                     |
/// | 9  | int64_t                                    | 23 | VyrColor                                     |
/// | 10 | uint64_t                                   | 24 | vyr_uuid                                     |
/// | 11 | float                                      | 25 | Pelago2Object* (a reference to an object)    |
/// | 12 | std::vector<float>                         | 26 | const void* (an untyped pointer)             |
/// | 13 | std::vector<Pelago2FieldValue<float>>      |    |                                              |
///
/// The variant owns its value; the pointer alternatives (17, 25, 26) own nothing. Scalars, pointers,
/// colours, times and uuids live inside the variant without allocation; strings and lists allocate.
/// Every operation selects its case by the alternative number in constant time.
///
/// Valueless state: when an exception escapes while the variant changes alternative (the old value is
/// already destroyed and the new one failed, for example an allocation failure while copying a list).
/// index() then reports 0 and ToString() gives the empty text; Data(), Pelago2VariantCast and the
/// comparisons throw std::bad_variant_access. Assigning a new value ends it.
///
/// A plain value: no thread safety of its own; concurrent use of one variant needs the caller's lock.
class Pelago2Variant {
public:
    /// The alternative numbers.
    enum Alternative : int {
        kEmpty = 0,
        kBool = 1,
        kInt = 2,
        kIntList = 3,
        kUInt = 4,
        kShort = 5,
        kUShort = 6,
        kLong = 7,
        kULong = 8,
        kInt64 = 9,
        kUInt64 = 10,
        kFloat = 11,
        kFloatList = 12,
        kFloatValueList = 13,
        kUShortValueList = 14,
        kDouble = 15,
        kLongDouble = 16,
        kCString = 17,
        kString = 18,
        kStringList = 19,
        kBytes = 20,
        kBoolValueList = 21,
        kTime = 22,
        kColor = 23,
        kUuid = 24,
        kObject = 25,
        kPointer = 26,
    };
    static constexpr int kAlternativeCount = 27;

    /// The empty variant (alternative 0).
    Pelago2Variant() noexcept;

    // One constructor per alternative; each stores its argument. Lists and strings are taken by value
    // (pass an rvalue to move them in). A pointer to any project object selects alternative 25; only an
    // explicitly untyped pointer selects 26. A string literal selects 17 (the pointer is stored).
    Pelago2Variant(bool value) noexcept;
    Pelago2Variant(int value) noexcept;
    Pelago2Variant(std::vector<int> value) noexcept;
    Pelago2Variant(unsigned int value) noexcept;
    Pelago2Variant(short value) noexcept;
    Pelago2Variant(unsigned short value) noexcept;
    Pelago2Variant(vyr_long value) noexcept;
    Pelago2Variant(vyr_ulong value) noexcept;
    Pelago2Variant(int64_t value) noexcept;
    Pelago2Variant(uint64_t value) noexcept;
    Pelago2Variant(float value) noexcept;
    Pelago2Variant(std::vector<float> value) noexcept;
    Pelago2Variant(std::vector<Pelago2FieldValue<float>> value) noexcept;
    Pelago2Variant(std::vector<Pelago2FieldValue<unsigned short>> value) noexcept;
    Pelago2Variant(double value) noexcept;
    /// Held as a double (alternative 16).
    Pelago2Variant(long double value) noexcept;
    Pelago2Variant(const char* value) noexcept;
    Pelago2Variant(std::string value) noexcept;
    Pelago2Variant(std::vector<std::string> value) noexcept;
    Pelago2Variant(std::vector<unsigned char> value) noexcept;
    Pelago2Variant(std::vector<Pelago2FieldValue<bool>> value) noexcept;
    Pelago2Variant(vyr_time value) noexcept;
    Pelago2Variant(const Graphics::VyrColor& value) noexcept;
    Pelago2Variant(const vyr_uuid& value) noexcept;
    Pelago2Variant(Pelago2Object* value) noexcept;
    /// A reference is held as a non-const object pointer; refusing const pointers here keeps them from
    /// silently becoming untyped pointers (alternative 26).
    Pelago2Variant(const Pelago2Object* value) = delete;
    Pelago2Variant(const void* value) noexcept;

    /// Typed construction: copies the value of the type that `key` names from `value` (the caller keeps
    /// ownership). The first matching rule decides:
    /// 1. a key of a type of the table above (the predefined keys, the list, colour, time and uuid keys):
    ///    that alternative, the value copied;
    /// 2. the Pelago2Object key: a null `value` gives alternative 26 holding null; otherwise `value`
    ///    points to a Pelago2Object* and alternative 25 holds that pointer;
    /// 3. an enumeration key: alternative 2, the value read as a 32-bit signed integer;
    /// 4. a pointer or class key whose (pointee) class is registered: alternative 25 holding the object
    ///    pointer that `value` points to (the class's Pelago2Object base is at its start, as in every
    ///    class of the object model);
    /// 5. anything else (lists of objects, std::vector<Pelago2FieldValue<double>>, ...), and a null
    ///    `value` outside rule 2: the empty variant.
    /// If copying a list throws, nothing is built and the exception propagates. Any thread once the
    /// registries are filled.
    Pelago2Variant(const Reflection::TypeKey& key, const void* value);

    Pelago2Variant(const Pelago2Variant& other);
    /// The source keeps its alternative with a moved-from value (an empty string or list).
    Pelago2Variant(Pelago2Variant&& other) noexcept;
    /// Assigning a value of the same alternative assigns in place; another alternative destroys the
    /// held value first, then copies the new one (valueless if that throws).
    Pelago2Variant& operator=(const Pelago2Variant& other);
    Pelago2Variant& operator=(Pelago2Variant&& other) noexcept;
    ~Pelago2Variant();

    /// The active alternative, 0 to 26; 0 also in the valueless state.
    int index() const noexcept { return index_ < 0 ? 0 : index_; }
    /// True in the valueless state.
    bool valueless_by_exception() const noexcept { return index_ < 0; }

    /// The address of the held value, for every alternative including the empty one; callers read it as
    /// the type that index() or a field's type key names. Throws std::bad_variant_access when valueless.
    void* Data();
    const void* Data() const;

    /// The text of the held value: "True"/"False"; integers in decimal; float in general notation with 7
    /// significant digits, double with 15; long double by "%f"; plain lists joined by ","; entry lists by
    /// Pelago2FieldValuesToString; the texts of time, colour and uuid; an object's path; the characters
    /// of a const char* ("" for null). Empty for alternatives 0, 20 and 26, a null object and the
    /// valueless state. An enumeration value prints as its number. Throws only allocation failures.
    std::string ToString() const;

    /// Whether two variants hold equal values: both empty; both numeric (alternatives 1, 2, 4-11, 15,
    /// 16) and numerically equal (NaN equals nothing); or the same non-numeric alternative with equal
    /// values (lists element by element, entry lists by the entry equality, const char*, objects and
    /// untyped pointers by address). Every other pair is unequal. Throws std::bad_variant_access when
    /// either side is valueless (also for !=).
    bool operator==(const Pelago2Variant& other) const;
    bool operator!=(const Pelago2Variant& other) const { return !(*this == other); }

    /// The alternative that typed construction gives a non-null value of the type `key` names (rules 1
    /// to 4 above; 25 for the Pelago2Object key); 0 when the type has no alternative. Lets field writes
    /// refuse a variant that does not hold the field's type. Any thread once the registries are filled.
    static int AlternativeOf(const Reflection::TypeKey& key);

private:
    void Destroy() noexcept;
    void CopyFrom(const Pelago2Variant& other);
    void MoveFrom(Pelago2Variant& other) noexcept;
    template <class T>
    T& As() noexcept {
        return *reinterpret_cast<T*>(storage_);
    }
    template <class T>
    const T& As() const noexcept {
        return *reinterpret_cast<const T*>(storage_);
    }
    template <class T>
    void Construct(int index, T&& value) noexcept(std::is_nothrow_constructible_v<std::decay_t<T>, T&&>);

    // Large enough for the largest alternative (std::string).
    alignas(8) unsigned char storage_[32];
    int8_t index_ = kEmpty;
};

/// The targets that Pelago2VariantCast exists for.
template <class T>
inline constexpr bool kIsPelago2VariantCastTarget =
    std::is_same_v<T, bool> || std::is_same_v<T, short> || std::is_same_v<T, unsigned short> ||
    std::is_same_v<T, int> || std::is_same_v<T, unsigned int> || std::is_same_v<T, vyr_long> ||
    std::is_same_v<T, vyr_ulong> || std::is_same_v<T, int64_t> || std::is_same_v<T, uint64_t> ||
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, long double> ||
    std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<float>> ||
    std::is_same_v<T, std::vector<Pelago2FieldValue<float>>> ||
    std::is_same_v<T, std::vector<Pelago2FieldValue<unsigned short>>> || std::is_same_v<T, const char*> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, std::vector<std::string>> ||
    std::is_same_v<T, std::vector<Pelago2FieldValue<bool>>> || std::is_same_v<T, vyr_time> ||
    std::is_same_v<T, Graphics::VyrColor> || std::is_same_v<T, vyr_uuid> || std::is_same_v<T, Pelago2Object*>;

/// Reads the held value as T (lists and strings are copied).
///
/// Numeric targets (bool, the integers, vyr_long, vyr_ulong, float, double, long double) accept every
/// numeric alternative and convert: to bool, "not equal to zero" (NaN is true); bool reads as 0 or 1;
/// integers narrow modulo 2^width and widen by the source's signedness; floating values truncate toward
/// zero (NaN reads as 0, values beyond the target's range as its nearest bound); integers become the
/// nearest floating value. Every other target accepts exactly its own alternative: std::vector<int> 3,
/// std::vector<float> 12, the entry lists 13, 14 and 21, const char* 17, std::string 18 (a number is
/// not turned into text), std::vector<std::string> 19, vyr_time 22, VyrColor 23, vyr_uuid 24,
/// Pelago2Object* 25. Bytes (20) and untyped pointers (26) have no typed read: use Data().
///
/// Throws std::runtime_error("Invalid type conversion in variant") for a refused alternative, the empty
/// one included, and std::bad_variant_access when the variant is valueless. Never changes the variant.
template <class T>
requires kIsPelago2VariantCastTarget<T> T Pelago2VariantCast(const Pelago2Variant& variant);

}  // namespace Vyrco::Pelago
