#include <gtest/gtest.h>

#include <vector>

#include "localization/CatalogBuilder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize {
namespace {

TEST(CatalogBuilderTest, RowsBecomeEntriesWithTheirLanguagesInOrderAndTheFirstRowOfAnIdWins) {
    const CatalogRow rows[] = {
        {5, "five", "go", "wu"},        {1, "one", nullptr, "yi"},     {2, "two", "ni", nullptr},
        {3, "three", nullptr, nullptr}, {5, "again", "mata", nullptr}, {0, "", "", ""},
    };
    const ::TwLocalize::Catalog catalog = BuildCatalog(rows);
    using Pairs = std::vector<::TwLocalize::Entry>;
    const struct {
        int id;
        Pairs pairs;
    } cases[] = {
        {0, Pairs{{"", ""}, {"ja_JP", ""}, {"zh_CN", ""}}},
        {1, Pairs{{"", "one"}, {"zh_CN", "yi"}}},
        {2, Pairs{{"", "two"}, {"ja_JP", "ni"}}},
        {3, Pairs{{"", "three"}}},
        {5, Pairs{{"", "five"}, {"ja_JP", "go"}, {"zh_CN", "wu"}}},
    };
    std::vector<int> ids;
    for (const auto& [id, text] : catalog) {
        ids.push_back(id);
    }
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 5}));
    for (const auto& c : cases) {
        const auto& text = catalog.at(c.id);
        EXPECT_EQ(text.GetTranslations(), c.pairs) << c.id;
        EXPECT_EQ(text.GetDefaultText(), c.pairs.front().second) << c.id;
    }
    EXPECT_EQ(catalog.at(1).GetText("ja_JP"), QString("one"));
    EXPECT_EQ(catalog.at(2).GetText("zh_CN"), QString("two"));
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize
