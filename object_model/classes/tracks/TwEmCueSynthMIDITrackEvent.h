#pragma once

#include <cstdint>
#include <string>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/cues/TwEmCueSynth.h"

// An event under a MIDI track: carries its track's MIDI channel and answers the path of the MIDI file
// of the cue it lies in.
// Threads: GetMidiPath keeps the path in a member, written only when it changes (under the shared
// cache lock), so build workers may read an unchanging tree concurrently.
class TwEmCueSynthMIDITrackEvent : public TwEmCueSynth {
public:
    // Channel 0, empty path.
    TwEmCueSynthMIDITrackEvent();
    TwEmCueSynthMIDITrackEvent(const TwEmCueSynthMIDITrackEvent& other);
    TwEmCueSynthMIDITrackEvent& operator=(const TwEmCueSynthMIDITrackEvent& other);
    ~TwEmCueSynthMIDITrackEvent() override;

    VYR_EM_CLASS_IDENTITY(TwEmCueSynthMIDITrackEvent)
    VYR_EM_CLASS_PREDICATES

    const int32_t& GetMidiChannel() const { return midiChannel_; }
    void SetMidiChannel(int32_t channel) { midiChannel_ = channel; }
    // The "MidiPath" of the MIDI material linked by the nearest enclosing cue; empty outside a cue or
    // when the cue links no MIDI material. Recomputed on every call (a stored path is replaced); the
    // reference stays valid until the next call.
    const std::string& GetMidiPath() const;
    void SetMidiPath(std::string path);

private:
    int32_t midiChannel_ = 0;
    mutable std::string midiPath_;
};
