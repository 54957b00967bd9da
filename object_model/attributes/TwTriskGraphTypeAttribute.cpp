#include "object_model/attributes/TwTriskGraphTypeAttribute.h"

using namespace Vyrco::Graphics;

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

TwTriskGraphTypeAttribute::TwTriskGraphTypeAttribute(QString name, QString group, VyrColor colour)
    : TwTriskGraphTypeAttribute(std::move(name), std::move(group), colour, 1.0f, 0.0f, 2, 0.01f, 1.0f, 1,
                                31) {}

TwTriskGraphTypeAttribute::TwTriskGraphTypeAttribute(QString name, QString group, VyrColor colour,
                                                     float maximum, float minimum, int32_t decimals,
                                                     float step, float defaultValue)
    : TwTriskGraphTypeAttribute(std::move(name), std::move(group), colour, maximum, minimum, decimals, step,
                                defaultValue, 1, 31) {}

TwTriskGraphTypeAttribute::TwTriskGraphTypeAttribute(QString name, QString group, VyrColor colour,
                                                     float maximum, float minimum, int32_t decimals,
                                                     float step, float defaultValue, int32_t enabled,
                                                     int32_t mask)
    : LocalizeTextAttribute(name),
      name_(std::move(name)),
      group_(std::move(group)),
      colour_(colour),
      mask_(mask),
      maximum_(maximum),
      minimum_(minimum),
      decimals_(decimals),
      step_(step),
      default_(defaultValue),
      enabled_(enabled) {}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
