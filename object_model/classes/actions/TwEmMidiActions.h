#pragma once

#include <cstdint>

#include "object_model/classes/actions/TwEmActionBase.h"

// MIDI message, automation start, and the mixer and selector action bases. The MIDI numbers are plain
// int32 values; no range is enforced here.
// Threads: objects belong to the thread that edits the tree (no locks).

// Sends a MIDI control change (kind MIDIControlChange).
class TwEmActionMIDICC : public TwEmActionBase {
public:
    // Channel 0, controller 0, value 100.
    TwEmActionMIDICC();
    TwEmActionMIDICC(const TwEmActionMIDICC& other);
    TwEmActionMIDICC& operator=(const TwEmActionMIDICC& other);
    ~TwEmActionMIDICC() override;

    VYR_EM_CLASS_IDENTITY(TwEmActionMIDICC)

    // "TargetMIDIChannel".
    const int32_t& GetChannel() const { return channel_; }
    void SetChannel(int32_t channel) { channel_ = channel; }
    const int32_t& GetMIDICC() const { return midiCC_; }
    void SetMIDICC(int32_t controller) { midiCC_ = controller; }
    const int32_t& GetValue() const { return value_; }
    void SetValue(int32_t value) { value_ = value; }

private:
    int32_t channel_ = 0;
    int32_t midiCC_ = 0;
    int32_t value_ = 100;
};

// Sends a MIDI program change (kind MIDIProgramChange).
class TwEmActionMIDIProgramChange : public TwEmActionBase {
public:
    // Channel 0, program 100.
    TwEmActionMIDIProgramChange();
    TwEmActionMIDIProgramChange(const TwEmActionMIDIProgramChange& other);
    TwEmActionMIDIProgramChange& operator=(const TwEmActionMIDIProgramChange& other);
    ~TwEmActionMIDIProgramChange() override;

    VYR_EM_CLASS_IDENTITY(TwEmActionMIDIProgramChange)

    // "TargetMIDIChannel".
    const int32_t& GetChannel() const { return channel_; }
    void SetChannel(int32_t channel) { channel_ = channel; }
    // Program number.
    const int32_t& GetValue() const { return value_; }
    void SetValue(int32_t value) { value_ = value; }

private:
    int32_t channel_ = 0;
    int32_t value_ = 100;
};

// Starts the automation of the target (kind AutomationStart).
class TwEmActionAutomationStart : public TwEmActionBase {
public:
    TwEmActionAutomationStart();
    TwEmActionAutomationStart(const TwEmActionAutomationStart& other);
    TwEmActionAutomationStart& operator=(const TwEmActionAutomationStart& other);
    ~TwEmActionAutomationStart() override;

    VYR_EM_CLASS_IDENTITY(TwEmActionAutomationStart)
};

// Base of the mixer-snapshot action; kind Non, black.
class TwEmActionMixerBase : public TwEmActionBase {
public:
    TwEmActionMixerBase();
    TwEmActionMixerBase(const TwEmActionMixerBase& other);
    TwEmActionMixerBase& operator=(const TwEmActionMixerBase& other);
    ~TwEmActionMixerBase() override;

    VYR_EM_CLASS_IDENTITY(TwEmActionMixerBase)
};

// Base of the global reference label action; kind Non, black.
class TwEmActionSelectorBase : public TwEmActionBase {
public:
    TwEmActionSelectorBase();
    TwEmActionSelectorBase(const TwEmActionSelectorBase& other);
    TwEmActionSelectorBase& operator=(const TwEmActionSelectorBase& other);
    ~TwEmActionSelectorBase() override;

    VYR_EM_CLASS_IDENTITY(TwEmActionSelectorBase)
};
