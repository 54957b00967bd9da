#pragma once

#include <cstdint>
#include <vector>

#include "object_framework/reflection/Attribute.h"
#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/InspectorCategoryTable.h"
#include "object_model/registration/MetaContext.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Collects the attributes of one field row in the order the views expect them (category, display,
// then editor and the others) and hands them to a field builder:
//
//   make_accessor_field<&C::GetX, &C::SetX>("X", true, true,
//       FieldAttributes(context).Category(31).Display(1, 100, 15, "X", "tip"))
//
// Owns the attributes until Take (or the conversion to a list) hands them on; deletes what it still
// holds when destroyed. Main thread, during registration.
class FieldAttributes {
public:
    explicit FieldAttributes(MetaContext context) : context_(std::move(context)) {}
    FieldAttributes(FieldAttributes&& other) noexcept;
    FieldAttributes(const FieldAttributes&) = delete;
    FieldAttributes& operator=(const FieldAttributes&) = delete;
    FieldAttributes& operator=(FieldAttributes&&) = delete;
    ~FieldAttributes();

    // A TwCategoryDisplayAttribute of the category number.
    FieldAttributes& Category(int32_t category);
    FieldAttributes& Category(TwAttributes::InspectorCategory category) {
        return Category(static_cast<int32_t>(category));
    }
    // A TwFieldDisplayAttribute: order, list width, editor preset, and the display name and tool tip,
    // each translated once in the context.
    FieldAttributes& Display(int32_t order, int32_t width, int32_t preset, const char* displayName,
                             const char* toolTip);
    FieldAttributes& Display(int32_t order, int32_t width, TwAttributes::TwAttributeFieldType preset,
                             const char* displayName, const char* toolTip) {
        return Display(order, width, static_cast<int32_t>(preset), displayName, toolTip);
    }
    // Any further attribute, taken over.
    FieldAttributes& With(Attribute* attribute);

    // The attributes in order; this object is empty afterwards.
    std::vector<Attribute*> Take();
    // Implicit so that a chained row converts where a field builder expects the list.
    operator std::vector<Attribute*>() { return Take(); }

private:
    MetaContext context_;
    std::vector<Attribute*> attributes_;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
