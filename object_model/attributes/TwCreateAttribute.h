#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "object_model/attributes/TwAttributeMacros.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

// One create-menu entry of a class: the menu text (the attribute's localized text), the class of the
// object it creates and the conditions under which it is offered and enabled. Immutable; any thread
// may read it.
//
// The ten argument forms differ only by argument order and several share one signature, so they are
// named factory functions; each returns a new attribute that the caller owns (until it hands it to a
// class registration).
class TwCreateAttribute : public Vyrco::KoggQt::Attributes::LocalizeTextAttribute {
    VYR_ATTRIBUTE_TYPE_KEY(TwCreateAttribute)

public:
    using TypeList = std::vector<Reflection::TypeKey>;

    // Second text, feature, component mask, parents.
    static TwCreateAttribute* WithSecondTextFeature(Reflection::TypeKey child, QString text,
                                                    std::string secondText, std::string feature,
                                                    int32_t componentMask, TypeList parents);
    // Second text, component mask, parents.
    static TwCreateAttribute* WithSecondText(Reflection::TypeKey child, QString text, std::string secondText,
                                             int32_t componentMask, TypeList parents);
    // Parameter kind, component mask, maximum count, enabled, visible.
    static TwCreateAttribute* ParameterLimited(Reflection::TypeKey child, QString text, int32_t parameterKind,
                                               int32_t componentMask, int32_t maximumCount, bool enabled,
                                               bool visible);
    // Parameter kind, component mask, parents, maximum count, enabled, visible.
    static TwCreateAttribute* ParameterLimitedInParents(Reflection::TypeKey child, QString text,
                                                        int32_t parameterKind, int32_t componentMask,
                                                        TypeList parents, int32_t maximumCount, bool enabled,
                                                        bool visible);
    // Parameter kind, component mask, parents, enabled, visible.
    static TwCreateAttribute* ParameterInParents(Reflection::TypeKey child, QString text,
                                                 int32_t parameterKind, int32_t componentMask,
                                                 TypeList parents, bool enabled, bool visible);
    // Parameter kind, component mask, enabled, visible.
    static TwCreateAttribute* Parameter(Reflection::TypeKey child, QString text, int32_t parameterKind,
                                        int32_t componentMask, bool enabled, bool visible);
    // Component mask, maximum count, enabled, visible.
    static TwCreateAttribute* Limited(Reflection::TypeKey child, QString text, int32_t componentMask,
                                      int32_t maximumCount, bool enabled, bool visible);
    // Component mask, feature, parents, enabled, visible.
    static TwCreateAttribute* FeatureInParents(Reflection::TypeKey child, QString text, int32_t componentMask,
                                               std::string feature, TypeList parents, bool enabled,
                                               bool visible);
    // Component mask, feature, enabled, visible.
    static TwCreateAttribute* Feature(Reflection::TypeKey child, QString text, int32_t componentMask,
                                      std::string feature, bool enabled, bool visible);
    // Component mask, enabled, visible.
    static TwCreateAttribute* Plain(Reflection::TypeKey child, QString text, int32_t componentMask,
                                    bool enabled, bool visible);

    const Reflection::TypeKey& GetChildClass() const noexcept { return childClass_; }
    const std::string& GetReservedText1() const noexcept { return reserved1_; }
    const std::string& GetReservedText2() const noexcept { return reserved2_; }
    const std::string& GetSecondText() const noexcept { return secondText_; }
    int32_t GetParameterKind() const noexcept { return parameterKind_; }
    const std::string& GetFeatureName() const noexcept { return featureName_; }
    int32_t GetComponentMask() const noexcept { return componentMask_; }
    const TypeList& GetParentClasses() const noexcept { return parentClasses_; }
    int32_t GetCounter() const noexcept { return counter_; }
    int32_t GetMaximumCount() const noexcept { return maximumCount_; }
    bool IsEnabled() const noexcept { return enabled_; }
    bool IsVisible() const noexcept { return visible_; }

    // Whether the entry is offered in a component of kind `kind`: never for 0, always for 1, everywhere
    // for mask 1, otherwise when every bit of kind is in the mask.
    bool IsOfferedFor(int32_t kind) const noexcept;
    // Whether a parent of class `parentClass` may hold the entry's object (an empty list allows any).
    bool AllowsParent(const Reflection::TypeKey& parentClass) const noexcept;
    // Whether the entry can be chosen while the parent already holds existingCount children of the
    // child class (of the same parameter kind where that is not -1).
    bool IsEnabledWithCount(int32_t existingCount) const noexcept;

private:
    TwCreateAttribute(Reflection::TypeKey child, QString text);

    Reflection::TypeKey childClass_;
    std::string reserved1_;
    std::string reserved2_;
    std::string secondText_;
    int32_t parameterKind_ = -1;
    std::string featureName_;
    int32_t componentMask_ = 0;
    TypeList parentClasses_;
    int32_t counter_ = 1;
    int32_t maximumCount_ = -1;
    bool enabled_ = true;
    bool visible_ = true;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
