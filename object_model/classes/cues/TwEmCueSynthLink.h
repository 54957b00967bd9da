#pragma once

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/cues/TwEmCueSynthLinkBase.h"

class TwEmCueSynthCue;

// An item inside a cue that plays another cue of the project. The linked cue belongs to its own cue
// sheet: the link only refers to it, and copies refer to the same cue.
// Threads: objects belong to the thread that edits the tree (no locks).
class TwEmCueSynthLink : public TwEmCueSynthLinkBase {
public:
    // No linked cue; synth type SynthLink.
    TwEmCueSynthLink();
    TwEmCueSynthLink(const TwEmCueSynthLink& other);
    TwEmCueSynthLink& operator=(const TwEmCueSynthLink& other);
    ~TwEmCueSynthLink() override;

    VYR_EM_CLASS_IDENTITY(TwEmCueSynthLink)

    // SynthLink (12), whatever the inherited setter stored.
    const SynthType& GetSynthType() const override;

    // "LinkCueSynth": stored without check or notification.
    TwEmCueSynthCue* const& GetLinkCueSynth() const { return linkCueSynth_; }
    void SetLinkCueSynth(TwEmCueSynthCue* cue) { linkCueSynth_ = cue; }

private:
    SynthType linkSynthType_ = SynthType::SynthLink;
    TwEmCueSynthCue* linkCueSynth_ = nullptr;
};
