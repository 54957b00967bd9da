#include "core/utility/TwProjectPathRules.h"

#include "core/utility/TwSearchObjectUtility.h"
#include "object_framework/objects/Pelago2Utility.h"
#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/classes/project/TwEmGlobalFolder.h"
#include "object_model/classes/project/TwEmWorkUnit.h"
#include "object_model/classes/settings/TwEmUserSettings.h"
#include "object_model/classes/soundprograms/TwEmSoundProgramBank.h"
#include "object_model/classes/utilities/ChannelConfigurationUtility.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"
#include "widgets/files/FileUtility.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

std::string SideFilePath(const std::string& projectFilePath, const char* extension) {
    return FileUtility::GetDirectoryName(projectFilePath) + "/" +
           FileUtility::GetFileNameWithoutExtension(projectFilePath) + "." + extension;
}

}  // namespace

std::string TwProjectPathRules::GetUserFilePath(const std::string& projectFilePath) {
    return GetUserFilePath(projectFilePath, FileUtility::GetMachineHostName(), FileUtility::GetUserName());
}

std::string TwProjectPathRules::GetUserFilePath(const std::string& projectFilePath, const std::string& host,
                                                const std::string& user) {
    if (projectFilePath.empty()) {
        return std::string();
    }
    const std::string extension = ReplaceAll(FileUtility::GetExtension(projectFilePath), ".", "_");
    const std::string name = FileUtility::GetFileNameWithoutExtension(projectFilePath);
    std::string stem = extension.empty() ? name + "_" + host + "_" + user
                                         : name + "." + extension + "_" + host + "_" + user;
    stem = ReplaceAll(stem, ".", "_");
    return FileUtility::GetDirectoryName(projectFilePath) + "/" + stem + ".tnwvuser";
}

std::string TwProjectPathRules::GetBookmarksFilePath(const std::string& projectFilePath) {
    return SideFilePath(projectFilePath, "bookmarks");
}

std::string TwProjectPathRules::GetGlobalSettingsFilePath(const std::string& projectFilePath) {
    return SideFilePath(projectFilePath, "tnwvglobal");
}

std::string TwProjectPathRules::GetGlobalSettingsFilePath(const TwEmProjectV2* project) {
    return project == nullptr ? std::string() : GetGlobalSettingsFilePath(project->GetProjectFilePath());
}

std::string TwProjectPathRules::GetMaterialInfoFilePath(const std::string& projectFilePath) {
    return SideFilePath(projectFilePath, "materialinfo");
}

std::string TwProjectPathRules::GetMaterialInfoFilePath(const TwEmProjectV2* project) {
    return project == nullptr ? std::string() : GetMaterialInfoFilePath(project->GetProjectFilePath());
}

std::string TwProjectPathRules::GetIRReverbProjectPath(const std::string& projectFilePath) {
    return FileUtility::GetDirectoryName(projectFilePath) + "/IRReverb/IRReverb.irproj";
}

std::string TwProjectPathRules::GetPresetFolderPath(const TwEmProjectV2* project) {
    return project == nullptr ? std::string() : GetProjectFolder(project) + "/Preset/";
}

std::string TwProjectPathRules::GetProjectFolder(const TwEmProjectV2* project) {
    return project == nullptr ? std::string() : FileUtility::GetDirectoryName(project->GetProjectFilePath());
}

std::string TwProjectPathRules::MakeLipSyncJsonFileName(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return (dot == std::string::npos ? name : name.substr(0, dot)) + "_lips.json";
}

std::string TwProjectPathRules::MakeLipSyncJsonFileName(const Pelago2Object* object) {
    return object == nullptr ? std::string() : MakeLipSyncJsonFileName(object->GetName());
}

std::string TwProjectPathRules::ReplaceAll(std::string text, const std::string& search,
                                           const std::string& replacement) {
    Pelago2Utility::ReplaceAll(text, search, replacement);
    return text;
}

std::string TwProjectPathRules::GetUserSettingsPath(const std::string& projectFilePath, const std::string& tag) {
    std::string path = FileUtility::GetDirectoryName(projectFilePath) + "/" +
                       FileUtility::GetFileNameWithoutExtension(projectFilePath) + "_";
    if (!tag.empty()) {
        path += tag + "_";
    }
    return path + FileUtility::GetUserName() + ".user_settings";
}

