#include <gtest/gtest.h>

#include <memory>

#include "object_model/classes/events/TwEmEventMarkers.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;

namespace {

using Type = TwEmEventBase::EventTypes;

TEST(TwEmEventMarkersTest, EachMarkerStartsWithItsTypeAndColour) {
    const TwEmEventCallback callback;
    const TwEmEventLoop loop;
    const TwEmEventOff off;
    const TwEmEventSequenceEndForDucko ducko;
    const struct {
        const TwEmEventBase* marker;
        Type type;
        VyrColor color;
    } table[] = {
        {&callback, Type::Callback, VyrColor(192, 201, 62, 62)},
        {&loop, Type::Loop, VyrColor(192, 108, 200, 72)},
        {&off, Type::EventEnd, VyrColor(192, 201, 62, 62)},
        {&ducko, Type::SequenceEndForDucko, VyrColor(192, 225, 212, 64)},
    };
    for (const auto& row : table) {
        EXPECT_EQ(row.marker->GetEventType(), row.type) << row.marker->GetTypeName();
        EXPECT_EQ(row.marker->GetObjectColor(), row.color) << row.marker->GetTypeName();
        EXPECT_EQ(row.marker->GetEventStartTime(), 0.0);
        EXPECT_TRUE(row.marker->CanDelete() && row.marker->CanMove() && row.marker->CanCopy() &&
                    row.marker->CanRename());
    }
    EXPECT_EQ(loop.GetLoopCount(), 3u);
    EXPECT_FALSE(loop.GetInfinityLoopFlag());
    EXPECT_EQ(loop.GetEventEndTime(), 0.0);
    EXPECT_EQ(callback.GetCallbackId(), 0);
    EXPECT_TRUE(callback.GetCallbackTag().empty());
    EXPECT_STREQ(TwEmEventSequenceEndForDucko::StaticBaseName(), "SequenceStopMarkerforDUCKO");
}

TEST(TwEmEventMarkersTest, ValueCopiesStayWithinOneClass) {
    TwEmEventOff off;
    TwEmEventSequenceEndForDucko ducko;
    EXPECT_FALSE(ducko.CopyValuesFrom(&off));
    EXPECT_EQ(ducko.GetEventType(), Type::SequenceEndForDucko);

    TwEmEventCallback source;
    source.SetCallbackId(12);
    source.SetCallbackTag("tag");
    source.SetEventStartTime(250.0);
    TwEmEventCallback target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_EQ(target.GetCallbackId(), 12);
    EXPECT_EQ(target.GetCallbackTag(), "tag");
    EXPECT_EQ(target.GetEventStartTime(), 250.0);

    TwEmEventLoop loop;
    loop.SetLoopCount(7);
    std::unique_ptr<Pelago2Object> clone(loop.CreateCopy());
    auto* copy = dynamic_cast<TwEmEventLoop*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetLoopCount(), 7u);
}

}  // namespace
