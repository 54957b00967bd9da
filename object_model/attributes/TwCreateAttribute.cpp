#include "object_model/attributes/TwCreateAttribute.h"

#include <algorithm>

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

TwCreateAttribute::TwCreateAttribute(TypeKey child, QString text)
    : LocalizeTextAttribute(std::move(text)), childClass_(child) {}

TwCreateAttribute* TwCreateAttribute::WithSecondTextFeature(TypeKey child, QString text,
                                                            std::string secondText, std::string feature,
                                                            int32_t componentMask, TypeList parents) {
    auto* entry = new TwCreateAttribute(child, std::move(text));
    entry->secondText_ = std::move(secondText);
    entry->featureName_ = std::move(feature);
    entry->componentMask_ = componentMask;
    entry->parentClasses_ = std::move(parents);
    return entry;
}

TwCreateAttribute* TwCreateAttribute::WithSecondText(TypeKey child, QString text, std::string secondText,
                                                     int32_t componentMask, TypeList parents) {
    return WithSecondTextFeature(child, std::move(text), std::move(secondText), std::string(), componentMask,
                                 std::move(parents));
}

TwCreateAttribute* TwCreateAttribute::ParameterLimited(TypeKey child, QString text, int32_t parameterKind,
                                                       int32_t componentMask, int32_t maximumCount,
                                                       bool enabled, bool visible) {
    return ParameterLimitedInParents(child, std::move(text), parameterKind, componentMask, {}, maximumCount,
                                     enabled, visible);
}

TwCreateAttribute* TwCreateAttribute::ParameterLimitedInParents(TypeKey child, QString text,
                                                                int32_t parameterKind, int32_t componentMask,
                                                                TypeList parents, int32_t maximumCount,
                                                                bool enabled, bool visible) {
    auto* entry = new TwCreateAttribute(child, std::move(text));
    entry->parameterKind_ = parameterKind;
    entry->componentMask_ = componentMask;
    entry->parentClasses_ = std::move(parents);
    entry->maximumCount_ = maximumCount;
    entry->enabled_ = enabled;
    entry->visible_ = visible;
    return entry;
}

TwCreateAttribute* TwCreateAttribute::ParameterInParents(TypeKey child, QString text, int32_t parameterKind,
                                                         int32_t componentMask, TypeList parents,
                                                         bool enabled, bool visible) {
    return ParameterLimitedInParents(child, std::move(text), parameterKind, componentMask, std::move(parents),
                                     -1, enabled, visible);
}

TwCreateAttribute* TwCreateAttribute::Parameter(TypeKey child, QString text, int32_t parameterKind,
                                                int32_t componentMask, bool enabled, bool visible) {
    return ParameterLimitedInParents(child, std::move(text), parameterKind, componentMask, {}, -1, enabled,
                                     visible);
}

TwCreateAttribute* TwCreateAttribute::Limited(TypeKey child, QString text, int32_t componentMask,
                                              int32_t maximumCount, bool enabled, bool visible) {
    return ParameterLimitedInParents(child, std::move(text), -1, componentMask, {}, maximumCount, enabled,
                                     visible);
}

TwCreateAttribute* TwCreateAttribute::FeatureInParents(TypeKey child, QString text, int32_t componentMask,
                                                       std::string feature, TypeList parents, bool enabled,
                                                       bool visible) {
    auto* entry = ParameterLimitedInParents(child, std::move(text), -1, componentMask, std::move(parents), -1,
                                            enabled, visible);
    entry->featureName_ = std::move(feature);
    return entry;
}

TwCreateAttribute* TwCreateAttribute::Feature(TypeKey child, QString text, int32_t componentMask,
                                              std::string feature, bool enabled, bool visible) {
    return FeatureInParents(child, std::move(text), componentMask, std::move(feature), {}, enabled, visible);
}

TwCreateAttribute* TwCreateAttribute::Plain(TypeKey child, QString text, int32_t componentMask, bool enabled,
                                            bool visible) {
    return ParameterLimitedInParents(child, std::move(text), -1, componentMask, {}, -1, enabled, visible);
}

bool TwCreateAttribute::IsOfferedFor(int32_t kind) const noexcept {
    if (kind == 0) {
        return false;
    }
    if (kind == 1 || componentMask_ == 1) {
        return true;
    }
    return (kind & ~componentMask_) == 0;
}

bool TwCreateAttribute::AllowsParent(const TypeKey& parentClass) const noexcept {
    return parentClasses_.empty() ||
           std::find(parentClasses_.begin(), parentClasses_.end(), parentClass) != parentClasses_.end();
}

bool TwCreateAttribute::IsEnabledWithCount(int32_t existingCount) const noexcept {
    return enabled_ && (maximumCount_ == -1 || existingCount < maximumCount_);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
