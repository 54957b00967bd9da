#pragma once

#include <string>

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

// The whole reflection registry as text: every registered class (sorted by stored type name) with its
// interface flag, ancestors, class attributes and fields (sorted by key: value type, flags, accessors,
// the value on the class's default-value object, attributes with their arguments), then every
// registered enumeration (sorted by name) with its members, keys and attributes.
//
// The text names types by their stored type names or their unqualified C++ names, never by addresses,
// hash orders or namespaces, and writes numbers without the process locale, so two registries that
// describe the same model give the same text. Main thread, after registration.
std::string WriteRegistryDump();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
