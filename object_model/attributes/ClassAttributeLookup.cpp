#include "object_model/attributes/ClassAttributeLookup.h"

#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

namespace {

const Attribute* OwnAttribute(const TypeKey& classKey, const TypeKey& attributeKey) {
    return GetClassTypeInfo(classKey).GetClassAttribute(attributeKey, false);
}

}  // namespace

int32_t GetClassDragDropKind(const TypeKey& classKey) {
    const auto* attribute =
        static_cast<const TwDragDropAttribute*>(OwnAttribute(classKey, TwDragDropAttribute::StaticTypeKey()));
    return attribute == nullptr ? TwDragDropAttribute::kNoAttributeKind : attribute->GetKind();
}

int32_t GetClassDisplayOrder(const TypeKey& classKey) {
    const auto* attribute = TwObjectDisplayAttribute::FromAttribute(
        OwnAttribute(classKey, TwObjectDisplayAttribute::StaticTypeKey()));
    return attribute == nullptr ? -1 : attribute->GetOrder();
}

int32_t GetPreviewUpdateMode(const TypeKey& classKey, const TypeKey& eventAttributeKey) {
    // Every event attribute derives from TwPreviewUpdateAttribute and keeps its mode there.
    const auto* attribute =
        static_cast<const TwPreviewUpdateAttribute*>(OwnAttribute(classKey, eventAttributeKey));
    return attribute == nullptr ? TwPreviewUpdateAttribute::kFullUpdate : attribute->GetMode();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
