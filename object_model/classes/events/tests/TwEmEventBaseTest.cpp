#include <gtest/gtest.h>

#include "object_model/classes/events/TwEmEventBase.h"

using namespace Vyrco::Graphics;

namespace {

using EventTypes = TwEmEventBase::EventTypes;

TEST(TwEmEventBaseTest, DefaultsEnableTheEventWithoutOwnerAndForbidColourEditing) {
    TwEmEventBase event;
    EXPECT_TRUE(event.GetEventEnableFlag());
    EXPECT_EQ(event.GetEventStartTime(), 0.0);
    EXPECT_EQ(event.GetEventEndTime(), 0.0);
    EXPECT_EQ(event.GetOwnerBlock(), nullptr);
    EXPECT_FALSE(event.GetCanEditColor());
    EXPECT_FALSE(static_cast<const ITwEmColor&>(event).GetCanEditColor());
    EXPECT_EQ(event.GetObjectColor().GetA(), 255);
}

struct LoopRow {
    EventTypes type;
    double start;
    double end;
    double expected;
};

class LoopDurationTest : public ::testing::TestWithParam<LoopRow> {};

TEST_P(LoopDurationTest, OnlyLoopEventsHaveALengthAndItIsNotClamped) {
    TwEmEventBase event;
    event.SetEventType(GetParam().type);
    event.SetEventStartTime(GetParam().start);
    event.SetEventEndTime(GetParam().end);
    EXPECT_DOUBLE_EQ(event.GetLoopDuration(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoopDurationTest,
                         ::testing::Values(LoopRow{EventTypes::Loop, 1000.0, 3000.0, 2000.0},
                                           LoopRow{EventTypes::Callback, 1000.0, 3000.0, 0.0},
                                           LoopRow{EventTypes::EventStart, 0.0, 500.0, 0.0},
                                           LoopRow{EventTypes::SequenceEndForDucko, 0.0, 500.0, 0.0},
                                           LoopRow{EventTypes::Loop, 3000.0, 1000.0, -2000.0}));

// A kind that overrides the time getters is honoured by the loop length.
class ShiftedEvent : public TwEmEventBase {
public:
    const double& GetEventEndTime() const override { return shiftedEnd_; }

private:
    double shiftedEnd_ = 10.0;
};

TEST(TwEmEventBaseTest, LoopDurationReadsThroughTheVirtualGetters) {
    ShiftedEvent event;
    event.SetEventEndTime(5000.0);
    event.SetEventStartTime(4.0);
    EXPECT_DOUBLE_EQ(event.GetLoopDuration(), 6.0);
}

TEST(TwEmEventBaseTest, CopiesKeepTheOwnerBlockAndEveryValue) {
    TwEmEventBase source;
    auto* block = reinterpret_cast<TwEmBlock*>(&source);  // only compared, never used
    source.SetOwnerBlock(block);
    source.SetEventType(EventTypes::EventEnd);
    source.SetEventEnableFlag(false);
    source.SetEventStartTime(12.5);
    source.SetObjectColor(VyrColor(255, 1, 2, 3));
    TwEmEventBase target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_EQ(target.GetOwnerBlock(), block);
    EXPECT_EQ(target.GetEventType(), EventTypes::EventEnd);
    EXPECT_FALSE(target.GetEventEnableFlag());
    EXPECT_DOUBLE_EQ(target.GetEventStartTime(), 12.5);
    EXPECT_EQ(target.GetObjectColor(), source.GetObjectColor());
    EXPECT_FALSE(target.GetCanEditColor());
}

}  // namespace
