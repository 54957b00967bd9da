#include "localization/CatalogBuilder.h"

#include <utility>
#include <vector>

#include "localization/LanguageKeys.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize {

::TwLocalize::Catalog BuildCatalog(std::span<const CatalogRow> rows) {
    using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;
    ::TwLocalize::Catalog catalog;
    for (const CatalogRow& row : rows) {
        std::vector<::TwLocalize::Entry> translations;
        translations.reserve(3);
        translations.push_back(::TwLocalize::MakeDefaultEntry(row.english));
        if (row.japanese != nullptr) {
            translations.push_back(::TwLocalize::MakeEntry(JapaneseLanguageKey(), row.japanese));
        }
        if (row.chinese != nullptr) {
            translations.push_back(::TwLocalize::MakeEntry(ChineseLanguageKey(), row.chinese));
        }
        // try_emplace keeps the first row of an id and builds the attribute in place.
        catalog.try_emplace(row.id, std::move(translations));
    }
    return catalog;
}

void RegisterCatalogRows(const TypeKey& key, std::span<const CatalogRow> rows) {
    ::TwLocalize::RegisterCatalog(key, BuildCatalog(rows));
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize
