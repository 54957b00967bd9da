#include <gtest/gtest.h>

#include "core/utility/TwCueLengthUtility.h"
#include "core/utility/TwObjectUtility.h"
#include "core/utility/tests/ProjectTreeFixture.h"
#include "object_model/classes/blocks/TwEmBlock.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/cues/TwEmCueSynthSubSynth.h"
#include "object_model/classes/events/TwEmEventMarkers.h"
#include "object_model/classes/settings/TwEmEncodeJob.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

using L = TwCueLengthUtility;

// Cue / Track / Region playing a 2000 ms waveform at 48 kHz, with an encode job inserting 4800 samples
// (100 ms) of intro and 2400 samples (50 ms) of outro silence.
class TwCueLengthUtilityTest : public Testing::ProjectTreeFixture {
protected:
    void SetUp() override {
        auto* materials = NewRoot<TwEmWaveformFolder>("Materials");
        material = Add<TwEmWaveform>(materials, "voice.wav");
        material->SetSamplingRate(48000);
        material->SetSampleFrames(96000);
        material->SetSourceFileSize(192044);
        auto* job = Add<TwEmEncodeJob>(materials, "Job");
        Add<TwEmEncodeJobParamInsertSilenceIntro>(job, "Intro")->SetSilenceSamples(4800);
        Add<TwEmEncodeJobParamInsertSilenceOutro>(job, "Outro")->SetSilenceSamples(2400);

        cue = NewRoot<TwEmCueSynthCue>("Cue");
        track = Add<TwEmCueSynthTrack>(cue, "Track");
        region = Add<TwEmCueSynthWaveform>(track, "Region");
        region->SetLinkWaveform(material);
        region->SetEncodeJob(job);
    }

    void MakeLooping(std::int64_t loopEnd) {
        material->SetLoopType(TwEmWaveform::LoopType::Loop);
        material->SetLoopStart(0);
        material->SetLoopEnd(loopEnd);
        ASSERT_TRUE(material->GetIsLoop());
    }

    TwEmWaveform* material = nullptr;
    TwEmCueSynthCue* cue = nullptr;
    TwEmCueSynthTrack* track = nullptr;
    TwEmCueSynthWaveform* region = nullptr;
    TwLanguageSettingInfo context;
};

TEST_F(TwCueLengthUtilityTest, RegionLengthAddsTheInsertedSilence) {
    EXPECT_DOUBLE_EQ(L::GetWaveformRegionLength(region, true, context), 2150.0);
    EXPECT_EQ(L::GetWaveformRegionSampleCount(region, true, context), 96000 + 4800 + 2400);
    region->SetDelayTimeMS(500.0);
    EXPECT_DOUBLE_EQ(L::GetSequenceLength(cue, false, context), 2650.0);
    EXPECT_DOUBLE_EQ(L::GetSequenceLength(cue, false), 2650.0);
}

TEST_F(TwCueLengthUtilityTest, LoopEndDecidesALoopingRegionUnlessItIgnoresLoops) {
    MakeLooping(72000);
    EXPECT_DOUBLE_EQ(L::GetWaveformRegionLength(region, true, context), 1600.0);
    EXPECT_EQ(L::GetWaveformRegionSampleCount(region, true, context), 72000 + 4800);
    region->SetIgnoreLoop(true);
    EXPECT_DOUBLE_EQ(L::GetWaveformRegionLength(region, true, context), 2150.0);
}

