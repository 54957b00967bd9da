#pragma once

#include <cstdint>

#include "object_framework/reflection/Attribute.h"
#include "object_model/attributes/TwAttributeMacros.h"

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

// The drag-and-drop kind of a class's objects, the row and column of the project views' drop table.
// Immutable; any thread may read it.
class TwDragDropAttribute : public Attribute {
    VYR_ATTRIBUTE_TYPE_KEY(TwDragDropAttribute)

public:
    // Kind of objects whose class has no attribute.
    static constexpr int32_t kNoAttributeKind = 89;
    // Kind of every DSP effect object, whatever its class says.
    static constexpr int32_t kDspEffectKind = 58;

    explicit TwDragDropAttribute(int32_t kind) : kind_(kind) {}
    int32_t GetKind() const noexcept { return kind_; }

private:
    int32_t kind_;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
