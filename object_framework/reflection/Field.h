#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/Attribute.h"
#include "object_framework/reflection/TypeKey.h"

namespace Vyrco::Reflection {

class Field;

#if defined(__GNUC__) || defined(__clang__)
#define VYR_FIELD_NO_VPTR_CHECK __attribute__((no_sanitize("vptr")))
// The builders' per-field and per-class layers are forced inline, so that they never become functions
// of their own: a field registration then costs the compiler a few expressions, and only the layers
// that depend on the value type alone are instantiated and emitted.
#define VYR_FIELD_INLINE __attribute__((always_inline)) inline
#define VYR_FIELD_NOINLINE __attribute__((noinline))
#else
#define VYR_FIELD_NOINLINE
#define VYR_FIELD_NO_VPTR_CHECK
#define VYR_FIELD_INLINE inline
#endif

namespace field_detail {

// Room for one member-function pointer of any (non-virtually derived) class. The Itanium ABI uses two
// words; the static_asserts below catch a platform where that is not enough.
struct MemberStorage {
    alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};

    template <class M>
    static MemberStorage From(M member) noexcept {
        static_assert(sizeof(M) <= sizeof(bytes), "member-function pointer does not fit the field storage");
        static_assert(std::is_trivially_copyable_v<M>);
        MemberStorage storage;
        std::memcpy(storage.bytes, &member, sizeof(M));
        return storage;
    }
    template <class M>
    M As() const noexcept {
        M member;
        std::memcpy(&member, bytes, sizeof(M));
        return member;
    }
};

[[noreturn]] void ThrowObjectOfOtherClass();

}  // namespace field_detail

// Type-erased read access to one value inside an object: given the object, the address of the value.
//
// Member functions of classes derived from Pelago2Object are stored as member pointers of
// Pelago2Object (the ABI keeps the this-adjustment inside the member pointer), so one call thunk per
// value type serves every field of that type. Member functions of interface classes that are not
// Pelago2Objects reach the interface through a dynamic_cast (one thunk per interface and value type).
class FieldGetter {
public:
    using RawFunction = const void* (*)(const Pelago::Pelago2Object* object);

    // An empty getter (the field cannot be read).
    FieldGetter() = default;

    // A getter calling `getter` on the object seen as C. T is the value type.
    template <class C, class T>
    VYR_FIELD_INLINE static FieldGetter FromMember(const T& (C::*getter)() const) noexcept;
    template <class C, class T>
    VYR_FIELD_INLINE static FieldGetter FromMember(const T& (C::*getter)() const noexcept) noexcept {
        return FromMember(static_cast<const T& (C::*)() const>(getter));
    }
    // A getter calling a member function seen as one of Pelago2Object (one instance per value type).
    template <class T>
    static FieldGetter FromObjectMember(const T& (Pelago::Pelago2Object::*getter)() const) noexcept {
        return FieldGetter(&CallOnObject<T>, field_detail::MemberStorage::From(getter));
    }
    // A getter calling a plain function (also a captureless lambda).
    static FieldGetter FromFunction(RawFunction function) noexcept;

    explicit operator bool() const noexcept { return thunk_ != nullptr; }
    // The address of the value inside object. The object must be of the class the getter was made for.
    const void* operator()(const Pelago::Pelago2Object* object) const { return thunk_(object, target_); }

private:
    using Thunk = const void* (*)(const Pelago::Pelago2Object*, const field_detail::MemberStorage&);
    FieldGetter(Thunk thunk, field_detail::MemberStorage target) noexcept : thunk_(thunk), target_(target) {}