TEST_F(TwCueLengthUtilityTest, TrimmingAppliesOnlyToPlainSources) {
    auto* trimmer = Add<TwEmCueSynthWaveformTrimmer>(region, "Trim");
    trimmer->SetTrimmingStartPosition(500.0);
    trimmer->SetTrimmingEndPosition(1500.0);
    // An encoded region is not trimmed.
    EXPECT_FALSE(TwObjectUtility::HasPlainSourceMaterial(region));
    EXPECT_DOUBLE_EQ(L::GetWaveformRegionLength(region, true, context), 2150.0);
    region->SetEncodeJob(nullptr);
    EXPECT_TRUE(TwObjectUtility::HasPlainSourceMaterial(region));
    EXPECT_DOUBLE_EQ(L::GetWaveformRegionLength(region, true, context), 1000.0);
    EXPECT_DOUBLE_EQ(L::GetWaveformRegionLength(region, false, context), 2000.0);
    EXPECT_EQ(L::GetWaveformRegionSampleCount(region, true, context), 48000);

    MakeLooping(90000);
    const TwObjectUtility::LoopRegion loop = TwObjectUtility::GetWaveformRegionInSamples(material, region, trimmer, false);
    EXPECT_EQ(loop.start, 24000);
    EXPECT_EQ(loop.end, 72000);
    EXPECT_EQ(loop.loopType, 1);
    region->SetIgnoreLoop(true);
    EXPECT_EQ(TwObjectUtility::GetWaveformRegionInSamples(material, region, trimmer, false).loopType, 0);
    EXPECT_EQ(TwObjectUtility::GetWaveformRegionInSamples(material, region, trimmer, true).loopType, 1);
    EXPECT_EQ(TwObjectUtility::GetWaveformRegionInSamples(nullptr, region, trimmer, true).end, 0);
}

TEST_F(TwCueLengthUtilityTest, EncodeJobSilenceOfTheJobOrTheFirstJobBelow) {
    const TwObjectUtility::SilenceSamples own = TwObjectUtility::GetEncodeJobValues(region->GetEncodeJob());
    EXPECT_EQ(own.intro, 4800u);
    EXPECT_EQ(own.outro, 2400u);
    const TwObjectUtility::SilenceSamples below = TwObjectUtility::GetEncodeJobValues(material->GetParent());
    EXPECT_EQ(below.intro, 4800u);
    const TwObjectUtility::SilenceSamples none = TwObjectUtility::GetEncodeJobValues(cue);
    EXPECT_EQ(none.intro, 0u);
    EXPECT_EQ(none.outro, 0u);
    EXPECT_EQ(TwObjectUtility::GetEncodeJobValues(nullptr).intro, 0u);
}

TEST_F(TwCueLengthUtilityTest, MissingMaterialOrRateNeverDividesByZero) {
    region->SetLinkWaveform(nullptr);
    EXPECT_DOUBLE_EQ(L::GetWaveformRegionLength(region, true, context), 1000.0);
    EXPECT_EQ(L::GetWaveformRegionSampleCount(region, true, context), 0);
    region->SetLinkWaveform(material);
    material->SetSamplingRate(0);
    EXPECT_DOUBLE_EQ(L::GetWaveformRegionLength(region, true, context), 0.0);
    EXPECT_DOUBLE_EQ(L::GetPlaybackLength(cue, context), 0.0);
    EXPECT_DOUBLE_EQ(L::GetWaveformRegionLength(nullptr, true, context), 0.0);
}

TEST_F(TwCueLengthUtilityTest, PitchHalvesTheLengthOneOctaveUp) {
    region->SetPitch(1200.0f);
    EXPECT_DOUBLE_EQ(L::GetPlaybackLength(cue, context), 2150.0);
    EXPECT_DOUBLE_EQ(L::GetPitchedPlaybackLength(cue, context), 1075.0);
    // A region measured by itself counts its own pitch once.
    EXPECT_DOUBLE_EQ(L::GetPitchedPlaybackLength(region, context), 1075.0);
}

TEST_F(TwCueLengthUtilityTest, SequenceEndCutsTheSequenceLengthButOnlyRaisesThePlaybackLength) {
    material->SetSampleFrames(48 * 5000);
    region->SetEncodeJob(nullptr);
    Add<TwEmEventOff>(cue, "End")->SetEventStartTime(3000.0);
    EXPECT_DOUBLE_EQ(L::GetSequenceLength(cue, false, context), 3000.0);
    EXPECT_DOUBLE_EQ(L::GetPlaybackLength(cue, context), 5000.0);
}

TEST_F(TwCueLengthUtilityTest, BlocksSumUpAndAnEndlessBlockLoops) {
    auto* blocks = NewRoot<TwEmCueSynthCue>("Blocks");
    for (double end : {1000.0, 2000.0, 1500.0}) {
        Add<TwEmBlock>(blocks, "Block")->SetBlockDuration(end);
    }
    bool loops = true;
    EXPECT_DOUBLE_EQ(L::MeasurePlayback(blocks, context, false, loops), 4500.0);
    EXPECT_FALSE(loops);
    static_cast<TwEmBlock*>(blocks->GetLastChild())->SetBlockPlaybackLoopNum(-1);
    EXPECT_DOUBLE_EQ(L::MeasurePlayback(blocks, context, false, loops), 4500.0);
    EXPECT_TRUE(loops);
    EXPECT_DOUBLE_EQ(L::GetSequenceLength(blocks, false, context), 4500.0);
}

