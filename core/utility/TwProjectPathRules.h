#pragma once

#include <string>

#include "core/CoreNamespaces.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_model/classes/project/TwEmMaterialInfoFile.h"
#include "object_model/classes/project/TwEmProjectV2.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// Paths of a project's side files, derived from the project file's path, and the project's edit
// state. Reached as TwObjectUtility's operations (it derives from this class). The path functions are
// pure texts with '/' separators and never look at the disk. Main thread for the operations that read
// or write objects.
class TwProjectPathRules {
public:
    TwProjectPathRules() = delete;

    // <folder>/<name>[_<ext>]_<host>_<user>.tnwvuser, every "." of the stem made "_"; empty for an
    // empty path. The user is USERNAME, else the login name; the host the machine's host name.
    static std::string GetUserFilePath(const std::string& projectFilePath);
    static std::string GetUserFilePath(const std::string& projectFilePath, const std::string& host,
                                       const std::string& user);
    static std::string GetBookmarksFilePath(const std::string& projectFilePath);
    static std::string GetGlobalSettingsFilePath(const std::string& projectFilePath);
    static std::string GetGlobalSettingsFilePath(const TwEmProjectV2* project);
    static std::string GetMaterialInfoFilePath(const std::string& projectFilePath);
    static std::string GetMaterialInfoFilePath(const TwEmProjectV2* project);
    // <folder>/IRReverb/IRReverb.irproj, whatever the project's name.
    static std::string GetIRReverbProjectPath(const std::string& projectFilePath);
    // <folder>/Preset/ (trailing '/'); empty for null.
    static std::string GetPresetFolderPath(const TwEmProjectV2* project);
    static std::string GetProjectFolder(const TwEmProjectV2* project);
    // The text before the last "." of the whole name (or the whole name) + "_lips.json".
    static std::string MakeLipSyncJsonFileName(const std::string& name);
    static std::string MakeLipSyncJsonFileName(const Pelago2Object* object);
    // Replaces every occurrence left to right, going on after each inserted text. An empty search text
    // changes nothing.
    static std::string ReplaceAll(std::string text, const std::string& search, const std::string& replacement);

    // <folder>/<name>[_<tag>]_<user>.user_settings.
    static std::string GetUserSettingsPath(const std::string& projectFilePath, const std::string& tag = std::string());
    static std::string GetUserSettingsPathOfProject(const TwEmProjectV2* project, const std::string& tag = std::string());
    // <folder of the file>/<bank name>.materialinfo for the sound program bank the file belongs to;
    // empty when none.
    static std::string GetSoundProgramMaterialInfoPath(TwEmMaterialInfoFile* materialInfoFile);
    // Records the file's path and derives the absolute material root ("Materials" beside the file, an
    // absolute root as it is, a relative one against the file's folder); the root material folder gets
    // the same root. Set directly: no undo, no notification.
    static void UpdateMaterialInfoPaths(TwEmMaterialInfoFile* materialInfoFile, const std::string& path);
    // By names, by display names, then both again with start's own name in front.
    static Pelago2Object* FindObjectByToolPath(Pelago2Object* start, const std::string& path);
    static bool IsFileEdited(const Pelago2Object* object);
    // Whether a file-level object of the project (project, user settings, global folder, sound program
    // banks, material-info files, work units and theirs) has unsaved changes.
    static bool IsProjectEdited(Pelago2Object* root);
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