    // The member pointer was converted from the declaring class's to Pelago2Object's, which keeps the
    // this-adjustment, and the object's dynamic type declares the member: a well-defined call. The
    // sanitizer's vptr check does not follow the adjustment when Pelago2Object is not the declaring
    // class's first base, and would report this call; it is switched off here for that reason alone.
    template <class T>
    VYR_FIELD_NO_VPTR_CHECK static const void* CallOnObject(const Pelago::Pelago2Object* object,
                                                            const field_detail::MemberStorage& target) {
        const auto member = target.As<const T& (Pelago::Pelago2Object::*)() const>();
        return &(object->*member)();
    }
    template <class C, class T>
    static const void* CallOnInterface(const Pelago::Pelago2Object* object,
                                       const field_detail::MemberStorage& target) {
        const C* self = dynamic_cast<const C*>(object);
        if (self == nullptr) {
            field_detail::ThrowObjectOfOtherClass();
        }
        const auto member = target.As<const T& (C::*)() const>();
        return &(self->*member)();
    }
    static const void* CallFunction(const Pelago::Pelago2Object* object,
                                    const field_detail::MemberStorage& target);

    Thunk thunk_ = nullptr;
    field_detail::MemberStorage target_;
};

// Type-erased write access to one value inside an object: given the object and the address of a value
// of exactly the field's type, calls the setter. Stored the same way as FieldGetter.
class FieldSetter {
public:
    using RawFunction = void (*)(Pelago::Pelago2Object* object, const void* value);

    // An empty setter (a read-only field).
    FieldSetter() = default;

    // A setter calling `setter` on the object seen as C with the T read at the value address. P is T
    // or const T&; the setter's result, if any, is ignored.
    template <class T, class C, class R, class P>
    VYR_FIELD_INLINE static FieldSetter FromMember(R (C::*setter)(P)) noexcept;
    template <class T, class C, class R, class P>
    VYR_FIELD_INLINE static FieldSetter FromMember(R (C::*setter)(P) noexcept) noexcept {
        return FromMember<T>(static_cast<R (C::*)(P)>(setter));
    }
    // A setter calling a member function seen as one of Pelago2Object (one instance per value type
    // and parameter form).
    template <class T, class R, class P>
    static FieldSetter FromObjectMember(R (Pelago::Pelago2Object::*setter)(P)) noexcept {
        return FieldSetter(&CallOnObject<T, R, P>, field_detail::MemberStorage::From(setter));
    }
    // A setter calling a plain function (also a captureless lambda).
    static FieldSetter FromFunction(RawFunction function) noexcept;

    explicit operator bool() const noexcept { return thunk_ != nullptr; }
    void operator()(Pelago::Pelago2Object* object, const void* value) const {
        thunk_(object, value, target_);
    }

private:
    using Thunk = void (*)(Pelago::Pelago2Object*, const void*, const field_detail::MemberStorage&);
    FieldSetter(Thunk thunk, field_detail::MemberStorage target) noexcept : thunk_(thunk), target_(target) {}

    // See FieldGetter::CallOnObject for the disabled check.
    template <class T, class R, class P>
    VYR_FIELD_NO_VPTR_CHECK static void CallOnObject(Pelago::Pelago2Object* object, const void* value,
                                                     const field_detail::MemberStorage& target) {
        const auto member = target.As<R (Pelago::Pelago2Object::*)(P)>();
        (object->*member)(*static_cast<const T*>(value));
    }
    template <class C, class T, class R, class P>
    static void CallOnInterface(Pelago::Pelago2Object* object, const void* value,
                                const field_detail::MemberStorage& target) {
        C* self = dynamic_cast<C*>(object);
        if (self == nullptr) {
            field_detail::ThrowObjectOfOtherClass();
        }
        const auto member = target.As<R (C::*)(P)>();
        (self->*member)(*static_cast<const T*>(value));
    }
    static void CallFunction(Pelago::Pelago2Object* object, const void* value,
                             const field_detail::MemberStorage& target);

    Thunk thunk_ = nullptr;
    field_detail::MemberStorage target_;
};

