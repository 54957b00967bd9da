#pragma once

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/TypeKey.h"

// Type identity of the object-model classes.
//
// Every object class answers its type key from one function-local key (TypeKeyOf<Class>, built on
// first use under thread-safe initialisation), so the key is right whenever it is first asked for,
// also from constructors of other statics: nothing depends on the order of static initialisation.
// The stored type name is "Vyrco.VyrTonweave.TwCore." followed by the class name unless the class
// gives another.
//
// Inside the class body of an object class derived from Pelago2Object:
//   VYR_TW_OBJECT_TYPE(TwEmFoo)                         stored name "Vyrco.VyrTonweave.TwCore.TwEmFoo"
//   VYR_TW_OBJECT_TYPE_NAMED(TwEmFoo, "stored name")    another stored name
// declares StaticType (a copy of the key), StaticTypeName, CreateInstance (the factory: a new
// default-constructed object the caller owns) and the overrides of GetTypeKey and GetTypeName.
// Inside an object interface (not a Pelago2Object): VYR_TW_INTERFACE_TYPE(ITwEmFoo) declares StaticType
// and StaticTypeName only.

#define VYR_TW_STORED_TYPE_NAME(ClassName) "Vyrco.VyrTonweave.TwCore." #ClassName

#define VYR_TW_OBJECT_TYPE_NAMED(ClassName, StoredName)               \
public:                                                               \
    static ::Vyrco::Reflection::TypeKey StaticType() {                \
        return ::Vyrco::Reflection::TypeKeyOf<ClassName>();           \
    }                                                                 \
    static const char* StaticTypeName() noexcept {                    \
        return StoredName;                                            \
    }                                                                 \
    static ::Vyrco::Pelago::Pelago2Object* CreateInstance() {         \
        return new ClassName();                                       \
    }                                                                 \
    const ::Vyrco::Reflection::TypeKey& GetTypeKey() const override { \
        return ::Vyrco::Reflection::TypeKeyOf<ClassName>();           \
    }                                                                 \
    const char* GetTypeName() const override {                        \
        return StoredName;                                            \
    }

#define VYR_TW_OBJECT_TYPE(ClassName) VYR_TW_OBJECT_TYPE_NAMED(ClassName, VYR_TW_STORED_TYPE_NAME(ClassName))

#define VYR_TW_INTERFACE_TYPE(ClassName)                    \
public:                                                     \
    static ::Vyrco::Reflection::TypeKey StaticType() {      \
        return ::Vyrco::Reflection::TypeKeyOf<ClassName>(); \
    }                                                       \
    static const char* StaticTypeName() noexcept {          \
        return VYR_TW_STORED_TYPE_NAME(ClassName);          \
    }

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// The default-value object of class C: one instance in its freshly constructed state, in no object
// tree, built on first use (thread-safe) and destroyed at exit. Field defaults are read from it, so
// it must be built only after everything its constructor reads exists: as a function-local static it
// is built when the class registration first asks for it, not at an arbitrary point of static
// initialisation. The reference stays valid until exit.
template <class C>
const C& DefaultValueObject() {
    static const C object;
    return object;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
