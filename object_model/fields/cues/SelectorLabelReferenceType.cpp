#include "object_model/fields/cues/SelectorLabelReferenceType.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

const TypeKey& SelectorLabelReferenceTypeKey() noexcept {
    return TypeKeyOf<TwEmSelectorLabel*>();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
