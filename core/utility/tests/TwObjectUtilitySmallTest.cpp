#include <gtest/gtest.h>

#include "core/manager/TwPreviewEventArgs.h"
#include "core/utility/ChildObjectSearch.h"
#include "core/utility/TwObjectUtility.h"
#include "core/utility/tests/ProjectTreeFixture.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/events/TwEmEventMarkers.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

class TwObjectUtilitySmallTest : public Testing::ProjectTreeFixture {};

TEST_F(TwObjectUtilitySmallTest, LoopEventsOfACueDirectlyOrAtAnyDepth) {
    auto* cue = NewRoot<TwEmCueSynthCue>("Cue");
    auto* direct = Add<TwEmEventLoop>(cue, "Loop");
    auto* track = Add<TwEmCueSynthTrack>(cue, "Track");
    auto* inTrack = Add<TwEmEventLoop>(track, "TrackLoop");
    Add<TwEmEventOff>(track, "End");
    EXPECT_EQ(GetChildObjects<TwEmEventLoop>(cue, false, false), std::vector<TwEmEventLoop*>{direct});
    EXPECT_EQ(GetChildObjects<TwEmEventLoop>(cue, true, false), (std::vector<TwEmEventLoop*>{direct, inTrack}));
    EXPECT_EQ(FindChildObject<TwEmEventOff>(cue, false, false), nullptr);
    EXPECT_NE(FindChildObject<TwEmEventOff>(cue, true, false), nullptr);
    // Every child, with no class test at all.
    EXPECT_EQ(GetChildObjects<Pelago2Object>(cue, true, true).size(), 4u);
}

TEST_F(TwObjectUtilitySmallTest, BuildRootIsMadeAbsoluteAgainstTheProjectFolder) {
    auto* project = NewRoot<TwEmProjectV2>("Project");
    auto* settings = NewRoot<TwEmUserSettings>("UserSettings");
    project->SetProjectFilePath("C:/Work/Game/Game.tnwvproject");
    const std::pair<const char*, const char*> cases[] = {
        {"../Build", "C:/Work/Build"},
        {"D:/Out", "D:/Out"},
        {"Out/qsk", "C:/Work/Game/Out/qsk"},
    };
    for (const auto& [entered, absolute] : cases) {
        settings->SetBuildRootPath(entered);
        TwObjectUtility::UpdateBuildRootAbsolutePath(project, settings);
        EXPECT_EQ(settings->GetBuildRootAbsolutePath(), absolute) << entered;
    }
    settings->SetBuildRootPath("../Elsewhere");
    TwObjectUtility::UpdateBuildRootAbsolutePath(nullptr, settings);
    TwObjectUtility::UpdateBuildRootAbsolutePath(project, nullptr);
    EXPECT_EQ(settings->GetBuildRootAbsolutePath(), "C:/Work/Game/Out/qsk");
}

TEST(TwPreviewEventArgsItemsTest, ItemByObjectUuid) {
    TwPreviewEventArgs args(30);
    vyr_uuid id;
    id.Create();
    EXPECT_EQ(args.FindItemByUuid(id), nullptr);
    vyr_uuid other;
    other.Create();
    args.objectItems = {{other, 1}, {id, 2}, {id, 3}};
    ASSERT_NE(args.FindItemByUuid(id), nullptr);
    EXPECT_EQ(args.FindItemByUuid(id)->playbackId, 2);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
