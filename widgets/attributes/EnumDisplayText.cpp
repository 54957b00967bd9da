#include "widgets/attributes/EnumDisplayText.h"

#include "object_framework/reflection/EnumTypeInfo.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::KoggQt::Attributes {

QString GetEnumDisplayText(const EnumTypeInfo& info, int32_t value) {
    // GetName throws for a value without member, before the attribute is looked at.
    const std::string& key = info.GetName(value);
    const Attribute* text = info.GetValueAttribute(value, LocalizeTextAttribute::StaticTypeKey());
    if (text == nullptr) {
        return QString::fromStdString(key);
    }
    return static_cast<const LocalizeTextAttribute*>(text)->GetSystemLocaleText();
}

}  // namespace Vyrco::KoggQt::Attributes
