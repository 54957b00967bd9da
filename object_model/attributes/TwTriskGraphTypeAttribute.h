#pragma once

#include <QString>
#include <cstdint>

#include "object_framework/values/VyrColor.h"
#include "object_model/attributes/TwAttributeMacros.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

// The data of one TRISK graph type (a member of TriskControlGraphType): display name (also the
// attribute's localized text), group, curve colour, value range, display decimals, edit step, default
// value and the mask of uses it may serve. Immutable; any thread may read it.
//
// The colour is held as a VyrColor (the project's own colour value), which the views turn into their
// widget colour; no GUI library is needed to describe the model.
class TwTriskGraphTypeAttribute : public Vyrco::KoggQt::Attributes::LocalizeTextAttribute {
    VYR_ATTRIBUTE_TYPE_KEY(TwTriskGraphTypeAttribute)

public:
    // Range 0 to 1, decimals 2, step 0.01, default 1, enabled, mask 31.
    TwTriskGraphTypeAttribute(QString name, QString group, Graphics::VyrColor colour);
    // Enabled, mask 31.
    TwTriskGraphTypeAttribute(QString name, QString group, Graphics::VyrColor colour, float maximum,
                              float minimum, int32_t decimals, float step, float defaultValue);
    TwTriskGraphTypeAttribute(QString name, QString group, Graphics::VyrColor colour, float maximum,
                              float minimum, int32_t decimals, float step, float defaultValue,
                              int32_t enabled, int32_t mask);

    const QString& GetName() const noexcept { return name_; }
    const QString& GetGroup() const noexcept { return group_; }
    const Graphics::VyrColor& GetColour() const noexcept { return colour_; }
    int32_t GetMask() const noexcept { return mask_; }
    float GetMaximum() const noexcept { return maximum_; }
    float GetMinimum() const noexcept { return minimum_; }
    int32_t GetDecimals() const noexcept { return decimals_; }
    float GetStep() const noexcept { return step_; }
    float GetDefault() const noexcept { return default_; }
    int32_t GetEnabled() const noexcept { return enabled_; }

    // (x - minimum) / (maximum - minimum).
    float Normalize(float value) const noexcept { return (value - minimum_) / (maximum_ - minimum_); }
    // (maximum - minimum) * x + minimum.
    float Denormalize(float position) const noexcept { return (maximum_ - minimum_) * position + minimum_; }
    // Whether the graph type may serve the use `kind`: enabled is 1 and every bit of kind is in the mask.
    bool IsUsableFor(int32_t kind) const noexcept { return enabled_ == 1 && (kind & ~mask_) == 0; }

private:
    QString name_;
    QString group_;
    Graphics::VyrColor colour_;
    int32_t mask_;
    float maximum_;
    float minimum_;
    int32_t decimals_;
    float step_;
    float default_;
    int32_t enabled_;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
