#include "object_model/attributes/TwLinkedFieldAttribute.h"

#include "object_framework/reflection/ClassRegistry.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

std::vector<const TwLinkedFieldAttribute*> CollectLinkedFieldAttributes(const TypeKey& classKey,
                                                                        bool withBases) {
    std::vector<const TwLinkedFieldAttribute*> result;
    for (Attribute* attribute :
         GetClassTypeInfo(classKey).GetClassAttributes(TwLinkedFieldAttribute::StaticTypeKey(), withBases)) {
        result.push_back(static_cast<const TwLinkedFieldAttribute*>(attribute));
    }
    return result;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