TEST_F(TwCueLengthUtilityTest, UnresolvedExternalLinkUsesItsStoredLength) {
    auto* external = Add<TwEmCueSynthExternalSynthLink>(track, "External");
    external->SetDelayTimeMS(4000.0);
    external->SetExternalLinkCueLengthMS(1500.0);
    EXPECT_DOUBLE_EQ(L::GetSequenceLength(cue, false, context), 5500.0);
    // Playback: the link's stored length after its delay, against the region's 2150.
    EXPECT_DOUBLE_EQ(L::GetPlaybackLength(track, context), 5500.0);
    EXPECT_DOUBLE_EQ(TwObjectUtility::GetExternalLinkCueLength(external), 1500.0);
    EXPECT_DOUBLE_EQ(TwObjectUtility::GetExternalLinkCueLength(nullptr), 0.0);
}

TEST_F(TwCueLengthUtilityTest, EndlessRepeatAddsThreeIntervalsAndLoops) {
    region->SetAutoRepeatNum(-1);
    region->SetAutoRepeatInterval(200.0f);
    bool loops = false;
    EXPECT_DOUBLE_EQ(L::MeasurePlayback(cue, context, false, loops), 2150.0 + 600.0);
    EXPECT_TRUE(loops);
    EXPECT_TRUE(L::HasEndlessLoop(cue, context));
    // A sequence end keeps the tracks from being examined.
    Add<TwEmEventOff>(cue, "End")->SetEventStartTime(3000.0);
    EXPECT_FALSE(L::HasEndlessLoop(cue, context));
}

TEST_F(TwCueLengthUtilityTest, EndlessLoopEventCountsOnlyBeforeTheSequenceEnd) {
    region->SetLinkWaveform(nullptr);
    auto* loop = Add<TwEmEventLoop>(cue, "Loop");
    loop->SetInfinityLoopFlag(true);
    loop->SetEventStartTime(100.0);
    loop->SetEventEndTime(4000.0);
    EXPECT_TRUE(L::HasEndlessLoop(cue, context));
    auto* end = Add<TwEmEventOff>(cue, "End");
    end->SetEventStartTime(3000.0);
    EXPECT_FALSE(L::HasEndlessLoop(cue, context));
    loop->SetEventEndTime(2000.0);
    EXPECT_TRUE(L::HasEndlessLoop(cue, context));
    // A looping material in a track loops the cue.
    end->SetEventStartTime(0.0);
    auto* plain = NewRoot<TwEmCueSynthCue>("Plain");
    auto* looping = Add<TwEmCueSynthWaveform>(Add<TwEmCueSynthTrack>(plain, "T"), "R");
    looping->SetLinkWaveform(material);
    EXPECT_FALSE(L::HasEndlessLoop(plain, context));
    MakeLooping(72000);
    EXPECT_TRUE(L::HasEndlessLoop(plain, context));
    looping->SetIgnoreLoop(true);
    EXPECT_FALSE(L::HasEndlessLoop(plain, context));
}

TEST_F(TwCueLengthUtilityTest, TrackOfNineSubSequencesMeasuresTheLongest) {
    auto* outer = NewRoot<TwEmCueSynthCue>("Outer");
    auto* lane = Add<TwEmCueSynthTrack>(outer, "Lane");
    for (int i = 0; i < 9; ++i) {
        auto* sub = Add<TwEmCueSynthSubSynth>(lane, "Sub" + std::to_string(i));
        auto* inner = Add<TwEmCueSynthTrack>(sub, "Inner");
        Add<TwEmCueSynth>(inner, "Item")->SetDelayTimeMS(100.0 * (i == 4 ? 30 : i + 1));
    }
    EXPECT_DOUBLE_EQ(L::GetSequenceLength(outer, false, context), 3000.0);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
