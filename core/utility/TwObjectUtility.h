#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "core/CoreNamespaces.h"
#include "object_model/classes/project/TwEmGlobalFolder.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/settings/TwEmLanguageSetting.h"
#include "object_model/classes/settings/TwEmUserSettings.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// Static operations on the project tree: finding, collecting and relating objects. No state; a missing
// object gives null, false, 0 or an empty list. Read-only operations may run on any thread while no
// thread changes the tree.
class TwObjectUtility {
public:
    TwObjectUtility() = delete;

    // The first direct child of object whose class is exactly TwEmGlobalFolder; null for null.
    static TwEmGlobalFolder* GetGlobalFolder(Pelago2Object* object);

    // --- language folders and language checks (main thread: they read, and the first writes, the tree) ---

    // Recomputes LanguageUseFlag and LanguageInfoString of every waveform folder below the starting
    // folder (object's parent when that is a waveform folder, else object itself when it is one): a
    // folder named exactly like a language's folder name becomes that language's folder, its waveform-
    // folder parent (unless already flagged) the language root ("Language Root" unless it has a text);
    // every other folder is cleared. Set directly: no undo, no notification.
    static void UpdateLanguageFolderFlags(Pelago2Object* object, std::vector<TwEmLanguageSetting*> languageSettings);
    // True when a flagged waveform folder lies in the unbroken chain of waveform folders above object.
    static bool IsInFlaggedWaveformFolder(const Pelago2Object* object);
    // The same chain, starting at folder itself.
    static bool IsFlaggedOrInFlaggedWaveformFolder(const Pelago2Object* folder);
    // True when object or an ancestor is omittable and omitted.
    static bool IsOmittedInTree(const Pelago2Object* object);
    // True when a region below object that is not omitted plays a language material, or a track below
    // it that is not omitted names a language.
    static bool UsesLanguageMaterials(Pelago2Object* object);

    // Sets the user settings' BuildRootAbsolutePath to their BuildRootPath made absolute against the
    // folder of the project file (an absolute BuildRootPath is taken as it is). Nothing when either is
    // null. Written directly: no undo, no notification. Main thread.
    static void UpdateBuildRootAbsolutePath(TwEmProjectV2* project, TwEmUserSettings* userSettings);

    // list without null entries, sorted by pointer value, each object once. The input order is lost.
    template <class T>
    static std::vector<T*> MakeUniqueList(std::vector<T*> list) {
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        std::sort(list.begin(), list.end(), std::less<T*>());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        return list;
    }
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
