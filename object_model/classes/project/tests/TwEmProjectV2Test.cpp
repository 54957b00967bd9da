#include "object_model/classes/project/TwEmProjectV2.h"

#include <gtest/gtest.h>

#include <string>

#include "object_framework/values/Pelago2Variant.h"

using namespace Vyrco::Pelago;

namespace {

using Configuration = TwEmProjectV2::ChannelConfiguration;

Pelago2Variant ConfigurationValue(std::int32_t value) {
    return Pelago2Variant(static_cast<int>(value));
}

// The export format versions follow the target SDK; a target beyond every listed SDK takes the newest.
TEST(TwEmProjectV2Test, TargetSdkVersionDerivesTheExportFormatVersions) {
    const struct {
        std::uint32_t sdk;
        std::uint32_t qsk;
        std::uint32_t qgn;
    } cases[] = {
        {0x021A0000u, 0x012A0100u, 0x011F0400u},  // 2.26 reads what 2.27 reads
        {0x02180200u, 0x01280100u, 0x011C0000u},  // 2.24.2
        {0x021D0000u, 0x012C0100u, 0x01250000u},  // 2.29: newer than every listed SDK
    };
    TwEmProjectV2 project;
    for (const auto& c : cases) {
        project.SetVersionSDKToExport(c.sdk);
        EXPECT_EQ(project.GetVersionSDKToExport(), c.sdk);
        EXPECT_EQ(project.GetExportQskVersion(), c.qsk) << std::hex << c.sdk;
        EXPECT_EQ(project.GetExportQgnVersion(), c.qgn) << std::hex << c.sdk;
    }
}

TEST(TwEmProjectV2Test, NewProjectDefaults) {
    TwEmProjectV2 project;
    EXPECT_EQ(project.GetHrtfType(), "PCN");
    EXPECT_EQ(project.GetLipSyncFrameRate(), 30);
    EXPECT_EQ(project.GetBounceMaxTime(), 120000);
    EXPECT_EQ(project.GetBounceChannels(), 2);
    EXPECT_TRUE(project.GetExpand());
    EXPECT_EQ(project.GetCueIdUniqType(), TwEmProjectV2::CueIdUniqType::CheSheet);
    EXPECT_EQ(static_cast<int>(project.GetEncryptionKeyType()), 1);
    EXPECT_EQ(static_cast<int>(project.GetLoopInterpretation()), 1);
    EXPECT_EQ(project.GetMixerOperationMethod(), TwEmProjectV2::MixerOperationMethod::MultiOutputBus);
    // The newest row of the SDK format-version table: latest SDK, QSK 1.44.1.0, QGN 1.37.0.0.
    EXPECT_EQ(project.GetVersionSDKToExport(), 0xFFFFFFFFu);
    EXPECT_EQ(project.GetExportQskVersion(), 0x012C0100u);
    EXPECT_EQ(project.GetExportQgnVersion(), 0x01250000u);
    const std::pair<int, std::int32_t> expected[] = {
        {1, 4}, {2, 3},  {3, 7},  {4, 3075}, {5, 3079}, {6, 3087}, {7, 3343}, {8, 3135},
        {9, 0}, {10, 0}, {12, 0}, {16, 0},   {25, 0},   {36, 0},   {49, 0},   {64, 0}};
    for (const auto& [channels, configuration] : expected) {
        EXPECT_EQ(static_cast<std::int32_t>(project.GetChannelConfigurationForChannels(channels)),
                  configuration)
            << channels;
        EXPECT_EQ(static_cast<std::int32_t>(project.GetChannelConfigurationByKey("ChannelConfiguration" +
                                                                                 std::to_string(channels))),
                  configuration);
    }
    EXPECT_EQ(static_cast<int>(project.GetChannelConfigurationForChannels(11)), 0);
    EXPECT_EQ(static_cast<int>(project.GetChannelConfigurationByKey("ChannelConfiguration11")), 0);
    EXPECT_EQ(project.GetFileManagedByVersionControl(), project.GetProjectFilePath());
}

struct ConfigurationCase {
    const char* key;
    std::int32_t value;
    int expected;
};

class ChannelConfigurationValidationTest : public ::testing::TestWithParam<ConfigurationCase> {};

TEST_P(ChannelConfigurationValidationTest, RefusesConfigurationsOfAnotherChannelCount) {
    const ConfigurationCase& c = GetParam();
    TwEmProjectV2 project;
    EXPECT_EQ(project.ValidateFieldValue(c.key, ConfigurationValue(c.value)), c.expected)
        << c.key << " " << c.value;
}

INSTANTIATE_TEST_SUITE_P(Cases, ChannelConfigurationValidationTest,
                         ::testing::Values(ConfigurationCase{"ChannelConfiguration4", 3075, 0},
                                           ConfigurationCase{"ChannelConfiguration4", 0x7F000001, 0},
                                           ConfigurationCase{"ChannelConfiguration4", 0x7F000011, 0},
                                           ConfigurationCase{"ChannelConfiguration4", 3087, 2},
                                           ConfigurationCase{"ChannelConfiguration9", 0, 0},
                                           ConfigurationCase{"ChannelConfiguration64", 0, 0},
                                           ConfigurationCase{"ChannelConfiguration2", 0, 2},
                                           ConfigurationCase{"ChannelConfiguration2", 3, 0},
                                           ConfigurationCase{"ChannelConfiguration6", 3087, 0},
                                           ConfigurationCase{"ChannelConfiguration16", 0x7F000013, 0},
                                           ConfigurationCase{"ChannelConfiguration16", 0x7F000002, 2}));

TEST(TwEmProjectV2Test, ChannelConfigurationThatIsNotANumberIsRefusedWithoutThrowing) {
    TwEmProjectV2 project;
    EXPECT_EQ(project.ValidateFieldValue("ChannelConfiguration2", Pelago2Variant(std::string("Stereo"))), 2);
    EXPECT_EQ(project.ValidateFieldValue("ChannelConfiguration2", Pelago2Variant()), 2);
}

TEST(TwEmProjectV2Test, HrtfTypeStoresPcnForUnsetNamesAndRefusesThemInEdits) {
    TwEmProjectV2 project;
    for (const char* unset : {"", "Default", "None"}) {
        project.SetHrtfType("TC4");
        project.SetHrtfType(unset);
        EXPECT_EQ(project.GetHrtfType(), "PCN") << unset;
        EXPECT_EQ(project.ValidateFieldValue("HrtfType", Pelago2Variant(std::string(unset))), 2) << unset;
    }
    project.SetHrtfType("TC4A");
    EXPECT_EQ(project.GetHrtfType(), "TC4A");
    EXPECT_EQ(project.ValidateFieldValue("HrtfType", Pelago2Variant(std::string("TC4"))), 0);
    EXPECT_EQ(project.ValidateFieldValue("QgnFileName", Pelago2Variant(std::string("None"))), 0);
}

TEST(TwEmProjectV2Test, HighestAmbisonicsConfigurationCountsOnlyCodesOfEachMembersOrder) {
    TwEmProjectV2 project;
    EXPECT_EQ(project.GetHighestAmbisonicsConfiguration(), 0);
    project.SetChannelConfiguration16(static_cast<Configuration>(0x7F000013));
    project.SetChannelConfiguration9(static_cast<Configuration>(0x7F000002));
    EXPECT_EQ(project.GetHighestAmbisonicsConfiguration(), 0x7F000013);

    TwEmProjectV2 other;
    other.SetChannelConfiguration64(static_cast<Configuration>(0x7F000003));  // a code of another order
    other.SetChannelConfiguration4(static_cast<Configuration>(0x7F000001));
    EXPECT_EQ(other.GetHighestAmbisonicsConfiguration(), 0x7F000001);
    other.SetChannelConfiguration64(static_cast<Configuration>(0x7F000017));
    EXPECT_EQ(other.GetHighestAmbisonicsConfiguration(), 0x7F000017);
}

TEST(TwEmProjectV2Test, EditabilityOfHrtfTypeAndMixerMethod) {
    TwEmProjectV2 project;
    EXPECT_FALSE(project.IsFieldEditable("HrtfType"));
    project.SetSoftwareBinauralizerType(static_cast<TwEmProjectV2::SpatializerType>(3));
    EXPECT_TRUE(project.IsFieldEditable("HrtfType"));
    EXPECT_TRUE(project.IsFieldEditable("MixerOperationMethod"));
    project.SetIsMixerOperationMethodSet(true);
    EXPECT_FALSE(project.IsFieldEditable("MixerOperationMethod"));
    EXPECT_TRUE(project.IsFieldEditable("ProjectKey"));
}

TEST(TwEmProjectV2Test, CopyCarriesEveryMember) {
    TwEmProjectV2 source;
    source.SetProjectFilePath("C:/Game/Game.proj");
    source.SetChannelConfiguration12(static_cast<Configuration>(212031));
    source.SetKeyCode(0x1234567890ull);
    TwEmProjectV2 target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_EQ(target.GetProjectFilePath(), "C:/Game/Game.proj");
    EXPECT_EQ(static_cast<int>(target.GetChannelConfiguration12()), 212031);
    EXPECT_EQ(target.GetKeyCode(), 0x1234567890ull);
    EXPECT_TRUE(target.GetEmUniqId() == source.GetEmUniqId());
}

}  // namespace
