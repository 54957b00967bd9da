#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the category containers. No arguments, no result; RegisterAllObjectMetas calls
// each once at start-up, on the main thread.

// TwEmCategory: id, volume, cue limits and prohibition time, the stored colour and the read-only
// colour flag; create entries for TRISKs and parameter palettes; the fields that refer to categories.
void RegisterMetaTwEmCategory();
// TwEmCategoryFolder: no field of its own; lists categories and creates category groups.
void RegisterMetaTwEmCategoryFolder();
// TwEmCategoryGroup: no field of its own; lists and creates categories, with its preview updates.
void RegisterMetaTwEmCategoryGroup();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
