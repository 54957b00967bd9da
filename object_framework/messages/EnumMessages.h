#pragma once

namespace Vyrco::Reflection {

// Texts that the enumeration registry throws (as const char*). Callers compare and log them; keep them
// byte-exact, the two blanks of the last three included.
namespace EnumMessages {

inline constexpr const char* kUnknownTypeGetEnumTypeInfo = "unknown type~!!!! EnumTypeInfo::GetEnumTypeInfo";
inline constexpr const char* kUnknownTypeGetString = "unknown type~!!!!  EnumTypeInfo::GetString";
inline constexpr const char* kUnknownTypeGetValue = "unknown type~!!!!  EnumTypeInfo::GetValue";
inline constexpr const char* kUnknownTypeGetName = "unknown type~!!!!  EnumTypeInfo::GetName";

}  // namespace EnumMessages

}  // namespace Vyrco::Reflection
