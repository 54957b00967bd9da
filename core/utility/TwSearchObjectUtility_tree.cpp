// Fixed places of a project: root, folders, work units, material-info files, user-setting selections
// and owners.
#include "core/utility/ChildObjectSearch.h"
#include "core/utility/TwObjectUtility.h"
#include "core/utility/TwSearchObjectUtility.h"
#include "core/utility/UuidByteOrder.h"
#include "object_model/classes/folders/CueFolders.h"
#include "object_model/classes/project/TwEmGlobalFolder.h"
#include "object_model/classes/project/TwEmTonweaveV2Root.h"
#include "object_model/classes/project/TwEmWorkUnitSubFolder.h"
#include "widgets/files/FileUtility.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

constexpr const char* kMaterialInfoSuffix = "_MaterialInfo";

// object itself when it is exactly a project root, else its nearest such ancestor.
TwEmTonweaveV2Root* FindProjectRoot(Pelago2Object* object) {
    return FindAncestorObject<TwEmTonweaveV2Root>(object, true, false);
}

// The direct children of exact type T of each folder, folder by folder.
template <class T>
std::vector<T*> CollectFromFolders(const std::vector<TwEmWorkUnitFolder*>& folders) {
    std::vector<T*> result;
    for (TwEmWorkUnitFolder* folder : folders) {
        GetChildObjects<T>(folder, result, false, false);
    }
    return result;
}

}  // namespace

// ---------------------------------------------------------------- root and folders

Pelago2Object* TwSearchObjectUtility::GetTreeRoot(Pelago2Object* object) {
    if (object == nullptr) {
        return nullptr;
    }
    while (object->GetParent() != nullptr) {
        object = object->GetParent();
    }
    return object;
}

TwEmBusMapFolder* TwSearchObjectUtility::GetBusMapFolder(Pelago2Object* object, bool withSubFolder) {
    Pelago2Object* folder = FindChildObject<TwEmBusMapRootFolder>(
        TwObjectUtility::GetGlobalFolder(FindProjectRoot(object)), false, false);
    if (withSubFolder) {
        folder = FindChildObject<TwEmBusMapFolder>(folder, false, false);
    }
    return dynamic_cast<TwEmBusMapFolder*>(folder);
}

TwEmWorkUnitFolder* TwSearchObjectUtility::GetWorkUnitRootFolder(Pelago2Object* root) {
    return FindChildObject<TwEmWorkUnitFolder>(root, false, false);
}

std::vector<TwEmWorkUnitFolder*> TwSearchObjectUtility::GetWorkUnitFolderList(Pelago2Object* object) {
    std::vector<TwEmWorkUnitFolder*> folders;
    auto* self = dynamic_cast<TwEmWorkUnitFolder*>(object);
    if (self == nullptr && !IsExactType<TwEmTonweaveV2Root>(object)) {
        return folders;
    }
    if (self != nullptr) {
        folders.push_back(self);
    }
    WalkBelow(object, [&](Pelago2Object* child) {
        if (IsExactType<TwEmWorkUnitFolder>(child) || IsExactType<TwEmWorkUnitSubFolder>(child)) {
            folders.push_back(static_cast<TwEmWorkUnitFolder*>(child));
        }
        // Work units and files hold no folders; their insides can be large.
        if (IsExactType<TwEmWorkUnit>(child) || IsExactType<TwEmWorkUnitFile>(child) ||
            IsExactType<TwEmMaterialInfoFile>(child)) {
            return WalkStep::Skip;
        }
        return WalkStep::Descend;
    });
    return folders;
}

std::vector<TwEmWorkUnit*> TwSearchObjectUtility::GetAllWorkUnit(Pelago2Object* object) {
    return CollectFromFolders<TwEmWorkUnit>(GetWorkUnitFolderList(object));
}

std::vector<TwEmWorkUnitFile*> TwSearchObjectUtility::GetWorkUnitFiles(Pelago2Object* object) {
    return CollectFromFolders<TwEmWorkUnitFile>(GetWorkUnitFolderList(object));
}

