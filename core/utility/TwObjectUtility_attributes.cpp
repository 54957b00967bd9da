// Class attributes the views read to categorise classes and fill the create menus.
#include "core/utility/TwObjectUtility.h"
#include "object_framework/reflection/ClassRegistry.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

std::vector<const TwAttributes::TwCategoryDisplayAttribute*> TwObjectUtility::GetCategoryDisplayAttributes(
    const ClassTypeInfo& info) {
    std::vector<const TwAttributes::TwCategoryDisplayAttribute*> result;
    for (Attribute* attribute : info.GetClassAttributes(TwAttributes::TwCategoryDisplayAttribute::StaticTypeKey(), true)) {
        result.push_back(static_cast<const TwAttributes::TwCategoryDisplayAttribute*>(attribute));
    }
    return result;
}

std::vector<const TwAttributes::TwCreateAttribute*> TwObjectUtility::GetClassAttributes(const TypeKey& typeKey) {
    std::vector<const TwAttributes::TwCreateAttribute*> result;
    for (Attribute* attribute :
         GetClassTypeInfo(typeKey).GetClassAttributes(TwAttributes::TwCreateAttribute::StaticTypeKey(), false)) {
        result.push_back(static_cast<const TwAttributes::TwCreateAttribute*>(attribute));
    }
    return result;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
