#include "object_model/fields/midi/MidiAssignMetas.h"

#include <string>
#include <utility>
#include <vector>

#include "object_model/attributes/TwMidiEventAssignAttribute.h"
#include "object_model/classes/midi/TwEmMidiObject.h"
#include "object_model/classes/settings/ListPaneSettings.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using TwAttributes::TwMidiEventAssignAttribute;

namespace {

using C = TwEmMidiObject;
using Members = std::vector<std::pair<int32_t, EnumMember>>;

constexpr int32_t kNoteOn = 144;
constexpr int32_t kControl = 176;
constexpr int32_t kToggle = 2;

// A member with a translated display text, or none when text is null; extra (a record) goes after it.
template <class E>
std::pair<int32_t, EnumMember> Member(const ClassMetaBuilder& meta, int32_t value, const std::string& key,
                                      const char* text, Attribute* extra = nullptr) {
    std::vector<Attribute*> attributes;
    if (text != nullptr) {
        attributes.push_back(meta.DisplayText(text));
    }
    if (extra != nullptr) {
        attributes.push_back(extra);
    }
    return MakeEnumMember(static_cast<E>(value), key.c_str(), std::move(attributes));
}

// A member of an enumeration without display texts.
template <class E>
std::pair<int32_t, EnumMember> TextlessMember(int32_t value, const char* key) {
    return MakeEnumMember(static_cast<E>(value), key);
}

// Eight members of E with the values first to first + 7: member i has the key prefix, i, suffix, the
// display text text(i) and the attribute record(i) after it (none where that is null).
template <class E, class TextOf, class RecordOf>
void AddGroupOfEight(Members& members, const ClassMetaBuilder& meta, int32_t first, const char* prefix,
                     const char* suffix, TextOf text, RecordOf record) {
    for (int32_t i = 0; i < 8; ++i) {
        const std::string key = prefix + std::to_string(i) + suffix;
        members.push_back(Member<E>(meta, first + i, key, text(i).c_str(), record(i)));
    }
}

// The controller types and their default assignments. The eight buses, tracks and TRISK sliders
// share the note numbers 104 - 111 of their begin and end events and the control numbers of their
// main events; the main event's channel tells them apart (0 buses, 1 tracks, 2 sliders).
Members ControllerTypeMembers(const ClassMetaBuilder& meta) {
    using M = C::MidiControllerType;
    using Cat = C::Category;
    using Sub = C::SubCategory;
    constexpr int32_t kMainNumbers[8] = {2, 3, 4, 5, 6, 8, 9, 12};
    constexpr int32_t kBusKinds = 3;      // DspBus | DspSetting
    constexpr int32_t kTrackKinds = 28;   // Cue | Track | SubSynth
    constexpr int32_t kSliderKinds = 32;  // TriskControl
    const auto cat = [](Cat value) { return static_cast<int32_t>(value); };
    const auto sub = [](Sub value) { return static_cast<int32_t>(value); };
    // A volume or slider: begin and end events are the note-on and note-off of the group's note.
    const auto ranged = [&](Cat category, Sub subCategory, int32_t i, int32_t channel, int32_t kinds) {
        return new TwMidiEventAssignAttribute(cat(category), sub(subCategory), 0, kNoteOn, 104 + i, 127, 0,
                                              kNoteOn, 104 + i, 0, channel, kControl, kMainNumbers[i], 127,
                                              kinds);
    };
    // A switch: one control change that toggles.
    const auto toggled = [&](Cat category, Sub subCategory, int32_t channel, int32_t number, int32_t value,
                             int32_t kinds) {
        return new TwMidiEventAssignAttribute(cat(category), sub(subCategory), channel, kControl, number,
                                              value, kToggle, kinds);
    };

    Members members;
    members.push_back(Member<M>(meta, 0, "None", nullptr));
    members.push_back(
        Member<M>(meta, 1, "CurrentCuePlay", "Cue Play", toggled(Cat::TransPort, Sub::None, 0, 45, 0, 0)));
    members.push_back(Member<M>(meta, 2, "CueStop", "Stop", toggled(Cat::TransPort, Sub::None, 0, 46, 0, 0)));
    const auto bus = [](int32_t i) { return "Bus " + std::to_string(i); };
    // The first track of each group is the cue's own track; the others count from 0.
    const auto track = [](int32_t i) {
        return i == 0 ? std::string("Cue Track") : "Track " + std::to_string(i - 1);
    };
    const auto slider = [](int32_t i) { return "Slider " + std::to_string(i); };
    AddGroupOfEight<M>(members, meta, 3, "DspBus", "Volume", bus,
                       [&](int32_t i) { return ranged(Cat::Mixer, Sub::Volume, i, 0, kBusKinds); });
    AddGroupOfEight<M>(members, meta, 11, "DspBus", "Select", bus, [&](int32_t i) {
        return toggled(Cat::Mixer, Sub::Select, 0, 23 + i, 127, kBusKinds);
    });
    AddGroupOfEight<M>(members, meta, 19, "Track", "Volume", track,
                       [&](int32_t i) { return ranged(Cat::Track, Sub::Volume, i, 1, kTrackKinds); });
    AddGroupOfEight<M>(members, meta, 27, "Track", "Mute", track, [&](int32_t i) {
        return toggled(Cat::Track, Sub::Mute, 1, 33 + i, 127, kTrackKinds);
    });
    AddGroupOfEight<M>(members, meta, 35, "Track", "Select", track, [&](int32_t i) {
        return toggled(Cat::Track, Sub::Select, 1, 23 + i, 127, kTrackKinds);
    });
    AddGroupOfEight<M>(members, meta, 43, "TriskControlValue", "", slider,
                       [&](int32_t i) { return ranged(Cat::TRISK, Sub::None, i, 2, kSliderKinds); });
    return members;
}

void RegisterMidiEnumerations(const ClassMetaBuilder& meta) {
    using Cat = C::Category;
    RegisterEnumType<Cat>(
        {Member<Cat>(meta, 0, "None", nullptr), Member<Cat>(meta, 1, "TransPort", "Playback"),
         Member<Cat>(meta, 2, "Mixer", "DSP Bus"), Member<Cat>(meta, 3, "Cue", "Cue"),
         Member<Cat>(meta, 4, "Track", "Track"), Member<Cat>(meta, 5, "TRISK", "TRISK Control"),
         Member<Cat>(meta, 6, "Display", "Display")});

    using Sub = C::SubCategory;
    Members sub;
    sub.push_back(Member<Sub>(meta, 0, "None", nullptr));
    const auto noRecord = [](int32_t) -> Attribute* { return nullptr; };
    AddGroupOfEight<Sub>(
        sub, meta, 1, "Bus", "", [](int32_t i) { return "Bus " + std::to_string(i); }, noRecord);
    sub.push_back(Member<Sub>(meta, 9, "MasterTrack", "Cue"));
    AddGroupOfEight<Sub>(
        sub, meta, 10, "Track", "", [](int32_t i) { return "Track " + std::to_string(i); }, noRecord);
    sub.push_back(Member<Sub>(meta, 18, "Volume", "Volume"));
    sub.push_back(Member<Sub>(meta, 19, "Mute", "Mute"));
    sub.push_back(Member<Sub>(meta, 20, "Select", "Select"));
    RegisterEnumType<Sub>(std::move(sub));

    using A = C::MidiActionType;
    RegisterEnumType<A>(
        {TextlessMember<A>(0, "Direct"), TextlessMember<A>(1, "BeginEnd"), TextlessMember<A>(2, "Toggle")});

    RegisterEnumType<C::MidiControllerType>(ControllerTypeMembers(meta));

    using E = C::MidiEventType;
    RegisterEnumType<E>(
        {Member<E>(meta, 0, "None", nullptr), Member<E>(meta, 128, "NoteOff", "Note Off"),
         Member<E>(meta, 144, "NoteOn", "Note On"), Member<E>(meta, 176, "Control", "Control Change"),
         Member<E>(meta, 192, "Program", "Program Change"), Member<E>(meta, 224, "PitchBend", "Pitch Bend"),
         Member<E>(meta, 240, "System", "SysEx")});

    using V = C::ValueType;
    RegisterEnumType<V>(
        {TextlessMember<V>(0, "Fixed"), TextlessMember<V>(1, "Range"), TextlessMember<V>(2, "Toggle")});

    using K = C::ControllableObjectType;
    RegisterEnumType<K>({TextlessMember<K>(0, "None"), TextlessMember<K>(1, "DspBus"),
                         TextlessMember<K>(2, "DspSetting"), TextlessMember<K>(4, "Cue"),
                         TextlessMember<K>(8, "Track"), TextlessMember<K>(16, "SubSynth"),
                         TextlessMember<K>(32, "TriskControl")});
}

}  // namespace