TwEmUserSettings* TwSearchObjectUtility::GetUserSettings(Pelago2Object* root) {
    if (!IsExactType<TwEmTonweaveV2Root>(root)) {
        return nullptr;
    }
    return FindChildObject<TwEmUserSettings>(root, false, false);
}

std::vector<TwEmCueSheet*> TwSearchObjectUtility::GetAllCueSheet(Pelago2Object* root) {
    std::vector<TwEmCueSheet*> sheets;
    for (TwEmWorkUnit* unit : GetAllWorkUnit(root)) {
        WalkBelow(unit, [&](Pelago2Object* object) {
            if (auto* sheet = AsExactType<TwEmCueSheet>(object)) {
                sheets.push_back(sheet);
                return WalkStep::Skip;
            }
            return IsExactType<TwEmReferenceFolder>(object) ? WalkStep::Skip : WalkStep::Descend;
        });
    }
    return sheets;
}

// ---------------------------------------------------------------- material-info files

TwEmMaterialInfoFile* TwSearchObjectUtility::GetMaterialInfoFile(Pelago2Object* object) {
    return FindChildObject<TwEmMaterialInfoFile>(FindChildObject<TwEmMaterialInfoFolder>(object, false, true),
                                                 false, true);
}

TwEmMaterialInfoFile* TwSearchObjectUtility::GetWorkUnitMaterialInfoFile(TwEmWorkUnit* workUnit) {
    if (workUnit == nullptr) {
        return nullptr;
    }
    auto* folder = dynamic_cast<TwEmWorkUnitFolder*>(workUnit->GetParent());
    if (folder == nullptr) {
        return nullptr;
    }
    const std::vector<TwEmMaterialInfoFile*> files = GetChildObjects<TwEmMaterialInfoFile>(folder, false, false);
    const std::string unitFolder = FileUtility::GetDirectoryName(workUnit->GetWorkUnitAbsolutePath());
    for (TwEmMaterialInfoFile* file : files) {
        if (FileUtility::GetDirectoryName(file->GetMaterialInfoPathAbsolutePath()) == unitFolder) {
            return file;
        }
    }
    const std::string name = workUnit->GetName() + kMaterialInfoSuffix;
    for (TwEmMaterialInfoFile* file : files) {
        if (file->GetName() == name) {
            return file;
        }
    }
    return nullptr;
}

TwEmMaterialInfoFile* TwSearchObjectUtility::GetMaterialInfoFileFor(TwEmWorkUnit* workUnit, Pelago2Object* root) {
    return workUnit->GetUseWorkUnitManagedMaterials() ? GetWorkUnitMaterialInfoFile(workUnit)
                                                      : GetMaterialInfoFile(root);
}

TwEmMaterialInfoFile* TwSearchObjectUtility::GetMaterialInfoFileFor(TwEmWorkUnit* workUnit) {
    if (workUnit == nullptr) {
        return nullptr;
    }
    if (workUnit->GetUseWorkUnitManagedMaterials()) {
        return GetWorkUnitMaterialInfoFile(workUnit);
    }
    TwEmTonweaveV2Root* root = FindAncestorObject<TwEmTonweaveV2Root>(workUnit, false, false);
    return root != nullptr ? GetMaterialInfoFile(root) : nullptr;
}

std::vector<TwEmMaterialInfoFile*> TwSearchObjectUtility::GetWorkUnitMaterialInfoFileList(Pelago2Object* object) {
    return GetWorkUnitMaterialInfoFileListFromRoot(FindProjectRoot(object));
}

std::vector<TwEmMaterialInfoFile*> TwSearchObjectUtility::GetWorkUnitMaterialInfoFileListFromRoot(
    Pelago2Object* root) {
    return CollectFromFolders<TwEmMaterialInfoFile>(GetWorkUnitFolderList(root));
}