// One reflected property of a class: value type key, getter, setter, name, two flags for the writers
// and the attributes that describe the field to the views.
//
// Copyable; a copy shares the attribute objects (pointers are copied). Destroying a Field never deletes
// its attributes: the registry owns them and deletes them through DeleteAttributes when it is cleared.
// Immutable once registered: any thread may read it.
class Field {
public:
    // The empty field: unknown type, no getter, no setter, empty name, both flags false.
    Field() = default;
    Field(TypeKey type, FieldGetter getter, FieldSetter setter, std::string name, bool persistent,
          bool omitIfDefault, std::vector<Attribute*> attributes);
    Field(TypeKey type, FieldGetter getter, FieldSetter setter, std::string name, bool persistent,
          std::vector<Attribute*> attributes);
    Field(TypeKey type, FieldGetter getter, FieldSetter setter, std::string name, bool persistent);

    // The address of the value inside object (valid as long as the object). Throws
    // "ERROR! Filed getter is undefined" without getter, then "type error" when expected is not the
    // field's type. The object must be of the class that registered the field.
    const void* GetValue(const Pelago::Pelago2Object* object, const TypeKey& expected) const;
    // Calls the setter with the value read at `value` (of exactly the field's type). Throws
    // "ERROR! Filed setter is undefined" without setter, then "type error" when expected is not the
    // field's type. Nothing else happens: no undo, no notification, no validation.
    void SetValue(Pelago::Pelago2Object* object, const void* value, const TypeKey& expected) const;

    // Typed forms of the two above; T must be the field's value type or "type error" is thrown.
    template <class T>
    const T& GetValueAs(const Pelago::Pelago2Object* object) const {
        return *static_cast<const T*>(GetValue(object, TypeKeyOf<T>()));
    }
    template <class T>
    void SetValueAs(Pelago::Pelago2Object* object, const T& value) const {
        SetValue(object, &value, TypeKeyOf<T>());
    }

    const TypeKey& GetType() const noexcept { return type_; }
    const std::string& GetName() const noexcept { return name_; }
    const FieldGetter& GetGetter() const noexcept { return getter_; }
    const FieldSetter& GetSetter() const noexcept { return setter_; }
    bool HasGetter() const noexcept { return static_cast<bool>(getter_); }
    bool HasSetter() const noexcept { return static_cast<bool>(setter_); }
    bool IsPersistent() const noexcept { return persistent_; }
    bool IsOmitIfDefault() const noexcept { return omitIfDefault_; }

    // First attribute whose GetTypeKey equals key (exact class), in list order; null when none.
    Attribute* GetAttribute(const TypeKey& key) const;
    const std::vector<Attribute*>& GetAttributes() const noexcept { return attributes_; }
    // Appends every attribute pointer to list.
    void AppendAttributes(std::vector<Attribute*>& list) const;
    // Appends the attributes whose GetTypeKey equals key.
    void AppendAttributes(std::vector<Attribute*>& list, const TypeKey& key) const;
    // Deletes every attribute, from the front, and empties the list. Registry clearing only.
    void DeleteAttributes();

private:
    TypeKey type_;
    FieldGetter getter_;
    FieldSetter setter_;
    std::string name_;
    bool persistent_ = false;
    bool omitIfDefault_ = false;
    std::vector<Attribute*> attributes_;
};

// Hashing that lets the field and name tables be searched with a std::string_view or a C string
// without building a std::string.
struct TransparentStringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};

// A class's own fields, keyed by field name.
using FieldMap = std::unordered_map<std::string, Field, TransparentStringHash, std::equal_to<>>;

// ---------------------------------------------------------------------------------------------
// Field builders. The value type T is deduced from the getter (a const member function returning
// const T&); a setter whose parameter is not T or const T& is rejected at compile time.

