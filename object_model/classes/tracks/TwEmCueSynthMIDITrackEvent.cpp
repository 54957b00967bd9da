#include "object_model/classes/tracks/TwEmCueSynthMIDITrackEvent.h"

#include <utility>

#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/midi/TwEmMIDI.h"

using namespace Vyrco::Pelago;

TwEmCueSynthMIDITrackEvent::TwEmCueSynthMIDITrackEvent() = default;
TwEmCueSynthMIDITrackEvent::TwEmCueSynthMIDITrackEvent(const TwEmCueSynthMIDITrackEvent& other) = default;
TwEmCueSynthMIDITrackEvent& TwEmCueSynthMIDITrackEvent::operator=(const TwEmCueSynthMIDITrackEvent& other) =
    default;
TwEmCueSynthMIDITrackEvent::~TwEmCueSynthMIDITrackEvent() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmCueSynthMIDITrackEvent, "MIDITrackEvent")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmCueSynthMIDITrackEvent, true, true, true, true)

const std::string& TwEmCueSynthMIDITrackEvent::GetMidiPath() const {
    std::string path;
    for (const Pelago2Object* ancestor = GetParent(); ancestor != nullptr; ancestor = ancestor->GetParent()) {
        if (const auto* cue = dynamic_cast<const TwEmCueSynthCue*>(ancestor)) {
            if (const TwEmMIDI* midi = cue->GetLinkMidi()) {
                path = midi->GetMidiPath();
            }
            break;
        }
    }
    return StoreIfChanged(midiPath_, std::move(path));
}

void TwEmCueSynthMIDITrackEvent::SetMidiPath(std::string path) {
    std::lock_guard<std::mutex> lock(Pelago2Object::PathCacheMutex());
    midiPath_ = std::move(path);
}
