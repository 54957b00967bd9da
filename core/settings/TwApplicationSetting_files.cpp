#include <filesystem>
#include <system_error>

#include "core/manager/TwCoreManager.h"
#include "core/settings/TwApplicationSetting.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/objects/Pelago2Utility.h"
#include "object_model/classes/midi/TwEmMidiObject.h"
#include "object_model/classes/settings/ListPaneSettings.h"
#include "object_model/classes/targets/TargetPreviewSettingPlatforms.h"
#include "object_model/classes/targets/TwEmTargetConfigs.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettingBase.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettings.h"
#include "object_model/enumerations/SharedEnumerations.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "core/naming/TwObjectBaseNames.h"
#include "core/manager/TwToolEventArgs.h"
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

void DeleteHeld(Pelago2Object*& held) {
    if (held != nullptr) {
        held->DeleteWithChildren();
        held = nullptr;
    }
}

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

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

struct PreviewPairing {
    TypeKey preview;
    TypeKey target;
};

const std::vector<PreviewPairing>& PreviewPairings() {
    static const std::vector<PreviewPairing> pairings{
        {TypeKeyOf<TwEmTargetPreviewSettingPc>(), TypeKeyOf<TwEmTargetConfigPc>()},
        {TypeKeyOf<TwEmTargetPreviewSettingPs4>(), TypeKeyOf<TwEmTargetConfigPs4>()},
        {TypeKeyOf<TwEmTargetPreviewSettingXboxOne>(), TypeKeyOf<TwEmTargetConfigXboxOne>()},
        {TypeKeyOf<TwEmTargetPreviewSettingAndroid>(), TypeKeyOf<TwEmTargetConfigAndroid>()},
        {TypeKeyOf<TwEmTargetPreviewSettingiPhone>(), TypeKeyOf<TwEmTargetConfigiPhone>()},
        {TypeKeyOf<TwEmTargetPreviewSettingPublic>(), TypeKeyOf<TwEmTargetConfigPublic>()},
        {TypeKeyOf<TwEmTargetPreviewSettingWebGl>(), TypeKeyOf<TwEmTargetConfigWebGl>()},
        {TypeKeyOf<TwEmTargetPreviewSettingSwitch>(), TypeKeyOf<TwEmTargetConfigSwitch>()},
    };
    return pairings;
}

// The target-configuration class of a preview setting (not stored in the file).
void PairWithTarget(Pelago2Object* object) {
    auto* setting = dynamic_cast<TwEmTargetPreviewSettingBase*>(object);
    if (setting == nullptr) {
        return;
    }
    for (const PreviewPairing& pairing : PreviewPairings()) {
        if (object->GetTypeKey() == pairing.preview) {
            setting->SetTargetConfigType(&GetClassTypeInfo(pairing.target));
        }
    }
}

// Reports an unreadable setting file and moves it aside, so the exit save cannot overwrite it.
void SetAsideUnreadable(const std::string& path, TwCoreManager* coreManager) {
    const std::string aside = TwApplicationSetting::KeepUnreadableFileAside(path);
    const std::string report = aside.empty() ? "Failed to keep the unreadable setting file \"" + path + "\""
                                             : "The unreadable setting file was kept as \"" + aside + "\"";
    Log(report);
    if (coreManager != nullptr) {
        coreManager->SendLog(nullptr, LogType::Warning, report);
    }
}

bool CompareAtLeast10300(const std::string& folderName) {
    std::string digits;
    for (const char c : folderName) {
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) {
            digits += c;
        }
    }
    return digits.size() > 5 || (digits.size() == 5 && digits >= "10300");
}

}  // namespace

Pelago2Object* TwApplicationSetting::CreateTargetPreviewSetting() {
    Log("Create Target Preview Setting");
    auto* folder = new TwEmTargetPreviewSettingFolder();
    folder->SetName("PreviewSetting");
    for (const PreviewPairing& pairing : PreviewPairings()) {
        Pelago2Object* item = Pelago2Utility::CreateNamedObject(GetClassTypeInfo(pairing.preview).GetTypeName(),
                                                                TwObjectBaseNames::GetBaseName(pairing.preview, -1));
        if (item != nullptr) {
            Pelago2Object::AppendChildLink(folder, item);
            PairWithTarget(item);
        }
    }
    Log("Finish");
    return folder;
}

