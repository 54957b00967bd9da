#pragma once

#include <cstdint>
#include <string>

#include "object_model/classes/events/TwEmEventBase.h"

// The markers of a cue's sequence. They differ from their base only in the event type and colour
// they start with and in the few members the callback and loop markers add.

// Makes the runtime report an id and a tag to the game. Type Callback, colour (201, 62, 62, 192).
class TwEmEventCallback : public TwEmEventBase {
public:
    TwEmEventCallback();
    TwEmEventCallback(const TwEmEventCallback& other);
    TwEmEventCallback& operator=(const TwEmEventCallback& other);
    ~TwEmEventCallback() override;

    VYR_EM_CLASS_IDENTITY(TwEmEventCallback)
    // May be deleted, moved, copied and renamed.
    VYR_EM_CLASS_PREDICATES

    const std::int32_t& GetCallbackId() const { return callbackId_; }
    void SetCallbackId(std::int32_t value) { callbackId_ = value; }
    const std::string& GetCallbackTag() const { return callbackTag_; }
    void SetCallbackTag(std::string value) { callbackTag_ = std::move(value); }

private:
    std::int32_t callbackId_ = 0;
    std::string callbackTag_;
};

// Repeats the stretch between its start and end time. Type Loop, colour (108, 200, 72, 192), three
// loops, start and end 0.
class TwEmEventLoop : public TwEmEventBase {
public:
    TwEmEventLoop();
    TwEmEventLoop(const TwEmEventLoop& other);
    TwEmEventLoop& operator=(const TwEmEventLoop& other);
    ~TwEmEventLoop() override;

    VYR_EM_CLASS_IDENTITY(TwEmEventLoop)
    VYR_EM_CLASS_PREDICATES

    const std::uint32_t& GetLoopCount() const { return loopCount_; }
    void SetLoopCount(std::uint32_t value) { loopCount_ = value; }
    const bool& GetInfinityLoopFlag() const { return infinityLoopFlag_; }
    void SetInfinityLoopFlag(bool value) { infinityLoopFlag_ = value; }

private:
    std::uint32_t loopCount_ = 3;
    bool infinityLoopFlag_ = false;
};

// Ends the sequence. Type EventEnd, colour (201, 62, 62, 192).
class TwEmEventOff : public TwEmEventBase {
public:
    TwEmEventOff();
    TwEmEventOff(const TwEmEventOff& other);
    TwEmEventOff& operator=(const TwEmEventOff& other);
    ~TwEmEventOff() override;

    VYR_EM_CLASS_IDENTITY(TwEmEventOff)
    VYR_EM_CLASS_PREDICATES
};

// Ends the sequence for the ducking rules only. Type SequenceEndForDucko, colour (225, 212, 64, 192).
class TwEmEventSequenceEndForDucko : public TwEmEventBase {
public:
    TwEmEventSequenceEndForDucko();
    TwEmEventSequenceEndForDucko(const TwEmEventSequenceEndForDucko& other);
    TwEmEventSequenceEndForDucko& operator=(const TwEmEventSequenceEndForDucko& other);
    ~TwEmEventSequenceEndForDucko() override;

    VYR_EM_CLASS_IDENTITY(TwEmEventSequenceEndForDucko)
    VYR_EM_CLASS_PREDICATES
};
