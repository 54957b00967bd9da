#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_model/classes/targets/TwEmSpeakerSetting.h"

namespace {

using Mapping = TwEmSpeakerSetting::SpeakerMapping;

TEST(TwEmSpeakerSettingTest, NewSettingDefaults) {
    TwEmSpeakerSetting setting;
    EXPECT_EQ(setting.GetSpeakerAnglesStr(), "-30,30,-120,120");
    EXPECT_EQ(setting.GetSpeakerMapping(), Mapping::FiveDotOne);
    EXPECT_EQ(setting.GetOutputChannels(), 6);
    EXPECT_TRUE(setting.GetEnableSpatialAudio());
    EXPECT_FALSE(setting.GetHeadphoneMode());
    EXPECT_EQ(static_cast<int>(setting.GetSpatializerType()), 1);
}

TEST(TwEmSpeakerSettingTest, AngleTextIsShortestGeneralForm) {
    TwEmSpeakerSetting setting;
    setting.SetSpeakerAngles({22.5f, 1.0f / 3.0f, -0.0f, 1e-7f, 100.0f});
    EXPECT_EQ(setting.GetSpeakerAnglesStr(), "22.5,0.3333333,-0,1e-07,100");
    setting.SetSpeakerAngles({});
    EXPECT_EQ(setting.GetSpeakerAnglesStr(), "");
}

struct ParseCase {
    const char* text;
    std::vector<float> angles;
};

class SpeakerAnglesTextTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SpeakerAnglesTextTest, SetTextReplacesTheList) {
    TwEmSpeakerSetting setting;
    setting.SetSpeakerAnglesStr(GetParam().text);
    EXPECT_EQ(setting.GetSpeakerAngles(), GetParam().angles);
}

INSTANTIATE_TEST_SUITE_P(Texts, SpeakerAnglesTextTest,
                         ::testing::Values(ParseCase{"30,,-30,", {30.0f, -30.0f}}, ParseCase{"", {}},
                                           ParseCase{" 15, +20,-7.5deg", {15.0f, 20.0f, -7.5f}},
                                           ParseCase{"1e1,.5", {10.0f, 0.5f}}));

TEST(TwEmSpeakerSettingTest, BadPieceKeepsThePreviousList) {
    TwEmSpeakerSetting setting;
    setting.SetSpeakerAngles({1.0f, 2.0f});
    setting.SetSpeakerAnglesStr("10,left,20");
    EXPECT_EQ(setting.GetSpeakerAngles(), (std::vector<float>{1.0f, 2.0f}));
    EXPECT_EQ(setting.GetSpeakerAnglesStr(), "1,2");

    std::vector<float> parsed;
    EXPECT_FALSE(TwEmSpeakerSetting::ParseSpeakerAngles("10,left,20", parsed));
    EXPECT_EQ(parsed, std::vector<float>{10.0f});
    EXPECT_FALSE(TwEmSpeakerSetting::ParseSpeakerAngles("1e999", parsed));
    EXPECT_TRUE(TwEmSpeakerSetting::ParseSpeakerAngles("5", parsed));
}

TEST(TwEmSpeakerSettingTest, ChannelCountByMapping) {
    EXPECT_EQ(TwEmSpeakerSetting::GetSpeakerMappingChannelCount(nullptr), 8);
    const std::pair<int, int> table[] = {{0, 6}, {1, 8}, {2, 8}, {3, 12}, {4, 16}, {9, 8}};
    for (const auto& [mapping, channels] : table) {
        TwEmSpeakerSetting setting;
        setting.SetSpeakerMapping(static_cast<Mapping>(mapping));
        setting.SetOutputChannels(2);
        EXPECT_EQ(TwEmSpeakerSetting::GetSpeakerMappingChannelCount(&setting), channels) << mapping;
    }
}

TEST(TwEmSpeakerSettingTest, SlotsFromStoredAngles) {
    const std::vector<std::pair<std::vector<float>, std::vector<float>>> table = {
        {{1, 2}, {1, 2, 0, 0, 0, 0, 0}},
        {{1, 2, 3}, {30, 30, 0, 120, 120, 0, 0}},
        {{1, 2, 3, 4}, {1, 2, 0, 3, 4, 0, 0}},
        {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 0, 0}},
        {{1, 2, 3, 4, 5, 6}, {1, 2, 0, 3, 4, 5, 6}},
        {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}},
        {{1, 2, 3, 4, 5, 6, 7, 8}, {30, 30, 0, 120, 120, 0, 0}},
    };
    for (const auto& [angles, slots] : table) {
        TwEmSpeakerSetting setting;
        setting.SetSpeakerAngles(angles);
        EXPECT_EQ(setting.GetSpeakerAngleSlots(), slots) << angles.size();
    }
}

TEST(TwEmSpeakerSettingTest, AnglesFromSlots) {
    const std::vector<float> seven{1, 2, 3, 4, 5, 6, 7};
    const std::vector<float> five{1, 2, 3, 4, 5};
    const std::vector<float> fallback{-30, 30, -120, 120};
    EXPECT_EQ(TwEmSpeakerSetting::MakeSpeakerAnglesFromSlots(five, 0, false),
              (std::vector<float>{1, 2, 4, 5}));
    EXPECT_EQ(TwEmSpeakerSetting::MakeSpeakerAnglesFromSlots(five, 0, true), five);
    EXPECT_EQ(TwEmSpeakerSetting::MakeSpeakerAnglesFromSlots(seven, 1, false),
              (std::vector<float>{1, 2, 4, 5, 6, 7}));
    EXPECT_EQ(TwEmSpeakerSetting::MakeSpeakerAnglesFromSlots(seven, 1, true), seven);
    EXPECT_EQ(TwEmSpeakerSetting::MakeSpeakerAnglesFromSlots(five, 1, true), fallback);
    EXPECT_EQ(TwEmSpeakerSetting::MakeSpeakerAnglesFromSlots({1, 2, 3, 4}, 0, true), fallback);
    EXPECT_EQ(TwEmSpeakerSetting::MakeSpeakerAnglesFromSlots(seven, 2, true), fallback);
}

TEST(TwEmSpeakerSettingTest, CopyCarriesTheAngles) {
    TwEmSpeakerSetting source;
    source.SetSpeakerAnglesStr("-45,45");
    source.SetSpeakerMapping(Mapping::SevenDotOne);
    TwEmSpeakerSetting target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_EQ(target.GetSpeakerAngles(), (std::vector<float>{-45, 45}));
    EXPECT_EQ(target.GetSpeakerMapping(), Mapping::SevenDotOne);
}

}  // namespace
