#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <vector>

#include "core/settings/TwApplicationSetting.h"
#include "core/settings/TwSettingKeys.h"
#include "widgets/files/FileUtility.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

QString LayoutFolder(int format) {
    switch (format) {
        case 1: return "ToolLayout";
        case 2: return "ToolLayout_2";
        case 3: return "ToolLayouts/Layout_3";
        default: return QString();
    }
}

QString LayoutFileBase(const QString& name) {
    return name.isEmpty() ? QString("toolLayout") : QString("toolLayout_%1").arg(name);
}

std::unique_ptr<QSettings> OpenLayout(const QString& folder, const QString& base) {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, folder, base);
}

}  // namespace

std::unique_ptr<QSettings> TwApplicationSetting::CreateToolLayoutSettings(const QString& name, int format) {
    return OpenLayout(LayoutFolder(format), LayoutFileBase(name));
}

std::unique_ptr<QSettings> TwApplicationSetting::CreateToolLayoutExtraSettings(const QString& name, int format) {
    const QString base = name.isEmpty() ? QString("toolLayout_ex") : LayoutFileBase(name) + "_ex";
    return OpenLayout(LayoutFolder(format) + "/ExtraSettings", base);
}

QString TwApplicationSetting::GetToolLayoutFolder(int format) {
    QString file = CreateToolLayoutSettings(QString(), format)->fileName();
    file.replace('\\', '/');
    return file.left(file.lastIndexOf('/'));
}

void TwApplicationSetting::SaveToolLayout(const QRect& geometry, bool maximized, const QByteArray& windowState,
                                          const QString& name, int format) {
    CreateToolLayoutSettings(name, format)->setValue(TwSettingKeys::kLayoutFormatVersion, format);
    CreateToolLayoutSettings(name, format)->setValue(TwSettingKeys::kGeometry, geometry);
    CreateToolLayoutSettings(name, format)->setValue(TwSettingKeys::kWindowState, windowState);
    const auto settings = CreateToolLayoutSettings(name, format);
    settings->setValue(TwSettingKeys::kWindowMaximized, maximized);
    settings->sync();
}

QVariant TwApplicationSetting::LoadToolLayoutGeometry(const QString& name, int format) {
    return CreateToolLayoutSettings(name, format)->value(TwSettingKeys::kGeometry);
}

QByteArray TwApplicationSetting::LoadToolLayoutWindowState(const QString& name, int format) {
    return CreateToolLayoutSettings(name, format)->value(TwSettingKeys::kWindowState).toByteArray();
}

bool TwApplicationSetting::LoadToolLayoutWindowMaximized(const QString& name, int format) {
    return CreateToolLayoutSettings(name, format)->value(TwSettingKeys::kWindowMaximized, false).toBool();
}

QString TwApplicationSetting::GetToolSubLayoutFolder() {
    return GetUserDataFolder() + "/" + TwSettingKeys::kToolSubLayoutFolder + "/" +
           QString(TwSettingKeys::kToolVersionText).replace('.', '_');
}

void TwApplicationSetting::CopyPreviousToolSubLayouts() {
    const QString current = GetToolSubLayoutFolder();
    if (FileUtility::Exists(current)) {
        return;
    }
    std::vector<std::string> folders;
    FileUtility::GetDirectories((GetUserDataFolder() + "/" + TwSettingKeys::kToolSubLayoutFolder).toStdString(), false,
                                folders);
    if (folders.empty()) {
        return;
    }
    std::sort(folders.begin(), folders.end());
    const std::string& newest = folders.back();
    const std::string currentName = QFileInfo(current).fileName().toStdString();
    if (FileUtility::GetFileName(newest) > currentName) {
        return;
    }
    // The copy messages are not kept.
    QString discarded;
    QTextStream log(&discarded);
    for (const std::string& file : FileUtility::GetFiles(QString::fromStdString(newest), false)) {
        FileUtility::Copy(file, current.toStdString() + "/" + FileUtility::GetFileName(file),
                          FileUtility::kCopyKeepExisting, &log);
    }
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
