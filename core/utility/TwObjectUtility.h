#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/CoreNamespaces.h"
#include "core/naming/TwObjectNameRules.h"
#include "core/naming/TwObjectNameValidation.h"
#include "core/utility/TwProjectPathRules.h"
#include "object_framework/components/ComponentManager.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/project/TwEmGlobalFolder.h"
#include "object_model/classes/project/TwEmMaterialInfoFile.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/settings/TwEmLanguageSetting.h"
#include "object_model/classes/settings/TwEmUserSettings.h"
#include "object_model/classes/targets/TwEmTargetConfigBase.h"
#include "object_model/classes/cues/TwEmCueSynthExternalSynthLink.h"
#include "object_model/classes/cues/TwEmCueSynthWaveform.h"
#include "object_model/classes/waveforms/TwEmCueSynthWaveformFade.h"
#include "object_model/classes/waveforms/TwEmCueSynthWaveformTrimmer.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// Static operations on the project tree: finding, collecting and relating objects. No state; a missing
// object gives null, false, 0 or an empty list. Read-only operations may run on any thread while no
// thread changes the tree. The name rules and name checks come from TwObjectNameRules and
// TwObjectNameValidation, the side-file paths and edit state from TwProjectPathRules.
class TwObjectUtility : public TwObjectNameRules, public TwObjectNameValidation, public TwProjectPathRules {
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

    // --- waveform regions (read only; main thread) ---

    // The silence an encode job inserts, in samples.
    struct SilenceSamples {
        std::uint32_t outro = 0;
        std::uint32_t intro = 0;
    };
    // The loop region of a material for a region: end and start in samples, and the loop type (1 loops).
    struct LoopRegion {
        std::int64_t end = 0;
        std::int64_t start = 0;
        std::int32_t loopType = 0;
    };

    // The intro and outro silence of object's encode job (object itself when it is exactly an encode
    // job, else the first one below it); zeros without one. A later child of a kind wins.
    static SilenceSamples GetEncodeJobValues(Pelago2Object* object);
    // The region's material in the project's current language (its own material outside language folders).
    static TwEmWaveform* GetLanguageMaterial(TwEmCueSynthWaveform* region);
    // Trimming applies to the region: no encode job, a material outside language folders that exists in
    // the current language with source file information.
    static bool HasPlainSourceMaterial(TwEmCueSynthWaveform* region);
    // The material's loop region (zeros for null); without keepLoop a region ignoring loops loops not;
    // a trimmer on a plain source narrows it to the trimmed samples.
    static LoopRegion GetWaveformRegionInSamples(const TwEmWaveform* material, TwEmCueSynthWaveform* region,
                                                 const TwEmCueSynthWaveformTrimmer* trimmer, bool keepLoop);

    // The region's silence in milliseconds at its material's rate (outro, intro); zeros without a
    // material or at a rate of 0.
    struct SilenceTimes {
        double outro = 0.0;
        double intro = 0.0;
    };
    static SilenceTimes GetInsertSilenceMsec(TwEmCueSynthWaveform* region);
    // The intro silence of object's first direct intro-silence parameter; 0 when none.
    static std::uint32_t GetIntroSilenceSamples(const Pelago2Object* object);
    // The fade times a region can really use, (fade-out, fade-in) in milliseconds: the fade's own times
    // when they fit the region's length (trimmed, else its material's), else both scaled down to fit;
    // zeros when there is no fade or nothing to fit them into.
    struct FadeTimes {
        double fadeOut = 0.0;
        double fadeIn = 0.0;
    };
    static FadeTimes GetEffectiveFadeTimes(TwEmCueSynthWaveform* region, const TwEmCueSynthWaveformFade* fade);

    // --- fades, trims and link checks ---

    // Millisecond values compare truncated to three decimals (FloorToThousandth).
    static bool IsFadeEffective(const TwEmCueSynthWaveformFade* fade);
    static bool HasFade(const TwEmCueSynthWaveform* region);
    static bool IsSameFade(const TwEmCueSynthWaveformFade* a, const TwEmCueSynthWaveformFade* b);
    // The trimmer cuts something off the region's untrimmed length.
    static bool IsTrimEffective(TwEmCueSynthWaveform* region, const TwEmCueSynthWaveformTrimmer* trimmer);
    static bool HasTrim(TwEmCueSynthWaveform* region);
    static bool IsSameTrim(const TwEmCueSynthWaveformTrimmer* a, const TwEmCueSynthWaveformTrimmer* b);
    // The trimmed range in samples of the region's material (end, then start); zeros without material.
    struct TrimRegion {
        std::int32_t end = 0;
        std::int32_t start = 0;
    };
    static TrimRegion GetTrimRegionInSamples(const TwEmCueSynthWaveformTrimmer* trimmer,
                                             TwEmCueSynthWaveform* region);
    // Following the links from target (links below it, the cues they name, and so on) leads back to
    // source or round any loop. Each object is explored once, so a loop of any length is found.
    static bool IsCueLinkCircular(Pelago2Object* source, Pelago2Object* target);
    // For each direct TRISK (or linked TRISK) of the type: its first graph of the destination with
    // points adds its high (at least 0) to max and its low (at most 0) to min, a single point its value
    // to both. True when a graph was found.
    static bool AccumulateTriskRange(Pelago2Object* object, std::int32_t triskType, std::int32_t destinationType,
                                     float& max, float& min);
    // The outro silence of object's first direct outro-silence parameter; 0 when none.
    static std::uint32_t GetOutroSilenceSamples(const Pelago2Object* object);
    // 24 to 24,000 Hz onto 0 to 1 on a logarithmic scale (the inverse of NormalizedToFrequency).
    static float FrequencyToNormalized(float frequency);
    // The highest pitch object can reach: the pitch, random pitch and pitch TRISK ranges of it and
    // its ancestors up to its cue.
    static float GetMaximumPitch(const Pelago2Object* object);

    // Project side-file paths and edit state come from TwProjectPathRules.

    // --- class attributes (registry look-ups; any thread after start-up) ---

    // The class's TwCategoryDisplayAttribute objects: its own first, then its bases' in listed order.
    static std::vector<const TwAttributes::TwCategoryDisplayAttribute*> GetCategoryDisplayAttributes(
        const ClassTypeInfo& info);
    // The TwCreateAttribute objects registered on the class itself (not its bases): what the create
    // menus offer. Throws "unknown type~!!!! GetClassTypeInfo" for an unregistered class.
    static std::vector<const TwAttributes::TwCreateAttribute*> GetClassAttributes(const TypeKey& typeKey);

    // --- value computations (pure) ---

    // The largest and smallest DestinationValue of the first graph of object with the destination type
    // and at least one child; false (max and min untouched) when there is none.
    static bool GetTriskGraphRange(Pelago2Object* object, std::int32_t destinationType, float& max, float& min);
    // The same over a graph's points; false for a graph without children.
    static bool GetTriskPointRange(Pelago2Object* graph, float& max, float& min);
    // 0 to 1 onto 24 to 24,000 Hz on a logarithmic scale.
    static double NormalizedToFrequency(double value);
    static double FloorToThousandth(double value);
    // The digits of two version texts compared as numbers (mode 1 up to the first ".", mode 2 up to the
    // last, otherwise all): -1, 0 or 1. Digit strings beyond 32 bits compare by their digits.
    static int CompareVersionStrings(std::string a, std::string b, int mode);

    // The sequence length (loops expanded) of the cue an external link names, or its stored
    // ExternalLinkCueLengthMS while the cue cannot be found; 0 for null.
    static double GetExternalLinkCueLength(TwEmCueSynthExternalSynthLink* link);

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
