#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/attributes/TwMidiEventAssignAttribute.h"
#include "object_model/classes/midi/TwEmInstrumentNoteEvent.h"
#include "object_model/classes/midi/TwEmMidiObject.h"
#include "object_model/classes/settings/ListPaneSettings.h"
#include "object_model/fields/materials/tests/DescribedClassChecks.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwMidiEventAssignAttribute;
using M = TwEmMidiObject;

constexpr const char* kMidiObject = "Vyrco.VyrTonweave.TwCore.TwEmMidiObject";
constexpr const char* kAssignSettings = "Vyrco.VyrTonweave.TwCore.TwEmMidiAssignSettings";
constexpr const char* kNoteEvent = "Vyrco.VyrTonweave.TwCore.TwEmInstrumentNoteEvent";

using MidiAssignMetasTest = FullMetaFixture;

// The default assignment record of a controller type, or null.
const TwMidiEventAssignAttribute* RecordOf(int32_t controller) {
    const EnumMember* member = FindEnumMember(TypeKeyOf<M::MidiControllerType>(), controller);
    if (member == nullptr) {
        return nullptr;
    }
    for (const Attribute* attribute : member->attributes) {
        if (attribute->GetTypeKey() == TwMidiEventAssignAttribute::StaticTypeKey()) {
            return static_cast<const TwMidiEventAssignAttribute*>(attribute);
        }
    }
    return nullptr;
}

TEST_F(MidiAssignMetasTest, MidiObjectFieldTableHasNoBaseAndShowsNothing) {
    const ExpectedField rows[] = {
        {"CanAssign", true, false, true},       {"Action", true, false, true},
        {"ControllerType", true, false, true},  {"TouchSense", false, false, true},
        {"BeginChannel", true, true, true},     {"BeginEventType", true, true, true},
        {"BeginEventNumber", true, true, true}, {"BeginEventValue", true, true, true},
        {"Channel", true, false, true},         {"EventType", true, false, true},
        {"EventNumber", true, true, true},      {"EventValue", true, false, true},
        {"ValueType", true, false, true},       {"Maximum", true, false, true},
        {"Minumum", true, true, true},          {"EndChannel", true, true, true},
        {"EndEventType", true, false, true},    {"EndEventNumber", true, true, true},
        {"EndEventValue", true, true, true},    {"ControllableObjectType", false, false, true},
    };
    ExpectOwnFields(M::StaticType(), rows);
    const ClassTypeInfo& info = GetClassTypeInfo(M::StaticType());
    EXPECT_TRUE(info.GetBases().empty());
    EXPECT_FALSE(info.IsDerivedFrom(TwEmBase::StaticType()));
    for (const TypeKey& key : {TwEmMidiAssignSettings::StaticType(), TwEmMidiSettings::StaticType()}) {
        EXPECT_EQ(GetClassTypeInfo(key).GetFieldCount(), 0u);
        EXPECT_FALSE(IsDerivedFrom(key, TwEmBase::StaticType()));
    }
}

TEST_F(MidiAssignMetasTest, FreshObjectWritesExactlyItsAlwaysStoredFields) {
    auto object = NewObject<M>(kMidiObject);
    ASSERT_NE(object, nullptr);
    const std::vector<std::string> always = {"CanAssign", "Action",    "ControllerType",
                                             "Channel",   "EventType", "EventValue",
                                             "ValueType", "Maximum",   "EndEventType"};
    const ClassTypeInfo& info = GetClassTypeInfo(object->GetTypeKey());
    std::string xml = WriteXml(object.get());
    for (const std::string& key : info.GetFieldNames(false)) {
        const bool expected = std::find(always.begin(), always.end(), key) != always.end();
        EXPECT_EQ(WritesKey(xml, key), expected) << key << "\n" << xml;
    }
    EXPECT_NE(xml.find(" ControllerType=\"Track0Volume\""), std::string::npos) << xml;
    EXPECT_NE(xml.find(" EndEventType=\"Control\""), std::string::npos) << xml;

    object->SetTouchSense(true);
    object->SetControllableObjectType(M::ControllableObjectType::Cue);
    xml = WriteXml(object.get());
    EXPECT_FALSE(WritesKey(xml, "TouchSense")) << xml;
    EXPECT_FALSE(WritesKey(xml, "ControllableObjectType")) << xml;
    object->SetBeginChannel(1);
    object->SetMinumum(-5);
    xml = WriteXml(object.get());
    EXPECT_NE(xml.find(" BeginChannel=\"1\""), std::string::npos) << xml;
    EXPECT_NE(xml.find(" Minumum=\"-5\""), std::string::npos) << xml;
}

