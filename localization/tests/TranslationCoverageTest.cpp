#include <gtest/gtest.h>

#include <QString>
#include <set>
#include <string>
#include <vector>

#include "localization/CatalogTypeKeys.h"
#include "localization/tests/CatalogTestSupport.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize {
namespace {

using BuildMessagesTest = RegisteredCatalogsTest;
using Generate = TwLocalizeBuilds::GenerateMessages;
using BuildNotices = TwLocalizeBuilds::Messages;
using Commands = TwLocalizeMessagesMenu::MessagesMenu;

// The build messages that have no Chinese text (a Chinese interface shows their English text).
const std::set<int> kWithoutChinese = {115, 116, 117, 146, 147, 148, 149, 150, 151, 152, 153, 154,
                                       157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168,
                                       169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179};

// Chinese texts that leave out the name of the object concerned.
const std::set<int> kChineseWithoutMarker = {7, 10, 85, 86};

// The place markers (%0 to %99) of a text, each once.
std::set<std::string> MarkersOf(const QString& text) {
    const std::string utf8 = text.toStdString();
    std::set<std::string> markers;
    for (size_t i = 0; i + 1 < utf8.size(); ++i) {
        if (utf8[i] == '%' && utf8[i + 1] >= '0' && utf8[i + 1] <= '9') {
            size_t end = i + 2;
            if (end < utf8.size() && utf8[end] >= '0' && utf8[end] <= '9') {
                ++end;
            }
            markers.insert(utf8.substr(i, end - i));
        }
    }
    return markers;
}

const QString* TranslationOf(const Vyrco::KoggQt::Attributes::LocalizeTextAttribute& text,
                             const char* language) {
    for (const auto& pair : text.GetTranslations()) {
        if (pair.first == QString::fromUtf8(language)) {
            return &pair.second;
        }
    }
    return nullptr;
}

// A Japanese or Chinese build log must still read the arguments the build passes, and must have the
// texts at all: without them those interfaces fall back to English for every line.
TEST_F(BuildMessagesTest, EveryBuildMessageHasItsTranslationsWithTheEnglishMarkers) {
    const struct {
        const char* what;
        const TypeKey& key;
    } catalogs[] = {{"build messages", TypeKeyOf<Generate>()}, {"build notices", TypeKeyOf<BuildNotices>()}};
    for (const auto& c : catalogs) {
        const ::TwLocalize::Catalog* catalog = ::TwLocalize::FindCatalog(c.key);
        ASSERT_NE(catalog, nullptr) << c.what;
        const bool isGenerate = c.key == TypeKeyOf<Generate>();
        for (const auto& [id, text] : *catalog) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(id));
            const std::set<std::string> english = MarkersOf(text.GetDefaultText());
            const QString* japanese = TranslationOf(text, "ja_JP");
            ASSERT_NE(japanese, nullptr);
            EXPECT_EQ(MarkersOf(*japanese), english);
            const QString* chinese = TranslationOf(text, "zh_CN");
            if (isGenerate && kWithoutChinese.count(id) != 0) {
                EXPECT_EQ(chinese, nullptr);
                continue;
            }
            ASSERT_NE(chinese, nullptr);
            if (!(isGenerate && kChineseWithoutMarker.count(id) != 0)) {
                EXPECT_EQ(MarkersOf(*chinese), english);
            }
        }
    }
}

// The build log classifies a line by its first characters ("ERR#" an error, "WARN#" a warning), so a
// translation that carries another marker than the English text changes the line's kind.
TEST_F(BuildMessagesTest, TranslationsCarryTheLineKindOfTheirLanguage) {
    const struct {
        int id;
        const char* language;
        const char* prefix;  // the text begins with it
        bool marked;         // false: the text begins with none of "ERR#", "WARN#"
    } cases[] = {
        {106, "en_US", "It contains", false}, {106, "ja_JP", "ERR#", true},
        {106, "zh_CN", "ERR#", true},         {108, "en_US", "The number", false},
        {108, "ja_JP", "ERR#", true},         {108, "zh_CN", "ERR#", true},
        {113, "en_US", "The number", false},  {113, "ja_JP", "ERR#", true},
        {113, "zh_CN", "ERR#", true},         {141, "en_US", "ERR#", true},
        {141, "ja_JP", "WARN#", true},        {141, "zh_CN", "WARN#", true},
        {170, "en_US", "ERR#", true},         {170, "ja_JP", "参照", false},
        {176, "en_US", "En :ERR#", false},    {176, "ja_JP", "ERR#", true},
        {177, "en_US", "En :ERR#", false},    {177, "ja_JP", "ERR#", true},
        {177, "zh_CN", "En :ERR#", false},    {179, "en_US", "En :ERR#", false},
        {179, "ja_JP", "ERR#", true},         {62, "ja_JP", "ランタイム用QGN", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + c.language);
        const std::string text = TextIn(c.language, static_cast<Generate>(c.id));
        EXPECT_EQ(text.rfind(c.prefix, 0), 0u) << text;
        const bool marked = text.rfind("ERR#", 0) == 0 || text.rfind("WARN#", 0) == 0;
        EXPECT_EQ(marked, c.marked) << text;
    }
    // The Japanese texts of the QGN lines name the hash value where the English names the unique id.
    for (int id : {61, 62, 63}) {
        EXPECT_NE(TextIn("ja_JP", static_cast<Generate>(id)).find("QGN Hash Value"), std::string::npos) << id;
        EXPECT_NE(TextIn("en_US", static_cast<Generate>(id)).find("QGN UniqID"), std::string::npos) << id;
    }
}

// Menu commands: a Japanese and, up to id 142, a Chinese text with the English text's markers; id 16
// alone adds a marker in its translations that its English text lacks.
TEST_F(BuildMessagesTest, EveryMenuCommandHasItsTranslationsWithTheEnglishMarkers) {
    const ::TwLocalize::Catalog* catalog = ::TwLocalize::FindCatalog(TypeKeyOf<Commands>());
    ASSERT_NE(catalog, nullptr);
    for (const auto& [id, text] : *catalog) {
        SCOPED_TRACE(id);
        std::set<std::string> english = MarkersOf(text.GetDefaultText());
        if (id == 16) {
            english.insert("%0");
        }
        const QString* japanese = TranslationOf(text, "ja_JP");
        ASSERT_NE(japanese, nullptr);
        EXPECT_EQ(MarkersOf(*japanese), english);
        const QString* chinese = TranslationOf(text, "zh_CN");
        if (id >= 143) {
            EXPECT_EQ(chinese, nullptr);
            continue;
        }
        ASSERT_NE(chinese, nullptr);
        EXPECT_EQ(MarkersOf(*chinese), english);
        // A translation keeps the blank or line break that ends its English text.
        const QString& source = text.GetDefaultText();
        if (!source.isEmpty() && (source.endsWith(' ') || source.endsWith('\n'))) {
            EXPECT_EQ(japanese->back(), source.back());
            EXPECT_EQ(chinese->back(), source.back());
        }
    }
    EXPECT_EQ(TextIn("ja_JP", static_cast<Commands>(66)), TextIn("ja_JP", static_cast<Commands>(68)));
    EXPECT_EQ(TextIn("zh_CN", static_cast<Commands>(66)), TextIn("zh_CN", static_cast<Commands>(68)));
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize
