#include "object_framework/reflection/Attribute.h"

namespace Vyrco {

using namespace Vyrco::Reflection;

Attribute::~Attribute() = default;

const TypeKey& Attribute::GetTypeKey() const {
    return StaticTypeKey();
}

const TypeKey& Attribute::StaticTypeKey() noexcept {
    return TypeKeyOf<Attribute>();
}

}  // namespace Vyrco
