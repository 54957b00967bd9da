#pragma once

#include <span>

#include "localization/TwLocalizeBuilds.h"
#include "localization/TwLocalizeMenu.h"
#include "localization/TwLocalizeMessagesError.h"
#include "localization/TwLocalizeMessagesMenu.h"
#include "localization/TwLocalizeMessagesWarning.h"
#include "localization/TwLocalizeTwCore.h"
#include "localization/TwLocalizeViews.h"
#include "object_framework/reflection/TypeKey.h"

// The catalog keys. The key of a catalog is the TypeKey of its key enumeration E, TypeKeyOf<E>(): made
// on first use in a function-local static (thread-safe), so it never depends on the order of static
// initialisation, with the enumeration flag set and the class and pointer flags clear.
namespace Vyrco::Zqv2::VyrTonweave::TwLocalize {

// One catalog enumeration: its name within namespace TwLocalize and its key function.
struct CatalogTypeKey {
    const char* name;
    const Reflection::TypeKey& (*key)() noexcept;
};

// Every catalog enumeration, one entry each. The table lives as long as the program. Any thread.
std::span<const CatalogTypeKey> AllCatalogTypeKeys();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize
