#pragma once

#include "object_framework/reflection/TypeKey.h"

// Every attribute class answers its own type key twice: from the object (virtual, for look-ups that
// hold an Attribute*) and from the class (static, for the key a look-up asks with). Both come from
// the one function-local key of the class, so they are equal and need no static initialisation order.
#define VYR_ATTRIBUTE_TYPE_KEY(ClassName)                                 \
public:                                                                   \
    const ::Vyrco::Reflection::TypeKey& GetTypeKey() const override {     \
        return StaticTypeKey();                                           \
    }                                                                     \
    static const ::Vyrco::Reflection::TypeKey& StaticTypeKey() noexcept { \
        return ::Vyrco::Reflection::TypeKeyOf<ClassName>();               \
    }
