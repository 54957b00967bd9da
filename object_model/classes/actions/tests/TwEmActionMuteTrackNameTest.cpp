#include <gtest/gtest.h>

#include <memory>

#include "object_model/classes/actions/TwEmPlayerActions.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/cues/TwEmCueSynthLink.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthMIDITrack.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"

using namespace Vyrco::Pelago;

namespace {

// A cue with children (track A, a link, a MIDI track, track B) and an action track targeting it, with
// a mute action under the action track.
class MuteTrackName : public ::testing::Test {
protected:
    void SetUp() override {
        cue_ = std::make_unique<TwEmCueSynthCue>();
        Add(cue_.get(), new TwEmCueSynthTrack, "A");
        Add(cue_.get(), new TwEmCueSynthLink, "Link");
        Add(cue_.get(), new TwEmCueSynthMIDITrack, "Midi");
        Add(cue_.get(), new TwEmCueSynthTrack, "B");
        actionTrack_ = std::make_unique<TwEmCueSynthActionTrack>();
        mute_ = new TwEmActionMute;
        ASSERT_TRUE(Pelago2Object::AppendChildLink(actionTrack_.get(), mute_));
    }
    static void Add(Pelago2Object* parent, Pelago2Object* child, const char* name) {
        child->SetName(name);
        ASSERT_TRUE(Pelago2Object::AppendChildLink(parent, child));
    }
    std::unique_ptr<TwEmCueSynthCue> cue_;
    std::unique_ptr<TwEmCueSynthActionTrack> actionTrack_;
    TwEmActionMute* mute_ = nullptr;
};

TEST_F(MuteTrackName, OnlyPlainTracksCount) {
    actionTrack_->SetTargetObject(cue_.get());
    mute_->SetTrackIndex(0);
    EXPECT_EQ(mute_->GetTrackName(), "A");
    mute_->SetTrackIndex(1);
    EXPECT_EQ(mute_->GetTrackName(), "B");
}

TEST_F(MuteTrackName, IndexOutsideTheTracksEmptiesTheKeptName) {
    actionTrack_->SetTargetObject(cue_.get());
    mute_->SetTrackIndex(1);
    ASSERT_EQ(mute_->GetTrackName(), "B");
    for (int32_t index : {2, -1}) {
        mute_->SetTrackIndex(index);
        EXPECT_EQ(mute_->GetTrackName(), "") << index;
    }
}

TEST_F(MuteTrackName, NoTargetOrNoActionTrackGivesAnEmptyName) {
    EXPECT_EQ(mute_->GetTrackName(), "");
    TwEmActionMute loose;
    EXPECT_EQ(loose.GetTrackName(), "");
}

TEST_F(MuteTrackName, ValueCopyTakesTheKeptName) {
    actionTrack_->SetTargetObject(cue_.get());
    mute_->SetTrackIndex(1);
    ASSERT_EQ(mute_->GetTrackName(), "B");
    TwEmActionMute copy(*mute_);
    EXPECT_EQ(copy.GetTrackIndex(), 1);
    // The copy is detached, so asking it recomputes an empty name.
    EXPECT_EQ(copy.GetTrackName(), "");
}

}  // namespace
