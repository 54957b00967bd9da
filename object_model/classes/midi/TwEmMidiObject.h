#pragma once

#include <cstdint>

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/TypeKey.h"

// MIDI controller assignments that drive tool actions. Kept in a file of their own, apart from the
// project; so both classes derive from Pelago2Object directly (no unique id, comment or predicates).

// Root of a set of assignments; its children are TwEmMidiObject objects.
class TwEmMidiAssignSettings : public Vyrco::Pelago::Pelago2Object {
public:
    TwEmMidiAssignSettings();
    TwEmMidiAssignSettings(const TwEmMidiAssignSettings& other);
    TwEmMidiAssignSettings& operator=(const TwEmMidiAssignSettings& other);
    ~TwEmMidiAssignSettings() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmMidiAssignSettings".
    const char* GetTypeName() const override;
    // A detached copy of the values; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise copies the values, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "MidiAssignSettings".
    static const char* StaticBaseName();
    static Vyrco::Pelago::Pelago2Object* Create();
};

// One assignment: which MIDI message (channel, event type, number, value) triggers which tool action,
// and how the message's value is read.
class TwEmMidiObject : public Vyrco::Pelago::Pelago2Object {
public:
    // How the default assignment records group the controller types (no field holds these).
    enum class Category : std::int32_t {
        None = 0,
        TransPort = 1,
        Mixer = 2,
        Cue = 3,
        Track = 4,
        TRISK = 5,
        Display = 6
    };
    // 1 + n: Bus n; 10 + n: Track n (n = 0 … 7).
    enum class SubCategory : std::int32_t {
        None = 0,
        Bus0 = 1,
        MasterTrack = 9,
        Track0 = 10,
        Volume = 18,
        Mute = 19,
        Select = 20,
    };
    enum class MidiActionType : std::int32_t { Direct = 0, BeginEnd = 1, Toggle = 2 };
    // 3 + n: DspBus n volume; 11 + n: DspBus n select; 19 + n: Track n volume; 27 + n: Track n mute;
    // 35 + n: Track n select; 43 + n: TRISK control value n (n = 0 … 7).
    enum class MidiControllerType : std::int32_t {
        None = 0,
        CurrentCuePlay = 1,
        CueStop = 2,
        DspBus0Volume = 3,
        DspBus0Select = 11,
        Track0Volume = 19,
        Track0Mute = 27,
        Track0Select = 35,
        TriskControlValue0 = 43,
        TriskControlValue7 = 50,
    };
    enum class MidiEventType : std::int32_t {
        None = 0,
        NoteOff = 128,
        NoteOn = 144,
        Control = 176,
        Program = 192,
        PitchBend = 224,
        System = 240,
    };
    enum class ValueType : std::int32_t { Fixed = 0, Range = 1, Toggle = 2 };
    enum class ControllableObjectType : std::int32_t {
        None = 0,
        DspBus = 1,
        DspSetting = 2,
        Cue = 4,
        Track = 8,
        SubSynth = 16,
        TriskControl = 32,
    };

    // Assignable, Direct, Track0Volume, control-change messages on channel 0.
    TwEmMidiObject();
    TwEmMidiObject(const TwEmMidiObject& other);
    TwEmMidiObject& operator=(const TwEmMidiObject& other);
    ~TwEmMidiObject() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmMidiObject".
    const char* GetTypeName() const override;
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "MidiObject".
    static const char* StaticBaseName();
    static Vyrco::Pelago::Pelago2Object* Create();

#define VYR_MIDI_ACCESSORS(Type, Name, member) \
    const Type& Get##Name() const {            \
        return member;                         \
    }                                          \
    void Set##Name(Type value) {               \
        member = value;                        \
    }
    VYR_MIDI_ACCESSORS(bool, CanAssign, canAssign_)
    VYR_MIDI_ACCESSORS(MidiActionType, Action, action_)
    VYR_MIDI_ACCESSORS(MidiControllerType, ControllerType, controllerType_)
    VYR_MIDI_ACCESSORS(bool, TouchSense, touchSense_)
    VYR_MIDI_ACCESSORS(std::int32_t, BeginChannel, beginChannel_)
    VYR_MIDI_ACCESSORS(MidiEventType, BeginEventType, beginEventType_)
    VYR_MIDI_ACCESSORS(std::int32_t, BeginEventNumber, beginEventNumber_)
    VYR_MIDI_ACCESSORS(std::int32_t, BeginEventValue, beginEventValue_)
    VYR_MIDI_ACCESSORS(std::int32_t, Channel, channel_)
    VYR_MIDI_ACCESSORS(MidiEventType, EventType, eventType_)
    VYR_MIDI_ACCESSORS(std::int32_t, EventNumber, eventNumber_)
    VYR_MIDI_ACCESSORS(std::int32_t, EventValue, eventValue_)
    VYR_MIDI_ACCESSORS(ValueType, ValueType, valueType_)
    VYR_MIDI_ACCESSORS(std::int32_t, Maximum, maximum_)
    VYR_MIDI_ACCESSORS(std::int32_t, Minumum, minumum_)
    VYR_MIDI_ACCESSORS(std::int32_t, EndChannel, endChannel_)
    VYR_MIDI_ACCESSORS(MidiEventType, EndEventType, endEventType_)
    VYR_MIDI_ACCESSORS(std::int32_t, EndEventNumber, endEventNumber_)
    VYR_MIDI_ACCESSORS(std::int32_t, EndEventValue, endEventValue_)
    VYR_MIDI_ACCESSORS(ControllableObjectType, ControllableObjectType, controllableObjectType_)
#undef VYR_MIDI_ACCESSORS

private:
    bool canAssign_ = true;
    MidiActionType action_ = MidiActionType::Direct;
    MidiControllerType controllerType_ = MidiControllerType::Track0Volume;
    bool touchSense_ = false;
    std::int32_t beginChannel_ = 0;
    MidiEventType beginEventType_ = MidiEventType::Control;
    std::int32_t beginEventNumber_ = 0;
    std::int32_t beginEventValue_ = 0;
    std::int32_t channel_ = 0;
    MidiEventType eventType_ = MidiEventType::Control;
    std::int32_t eventNumber_ = 0;
    std::int32_t eventValue_ = 0;
    ValueType valueType_ = ValueType::Fixed;
    std::int32_t maximum_ = 0;
    std::int32_t minumum_ = 0;
    std::int32_t endChannel_ = 0;
    MidiEventType endEventType_ = MidiEventType::Control;
    std::int32_t endEventNumber_ = 0;
    std::int32_t endEventValue_ = 0;
    ControllableObjectType controllableObjectType_ = ControllableObjectType::None;
};

// After an event-type change: a Range assignment whose minimum equals its maximum gets the full range
// of its end message (16383 for pitch bend, else 127) as maximum. Otherwise nothing changes.
void AdjustMidiRangeMaximum(TwEmMidiObject& object);
// After an event-type change: a maximum of 128 or more is lowered to 127 unless the event is a pitch
// bend (whose values reach 16383).
void ClampMidiMaximum(TwEmMidiObject& object);
