#pragma once

#include <cstdint>
#include <vector>

#include "object_model/registration/ClassMetaBuilder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// A field shown in the property and list views under a category: the category number, then the
// display attribute's order, column width, editor preset, display name and tool tip.
struct CategorizedFieldRow {
    int32_t category;
    int32_t order;
    int32_t width;
    int32_t preset;
    const char* name;
    const char* tip;
};

// The attribute list of such a field: its category first, then its display attribute, both texts
// translated in the record's context. Main thread, during start-up; the caller hands the new
// attributes on to the field it builds.
inline std::vector<Attribute*> CategorizedDisplay(const ClassMetaBuilder& meta,
                                                  const CategorizedFieldRow& row) {
    return meta.Attrs().Category(row.category).Display(row.order, row.width, row.preset, row.name, row.tip);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
