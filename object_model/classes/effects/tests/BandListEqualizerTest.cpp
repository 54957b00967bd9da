// Band-list equalisers: list layout from band children, reading back by band prefix, bands that share
// a number, range clamping through the round trip, and the active-band count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_model/classes/effects/BandListEqualizers.h"

using namespace Vyrco::Pelago;

namespace {

using List = std::vector<Pelago2FieldValue<float>>;

template <class Band>
Band* AddBand(Pelago2Object* equalizer, std::int32_t number) {
    auto* band = new Band();
    band->SetFilterNumber(number);
    EXPECT_TRUE(Pelago2Object::AppendChildLink(equalizer, band));
    return band;
}

TEST(BandListEqualizerTest, WithoutBandsTheListIsBypassOnlyAndReadingChangesNothing) {
    TwEmDspFx32BandEQ eq;
    eq.UpdateParametersFromFields();
    ASSERT_EQ(eq.GetParameters().size(), 1u);
    EXPECT_EQ(eq.GetParameters()[0].name, "Bypass");
    eq.SetParameters(List{{"Band1: Gain", 1.0f}});
    EXPECT_EQ(eq.GetEffectName(), "32BandsEqualizer");
}

TEST(BandListEqualizerTest, NewBandListsItsDefaultsUnderItsPrefix) {
    TwEmDspFxChannelSplitEQ eq;
    AddBand<TwEmDspFxChannelSplitEQFilter>(&eq, 1);
    AddBand<TwEmDspFxChannelSplitEQFilter>(&eq, -3);
    eq.UpdateParametersFromFields();
    const List& list = eq.GetParameters();
    ASSERT_EQ(list.size(), 2u * 22u + 1u);
    const std::pair<const char*, float> expected[] = {
        {"Band1: Used", 0.0f}, {"Band1: Enabled", 0.0f}, {"Band1: Type", 1.0f}, {"Band1: Frequency", 1.0f},
        {"Band1: Q", 0.5f},    {"Band1: Gain", 0.5f},    {"Band1: L", 1.0f}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(list[i].name, expected[i].first);
        EXPECT_NEAR(list[i].value, expected[i].second, 1e-6f) << list[i].name;
    }
    EXPECT_EQ(list[21].name, "Band1: Ex4");
    EXPECT_EQ(list[22].name, "Band-3: Used");
    EXPECT_EQ(list.back().name, "Bypass");

    // The negative number is found again on the way back.
    eq.SetParameters(List{{"Band-3: Gain", 1.0f}});
    auto* second = dynamic_cast<TwEmDspFxChannelSplitEQFilter*>(eq.GetFirstChild()->GetNext());
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->GetGain(), 24.0f);
}

TEST(BandListEqualizerTest, ReadingBackConvertsByEachMembersCurve) {
    TwEmDspFx32BandEQ eq;
    auto* band = AddBand<TwEmDspFx32BandEQFilter>(&eq, 1);
    eq.SetParameters(List{{"Band1: Type", 0.6f},
                          {"Band1: Frequency", 0.5f},
                          {"Band1: Q", 0.5f},
                          {"Band1: Gain", 0.5f},
                          {"Band1: Used", 0.5f}});
    EXPECT_EQ(band->GetFilterType(), TwEmDspFx32BandEQFilter::FilterType::HiShelf);
    EXPECT_EQ(band->GetFrequency(), 759);
    EXPECT_FLOAT_EQ(band->GetQ(), 1.0f);
    EXPECT_FLOAT_EQ(band->GetGain(), 0.0f);
    EXPECT_FALSE(band->GetUseFilter());
    eq.SetParameters(List{{"Band1: Used", 0.51f}});
    EXPECT_TRUE(band->GetUseFilter());
    // "Enabled" is not read back by the 32-band equaliser.
    eq.SetParameters(List{{"Band1: Enabled", 0.0f}, {"Band1:  Gain", 1.0f}, {"Band2: Gain", 1.0f}});
    EXPECT_TRUE(band->GetUseFilter());
    EXPECT_FLOAT_EQ(band->GetGain(), 0.0f);
}

