#include "core/utility/UuidByteOrder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

bool IsSameUuidEitherByteOrder(const vyr_uuid& a, const vyr_uuid& b) {
    if (a == b) {
        return true;
    }
    vyr_uuid swapped;
    vyr_uuid::SwapByteOrder(b, swapped);
    return a == swapped;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
