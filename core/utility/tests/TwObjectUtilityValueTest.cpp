#include <gtest/gtest.h>

#include <cmath>

#include "core/utility/TwObjectUtility.h"
#include "core/utility/tests/ProjectTreeFixture.h"
#include "object_model/classes/settings/TwEmEncodeJob.h"
#include "object_model/classes/trisk/TwEmTriskGraph.h"
#include "object_model/classes/trisk/TwEmTriskPoint.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

using U = TwObjectUtility;

class TwObjectUtilityValueTest : public Testing::ProjectTreeFixture {
protected:
    TwEmCueSynthWaveform* RegionOf(double lengthMs, std::uint32_t rate = 48000) {
        auto* material = NewRoot<TwEmWaveform>("m.wav");
        material->SetSamplingRate(rate);
        material->SetSampleFrames(static_cast<std::int64_t>(lengthMs * 48));
        material->SetSourceFileSize(1000);
        auto* region = NewRoot<TwEmCueSynthWaveform>("Region");
        region->SetLinkWaveform(material);
        return region;
    }
};

TEST_F(TwObjectUtilityValueTest, FadesShrinkToFitTheRegion) {
    struct Case {
        double length, fadeIn, fadeOut, expectedOut, expectedIn;
    };
    const Case cases[] = {
        {1000.0, 600.0, 600.0, 500.0, 500.0},
        {2000.0, 600.0, 600.0, 600.0, 600.0},
        {1000.0, 0.0, 0.0, 0.0, 0.0},
        {0.0, 0.0, 0.0, 0.0, 0.0},
        {0.0, 300.0, 100.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        auto* region = RegionOf(c.length);
        auto* fade = Add<TwEmCueSynthWaveformFade>(region, "Fade");
        fade->SetFadeInTime(c.fadeIn);
        fade->SetFadeOutTime(c.fadeOut);
        const U::FadeTimes times = U::GetEffectiveFadeTimes(region, nullptr);
        EXPECT_DOUBLE_EQ(times.fadeOut, c.expectedOut) << c.length;
        EXPECT_DOUBLE_EQ(times.fadeIn, c.expectedIn) << c.length;
        EXPECT_FALSE(std::isnan(times.fadeIn));
    }
    // A trimmer decides the available length.
    auto* region = RegionOf(2000.0);
    auto* fade = Add<TwEmCueSynthWaveformFade>(region, "Fade");
    fade->SetFadeInTime(600.0);
    fade->SetFadeOutTime(600.0);
    auto* trimmer = Add<TwEmCueSynthWaveformTrimmer>(region, "Trim");
    trimmer->SetTrimmingStartPosition(0.0);
    trimmer->SetTrimmingEndPosition(600.0);
    EXPECT_DOUBLE_EQ(U::GetEffectiveFadeTimes(region, fade).fadeIn, 300.0);
    EXPECT_DOUBLE_EQ(U::GetEffectiveFadeTimes(nullptr, nullptr).fadeIn, 0.0);
}

TEST_F(TwObjectUtilityValueTest, SilenceInMillisecondsAndAtRateZero) {
    auto* region = RegionOf(1000.0);
    auto* job = NewRoot<TwEmEncodeJob>("Job");
    Add<TwEmEncodeJobParamInsertSilenceIntro>(job, "Intro")->SetSilenceSamples(4800);
    Add<TwEmEncodeJobParamInsertSilenceOutro>(job, "Outro")->SetSilenceSamples(2400);
    region->SetEncodeJob(job);
    const U::SilenceTimes times = U::GetInsertSilenceMsec(region);
    EXPECT_DOUBLE_EQ(times.intro, 100.0);
    EXPECT_DOUBLE_EQ(times.outro, 50.0);
    EXPECT_EQ(U::GetIntroSilenceSamples(job), 4800u);
    EXPECT_EQ(U::GetIntroSilenceSamples(region), 0u);
    region->GetLinkWaveform()->SetSamplingRate(0);
    EXPECT_DOUBLE_EQ(U::GetInsertSilenceMsec(region).intro, 0.0);
}

TEST_F(TwObjectUtilityValueTest, TrimmedLoopRegions) {
    auto* region = RegionOf(1000.0);
    TwEmWaveform* material = region->GetLinkWaveform();
    material->SetLoopType(TwEmWaveform::LoopType::Loop);
    material->SetLoopStart(0);
    material->SetLoopEnd(48000);
    auto* trimmer = Add<TwEmCueSynthWaveformTrimmer>(region, "Trim");
    trimmer->SetTrimmingStartPosition(100.0);
    trimmer->SetTrimmingEndPosition(400.0);
    U::LoopRegion loop = U::GetWaveformRegionInSamples(material, region, trimmer, false);
    EXPECT_EQ(loop.end, 19200);
    EXPECT_EQ(loop.start, 4800);
    EXPECT_EQ(loop.loopType, 1);
    material->SetLoopStart(1000);
    material->SetLoopEnd(2000);
    trimmer->SetTrimmingEndPosition(200.0);
    loop = U::GetWaveformRegionInSamples(material, region, trimmer, false);
    EXPECT_EQ(loop.end, 2000);
    EXPECT_EQ(loop.start, 1000);
    EXPECT_EQ(loop.loopType, 0);
}

TEST_F(TwObjectUtilityValueTest, TriskRangesOfGraphsAndPoints) {
    auto* holder = NewRoot<TwEmTriskGraph>("Holder");
    auto* graph = Add<TwEmTriskGraph>(holder, "Graph");
    graph->SetControlDestinationType(static_cast<TwEmTriskGraph::TriskControlGraphType>(2));
    float max = -1000.0f;
    float min = 1000.0f;
    EXPECT_FALSE(U::GetTriskGraphRange(holder, 2, max, min));
    EXPECT_EQ(max, -1000.0f);
    Add<TwEmTriskPoint>(graph, "P1")->SetDestinationValue(-3.0f);
    Add<TwEmTriskPoint>(graph, "P2")->SetDestinationValue(7.5f);
    EXPECT_TRUE(U::GetTriskGraphRange(holder, 2, max, min));
    EXPECT_EQ(max, 7.5f);
    EXPECT_EQ(min, -3.0f);
    EXPECT_FALSE(U::GetTriskGraphRange(holder, 1, max, min));
    // A single point sets both bounds.
    auto* single = NewRoot<TwEmTriskGraph>("Single");
    Add<TwEmTriskPoint>(single, "P")->SetDestinationValue(2.0f);
    max = 100.0f;
    min = -100.0f;
    EXPECT_TRUE(U::GetTriskPointRange(single, max, min));
    EXPECT_EQ(max, 2.0f);
    EXPECT_EQ(min, 2.0f);
}

TEST(TwObjectUtilityNumberTest, FrequenciesThousandthsAndVersions) {
    EXPECT_DOUBLE_EQ(U::NormalizedToFrequency(0.0), 24.0);
    EXPECT_DOUBLE_EQ(U::NormalizedToFrequency(1.0), 24000.0);
    const double middle = U::NormalizedToFrequency(0.5);
    EXPECT_NEAR(middle, std::sqrt(24.0 * 24000.0), 1e-6);
    EXPECT_DOUBLE_EQ(U::FloorToThousandth(1.23456), 1.234);
    EXPECT_DOUBLE_EQ(U::FloorToThousandth(-1.2341), -1.235);

    struct Case {
        const char* a;
        const char* b;
        int mode;
        int expected;
    };
    const Case cases[] = {
        {"3.55.00", "3.55.01", 0, -1}, {"3.55.00", "3.55.01", 1, 0},  {"3.55.00", "3.55.01", 2, 0},
        {"", "", 0, 0},                 {"Ver.3.1", "0", 1, 0},        {"10.0", "9.9", 1, 1},
        {"99999999999999", "99999999999998", 0, 1}, {"007", "7", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(U::CompareVersionStrings(c.a, c.b, c.mode), c.expected) << c.a << " " << c.b << " " << c.mode;
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
