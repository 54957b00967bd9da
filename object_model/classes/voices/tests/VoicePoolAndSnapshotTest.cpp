// Voice pools refuse channel ranges that would invert and codecs other than Klq; snapshots start with
// their colour and copy it; the bus-map subclasses start with their own names.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_framework/values/Pelago2Variant.h"
#include "object_model/classes/busmaps/TwEmBusMapVariants.h"
#include "object_model/classes/dsp/TwEmDspSettingSnapshot.h"
#include "object_model/classes/voices/TwEmVoiceLimitGroup.h"
#include "object_model/classes/voices/TwEmVoicePool.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;

namespace {

struct PoolCase {
    const char* key;
    Pelago2Variant value;
    int expected;
};

class VoicePoolValidateTest : public ::testing::TestWithParam<PoolCase> {};

TEST_P(VoicePoolValidateTest, AnswersForANewPool) {
    const PoolCase& c = GetParam();
    TwEmVoicePool pool;
    EXPECT_EQ(pool.ValidateFieldValue(c.key, c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, VoicePoolValidateTest,
                         ::testing::Values(PoolCase{"MinChannels", Pelago2Variant(9), 0},
                                           PoolCase{"MaxChannels", Pelago2Variant(9), 0},
                                           PoolCase{"MinChannels", Pelago2Variant(10), 1},
                                           PoolCase{"MaxChannels", Pelago2Variant(8), 1},
                                           PoolCase{"VoicePoolCodecType", Pelago2Variant(0), 1},
                                           PoolCase{"VoicePoolCodecType", Pelago2Variant(1), 1},
                                           PoolCase{"VoicePoolCodecType", Pelago2Variant(3), 1},
                                           PoolCase{"VoicePoolCodecType", Pelago2Variant(2), 0},
                                           PoolCase{"MinChannels", Pelago2Variant(std::string("many")), 1},
                                           PoolCase{"NumVoices", Pelago2Variant(-5), 0}));

TEST(VoicePoolValidateTest, ComparesWithTheCurrentRange) {
    TwEmVoicePool pool;
    pool.SetMaxChannels(16);
    EXPECT_EQ(pool.ValidateFieldValue("MinChannels", Pelago2Variant(12)), 0);
    pool.SetMinChannels(12);
    EXPECT_EQ(pool.ValidateFieldValue("MaxChannels", Pelago2Variant(11)), 1);
    EXPECT_EQ(pool.GetMaxSamplingRate(), 48000);
    TwEmVoiceLimitGroup group;
    EXPECT_EQ(group.GetVoiceLimitNum(), 1);
}

TEST(DspSettingSnapshotTest, StartsBlueEditableAndClonesItsColour) {
    TwEmDspSettingSnapshot snapshot;
    const VyrColor& colour = snapshot.GetObjectColor();
    EXPECT_EQ(colour.GetR(), 3);
    EXPECT_EQ(colour.GetG(), 73);
    EXPECT_EQ(colour.GetB(), 165);
    EXPECT_EQ(colour.GetA(), 255);
    EXPECT_TRUE(snapshot.GetCanEditColor());
    snapshot.SetObjectColor(VyrColor(10, 20, 30));
    std::unique_ptr<Pelago2Object> clone(snapshot.CreateCopy());
    auto* copy = dynamic_cast<TwEmDspSettingSnapshot*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetObjectColor().GetR(), 10);
    const ITwEmColor& part = *copy;
    EXPECT_EQ(part.GetTypeKey(), TwEmDspSettingSnapshot::StaticType());
}

TEST(BusMapVariantsTest, NewMapsStartWithTheirNames) {
    TwEmBusMapOld old;
    EXPECT_EQ(old.GetDspBusName0(), "MasterOut");
    EXPECT_EQ(old.GetDspBusName1(), "BUS1");
    EXPECT_EQ(old.GetDspBusName7(), "BUS7");
    TwEmBusMapCustom custom;
    for (unsigned i = 0; i < TwEmBusMap::kNameCount; ++i) {
        EXPECT_EQ(TwEmBusMap::GetBusName(custom, i), "") << i;
    }
}

TEST(BusMapVariantsTest, CloneKeepsTheNamesAndCopiesRefuseOtherClasses) {
    TwEmBusMapOld old;
    old.SetDspBusName3("Reverb");
    std::unique_ptr<Pelago2Object> clone(old.CreateCopy());
    auto* copy = dynamic_cast<TwEmBusMapOld*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetDspBusName3(), "Reverb");
    EXPECT_EQ(copy->GetDspBusName4(), "BUS4");

    TwEmBusMapCustom custom;
    TwEmBusMap plain;
    EXPECT_FALSE(custom.CopyValuesFrom(&old));
    EXPECT_FALSE(old.CopyValuesFrom(&custom));
    EXPECT_FALSE(custom.CopyValuesFrom(&plain));
    EXPECT_FALSE(old.CopyValuesFrom(&plain));
    EXPECT_EQ(custom.GetDspBusName0(), "");
    EXPECT_EQ(old.GetDspBusName0(), "MasterOut");
}

TEST(BusMapVariantsTest, BothMapsAreDeletableOutsideAProject) {
    // Outside a project nothing makes either map the current one.
    TwEmBusMapCustom custom;
    TwEmBusMapOld old;
    EXPECT_TRUE(custom.CanDelete());
    EXPECT_TRUE(old.CanDelete());
}

}  // namespace
