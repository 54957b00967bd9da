#pragma once

#include <vector>

#include "object_framework/reflection/Attribute.h"
#include "object_model/attributes/TwAttributeMacros.h"

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

// The classes of the objects that the list views show for an object of the class carrying it.
// Immutable; any thread may read it.
class TwListDisplayAttribute : public Attribute {
    VYR_ATTRIBUTE_TYPE_KEY(TwListDisplayAttribute)

public:
    explicit TwListDisplayAttribute(std::vector<Reflection::TypeKey> classes)
        : classes_(std::move(classes)) {}
    const std::vector<Reflection::TypeKey>& GetClasses() const noexcept { return classes_; }

private:
    std::vector<Reflection::TypeKey> classes_;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
