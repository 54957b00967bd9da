#include <gtest/gtest.h>

#include "core/utility/TwObjectUtility.h"
#include "core/utility/TwSearchObjectUtility.h"
#include "core/utility/tests/ProjectTreeFixture.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/cues/TwEmCueSynthLink.h"
#include "object_model/classes/parameters/TwEmParameterAction.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

using S = TwSearchObjectUtility;
using Cues = std::vector<TwEmCueSynth*>;

class TwSearchObjectUtilityCueTest : public Testing::ProjectTreeFixture {
protected:
    void SetUp() override {
        root = NewRoot();
        project = Add<TwEmProjectV2>(root, "Project");
        auto* unit = Add<TwEmWorkUnit>(Add<TwEmWorkUnitFolder>(root, "WorkUnits"), "WU");
        sheet = Add<TwEmCueSheet>(unit, "Sheet");
        otherSheet = Add<TwEmCueSheet>(unit, "Other");
    }

    TwEmCueSynthCue* Cue(const std::string& name, TwEmCueSheet* in = nullptr) {
        return Add<TwEmCueSynthCue>(in != nullptr ? in : sheet, name);
    }
    // A sequence link inside `from` (in a track, as the timeline keeps them) to `to`.
    TwEmCueSynthLink* Link(TwEmCueSynthCue* from, TwEmCueSynthCue* to) {
        auto* link = Add<TwEmCueSynthLink>(Add<TwEmCueSynthTrack>(from, "Track"), "Link");
        link->SetLinkCueSynth(to);
        return link;
    }
    TwEmCueSynthActionTrack* Action(TwEmCueSynthCue* from, TwEmBase* target) {
        auto* track = Add<TwEmCueSynthActionTrack>(from, "Action");
        track->SetTargetObject(target);
        return track;
    }
    void Collect(Pelago2Object* start) { S::GetReferencedCueList(start, project, linked, other); }

    TwEmTonweaveV2Root* root = nullptr;
    TwEmProjectV2* project = nullptr;
    TwEmCueSheet* sheet = nullptr;
    TwEmCueSheet* otherSheet = nullptr;
    Cues linked;
    Cues other;
};

TEST_F(TwSearchObjectUtilityCueTest, CueWithoutRelationsLeavesTheListsAsTheyWere) {
    auto* lonely = Cue("Lonely");
    Add<TwEmCueSynthTrack>(lonely, "Track");
    auto* a = Cue("A");
    linked = {a, nullptr, a};
    other = {nullptr};
    Collect(lonely);
    EXPECT_EQ(linked, (Cues{a, nullptr, a}));
    EXPECT_EQ(other, Cues{nullptr});
    S::GetReferencedCueList(nullptr, project, linked, other);
    Link(lonely, a);
    S::GetReferencedCueList(lonely, nullptr, linked, other);
    EXPECT_EQ(linked.size(), 3u);
}

TEST_F(TwSearchObjectUtilityCueTest, CycleEndsWithBothCuesOnce) {
    auto* a = Cue("A");
    auto* b = Cue("B");
    Link(a, b);
    Link(b, a);
    Link(b, a);
    auto* c = Cue("C");
    linked = {nullptr, c, c};
    EXPECT_TRUE(S::GetReferencedCueList(a, project, linked, other).empty());
    EXPECT_EQ(linked, TwObjectUtility::MakeUniqueList(Cues{a, b, c}));
    EXPECT_TRUE(other.empty());
}

TEST_F(TwSearchObjectUtilityCueTest, ChainOfTenReachesTheTenthCue) {
    std::vector<TwEmCueSynthCue*> chain;
    for (int i = 1; i <= 10; ++i) {
        chain.push_back(Cue("C" + std::to_string(i)));
    }
    for (int i = 0; i + 1 < 10; ++i) {
        Link(chain[i], chain[i + 1]);
    }
    Collect(chain[3]->GetFirstChild());  // any object inside C4 starts from C4
    EXPECT_EQ(linked, TwObjectUtility::MakeUniqueList(Cues(chain.begin() + 4, chain.end())));
    linked.clear();
    Collect(chain[0]);
    EXPECT_EQ(linked, TwObjectUtility::MakeUniqueList(Cues(chain.begin() + 1, chain.end())));
}

