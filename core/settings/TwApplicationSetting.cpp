#include "core/settings/TwApplicationSetting.h"

#include <QTextStream>

#include <vector>

#include "core/manager/TwCoreManager.h"
#include "core/settings/TwSettingKeys.h"
#include "core/utility/TwObjectUtility.h"
#include "widgets/files/FileUtility.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

// Version texts compared by all their digits read as one number ("Config_1_09_00" is 10900, "1.10.00"
// 11000; no digits count as 0): 1, 0 or -1.
int CompareVersionDigits(const std::string& a, const std::string& b) {
    return TwObjectUtility::CompareVersionStrings(a, b, 0);
}

}  // namespace

const TypeKey& TwApplicationSetting::GetTypeKey() const { return TypeKeyOf<TwApplicationSetting>(); }

QString TwApplicationSetting::GetUserDataFolder() {
    QString folder = FileUtility::GetGenericDataLocation();
    for (const char* segment : TwSettingKeys::kUserDataSegments) {
        folder += "/" + QString(segment);
    }
    return folder;
}

std::string TwApplicationSetting::GetSettingsFolder() {
    return GetUserDataFolder().toStdString() + "/" + TwSettingKeys::kSettingsFolderName;
}

std::string TwApplicationSetting::GetSettingsFolderName() { return TwSettingKeys::kSettingsFolderName; }

void TwApplicationSetting::UseUserDataFolderForSettings() {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, GetUserDataFolder());
}

std::unique_ptr<QSettings> TwApplicationSetting::CreateSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, TwSettingKeys::kSettingsFolderName,
                                       TwSettingKeys::kApplicationName);
}

bool TwApplicationSetting::ExistsIniFile() {
    return FileUtility::Exists(GetSettingsFolder() + "/" + TwSettingKeys::kIniFileName);
}

bool TwApplicationSetting::IsAdvanceEnabled() {
    const QString folder = GetUserDataFolder();
    return !folder.isEmpty() && FileUtility::Exists(folder + "/" + TwSettingKeys::kAdvanceMarker);
}

QString TwApplicationSetting::GetLocale(const QString& defaultLocale) {
    const QString stored = CreateSettings()->value(TwSettingKeys::kLocale, defaultLocale).toString();
    return stored == TwSettingKeys::kLocaleAuto ? defaultLocale : stored;
}

int TwApplicationSetting::GetTheme() { return CreateSettings()->value(TwSettingKeys::kTheme, 1).toInt(); }

void TwApplicationSetting::SetTheme(int theme) {
    const auto settings = CreateSettings();
    settings->setValue(TwSettingKeys::kTheme, theme);
    settings->sync();
}

QFont TwApplicationSetting::GetFont() {
    const auto settings = CreateSettings();
    QFont font;
    font.setFamily(settings->value(TwSettingKeys::kFontFamily, QString()).toString());
    const int pointSize = settings->value(TwSettingKeys::kFontPointSize, -1).toInt();
    if (pointSize > 0) {
        font.setPointSize(pointSize);
    }
    return font;
}

void TwApplicationSetting::SetFont(const QFont& font) {
    const auto settings = CreateSettings();
    settings->setValue(TwSettingKeys::kFontFamily, font.family());
    settings->setValue(TwSettingKeys::kFontPointSize, font.pointSize());
}

bool TwApplicationSetting::GetEnableParallelsEncode() {
    return CreateSettings()->value(TwSettingKeys::kEnableParallelsEncode, true).toBool();
}

void TwApplicationSetting::SetEnableParallelsEncode(bool enable) {
    const auto settings = CreateSettings();
    settings->setValue(TwSettingKeys::kEnableParallelsEncode, enable);
    settings->sync();
}

bool TwApplicationSetting::GetLoadPluginWhenStartup() {
    return CreateSettings()->value(TwSettingKeys::kLoadPluginWhenStartup, true).toBool();
}

void TwApplicationSetting::Initialize() {
    previousFormatVersionDirectory.clear();
    if (!FileUtility::Exists(GetSettingsFolder() + "/")) {
        TwCoreManager::WriteApplicationLog("Find Previous Format Version Directory.", true);
        FindPreviousFormatVersionDirectory();
    }
    // The per-user setting objects, after the search so that conversions see what was adopted.
    if (TwCoreManager* manager = GetCoreManager()) {
        manager->toolConfig = GetToolConfig(manager);
        manager->previewSetting = GetPreviewSetting(manager);
        manager->listPaneSetting = GetListPaneSettings(manager);
        manager->midiSetting = GetMidiSettings(manager);
    }
}

void TwApplicationSetting::FindPreviousFormatVersionDirectory() {
    const std::string userData = GetUserDataFolder().toStdString();
    std::vector<std::string> folders;
    FileUtility::GetDirectories(userData, false, folders);
    std::string best = "0";
    for (const std::string& folder : folders) {
        const std::string name = FileUtility::GetFileName(folder);
        if (!name.starts_with(TwSettingKeys::kSettingsFolderPrefix) ||
            CompareVersionDigits(name, TwSettingKeys::kSettingsVersion) > 0) {
            continue;
        }
        if (CompareVersionDigits(name, best) > 0) {
            best = name;
            previousFormatVersionDirectory = name;
        }
    }
    if (CompareVersionDigits(TwSettingKeys::kSettingsVersion, best) <= 0) {
        return;
    }
    // The copy messages are not kept.
    QString discarded;
    QTextStream log(&discarded);
    const std::string settingsFolder = GetSettingsFolder();
    for (const std::string& file : FileUtility::GetFiles(QString::fromStdString(userData + "/" + best), false)) {
        FileUtility::Copy(file, settingsFolder + "/" + FileUtility::GetFileName(file), FileUtility::kCopyKeepExisting,
                          &log);
    }
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
