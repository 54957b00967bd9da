#include "localization/CatalogTypeKeys.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwLocalize {

namespace {

// clang-format off
constexpr CatalogTypeKey kCatalogTypeKeys[] = {
    {"TwLocalizeBuilds::GenerateMessages", &TypeKeyOf<TwLocalizeBuilds::GenerateMessages>},
    {"TwLocalizeBuilds::Messages", &TypeKeyOf<TwLocalizeBuilds::Messages>},
    {"TwLocalizeMenu::BounceMenu", &TypeKeyOf<TwLocalizeMenu::BounceMenu>},
    {"TwLocalizeMenu::BuildMenu", &TypeKeyOf<TwLocalizeMenu::BuildMenu>},
    {"TwLocalizeMenu::EditMenu", &TypeKeyOf<TwLocalizeMenu::EditMenu>},
    {"TwLocalizeMenu::Error", &TypeKeyOf<TwLocalizeMenu::Error>},
    {"TwLocalizeMenu::FileMenu", &TypeKeyOf<TwLocalizeMenu::FileMenu>},
    {"TwLocalizeMenu::HelpMenu", &TypeKeyOf<TwLocalizeMenu::HelpMenu>},
    {"TwLocalizeMenu::MainMenu", &TypeKeyOf<TwLocalizeMenu::MainMenu>},
    {"TwLocalizeMenu::Message", &TypeKeyOf<TwLocalizeMenu::Message>},
    {"TwLocalizeMenu::PreviewMenu", &TypeKeyOf<TwLocalizeMenu::PreviewMenu>},
    {"TwLocalizeMenu::ToolMenu", &TypeKeyOf<TwLocalizeMenu::ToolMenu>},
    {"TwLocalizeMenu::ViewMenu", &TypeKeyOf<TwLocalizeMenu::ViewMenu>},
    {"TwLocalizeMenu::ViewTabName", &TypeKeyOf<TwLocalizeMenu::ViewTabName>},
    {"TwLocalizeMenu::ViewWidgetName", &TypeKeyOf<TwLocalizeMenu::ViewWidgetName>},
    {"TwLocalizeMenu::Warning", &TypeKeyOf<TwLocalizeMenu::Warning>},
    {"TwLocalizeMessagesError::MessagesError", &TypeKeyOf<TwLocalizeMessagesError::MessagesError>},
    {"TwLocalizeMessagesMenu::MessagesMenu", &TypeKeyOf<TwLocalizeMessagesMenu::MessagesMenu>},
    {"TwLocalizeMessagesWarning::MessagesWarning", &TypeKeyOf<TwLocalizeMessagesWarning::MessagesWarning>},
    {"TwLocalizeTwCore::TwCoreLocalizeMessages", &TypeKeyOf<TwLocalizeTwCore::TwCoreLocalizeMessages>},
    {"TwLocalizeViews::AutomationListHeaderText", &TypeKeyOf<TwLocalizeViews::AutomationListHeaderText>},
    {"TwLocalizeViews::Channels", &TypeKeyOf<TwLocalizeViews::Channels>},
    {"TwLocalizeViews::ColumnHeaderOder", &TypeKeyOf<TwLocalizeViews::ColumnHeaderOder>},
    {"TwLocalizeViews::CurveTypeDisplayName", &TypeKeyOf<TwLocalizeViews::CurveTypeDisplayName>},
    {"TwLocalizeViews::DialogButtonText", &TypeKeyOf<TwLocalizeViews::DialogButtonText>},
    {"TwLocalizeViews::DspSettingItemDeleteTexts", &TypeKeyOf<TwLocalizeViews::DspSettingItemDeleteTexts>},
    {"TwLocalizeViews::DuckoViewSplitBarText", &TypeKeyOf<TwLocalizeViews::DuckoViewSplitBarText>},
    {"TwLocalizeViews::ExternalLinkCueWindowType", &TypeKeyOf<TwLocalizeViews::ExternalLinkCueWindowType>},
    {"TwLocalizeViews::FileManagerCategoryTabNames", &TypeKeyOf<TwLocalizeViews::FileManagerCategoryTabNames>},
    {"TwLocalizeViews::FilterTypeMenu", &TypeKeyOf<TwLocalizeViews::FilterTypeMenu>},
    {"TwLocalizeViews::FolderType", &TypeKeyOf<TwLocalizeViews::FolderType>},
    {"TwLocalizeViews::FormAddWorkUnitInfo", &TypeKeyOf<TwLocalizeViews::FormAddWorkUnitInfo>},
    {"TwLocalizeViews::FormType", &TypeKeyOf<TwLocalizeViews::FormType>},
    {"TwLocalizeViews::ListColumnTextAddLanguageSetting", &TypeKeyOf<TwLocalizeViews::ListColumnTextAddLanguageSetting>},
    {"TwLocalizeViews::ListColumnTextBeatSyncEditor", &TypeKeyOf<TwLocalizeViews::ListColumnTextBeatSyncEditor>},
    {"TwLocalizeViews::ListColumnTextBookMarkList", &TypeKeyOf<TwLocalizeViews::ListColumnTextBookMarkList>},
    {"TwLocalizeViews::ListColumnTextExprotCueSheetCsv", &TypeKeyOf<TwLocalizeViews::ListColumnTextExprotCueSheetCsv>},
    {"TwLocalizeViews::ListColumnTextGameVariableEditor", &TypeKeyOf<TwLocalizeViews::ListColumnTextGameVariableEditor>},
    {"TwLocalizeViews::ListColumnTextLanguageMaterialFiles", &TypeKeyOf<TwLocalizeViews::ListColumnTextLanguageMaterialFiles>},
    {"TwLocalizeViews::ListColumnTextLanguageSelector", &TypeKeyOf<TwLocalizeViews::ListColumnTextLanguageSelector>},
    {"TwLocalizeViews::ListColumnTextOverlapCueId", &TypeKeyOf<TwLocalizeViews::ListColumnTextOverlapCueId>},
    {"TwLocalizeViews::ListColumnTextPreviewGameVariable", &TypeKeyOf<TwLocalizeViews::ListColumnTextPreviewGameVariable>},
    {"TwLocalizeViews::ListColumnTextPreviewMoreInfox", &TypeKeyOf<TwLocalizeViews::ListColumnTextPreviewMoreInfox>},
    {"TwLocalizeViews::ListColumnTextRandomWeight", &TypeKeyOf<TwLocalizeViews::ListColumnTextRandomWeight>},
    {"TwLocalizeViews::ListColumnTextSaveBinaryMulti", &TypeKeyOf<TwLocalizeViews::ListColumnTextSaveBinaryMulti>},
    {"TwLocalizeViews::ListColumnTextSelectorEditor", &TypeKeyOf<TwLocalizeViews::ListColumnTextSelectorEditor>},
    {"TwLocalizeViews::ListColumnTextSpeakerSetting", &TypeKeyOf<TwLocalizeViews::ListColumnTextSpeakerSetting>},
    {"TwLocalizeViews::ListColumnTextTrackTransition", &TypeKeyOf<TwLocalizeViews::ListColumnTextTrackTransition>},
    {"TwLocalizeViews::ListCoumnTextWrongWaveForm", &TypeKeyOf<TwLocalizeViews::ListCoumnTextWrongWaveForm>},
    {"TwLocalizeViews::ListViewTabMenus", &TypeKeyOf<TwLocalizeViews::ListViewTabMenus>},
    {"TwLocalizeViews::ListViewTabName", &TypeKeyOf<TwLocalizeViews::ListViewTabName>},
    {"TwLocalizeViews::LocalizeArray", &TypeKeyOf<TwLocalizeViews::LocalizeArray>},
    {"TwLocalizeViews::LocalizeOskel32BandEQ", &TypeKeyOf<TwLocalizeViews::LocalizeOskel32BandEQ>},
    {"TwLocalizeViews::LocalizeWords", &TypeKeyOf<TwLocalizeViews::LocalizeWords>},
    {"TwLocalizeViews::PresetDialogType", &TypeKeyOf<TwLocalizeViews::PresetDialogType>},
    {"TwLocalizeViews::PreviewModeLabel", &TypeKeyOf<TwLocalizeViews::PreviewModeLabel>},
    {"TwLocalizeViews::PreviewMoreInfoListHeaderText", &TypeKeyOf<TwLocalizeViews::PreviewMoreInfoListHeaderText>},
    {"TwLocalizeViews::PreviewMoreInfoMessages", &TypeKeyOf<TwLocalizeViews::PreviewMoreInfoMessages>},
    {"TwLocalizeViews::PropertyListMenu", &TypeKeyOf<TwLocalizeViews::PropertyListMenu>},
    {"TwLocalizeViews::PropertySettingTree", &TypeKeyOf<TwLocalizeViews::PropertySettingTree>},
    {"TwLocalizeViews::PropertySettingTreeCategory", &TypeKeyOf<TwLocalizeViews::PropertySettingTreeCategory>},
    {"TwLocalizeViews::SearchTypes", &TypeKeyOf<TwLocalizeViews::SearchTypes>},
    {"TwLocalizeViews::SelectorTag", &TypeKeyOf<TwLocalizeViews::SelectorTag>},
    {"TwLocalizeViews::SessionMessages", &TypeKeyOf<TwLocalizeViews::SessionMessages>},
    {"TwLocalizeViews::ToolStripDeleteMessages", &TypeKeyOf<TwLocalizeViews::ToolStripDeleteMessages>},
    {"TwLocalizeViews::TriskListHeaderText", &TypeKeyOf<TwLocalizeViews::TriskListHeaderText>},
    {"TwLocalizeViews::UniversalTrackMenus", &TypeKeyOf<TwLocalizeViews::UniversalTrackMenus>},
    {"TwLocalizeViews::UniversalTrackMenuTips", &TypeKeyOf<TwLocalizeViews::UniversalTrackMenuTips>},
    {"TwLocalizeViews::WarnMessage", &TypeKeyOf<TwLocalizeViews::WarnMessage>},
};
// clang-format on

}  // namespace

std::span<const CatalogTypeKey> AllCatalogTypeKeys() {
    return kCatalogTypeKeys;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwLocalize
