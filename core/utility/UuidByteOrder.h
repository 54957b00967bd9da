#pragma once

#include "core/CoreNamespaces.h"
#include "object_framework/values/VyrUuid.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// True when a equals b, or equals b with its first three groups byte-swapped: ids written by tools
// that stored the record in the other byte order still match. Pure.
bool IsSameUuidEitherByteOrder(const vyr_uuid& a, const vyr_uuid& b);

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
