#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/CoreNamespaces.h"
#include "object_framework/components/ComponentManager.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/project/TwEmGlobalFolder.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/settings/TwEmLanguageSetting.h"
#include "object_model/classes/settings/TwEmUserSettings.h"
#include "object_model/classes/targets/TwEmTargetConfigBase.h"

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

    // --- object predicates (read only; any thread while the tree does not change) ---

    // object or an ancestor is omittable and omitted (the same walk as IsOmittedInTree).
    static bool IsOmitted(const Pelago2Object* object);
    // A proper ancestor of exact type TwEmWaveformSubFolder is a stream root with its materials locked.
    static bool IsInLockedStreamQdpFolder(const Pelago2Object* object);
    // The same, starting at the nearest waveform sub-folder (any subclass) at or above object.
    static bool IsInOrUnderLockedStreamQdpFolder(const Pelago2Object* object);
    // Exactly a waveform sub-folder, a waveform or an encode job, or any encode-job parameter.
    static bool IsMaterialRelatedObject(const Pelago2Object* object);
    // The object's own pan type when set, else that of the nearest cue above it when set, else 1.
    static int GetEffectivePanType(const Pelago2Object* object);
    // language is one of the blank-separated names of the object's "LanguageName" (case counts).
    static bool IsLanguageIncluded(const Pelago2Object* object, const std::string& language);
    static bool IsLanguageSettingIncluded(const Pelago2Object* object, const TwEmLanguageSetting* language);
    // The track and every enclosing track (through sub-synths) that names languages names language.
    static bool IsTrackLanguageEnabled(const Pelago2Object* object, const std::string& language);
    // Neither a public nor a WebGL target.
    static bool IsNativePlatformTarget(const Pelago2Object* targetConfig);
    static bool IsNonPublicTarget(const Pelago2Object* targetConfig);
    // The "IsConnectInteriorLibrary" of the preview setting of a PC or public target; false for other
    // targets. Throws "Invalid Preview Setting" when that preview setting is missing or of another kind.
    static bool IsConnectInteriorLibraryOfTarget(ComponentManager* manager, TwEmTargetConfigBase* targetConfig);
    static bool IsConnectInteriorLibraryOfTarget(Pelago2Object* root, TwEmTargetConfigBase* targetConfig);
    static bool IsQdpBuildSkipped(const TwEmCueSheet* cueSheet);
    // A name that is not empty and does not begin with "/".
    static bool HasRelativeName(const Pelago2Object* object);
    // The extension (without its point), lower-cased, is "wav", "aif", "aiff", "klq", "klqmx" or "zqv".
    static bool IsSupportedAudioExtension(const std::string& extension);
    // "mid" or "midi", any letter case.
    static bool IsMidiExtension(const std::string& extension);
    static bool IsSupportedMaterialExtension(const std::string& extension);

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
