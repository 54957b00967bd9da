#include <gtest/gtest.h>

#include <memory>

#include "object_model/classes/events/TwEmEventOn.h"

using namespace Vyrco::Pelago;

namespace {

TEST(TwEmEventOnTest, NewStartMarker) {
    TwEmEventOn marker;
    EXPECT_EQ(static_cast<int>(marker.GetEventType()), 1);
    EXPECT_EQ(marker.GetEventStartTime(), 0.0);
    EXPECT_EQ(marker.GetSelectorLabel(), nullptr);
    EXPECT_EQ(marker.GetObjectColor().GetR(), 201);
    EXPECT_EQ(marker.GetObjectColor().GetG(), 62);
    EXPECT_EQ(marker.GetObjectColor().GetB(), 62);
    EXPECT_EQ(marker.GetObjectColor().GetA(), 192);
}

TEST(TwEmEventOnTest, CloneSharesTheSelectorLabel) {
    TwEmEventOn marker;
    auto* label = reinterpret_cast<TwEmSelectorLabel*>(&marker);  // compared as a pointer only
    marker.SetSelectorLabel(label);
    marker.SetEventStartTime(250.0);
    std::unique_ptr<Pelago2Object> clone(marker.CreateCopy());
    auto* copy = static_cast<TwEmEventOn*>(clone.get());
    EXPECT_EQ(copy->GetSelectorLabel(), label);
    EXPECT_EQ(copy->GetEventStartTime(), 250.0);
}

}  // namespace
