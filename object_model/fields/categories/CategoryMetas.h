#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the category containers. No arguments, no result; RegisterAllObjectMetas calls
// each once at start-up, on the main thread.

// TwEmCategoryFolder: no field of its own; lists categories and creates category groups.
void RegisterMetaTwEmCategoryFolder();
// TwEmCategoryGroup: no field of its own; lists and creates categories, with its preview updates.
void RegisterMetaTwEmCategoryGroup();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
