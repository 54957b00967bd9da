#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "object_framework/values/Pelago2FieldValue.h"
#include "object_model/classes/effects/TwEmDspFxBase.h"

// The two forms in which a renderer effect keeps its settings, and the conversion between them.
//
// Member fields are what the views edit; the parameter list ("Parameters") is what the live effect
// instance, the preview and the build consume: entry i is parameter index i. Each class describes its
// list once as a table of rows (name, curve, range, decimals, field access); the order of the rows is
// the contract with the instance, and the last row is always "Bypass". Values go to the list normalised
// by the row's curve and come back through the inverse with the row's decimals; nothing is clamped on
// the way back, so a list value outside 0..1 extrapolates beyond the range.

enum class ParameterCurve {
    Linear,  // NormalizeLinear over min..max; back with DenormalizeLinear and the decimals
    Log,     // NormalizeLog over min..max; back with DenormalizeLog and the decimals
    Raw,     // unchanged both ways
    Step,    // NormalizeLinear over 0..1; back: 1 when the entry is 1 or more, else 0
    Int,     // unchanged out; back truncated towards zero
    Flag,    // 1 for true, 0 for false; back: true above 0.5
    Bypass,  // 1 while the effect's "Bypass" is not Off; never read back
};

// The list value of a field value for a row of the given curve and range. Any thread.
float ParameterToListValue(ParameterCurve curve, float min, float max, float fieldValue);
// The field value of a list value (the inverse of ParameterToListValue, rounded to `decimals` where
// the curve rounds). Bypass rows give 0 (they are not read back). Any thread.
float ParameterFromListValue(ParameterCurve curve, float min, float max, std::int32_t decimals,
                             float listValue);

// One row of a class's parameter-list table. `get` reads the field as a float (enumerations by their
// value, flags as 0/1); `set` stores a value converted back (enumerations get the whole number).
// Rows whose name is not a field of their own (bypass) leave get/set null.
template <class Effect>
struct ParameterRow {
    const char* name;
    ParameterCurve curve;
    float min;
    float max;
    std::int32_t decimals;
    float (*get)(const Effect&);
    void (*set)(Effect&, float);
};

// Builds the complete list of `effect` from its rows, in row order. Any thread that owns the object.
template <class Effect, std::size_t N>
std::vector<Vyrco::Pelago::Pelago2FieldValue<float>> BuildParameterList(
    const Effect& effect, const ParameterRow<Effect> (&rows)[N]) {
    std::vector<Vyrco::Pelago::Pelago2FieldValue<float>> list;
    list.reserve(N);
    for (const ParameterRow<Effect>& row : rows) {
        float value = 0.0f;
        if (row.curve == ParameterCurve::Bypass) {
            value = effect.GetBypass() != TwEmDspFxBase::DspFxBypassType::Off ? 1.0f : 0.0f;
        } else {
            value = ParameterToListValue(row.curve, row.min, row.max, row.get(effect));
        }
        list.emplace_back(row.name, value);
    }
    return list;
}

// Reads `list` into the fields of `effect`: each entry goes to the first row of the same name (exact,
// case-sensitive); unknown names and the bypass entry change nothing; a later entry of the same name
// wins. Any thread that owns the object.
template <class Effect, std::size_t N>
void ApplyParameterList(Effect& effect, const ParameterRow<Effect> (&rows)[N],
                        const std::vector<Vyrco::Pelago::Pelago2FieldValue<float>>& list) {
    for (const Vyrco::Pelago::Pelago2FieldValue<float>& entry : list) {
        for (const ParameterRow<Effect>& row : rows) {
            if (entry.name.size() != std::strlen(row.name) || entry.name != row.name) {
                continue;
            }
            if (row.set != nullptr && row.curve != ParameterCurve::Bypass) {
                row.set(effect,
                        ParameterFromListValue(row.curve, row.min, row.max, row.decimals, entry.value));
            }
            break;
        }
    }
}

// Row builders for the common field kinds, by the effect's Get<Name>/Set<Name> accessors.
#define VYR_PARAM_FLOAT_ROW(Effect, Name, curve, min, max, decimals)                                   \
    ParameterRow<Effect> {                                                                             \
#Name, ParameterCurve::curve, min, max, decimals,                                              \
            [](const Effect& e) { return e.Get##Name(); }, [](Effect & e, float v) { e.Set##Name(v); } \
    }
// An enumeration travels linear over 0..max and comes back as a whole number.
#define VYR_PARAM_ENUM_ROW(Effect, Name, EnumType, curve, max)                                              \
    ParameterRow<Effect> {                                                                                  \
#Name, ParameterCurve::curve, 0.0f, max, 0,                                                               \
            [](const Effect& e) { return static_cast<float>(static_cast<std::int32_t>(e.Get##Name())); }, \
            [](Effect& e, float v) { e.Set##Name(static_cast<EnumType>(static_cast<std::int32_t>(v))); } \
    }
#define VYR_PARAM_BYPASS_ROW(Effect)                                      \
    ParameterRow<Effect> {                                                \
        "Bypass", ParameterCurve::Bypass, 0.0f, 0.0f, 0, nullptr, nullptr \
    }
