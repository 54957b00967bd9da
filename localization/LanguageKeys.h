#pragma once

#include <QString>

// The language names that the catalogs and the start-up language choice know. Catalog look-ups compare
// them exactly and case-sensitively.
namespace Vyrco::Zqv2::VyrTonweave::TwLocalize {

// Language key of the Japanese translation of a catalog entry.
inline constexpr char kJapaneseLanguage[] = "ja_JP";
// Language key of the simplified Chinese translation of a catalog entry.
inline constexpr char kChineseLanguage[] = "zh_CN";
// The language chosen when the configured one is none the tool has texts for.
inline constexpr char kEnglishLanguage[] = "en_US";
// The value of the "locale" setting that follows the system's locale.
inline constexpr char kAutoLanguage[] = "auto";

// kJapaneseLanguage and kChineseLanguage as toolkit strings, made on first use (thread-safe) and kept
// until exit. Any thread.
const QString& JapaneseLanguageKey();
const QString& ChineseLanguageKey();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize
