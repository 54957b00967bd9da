#pragma once

#include <cstdint>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/ITwEmOwnerBlock.h"
#include "object_model/classes/base/TwEmBase.h"

// Common base of the timeline events of a cue or sequence (loop, start, end, callback, the sequence
// end that the ducking rules listen for). Holds the kind, the start and end times, the enable flag,
// the owning block and a colour the views show but do not offer for editing.
//
// A plain TwEmEventBase (made through its own factory entry) has the kind Loop; the concrete kinds
// set theirs in their constructors.
// Threads: objects belong to the thread that edits the tree (no locks).
class TwEmEventBase : public TwEmBase, public ITwEmColor, public ITwEmOwnerBlock {
public:
    enum class EventTypes : int32_t {
        Loop = 0,
        EventStart = 1,
        EventEnd = 2,
        Callback = 3,
        SequenceEndForDucko = 4,
    };

    // Enabled, start and end 0.0, no owner block, opaque black, colour not editable.
    TwEmEventBase();
    TwEmEventBase(const TwEmEventBase& other);
    TwEmEventBase& operator=(const TwEmEventBase& other);
    ~TwEmEventBase() override;

    VYR_EM_CLASS_IDENTITY(TwEmEventBase)
    VYR_EM_CLASS_PREDICATES

    // False: the colour of an event is not offered for editing (the interface's own flag is unused).
    const bool& GetCanEditColor() const override;

    // "EventType" (read-only field); the setter is for the constructors of the kinds.
    virtual const EventTypes& GetEventType() const;
    virtual void SetEventType(EventTypes type);
    // Milliseconds on the timeline.
    virtual const double& GetEventStartTime() const;
    virtual void SetEventStartTime(double time);
    virtual const double& GetEventEndTime() const;
    virtual void SetEventEndTime(double time);
    virtual const bool& GetEventEnableFlag() const;
    virtual void SetEventEnableFlag(bool enable);
    // End minus start (through the virtual getters) for a Loop event, 0.0 for any other kind. Not
    // clamped: an end before the start gives a negative length.
    virtual double GetLoopDuration() const;

private:
    EventTypes eventType_ = EventTypes::Loop;
    bool eventEnableFlag_ = true;
    bool canEditColor_ = false;
    double eventStartTime_ = 0.0;
    double eventEndTime_ = 0.0;
};
