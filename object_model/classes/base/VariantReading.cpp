#include "object_model/classes/base/VariantReading.h"

#include <exception>

#include "object_framework/values/Pelago2Variant.h"

using namespace Vyrco::Pelago;

namespace {

template <class T>
bool TryRead(const Pelago2Variant& value, T& result) {
    try {
        result = Pelago2VariantCast<T>(value);
        return true;
    } catch (const std::exception&) {
        // The conversion error of the variant (or a valueless variant): not a value of this kind.
        return false;
    }
}

}  // namespace

bool TryReadInteger(const Pelago2Variant& value, std::int64_t& result) {
    return TryRead(value, result);
}

bool TryReadDouble(const Pelago2Variant& value, double& result) {
    return TryRead(value, result);
}

bool TryReadObject(const Pelago2Variant& value, Pelago2Object*& result) {
    return TryRead(value, result);
}
