#pragma once

#include <QString>
#include <map>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "object_framework/reflection/TypeKey.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

// The process-wide registry of text catalogs and the selected interface language.
//
// A catalog is named by a key enumeration: the enumeration's TypeKey is the catalog key (only its type
// identity counts) and the enumeration's int values are the ids of the catalog's entries.
//
// The language and the catalogs are written on the main thread during start-up (language first, then
// every catalog) and only read afterwards, from any thread, without locks. No look-up throws: an
// unknown catalog or id gives the empty text, a missing translation the English text.
namespace TwLocalize {

using Entry = Vyrco::KoggQt::Attributes::LocalizeTextAttribute::Translation;
// One catalog: entry id -> its texts (the English default text and its translations).
using Catalog = std::map<int, Vyrco::KoggQt::Attributes::LocalizeTextAttribute>;
// Every registered catalog, ordered by the type identity of its key.
using CatalogRegistry = std::map<std::type_index, Catalog>;

// The pair (empty language key, English text) that starts every catalog entry; text is UTF-8.
Entry MakeDefaultEntry(const char* englishText);
// The pair (language key, text); text is UTF-8.
Entry MakeEntry(const QString& languageKey, const char* text);
// A pair of two empty texts.
Entry MakeEntry();

// Moves `catalog` into the registry under `key`. When a catalog with the same type identity is
// registered already, the new one is discarded without a message. Main thread, at start-up.
void RegisterCatalog(const Vyrco::Reflection::TypeKey& key, Catalog catalog);
// The catalog registered under `key`, or null. The pointer stays valid until ClearCatalogs. Any thread
// once start-up is over.
const Catalog* FindCatalog(const Vyrco::Reflection::TypeKey& key);
// Removes every catalog. Main thread, at shut-down (or a test restoring the empty registry) while no
// other thread looks texts up.
void ClearCatalogs();

// Stores the selected interface language ("ja_JP", "zh_CN", "en_US" ...), UTF-8. Main thread, at
// start-up.
void SetLanguage(const std::string& name);
// The selected language as UTF-8; empty until SetLanguage is called.
std::string GetLanguage();

// The text of entry `id` of the catalog `key` in the selected language (the system locale's name when
// none is selected): the first translation whose language key equals it exactly, else the English
// text. The empty text for a catalog that is not registered or an id it lacks. Returns a new string.
QString GetLocalizedMessage(const Vyrco::Reflection::TypeKey& key, const int& id);
// The same as UTF-8.
std::string GetLocalizedMessageString(const Vyrco::Reflection::TypeKey& key, const int& id);
// The text of GetLocalizedMessage with its place markers filled: each argument in turn replaces every
// occurrence of the lowest-numbered marker (%0 to %99) still in the text, as QString::arg does (field
// width 0, blank fill); an argument for which no marker is left changes nothing. UTF-8 in and out.
std::string FormatLocalizedMessage(const Vyrco::Reflection::TypeKey& key, const int& id,
                                   std::vector<std::string> arguments);

// The same look-ups named by a value of the key enumeration itself.
template <class E>
requires std::is_enum_v<E> QString GetLocalizedMessage(E id) {
    const int value = static_cast<int>(id);
    return GetLocalizedMessage(Vyrco::Reflection::TypeKeyOf<E>(), value);
}
template <class E>
requires std::is_enum_v<E> std::string GetLocalizedMessageString(E id) {
    const int value = static_cast<int>(id);
    return GetLocalizedMessageString(Vyrco::Reflection::TypeKeyOf<E>(), value);
}
template <class E>
requires std::is_enum_v<E> std::string FormatLocalizedMessage(E id, std::vector<std::string> arguments) {
    const int value = static_cast<int>(id);
    return FormatLocalizedMessage(Vyrco::Reflection::TypeKeyOf<E>(), value, std::move(arguments));
}

}  // namespace TwLocalize
