#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "object_model/classes/base/TwEmBase.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/classes/trisk/TwEmTriskControlFolder.h"
#include "object_model/classes/utilities/ChannelConfigurationUtility.h"

using namespace Vyrco::Pelago;

namespace {

using namespace TwChannelConfigurationUtility;

TEST(ChannelConfigurationUtilityTest, ChannelCounts) {
    const std::pair<std::int32_t, std::int32_t> table[] = {
        {4, 1},           {3, 2},         {259, 3},        {3075, 4},        {0x7F000011, 4},
        {3083, 5},        {3087, 6},      {3343, 7},       {789519, 8},      {16780351, 8},
        {0x7F000012, 9},  {17566783, 10}, {212031, 12},    {0x7F000003, 16}, {0x7F000014, 25},
        {0x7F000017, 64}, {0, 0},         {0x7FFFFFFF, 0}, {5, 0},           {0x7F000004, 0},
    };
    for (const auto& [configuration, channels] : table) {
        EXPECT_EQ(GetNumChannelsOfChannelConfiguration(configuration), channels) << configuration;
    }
}

TEST(ChannelConfigurationUtilityTest, ConfigurationOfChannelCount) {
    EXPECT_TRUE(IsChannelConfigurationOfNumChannels(0, 16));
    EXPECT_TRUE(IsChannelConfigurationOfNumChannels(0, 64));
    EXPECT_TRUE(IsChannelConfigurationOfNumChannels(0, 0));
    EXPECT_FALSE(IsChannelConfigurationOfNumChannels(0, 8));
    EXPECT_TRUE(IsChannelConfigurationOfNumChannels(3087, 6));
    EXPECT_FALSE(IsChannelConfigurationOfNumChannels(3087, 8));
}

TEST(ChannelConfigurationUtilityTest, LayoutKindsAndReservedPortNames) {
    EXPECT_TRUE(IsSevenOneFourChannelConfiguration(212031));
    EXPECT_TRUE(IsSevenOneFourChannelConfiguration(16989247));
    EXPECT_FALSE(IsSevenOneFourChannelConfiguration(789567));
    for (std::int32_t code : {0x7F000001, 0x7F000003, 0x7F000011, 0x7F000017}) {
        EXPECT_TRUE(IsAmbisonicsChannelConfiguration(code)) << code;
        EXPECT_EQ(GetReservedPortNameOfChannelConfiguration(code), "_ambisonics");
    }
    for (std::int32_t code : {0x7F000000, 0x7F000004, 0x7F000010, 0x7F000018, 0x7FFFFFFF}) {
        EXPECT_FALSE(IsAmbisonicsChannelConfiguration(code)) << code;
    }
    EXPECT_EQ(GetReservedPortNameOfChannelConfiguration(212031), "_7_1_4");
    EXPECT_EQ(GetReservedPortNameOfChannelConfiguration(3087), "");
    const std::pair<std::int32_t, const char*> ports[] = {{0, ""},
                                                          {1, ""},
                                                          {2, "_ambisonics"},
                                                          {3, ""},
                                                          {4, "_object_based_audio"},
                                                          {5, "_pass_through"},
                                                          {6, "_vizovo"},
                                                          {7, ""}};
    for (const auto& [type, name] : ports) {
        EXPECT_EQ(GetReservedPortNameOfOutputPortType(type), name) << type;
    }
}

TEST(ChannelConfigurationUtilityTest, FieldKeys) {
    EXPECT_TRUE(IsChannelConfigurationFieldKey("ChannelConfiguration4"));
    EXPECT_TRUE(IsChannelConfigurationFieldKey("ChannelConfiguration64"));
    EXPECT_FALSE(IsChannelConfigurationFieldKey("ChannelConfiguration8"));
    EXPECT_FALSE(IsChannelConfigurationFieldKey("ChannelConfiguration"));
    EXPECT_TRUE(IsKeyCodeFieldKey("KeyCode"));
    EXPECT_FALSE(IsKeyCodeFieldKey("keycode"));
}

TEST(ChannelConfigurationUtilityTest, LinearMapping) {
    EXPECT_FLOAT_EQ(NormalizeLinear(10, 0, 15), 1.0f);
    EXPECT_FLOAT_EQ(NormalizeLinear(10, 0, -5), 0.0f);
    EXPECT_FLOAT_EQ(NormalizeLinear(10, 0, 2.5f), 0.25f);
    EXPECT_FLOAT_EQ(DenormalizeLinear(10, 0, 0.123f, 2), 1.23f);
    EXPECT_FLOAT_EQ(DenormalizeLinear(10, 0, 0.125f, 1), 1.3f);    // 1.25 rounds away from zero
    EXPECT_FLOAT_EQ(DenormalizeLinear(0, -10, 0.875f, 1), -1.3f);  // -1.25 too
    EXPECT_FLOAT_EQ(RoundToDecimalPlaces(2.345f, 0), 2.0f);
    EXPECT_FLOAT_EQ(RoundToDecimalPlaces(2.5f, -1), 3.0f);
}

TEST(ChannelConfigurationUtilityTest, LogMapping) {
    EXPECT_FLOAT_EQ(NormalizeLog(1000, 10, 100), 0.5f);
    EXPECT_FLOAT_EQ(NormalizeLog(1000, 10, 1), 0.0f);
    EXPECT_FLOAT_EQ(DenormalizeLog(1000, 10, 0.5f, 0), 100.0f);
    EXPECT_FLOAT_EQ(DenormalizeLogFromMinimum(0.0f, 24000, 24), 24.0f);
    EXPECT_FLOAT_EQ(DenormalizeLogFromMinimum(1.0f, 24000, 24), 24000.0f);
    const float middle = DenormalizeLogFromMinimum(0.5f, 24000, 24);
    EXPECT_GT(middle, 24.0f);
    EXPECT_LT(middle, 24000.0f);
    EXPECT_NEAR(NormalizeLogFromMinimum(middle, 24000, 24), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(NormalizeLogFromMinimum(30000, 24000, 24), 1.0f);
    EXPECT_FLOAT_EQ(NormalizeLogFromMinimum(1, 24000, 24), 0.0f);
}

TEST(ChannelConfigurationUtilityTest, DegenerateRangesGiveFiniteResults) {
    const float results[] = {
        NormalizeLinear(5, 5, 5),
        NormalizeLinear(5, 5, 7),
        NormalizeLog(5, 5, 5),
        NormalizeLog(10, 0, 5),
        NormalizeLog(10, -1, 5),
        DenormalizeLog(10, 0, 0.5f, 2),
        DenormalizeLinear(5, 5, 0.5f, 2),
        DenormalizeLogFromMinimum(0.5f, 10, 1),
        DenormalizeLogFromMinimum(0.5f, 10, 0),
        NormalizeLogFromMinimum(5, 10, 1),
        NormalizeLogFromMinimum(0.5f, 10, 0),
        RoundToDecimalPlaces(1.5f, 400),
    };
    for (float value : results) {
        EXPECT_TRUE(std::isfinite(value)) << value;
    }
    EXPECT_FLOAT_EQ(NormalizeLinear(5, 5, 7), 0.0f);
    EXPECT_FLOAT_EQ(DenormalizeLog(10, 0, 0.5f, 2), 0.0f);
}

TEST(ChannelConfigurationUtilityTest, DescendingRangesMapLikeAscendingOnes) {
    EXPECT_FLOAT_EQ(DenormalizeLinear(512, 1024, 0.0f, 0), 1024.0f);
    EXPECT_FLOAT_EQ(DenormalizeLinear(512, 1024, 0.5f, 0), 768.0f);
    EXPECT_FLOAT_EQ(DenormalizeLinear(512, 1024, 1.0f, 0), 512.0f);
    EXPECT_FLOAT_EQ(DenormalizeLog(10, 1000, 0.5f, 0), 100.0f);
}

TEST(ChannelConfigurationUtilityTest, ObjectPathInLogLine) {
    EXPECT_EQ(ExtractObjectPathFromLogLine("no path here"), "");
    EXPECT_EQ(ExtractObjectPathFromLogLine("Error: /Project/Cues/Cue_0 is missing"), "Project/Cues/Cue_0");
    EXPECT_EQ(ExtractObjectPathFromLogLine("In \"/Sheet/Cue\" failed"), "Sheet/Cue");
    EXPECT_EQ(ExtractObjectPathFromLogLine("In '/Sheet/Cue' x"), "Sheet/Cue");
    EXPECT_EQ(ExtractObjectPathFromLogLine("at / keep all"), " keep all");
}

class DisplayPathTest : public ::testing::Test {
protected:
    DisplayPathTest() {
        root_.SetName("Project");
        Add(&root_, "Cues");
        cue0_ = Add(Add(&root_, "Sheet"), "Cue");
        cue1_ = Add(root_.GetLastChild(), "Cue");
        Add(cue1_, "Track");
    }
    TwEmBase* Add(Pelago2Object* parent, const char* name) {
        auto* child = new TwEmBase();
        child->SetName(name);
        Pelago2Object::AppendChildLink(parent, child);
        return child;
    }
    TwEmBase root_;
    TwEmBase* cue0_ = nullptr;
    TwEmBase* cue1_ = nullptr;
};

TEST_F(DisplayPathTest, FindsByNamesAndOccurrence) {
    EXPECT_EQ(FindObjectByDisplayPath(&root_, "/Project/Sheet/Cue"), cue0_);
    EXPECT_EQ(FindObjectByDisplayPath(&root_, "Project/Sheet/Cue:1"), cue1_);
    EXPECT_EQ(FindObjectByDisplayPath(&root_, "Project//Sheet/Cue:1/Track"), cue1_->GetFirstChild());
    EXPECT_EQ(FindObjectByDisplayPath(&root_, "Project/Sheet/Cue:2"), nullptr);
    EXPECT_EQ(FindObjectByDisplayPath(&root_, "Project/Sheet/Missing"), nullptr);
    EXPECT_EQ(FindObjectByDisplayPath(&root_, "Project"), &root_);
    EXPECT_EQ(FindObjectByDisplayPath(&root_, ""), nullptr);
    EXPECT_EQ(FindObjectByDisplayPath(nullptr, "Project"), nullptr);
    // Starting below the depth the path reaches finds nothing.
    EXPECT_EQ(FindObjectByDisplayPath(cue0_, "Project/Sheet"), nullptr);
}

// Stands for the TRISK-graph bus map by its stored type name.
class TriskGraphBusMap : public TwEmBusMap {
public:
    const char* GetTypeName() const override { return "Vyrco.VyrTonweave.TwCore.TwEmBusMapTriskGraph"; }
};

TEST(ChannelConfigurationUtilityTest, TargetTextsWithoutFoldersAreEmpty) {
    TwEmBase project;
    EXPECT_EQ(GetParameterTargetText(30, &project), "");
    EXPECT_EQ(GetParameterTargetText(46, nullptr), "");
    EXPECT_EQ(GetParameterTargetText(45, &project), "");
    EXPECT_EQ(GetParameterTargetText(21, &project), "");
}

TEST(ChannelConfigurationUtilityTest, TargetTextsNameBusesAndTriskControls) {
    TwEmBase project;
    auto* busMaps = new TwEmBusMapRootFolder();
    Pelago2Object::AppendChildLink(&project, busMaps);
    auto* graph = new TriskGraphBusMap();
    graph->SetDspBusName2("Reverb");
    Pelago2Object::AppendChildLink(busMaps, graph);
    EXPECT_EQ(GetParameterTargetText(21, &project), "MasterOut");
    EXPECT_EQ(GetParameterTargetText(23, &project), "Reverb");
    EXPECT_EQ(GetParameterTargetText(24, &project), "-");

    auto* controls = new TwEmTriskControlFolder();
    Pelago2Object::AppendChildLink(&project, controls);
    EXPECT_EQ(GetParameterTargetText(30, &project), "");
    auto* group = new TwEmBase();
    Pelago2Object::AppendChildLink(controls, group);
    for (int i = 0; i < 17; ++i) {
        auto* control = new TwEmTriskControl();
        control->SetName("Control" + std::to_string(i));
        Pelago2Object::AppendChildLink(i < 3 ? group : static_cast<Pelago2Object*>(controls), control);
    }
    EXPECT_EQ(GetParameterTargetText(30, &project), "Control0");
    EXPECT_EQ(GetParameterTargetText(44, &project), "Control14");
    // TRISK15 is code 46 (45 is the arbitrary control): the sixteenth control.
    EXPECT_EQ(GetParameterTargetText(46, &project), "Control15");
    EXPECT_EQ(GetParameterTargetText(45, &project), "");
    EXPECT_EQ(GetParameterTargetText(29, &project), "");
}

TEST(ChannelConfigurationUtilityTest, TargetTextBeyondTheControlsIsADash) {
    TwEmBase project;
    auto* controls = new TwEmTriskControlFolder();
    Pelago2Object::AppendChildLink(&project, controls);
    auto* control = new TwEmTriskControl();
    control->SetName("Only");
    Pelago2Object::AppendChildLink(controls, control);
    EXPECT_EQ(GetParameterTargetText(30, &project), "Only");
    EXPECT_EQ(GetParameterTargetText(31, &project), "-");
    EXPECT_EQ(GetParameterTargetText(46, &project), "-");
}

TEST(ChannelConfigurationUtilityTest, ObsoleteStoredTypeNames) {
    const auto& names = GetObsoleteStoredTypeNames();
    ASSERT_EQ(names.size(), 41u);
    EXPECT_EQ(names.front(), "Vyrco.VyrTonweave.TwCore.TwEmDspSettingWiiUAxFx");
    EXPECT_EQ(names.back(), "Vyrco.VyrTonweave.TwCore.TwEmTargetPreviewSettingXbox360");
    EXPECT_EQ(&names, &GetObsoleteStoredTypeNames());
}

}  // namespace
