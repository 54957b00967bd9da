#include <gtest/gtest.h>

#include "object_model/classes/actions/TwEmActionApplyMixerSnapshot.h"
#include "object_model/classes/actions/TwEmActionQuarnEffectBase.h"
#include "object_model/classes/actions/TwEmActionStart.h"
#include "object_model/classes/blocks/TwEmBlock.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;

namespace {

TEST(TwEmMoreActionsTest, StartBlockIndexOnlyForTracksTargetingACue) {
    TwEmBase cue;
    auto* first = new TwEmBlock();
    auto* second = new TwEmBlock();
    Pelago2Object::AppendChildLink(&cue, first);
    Pelago2Object::AppendChildLink(&cue, new TwEmBase());
    Pelago2Object::AppendChildLink(&cue, second);

    TwEmCueSynthActionTrack track;
    auto* action = new TwEmActionStart();
    Pelago2Object::AppendChildLink(&track, action);
    EXPECT_EQ(static_cast<int>(action->GetActionType()), 1);
    EXPECT_EQ(action->GetObjectColor(), VyrColor(255, 65, 105, 225));
    EXPECT_EQ(action->GetStartBlockIndex(), TwEmActionStart::kNoBlockIndex);

    action->SetStartBlock(second);
    TwEmCategory category;
    track.SetTargetObject(&category);
    EXPECT_EQ(action->GetStartBlockIndex(), TwEmActionStart::kNoBlockIndex);
    TwEmCueSynthTrack targetTrack;
    track.SetTargetObject(&targetTrack);
    EXPECT_EQ(action->GetStartBlockIndex(), TwEmActionStart::kNoBlockIndex);
    TwEmCueSynthCue targetCue;
    track.SetTargetObject(&targetCue);
    EXPECT_EQ(action->GetStartBlockIndex(), 1u);
    action->SetStartBlock(first);
    EXPECT_EQ(action->GetStartBlockIndex(), 0u);

    TwEmActionStart detached;
    detached.SetStartBlock(second);
    EXPECT_EQ(detached.GetStartBlockIndex(), TwEmActionStart::kNoBlockIndex);
}

TEST(TwEmMoreActionsTest, SnapshotActionDefaults) {
    TwEmActionApplyMixerSnapshot action;
    EXPECT_EQ(static_cast<int>(action.GetActionType()), 21);
    EXPECT_EQ(action.GetSnapshotTransitionTime(), 1000.0f);
    EXPECT_EQ(action.GetDspBusSnapshot(), nullptr);
    EXPECT_EQ(action.GetObjectColor(), VyrColor(255, 65, 105, 225));
    EXPECT_TRUE(action.CanCopy());
    EXPECT_TRUE(action.CanRename());
    EXPECT_FALSE(action.CanMove());
}

TEST(TwEmMoreActionsTest, HapticEffectNameHidesTheNoneChoice) {
    TwEmActionQuarnEffectBase action;
    EXPECT_EQ(action.GetDisplayEffectName(), "None");
    EXPECT_EQ(action.GetEffectName(), "");
    const std::pair<const char*, const char*> table[] = {
        {"Rumble", "Rumble"}, {"None", ""}, {"", ""}, {"NoneSuch", "NoneSuch"}, {"none", "none"}};
    for (const auto& [display, effect] : table) {
        action.SetDisplayEffectName(display);
        EXPECT_EQ(action.GetEffectName(), effect) << display;
    }
    action.SetDuration(250.0);
    TwEmActionQuarnEffectBase copy;
    ASSERT_TRUE(copy.CopyValuesFrom(&action));
    EXPECT_EQ(copy.GetDuration(), 250.0);
}

}  // namespace
