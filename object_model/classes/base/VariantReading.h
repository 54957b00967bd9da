#pragma once

#include <cstdint>

namespace Vyrco::Pelago {
class Pelago2Object;
}
namespace Vyrco::Pelago {
class Pelago2Variant;
}

// Reads for the per-field hooks, which must never throw: a value of an alternative that does not
// convert (text, lists, empty) yields false instead of the variant's conversion error, so the hook can
// report the value as invalid. Any thread; the variant is not changed.

// The value as a signed 64-bit integer (numbers convert as Pelago2VariantCast does). False when it is
// not numeric; `result` is then left unchanged.
bool TryReadInteger(const Vyrco::Pelago::Pelago2Variant& value, std::int64_t& result);
// The value as a double. False when it is not numeric; `result` is then left unchanged.
bool TryReadDouble(const Vyrco::Pelago::Pelago2Variant& value, double& result);
// The object reference held (null allowed). False when the value holds no object reference.
bool TryReadObject(const Vyrco::Pelago::Pelago2Variant& value, Vyrco::Pelago::Pelago2Object*& result);
