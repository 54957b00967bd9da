#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Small builders for the class registrations that declare their own attributes and enumerations.
// Everything returned is owned by the caller until handed to a field, class record or member list.
// Main thread, during registration.

// An attribute of class A made from one value.
template <class A, class V>
A* MakeAttribute(V&& value) {
    return new A(std::forward<V>(value));
}

// A localized text taken unchanged from a literal, without translation (names such as "5.1ch" or an
// effect preset's "GENERIC").
template <std::size_t N>
Vyrco::KoggQt::Attributes::LocalizeTextAttribute* MakeAttribute(const char (&literal)[N]) {
    return new Vyrco::KoggQt::Attributes::LocalizeTextAttribute(QString::fromUtf8(literal, N - 1));
}

// A member of enumeration E, ready for its member map.
template <class E>
std::pair<int32_t, Reflection::EnumMember> MakeEnumMember(E value, const char* key,
                                                          std::vector<Attribute*> attributes = {}) {
    const auto number = static_cast<int32_t>(value);
    return {number, Reflection::EnumMember(number, key, std::move(attributes))};
}

// Registers the members of enumeration E (a value given twice keeps its first member; a second
// registration of E is discarded with its attributes).
template <class E>
void RegisterEnumType(std::vector<std::pair<int32_t, Reflection::EnumMember>> members) {
    Reflection::EnumMemberMap map;
    for (auto& [value, member] : members) {
        if (map.count(value) != 0) {
            for (Attribute* attribute : member.attributes) {
                delete attribute;  // the repeat has no other owner
            }
            continue;
        }
        map.emplace(value, std::move(member));
    }
    Reflection::RegisterEnumTypeInfo(Reflection::TypeKeyOf<E>(), std::move(map));
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
