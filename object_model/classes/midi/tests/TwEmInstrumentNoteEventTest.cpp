#include <gtest/gtest.h>

#include "object_model/classes/midi/TwEmInstrumentNoteEvent.h"

namespace {

TEST(TwEmInstrumentNoteEventTest, Defaults) {
    TwEmInstrumentNoteEvent note;
    EXPECT_EQ(note.GetNoteNo(), 64);
    EXPECT_EQ(note.GetNoteChannel(), 1);
    EXPECT_EQ(note.GetNoteVelocity(), 127);
    EXPECT_EQ(note.GetDelayTimeMS(), 0.0);
    EXPECT_EQ(note.GetNoteOffTimeMs(), 1000.0);
    EXPECT_EQ(note.GetNoteLengthMs(), 1000.0);
    EXPECT_FALSE(note.GetWithoutNoteOff());
    EXPECT_FALSE(note.GetOmit());
}

TEST(TwEmInstrumentNoteEventTest, LengthIsOffTimeMinusOnTime) {
    TwEmInstrumentNoteEvent note;
    note.SetDelayTimeMS(250.0);
    EXPECT_EQ(note.GetNoteLengthMs(), 750.0);
    note.SetNoteOffTimeMs(100.0);
    EXPECT_EQ(note.GetNoteLengthMs(), -150.0);
}

TEST(TwEmInstrumentNoteEventTest, ValueCopyTakesNoteAndOmit) {
    TwEmInstrumentNoteEvent source;
    source.SetNoteNo(12);
    source.SetOmit(true);
    source.SetWithoutNoteOff(true);
    TwEmInstrumentNoteEvent target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_EQ(target.GetNoteNo(), 12);
    EXPECT_TRUE(target.GetOmit());
    EXPECT_TRUE(target.GetWithoutNoteOff());
}

}  // namespace
