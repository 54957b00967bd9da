#pragma once

#include <cstdint>

#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/registration/ClassMetaBuilder.h"
#include "object_model/registration/FieldAttributes.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// The attribute row of a field shown in the views of the material tree: its inspector category, then
// its display attribute (order, list width, editor preset, name and tool tip translated in the record's
// context). Further attributes may be chained with With; the row converts to the list a field builder
// takes over. Main thread, during start-up.
inline FieldAttributes ShownRow(const ClassMetaBuilder& meta, int32_t category, int32_t order, int32_t width,
                                TwAttributes::TwAttributeFieldType preset, const char* name,
                                const char* toolTip) {
    FieldAttributes row = meta.Attrs();
    row.Category(category).Display(order, width, static_cast<int32_t>(preset), name, toolTip);
    return row;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
