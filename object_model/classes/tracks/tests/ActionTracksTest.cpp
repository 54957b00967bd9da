#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_framework/values/Pelago2Variant.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"

using namespace Vyrco::Pelago;

namespace {

using Type = TwEmCueSynthActionTrack::TargetObjectType;
using Condition = TwEmCueSynthActionTrack::ConditionType;
constexpr std::uint32_t kNoId = 2147483647u;

// A cue sheet holding a cue with two tracks and the action track; a category beside it.
struct CueTree {
    std::unique_ptr<TwEmCueSheet> sheet{new TwEmCueSheet()};
    TwEmCueSynthCue* cue = new TwEmCueSynthCue();
    TwEmCueSynthTrack* firstTrack = new TwEmCueSynthTrack();
    TwEmCueSynthTrack* secondTrack = new TwEmCueSynthTrack();
    TwEmCueSynthActionTrack* action = new TwEmCueSynthActionTrack();
    TwEmCategory category;

    CueTree() {
        sheet->SetName("CueSheet_0");
        cue->SetName("Cue_Bgm01");
        cue->SetCueID(17);
        category.SetCategoryId(5);
        category.SetName("Music");
        Pelago2Object::AppendChildLink(sheet.get(), cue);
        Pelago2Object::AppendChildLink(cue, firstTrack);
        Pelago2Object::AppendChildLink(cue, secondTrack);
        Pelago2Object::AppendChildLink(cue, action);
    }
    ~CueTree() { sheet->ClearChildren(); }
};

TEST(TwEmCueSynthActionTrackTest, NewActionTrackHasNoTarget) {
    TwEmCueSynthActionTrack track;
    EXPECT_EQ(track.GetTargetObjectType(), Type::None);
    EXPECT_EQ(track.GetTargetId(), kNoId);
    EXPECT_EQ(track.GetCueIdOfTargetObject(), kNoId);
    EXPECT_EQ(track.GetTargetTrackIndex(), -1);
    EXPECT_EQ(static_cast<int>(track.GetSynthType()), 15);
    EXPECT_EQ(track.GetTargetName(), "");
    EXPECT_FALSE(track.IsActionTrackActive());
    EXPECT_TRUE(track.GetIncludingCueSheetName());
    EXPECT_EQ(track.GetBiquadFreq(), 0.0f);
    EXPECT_TRUE(track.GetCanEditColor());
    EXPECT_EQ(track.GetObjectColor().GetR(), 40);
    EXPECT_EQ(track.GetObjectColor().GetA(), 200);
}

TEST(TwEmCueSynthActionTrackTest, CueTargetFoundByNameCondition) {
    CueTree tree;
    auto* track = tree.action;
    track->SetTargetObject(tree.cue);
    EXPECT_EQ(track->GetTargetObjectType(), Type::Cue);
    EXPECT_EQ(track->GetTargetId(), 17u);
    EXPECT_EQ(track->GetCueIdOfTargetObject(), 17u);
    EXPECT_EQ(track->GetCueSeetNameOfTargetObject(), "CueSheet_0");
    EXPECT_EQ(track->GetCueSheetName(), "CueSheet_0");
    EXPECT_FALSE(track->IsFieldEditable("TargetName"));
    EXPECT_TRUE(track->IsFieldEditable("TargetIdentificationCondition"));

    track->SetTargetName("ignored");  // condition "Matches": dropped
    EXPECT_EQ(track->GetTargetName(), "Cue_Bgm01");

    track->SetTargetIdentificationCondition(Condition::StartsWith);
    track->SetTargetName("Cue_");
    EXPECT_EQ(track->GetTargetIdentificationText(), "Cue_");
    EXPECT_EQ(track->GetTargetName(), "Cue_");
    EXPECT_TRUE(track->IsActionTrackActive());
    EXPECT_TRUE(track->IsFieldEditable("TargetName"));
    EXPECT_TRUE(track->IsFieldEditable("IncludingCueSheetName"));
    EXPECT_EQ(track->ValidateFieldValue("TargetName", Pelago2Variant(std::string("Bgm"))), 2);
    EXPECT_EQ(track->ValidateFieldValue("TargetName", Pelago2Variant(std::string("Cue_B"))), 0);

    track->SetIncludingCueSheetName(false);
    EXPECT_EQ(track->GetCueSheetName(), "");

    track->SetTargetIdentificationCondition(Condition::EndsWith);
    EXPECT_EQ(track->GetTargetIdentificationText(), "");  // the name does not end with "Cue_"
    EXPECT_EQ(track->GetTargetName(), "Cue_Bgm01");
}

TEST(TwEmCueSynthActionTrackTest, TrackTargetCountsPlainTracksOnly) {
    CueTree tree;
    tree.firstTrack->SetOmit(true);
    tree.action->SetTargetObject(tree.secondTrack);
    EXPECT_EQ(tree.action->GetTargetObjectType(), Type::Track);
    EXPECT_EQ(tree.action->GetTargetId(), kNoId);
    EXPECT_EQ(tree.action->GetCueIdOfTargetObject(), kNoId);
    EXPECT_EQ(tree.action->GetTargetTrackIndex(), 0);
    EXPECT_FALSE(tree.action->IsFieldEditable("TargetIdentificationCondition"));
    tree.firstTrack->SetOmit(false);
    EXPECT_EQ(tree.action->GetTargetTrackIndex(), 1);
}

TEST(TwEmCueSynthActionTrackTest, CategoryTargetKeepsTheStoredCueSheetName) {
    CueTree tree;
    auto* track = tree.action;
    track->SetTargetObject(&tree.category);
    EXPECT_EQ(track->GetTargetObjectType(), Type::Category);
    EXPECT_EQ(track->GetTargetId(), 5u);
    EXPECT_EQ(track->GetTargetTrackIndex(), -1);
    EXPECT_EQ(track->GetCueSeetNameOfTargetObject(), "");
    track->SetCueSeetNameOfTargetObject("Loaded");
    EXPECT_EQ(track->GetCueSeetNameOfTargetObject(), "Loaded");
    EXPECT_FALSE(track->IsFieldEditable("IncludingCueSheetName"));
}

TEST(TwEmCueSynthActionTrackTest, PlaceholderTargetKeepsTheDerivedValues) {
    CueTree tree;
    auto* track = tree.action;
    track->SetTargetObject(tree.cue);
    TwEmCueSynthCue placeholder;
    placeholder.SetName("/WorkUnit_0/CueSheet_0/Cue_0");
    track->SetTargetObject(&placeholder);
    EXPECT_EQ(track->GetTargetName(), "Cue_0");
    EXPECT_EQ(track->GetCueSeetNameOfTargetObject(), "");  // a placeholder is in no cue sheet
    track->SetTargetObject(nullptr);
    EXPECT_EQ(track->GetTargetObjectType(), Type::None);
    EXPECT_EQ(track->GetTargetName(), "");
}

TEST(TwEmCueSynthActionTrackTest, NewTargetClearsAnIdentificationTextThatNoLongerFits) {
    CueTree tree;
    auto* other = new TwEmCueSynthCue();
    other->SetName("Se_Jump");
    Pelago2Object::AppendChildLink(tree.sheet.get(), other);
    auto* track = tree.action;
    track->SetTargetObject(tree.cue);
    track->SetTargetIdentificationCondition(Condition::StartsWith);
    track->SetTargetName("Cue_");
    track->SetTargetObject(other);
    EXPECT_EQ(track->GetTargetIdentificationText(), "");
    track->SetTargetName("Se_");
    track->SetTargetObject(tree.cue);
    EXPECT_EQ(track->GetTargetIdentificationText(), "");
}

TEST(TwEmCueSynthActionTrackTest, ActionTracksMapNoBusNames) {
    TwEmCueSynthActionTrack track;
    TwEmBusMap* anyMap = reinterpret_cast<TwEmBusMap*>(&track);  // never dereferenced by an action track
    track.SetBusMap(anyMap);
    EXPECT_EQ(track.GetBusSendExName0(), "");
    EXPECT_EQ(track.GetBusSendExName7(), "");
    EXPECT_EQ(track.MapBusKey("DspBusName0"), "");
    track.SetBiquadCof(0.5f);
    EXPECT_EQ(track.GetBiquadFreq(), 0.0f);
    track.SetBusMap(nullptr);
}

}  // namespace
