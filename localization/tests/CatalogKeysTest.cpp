#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "localization/CatalogTypeKeys.h"
#include "localization/tests/CatalogTestSupport.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize {
namespace {

using CatalogKeysTest = RegisteredCatalogsTest;

TEST_F(CatalogKeysTest, EveryCatalogKeyIsADistinctEnumerationKeyWithARegisteredCatalog) {
    std::set<std::type_index> types;
    std::set<std::string> names;
    for (const CatalogTypeKey& entry : AllCatalogTypeKeys()) {
        const TypeKey& key = entry.key();
        EXPECT_TRUE(key.IsEnum()) << entry.name;
        EXPECT_FALSE(key.IsClass()) << entry.name;
        EXPECT_FALSE(key.IsPointer()) << entry.name;
        // The key function hands out one key for the life of the process.
        EXPECT_EQ(&key, &entry.key()) << entry.name;
        const ::TwLocalize::Catalog* catalog = ::TwLocalize::FindCatalog(key);
        ASSERT_NE(catalog, nullptr) << entry.name;
        EXPECT_FALSE(catalog->empty()) << entry.name;
        EXPECT_TRUE(types.insert(std::type_index(key.GetType())).second) << entry.name;
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    }
    EXPECT_EQ(types.size(), AllCatalogTypeKeys().size());
}

TEST_F(CatalogKeysTest, KeysNameTheCatalogsOfTheirOwnEnumerations) {
    const struct {
        const char* name;
        const TypeKey& key;
    } cases[] = {
        {"TwLocalizeBuilds::GenerateMessages", TypeKeyOf<TwLocalizeBuilds::GenerateMessages>()},
        {"TwLocalizeMenu::Error", TypeKeyOf<TwLocalizeMenu::Error>()},
        {"TwLocalizeViews::WarnMessage", TypeKeyOf<TwLocalizeViews::WarnMessage>()},
        {"TwLocalizeTwCore::TwCoreLocalizeMessages", TypeKeyOf<TwLocalizeTwCore::TwCoreLocalizeMessages>()},
        {"TwLocalizeViews::LocalizeOskel32BandEQ", TypeKeyOf<TwLocalizeViews::LocalizeOskel32BandEQ>()},
    };
    for (const auto& c : cases) {
        bool found = false;
        for (const CatalogTypeKey& entry : AllCatalogTypeKeys()) {
            if (std::string(entry.name) == c.name) {
                found = true;
                EXPECT_EQ(entry.key(), c.key) << c.name;
            }
        }
        EXPECT_TRUE(found) << c.name;
    }
}

// The ids of a catalog as closed ranges.
struct IdRange {
    int first;
    int last;
};

std::vector<int> Expand(std::initializer_list<IdRange> ranges) {
    std::vector<int> ids;
    for (const IdRange& range : ranges) {
        for (int id = range.first; id <= range.last; ++id) {
            ids.push_back(id);
        }
    }
    return ids;
}

template <class E>
std::vector<int> IdsOf() {
    std::vector<int> ids;
    const ::TwLocalize::Catalog* catalog = ::TwLocalize::FindCatalog(TypeKeyOf<E>());
    if (catalog != nullptr) {
        for (const auto& [id, text] : *catalog) {
            ids.push_back(id);
        }
    }
    return ids;
}

TEST_F(CatalogKeysTest, EveryCatalogHoldsExactlyItsIds) {
    using namespace TwLocalizeViews;
    using namespace TwLocalizeMenu;
    const struct {
        const char* name;
        std::vector<int> actual;
        std::vector<int> expected;
    } cases[] = {
        {"TwCoreLocalizeMessages", IdsOf<TwLocalizeTwCore::TwCoreLocalizeMessages>(), Expand({{1, 12}})},
        {"GenerateMessages", IdsOf<TwLocalizeBuilds::GenerateMessages>(), Expand({{0, 154}, {157, 179}})},
        {"Messages", IdsOf<TwLocalizeBuilds::Messages>(), Expand({{0, 1}})},
        {"MessagesError", IdsOf<TwLocalizeMessagesError::MessagesError>(), Expand({{0, 25}})},
        {"MessagesWarning", IdsOf<TwLocalizeMessagesWarning::MessagesWarning>(), Expand({{0, 7}})},
        {"MessagesMenu", IdsOf<TwLocalizeMessagesMenu::MessagesMenu>(), Expand({{0, 41}, {43, 151}})},
        {"Channels", IdsOf<Channels>(), Expand({{0, 2}})},
        {"ColumnHeaderOder", IdsOf<ColumnHeaderOder>(), Expand({{0, 2}})},
        {"CurveTypeDisplayName", IdsOf<CurveTypeDisplayName>(), Expand({{0, 0}})},
        {"DialogButtonText", IdsOf<DialogButtonText>(), Expand({{0, 5}})},
        {"DspSettingItemDeleteTexts", IdsOf<DspSettingItemDeleteTexts>(), Expand({{0, 2}})},
        {"TriskListHeaderText", IdsOf<TriskListHeaderText>(), Expand({{0, 3}})},
        {"AutomationListHeaderText", IdsOf<AutomationListHeaderText>(), Expand({{0, 1}})},
        {"ExternalLinkCueWindowType", IdsOf<ExternalLinkCueWindowType>(), Expand({{0, 1}})},
        {"FilterTypeMenu", IdsOf<FilterTypeMenu>(), Expand({{0, 3}})},
        {"FormType", IdsOf<FormType>(), Expand({{1, 1}})},
        {"ListColumnTextAddLanguageSetting", IdsOf<ListColumnTextAddLanguageSetting>(), Expand({{0, 2}})},
        {"ListColumnTextExprotCueSheetCsv", IdsOf<ListColumnTextExprotCueSheetCsv>(), Expand({{0, 2}})},
        {"ListColumnTextLanguageSelector", IdsOf<ListColumnTextLanguageSelector>(), Expand({{0, 1}})},
        {"ListColumnTextPreviewGameVariable", IdsOf<ListColumnTextPreviewGameVariable>(), Expand({{0, 5}})},
        {"ListColumnTextPreviewMoreInfox", IdsOf<ListColumnTextPreviewMoreInfox>(), Expand({{0, 5}})},
        {"ListColumnTextSaveBinaryMulti", IdsOf<ListColumnTextSaveBinaryMulti>(), Expand({{0, 6}})},
        {"LocalizeOskel32BandEQ", IdsOf<LocalizeOskel32BandEQ>(), Expand({{0, 3}})},
        {"PreviewModeLabel", IdsOf<PreviewModeLabel>(), Expand({{0, 1}})},
        {"PreviewMoreInfoListHeaderText", IdsOf<PreviewMoreInfoListHeaderText>(), Expand({{0, 2}})},
        {"PropertySettingTree", IdsOf<PropertySettingTree>(), Expand({{0, 6}})},
        {"PropertySettingTreeCategory", IdsOf<PropertySettingTreeCategory>(), Expand({{0, 0}})},
        {"FileManagerCategoryTabNames", IdsOf<FileManagerCategoryTabNames>(), Expand({{0, 1}})},
        {"FolderType", IdsOf<FolderType>(), Expand({{0, 1}})},
        {"FormAddWorkUnitInfo", IdsOf<FormAddWorkUnitInfo>(), Expand({{0, 2}})},
        {"ListColumnTextBeatSyncEditor", IdsOf<ListColumnTextBeatSyncEditor>(), Expand({{0, 6}})},
        {"ListColumnTextBookMarkList", IdsOf<ListColumnTextBookMarkList>(), Expand({{0, 1}})},
        {"ListColumnTextGameVariableEditor", IdsOf<ListColumnTextGameVariableEditor>(), Expand({{0, 1}})},
        {"ListColumnTextLanguageMaterialFiles", IdsOf<ListColumnTextLanguageMaterialFiles>(),
         Expand({{0, 1}})},
        {"ListColumnTextOverlapCueId", IdsOf<ListColumnTextOverlapCueId>(), Expand({{0, 3}})},
        {"ListColumnTextRandomWeight", IdsOf<ListColumnTextRandomWeight>(), Expand({{0, 1}})},
        {"ListColumnTextSelectorEditor", IdsOf<ListColumnTextSelectorEditor>(), Expand({{0, 2}})},
        {"ListColumnTextSpeakerSetting", IdsOf<ListColumnTextSpeakerSetting>(), Expand({{0, 1}})},
        {"ListColumnTextTrackTransition", IdsOf<ListColumnTextTrackTransition>(), Expand({{0, 3}})},
        {"ListCoumnTextWrongWaveForm", IdsOf<ListCoumnTextWrongWaveForm>(), Expand({{0, 1}})},
        {"ListViewTabMenus", IdsOf<ListViewTabMenus>(), Expand({{0, 2}})},
        {"ListViewTabName", IdsOf<ListViewTabName>(), Expand({{0, 0}})},
        {"LocalizeArray", IdsOf<LocalizeArray>(), Expand({{0, 3}})},
        {"LocalizeWords", IdsOf<LocalizeWords>(), Expand({{0, 5}})},
        {"PresetDialogType", IdsOf<PresetDialogType>(), Expand({{0, 1}})},
        {"PreviewMoreInfoMessages", IdsOf<PreviewMoreInfoMessages>(), Expand({{0, 0}})},
        {"PropertyListMenu", IdsOf<PropertyListMenu>(), Expand({{0, 1}})},
        {"DuckoViewSplitBarText", IdsOf<DuckoViewSplitBarText>(), Expand({{0, 4}})},
        {"SearchTypes", IdsOf<SearchTypes>(), Expand({{0, 8}})},
        {"SelectorTag", IdsOf<SelectorTag>(), Expand({{0, 0}})},
        {"SessionMessages", IdsOf<SessionMessages>(), Expand({{0, 1}})},
        {"ToolStripDeleteMessages", IdsOf<ToolStripDeleteMessages>(), Expand({{0, 1}})},
        {"UniversalTrackMenus", IdsOf<UniversalTrackMenus>(), Expand({{0, 6}})},
        {"UniversalTrackMenuTips", IdsOf<UniversalTrackMenuTips>(), Expand({{0, 0}})},
        {"WarnMessage", IdsOf<WarnMessage>(), Expand({{0, 0}})},
        {"MainMenu", IdsOf<MainMenu>(), Expand({{0, 9}})},
        {"FileMenu", IdsOf<FileMenu>(), Expand({{0, 7}, {10, 23}})},
        {"EditMenu", IdsOf<EditMenu>(), Expand({{0, 12}, {14, 16}})},
        {"ViewMenu", IdsOf<ViewMenu>(), Expand({{0, 25}})},
        {"ToolMenu", IdsOf<ToolMenu>(), Expand({{0, 4}})},
        {"BuildMenu", IdsOf<BuildMenu>(), Expand({{0, 3}})},
        {"PreviewMenu", IdsOf<PreviewMenu>(), Expand({{0, 11}, {13, 20}})},
        {"BounceMenu", IdsOf<BounceMenu>(), Expand({{0, 5}})},
        {"HelpMenu", IdsOf<HelpMenu>(), Expand({{0, 11}})},
        {"ViewWidgetName", IdsOf<ViewWidgetName>(), Expand({{0, 24}})},
        {"ViewTabName", IdsOf<ViewTabName>(), Expand({{0, 17}})},
        {"Message", IdsOf<Message>(), Expand({{0, 0}})},
        {"Warning", IdsOf<Warning>(), Expand({{0, 1}})},
        {"Error", IdsOf<TwLocalizeMenu::Error>(), Expand({{0, 1}, {3, 15}})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.name;
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize
