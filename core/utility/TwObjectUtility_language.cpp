// Language folders of the material tree and the questions asked of them.
#include "core/utility/ChildObjectSearch.h"
#include "core/utility/TwObjectUtility.h"
#include "object_model/classes/base/ITwEmOmitable.h"
#include "object_model/classes/cues/TwEmCueSynthWaveform.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

constexpr const char* kLanguageRootText = "Language Root";

bool IsFlaggedFolderChain(const Pelago2Object* start) {
    for (const Pelago2Object* current = start; current != nullptr; current = current->GetParent()) {
        const auto* folder = dynamic_cast<const TwEmWaveformFolder*>(current);
        if (folder == nullptr) {
            return false;
        }
        if (folder->GetLanguageUseFlag()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void TwObjectUtility::UpdateLanguageFolderFlags(Pelago2Object* object,
                                                std::vector<TwEmLanguageSetting*> languageSettings) {
    if (object == nullptr) {
        return;
    }
    Pelago2Object* start = nullptr;
    if (dynamic_cast<TwEmWaveformFolder*>(object->GetParent()) != nullptr) {
        start = object->GetParent();
    } else if (dynamic_cast<TwEmWaveformFolder*>(object) != nullptr) {
        start = object;
    } else {
        return;
    }
    const std::vector<TwEmWaveformFolder*> folders = GetChildObjects<TwEmWaveformFolder>(start, true, true);
    for (TwEmWaveformFolder* folder : folders) {
        folder->SetLanguageUseFlag(false);
        folder->SetLanguageInfoString(std::string());
    }
    for (const TwEmLanguageSetting* language : languageSettings) {
        if (language == nullptr || language->GetReferenceFolderName().empty()) {
            continue;
        }
        for (TwEmWaveformFolder* folder : folders) {
            if (folder->GetName() != language->GetReferenceFolderName()) {
                continue;
            }
            folder->SetLanguageUseFlag(true);
            folder->SetLanguageInfoString(language->GetName());
            auto* parent = dynamic_cast<TwEmWaveformFolder*>(folder->GetParent());
            if (parent != nullptr && !parent->GetLanguageUseFlag()) {
                parent->SetLanguageUseFlag(true);
                if (parent->GetLanguageInfoString().empty()) {
                    parent->SetLanguageInfoString(kLanguageRootText);
                }
            }
        }
    }
}

bool TwObjectUtility::IsInFlaggedWaveformFolder(const Pelago2Object* object) {
    return object != nullptr && IsFlaggedFolderChain(object->GetParent());
}

bool TwObjectUtility::IsFlaggedOrInFlaggedWaveformFolder(const Pelago2Object* folder) {
    return IsFlaggedFolderChain(folder);
}

bool TwObjectUtility::IsOmittedInTree(const Pelago2Object* object) {
    for (const Pelago2Object* current = object; current != nullptr; current = current->GetParent()) {
        const auto* omitable = dynamic_cast<const ITwEmOmitable*>(current);
        if (omitable != nullptr && omitable->GetOmit()) {
            return true;
        }
    }
    return false;
}

bool TwObjectUtility::UsesLanguageMaterials(Pelago2Object* object) {
    for (TwEmCueSynthWaveform* region : GetChildObjects<TwEmCueSynthWaveform>(object, true, false)) {
        if (!IsOmittedInTree(region) && IsInFlaggedWaveformFolder(region->GetLinkWaveform())) {
            return true;
        }
    }
    for (TwEmCueSynthTrack* track : GetChildObjects<TwEmCueSynthTrack>(object, true, false)) {
        if (!IsOmittedInTree(track) && !track->GetLanguageName().empty()) {
            return true;
        }
    }
    return false;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
