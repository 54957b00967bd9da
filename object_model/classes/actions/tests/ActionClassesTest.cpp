// Kinds and colours the action constructors set, their own members' defaults, and the value copies.
#include <gtest/gtest.h>

#include <memory>

#include "object_model/classes/actions/TwEmActionQuarnBase.h"
#include "object_model/classes/actions/TwEmMidiActions.h"
#include "object_model/classes/actions/TwEmPlayerActions.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;

namespace {

using Actions = TwEmActionBase::Actions;

struct KindRow {
    const char* name;
    Pelago2Object* (*create)();
    Actions kind;
    int r, g, b;
};

template <class T>
KindRow Kind(const char* name, Actions kind, int r, int g, int b) {
    return KindRow{name, &T::Create, kind, r, g, b};
}

class ActionKindTest : public ::testing::TestWithParam<KindRow> {};

TEST_P(ActionKindTest, ConstructorSetsKindAndOpaqueColour) {
    std::unique_ptr<Pelago2Object> object(GetParam().create());
    auto* action = dynamic_cast<TwEmActionBase*>(object.get());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->GetActionType(), GetParam().kind);
    EXPECT_EQ(action->GetObjectColor(), VyrColor(255, GetParam().r, GetParam().g, GetParam().b));
    EXPECT_TRUE(action->GetCanEditColor());
    EXPECT_TRUE(action->GetActionParameters().empty());
    EXPECT_EQ(action->GetDelayTimeMS(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, ActionKindTest,
    ::testing::Values(
        Kind<TwEmActionBase>("Base", Actions::Non, 0, 0, 0),
        Kind<TwEmPlayerActionBase>("PlayerBase", Actions::Non, 0, 0, 0),
        Kind<TwEmActionMute>("Mute", Actions::Mute, 165, 42, 42),
        Kind<TwEmActionPause>("Pause", Actions::Pause, 65, 105, 225),
        Kind<TwEmActionStop>("Stop", Actions::Stop, 34, 139, 34),
        Kind<TwEmActionResume>("Resume", Actions::Resume, 65, 105, 225),
        Kind<TwEmActionPlayerFader>("PlayerFader", Actions::PlayerFader, 0, 0, 0),
        Kind<TwEmActionQuarnBase>("QuarnBase", Actions::Non, 0, 255, 0),
        Kind<TwEmActionQuarnStop>("QuarnStop", Actions::QuarnStop, 0, 255, 0),
        Kind<TwEmActionMIDICC>("MIDICC", Actions::MIDIControlChange, 65, 205, 225),
        Kind<TwEmActionMIDIProgramChange>("ProgramChange", Actions::MIDIProgramChange, 65, 205, 225),
        Kind<TwEmActionAutomationStart>("AutomationStart", Actions::AutomationStart, 65, 105, 225),
        Kind<TwEmActionMixerBase>("MixerBase", Actions::Non, 0, 0, 0),
        Kind<TwEmActionSelectorBase>("SelectorBase", Actions::Non, 0, 0, 0)),
    [](const ::testing::TestParamInfo<KindRow>& info) { return std::string(info.param.name); });

TEST(ActionClassesTest, OwnMemberDefaults) {
    TwEmActionMute mute;
    EXPECT_EQ(mute.GetTrackIndex(), 0);
    EXPECT_EQ(mute.GetMuteEventType(), TwEmActionMute::MuteState::Mute);
    EXPECT_EQ(mute.GetFadeTime(), 0.0f);
    EXPECT_EQ(TwEmActionStop().GetFadeTime(), 0);
    TwEmActionPlayerFader fader;
    EXPECT_EQ(fader.GetCurveType(), TwEmActionPlayerFader::CurveType::Linear);
    EXPECT_EQ(fader.GetFadeinTime(), 0.0);
    EXPECT_EQ(fader.GetFadeoutTime(), 0.0);
    TwEmActionMIDICC cc;
    EXPECT_EQ(cc.GetChannel(), 0);
    EXPECT_EQ(cc.GetMIDICC(), 0);
    EXPECT_EQ(cc.GetValue(), 100);
    TwEmActionMIDIProgramChange program;
    EXPECT_EQ(program.GetChannel(), 0);
    EXPECT_EQ(program.GetValue(), 100);
}

TEST(ActionClassesTest, MidiNumbersAreStoredUnchecked) {
    TwEmActionMIDICC cc;
    cc.SetChannel(17);
    cc.SetValue(300);
    EXPECT_EQ(cc.GetChannel(), 17);
    EXPECT_EQ(cc.GetValue(), 300);
}

TEST(ActionClassesTest, MusicTransitionFadeinTimeIsTheFadeInTime) {
    TwEmActionPlayerFader fader;
    fader.SetMusicTransitionFadeinTime(250.0);
    EXPECT_EQ(fader.GetFadeinTime(), 250.0);
    fader.SetFadeinTime(80.0);
    EXPECT_EQ(fader.GetMusicTransitionFadeinTime(), 80.0);
    EXPECT_EQ(fader.GetFadeoutTime(), 0.0);
}

TEST(ActionClassesTest, ValueCopyTakesBasePartColourAndOwnMembers) {
    TwEmActionMute source;
    source.SetTrackIndex(3);
    source.SetMuteEventType(TwEmActionMute::MuteState::UnMute);
    source.SetFadeTime(12.5f);
    source.SetDelayTimeMS(400.0);
    source.SetActionParameters("p=1");
    source.SetObjectColor(VyrColor(128, 1, 2, 3));
    TwEmActionMute target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_EQ(target.GetTrackIndex(), 3);
    EXPECT_EQ(target.GetMuteEventType(), TwEmActionMute::MuteState::UnMute);
    EXPECT_EQ(target.GetFadeTime(), 12.5f);
    EXPECT_EQ(target.GetDelayTimeMS(), 400.0);
    EXPECT_EQ(target.GetActionParameters(), "p=1");
    EXPECT_EQ(target.GetObjectColor(), VyrColor(128, 1, 2, 3));
}

TEST(ActionClassesTest, RefusedValueCopyChangesNothing) {
    TwEmActionPause pause;
    pause.SetFadeTime(70);
    TwEmActionStop stop;
    stop.SetFadeTime(5);
    EXPECT_FALSE(stop.CopyValuesFrom(&pause));
    EXPECT_EQ(stop.GetFadeTime(), 5);
    EXPECT_EQ(stop.GetActionType(), Actions::Stop);

    TwEmPlayerActionBase base;
    TwEmActionPlayerFader fader;
    fader.SetFadeoutTime(9.0);
    EXPECT_FALSE(fader.CopyValuesFrom(&base));
    EXPECT_EQ(fader.GetFadeoutTime(), 9.0);
    EXPECT_EQ(fader.GetActionType(), Actions::PlayerFader);
}

}  // namespace
