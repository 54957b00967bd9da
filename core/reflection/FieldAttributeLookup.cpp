#include "core/reflection/FieldAttributeLookup.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

const TwAttributes::TwFieldDisplayAttribute* GetFieldDisplayAttribute(const ClassTypeInfo& info,
                                                                      std::string_view fieldKey) {
    return static_cast<const TwAttributes::TwFieldDisplayAttribute*>(
        info.GetFieldAttribute(fieldKey, TwAttributes::TwFieldDisplayAttribute::StaticTypeKey()));
}

const TwAttributes::TwCategoryDisplayAttribute* GetFieldCategoryDisplayAttribute(const ClassTypeInfo& info,
                                                                                 std::string_view fieldKey) {
    return static_cast<const TwAttributes::TwCategoryDisplayAttribute*>(
        info.GetFieldAttribute(fieldKey, TwAttributes::TwCategoryDisplayAttribute::StaticTypeKey()));
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
