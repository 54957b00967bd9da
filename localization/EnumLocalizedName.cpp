#include "localization/EnumLocalizedName.h"

#include "widgets/attributes/EnumDisplayText.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize {

// The widget library's display-text rule is exactly this one; it only answers as a toolkit string.
std::string GetLocalizedName(const EnumTypeInfo& info, int32_t value) {
    return Vyrco::KoggQt::Attributes::GetEnumDisplayText(info, value).toStdString();
}

std::string GetLocalizedName(const TypeKey& enumKey, int32_t value) {
    return GetLocalizedName(EnumTypeInfo::GetEnumTypeInfo(enumKey), value);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize
