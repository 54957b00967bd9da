#include <gtest/gtest.h>

#include "object_model/classes/selectors/TwEmSelector.h"
#include "object_model/classes/tracks/TwEmCueSynthSelectorActionTrack.h"

namespace {

TEST(TwEmCueSynthSelectorActionTrackTest, TargetNameOfTheSelector) {
    TwEmCueSynthSelectorActionTrack track;
    EXPECT_EQ(static_cast<int>(track.GetSynthType()), 17);
    EXPECT_EQ(track.GetTargetName(), "");
    TwEmSelector selector;
    selector.SetName("/Globals/Selectors/Weather");
    track.SetTargetObject(&selector);
    EXPECT_EQ(track.GetTargetName(), "Weather");
    selector.SetName("Weather2");
    EXPECT_EQ(track.GetTargetName(), "Weather2");
}

}  // namespace
