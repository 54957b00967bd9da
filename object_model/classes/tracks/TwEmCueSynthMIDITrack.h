#pragma once

#include <cstdint>
#include <string>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"

// A track of a cue that plays the notes of one track of the cue's MIDI file through a sound program.
// The file's track is chosen by MIDI channel and track name, the instrument by bank and program index.
// Threads: objects belong to the thread that edits the tree (no locks).
class TwEmCueSynthMIDITrack : public TwEmCueSynthTrack {
public:
    // Channel -1, no track name, program 0 of bank 0, colour (40, 120, 200) with alpha 200, volume 1,
    // probability 100, switch range 0.5.
    TwEmCueSynthMIDITrack();
    TwEmCueSynthMIDITrack(const TwEmCueSynthMIDITrack& other);
    TwEmCueSynthMIDITrack& operator=(const TwEmCueSynthMIDITrack& other);
    ~TwEmCueSynthMIDITrack() override;

    VYR_EM_CLASS_IDENTITY(TwEmCueSynthMIDITrack)
    VYR_EM_CLASS_PREDICATES

    // MIDITrack (22).
    const SynthType& GetSynthType() const override;
    // The track's own flag (true).
    const bool& GetCanEditColor() const override;

    const int32_t& GetRefSoundProgramBankIndex() const { return refSoundProgramBankIndex_; }
    void SetRefSoundProgramBankIndex(int32_t index) { refSoundProgramBankIndex_ = index; }
    // "MIDIChannel".
    const int32_t& GetMidiChannel() const { return midiChannel_; }
    void SetMidiChannel(int32_t channel) { midiChannel_ = channel; }
    const std::string& GetRefTrackName() const { return refTrackName_; }
    void SetRefTrackName(std::string name) { refTrackName_ = std::move(name); }
    const int32_t& GetRefSoundProgramIndex() const { return refSoundProgramIndex_; }
    void SetRefSoundProgramIndex(int32_t index) { refSoundProgramIndex_ = index; }

private:
    int32_t refSoundProgramBankIndex_ = 0;
    SynthType midiSynthType_ = SynthType::MIDITrack;
    int32_t midiChannel_ = -1;
    bool midiCanEditColor_ = true;
    std::string refTrackName_;
    int32_t refSoundProgramIndex_ = 0;
};
