#include "object_model/attributes/TwObjectDisplayAttribute.h"

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

TwObjectDisplayAttribute::TwObjectDisplayAttribute() : order_(-1), secondValue_(10) {}

TwObjectDisplayAttribute::TwObjectDisplayAttribute(int32_t order, int32_t secondValue, QString displayName,
                                                   QString toolTip, QObject* parent)
    : QObject(parent),
      order_(order),
      secondValue_(secondValue),
      displayName_(std::move(displayName)),
      toolTip_(std::move(toolTip)) {}

TwObjectDisplayAttribute::~TwObjectDisplayAttribute() = default;

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
