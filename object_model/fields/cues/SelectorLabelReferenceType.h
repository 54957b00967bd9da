#pragma once

#include "object_framework/reflection/TypeKey.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"

// The value type of every field that refers to a selector label ("DefaultSelectorLabel",
// "SelectorLabel"): TypeKeyOf<TwEmSelectorLabel*>() is a pointer key (class flag false, reference flag
// true, enumeration flag false) whose referenced type is TwEmSelectorLabel, so the serialiser writes
// such a field as the label's path and nothing while it is empty. Include this header, not a forward
// declaration of the label class, where such a field is built: the key needs the complete class.
namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// The key itself: built on the first call (thread-safe), the same object on every call. Any thread.
const Reflection::TypeKey& SelectorLabelReferenceTypeKey() noexcept;

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
