#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "object_framework/values/Pelago2Variant.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"

using namespace Vyrco;
using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;

namespace {

TEST(TwEmCueSynthCueTest, NewCueDefaults) {
    TwEmCueSynthCue cue;
    EXPECT_EQ(cue.GetVolume(), 1.0f);
    EXPECT_EQ(cue.GetPlaybackProbability(), 100.0f);
    EXPECT_EQ(cue.GetPanType(), TwEmVoiceParam::PanType::Pan3D);
    EXPECT_EQ(cue.GetPos3dInsideAngle(), 1.0f);
    EXPECT_EQ(cue.GetPos3dOutsideAngle(), 1.0f);
    EXPECT_EQ(cue.GetPos3dDistanceMin(), 0.0f);
    EXPECT_EQ(cue.GetPos3dDistanceMax(), 0.0f);
    EXPECT_TRUE(cue.GetBusSendExUseFlag0());
    EXPECT_EQ(cue.GetObjectColor(), VyrColor(255, 196, 99, 2));
    EXPECT_EQ(cue.GetTimebase(), Vyrco::Zqv2::VyrTonweave::TwObjects::TimeBaseType::TimeMS);
    EXPECT_EQ(cue.GetBpm(), 120.0);
    EXPECT_EQ(cue.GetBeatNumerator(), 4);
    EXPECT_EQ(cue.GetBeatDenominator(), 4);
    EXPECT_EQ(cue.GetRandom3dShape(), TwEmCueSynthCue::Random3dShape::None);
    EXPECT_EQ(cue.GetRandom3dRectangleLeftRight(), 10.0f);
    EXPECT_EQ(cue.GetRandom3dCuboidTopBottom(), 10.0f);
    EXPECT_EQ(cue.GetRandom3dCircleRadius(), 5.0f);
    EXPECT_EQ(cue.GetRandom3dCylinderRadius(), 5.0f);
    EXPECT_EQ(cue.GetRandom3dCylinderTopBottom(), 10.0f);
    EXPECT_EQ(cue.GetRandom3dSphereRadius(), 5.0f);
    EXPECT_TRUE(cue.GetExpandBeatSyncSubTrack());
    EXPECT_TRUE(cue.GetCanEditColor());
    vyr_uuid nil;
    nil.CreateNil();
    EXPECT_TRUE(cue.GetMidiFileId() == nil);
}

TEST(TwEmCueSynthCueTest, FilterFrequencyOfACueIsAlwaysZero) {
    TwEmCueSynthCue cue;
    cue.SetBiquadCof(0.5f);
    EXPECT_EQ(cue.GetBiquadFreq(), 0.0f);
}

struct DistanceCase {
    float minimum, maximum;
    const char* key;
    float value;
    int expected;
};

class CueDistanceValidationTest : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(CueDistanceValidationTest, InvertedRangesAreRefused) {
    const DistanceCase& c = GetParam();
    TwEmCueSynthCue cue;
    cue.SetPos3dDistanceMax(c.maximum);
    cue.SetPos3dDistanceMin(c.minimum);
    EXPECT_EQ(cue.ValidateFieldValue(c.key, Pelago2Variant(c.value)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CueDistanceValidationTest,
                         ::testing::Values(DistanceCase{10, 30, "Pos3dDistanceMax", 5, 1},
                                           DistanceCase{10, 30, "Pos3dDistanceMax", 10, 0},
                                           DistanceCase{10, 30, "Pos3dDistanceMax", 20, 0},
                                           DistanceCase{0, 0, "Pos3dDistanceMin", 1, 1},
                                           DistanceCase{0, 0, "Pos3dDistanceMin", 0, 0},
                                           DistanceCase{0, 0, "Pos3dDistanceMin", -1, 0},
                                           DistanceCase{10, 30, "Pos3dDistanceMax", NAN, 0},
                                           DistanceCase{10, 30, "Volume", -5, 0}));

TEST(TwEmCueSynthCueTest, DistanceThatIsNotANumberIsInvalidWithoutThrowing) {
    TwEmCueSynthCue cue;
    EXPECT_EQ(cue.ValidateFieldValue("Pos3dDistanceMax", Pelago2Variant(std::string("far"))), 1);
}

TEST(TwEmCueSynthCueTest, CopiesShareReferencesAndRefuseOtherClasses) {
    TwEmCueSynthCue source;
    auto* control = reinterpret_cast<TwEmTriskControl*>(static_cast<std::uintptr_t>(0x2000));
    source.SetPos3dDistanceTriskControl(control);
    source.SetMovieFilePath("movie.mp4");
    source.SetBpm(90.0);
    vyr_uuid id;
    id.Create();
    source.SetMidiFileId(id);

    TwEmCueSynthCue target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_EQ(target.GetPos3dDistanceTriskControl(), control);
    EXPECT_EQ(target.GetMovieFilePath(), "movie.mp4");
    EXPECT_EQ(target.GetBpm(), 90.0);
    EXPECT_TRUE(target.GetMidiFileId() == id);

    TwEmCueSynth plain;
    EXPECT_FALSE(target.CopyValuesFrom(&plain));
    EXPECT_FALSE(plain.CopyValuesFrom(&target));
    EXPECT_EQ(target.GetBpm(), 90.0);

    std::unique_ptr<Pelago2Object> clone(source.CreateCopy());
    auto* copy = dynamic_cast<TwEmCueSynthCue*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetMovieFilePath(), "movie.mp4");
    EXPECT_STREQ(copy->GetTypeName(), "Vyrco.VyrTonweave.TwCore.TwEmCueSynthCue");
}

}  // namespace
