#pragma once

#include <cstdint>

#include "object_framework/reflection/Field.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/effects/TwEmDspFxBase.h"

// Small row builders shared by the effect registrations. Main thread, during start-up; every
// attribute returned is owned by the caller until it is handed to a field.
namespace Vyrco::Zqv2::VyrTonweave::TwObjects::EffectRows {

// The effect's vendor name again as a read-only, unstored field without attributes: an effect whose
// class fixes its vendor must not have it edited or written. The getter is virtual, so a plug-in
// effect's own vendor name is the one read.
inline Field ReadOnlyVendorName() {
    return make_accessor_field_getter<&TwEmDspFxBase::GetVendorName>("VendorName");
}

// A numeric editor that paints a value bar: range, step, decimals, the bar's own range and the extra
// value, never read only.
inline TwAttributes::TwFieldEditorAttribute* NumericBar(bool multiEdit, double maximum, double minimum,
                                                        double step, uint8_t decimals, double barMaximum,
                                                        double barMinimum, double extra) {
    return new TwAttributes::TwFieldEditorAttribute("", multiEdit, maximum, minimum, step, decimals,
                                                    barMaximum, barMinimum, extra, false);
}

// An editor given by its kind and the multi-edit flag only (no range, no texts, never read only).
inline TwAttributes::TwFieldEditorAttribute* OfKind(TwAttributes::TwFieldEditorAttribute::EditType kind,
                                                    bool multiEdit) {
    return new TwAttributes::TwFieldEditorAttribute(kind, "", multiEdit, false);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::EffectRows
