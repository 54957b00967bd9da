#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

// One inspector category: the number that TwCategoryDisplayAttribute holds, the key that names the
// group icon, the English name (the group's identity) and the display text translated at start-up.
struct CategoryEntry {
    int32_t number = 0;
    std::string key;
    std::string name;
    QString text;
    QString subText;
};

// The inspector category table: built once at start-up on the main thread, read-only until it is
// cleared at shut-down; the look-ups may then run on any thread. Look-ups of a number the table does
// not hold give the empty value.

// Builds the table (translating the texts in the "QObject" context) unless it already holds entries.
void BuildCategoryTable();
// Empties the table.
void ClearCategoryTable();
// Number of entries.
std::size_t GetCategoryCount() noexcept;
// The entry of number, or null. The pointer stays valid until the table is cleared.
const CategoryEntry* FindCategory(int32_t number) noexcept;
const QString& GetCategoryText(int32_t number) noexcept;
const QString& GetCategorySubText(int32_t number) noexcept;
const std::string& GetCategoryKey(int32_t number) noexcept;
const std::string& GetCategoryName(int32_t number) noexcept;
// The number of the first entry in number order whose key equals key exactly; -1 when none.
int32_t FindCategoryByKey(std::string_view key) noexcept;

// The category of fields without a category, or whose category has no name, in the property grid.
inline constexpr int32_t kOtherCategory = 114;
// The list-view group number of a field without category.
inline constexpr int32_t kNoCategoryListGroup = 9799;

// The property-grid group of a field of category number: the number itself when the table names it,
// else kOtherCategory.
int32_t GetPropertyGridCategory(int32_t number) noexcept;
// The resource path of a category group's icon.
QString GetCategoryIconPath(int32_t number);

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
