#pragma once

#include "object_framework/reflection/TypeKey.h"

namespace Vyrco {

// Base of every attribute that describes a field, a class or an enumeration member to the views.
//
// Attribute objects are created with `new` by registration code, attached to exactly one field, class
// or member, owned by the registry from then on and deleted only when the registry is cleared.
// Immutable after start-up: any thread may read them.
class Attribute {
public:
    Attribute() = default;
    Attribute(const Attribute&) = delete;
    Attribute& operator=(const Attribute&) = delete;
    virtual ~Attribute();

    // The key of the attribute's own class; every attribute class overrides it with its own key.
    // Look-ups compare this key by type identity, so they match the exact class only.
    virtual const Reflection::TypeKey& GetTypeKey() const;

    // TypeKeyOf<Attribute>() (a class key).
    static const Reflection::TypeKey& StaticTypeKey() noexcept;
};

}  // namespace Vyrco