std::vector<TwEmMaterialInfoFile*> TwSearchObjectUtility::GetAllMaterialInfoFiles(Pelago2Object* object) {
    std::vector<TwEmMaterialInfoFile*> files;
    if (TwEmMaterialInfoFile* projectFile = GetMaterialInfoFile(object)) {
        files.push_back(projectFile);
    }
    for (TwEmMaterialInfoFile* file : GetWorkUnitMaterialInfoFileList(object)) {
        files.push_back(file);
    }
    return files;
}

std::vector<TwEmWorkUnit*> TwSearchObjectUtility::GetWorkUnitListUsingMaterialInfoFile(
    TwEmMaterialInfoFile* materialInfoFile) {
    TwEmTonweaveV2Root* root = FindAncestorObject<TwEmTonweaveV2Root>(materialInfoFile, false, false);
    if (root == nullptr) {
        return {};
    }
    std::vector<TwEmWorkUnit*> units = GetAllWorkUnit(root);
    if (FindAncestorObject<TwEmWorkUnitFolder>(materialInfoFile, false, false) != nullptr) {
        for (TwEmWorkUnit* unit : units) {
            if (unit->GetMaterialAbsolutePath() == materialInfoFile->GetMaterialRootAbsolutePath()) {
                return {unit};
            }
        }
        return units;
    }
    std::erase_if(units, [](TwEmWorkUnit* unit) { return unit->GetUseWorkUnitManagedMaterials(); });
    return units;
}

TwEmMaterialInfoFile* TwSearchObjectUtility::GetSoundProgramBankMaterialInfoFile(TwEmSoundProgramBank* bank) {
    auto* folder = FindAncestorObject<TwEmSoundInstrumentFolder>(bank, false, false);
    if (folder == nullptr) {
        return nullptr;
    }
    const std::string name = bank->GetName() + kMaterialInfoSuffix;
    TwEmMaterialInfoFile* found = nullptr;
    WalkBelow(folder, [&](Pelago2Object* object) {
        if (IsExactType<TwEmMaterialInfoFile>(object) && object->GetName() == name) {
            found = static_cast<TwEmMaterialInfoFile*>(object);
            return WalkStep::Stop;
        }
        return WalkStep::Descend;
    });
    return found;
}