std::string TwProjectPathRules::GetUserSettingsPathOfProject(const TwEmProjectV2* project, const std::string& tag) {
    return project == nullptr ? std::string() : GetUserSettingsPath(project->GetProjectFilePath(), tag);
}

std::string TwProjectPathRules::GetSoundProgramMaterialInfoPath(TwEmMaterialInfoFile* materialInfoFile) {
    const TwEmSoundProgramBank* bank = TwSearchObjectUtility::GetSoundProgramBankOfMaterialInfoFile(materialInfoFile);
    if (bank == nullptr) {
        return std::string();
    }
    return FileUtility::GetDirectoryName(materialInfoFile->GetMaterialInfoPathAbsolutePath()) + "/" +
           bank->GetName() + ".materialinfo";
}

void TwProjectPathRules::UpdateMaterialInfoPaths(TwEmMaterialInfoFile* materialInfoFile, const std::string& path) {
    if (materialInfoFile == nullptr) {
        return;
    }
    materialInfoFile->SetMaterialInfoPathAbsolutePath(path);
    const std::string folder = FileUtility::GetDirectoryName(path);
    const std::string& root = materialInfoFile->GetMaterialRootPath();
    std::string absoluteRoot;
    if (root == "Materials") {
        absoluteRoot = folder + "/Materials";
    } else if (FileUtility::IsAbsolutePath(root)) {
        absoluteRoot = root;
    } else {
        absoluteRoot = FileUtility::GetAbsolutePath(folder, root);
    }
    materialInfoFile->SetMaterialRootAbsolutePath(absoluteRoot);
    Pelago2Object* first = materialInfoFile->GetFirstChild();
    if (first != nullptr && first->GetTypeKey() == TypeKeyOf<TwEmWaveformFolder>()) {
        auto* folderObject = static_cast<TwEmWaveformFolder*>(first);
        folderObject->SetSrcFileAbsolutePath(absoluteRoot);
        folderObject->SetMaterialAbsolutePath(absoluteRoot);
    }
}

Pelago2Object* TwProjectPathRules::FindObjectByToolPath(Pelago2Object* start, const std::string& path) {
    if (start == nullptr) {
        return nullptr;
    }
    if (Pelago2Object* found = Pelago2Utility::FindObjectByPath(start, path, false)) {
        return found;
    }
    auto* base = dynamic_cast<TwEmBase*>(start);
    if (base != nullptr) {
        if (Pelago2Object* found = TwChannelConfigurationUtility::FindObjectByDisplayPath(base, path)) {
            return found;
        }
    }
    if (Pelago2Object* found = Pelago2Utility::FindObjectByPath(start, start->GetName() + "/" + path, false)) {
        return found;
    }
    return base == nullptr ? nullptr : TwChannelConfigurationUtility::FindObjectByDisplayPath(base, base->GetDisplayName() + "/" + path);
}

bool TwProjectPathRules::IsFileEdited(const Pelago2Object* object) {
    const auto* file = dynamic_cast<const ITwEmFileInfo*>(object);
    return file != nullptr && file->GetIsEdited();
}

bool TwProjectPathRules::IsProjectEdited(Pelago2Object* root) {
    if (root == nullptr) {
        return false;
    }
    for (const Pelago2Object* child = root->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        const TypeKey& type = child->GetTypeKey();
        if ((type == TypeKeyOf<TwEmProjectV2>() || type == TypeKeyOf<TwEmUserSettings>() ||
             type == TypeKeyOf<TwEmGlobalFolder>() || type == TypeKeyOf<TwEmSoundProgramBank>()) &&
            IsFileEdited(child)) {
            return true;
        }
    }
    if (IsFileEdited(TwSearchObjectUtility::GetMaterialInfoFile(root))) {
        return true;
    }
    for (TwEmWorkUnit* workUnit : TwSearchObjectUtility::GetAllWorkUnit(root)) {
        if (IsFileEdited(workUnit) || IsFileEdited(TwSearchObjectUtility::GetWorkUnitMaterialInfoFile(workUnit))) {
            return true;
        }
    }
    return false;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