Pelago2Object* TwApplicationSetting::GetPreviewSetting(TwCoreManager* coreManager) const {
    Log("Get PreviewSetting");
    if (coreManager != nullptr) {
        DeleteHeld(coreManager->previewSetting);
    }
    const std::string path = GetPreviewSettingFilePath();
    Log("PreviewSetting File Path : " + FileUtility::GetFileName(path));
    if (!FileUtility::Exists(path)) {
        Log("Not Found PreviewSetting");
        return CreateTargetPreviewSetting();
    }
    Log("Load PreviewSetting...");
    auto* folder = LoadTypedFile<TwEmTargetPreviewSettingFolder>(path);
    if (folder == nullptr) {
        SetAsideUnreadable(path, coreManager);
        return CreateTargetPreviewSetting();
    }
    Log("ReLink...");
    for (Pelago2Object* child = folder->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        PairWithTarget(child);
    }
    if (CompareAtLeast10300(previousFormatVersionDirectory)) {
        std::vector<Pelago2Object*> settings;
        Pelago2Utility::CollectChildren(folder, settings,
                                        Pelago2Utility::Predicate([](Pelago2Object* object) {
                                            return object->GetTypeKey() == TypeKeyOf<TwEmTargetPreviewSettingPc>() ||
                                                   object->GetTypeKey() == TypeKeyOf<TwEmTargetPreviewSettingPublic>();
                                        }),
                                        true);
        for (Pelago2Object* object : settings) {
            auto* setting = static_cast<TwEmTargetPreviewSettingInterior*>(object);
            setting->SetIsConnectInteriorLibrary(setting->GetIpAddress().starts_with("127."));
        }
        SaveFile(path, folder, coreManager);
    }
    Log("Finish.");
    return folder;
}

Pelago2Object* TwApplicationSetting::CreateListPaneSettings() {
    auto* settings = new TwEmListPaneSettings();
    settings->SetName("ListPaneSettings");
    auto* folder = new TwEmListPaneDisplayItemSettingsFolder();
    folder->SetName("ListPaneDisplayItemSettingsFolder");
    Pelago2Object::AppendChildLink(settings, folder);
    const EnumTypeInfo& types = EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<TwObjects::ListPaneTypes>());
    for (const auto& [value, member] : types.GetMembers()) {
        if (value == 0) {
            continue;
        }
        auto* item = new TwEmListPaneDisplayItemSettings();
        item->SetName(member.name);
        item->SetListPaneType(static_cast<TwObjects::ListPaneTypes>(value));
        Pelago2Object::AppendChildLink(folder, item);
    }
    return settings;
}

Pelago2Object* TwApplicationSetting::GetListPaneSettings(TwCoreManager* coreManager) {
    if (coreManager != nullptr) {
        DeleteHeld(coreManager->listPaneSetting);
    }
    const std::string path = GetListPaneSettingsFilePath();
    Log("Get ListPaneSettings. : " + FileUtility::GetFileName(path));
    if (!FileUtility::Exists(path)) {
        Log("Not Found ListPaneSettings.");
        return CreateListPaneSettings();
    }
    Log("Load...");
    if (auto* loaded = LoadTypedFile<TwEmListPaneSettings>(path)) {
        Log("Finish.");
        return loaded;
    }
    SetAsideUnreadable(path, coreManager);
    return CreateListPaneSettings();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

bool TwApplicationSetting::UpdateToolSetting(TwCoreManager* coreManager, const UpdateObjectData& change,
                                             ComponentBase* sender) {
    if (change.object == nullptr || !Pelago2Utility::SetFieldValue(change.object, change.fieldName, change.newValue)) {
        return false;
    }
    if (coreManager != nullptr) {
        TwEmToolSettingsMessageEventArgs args(0, dynamic_cast<TwEmBase*>(change.object), change.fieldName);
        coreManager->Notify(sender, &args);
    }
    return true;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
