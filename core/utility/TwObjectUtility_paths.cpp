// The side files a project keeps beside its project file.
#include "core/utility/TwObjectUtility.h"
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

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
