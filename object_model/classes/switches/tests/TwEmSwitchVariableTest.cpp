#include <gtest/gtest.h>

#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/classes/switches/TwEmTrackTransitionPattern.h"

namespace {

using SwitchTypes = TwEmSwitchVariable::SwitchTypes;

TEST(TwEmSwitchVariableTest, KindIsFixedPerClassWhateverTheId) {
    TwEmSwitchVariable plain;
    plain.SetVariableId(7);
    EXPECT_EQ(plain.GetSwitchType(), SwitchTypes::None);
    TwEmGameVariable game;
    game.SetVariableId(65535);
    const TwEmSwitchVariable& asBase = game;
    EXPECT_EQ(asBase.GetSwitchType(), SwitchTypes::Range);
    EXPECT_EQ(asBase.GetVariableId(), 65535);
}

TEST(TwEmSwitchVariableTest, GameVariableDefaultsAndCopy) {
    TwEmGameVariable game;
    EXPECT_EQ(game.GetInitValue(), 0.0f);
    EXPECT_EQ(game.GetPreviewWriteValue(), 0.0f);
    EXPECT_EQ(game.GetVariableId(), 0);
    game.SetInitValue(0.25f);
    game.SetVariableId(3);
    TwEmGameVariable target;
    ASSERT_TRUE(target.CopyValuesFrom(&game));
    EXPECT_EQ(target.GetInitValue(), 0.25f);
    EXPECT_EQ(target.GetVariableId(), 3);
    TwEmSwitchVariable base;
    EXPECT_FALSE(base.CopyValuesFrom(&game));
    EXPECT_EQ(base.GetVariableId(), 0);
}

TEST(TwEmTrackTransitionPatternTest, DefaultsAndSharedReferences) {
    TwEmTrackTransitionPattern pattern;
    EXPECT_EQ(pattern.GetSourceTrack(), nullptr);
    EXPECT_EQ(pattern.GetDestinationTrack(), nullptr);
    EXPECT_EQ(pattern.GetTrackTransitionType(), TwEmTrackTransitionPattern::TrackTransitionType::None);
    auto* track = reinterpret_cast<TwEmCueSynthTrack*>(&pattern);  // only compared, never used
    pattern.SetSourceTrack(track);
    pattern.SetTrackTransitionType(TwEmTrackTransitionPattern::TrackTransitionType::Legato);
    TwEmTrackTransitionPattern copy(pattern);
    EXPECT_EQ(copy.GetSourceTrack(), track);
    EXPECT_EQ(copy.GetTrackTransitionType(), TwEmTrackTransitionPattern::TrackTransitionType::Legato);
}

}  // namespace