TwEmSoundProgramBank* TwSearchObjectUtility::GetSoundProgramBankOfMaterialInfoFile(
    TwEmMaterialInfoFile* materialInfoFile) {
    auto* folder = FindAncestorObject<TwEmSoundInstrumentFolder>(materialInfoFile, false, false);
    if (folder == nullptr) {
        return nullptr;
    }
    // A file named without the suffix stands for the bank of its whole name.
    const std::string& fileName = materialInfoFile->GetName();
    const std::string bankName = fileName.substr(0, fileName.find(kMaterialInfoSuffix));
    for (TwEmSoundProgramBank* bank : GetChildObjects<TwEmSoundProgramBank>(folder, false, false)) {
        if (bank->GetName() == bankName) {
            return bank;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- current selections

TwEmDefaultValuePreset* TwSearchObjectUtility::GetCurrentDefaultValuePreset(Pelago2Object* root) {
    auto* settings = FindChildObject<TwEmUserSettings>(root, false, false);
    if (settings == nullptr) {
        return nullptr;
    }
    auto* presets = FindChildObject<TwEmBasePresetFolder>(root, false, false);
    const std::string& name = settings->GetCurrentDefaultValuePresetName();
    for (Pelago2Object* child = presets != nullptr ? presets->GetFirstChild() : nullptr; child != nullptr;
         child = child->GetNext()) {
        if (child->GetName() == name) {
            return dynamic_cast<TwEmDefaultValuePreset*>(child);
        }
    }
    return nullptr;
}

TwEmLanguageSetting* TwSearchObjectUtility::GetCurrentLanguageSetting(Pelago2Object* root) {
    auto* settings = FindChildObject<TwEmUserSettings>(root, false, false);
    return settings != nullptr ? settings->GetCurrentLanguageSetting() : nullptr;
}

TwEmSpeakerSetting* TwSearchObjectUtility::GetCurrentSpeakerSetting(Pelago2Object* root) {
    if (root == nullptr) {
        return nullptr;
    }
    if (auto* settings = FindChildObject<TwEmUserSettings>(root, false, false)) {
        TwEmTargetConfigBase* config = settings->GetCurrentPreviewTargetConfig();
        if (config != nullptr && config->GetSpeakerSetting() != nullptr) {
            return config->GetSpeakerSetting();
        }
    }
    auto* folder = FindChildObject<TwEmSpeakerSettingFolder>(TwObjectUtility::GetGlobalFolder(GetTreeRoot(root)),
                                                             false, false);
    return FindChildObject<TwEmSpeakerSetting>(folder, false, false);
}

TwEmTargetPreviewSettingMap* TwSearchObjectUtility::GetTargetPreviewSettingMap(Pelago2Object* object,
                                                                               TwEmTargetConfigBase* targetConfig) {
    auto* folder = FindChildObject<TwEmTargetPreviewSettingMapFolder>(object, true, false);
    if (folder == nullptr || targetConfig == nullptr) {
        return nullptr;
    }
    for (TwEmTargetPreviewSettingMap* map : GetChildObjects<TwEmTargetPreviewSettingMap>(folder, false, false)) {
        if (IsSameUuidEitherByteOrder(map->GetTargetConfigUniqId(), targetConfig->GetEmUniqId())) {
            return map;
        }
    }
    return nullptr;
}

TwEmTargetPreviewSettingDefault* TwSearchObjectUtility::GetPreviewSettingOfTargetConfig(
    Pelago2Object* root, TwEmTargetConfigBase* targetConfig) {
    if (root == nullptr || targetConfig == nullptr) {
        return nullptr;
    }
    auto* folder = FindChildObject<TwEmTargetPreviewSettingMapFolder>(
        FindChildObject<TwEmUserSettings>(root, false, false), true, false);
    for (TwEmTargetPreviewSettingMap* map : GetChildObjects<TwEmTargetPreviewSettingMap>(folder, true, false)) {
        if (map->GetTargetConfigUniqId() == targetConfig->GetEmUniqId()) {
            return dynamic_cast<TwEmTargetPreviewSettingDefault*>(map->GetPreviewSettings());
        }
    }
    return nullptr;
}

TwLanguageSettingInfo TwSearchObjectUtility::GetLanguageSettings(Pelago2Object* object) {
    TwLanguageSettingInfo info;
    info.root = FindAncestorObject<TwEmTonweaveV2Root>(object, true, true);
    info.languageSettings = TwLanguageSettingInfo::CollectLanguageSettings(info.root);
    if (auto* settings = FindChildObject<TwEmUserSettings>(info.root, false, false)) {
        info.currentLanguageSetting = settings->GetCurrentLanguageSetting();
    }
    return info;
}

// ---------------------------------------------------------------- owners

TwEmCueSheet* TwSearchObjectUtility::GetOwnerCueSheet(Pelago2Object* object) {
    return FindAncestorObject<TwEmCueSheet>(object, true, true);
}

TwEmCueSynthCue* TwSearchObjectUtility::GetOwnerCue(Pelago2Object* object) {
    return FindAncestorObject<TwEmCueSynthCue>(object, true, true);
}

TwEmWaveformSubFolder* TwSearchObjectUtility::GetStreamQdpRootFolder(Pelago2Object* object) {
    for (Pelago2Object* parent = object != nullptr ? object->GetParent() : nullptr;
         IsExactType<TwEmWaveformSubFolder>(parent); parent = parent->GetParent()) {
        auto* folder = static_cast<TwEmWaveformSubFolder*>(parent);
        if (folder->GetStreamQdpRoot()) {
            return folder;
        }
    }
    return nullptr;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
