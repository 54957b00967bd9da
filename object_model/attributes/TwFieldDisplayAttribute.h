#pragma once

#include <QString>
#include <cstdint>

#include "object_framework/reflection/Attribute.h"
#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/TwAttributeMacros.h"

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

// How a field is shown: its sort order, its default list-column width in pixels, the editor preset
// (a value of TwAttributeFieldType; 0 hides the field from the property grid and the list columns),
// its display name and its tool tip. Immutable; any thread may read it.
class TwFieldDisplayAttribute : public Attribute {
    VYR_ATTRIBUTE_TYPE_KEY(TwFieldDisplayAttribute)

public:
    TwFieldDisplayAttribute(int32_t order, int32_t width, int32_t preset, QString displayName,
                            QString toolTip)
        : order_(order),
          width_(width),
          preset_(preset),
          displayName_(std::move(displayName)),
          toolTip_(std::move(toolTip)) {}
    TwFieldDisplayAttribute(int32_t order, int32_t width, TwAttributeFieldType preset, QString displayName,
                            QString toolTip)
        : TwFieldDisplayAttribute(order, width, static_cast<int32_t>(preset), std::move(displayName),
                                  std::move(toolTip)) {}

    int32_t GetOrder() const noexcept { return order_; }
    int32_t GetWidth() const noexcept { return width_; }
    int32_t GetPreset() const noexcept { return preset_; }
    const QString& GetDisplayName() const noexcept { return displayName_; }
    const QString& GetToolTip() const noexcept { return toolTip_; }
    // Whether the property grid and the list views show the field at all (preset other than "None").
    bool IsShown() const noexcept { return preset_ != 0; }

private:
    int32_t order_;
    int32_t width_;
    int32_t preset_;
    QString displayName_;
    QString toolTip_;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
