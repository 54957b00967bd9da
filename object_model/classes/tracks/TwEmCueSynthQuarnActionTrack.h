#pragma once

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrackBase.h"

// The action track of a cue that holds the haptic actions for the haptics plug-ins (effect,
// touch-sense effect and stop actions). Always reports the synth type HapticActionTrack.
// Threads: objects belong to the thread that edits the tree (no locks).
class TwEmCueSynthQuarnActionTrack : public TwEmCueSynthActionTrackBase {
public:
    TwEmCueSynthQuarnActionTrack();
    TwEmCueSynthQuarnActionTrack(const TwEmCueSynthQuarnActionTrack& other);
    TwEmCueSynthQuarnActionTrack& operator=(const TwEmCueSynthQuarnActionTrack& other);
    ~TwEmCueSynthQuarnActionTrack() override;

    VYR_EM_CLASS_IDENTITY(TwEmCueSynthQuarnActionTrack)

    // HapticActionTrack (20), whatever the inherited setter stored.
    const SynthType& GetSynthType() const override;

private:
    SynthType quarnSynthType_ = SynthType::HapticActionTrack;
};