TEST(BandListEqualizerTest, ChannelSplitEnabledRoundTripsThroughBandEnabled) {
    TwEmDspFxChannelSplitEQ eq;
    auto* band = AddBand<TwEmDspFxChannelSplitEQFilter>(&eq, 4);
    eq.SetParameters(List{{"Band4: Enabled", 1.0f}, {"Band4: LFE", 0.0f}});
    EXPECT_TRUE(band->GetBandEnabled());
    EXPECT_FALSE(band->GetUseFilter());
    EXPECT_FALSE(band->GetApplyLFE());
    eq.UpdateParametersFromFields();
    EXPECT_FLOAT_EQ(eq.GetParameters()[1].value, 1.0f);
}

TEST(BandListEqualizerTest, UpdateBringsBandsIntoRange) {
    TwEmDspFx32BandEQ eq;
    auto* band = AddBand<TwEmDspFx32BandEQFilter>(&eq, 1);
    band->SetGain(30.0f);
    band->SetFrequency(10);
    band->SetQ(0.123f);
    band->SetFilterType(static_cast<TwEmDspFx32BandEQFilter::FilterType>(5));
    eq.UpdateParametersFromFields();
    EXPECT_FLOAT_EQ(band->GetGain(), 24.0f);
    EXPECT_EQ(band->GetFrequency(), 24);
    EXPECT_FLOAT_EQ(band->GetQ(), 0.12f);
    EXPECT_EQ(band->GetFilterType(), TwEmDspFx32BandEQFilter::FilterType::Peaking);
    // Whole-number frequencies and two-decimal gains come back unchanged.
    for (int frequency : {24, 25, 100, 759, 1000, 12345, 23999, 24000}) {
        band->SetFrequency(frequency);
        band->SetGain(-23.99f);
        eq.UpdateParametersFromFields();
        EXPECT_EQ(band->GetFrequency(), frequency);
        EXPECT_FLOAT_EQ(band->GetGain(), -23.99f);
    }
}

TEST(BandListEqualizerTest, BandsSharingANumberKeepTheirOwnValues) {
    TwEmDspFx32BandEQ eq;
    auto* first = AddBand<TwEmDspFx32BandEQFilter>(&eq, 5);
    auto* second = AddBand<TwEmDspFx32BandEQFilter>(&eq, 5);
    first->SetGain(-6.0f);
    second->SetGain(12.0f);
    first->SetUseFilter(true);
    eq.UpdateParametersFromFields();
    ASSERT_EQ(eq.GetParameters().size(), 13u);
    EXPECT_EQ(eq.GetParameters()[0].name, "Band5: Used");
    EXPECT_EQ(eq.GetParameters()[6].name, "Band5: Used");
    EXPECT_FLOAT_EQ(first->GetGain(), -6.0f);
    EXPECT_FLOAT_EQ(second->GetGain(), 12.0f);
    EXPECT_TRUE(first->GetUseFilter());
    EXPECT_FALSE(second->GetUseFilter());
}

TEST(BandListEqualizerTest, ActiveCountCountsOnlyBandsOfTheExactClass) {
    TwEmDspFx32BandEQ eq;
    for (int n = 1; n <= 32; ++n) {
        AddBand<TwEmDspFx32BandEQFilter>(&eq, n)->SetUseFilter(n % 7 == 0 || n == 1);
    }
    AddBand<TwEmDspFxChannelSplitEQFilter>(&eq, 40)->SetUseFilter(true);
    EXPECT_EQ(eq.GetActiveFilterCount(), 5);
    eq.UpdateParametersFromFields();
    EXPECT_EQ(eq.GetParameters().size(), 193u);
}

TEST(BandListEqualizerTest, BandsAnswerSnapshotCommonForUseFilterAndKeepTheirDisplayName) {
    TwEmDspFx32BandEQFilter band;
    EXPECT_TRUE(band.IsBypassField("UseFilter"));
    EXPECT_FALSE(band.IsBypassField("Gain"));
    band.SetName("Band1");
    band.SetDisplayName("Low");
    EXPECT_EQ(band.GetName(), "Band1");
    EXPECT_EQ(band.GetDisplayName(), "Low");
    TwEmDspFxChannelSplitEQFilter other;
    EXPECT_FALSE(other.CopyValuesFrom(&band));
    TwEmDspFx32BandEQFilter copy;
    band.SetBandEnabled(true);
    ASSERT_TRUE(copy.CopyValuesFrom(&band));
    EXPECT_TRUE(copy.GetBandEnabled());
    EXPECT_EQ(copy.GetDisplayName(), "Low");
}

}  // namespace
