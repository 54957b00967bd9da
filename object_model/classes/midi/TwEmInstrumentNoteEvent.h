#pragma once

#include <cstdint>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/ITwEmOmitable.h"
#include "object_model/classes/base/TwEmBase.h"

// A single note on an instrument plug-in track. Times are milliseconds from the start of the track;
// the note-off time is a time, not a length.
// Threads: GetNoteLengthMs writes its cache only when the value changes (under the shared cache
// lock), so build workers may read an unchanging object concurrently.
class TwEmInstrumentNoteEvent : public TwEmBase, public ITwEmOmitable {
public:
    // Note 64 on channel 1, velocity 127, on at 0 ms, off at 1000 ms.
    TwEmInstrumentNoteEvent();
    TwEmInstrumentNoteEvent(const TwEmInstrumentNoteEvent& other);
    TwEmInstrumentNoteEvent& operator=(const TwEmInstrumentNoteEvent& other);
    ~TwEmInstrumentNoteEvent() override;

    VYR_EM_CLASS_IDENTITY(TwEmInstrumentNoteEvent)
    VYR_EM_CLASS_PREDICATES

    // Note-on time.
    virtual const double& GetDelayTimeMS() const;
    virtual void SetDelayTimeMS(double time);
    // Note-off time minus note-on time (negative when the off lies before the on); kept in a cache.
    virtual double GetNoteLengthMs() const;
    virtual const double& GetNoteOffTimeMs() const;
    void SetNoteOffTimeMs(double time) { noteOffTimeMs_ = time; }

    const int32_t& GetNoteNo() const { return noteNo_; }
    void SetNoteNo(int32_t note) { noteNo_ = note; }
    const int32_t& GetNoteChannel() const { return noteChannel_; }
    void SetNoteChannel(int32_t channel) { noteChannel_ = channel; }
    const int32_t& GetNoteVelocity() const { return noteVelocity_; }
    void SetNoteVelocity(int32_t velocity) { noteVelocity_ = velocity; }
    // True: the note has no note-off.
    const bool& GetWithoutNoteOff() const { return withoutNoteOff_; }
    void SetWithoutNoteOff(bool without) { withoutNoteOff_ = without; }

private:
    double delayTimeMS_ = 0.0;
    mutable double noteLengthMs_ = 0.0;
    double noteOffTimeMs_ = 1000.0;
    int32_t noteNo_ = 64;
    int32_t noteChannel_ = 1;
    int32_t noteVelocity_ = 127;
    bool withoutNoteOff_ = false;
};
