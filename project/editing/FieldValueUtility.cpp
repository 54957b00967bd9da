#include "project/editing/FieldValueUtility.h"

#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "widgets/attributes/EnumDisplayText.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

bool IsOffered(const EnumTypeInfo& info, int32_t value) {
    const auto* display = static_cast<const TwAttributes::TwEnumDisplayAttribute*>(
        info.GetValueAttribute(value, TwAttributes::TwEnumDisplayAttribute::StaticTypeKey()));
    return display == nullptr || display->IsListed();
}

}  // namespace

std::vector<int32_t> FieldValueUtility::EnumChoiceValues(const EnumTypeInfo& info) {
    std::vector<int32_t> values;
    for (const auto& [value, member] : info.GetMembers()) {
        if (IsOffered(info, value)) {
            values.push_back(value);
        }
    }
    return values;
}

QStringList FieldValueUtility::EnumDisplayTexts(const EnumTypeInfo& info) {
    QStringList texts;
    for (int32_t value : EnumChoiceValues(info)) {
        texts.push_back(Vyrco::KoggQt::Attributes::GetEnumDisplayText(info, value));
    }
    return texts;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
