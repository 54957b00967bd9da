#pragma once

namespace Vyrco::Pelago {

// Texts written by the value text converter. Kept byte-exact: tools and logs
// match on them.

namespace ConverterMessages {

/// Followed directly by the whole input text.
inline constexpr const char* kUuidTextSize = "Pelago2Converter::Convert: uuid text size different";
/// A 36-character text that is no id; the field keeps its id. Followed
/// directly by the whole input text.
inline constexpr const char* kFailedUuid = "Pelago2Converter::Convert: Failed uuid conversion. ";
inline constexpr const char* kFailedTime = "Pelago2Converter::Convert: Failed time conversion. ";
inline constexpr const char* kFailedEnum = "Pelago2Converter::Convert: Failed enum conversion. ";
/// A number text that does not start with a number or does not fit; the field
/// receives 0. Followed directly by the whole input text.
inline constexpr const char* kFailedNumber = "Pelago2Converter::Convert: Failed number conversion. ";

}  // namespace ConverterMessages

}  // namespace Vyrco::Pelago