namespace field_detail {

template <class G>
struct GetterTraits {
    static constexpr bool kValid = false;
};
template <class C, class T>
struct GetterTraits<const T& (C::*)() const> {
    static constexpr bool kValid = true;
    using Value = T;
    using Plain = const T& (C::*)() const;
};
template <class C, class T>
struct GetterTraits<const T& (C::*)() const noexcept> {
    static constexpr bool kValid = true;
    using Value = T;
    using Plain = const T& (C::*)() const;
};

template <class S>
struct SetterTraits {
    static constexpr bool kValid = false;
    using Param = void;
};
template <class C, class R, class P>
struct SetterTraits<R (C::*)(P)> {
    static constexpr bool kValid = true;
    using Param = P;
    using Result = R;
    using Plain = R (C::*)(P);
};
template <class C, class R, class P>
struct SetterTraits<R (C::*)(P) noexcept> {
    static constexpr bool kValid = true;
    using Param = P;
    using Result = R;
    using Plain = R (C::*)(P);
};

template <class G>
using ValueOf = typename GetterTraits<G>::Value;

template <class G, class S>
constexpr bool CheckAccessorPair() {
    static_assert(GetterTraits<G>::kValid,
                  "field getter must be a const member function returning a const reference to the value");
    static_assert(SetterTraits<S>::kValid, "field setter must be a member function taking one value");
    if constexpr (GetterTraits<G>::kValid && SetterTraits<S>::kValid) {
        using T = typename GetterTraits<G>::Value;
        using P = typename SetterTraits<S>::Param;
        static_assert(std::is_same_v<P, T> || std::is_same_v<P, const T&>,
                      "field setter must take the getter's value type, by value or by const reference");
    }
    return true;
}

}  // namespace field_detail

template <class C, class T>
VYR_FIELD_INLINE FieldGetter FieldGetter::FromMember(const T& (C::*getter)() const) noexcept {
    if constexpr (std::is_base_of_v<Pelago::Pelago2Object, C>) {
        return FromObjectMember<T>(static_cast<const T& (Pelago::Pelago2Object::*)() const>(getter));
    } else {
        static_assert(std::is_polymorphic_v<C>,
                      "a field of a class that is not a Pelago2Object needs a polymorphic (interface) class");
        return FieldGetter(&CallOnInterface<C, T>, field_detail::MemberStorage::From(getter));
    }
}

template <class T, class C, class R, class P>
VYR_FIELD_INLINE FieldSetter FieldSetter::FromMember(R (C::*setter)(P)) noexcept {
    static_assert(std::is_same_v<P, T> || std::is_same_v<P, const T&>,
                  "field setter must take the value type, by value or by const reference");
    if constexpr (std::is_base_of_v<Pelago::Pelago2Object, C>) {
        return FromObjectMember<T, R, P>(static_cast<R (Pelago::Pelago2Object::*)(P)>(setter));
    } else {
        static_assert(std::is_polymorphic_v<C>,
                      "a field of a class that is not a Pelago2Object needs a polymorphic (interface) class");
        return FieldSetter(&CallOnInterface<C, T, R, P>, field_detail::MemberStorage::From(setter));
    }
}

namespace field_detail {

// The Field constructor kept out of line, so that a registration does not expand it.
Field MakeField(const TypeKey& type, const FieldGetter& getter, const FieldSetter& setter, const char* name,
                bool persistent, bool omitIfDefault, std::vector<Attribute*>&& attributes);

// The whole field of a Pelago2Object class, built once per value type and setter form: a registration
// only converts its two member pointers and calls this.
template <class T, class R, class P>
VYR_FIELD_NOINLINE Field MakeObjectField(const char* name, const T& (Pelago::Pelago2Object::*getter)() const,
                                         R (Pelago::Pelago2Object::*setter)(P), bool persistent,
                                         bool omitIfDefault, std::vector<Attribute*>&& attributes) {
    return MakeField(TypeKeyOf<T>(), FieldGetter::FromObjectMember<T>(getter),
                     FieldSetter::FromObjectMember<T, R, P>(setter), name, persistent, omitIfDefault,
                     std::move(attributes));
}

template <class T>
VYR_FIELD_NOINLINE Field MakeObjectGetterField(const char* name,
                                               const T& (Pelago::Pelago2Object::*getter)() const,
                                               std::vector<Attribute*>&& attributes) {
    return MakeField(TypeKeyOf<T>(), FieldGetter::FromObjectMember<T>(getter), FieldSetter(), name, false,
                     false, std::move(attributes));
}

template <class M>
struct MemberClass;
template <class C, class M>
struct MemberClass<M C::*> {
    using Type = C;
};
template <class M>
inline constexpr bool kIsObjectMember =
    std::is_base_of_v<Pelago::Pelago2Object, typename MemberClass<M>::Type>;

}  // namespace field_detail

