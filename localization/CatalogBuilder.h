#pragma once

#include <span>

#include "object_framework/reflection/TypeKey.h"
#include "widgets/attributes/TwLocalize.h"

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize {

// One compiled-in catalog entry. Texts are UTF-8 literals; a null Japanese or Chinese text means the
// entry has no translation into that language and shows its English text there.
struct CatalogRow {
    int id;
    const char* english;
    const char* japanese;
    const char* chinese;
};

// The catalog of `rows`: for each row, in order, a text attribute whose translation list is
// (empty key, English), then ("ja_JP", Japanese) and ("zh_CN", Chinese) where the row has them, so
// its default text is the English text. A row whose id is already present is dropped. Any thread; the
// caller owns the result.
::TwLocalize::Catalog BuildCatalog(std::span<const CatalogRow> rows);

// Builds the catalog of `rows` and hands it to the registry under `key` (a catalog registered earlier
// under the same key stays). Main thread, at start-up.
void RegisterCatalogRows(const Reflection::TypeKey& key, std::span<const CatalogRow> rows);

// RegisterCatalogRows under the key of the key enumeration E.
template <class E>
void RegisterCatalogOf(std::span<const CatalogRow> rows) {
    RegisterCatalogRows(Reflection::TypeKeyOf<E>(), rows);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize
