#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Vyrco::Graphics {

// The named colours of the colour text form.
//
// Both tables are built once, on first use (thread-safe), and never change afterwards; any thread may
// read them. Project files hold these names, so neither the names nor their values may change.

/// Colour name (byte-wise, case-sensitive) to packed ARGB value: the 174 named colours and the extra
/// name "Color [Empty]" with the value 0.
const std::map<std::string, uint32_t, std::less<>>& ColorNameToArgb();

/// Packed ARGB value to name: one name per distinct value of the 174 named colours, the first name in
/// table order winning (0xFF00FFFF is "Aqua", not "Cyan"); "Color [Empty]" is not in it.
const std::map<uint32_t, std::string>& ArgbToColorName();

}  // namespace Vyrco::Graphics
