#pragma once

// Names in the per-user settings store: the folder segments, the settings file and its keys.
namespace Vyrco::Zqv2::VyrTonweave::TwCore::TwSettingKeys {

// The tool-configuration format version; the settings folder is named after it.
inline constexpr const char* kSettingsVersion = "1.10.00";
inline constexpr const char* kSettingsFolderName = "Config_1_10_00";
inline constexpr const char* kSettingsFolderPrefix = "Config_";
inline constexpr const char* kApplicationName = "VyrTonweave";
inline constexpr const char* kIniFileName = "VyrTonweave.ini";
inline constexpr const char* kUserDataSegments[] = {"VYRKIT", "Zqv2", "VyrTonweave"};
inline constexpr const char* kAdvanceMarker = "enable_advance_vyr";

inline constexpr const char* kLocale = "locale";
inline constexpr const char* kLocaleAuto = "auto";
inline constexpr const char* kTheme = "Theme";
inline constexpr const char* kFontFamily = "fontFamily";
inline constexpr const char* kFontPointSize = "fontPointSize";
inline constexpr const char* kEnableParallelsEncode = "EnableParallelsEncode";
inline constexpr const char* kLoadPluginWhenStartup = "LoadPluginWhenStartup";
inline constexpr const char* kVstPath = "vstPath";
inline constexpr const char* kShowStartPageAtStartup = "showStartPageAtStartup";
inline constexpr const char* kIsLayoutDisplayModeSimple = "IsLayoutDisplayModeSimple";
inline constexpr const char* kIsLayoutLocked = "IsLayoutLocked";
inline constexpr const char* kLastOpenedFileDirectory = "lastOpenedFileDirectory";

// Window layouts.
inline constexpr const char* kLayoutFormatVersion = "layoutFormatVersion";
inline constexpr const char* kGeometry = "geometry";
inline constexpr const char* kWindowState = "windowState";
inline constexpr const char* kWindowMaximized = "windowMaximized";
inline constexpr const char* kToolSubLayoutFolder = "toolSubLayout";
// The tool version whose sub-layout folder is current.
inline constexpr const char* kToolVersionText = "Ver.3.55.00";

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore::TwSettingKeys
