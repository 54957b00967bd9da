#include <gtest/gtest.h>

#include <memory>

#include "object_model/classes/midi/TwEmMidiObject.h"

using namespace Vyrco::Pelago;

namespace {

using Event = TwEmMidiObject::MidiEventType;

TEST(TwEmMidiObjectTest, NewAssignmentListensForControlChangesOnChannel0) {
    TwEmMidiObject object;
    EXPECT_TRUE(object.GetCanAssign());
    EXPECT_EQ(object.GetControllerType(), TwEmMidiObject::MidiControllerType::Track0Volume);
    EXPECT_EQ(object.GetEventType(), Event::Control);
    EXPECT_EQ(object.GetBeginEventType(), Event::Control);
    EXPECT_EQ(object.GetEndEventType(), Event::Control);
    EXPECT_EQ(object.GetChannel(), 0);
    EXPECT_STREQ(object.GetTypeName(), "Vyrco.VyrTonweave.TwCore.TwEmMidiObject");
    EXPECT_STREQ(TwEmMidiAssignSettings::StaticBaseName(), "MidiAssignSettings");
}

TEST(TwEmMidiObjectTest, RangeMaximumFollowsTheEndMessage) {
    struct Case {
        TwEmMidiObject::ValueType valueType;
        int minimum, maximum;
        Event endEvent;
        int expected;
    };
    const Case cases[] = {
        {TwEmMidiObject::ValueType::Range, 0, 0, Event::PitchBend, 16383},
        {TwEmMidiObject::ValueType::Range, 0, 0, Event::Control, 127},
        {TwEmMidiObject::ValueType::Range, 0, 64, Event::PitchBend, 64},
        {TwEmMidiObject::ValueType::Fixed, 0, 0, Event::PitchBend, 0},
    };
    for (const Case& c : cases) {
        TwEmMidiObject object;
        object.SetValueType(c.valueType);
        object.SetMinumum(c.minimum);
        object.SetMaximum(c.maximum);
        object.SetEndEventType(c.endEvent);
        AdjustMidiRangeMaximum(object);
        EXPECT_EQ(object.GetMaximum(), c.expected);
    }
}

TEST(TwEmMidiObjectTest, MaximumClampedUnlessPitchBend) {
    TwEmMidiObject object;
    object.SetMaximum(16383);
    object.SetEventType(Event::PitchBend);
    ClampMidiMaximum(object);
    EXPECT_EQ(object.GetMaximum(), 16383);
    object.SetEventType(Event::NoteOn);
    ClampMidiMaximum(object);
    EXPECT_EQ(object.GetMaximum(), 127);
    object.SetMaximum(100);
    ClampMidiMaximum(object);
    EXPECT_EQ(object.GetMaximum(), 100);
}

TEST(TwEmMidiObjectTest, CopiesAcrossClassesAreRefused) {
    TwEmMidiAssignSettings settings;
    TwEmMidiObject object;
    object.SetChannel(5);
    EXPECT_FALSE(object.CopyValuesFrom(&settings));
    EXPECT_FALSE(settings.CopyValuesFrom(&object));
    EXPECT_FALSE(object.CopyValuesFrom(nullptr));
    EXPECT_EQ(object.GetChannel(), 5);

    TwEmMidiObject target;
    EXPECT_TRUE(target.CopyValuesFrom(&object));
    EXPECT_EQ(target.GetChannel(), 5);
    std::unique_ptr<Pelago2Object> clone(object.CreateCopy());
    auto* copy = dynamic_cast<TwEmMidiObject*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetChannel(), 5);
}

}  // namespace

#include "object_model/classes/midi/TwEmMIDI.h"

namespace {

TEST(TwEmMIDITest, PathAndMaterialDefaults) {
    TwEmMIDI midi;
    TwEmMaterial material;
    EXPECT_TRUE(midi.GetMidiPath().empty());
    EXPECT_EQ(midi.GetEncodeType(), material.GetEncodeType());
    EXPECT_EQ(midi.GetStreamType(), material.GetStreamType());
    midi.SetMidiPath("songs/a.mid");
    midi.SetMidiPath(midi.GetMidiPath());
    EXPECT_EQ(midi.GetMidiPath(), "songs/a.mid");
    midi.SetTomCreated(true);
    std::unique_ptr<Pelago2Object> clone(midi.CreateCopy());
    auto* copy = dynamic_cast<TwEmMIDI*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetMidiPath(), "songs/a.mid");
    EXPECT_TRUE(copy->GetTomCreated());
    EXPECT_FALSE(midi.CopyValuesFrom(&material));
    EXPECT_FALSE(material.CopyValuesFrom(&midi));
}

}  // namespace
