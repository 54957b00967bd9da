#include <gtest/gtest.h>

#include "core/utility/TwObjectUtility.h"
#include "core/utility/tests/ProjectTreeFixture.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/cues/TwEmCueSynthLink.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/classes/trisk/TwEmTriskGraph.h"
#include "object_model/classes/trisk/TwEmTriskPoint.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

using U = TwObjectUtility;

class TwObjectUtilityRegionTest : public Testing::ProjectTreeFixture {
protected:
    TwEmCueSynthWaveform* Region() {
        auto* material = NewRoot<TwEmWaveform>("m.wav");
        material->SetSamplingRate(48000);
        material->SetSampleFrames(96000);
        material->SetSourceFileSize(1000);
        auto* region = NewRoot<TwEmCueSynthWaveform>("Region");
        region->SetLinkWaveform(material);
        return region;
    }
    // A chain of cues, each linking (through a track) to the next.
    std::vector<TwEmCueSynthCue*> Chain(int count) {
        std::vector<TwEmCueSynthCue*> cues;
        for (int i = 0; i < count; ++i) {
            cues.push_back(NewRoot<TwEmCueSynthCue>("C" + std::to_string(i)));
        }
        for (int i = 0; i + 1 < count; ++i) {
            Add<TwEmCueSynthLink>(Add<TwEmCueSynthTrack>(cues[i], "T"), "L")->SetLinkCueSynth(cues[i + 1]);
        }
        return cues;
    }
};

TEST_F(TwObjectUtilityRegionTest, FadesCountFromAThousandthOfAMillisecond) {
    auto* region = Region();
    auto* fade = Add<TwEmCueSynthWaveformFade>(region, "Fade");
    fade->SetFadeInTime(0.0004);
    EXPECT_FALSE(U::IsFadeEffective(fade));
    EXPECT_FALSE(U::HasFade(region));
    fade->SetFadeInTime(0.001);
    EXPECT_TRUE(U::HasFade(region));
    // A missing fade matches a present one only when that one does nothing.
    fade->SetFadeInTime(0.0);
    EXPECT_TRUE(U::IsSameFade(nullptr, fade));
    fade->SetFadeOutTime(10.0);
    EXPECT_FALSE(U::IsSameFade(fade, nullptr));
    auto* other = NewRoot<TwEmCueSynthWaveformFade>("Other");
    other->SetFadeOutTime(10.0004);
    EXPECT_TRUE(U::IsSameFade(fade, other));
    other->SetFadeOutCurveStrength(2.0);
    EXPECT_FALSE(U::IsSameFade(fade, other));
}

TEST_F(TwObjectUtilityRegionTest, TrimsAgainstTheUntrimmedLength) {
    auto* region = Region();
    auto* trimmer = Add<TwEmCueSynthWaveformTrimmer>(region, "Trim");
    trimmer->SetTrimmingStartPosition(0.0);
    trimmer->SetTrimmingEndPosition(2000.0);
    EXPECT_FALSE(U::HasTrim(region));
    EXPECT_TRUE(U::IsSameTrim(nullptr, trimmer));
    trimmer->SetTrimmingEndPosition(1500.0);
    EXPECT_TRUE(U::HasTrim(region));
    EXPECT_FALSE(U::IsSameTrim(trimmer, nullptr));
    auto* other = NewRoot<TwEmCueSynthWaveformTrimmer>("Other");
    other->SetTrimmingStartPosition(0.0004);
    other->SetTrimmingEndPosition(1500.0009);
    EXPECT_TRUE(U::IsSameTrim(trimmer, other));
    trimmer->SetTrimmingStartPosition(100.0);
    const U::TrimRegion samples = U::GetTrimRegionInSamples(trimmer, nullptr);
    EXPECT_EQ(samples.end, 72000);
    EXPECT_EQ(samples.start, 4800);
    EXPECT_EQ(U::GetTrimRegionInSamples(other, nullptr).end, 0);
}

TEST_F(TwObjectUtilityRegionTest, CircularLinksOfAnyLengthAreFound) {
    // Linking the last cue of a chain to its first closes a loop, however long the chain is.
    for (int count : {2, 5, 6, 40}) {
        const std::vector<TwEmCueSynthCue*> cues = Chain(count);
        EXPECT_TRUE(U::IsCueLinkCircular(cues.back(), cues.front())) << count;
        EXPECT_FALSE(U::IsCueLinkCircular(cues.front(), cues.back())) << count;
    }
    // A loop further on counts too, and a link object as target is followed.
    const std::vector<TwEmCueSynthCue*> cues = Chain(3);
    Add<TwEmCueSynthLink>(Add<TwEmCueSynthTrack>(cues[2], "T"), "Back")->SetLinkCueSynth(cues[1]);
    auto* outside = NewRoot<TwEmCueSynthCue>("Outside");
    EXPECT_TRUE(U::IsCueLinkCircular(outside, cues[0]));
    auto* link = NewRoot<TwEmCueSynthLink>("Link");
    link->SetLinkCueSynth(outside);
    EXPECT_TRUE(U::IsCueLinkCircular(outside, link));
    EXPECT_FALSE(U::IsCueLinkCircular(outside, nullptr));
}

TEST_F(TwObjectUtilityRegionTest, TriskRangesAddUpAndIncludeZero) {
    auto* cue = NewRoot<TwEmCueSynthCue>("Cue");
    auto* trisk = Add<TwEmTrisk>(cue, "Trisk");
    trisk->SetTriskType(static_cast<TwEmTrisk::TriskType>(2));
    auto* graph = Add<TwEmTriskGraph>(trisk, "Graph");
    graph->SetControlDestinationType(static_cast<TwEmTriskGraph::TriskControlGraphType>(2));
    Add<TwEmTriskPoint>(graph, "A")->SetDestinationValue(0.2f);
    Add<TwEmTriskPoint>(graph, "B")->SetDestinationValue(0.8f);
    float max = 1.0f;
    float min = 1.0f;
    EXPECT_TRUE(U::AccumulateTriskRange(cue, 2, 2, max, min));
    EXPECT_FLOAT_EQ(max, 1.8f);
    EXPECT_FLOAT_EQ(min, 1.0f);
    EXPECT_FALSE(U::AccumulateTriskRange(cue, 1, 2, max, min));

    cue->SetPitch(100.0f);
    EXPECT_FLOAT_EQ(U::GetMaximumPitch(Add<TwEmCueSynthTrack>(cue, "T")), 100.8f);
}

TEST(TwObjectUtilityFrequencyTest, FrequencyScaleAndItsInverse) {
    EXPECT_EQ(U::FrequencyToNormalized(24.0f), 0.0f);
    EXPECT_EQ(U::FrequencyToNormalized(10.0f), 0.0f);
    EXPECT_EQ(U::FrequencyToNormalized(24000.0f), 1.0f);
    EXPECT_NEAR(U::FrequencyToNormalized(759.0f), 0.5f, 0.001f);
    for (double x : {0.1, 0.25, 0.5, 0.9}) {
        EXPECT_NEAR(U::FrequencyToNormalized(static_cast<float>(U::NormalizedToFrequency(x))), x, 1e-5);
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
