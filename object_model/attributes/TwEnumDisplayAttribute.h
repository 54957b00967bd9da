#pragma once

#include <cstdint>
#include <vector>

#include "object_framework/reflection/Attribute.h"
#include "object_model/attributes/TwAttributeMacros.h"

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

// On an enumeration member: whether the member is offered in lists of choices (mode 0 hides it; the
// member stays a valid stored value). On a field: a mode with a list of enumeration values for the
// views that consume it. Immutable; any thread may read it.
class TwEnumDisplayAttribute : public Attribute {
    VYR_ATTRIBUTE_TYPE_KEY(TwEnumDisplayAttribute)

public:
    TwEnumDisplayAttribute() = default;
    explicit TwEnumDisplayAttribute(int32_t mode) : mode_(mode) {}
    TwEnumDisplayAttribute(int32_t mode, std::vector<int32_t> values)
        : mode_(mode), values_(std::move(values)) {}

    int32_t GetMode() const noexcept { return mode_; }
    const std::vector<int32_t>& GetValues() const noexcept { return values_; }
    // Whether a member carrying this attribute is listed for choice (mode 1).
    bool IsListed() const noexcept { return mode_ == 1; }

private:
    int32_t mode_ = 0;
    std::vector<int32_t> values_;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
