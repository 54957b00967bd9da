#pragma once

// Texts thrown by the number readers of the value types: the texts of the standard library's
// string-to-number functions (std::stoi and its siblings), byte for byte, which project files and users
// have always seen; error reports of the CSV reader show them to users, so they must not change.
namespace Vyrco::Pelago {

namespace ValueMessages {

inline constexpr const char* kInvalidStoi = "invalid stoi argument";
inline constexpr const char* kStoiOutOfRange = "stoi argument out of range";
inline constexpr const char* kInvalidStol = "invalid stol argument";
inline constexpr const char* kStolOutOfRange = "stol argument out of range";
inline constexpr const char* kInvalidStoul = "invalid stoul argument";
inline constexpr const char* kStoulOutOfRange = "stoul argument out of range";
inline constexpr const char* kInvalidStoll = "invalid stoll argument";
inline constexpr const char* kStollOutOfRange = "stoll argument out of range";
inline constexpr const char* kInvalidStoull = "invalid stoull argument";
inline constexpr const char* kStoullOutOfRange = "stoull argument out of range";
inline constexpr const char* kInvalidStof = "invalid stof argument";
inline constexpr const char* kStofOutOfRange = "stof argument out of range";
inline constexpr const char* kInvalidStod = "invalid stod argument";
inline constexpr const char* kStodOutOfRange = "stod argument out of range";

// Raised as std::range_error when a file path is not valid UTF-8.
inline constexpr const char* kBadUtf8Conversion = "bad conversion";

}  // namespace ValueMessages

}  // namespace Vyrco::Pelago
