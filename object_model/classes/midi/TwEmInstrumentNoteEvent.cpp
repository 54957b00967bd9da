#include "object_model/classes/midi/TwEmInstrumentNoteEvent.h"

#include "object_model/classes/base/CacheStore.h"

TwEmInstrumentNoteEvent::TwEmInstrumentNoteEvent() = default;
TwEmInstrumentNoteEvent::TwEmInstrumentNoteEvent(const TwEmInstrumentNoteEvent& other) = default;
TwEmInstrumentNoteEvent& TwEmInstrumentNoteEvent::operator=(const TwEmInstrumentNoteEvent& other) = default;
TwEmInstrumentNoteEvent::~TwEmInstrumentNoteEvent() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmInstrumentNoteEvent, "NoteEvent")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmInstrumentNoteEvent, true, false, true, true)

const double& TwEmInstrumentNoteEvent::GetDelayTimeMS() const {
    return delayTimeMS_;
}

void TwEmInstrumentNoteEvent::SetDelayTimeMS(double time) {
    delayTimeMS_ = time;
}

double TwEmInstrumentNoteEvent::GetNoteLengthMs() const {
    return StoreIfChanged(noteLengthMs_, noteOffTimeMs_ - delayTimeMS_);
}

const double& TwEmInstrumentNoteEvent::GetNoteOffTimeMs() const {
    return noteOffTimeMs_;
}
