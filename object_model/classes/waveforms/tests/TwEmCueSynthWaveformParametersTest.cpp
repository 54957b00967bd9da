#include <gtest/gtest.h>

#include "object_model/classes/settings/TwEmLanguageSetting.h"
#include "object_model/classes/waveforms/TwEmCueSynthWaveformFade.h"
#include "object_model/classes/waveforms/TwEmCueSynthWaveformTrimmer.h"

namespace {

using CurveType = TwEmCueSynthWaveformFade::CurveType;

TEST(TwEmCueSynthWaveformFadeTest, Defaults) {
    TwEmCueSynthWaveformFade fade;
    EXPECT_TRUE(fade.GetIsEnableParameter());
    EXPECT_EQ(fade.GetFadeInTime(), 0.0);
    EXPECT_EQ(fade.GetFadeOutTime(), 0.0);
    EXPECT_EQ(fade.GetFadeInCurveType(), CurveType::RapidStartSlowEnd);
    EXPECT_EQ(fade.GetFadeOutCurveType(), CurveType::SlowStartRapidEnd);
    EXPECT_EQ(fade.GetFadeInCurveStrength(), 1.0);
    EXPECT_EQ(fade.GetFadeOutCurveStrength(), 1.0);
}

TEST(TwEmCueSynthWaveformFadeTest, RecordsChangeExactlyOneSide) {
    TwEmCueSynthWaveformFade fade;
    fade.SetFadeIn({120.0, CurveType::SCurve, 2.5});
    EXPECT_EQ(fade.GetFadeInTime(), 120.0);
    EXPECT_EQ(fade.GetFadeInCurveType(), CurveType::SCurve);
    EXPECT_EQ(fade.GetFadeInCurveStrength(), 2.5);
    EXPECT_EQ(fade.GetFadeOutCurveType(), CurveType::SlowStartRapidEnd);
    EXPECT_EQ(fade.GetFadeOutTime(), 0.0);

    fade.SetFadeOutTime(40.0);
    const TwEmCueSynthWaveformFade::FadeParameter out = fade.GetFadeOut();
    EXPECT_EQ(out.time, 40.0);
    EXPECT_EQ(out.curveType, CurveType::SlowStartRapidEnd);
    EXPECT_EQ(out.curveStrength, 1.0);
}

TEST(TwEmCueSynthWaveformTrimmerTest, DefaultsAndValueCopy) {
    TwEmCueSynthWaveformTrimmer trimmer;
    EXPECT_EQ(trimmer.GetTrimmingStartPosition(), 0.0);
    EXPECT_EQ(trimmer.GetTrimmingEndPosition(), 0.0);
    EXPECT_EQ(trimmer.GetTargetLanguage(), nullptr);
    EXPECT_TRUE(trimmer.GetIsEnableParameter());

    TwEmLanguageSetting language;
    trimmer.SetTargetLanguage(&language);
    trimmer.SetTrimmingEndPosition(900.0);
    trimmer.SetIsEnableParameter(false);
    TwEmCueSynthWaveformTrimmer target;
    ASSERT_TRUE(target.CopyValuesFrom(&trimmer));
    EXPECT_EQ(target.GetTargetLanguage(), &language);
    EXPECT_EQ(target.GetTrimmingEndPosition(), 900.0);
    EXPECT_FALSE(target.GetIsEnableParameter());

    TwEmCueSynthWaveformFade fade;
    EXPECT_FALSE(fade.CopyValuesFrom(&trimmer));
    EXPECT_TRUE(fade.GetIsEnableParameter());
}

}  // namespace
