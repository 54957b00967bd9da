#include "object_model/classes/tracks/TwEmCueSynthMIDITrack.h"

using namespace Vyrco::Graphics;

TwEmCueSynthMIDITrack::TwEmCueSynthMIDITrack() {
    SetVolume(1.0f);
    SetPlaybackProbability(100.0f);
    SetCenterVolume(0.0f);
    SetLFEVolume(0.0f);
    SetBusSendExUseFlag0(false);
    SetSwitchRange(0.5f);
    SetObjectColor(VyrColor(200, 40, 120, 200));
    SetTrackMonoFlag(false);
}

TwEmCueSynthMIDITrack::TwEmCueSynthMIDITrack(const TwEmCueSynthMIDITrack& other) = default;
TwEmCueSynthMIDITrack& TwEmCueSynthMIDITrack::operator=(const TwEmCueSynthMIDITrack& other) = default;
TwEmCueSynthMIDITrack::~TwEmCueSynthMIDITrack() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmCueSynthMIDITrack, "MIDITrack")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmCueSynthMIDITrack, true, true, true, true)

const TwEmCueSynth::SynthType& TwEmCueSynthMIDITrack::GetSynthType() const {
    return midiSynthType_;
}

const bool& TwEmCueSynthMIDITrack::GetCanEditColor() const {
    return midiCanEditColor_;
}