TEST_F(TwSearchObjectUtilityCueTest, DepthLimitStillGuardsAVeryLongChain) {
    const int length = S::kReferencedCueDepthLimit + 2;
    std::vector<TwEmCueSynthCue*> chain;
    for (int i = 0; i < length; ++i) {
        chain.push_back(Cue("C" + std::to_string(i)));
    }
    for (int i = 0; i + 1 < length; ++i) {
        Link(chain[i], chain[i + 1]);
    }
    Collect(chain[0]);
    // Levels 0 to limit - 1 each add the next cue; the cue explored at the limit adds nothing.
    EXPECT_EQ(linked.size(), static_cast<std::size_t>(S::kReferencedCueDepthLimit));
    EXPECT_EQ(std::count(linked.begin(), linked.end(), chain[length - 1]), 0);
}

TEST_F(TwSearchObjectUtilityCueTest, ActionTracksByTargetKind) {
    auto* start = Cue("Start");
    auto* target = Cue("Target", otherSheet);
    auto* beyond = Cue("Beyond", otherSheet);
    Link(target, beyond);
    auto* foreignTrack = Add<TwEmCueSynthTrack>(Cue("Foreign"), "Track");
    Action(start, Add<TwEmCategory>(root, "Category"));
    Action(start, foreignTrack);
    Action(start, target);
    Collect(start);
    // The track target adds the cue holding the action track, the cue target is followed.
    EXPECT_EQ(other, TwObjectUtility::MakeUniqueList(Cues{start, target}));
    EXPECT_EQ(linked, Cues{beyond});

    // A category target alone is no relation at all.
    auto* categoryOnly = Cue("CategoryOnly");
    Action(categoryOnly, Add<TwEmCategory>(root, "Category2"));
    Cues untouchedLinked{nullptr};
    Cues untouchedOther;
    S::GetReferencedCueList(categoryOnly, project, untouchedLinked, untouchedOther);
    EXPECT_EQ(untouchedLinked, Cues{nullptr});
}

TEST_F(TwSearchObjectUtilityCueTest, ExternalLinksAreFollowedUnlessTheyNameTheStart) {
    auto* start = Cue("Start");
    start->SetCueID(1);
    auto* far = Cue("Far", otherSheet);
    far->SetCueID(2);
    auto* farther = Cue("Farther", otherSheet);
    Link(far, farther);
    auto* toFar = Add<TwEmCueSynthExternalSynthLink>(start, "ToFar");
    toFar->SetLinkCueSheet(otherSheet);
    toFar->SetExternalLinkCueId(2);
    auto* toSelf = Add<TwEmCueSynthExternalSynthLink>(start, "ToSelf");
    toSelf->SetLinkCueSheet(sheet);
    toSelf->SetExternalLinkCueId(1);
    auto* dangling = Add<TwEmCueSynthExternalSynthLink>(start, "Dangling");
    dangling->SetLinkCueSheet(otherSheet);
    dangling->SetExternalLinkCueId(99);

    Collect(start);
    EXPECT_EQ(other, Cues{far});
    EXPECT_EQ(linked, Cues{farther});
}

TEST_F(TwSearchObjectUtilityCueTest, StopActionsCountAsRelationsButAddNoCue) {
    auto* start = Cue("Start");
    auto* stopped = Cue("Stopped");
    Add<TwEmStopAction>(start, "Stop")->SetStopActionTarget(stopped);
    linked = {nullptr, stopped, stopped};
    Collect(start);
    EXPECT_EQ(linked, Cues{stopped});
    EXPECT_TRUE(other.empty());
}

TEST_F(TwSearchObjectUtilityCueTest, DenseGraphWithCyclesVisitsEachCueOnce) {
    // Every cue links to the next three (wrapping), so the last ones lead back to the first: without a
    // visited set the walk would grow as 3^depth.
    constexpr int kCount = 150;
    std::vector<TwEmCueSynthCue*> cues;
    for (int i = 0; i < kCount; ++i) {
        cues.push_back(Cue("C" + std::to_string(i)));
    }
    for (int i = 0; i < kCount; ++i) {
        for (int step = 1; step <= 3; ++step) {
            Link(cues[i], cues[(i + step) % kCount]);
        }
    }
    Collect(cues[0]);
    EXPECT_EQ(linked, TwObjectUtility::MakeUniqueList(Cues(cues.begin(), cues.end())));
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
