#pragma once

#include <string>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrackBase.h"

class TwEmDspSetting;

// A track of a cue whose actions act on the mixer: its target is a mixer setting (referenced, not
// owned). It always reports synth type 18, which the synth-type enumeration has no member for.
class TwEmCueSynthMixerActionTrack : public TwEmCueSynthActionTrackBase {
public:
    static constexpr SynthType kMixerActionTrackSynthType = static_cast<SynthType>(18);

    // No target.
    TwEmCueSynthMixerActionTrack();
    TwEmCueSynthMixerActionTrack(const TwEmCueSynthMixerActionTrack& other);
    TwEmCueSynthMixerActionTrack& operator=(const TwEmCueSynthMixerActionTrack& other);
    ~TwEmCueSynthMixerActionTrack() override;

    VYR_EM_CLASS_IDENTITY(TwEmCueSynthMixerActionTrack)
    // May be deleted, moved, copied and renamed.
    VYR_EM_CLASS_PREDICATES

    // The class's own synth type (18), which no setter changes.
    const SynthType& GetSynthType() const override;

    TwEmDspSetting* const& GetTargetObject() const { return targetObject_; }
    void SetTargetObject(TwEmDspSetting* target) { targetObject_ = target; }
    // The target's tree name; for a placeholder name (beginning with "/") the part after its last
    // "/". Empty without a target. Recomputed per call; any thread over an unchanging tree.
    const std::string& GetTargetName() const;

private:
    SynthType synthType_ = kMixerActionTrackSynthType;
    TwEmDspSetting* targetObject_ = nullptr;
    mutable std::string targetName_;
};
