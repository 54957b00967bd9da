#pragma once

#include <cstdint>

#include "object_framework/reflection/TypeKey.h"

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

// The class-level answers the views take from a class's own attributes, with the fallbacks they use
// when the class carries none. The class must be registered (the registry's
// "unknown type~!!!! GetClassTypeInfo" is thrown otherwise). Any thread after start-up.

// The drag-and-drop kind of the class's objects: its TwDragDropAttribute, else
// TwDragDropAttribute::kNoAttributeKind (89). (Objects whose kind depends on more than their class,
// the DSP effects and the TRISK objects, are resolved by the drag-and-drop rules themselves.)
int32_t GetClassDragDropKind(const Reflection::TypeKey& classKey);

// The rank of the class where lists of classes are sorted: its TwObjectDisplayAttribute's order, else -1.
int32_t GetClassDisplayOrder(const Reflection::TypeKey& classKey);

// The preview-update mode of the class for the event whose attribute class is eventAttributeKey (one
// of the four TwPreviewUpdateObject...ProcessingAttribute keys): the attribute's mode, else
// TwPreviewUpdateAttribute::kFullUpdate.
int32_t GetPreviewUpdateMode(const Reflection::TypeKey& classKey,
                             const Reflection::TypeKey& eventAttributeKey);

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
