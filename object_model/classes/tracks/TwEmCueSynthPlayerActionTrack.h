#pragma once

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrackBase.h"

// The action track of a cue that holds player actions. Everything it carries comes from the action
// track base; it always reports synth type 16 ("PlayerActionTrack").
class TwEmCueSynthPlayerActionTrack : public TwEmCueSynthActionTrackBase {
public:
    TwEmCueSynthPlayerActionTrack();
    TwEmCueSynthPlayerActionTrack(const TwEmCueSynthPlayerActionTrack& other);
    TwEmCueSynthPlayerActionTrack& operator=(const TwEmCueSynthPlayerActionTrack& other);
    ~TwEmCueSynthPlayerActionTrack() override;

    VYR_EM_CLASS_IDENTITY(TwEmCueSynthPlayerActionTrack)
    // May be deleted, moved, copied and renamed.
    VYR_EM_CLASS_PREDICATES

    // The class's own synth type, which no setter changes.
    const SynthType& GetSynthType() const override;

private:
    SynthType synthType_ = SynthType::PlayerActionTrack;
};
