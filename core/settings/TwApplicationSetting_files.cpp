#include <filesystem>
#include <system_error>

#include "core/manager/TwCoreManager.h"
#include "core/settings/TwApplicationSetting.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/serialization/Pelago2XmlDeSerializer.h"
#include "object_framework/serialization/Pelago2XmlSerializer.h"
#include "widgets/files/FileUtility.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

constexpr const char* kToolConfigFileName = "VyrTonweave.setting";
constexpr const char* kPreviewSettingFileName = "VyrTonweavePreview.setting";
constexpr const char* kListPaneSettingsFileName = "VyrTonweaveListPane.setting";
constexpr const char* kMidiSetFileName = "VyrTonweaveMidi.midiset";

void Log(const std::string& line) { TwCoreManager::WriteApplicationLog(line, true); }

// The file's top object when it is exactly of class T, detached from the rest of the document (which
// is deleted); null when the file cannot be read or holds something else.
template <class T>
T* LoadTypedFile(const std::string& path) {
    Pelago2XmlDeSerializer reader(nullptr);
    reader.SetErrorHandler([](const Pelago2ErrorType&, const std::string&, bool&) {});
    Pelago2Object* root = reader.Load(path.c_str());
    if (root == nullptr) {
        return nullptr;
    }
    Pelago2Object* tree = root->GetFirstChild();
    Pelago2Object* top = tree == nullptr ? nullptr : tree->GetFirstChild();
    T* result = nullptr;
    if (top != nullptr && top->GetTypeKey() == TypeKeyOf<T>()) {
        Pelago2Object::Unlink(top);
        result = static_cast<T*>(top);
    }
    root->DeleteWithChildren();
    return result;
}

}  // namespace

std::string TwApplicationSetting::GetToolConfigFilePath() { return GetSettingsFolder() + "/" + kToolConfigFileName; }

std::string TwApplicationSetting::GetPreviewSettingFilePath() {
    return GetSettingsFolder() + "/" + kPreviewSettingFileName;
}

std::string TwApplicationSetting::GetListPaneSettingsFilePath() {
    return GetSettingsFolder() + "/" + kListPaneSettingsFileName;
}

std::string TwApplicationSetting::GetMidiSetFilePath() { return GetSettingsFolder() + "/" + kMidiSetFileName; }

bool TwApplicationSetting::SaveFile(const std::string& path, Pelago2Object* object, TwCoreManager* coreManager) {
    if (coreManager == nullptr) {
        return false;
    }
    if (object == nullptr) {
        coreManager->SendLog(nullptr, LogType::Error, "[Writer] Failed to save null \"" + path + "\"");
        return false;
    }
    coreManager->SendLog(nullptr, LogType::Debug, "[Writer] SaveFile \"" + path + "\"");
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::u8path(FileUtility::GetDirectoryName(path)), ignored);
    Pelago2XmlSerializer writer(coreManager->GetPelagoManager());
    return writer.WriteDocument(path, object);
}

std::string TwApplicationSetting::KeepUnreadableFileAside(const std::string& path) {
    namespace fs = std::filesystem;
    for (int n = 1; n < 10000; ++n) {
        const std::string aside = path + ".unreadable-" + std::to_string(n);
        std::error_code error;
        if (fs::exists(fs::u8path(aside), error)) {
            continue;
        }
        fs::rename(fs::u8path(path), fs::u8path(aside), error);
        return error ? std::string() : aside;
    }
    return std::string();
}

TwEmToolConfig* TwApplicationSetting::GetToolConfig(TwCoreManager* coreManager) {
    Log("GetToolConfig");
    if (coreManager != nullptr && coreManager->toolConfig != nullptr) {
        coreManager->toolConfig->DeleteWithChildren();
        coreManager->toolConfig = nullptr;
    }
    const std::string path = GetToolConfigFilePath();
    Log("Config File Path : " + FileUtility::GetFileName(path));
    if (!FileUtility::Exists(path)) {
        Log("Not Found ToolConfig");
        auto* config = new TwEmToolConfig();
        SaveFile(path, config, coreManager);
        return config;
    }
    Log("Load ToolConfig...");
    if (TwEmToolConfig* loaded = LoadTypedFile<TwEmToolConfig>(path)) {
        Log("Finish.");
        return loaded;
    }
    // The user's file is kept, not overwritten: the defaults go to a fresh file.
    const std::string aside = KeepUnreadableFileAside(path);
    const std::string report = aside.empty() ? "Failed to keep the unreadable tool configuration \"" + path + "\""
                                             : "The unreadable tool configuration was kept as \"" + aside + "\"";
    Log(report);
    if (coreManager != nullptr) {
        coreManager->SendLog(nullptr, LogType::Warning, report);
    }
    auto* config = new TwEmToolConfig();
    if (!aside.empty()) {
        SaveFile(path, config, coreManager);
    }
    Log("Failed to Load ToolConfig.");
    return config;
}

bool TwApplicationSetting::SaveToolConfig(TwCoreManager* coreManager) {
    return coreManager != nullptr && SaveFile(GetToolConfigFilePath(), coreManager->toolConfig, coreManager);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