TEST_F(MidiAssignMetasTest, AssignmentSetKeepsItsChildrenInOrderThroughAFile) {
    auto set = ObjectPtr(CreateByName(kAssignSettings).release());
    ASSERT_NE(dynamic_cast<TwEmMidiAssignSettings*>(set.get()), nullptr);
    set->SetName("MidiAssignSettings");
    const char* names[] = {"DspBus3Volume", "Track0Mute", "CueStop"};
    const M::MidiControllerType types[] = {static_cast<M::MidiControllerType>(6),
                                           M::MidiControllerType::Track0Mute,
                                           static_cast<M::MidiControllerType>(2)};
    for (int i = 0; i < 3; ++i) {
        auto* child = new M();
        child->SetName(names[i]);
        child->SetControllerType(types[i]);
        ASSERT_TRUE(Pelago2Object::AppendChildLink(set.get(), child));
    }
    const std::string xml = WriteXml(set.get());
    const ReadBack read = ReadXml(xml);
    ASSERT_NE(dynamic_cast<TwEmMidiAssignSettings*>(read.object), nullptr) << xml;
    EXPECT_EQ(read.object->GetName(), "MidiAssignSettings");
    const Pelago2Object* child = read.object->GetFirstChild();
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(child, nullptr) << i;
        const auto* midi = dynamic_cast<const M*>(child);
        ASSERT_NE(midi, nullptr) << i;
        EXPECT_EQ(midi->GetName(), names[i]);
        EXPECT_EQ(midi->GetControllerType(), types[i]);
        child = child->GetNext();
    }
    EXPECT_EQ(child, nullptr);
}

// A controller type's key, display text and record: category, sub-category, action, main event
// (channel, type, number, value, value type, maximum, minimum), the begin event's number and type,
// object kinds.
struct ControllerCase {
    int32_t value;
    const char* key;
    const char* text;
    int32_t category, subCategory, action;
    int32_t channel, eventType, number, eventValue, valueType, maximum;
    int32_t beginType, beginNumber, beginValue, endValue;
    int32_t kinds;
};

const ControllerCase kControllers[] = {
    {1, "CurrentCuePlay", "Cue Play", 1, 0, 2, 0, 176, 45, 0, 2, 127, 176, 0, 0, 0, 0},
    {2, "CueStop", "Stop", 1, 0, 2, 0, 176, 46, 0, 2, 127, 176, 0, 0, 0, 0},
    {3, "DspBus0Volume", "Bus 0", 2, 18, 0, 0, 176, 2, 127, 1, 127, 144, 104, 127, 0, 3},
    {10, "DspBus7Volume", "Bus 7", 2, 18, 0, 0, 176, 12, 127, 1, 127, 144, 111, 127, 0, 3},
    {11, "DspBus0Select", "Bus 0", 2, 20, 2, 0, 176, 23, 127, 2, 127, 176, 0, 0, 0, 3},
    {18, "DspBus7Select", "Bus 7", 2, 20, 2, 0, 176, 30, 127, 2, 127, 176, 0, 0, 0, 3},
    {19, "Track0Volume", "Cue Track", 4, 18, 0, 1, 176, 2, 127, 1, 127, 144, 104, 127, 0, 28},
    {20, "Track1Volume", "Track 0", 4, 18, 0, 1, 176, 3, 127, 1, 127, 144, 105, 127, 0, 28},
    {26, "Track7Volume", "Track 6", 4, 18, 0, 1, 176, 12, 127, 1, 127, 144, 111, 127, 0, 28},
    {27, "Track0Mute", "Cue Track", 4, 19, 2, 1, 176, 33, 127, 2, 127, 176, 0, 0, 0, 28},
    {34, "Track7Mute", "Track 6", 4, 19, 2, 1, 176, 40, 127, 2, 127, 176, 0, 0, 0, 28},
    {35, "Track0Select", "Cue Track", 4, 20, 2, 1, 176, 23, 127, 2, 127, 176, 0, 0, 0, 28},
    {42, "Track7Select", "Track 6", 4, 20, 2, 1, 176, 30, 127, 2, 127, 176, 0, 0, 0, 28},
    {43, "TriskControlValue0", "Slider 0", 5, 0, 0, 2, 176, 2, 127, 1, 127, 144, 104, 127, 0, 32},
    {48, "TriskControlValue5", "Slider 5", 5, 0, 0, 2, 176, 8, 127, 1, 127, 144, 109, 127, 0, 32},
    {50, "TriskControlValue7", "Slider 7", 5, 0, 0, 2, 176, 12, 127, 1, 127, 144, 111, 127, 0, 32},
};

