#include "object_model/registration/FieldAttributes.h"

#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"

using namespace Vyrco;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using TwAttributes::TwCategoryDisplayAttribute;
using TwAttributes::TwFieldDisplayAttribute;

FieldAttributes::FieldAttributes(FieldAttributes&& other) noexcept
    : context_(std::move(other.context_)), attributes_(std::move(other.attributes_)) {
    other.attributes_.clear();
}

FieldAttributes::~FieldAttributes() {
    for (Attribute* attribute : attributes_) {
        delete attribute;
    }
}

FieldAttributes& FieldAttributes::Category(int32_t category) {
    attributes_.push_back(new TwCategoryDisplayAttribute(category));
    return *this;
}

FieldAttributes& FieldAttributes::Display(int32_t order, int32_t width, int32_t preset,
                                          const char* displayName, const char* toolTip) {
    attributes_.push_back(
        new TwFieldDisplayAttribute(order, width, preset, context_.Tr(displayName), context_.Tr(toolTip)));
    return *this;
}

FieldAttributes& FieldAttributes::With(Attribute* attribute) {
    if (attribute != nullptr) {
        attributes_.push_back(attribute);
    }
    return *this;
}

std::vector<Attribute*> FieldAttributes::Take() {
    std::vector<Attribute*> taken = std::move(attributes_);
    attributes_.clear();
    return taken;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
