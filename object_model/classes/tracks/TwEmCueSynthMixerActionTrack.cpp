#include "object_model/classes/tracks/TwEmCueSynthMixerActionTrack.h"

#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"

TwEmCueSynthMixerActionTrack::TwEmCueSynthMixerActionTrack() = default;
TwEmCueSynthMixerActionTrack::TwEmCueSynthMixerActionTrack(const TwEmCueSynthMixerActionTrack& other) =
    default;
TwEmCueSynthMixerActionTrack& TwEmCueSynthMixerActionTrack::operator=(
    const TwEmCueSynthMixerActionTrack& other) = default;
TwEmCueSynthMixerActionTrack::~TwEmCueSynthMixerActionTrack() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmCueSynthMixerActionTrack, "MixerActionTrack")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmCueSynthMixerActionTrack, true, true, true, true)

const TwEmCueSynth::SynthType& TwEmCueSynthMixerActionTrack::GetSynthType() const {
    return synthType_;
}

const std::string& TwEmCueSynthMixerActionTrack::GetTargetName() const {
    std::string name;
    if (targetObject_ != nullptr) {
        const std::string& full = targetObject_->GetName();
        // A placeholder stands for another object by its path: show only the last element.
        name = !full.empty() && full.front() == '/' ? full.substr(full.rfind('/') + 1) : full;
    }
    return StoreIfChanged(targetName_, std::move(name));
}
