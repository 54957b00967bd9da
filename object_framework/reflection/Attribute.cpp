#include "object_framework/reflection/Attribute.h"

Attribute::~Attribute() = default;

const TypeKey& Attribute::GetTypeKey() const {
    return StaticTypeKey();
}

const TypeKey& Attribute::StaticTypeKey() noexcept {
    return TypeKeyOf<Attribute>();
}
