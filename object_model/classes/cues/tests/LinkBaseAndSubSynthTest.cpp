#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_framework/values/Pelago2Variant.h"
#include "object_model/classes/cues/TwEmCueSynthLinkBase.h"
#include "object_model/classes/cues/TwEmCueSynthSubSynth.h"

using namespace Vyrco;

namespace {

TEST(TwEmCueSynthLinkBaseTest, LinksHaveNoFilterFrequency) {
    TwEmCueSynthLinkBase base;
    EXPECT_EQ(base.GetBiquadFreq(), 0.0f);
}

TEST(TwEmCueSynthSubSynthTest, NewSubSynthDefaults) {
    TwEmCueSynthSubSynth sub;
    EXPECT_EQ(static_cast<int>(sub.GetTimebase()), 5);
    EXPECT_EQ(sub.GetBpm(), 120.0);
    EXPECT_EQ(sub.GetBeatNumerator(), 4);
    EXPECT_EQ(sub.GetBeatDenominator(), 4);
    EXPECT_EQ(sub.GetVolume(), 1.0f);
    EXPECT_EQ(sub.GetPlaybackProbability(), 100.0f);
    EXPECT_TRUE(sub.GetBusSendExUseFlag0());
    EXPECT_EQ(sub.GetObjectColor().GetR(), 80);
    EXPECT_EQ(sub.GetObjectColor().GetG(), 128);
    EXPECT_EQ(sub.GetObjectColor().GetB(), 240);
    EXPECT_EQ(sub.GetObjectColor().GetA(), 255);
    EXPECT_EQ(sub.GetPreviewCueName(), sub.GetEmUniqId().ToString());
    EXPECT_EQ(sub.GetPreviewCueName().size(), 36u);
}

TEST(TwEmCueSynthSubSynthTest, PreviewNameFollowsTheIdAndCopies) {
    TwEmCueSynthSubSynth sub;
    vyr_uuid id;
    ASSERT_EQ(id.FromString("12345678-9abc-def0-1234-56789abcdef0"), 0);
    sub.SetEmUniqId(id);
    EXPECT_EQ(sub.GetPreviewCueName(), "12345678-9abc-def0-1234-56789abcdef0");
    TwEmCueSynthSubSynth copy(sub);
    EXPECT_EQ(copy.GetPreviewCueName(), sub.GetPreviewCueName());
    EXPECT_TRUE(copy.GetEmUniqId() == sub.GetEmUniqId());
    sub.SetBiquadCof(1.0f);
    EXPECT_EQ(sub.GetBiquadFreq(), 0.0f);
}

}  // namespace
