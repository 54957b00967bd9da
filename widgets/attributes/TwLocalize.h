#pragma once

#include <QString>
#include <map>
#include <string>
#include <vector>

#include "object_framework/reflection/TypeKey.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

// The process-wide registry of message catalogs and the user-interface locale name.
//
// The catalogs and the locale name are written on the main thread during start-up (locale name first,
// then every catalog) and only read afterwards, from any thread, without locks. No look-up throws:
// an unknown catalog or message gives an empty text, a missing translation the English text.
namespace TwLocalize {

using Entry = Vyrco::KoggQt::Attributes::LocalizeTextAttribute::Translation;
// One catalog: message value -> its texts.
using MessageCatalog = std::map<int, Vyrco::KoggQt::Attributes::LocalizeTextAttribute>;

// The pair (empty locale name, English text) that starts every catalog entry.
Entry MakeDefaultEntry(const char* englishText);
// The pair (locale name, text); text is UTF-8.
Entry MakeEntry(const QString& localeName, const char* text);
// A pair of two empty texts.
Entry MakeEntry();

// Registers the catalog of the catalog enumeration `catalogKey`; a catalog already registered for the
// same type stays and the new one is discarded. Main thread, at start-up.
void RegisterMessageCatalog(const TypeKey& catalogKey, MessageCatalog catalog);
// Removes every catalog. Main thread, at shut-down.
void ClearMessageCatalogs();

// The user-interface locale name ("ja_JP", "zh_CN", "en_US" ...), UTF-8. Main thread, at start-up.
void SetLocaleName(const std::string& localeName);
// The name set last; empty when never set.
std::string GetLocaleName();

// The text of message `value` of the catalog in the user-interface locale (the system locale when
// none is set): the translation whose locale name matches exactly, else the English text; empty for
// an unknown catalog or value.
QString GetLocalizedMessage(const TypeKey& catalogKey, const int& value);
// The same as UTF-8.
std::string GetLocalizedMessageString(const TypeKey& catalogKey, const int& value);
// The message with its place markers (%1 ... %99) replaced, each argument taking the lowest-numbered
// marker still present; arguments beyond the markers change nothing. UTF-8 in and out.
std::string FormatLocalizedMessage(const TypeKey& catalogKey, const int& value,
                                   std::vector<std::string> arguments);

}  // namespace TwLocalize
