#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registrations of the language settings of a localised project and of their folder. Main thread, at
// start-up, inside RegisterAllObjectMetas; a repeated call keeps the first registration.

// TwEmLanguageSetting: folder names, fallback language, file-name prefixes and suffixes and the BCP 47
// tag, each stored only while set; the in-memory default-build flag is never stored. Its class
// attributes name the two fields that refer to a language setting, for reference fixing.
void RegisterMetaTwEmLanguageSetting();
// TwEmLanguageSettingFolder: no fields; the create entry of a language setting.
void RegisterMetaTwEmLanguageSettingFolder();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