class MidiControllerRecordTest : public FullMetaFixture,
                                 public ::testing::WithParamInterface<ControllerCase> {};

TEST_P(MidiControllerRecordTest, CarriesItsDisplayTextAndDefaultAssignment) {
    const ControllerCase& c = GetParam();
    const TypeKey& types = TypeKeyOf<M::MidiControllerType>();
    const EnumMember* member = FindEnumMember(types, c.value);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->name, c.key);
    EXPECT_EQ(ModelChecks::MemberText(types, c.value), c.text);
    // The text first, the record after it.
    ASSERT_EQ(member->attributes.size(), 2u);
    EXPECT_EQ(member->attributes[0], FindMemberText(types, c.value));
    const TwMidiEventAssignAttribute* record = RecordOf(c.value);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetFirst(), c.category);
    EXPECT_EQ(record->GetSecond(), c.subCategory);
    EXPECT_EQ(record->GetThird(), c.action);
    EXPECT_EQ(record->GetMask(), c.kinds);
    const auto& begin = record->GetEvents()[0];
    const auto& end = record->GetEvents()[1];
    const auto& main = record->GetEvents()[2];
    EXPECT_EQ(main.number, c.channel);
    EXPECT_EQ(main.status, c.eventType);
    EXPECT_EQ(main.data1, c.number);
    EXPECT_EQ(main.data2, c.eventValue);
    EXPECT_EQ(main.mode, c.valueType);
    EXPECT_EQ(main.maximum, c.maximum);
    EXPECT_EQ(main.minimum, 0);
    EXPECT_EQ(begin.status, c.beginType);
    EXPECT_EQ(begin.data1, c.beginNumber);
    EXPECT_EQ(begin.data2, c.beginValue);
    EXPECT_EQ(end.status, c.beginType);
    EXPECT_EQ(end.data1, c.beginNumber);
    EXPECT_EQ(end.data2, c.endValue);
    EXPECT_EQ(begin.number, 0);
    EXPECT_EQ(end.number, 0);
}

INSTANTIATE_TEST_SUITE_P(Fields, MidiControllerRecordTest, ::testing::ValuesIn(kControllers),
                         [](const ::testing::TestParamInfo<ControllerCase>& info) {
                             return std::string(info.param.key);
                         });

TEST_F(MidiAssignMetasTest, EveryControllerButNoneHasARecord) {
    EXPECT_EQ(RecordOf(0), nullptr);
    EXPECT_EQ(ModelChecks::MemberText(TypeKeyOf<M::MidiControllerType>(), 0), "<none>");
    for (int32_t value = 1; value <= 50; ++value) {
        EXPECT_NE(RecordOf(value), nullptr) << value;
    }
    EXPECT_EQ(FindEnumMember(TypeKeyOf<M::MidiControllerType>(), 51), nullptr);
}

// One enumeration member: its key and display text ("<none>" for none).
struct MemberCase {
    const TypeKey& (*key)();
    int32_t value;
    const char* name;
    const char* text;
};

const MemberCase kMembers[] = {
    {&TypeKeyOf<M::Category>, 0, "None", "<none>"},
    {&TypeKeyOf<M::Category>, 1, "TransPort", "Playback"},
    {&TypeKeyOf<M::Category>, 2, "Mixer", "DSP Bus"},
    {&TypeKeyOf<M::Category>, 5, "TRISK", "TRISK Control"},
    {&TypeKeyOf<M::Category>, 6, "Display", "Display"},
    {&TypeKeyOf<M::SubCategory>, 0, "None", "<none>"},
    {&TypeKeyOf<M::SubCategory>, 1, "Bus0", "Bus 0"},
    {&TypeKeyOf<M::SubCategory>, 8, "Bus7", "Bus 7"},
    {&TypeKeyOf<M::SubCategory>, 9, "MasterTrack", "Cue"},
    {&TypeKeyOf<M::SubCategory>, 10, "Track0", "Track 0"},
    {&TypeKeyOf<M::SubCategory>, 17, "Track7", "Track 7"},
    {&TypeKeyOf<M::SubCategory>, 20, "Select", "Select"},
    {&TypeKeyOf<M::MidiActionType>, 1, "BeginEnd", "<none>"},
    {&TypeKeyOf<M::MidiEventType>, 0, "None", "<none>"},
    {&TypeKeyOf<M::MidiEventType>, 128, "NoteOff", "Note Off"},
    {&TypeKeyOf<M::MidiEventType>, 176, "Control", "Control Change"},
    {&TypeKeyOf<M::MidiEventType>, 224, "PitchBend", "Pitch Bend"},
    {&TypeKeyOf<M::MidiEventType>, 240, "System", "SysEx"},
    {&TypeKeyOf<M::ValueType>, 2, "Toggle", "<none>"},
    {&TypeKeyOf<M::ControllableObjectType>, 16, "SubSynth", "<none>"},
    {&TypeKeyOf<M::ControllableObjectType>, 32, "TriskControl", "<none>"},
};

