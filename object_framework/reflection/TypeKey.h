#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace Vyrco {

// 32-bit `long` and `unsigned long`.
//
// The project model and its files know a 32-bit `long` that is a type of its own, distinct from
// `int` and from the 64-bit integers. On Linux `long` is 64-bit (and is what std::int64_t names), so
// the native type cannot play that part. These two strong integer types stand in for it everywhere:
// in field value types, in the variant's alternatives and in their type keys.
//
//   vyr_long  : signed 32-bit, underlying std::int32_t   (TypeKey::Long)
//   vyr_ulong : unsigned 32-bit, underlying std::uint32_t (TypeKey::ULong)
//
// They are scoped enumerations with a fixed underlying type (like std::byte): same size and
// representation as the 32-bit integers, no implicit conversion to or from `int`, and a distinct
// std::type_info. Convert with static_cast in both directions. Although they are enumerations in
// C++, their type keys carry no flag (they are fundamental values, not reflected enumerations).
//
// The 64-bit alternatives are std::int64_t / std::uint64_t (TypeKey::Int64 / UInt64), which are
// `long` / `unsigned long` on this platform. `long double` keeps its own key (TypeKey::LongDouble);
// the variant holds such a value as a double.
enum class vyr_long : std::int32_t {};
enum class vyr_ulong : std::uint32_t {};

}  // namespace Vyrco

namespace Vyrco::Reflection {

// Identity of a reflected type: its run-time type identity plus flags telling classes, references to
// object classes and enumerations apart. Equality and hashing look at the type identity only; the
// flags and the raw type take no part.
//
// A small value type: copy it freely; every thread may read keys. A key never owns anything: it points
// at std::type_info objects, which live as long as the program.
class TypeKey {
public:
    // The key of no type (`void`), which failed look-ups return.
    TypeKey() noexcept : TypeKey(typeid(void)) {}
    // All flags false, raw type = type.
    explicit TypeKey(const std::type_info& type) noexcept : TypeKey(type, false, false, false) {}
    // isEnum false, raw type = type.
    TypeKey(const std::type_info& type, bool isClass, bool isPointer) noexcept
        : TypeKey(type, isClass, isPointer, false) {}
    // raw type = type.
    TypeKey(const std::type_info& type, bool isClass, bool isPointer, bool isEnum) noexcept
        : type_(&type),
          isClass_(isClass),
          isPointer_(isPointer),
          isEnum_(isEnum),
          rawType_(&type),
          hash_(type.hash_code()) {}
    // A key whose raw type is the pointee class of a reference (isEnum false).
    TypeKey(const std::type_info& type, bool isClass, bool isPointer,
            const std::type_info& pointeeType) noexcept
        : type_(&type),
          isClass_(isClass),
          isPointer_(isPointer),
          isEnum_(false),
          rawType_(&pointeeType),
          hash_(type.hash_code()) {}

    const std::type_info& GetType() const noexcept { return *type_; }
    // For a pointer key the pointee class; for every other key the type itself.
    const std::type_info& GetRawType() const noexcept { return *rawType_; }
    bool IsClass() const noexcept { return isClass_; }
    bool IsPointer() const noexcept { return isPointer_; }
    bool IsEnum() const noexcept { return isEnum_; }
    // The implementation-defined name of the type, for diagnostics only.
    const char* GetDebugName() const noexcept { return type_->name(); }

    // For a pointer key: a key whose type and raw type are the pointee and whose flags are all false.
    // For any other key: a copy.
    static TypeKey Decay(const TypeKey& key) noexcept;

    std::size_t Hash() const noexcept { return hash_; }
    // The same std::type_info object is the common case and needs no name comparison.
    friend bool operator==(const TypeKey& a, const TypeKey& b) noexcept {
        return a.type_ == b.type_ || (a.hash_ == b.hash_ && *a.type_ == *b.type_);
    }
    friend bool operator!=(const TypeKey& a, const TypeKey& b) noexcept { return !(a == b); }

    // Predefined keys of the value types that fields and variants use. Each returns the one key of its
    // type (the same instance as TypeKeyOf<T>()). Any thread; never fails.
    static const TypeKey& Unknown() noexcept;     // void
    static const TypeKey& Bool() noexcept;        // bool
    static const TypeKey& Short() noexcept;       // std::int16_t
    static const TypeKey& UShort() noexcept;      // std::uint16_t
    static const TypeKey& Int() noexcept;         // int (32-bit)
    static const TypeKey& UInt() noexcept;        // unsigned int (32-bit)
    static const TypeKey& Long() noexcept;        // vyr_long (32-bit, distinct from int)
    static const TypeKey& ULong() noexcept;       // vyr_ulong (32-bit, distinct from unsigned int)
    static const TypeKey& Int64() noexcept;       // std::int64_t
    static const TypeKey& UInt64() noexcept;      // std::uint64_t
    static const TypeKey& Float() noexcept;       // float
    static const TypeKey& Double() noexcept;      // double
    static const TypeKey& LongDouble() noexcept;  // long double
    static const TypeKey& String() noexcept;      // std::string
    static const TypeKey& IntList() noexcept;     // std::vector<int>
    static const TypeKey& FloatList() noexcept;   // std::vector<float>
    static const TypeKey& StringList() noexcept;  // std::vector<std::string>
    // The three keys below are defined beside their value types (object_framework/values/), which
    // this header does not include.
    static const TypeKey& Time() noexcept;   // vyr_time
    static const TypeKey& Uuid() noexcept;   // vyr_uuid
    static const TypeKey& Color() noexcept;  // VyrColor

private:
    const std::type_info* type_;
    bool isClass_;
    bool isPointer_;
    bool isEnum_;
    const std::type_info* rawType_;
    // type_->hash_code(), which hashes the type's name, computed once per key instead of per look-up.
    std::size_t hash_;
};

}  // namespace Vyrco::Reflection

template <>
struct std::hash<Vyrco::Reflection::TypeKey> {
    std::size_t operator()(const Vyrco::Reflection::TypeKey& key) const noexcept { return key.Hash(); }
};

namespace Vyrco::Reflection {

namespace type_key_detail {

template <class T>
inline constexpr bool kIsStrongInteger = std::is_same_v<T, vyr_long> || std::is_same_v<T, vyr_ulong>;

// Builds the key of T by the kind rules: fundamental types no flag; class types isClass; a pointer to
// a class isPointer with the pointee as raw type; an enumeration isEnum.
template <class T>
TypeKey MakeTypeKey() noexcept {
    if constexpr (kIsStrongInteger<T>) {
        return TypeKey(typeid(T));
    } else if constexpr (std::is_enum_v<T>) {
        return TypeKey(typeid(T), false, false, true);
    } else if constexpr (std::is_pointer_v<T> &&
                         std::is_class_v<std::remove_cv_t<std::remove_pointer_t<T>>>) {
        return TypeKey(typeid(T), false, true, typeid(std::remove_cv_t<std::remove_pointer_t<T>>));
    } else if constexpr (std::is_class_v<T>) {
        return TypeKey(typeid(T), true, false);
    } else {
        return TypeKey(typeid(T));
    }
}

}  // namespace type_key_detail

// The one key of type T, built on the first call (thread-safe) and kept for the life of the process.
// Any thread. The returned reference never dangles. A pointer key needs a complete pointee class.
template <class T>
const TypeKey& TypeKeyOf() noexcept {
    static const TypeKey key = type_key_detail::MakeTypeKey<T>();
    return key;
}

}  // namespace Vyrco::Reflection
