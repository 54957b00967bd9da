#pragma once

#include <string_view>

#include "core/CoreNamespaces.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// The display attribute of a field (searched on the class, then on its bases); null when none.
// Returned attributes belong to the registry. Any thread after start-up.
const TwAttributes::TwFieldDisplayAttribute* GetFieldDisplayAttribute(const ClassTypeInfo& info,
                                                                      std::string_view fieldKey);

// The inspector category of a field, searched the same way; null when none.
const TwAttributes::TwCategoryDisplayAttribute* GetFieldCategoryDisplayAttribute(const ClassTypeInfo& info,
                                                                                 std::string_view fieldKey);

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
