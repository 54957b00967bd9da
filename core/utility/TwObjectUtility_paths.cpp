// The side files a project keeps beside its project file.
#include "core/utility/ChildObjectSearch.h"
#include "core/utility/TwObjectUtility.h"
#include "core/utility/TwSearchObjectUtility.h"
#include "object_framework/objects/Pelago2Utility.h"
#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/utilities/ChannelConfigurationUtility.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"
#include "widgets/files/FileUtility.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

// Folder of the project file + "/" + its name without extension + "." + extension.
std::string BesideProject(const std::string& projectFilePath, const char* extension) {
    return FileUtility::GetDirectoryName(projectFilePath) + "/" +
           FileUtility::GetFileNameWithoutExtension(projectFilePath) + "." + extension;
}

const std::string& ProjectPathOf(const TwEmProjectV2* project) {
    static const std::string none;
    return project != nullptr ? project->GetProjectFilePath() : none;
}

}  // namespace

std::string TwObjectUtility::ReplaceAll(std::string text, const std::string& search, const std::string& replacement) {
    if (search.empty()) {
        return text;
    }
    for (std::size_t at = text.find(search); at != std::string::npos;
         at = text.find(search, at + replacement.size())) {
        text.replace(at, search.size(), replacement);
    }
    return text;
}

std::string TwObjectUtility::GetUserFilePath(const std::string& projectFilePath) {
    return GetUserFilePath(projectFilePath, FileUtility::GetMachineHostName(), FileUtility::GetUserName());
}

std::string TwObjectUtility::GetUserFilePath(const std::string& projectFilePath, const std::string& host,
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

std::string TwObjectUtility::GetBookmarksFilePath(const std::string& projectFilePath) {
    return BesideProject(projectFilePath, "bookmarks");
}

std::string TwObjectUtility::GetGlobalSettingsFilePath(const std::string& projectFilePath) {
    return BesideProject(projectFilePath, "tnwvglobal");
}

std::string TwObjectUtility::GetGlobalSettingsFilePath(const TwEmProjectV2* project) {
    return GetGlobalSettingsFilePath(ProjectPathOf(project));
}

std::string TwObjectUtility::GetMaterialInfoFilePath(const std::string& projectFilePath) {
    return BesideProject(projectFilePath, "materialinfo");
}

std::string TwObjectUtility::GetMaterialInfoFilePath(const TwEmProjectV2* project) {
    return GetMaterialInfoFilePath(ProjectPathOf(project));
}

std::string TwObjectUtility::GetIRReverbProjectPath(const std::string& projectFilePath) {
    return FileUtility::GetDirectoryName(projectFilePath) + "/IRReverb/IRReverb.irproj";
}

std::string TwObjectUtility::GetProjectFolder(const TwEmProjectV2* project) {
    return FileUtility::GetDirectoryName(ProjectPathOf(project));
}

std::string TwObjectUtility::GetPresetFolderPath(const TwEmProjectV2* project) {
    if (project == nullptr) {
        return std::string();
    }
    return GetProjectFolder(project) + "/Preset/";
}

std::string TwObjectUtility::MakeLipSyncJsonFileName(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return (dot == std::string::npos ? name : name.substr(0, dot)) + "_lips.json";
}

std::string TwObjectUtility::MakeLipSyncJsonFileName(const Pelago2Object* object) {
    return object != nullptr ? MakeLipSyncJsonFileName(object->GetName()) : std::string();
}

std::string TwObjectUtility::GetUserSettingsPath(const std::string& projectFilePath, const std::string& tag) {
    std::string base = FileUtility::GetDirectoryName(projectFilePath) + "/" +
                       FileUtility::GetFileNameWithoutExtension(projectFilePath);
    if (!tag.empty()) {
        base += "_" + tag;
    }
    return base + "_" + FileUtility::GetUserName() + ".user_settings";
}

std::string TwObjectUtility::GetUserSettingsPathOfProject(const TwEmProjectV2* project, const std::string& tag) {
    return GetUserSettingsPath(ProjectPathOf(project), tag);
}

std::string TwObjectUtility::GetSoundProgramMaterialInfoPath(TwEmMaterialInfoFile* file) {
    const TwEmSoundProgramBank* bank = TwSearchObjectUtility::GetSoundProgramBankOfMaterialInfoFile(file);
    if (bank == nullptr) {
        return std::string();
    }
    return FileUtility::GetDirectoryName(file->GetMaterialInfoPathAbsolutePath()) + "/" + bank->GetName() +
           ".materialinfo";
}

void TwObjectUtility::UpdateMaterialInfoPaths(TwEmMaterialInfoFile* file, const std::string& path) {
    if (file == nullptr) {
        return;
    }
    file->SetMaterialInfoPathAbsolutePath(path);
    const std::string folder = FileUtility::GetDirectoryName(path);
    const std::string& root = file->GetMaterialRootPath();
    std::string absolute;
    if (root == "Materials") {
        absolute = folder + "/Materials";
    } else if (FileUtility::IsAbsolutePath(root)) {
        absolute = root;
    } else {
        absolute = FileUtility::GetAbsolutePath(folder, root);
    }
    file->SetMaterialRootAbsolutePath(absolute);
    if (auto* materials = dynamic_cast<TwEmWaveformFolder*>(file->GetFirstChild())) {
        materials->SetSrcFileAbsolutePath(absolute);
        materials->SetMaterialAbsolutePath(absolute);
    }
}

Pelago2Object* TwObjectUtility::FindObjectByToolPath(Pelago2Object* start, const std::string& path) {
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
    return base != nullptr ? TwChannelConfigurationUtility::FindObjectByDisplayPath(base, base->GetDisplayName() + "/" + path) : nullptr;
}

bool TwObjectUtility::IsFileEdited(const Pelago2Object* object) {
    const auto* file = dynamic_cast<const ITwEmFileInfo*>(object);
    return file != nullptr && file->GetIsEdited();
}

bool TwObjectUtility::IsProjectEdited(Pelago2Object* root) {
    if (root == nullptr) {
        return false;
    }
    for (Pelago2Object* child = root->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        const bool fileLevel = IsExactType<TwEmProjectV2>(child) || IsExactType<TwEmUserSettings>(child) ||
                               IsExactType<TwEmGlobalFolder>(child) || IsExactType<TwEmSoundProgramBank>(child);
        if (fileLevel && IsFileEdited(child)) {
            return true;
        }
    }
    if (IsFileEdited(TwSearchObjectUtility::GetMaterialInfoFile(root))) {
        return true;
    }
    for (TwEmWorkUnit* unit : TwSearchObjectUtility::GetAllWorkUnit(root)) {
        if (IsFileEdited(unit) || IsFileEdited(TwSearchObjectUtility::GetWorkUnitMaterialInfoFile(unit))) {
            return true;
        }
    }
    return false;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
