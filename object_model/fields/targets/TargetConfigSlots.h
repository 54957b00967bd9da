#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "object_model/classes/targets/TwEmTargetConfigBase.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::TargetConfigSlots {

// The accessor pairs of the eight platform-specific codec and quality slots, so that the target
// configuration registrations add the eight rows of each in a loop. The codec accessors are virtual:
// a field bound to them reaches a platform class's override.
using C = TwEmTargetConfigBase;

template <class T>
struct Accessors {
    const T& (C::*getter)() const;
    void (C::*setter)(T);
};

inline constexpr std::array<Accessors<C::EncodeType>, 8> kEncodeTypes = {{
    {&C::GetTargetUniqueEncodeType1, &C::SetTargetUniqueEncodeType1},
    {&C::GetTargetUniqueEncodeType2, &C::SetTargetUniqueEncodeType2},
    {&C::GetTargetUniqueEncodeType3, &C::SetTargetUniqueEncodeType3},
    {&C::GetTargetUniqueEncodeType4, &C::SetTargetUniqueEncodeType4},
    {&C::GetTargetUniqueEncodeType5, &C::SetTargetUniqueEncodeType5},
    {&C::GetTargetUniqueEncodeType6, &C::SetTargetUniqueEncodeType6},
    {&C::GetTargetUniqueEncodeType7, &C::SetTargetUniqueEncodeType7},
    {&C::GetTargetUniqueEncodeType8, &C::SetTargetUniqueEncodeType8},
}};

inline constexpr std::array<Accessors<C::KlqQuality>, 8> kQualities = {{
    {&C::GetTargetUniqueEncodeQuality1, &C::SetTargetUniqueEncodeQuality1},
    {&C::GetTargetUniqueEncodeQuality2, &C::SetTargetUniqueEncodeQuality2},
    {&C::GetTargetUniqueEncodeQuality3, &C::SetTargetUniqueEncodeQuality3},
    {&C::GetTargetUniqueEncodeQuality4, &C::SetTargetUniqueEncodeQuality4},
    {&C::GetTargetUniqueEncodeQuality5, &C::SetTargetUniqueEncodeQuality5},
    {&C::GetTargetUniqueEncodeQuality6, &C::SetTargetUniqueEncodeQuality6},
    {&C::GetTargetUniqueEncodeQuality7, &C::SetTargetUniqueEncodeQuality7},
    {&C::GetTargetUniqueEncodeQuality8, &C::SetTargetUniqueEncodeQuality8},
}};

// "TargetUniqueEncodeType1" … "TargetUniqueEncodeType8" for slot index 0 … 7.
inline std::string EncodeTypeKey(std::size_t index) {
    return "TargetUniqueEncodeType" + std::to_string(index + 1);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::TargetConfigSlots
