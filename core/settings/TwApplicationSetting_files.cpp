#include <filesystem>
#include <system_error>

#include "core/manager/TwCoreManager.h"
#include "core/settings/TwApplicationSetting.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/objects/Pelago2Utility.h"
#include "object_model/classes/midi/TwEmMidiObject.h"
#include "object_model/classes/settings/ListPaneSettings.h"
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

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

void DeleteHeld(Pelago2Object*& held) {
    if (held != nullptr) {
        held->DeleteWithChildren();
        held = nullptr;
    }
}

bool IsContinuousControl(TwEmMidiObject::MidiControllerType type) {
    const auto value = static_cast<std::int32_t>(type);
    return (value >= 3 && value <= 10) || (value >= 19 && value <= 26) || (value >= 43 && value <= 50);
}

constexpr std::int32_t kPitchBend = 224;
constexpr std::int32_t kBeginEndValue = 1;

void RepairMidiAssignments(Pelago2Object* settings) {
    Pelago2Object* assign = Pelago2Utility::FindChildOfExactType(settings, TypeKeyOf<TwEmMidiAssignSettings>(), false);
    if (assign == nullptr) {
        return;
    }
    for (Pelago2Object* child = assign->GetFirstChild();
         child != nullptr && child->GetTypeKey() == TypeKeyOf<TwEmMidiObject>(); child = child->GetNext()) {
        auto* midi = static_cast<TwEmMidiObject*>(child);
        if (static_cast<std::int32_t>(midi->GetEventType()) != kPitchBend && midi->GetMaximum() >= 128) {
            midi->SetMaximum(127);
        }
        if (IsContinuousControl(midi->GetControllerType()) &&
            static_cast<std::int32_t>(midi->GetValueType()) != kBeginEndValue) {
            midi->SetValueType(static_cast<TwEmMidiObject::ValueType>(kBeginEndValue));
            if (midi->GetMinumum() == midi->GetMaximum()) {
                midi->SetMaximum(static_cast<std::int32_t>(midi->GetEndEventType()) == kPitchBend ? 16383 : 127);
            }
        }
    }
}

}  // namespace

Pelago2Object* TwApplicationSetting::CreateMidiSettings() {
    auto* settings = new TwEmMidiSettings();
    settings->SetName("MidiSettings");
    return settings;
}

Pelago2Object* TwApplicationSetting::LoadSettingFile(const std::string& path) {
    Log("Load SettingFile. : " + FileUtility::GetFileName(path));
    Log("Load...");
    Pelago2XmlDeSerializer reader(nullptr);
    reader.SetErrorHandler([](const Pelago2ErrorType&, const std::string&, bool&) {});
    Pelago2Object* root = reader.Load(path.c_str());
    if (root == nullptr) {
        return nullptr;
    }
    Pelago2Object* found = Pelago2Utility::FindChildOfExactType(root, TypeKeyOf<TwEmMidiSettings>(), true);
    if (found != nullptr) {
        Pelago2Object::Unlink(found);
    }
    Log("Finish.");
    root->DeleteWithChildren();
    return found;
}

Pelago2Object* TwApplicationSetting::GetMidiSettings(TwCoreManager* coreManager) {
    if (coreManager != nullptr) {
        DeleteHeld(coreManager->midiSetting);
    }
    const std::string path = GetMidiSetFilePath();
    Pelago2Object* settings = FileUtility::Exists(path) ? LoadSettingFile(path) : nullptr;
    if (settings == nullptr) {
        return CreateMidiSettings();
    }
    RepairMidiAssignments(settings);
    return settings;
}

void TwApplicationSetting::SetMidiSettings(TwCoreManager* coreManager, Pelago2Object* midiSettings) {
    if (coreManager == nullptr || midiSettings == nullptr) {
        return;
    }
    DeleteHeld(coreManager->midiSetting);
    coreManager->midiSetting = midiSettings;
}

bool TwApplicationSetting::SaveMidiSetFile(TwCoreManager* coreManager, const std::string& path) {
    if (coreManager == nullptr || coreManager->midiSetting == nullptr ||
        coreManager->midiSetting->GetFirstChild() == nullptr) {
        return false;
    }
    return SaveFile(path.empty() ? GetMidiSetFilePath() : path, coreManager->midiSetting, coreManager);
}

void TwApplicationSetting::SaveApplicationSettings(TwCoreManager* coreManager) {
    if (coreManager == nullptr) {
        return;
    }
    SaveFile(GetPreviewSettingFilePath(), coreManager->previewSetting, coreManager);
    SaveFile(GetToolConfigFilePath(), coreManager->toolConfig, coreManager);
    SaveFile(GetListPaneSettingsFilePath(), coreManager->listPaneSetting, coreManager);
    if (coreManager->midiSetting != nullptr && coreManager->midiSetting->GetFirstChild() != nullptr) {
        SaveFile(GetMidiSetFilePath(), coreManager->midiSetting, coreManager);
    }
}

void TwApplicationSetting::ReleaseApplicationSettings(TwCoreManager* coreManager) {
    if (coreManager == nullptr) {
        return;
    }
    DeleteHeld(coreManager->previewSetting);
    if (coreManager->toolConfig != nullptr) {
        coreManager->toolConfig->DeleteWithChildren();
        coreManager->toolConfig = nullptr;
    }
    DeleteHeld(coreManager->listPaneSetting);
    DeleteHeld(coreManager->midiSetting);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
