// Behaviour of the small settings classes: defaults that other code relies on, computed texts and
// filters, value copies that refuse other classes, and display names kept apart from object names.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "object_model/classes/presets/TwEmBasePreset.h"
#include "object_model/classes/settings/ListPaneSettings.h"
#include "object_model/classes/settings/TwEmEncodeJob.h"
#include "object_model/classes/settings/TwEmPreviewConfig.h"
#include "object_model/classes/settings/TwEmWaveMarkerTagSetting.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;

namespace {

using Filters = TwEmListPaneDisplayItemSettings::ObjectFilters;

Filters operator|(Filters a, Filters b) {
    return static_cast<Filters>(static_cast<int>(a) | static_cast<int>(b));
}

TEST(EncodeJobTest, StepsFormatTheirValueAfterTheirPrefix) {
    TwEmEncodeJobParamInsertSilenceIntro intro;
    intro.SetSilenceSamples(480);
    EXPECT_EQ(intro.GetCacheNameText(), "intro480");
    TwEmEncodeJobParamInsertSilenceOutro outro;
    outro.SetSilenceSamples(std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(outro.GetCacheNameText(), "outro4294967295");
    TwEmEncodeJobParamTrim trim;
    EXPECT_EQ(trim.GetCacheNameText(), "trim0");
    TwEmEncodeJobParamBase base;
    EXPECT_EQ(base.GetCacheNameText(), "");
    // The text follows later changes of the value.
    intro.SetSilenceSamples(10);
    EXPECT_EQ(intro.GetCacheNameText(), "intro10");
}

TEST(EncodeJobTest, StepOrderChangesTheCombinedText) {
    TwEmEncodeJobParamInsertSilenceIntro intro;
    intro.SetSilenceSamples(10);
    TwEmEncodeJobParamInsertSilenceOutro outro;
    outro.SetSilenceSamples(20);
    const std::vector<const TwEmEncodeJobParamBase*> forward{&intro, &outro};
    const std::vector<const TwEmEncodeJobParamBase*> backward{&outro, &intro};
    std::string a, b;
    for (const auto* step : forward)
        a += step->GetCacheNameText();
    for (const auto* step : backward)
        b += step->GetCacheNameText();
    EXPECT_EQ(a, "intro10outro20");
    EXPECT_EQ(b, "outro20intro10");
}

TEST(EncodeJobTest, StepsStartWithTheirKindEnabledAndRefuseOtherKinds) {
    using Type = TwEmEncodeJobParamBase::EncodeJobParamType;
    TwEmEncodeJobParamInsertSilenceIntro intro;
    TwEmEncodeJobParamInsertSilenceOutro outro;
    TwEmEncodeJobParamTrim trim;
    EXPECT_EQ(intro.GetParamType(), Type::InsertSilenceIntro);
    EXPECT_EQ(outro.GetParamType(), Type::InsertSilenceOutro);
    EXPECT_EQ(trim.GetParamType(), Type::Trim);
    EXPECT_TRUE(intro.GetEnable() && outro.GetEnable() && trim.GetEnable());
    intro.SetSilenceSamples(5);
    EXPECT_FALSE(outro.CopyValuesFrom(&intro));
    EXPECT_EQ(outro.GetParamType(), Type::InsertSilenceOutro);
    TwEmEncodeJobParamInsertSilenceIntro other;
    ASSERT_TRUE(other.CopyValuesFrom(&intro));
    EXPECT_EQ(other.GetSilenceSamples(), 5u);
}

TEST(EncodeJobTest, JobCopiesItsBuildMarker) {
    TwEmEncodeJob job;
    job.SetTomCreated(true);
    job.SetQdpId_Stream(7);
    std::unique_ptr<Pelago2Object> clone(job.CreateCopy());
    auto* copy = dynamic_cast<TwEmEncodeJob*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetTomCreated());
    EXPECT_EQ(copy->GetQdpId_Stream(), 7u);
    EXPECT_EQ(copy->GetQdpId_Memory(), 0u);
}

TEST(PreviewConfigTest, NewConfigHoldsTheRuntimeDefaults) {
    TwEmPreviewConfig config;
    EXPECT_EQ(config.GetVeskExMaxVirtualVoices(), 200);
    EXPECT_EQ(config.GetVeskExMaxParameterBlocks(), 8192);
    EXPECT_EQ(config.GetVeskExMaxVoiceLimitGroups(), 2000);
    EXPECT_EQ(config.GetVeskExCategoriesPerPlayback(), 16);
    EXPECT_EQ(config.GetVeskExMaxSequences(), 600);
    EXPECT_EQ(config.GetVeskExMaxTrackItems(), 1200);
    EXPECT_FLOAT_EQ(config.GetVeskExMaxPitch(), 3600.0f);
    EXPECT_EQ(config.GetVeskExMaxNsrVoices(), 4);
    EXPECT_EQ(config.GetKLQMXMaxInputChannels(), 8);
    EXPECT_FLOAT_EQ(config.GetOskelServerFrequency(), 60.0f);
    EXPECT_EQ(config.GetOskelNumBuses(), 64);
    EXPECT_EQ(config.GetOskelSoundRendererType(), TwEmPreviewConfig::VeskSoundRendererType::Native);
    EXPECT_EQ(config.GetOskelMaxRacks(), 8);
    TwEmBuildCueInfo info;
    EXPECT_EQ(info.GetBuildCueStreamType(), TwEmBuildCueInfo::BuildCueStreamTypes::None);
}

struct FilterCase {
    bool enabled;
    Filters filter;
    Filters kinds;
    bool expected;
};

class ListPaneFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(ListPaneFilterTest, MatchesOnlyWhenEveryGivenBitIsInTheEnabledFilter) {
    const FilterCase& c = GetParam();
    TwEmListPaneDisplayItemSettings settings;
    settings.SetFilterEnableFlag(c.enabled);
    settings.SetFilter(c.filter);
    EXPECT_EQ(settings.MatchesFilter(c.kinds), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListPaneFilterTest,
    ::testing::Values(FilterCase{true, Filters::Cue | Filters::Track, Filters::Cue, true},
                      FilterCase{true, Filters::Cue | Filters::Track, Filters::Cue | Filters::Track, true},
                      FilterCase{true, Filters::Cue | Filters::Track, Filters::Cue | Filters::ActionTrack,
                                 false},
                      FilterCase{false, Filters::Cue | Filters::Track, Filters::Cue, false},
                      FilterCase{true, Filters::Cue, Filters::None, false},
                      FilterCase{true, Filters::None, Filters::Cue, false}));

TEST(ListPaneSettingsTest, PlainObjectsCopyOnlyTheirOwnClass) {
    TwEmListPaneSettings pane;
    pane.SetName("ListPaneSettings");
    TwEmMidiSettings midi;
    EXPECT_FALSE(midi.CopyValuesFrom(&pane));
    EXPECT_EQ(midi.GetTypeName(), std::string("Vyrco.VyrTonweave.TwCore.TwEmMidiSettings"));
    TwEmListPaneDisplayItemSettings item;
    item.SetName("Cue");
    item.SetListPaneType(TwEmListPaneDisplayItemSettings::ListPaneTypes::Cue);
    item.SetHierarchicalEnableFlag(true);
    std::unique_ptr<Pelago2Object> clone(item.CreateCopy());
    auto* copy = dynamic_cast<TwEmListPaneDisplayItemSettings*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Cue");
    EXPECT_EQ(copy->GetListPaneType(), TwEmListPaneDisplayItemSettings::ListPaneTypes::Cue);
    EXPECT_TRUE(copy->GetHierarchicalEnableFlag());
    EXPECT_EQ(copy->GetTypeKey(), TwEmListPaneDisplayItemSettings::StaticType());
}

TEST(PresetTest, DefaultValuePresetKeepsItsDisplayNameApart) {
    TwEmBase root;
    root.SetName("Root");
    auto* preset = new TwEmDefaultValuePreset();
    ASSERT_TRUE(Pelago2Object::AppendChildLink(&root, preset));
    preset->SetName("Preset");
    const std::string path = preset->GetPath();
    preset->SetDisplayName("Default Value Settings");
    EXPECT_EQ(preset->GetName(), "Preset");
    EXPECT_EQ(preset->GetPath(), path);
    EXPECT_EQ(preset->GetDisplayName(), "Default Value Settings");
    EXPECT_FALSE(preset->GetIsEdited());
    EXPECT_EQ(preset->GetVersionInfo(), "");
    EXPECT_EQ(preset->GetOldVersionInfo(), "");

    TwEmBasePreset base;
    base.SetName("Base");
    base.SetDisplayName("Renamed");
    EXPECT_EQ(base.GetName(), "Renamed");
    EXPECT_FALSE(base.CopyValuesFrom(preset));

    preset->SetFileName("a.preset");
    preset->SetIsEdited(true);
    TwEmDefaultValuePreset copy;
    ASSERT_TRUE(copy.CopyValuesFrom(preset));
    EXPECT_EQ(copy.GetFileName(), "a.preset");
    EXPECT_TRUE(copy.GetIsEdited());
    EXPECT_EQ(copy.GetDisplayName(), "Default Value Settings");
}

TEST(WaveMarkerTagTest, NewSettingAnswersTheStandardLabels) {
    TwEmWaveMarkerTagSetting setting;
    const std::vector<std::string> labels{
        setting.GetLoopStartMarkerLabel(), setting.GetLoopEndMarkerLabel(), setting.GetSequenceStartLabel(),
        setting.GetSequenceEndLabel(),     setting.GetCallbackLabel(),      setting.GetEventNameLabel(),
        setting.GetEventloopsLabel(),      setting.GetEventIdLabel(),       setting.GetEventTagLabel()};
    const std::vector<std::string> expected{"LOOPSTART", "LOOPEND", "SEQSTART", "SEQEND", "CALLBACK",
                                            "NAME",      "LOOPS",   "ID",       "TAG"};
    EXPECT_EQ(labels, expected);
    EXPECT_FALSE(setting.GetUseEventGenerationFromMarker());
    EXPECT_TRUE(setting.GetUseEventLabelForName());
    EXPECT_TRUE(setting.GetUseEventLabelForEventTag());
    EXPECT_TRUE(setting.GetResyncLocalFiles());
}

TEST(WaveMarkerTagTest, TagStartsRoyalBlueAndCopiesItsColour) {
    TwEmTag tag;
    const VyrColor& colour = tag.GetObjectColor();
    EXPECT_EQ(colour.GetA(), 255);
    EXPECT_EQ(colour.GetR(), 65);
    EXPECT_EQ(colour.GetG(), 105);
    EXPECT_EQ(colour.GetB(), 225);
    tag.SetObjectColor(VyrColor(1, 2, 3));
    TwEmTag other;
    ASSERT_TRUE(other.CopyValuesFrom(&tag));
    EXPECT_EQ(other.GetObjectColor().GetG(), 2);
}

}  // namespace