TEST_F(MidiAssignMetasTest, EnumerationMembersAndTheirTexts) {
    for (const MemberCase& c : kMembers) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.value));
        const EnumMember* member = FindEnumMember(c.key(), c.value);
        ASSERT_NE(member, nullptr);
        EXPECT_EQ(member->name, c.name);
        EXPECT_EQ(ModelChecks::MemberText(c.key(), c.value), c.text);
    }
    // Values between the event kinds are no members.
    EXPECT_EQ(FindEnumMember(TypeKeyOf<M::MidiEventType>(), 1), nullptr);
    EXPECT_EQ(FindEnumMember(TypeKeyOf<M::ControllableObjectType>(), 3), nullptr);
}

TEST_F(MidiAssignMetasTest, NoteEventFieldTable) {
    const ExpectedField rows[] = {
        {"DelayTimeMS", true, true, true, 55, 10, 100, 87, "Start Time",
         "Start Time of Action (0 - 3600000 [msec])"},
        {"NoteOffTimeMs", true, true, true, 55, 20, 100, 87, "End Time",
         "End Time of Action (0 - 3600000 [msec])"},
        {"NoteNo", true, true, true, 55, 30, 100, 27, "Note No.", "Note Number"},
        {"NoteChannel", true, true, true, 55, 40, 100, 27, "Note Ch.", "Note Channel"},
        {"NoteVelocity", true, true, true, 55, 50, 100, 27, "Note Vel.", "Note Velocity"},
        {"WithoutNoteOff", true, true, true, 55, 60, 100, 8, "Without Note Off",
         "Does not output note-off events. It will continue to sounds until the cue stops."},
    };
    ExpectOwnFields(TwEmInstrumentNoteEvent::StaticType(), rows);
    // The omitable interface is implemented but not listed, so its field is not offered.
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmInstrumentNoteEvent::StaticType());
    EXPECT_FALSE(info.HasField("Omit"));
    EXPECT_FALSE(info.IsDerivedFrom(ITwEmOmitable::StaticType()));
}

TEST_F(MidiAssignMetasTest, NoteEventWritesEachChangedValueAloneAndKeepsItUnchecked) {
    const std::pair<const char*, const char*> changes[] = {
        {"DelayTimeMS", "250"}, {"NoteOffTimeMs", "100"}, {"NoteNo", "200"},
        {"NoteChannel", "2"},   {"NoteVelocity", "0"},    {"WithoutNoteOff", "True"},
    };
    auto fresh = CreateByName(kNoteEvent);
    ASSERT_NE(fresh, nullptr);
    const ClassTypeInfo& info = GetClassTypeInfo(fresh->GetTypeKey());
    const std::string freshXml = WriteXml(fresh.get());
    for (const auto& [key, text] : changes) {
        EXPECT_FALSE(WritesKey(freshXml, key)) << key << "\n" << freshXml;
    }
    EXPECT_FALSE(WritesKey(freshXml, "Omit")) << freshXml;
    for (const auto& [key, text] : changes) {
        SCOPED_TRACE(key);
        auto event = CreateByName(kNoteEvent);
        ASSERT_TRUE(Pelago2Converter::Convert(event.get(), info.GetField(key), text));
        const std::string xml = WriteXml(event.get());
        for (const auto& [other, ignored] : changes) {
            EXPECT_EQ(WritesKey(xml, other), std::string(other) == key) << other << "\n" << xml;
        }
        // No range check, and an end before the start is kept as it is.
        const ReadBack read = ReadXml(xml);
        ASSERT_NE(read.object, nullptr);
        EXPECT_EQ(Pelago2Converter::ToString(read.object, info.GetField(key)), text);
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
