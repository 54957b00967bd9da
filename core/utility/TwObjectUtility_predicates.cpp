// Yes-or-no questions about project objects.
#include <array>

#include "core/utility/ChildObjectSearch.h"
#include "core/utility/TwObjectUtility.h"
#include "core/utility/TwSearchObjectUtility.h"
#include "object_framework/objects/Pelago2Utility.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/settings/TwEmEncodeJob.h"
#include "object_model/classes/targets/TwEmTargetConfigs.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettings.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/classes/waveforms/TwEmWaveformSubFolder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

bool IsLockedStreamRoot(const TwEmWaveformSubFolder& folder) {
    return folder.GetStreamQdpRoot() && folder.GetLockEditMaterial();
}

// The exact-type sub-folders from start upwards.
bool HasLockedStreamFolderFrom(const Pelago2Object* start) {
    for (const Pelago2Object* current = start; current != nullptr; current = current->GetParent()) {
        if (IsExactType<TwEmWaveformSubFolder>(current) &&
            IsLockedStreamRoot(*static_cast<const TwEmWaveformSubFolder*>(current))) {
            return true;
        }
    }
    return false;
}

int OwnPanType(const Pelago2Object* object) {
    const auto* voice = dynamic_cast<const TwEmVoiceParam*>(object);
    return voice != nullptr ? static_cast<int>(voice->GetPanType()) : 0;
}

const std::string& LanguageNameOf(const Pelago2Object* object) {
    static const std::string none;
    const auto* synth = dynamic_cast<const TwEmCueSynth*>(object);
    return synth != nullptr ? synth->GetLanguageName() : none;
}

std::string Lowered(const std::string& text) {
    std::string lower;
    Pelago2Utility::ToLower(text, lower);
    return lower;
}

bool ConnectsInteriorLibrary(const TwEmTargetPreviewSettingDefault* preview) {
    const auto* interior = dynamic_cast<const TwEmTargetPreviewSettingInterior*>(preview);
    return interior != nullptr && interior->GetIsConnectInteriorLibrary();
}

}  // namespace

bool TwObjectUtility::IsOmitted(const Pelago2Object* object) {
    return IsOmittedInTree(object);
}

bool TwObjectUtility::IsInLockedStreamQdpFolder(const Pelago2Object* object) {
    return object != nullptr && HasLockedStreamFolderFrom(object->GetParent());
}

bool TwObjectUtility::IsInOrUnderLockedStreamQdpFolder(const Pelago2Object* object) {
    const Pelago2Object* nearest = object;
    while (nearest != nullptr && dynamic_cast<const TwEmWaveformSubFolder*>(nearest) == nullptr) {
        nearest = nearest->GetParent();
    }
    if (nearest == nullptr) {
        return false;
    }
    if (IsLockedStreamRoot(*dynamic_cast<const TwEmWaveformSubFolder*>(nearest))) {
        return true;
    }
    return HasLockedStreamFolderFrom(nearest->GetParent());
}

bool TwObjectUtility::IsMaterialRelatedObject(const Pelago2Object* object) {
    return IsExactType<TwEmWaveformSubFolder>(object) || IsExactType<TwEmWaveform>(object) ||
           IsExactType<TwEmEncodeJob>(object) || dynamic_cast<const TwEmEncodeJobParamBase*>(object) != nullptr;
}

int TwObjectUtility::GetEffectivePanType(const Pelago2Object* object) {
    if (object == nullptr) {
        return 1;
    }
    if (const int own = OwnPanType(object); own != 0) {
        return own;
    }
    const auto* cue = FindAncestorObject<TwEmCueSynthCue>(const_cast<Pelago2Object*>(object), false, true);
    if (cue != nullptr && OwnPanType(cue) != 0) {
        return OwnPanType(cue);
    }
    return 1;
}

