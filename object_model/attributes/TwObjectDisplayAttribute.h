#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

#include "object_framework/reflection/Attribute.h"
#include "object_model/attributes/TwAttributeMacros.h"

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

// How a class is named and ranked in the views: its sort order among classes (-1 for classes without
// the attribute), a second value, its display name (used in labels and messages) and a tool tip.
// Registry look-ups hand out the Attribute part; FromAttribute steps back to the whole object.
// Immutable; any thread may read it.
class TwObjectDisplayAttribute : public QObject, public Attribute {
    VYR_ATTRIBUTE_TYPE_KEY(TwObjectDisplayAttribute)

public:
    // Order -1, second value 10, empty texts.
    TwObjectDisplayAttribute();
    TwObjectDisplayAttribute(int32_t order, int32_t secondValue, QString displayName, QString toolTip,
                             QObject* parent = nullptr);
    ~TwObjectDisplayAttribute() override;

    int32_t GetOrder() const noexcept { return order_; }
    int32_t GetSecondValue() const noexcept { return secondValue_; }
    const QString& GetDisplayName() const noexcept { return displayName_; }
    const QString& GetToolTip() const noexcept { return toolTip_; }

    // The whole attribute of an Attribute part found by a look-up with StaticTypeKey(); null for null.
    static const TwObjectDisplayAttribute* FromAttribute(const Attribute* attribute) noexcept {
        return static_cast<const TwObjectDisplayAttribute*>(attribute);
    }

private:
    int32_t order_;
    int32_t secondValue_;
    QString displayName_;
    QString toolTip_;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
