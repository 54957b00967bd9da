#pragma once

#include <cstdint>

#include "object_framework/reflection/Field.h"
#include "object_model/registration/ClassMetaBuilder.h"

// Row-sized field builders shared by the registrations of the cue-synth kinds (links, sub-synths,
// sound generators, instrument tracks) that describe inherited sequence and voice keys again so that
// their own objects neither write nor show them. Main thread, during start-up.
namespace Vyrco::Zqv2::VyrTonweave::TwObjects::CueSynthKindRows {

// The editor preset that keeps a field out of the category-grouped field lists.
inline constexpr int32_t kNoPreset = 0;

// An inherited key the kind neither writes nor shows: not stored, omitted at default, one display
// attribute with the preset none and empty texts.
template <auto Getter, auto Setter>
Field Hidden(const ClassMetaBuilder& meta, const char* key, int32_t order, int32_t width) {
    return make_accessor_field<Getter, Setter>(key, false, true,
                                               meta.Attrs().Display(order, width, kNoPreset, "", ""));
}

// An inherited key the kind neither writes nor describes: not stored, omitted at default, no attribute.
template <auto Getter, auto Setter>
Field Bare(const char* key) {
    return make_accessor_field<Getter, Setter>(key, false, true, {});
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::CueSynthKindRows