// A read-write field from a getter and a setter given at run time.
template <class G, class S>
VYR_FIELD_INLINE Field make_accessor_field(const char* name, G getter, S setter, bool persistent,
                                           bool omitIfDefault, std::vector<Attribute*> attributes) {
    static_assert(field_detail::CheckAccessorPair<G, S>());
    using T = field_detail::ValueOf<G>;
    if constexpr (field_detail::kIsObjectMember<G> && field_detail::kIsObjectMember<S>) {
        using P = typename field_detail::SetterTraits<S>::Param;
        using R = typename field_detail::SetterTraits<S>::Result;
        // noexcept is dropped first (an implicit conversion), then the class is changed to the base.
        const typename field_detail::GetterTraits<G>::Plain plainGetter = getter;
        const typename field_detail::SetterTraits<S>::Plain plainSetter = setter;
        return field_detail::MakeObjectField<T, R, P>(
            name, static_cast<const T& (Pelago::Pelago2Object::*)() const>(plainGetter),
            static_cast<R (Pelago::Pelago2Object::*)(P)>(plainSetter), persistent, omitIfDefault,
            std::move(attributes));
    } else {
        return field_detail::MakeField(TypeKeyOf<T>(), FieldGetter::FromMember(getter),
                                       FieldSetter::FromMember<T>(setter), name, persistent, omitIfDefault,
                                       std::move(attributes));
    }
}

// A read-write field; getter and setter as template arguments.
template <auto Getter, auto Setter>
VYR_FIELD_INLINE Field make_accessor_field(const char* name, bool persistent, bool omitIfDefault,
                                           std::vector<Attribute*> attributes) {
    return make_accessor_field(name, Getter, Setter, persistent, omitIfDefault, std::move(attributes));
}

// The same, not omitted when equal to the default.
template <auto Getter, auto Setter>
VYR_FIELD_INLINE Field make_accessor_field(const char* name, bool persistent,
                                           std::vector<Attribute*> attributes) {
    return make_accessor_field(name, Getter, Setter, persistent, false, std::move(attributes));
}

// A read-only field (no setter, not persistent) from a getter given at run time.
template <class G>
VYR_FIELD_INLINE Field make_accessor_field_getter(const char* name, G getter,
                                                  std::vector<Attribute*> attributes) {
    static_assert(field_detail::GetterTraits<G>::kValid,
                  "field getter must be a const member function returning a const reference to the value");
    using T = field_detail::ValueOf<G>;
    if constexpr (field_detail::kIsObjectMember<G>) {
        const typename field_detail::GetterTraits<G>::Plain plainGetter = getter;
        return field_detail::MakeObjectGetterField<T>(
            name, static_cast<const T& (Pelago::Pelago2Object::*)() const>(plainGetter),
            std::move(attributes));
    } else {
        return field_detail::MakeField(TypeKeyOf<T>(), FieldGetter::FromMember(getter), FieldSetter(), name,
                                       false, false, std::move(attributes));
    }
}

// A read-only field; getter as template argument.
template <auto Getter>
VYR_FIELD_INLINE Field make_accessor_field_getter(const char* name) {
    return make_accessor_field_getter(name, Getter, {});
}
template <auto Getter>
VYR_FIELD_INLINE Field make_accessor_field_getter(const char* name, std::vector<Attribute*> attributes) {
    return make_accessor_field_getter(name, Getter, std::move(attributes));
}

}  // namespace Vyrco::Reflection