void RegisterMetaTwEmMidiAssignSettings() {
    auto meta = BeginEmClassMeta<TwEmMidiAssignSettings>("TwEmMidiAssignSettings");
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 190, 100, "MidiAssignSettings"));
    meta.Register();
}

void RegisterMetaTwEmMidiObject() {
    auto meta = BeginEmClassMeta<C>("TwEmMidiObject");
    RegisterMidiEnumerations(meta);
    meta.AddField(Row<&C::GetCanAssign, &C::SetCanAssign>("CanAssign", kStoredAlways));
    meta.AddField(Row<&C::GetAction, &C::SetAction>("Action", kStoredAlways));
    meta.AddField(Row<&C::GetControllerType, &C::SetControllerType>("ControllerType", kStoredAlways));
    meta.AddField(Row<&C::GetTouchSense, &C::SetTouchSense>("TouchSense", kUnstored));
    meta.AddField(Row<&C::GetBeginChannel, &C::SetBeginChannel>("BeginChannel", kStored));
    meta.AddField(Row<&C::GetBeginEventType, &C::SetBeginEventType>("BeginEventType", kStored));
    meta.AddField(Row<&C::GetBeginEventNumber, &C::SetBeginEventNumber>("BeginEventNumber", kStored));
    meta.AddField(Row<&C::GetBeginEventValue, &C::SetBeginEventValue>("BeginEventValue", kStored));
    meta.AddField(Row<&C::GetChannel, &C::SetChannel>("Channel", kStoredAlways));
    meta.AddField(Row<&C::GetEventType, &C::SetEventType>("EventType", kStoredAlways));
    meta.AddField(Row<&C::GetEventNumber, &C::SetEventNumber>("EventNumber", kStored));
    meta.AddField(Row<&C::GetEventValue, &C::SetEventValue>("EventValue", kStoredAlways));
    meta.AddField(Row<&C::GetValueType, &C::SetValueType>("ValueType", kStoredAlways));
    meta.AddField(Row<&C::GetMaximum, &C::SetMaximum>("Maximum", kStoredAlways));
    meta.AddField(Row<&C::GetMinumum, &C::SetMinumum>("Minumum", kStored));
    meta.AddField(Row<&C::GetEndChannel, &C::SetEndChannel>("EndChannel", kStored));
    // Unlike the begin event's type, written whatever its value.
    meta.AddField(Row<&C::GetEndEventType, &C::SetEndEventType>("EndEventType", kStoredAlways));
    meta.AddField(Row<&C::GetEndEventNumber, &C::SetEndEventNumber>("EndEventNumber", kStored));
    meta.AddField(Row<&C::GetEndEventValue, &C::SetEndEventValue>("EndEventValue", kStored));
    meta.AddField(Row<&C::GetControllableObjectType, &C::SetControllableObjectType>("ControllableObjectType",
                                                                                    kUnstored));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 188, 100, "MidiObject"));
    meta.Register();
}

void RegisterMetaTwEmMidiSettings() {
    auto meta = BeginEmClassMeta<TwEmMidiSettings>("TwEmMidiSettings");
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 189, 100, "MidiSettings"));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
