#pragma once

#include <cstdint>

#include "object_framework/reflection/Attribute.h"
#include "object_model/attributes/TwAttributeMacros.h"

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

// The inspector category of a field (its property-grid group and list-view column group), or, on a
// class, one category that the class's fields use. The number is a key of the inspector category table.
// Immutable; any thread may read it.
class TwCategoryDisplayAttribute : public Attribute {
    VYR_ATTRIBUTE_TYPE_KEY(TwCategoryDisplayAttribute)

public:
    explicit TwCategoryDisplayAttribute(int32_t category) : category_(category) {}
    int32_t GetCategory() const noexcept { return category_; }

private:
    int32_t category_;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
