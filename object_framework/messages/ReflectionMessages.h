#pragma once

namespace Vyrco::Reflection {

// Texts that the reflection registry and fields throw (as const char*). Callers compare and log them;
// keep them byte-exact.
namespace ReflectionMessages {

inline constexpr const char* kUnknownTypeGetClassTypeInfo = "unknown type~!!!! GetClassTypeInfo";
inline constexpr const char* kUnknownTypeClassTypeInfoConstructor =
    "unknown type~!!!! ClassTypeInfo::constracor";
inline constexpr const char* kClassTypeInfoUnknownField = "ClassTypeInfo::GetField: unknown Field!!!";
inline constexpr const char* kMetaInfoUnknownMemberName = "MetaInfo::find_field: unknown member name!!!";
inline constexpr const char* kUnknownDefaultValueObject = "unknown Default Value Objet ";
inline constexpr const char* kFieldGetterUndefined = "ERROR! Filed getter is undefined";
inline constexpr const char* kFieldSetterUndefined = "ERROR! Filed setter is undefined";
inline constexpr const char* kTypeError = "type error";
// A field of an interface class used on an object that does not implement the interface.
inline constexpr const char* kFieldObjectOfOtherClass = "Field accessor: object is not of the field's class";

}  // namespace ReflectionMessages

}  // namespace Vyrco::Reflection