bool TwObjectUtility::IsLanguageIncluded(const Pelago2Object* object, const std::string& language) {
    const std::string& names = LanguageNameOf(object);
    std::size_t start = 0;
    while (start <= names.size()) {
        const std::size_t end = std::min(names.find(' ', start), names.size());
        if (end > start && names.compare(start, end - start, language) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

bool TwObjectUtility::IsLanguageSettingIncluded(const Pelago2Object* object, const TwEmLanguageSetting* language) {
    return language != nullptr && IsLanguageIncluded(object, language->GetName());
}

bool TwObjectUtility::IsTrackLanguageEnabled(const Pelago2Object* object, const std::string& language) {
    const Pelago2Object* current = object;
    while (current != nullptr) {
        if (!LanguageNameOf(current).empty() && !IsLanguageIncluded(current, language)) {
            return false;
        }
        const Pelago2Object* parent = current->GetParent();
        if (parent == nullptr || IsExactType<TwEmCueSynthCue>(parent)) {
            return true;
        }
        // A track inside a sub-synth: the track holding that sub-synth must play the language too.
        const Pelago2Object* enclosing = parent->GetParent();
        if (dynamic_cast<const TwEmCueSynthTrack*>(enclosing) == nullptr) {
            return true;
        }
        current = enclosing;
    }
    return true;
}

bool TwObjectUtility::IsNativePlatformTarget(const Pelago2Object* targetConfig) {
    return dynamic_cast<const TwEmTargetConfigPublic*>(targetConfig) == nullptr &&
           dynamic_cast<const TwEmTargetConfigWebGl*>(targetConfig) == nullptr;
}

bool TwObjectUtility::IsNonPublicTarget(const Pelago2Object* targetConfig) {
    return dynamic_cast<const TwEmTargetConfigPublic*>(targetConfig) == nullptr;
}

bool TwObjectUtility::IsConnectInteriorLibraryOfTarget(ComponentManager* manager, TwEmTargetConfigBase* targetConfig) {
    return IsConnectInteriorLibraryOfTarget(manager != nullptr ? manager->GetRootObject() : nullptr, targetConfig);
}

bool TwObjectUtility::IsConnectInteriorLibraryOfTarget(Pelago2Object* root, TwEmTargetConfigBase* targetConfig) {
    const bool pc = IsExactType<TwEmTargetConfigPc>(targetConfig);
    const bool publicTarget = IsExactType<TwEmTargetConfigPublic>(targetConfig);
    if (!pc && !publicTarget) {
        return false;
    }
    TwEmTargetPreviewSettingDefault* preview = TwSearchObjectUtility::GetPreviewSettingOfTargetConfig(
        TwSearchObjectUtility::GetTreeRoot(root), targetConfig);
    const bool rightKind = pc ? dynamic_cast<TwEmTargetPreviewSettingPc*>(preview) != nullptr
                              : dynamic_cast<TwEmTargetPreviewSettingPublic*>(preview) != nullptr;
    if (!rightKind) {
        throw "Invalid Preview Setting";
    }
    return ConnectsInteriorLibrary(preview);
}

bool TwObjectUtility::IsQdpBuildSkipped(const TwEmCueSheet* cueSheet) {
    return cueSheet != nullptr && cueSheet->GetSkipQdpBuild();
}

bool TwObjectUtility::HasRelativeName(const Pelago2Object* object) {
    return object != nullptr && !object->GetName().empty() && object->GetName().front() != '/';
}

bool TwObjectUtility::IsSupportedAudioExtension(const std::string& extension) {
    static const std::array<const char*, 6> kAudio = {"wav", "aif", "aiff", "klq", "klqmx", "zqv"};
    const std::string lower = Lowered(extension);
    for (const char* known : kAudio) {
        if (lower == known) {
            return true;
        }
    }
    return false;
}

bool TwObjectUtility::IsMidiExtension(const std::string& extension) {
    const std::string lower = Lowered(extension);
    return lower == "mid" || lower == "midi";
}

bool TwObjectUtility::IsSupportedMaterialExtension(const std::string& extension) {
    return IsSupportedAudioExtension(extension) || IsMidiExtension(extension);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
