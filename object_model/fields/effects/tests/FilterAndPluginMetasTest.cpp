#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/classes/dsp/TwEmDspBus.h"
#include "object_model/classes/effects/BandListEqualizers.h"
#include "object_model/classes/effects/DynamicsEffects.h"
#include "object_model/classes/effects/FilterEffects.h"
#include "object_model/fields/effects/tests/EffectMetaTestSupport.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using ParameterList = TwEmDspFxCustomPlugin::ParameterList;

// A cut-off set in Hz through its shown field: the stored position and the Hz read back.
struct CutoffCase {
    const char* className;
    const char* hzKey;
    const char* storedKey;
    float hz;
    float stored;
    float readBack;
};

const CutoffCase kCutoffs[] = {
    {"TwEmDspFxBandpass", "BandPassHiFreq", "BandPassHi", 1000.0f, 0.539931f, 1000.0f},
    {"TwEmDspFxBandpass", "BandPassHiFreq", "BandPassHi", 23999.0f, 1.0f, 24000.0f},
    {"TwEmDspFxBandpass", "BandPassHiFreq", "BandPassHi", 10.0f, 0.0f, 24.0f},
    {"TwEmDspFxBandpass", "BandPassLowFreq", "BandPassLow", 1000.0f, 0.539931f, 1000.0f},
    {"TwEmDspFxBiquad", "BiquadFreq", "BiquadCof", 240.0f, 1.0f / 3.0f, 240.0f},
    {"TwEmDspFxBiquad", "BiquadFreq", "BiquadCof", 30000.0f, 1.0f, 24000.0f},
};

TEST_F(EffectMetaFixture, CutoffsEditedInHertzAreStoredAsPositionsOnly) {
    for (const CutoffCase& c : kCutoffs) {
        SCOPED_TRACE(std::string(c.className) + "." + c.hzKey + "=" + std::to_string(c.hz));
        auto effect = NewByClassName<Pelago2Object>(c.className);
        const ClassTypeInfo& info = GetClassTypeInfo(effect->GetTypeKey());
        info.GetField(c.hzKey).SetValueAs<float>(effect.get(), c.hz);
        EXPECT_NEAR(info.GetField(c.storedKey).GetValueAs<float>(effect.get()), c.stored, 1e-5);
        EXPECT_EQ(info.GetField(c.hzKey).GetValueAs<float>(effect.get()), c.readBack);
        const std::string xml = WriteXml(effect.get());
        EXPECT_TRUE(WritesKey(xml, c.storedKey)) << xml;
        EXPECT_FALSE(WritesKey(xml, c.hzKey)) << xml;
    }
}

TEST_F(EffectMetaFixture, BandpassShowsTheFullRangeWhenNewAndAStoredHalfAs759Hz) {
    auto bandpass = NewByClassName<TwEmDspFxBandpass>("TwEmDspFxBandpass");
    EXPECT_EQ(GetAsText(bandpass.get(), "BandPassHiFreq"), "24000");
    EXPECT_EQ(GetAsText(bandpass.get(), "BandPassLowFreq"), "24");
    const std::string xml = WriteXml(bandpass.get());
    EXPECT_NE(xml.find(" BandPassHi=\"1\""), std::string::npos) << xml;
    EXPECT_NE(xml.find(" BandPassLow=\"0\""), std::string::npos) << xml;
    // Read from a file, the position alone decides what the views show.
    ASSERT_TRUE(SetByText(bandpass.get(), "BandPassHi", "0.5"));
    EXPECT_EQ(GetAsText(bandpass.get(), "BandPassHiFreq"), "759");
}

TEST_F(EffectMetaFixture, AmplitudeAnalyserNamesTheSideChainFieldsThatReferToItsBus) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmDspFxAmplitudeAnalyzer::StaticType());
    const auto* link = static_cast<const TwAttributes::TwLinkedFieldAttribute*>(
        info.GetClassAttribute(TwAttributes::TwLinkedFieldAttribute::StaticTypeKey(), false));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetLinkKind(), 256);
    EXPECT_EQ(link->GetReferrerClass(), TwEmDspFxSideChainInput::StaticType());
    EXPECT_TRUE(link->GetFlag());
    EXPECT_EQ(link->GetReferrerFields(), std::vector<std::string>{"SideChainInputBus"});
    EXPECT_EQ(link->GetMode(), 5);
    EXPECT_EQ(info.GetField("ConfigDetectionMode").GetAttributes().size(), 0u);
}

TEST_F(EffectMetaFixture, CustomPluginStoresItsNamesListsAndProgramButNotItsInstance) {
    auto plugin = NewByClassName<TwEmDspFxCustomPlugin>("TwEmDspFxCustomPlugin");
    const ClassTypeInfo& info = GetClassTypeInfo(plugin->GetTypeKey());
    info.GetField("Parameters").SetValueAs<ParameterList>(plugin.get(), {{"Gain", 0.25f}, {"Mix", 1.0f}});
    ASSERT_TRUE(SetByText(plugin.get(), "FxInstanceID", "42"));
    ASSERT_TRUE(SetByText(plugin.get(), "EffectName", "Shimmer"));
    EXPECT_EQ(plugin->GetParameters().size(), 2u);
    EXPECT_EQ(plugin->GetFxInstanceID(), 42);
    const std::string xml = WriteXml(plugin.get());
    EXPECT_TRUE(WritesKey(xml, "Parameters")) << xml;
    EXPECT_NE(xml.find(" EffectName=\"Shimmer\""), std::string::npos) << xml;
    EXPECT_FALSE(WritesKey(xml, "FxInstanceID")) << xml;
}

TEST_F(EffectMetaFixture, RendererEffectsFixVendorAndKindAndKeepTheirListOutOfTheFile) {
    auto oskel = NewByClassName<TwEmDspFxCustomPluginOskel>("TwEmDspFxCustomPluginOskel");
    const ClassTypeInfo& info = GetClassTypeInfo(oskel->GetTypeKey());
    EXPECT_EQ(GetAsText(oskel.get(), "DspFxPluginType"), "VST3");
    EXPECT_FALSE(info.GetField("DspFxPluginType").HasSetter());
    // The plug-in's own entries still apply to the keys the renderer class does not register again.
    EXPECT_TRUE(info.GetField("ConfigParameters").IsPersistent());
    EXPECT_TRUE(info.GetField("PresetName").IsPersistent());

    const ParameterList list = {{"Anything", 0.5f}};
    info.GetField("Parameters").SetValueAs<ParameterList>(oskel.get(), list);
    EXPECT_EQ(oskel->GetParameters().size(), 1u);
    EXPECT_EQ(oskel->GetDspFxPluginType(), TwEmDspFxCustomPlugin::DspFxPluginType::VST3);
    const std::string xml = WriteXml(oskel.get());
    for (const char* key : {"Parameters", "DspFxPluginType", "VendorName"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }
}

TEST_F(EffectMetaFixture, CompressorParametersSetThroughTheListReachItsStoredFields) {
    struct Case {
        const char* name;
        float value;
        const char* key;
        const char* expected;
        bool written;
    };
    const Case cases[] = {
        {"Threshold", 0.5f, "Threshold", "-48", true},
        {"EqType", 0.6f, "EqType", "HiPass", true},
        {"Ratio", 0.0f, "Ratio", "1", true},
        {"threshold", 0.5f, "Threshold", "-12.5", false},  // names match exactly
        {"Bypass", 1.0f, "Bypass", "Off", false},          // not one of the compressor's fields
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto comp = NewByClassName<TwEmDspFxComp>("TwEmDspFxComp");
        const Reflection::Field& parameters = GetClassTypeInfo(comp->GetTypeKey()).GetField("Parameters");
        EXPECT_FALSE(parameters.IsPersistent());
        parameters.SetValueAs<ParameterList>(comp.get(), {{c.name, c.value}});
        EXPECT_EQ(GetAsText(comp.get(), c.key), c.expected);
        const std::string xml = WriteXml(comp.get());
        EXPECT_FALSE(WritesKey(xml, "Parameters")) << xml;
        EXPECT_EQ(WritesKey(xml, c.key), c.written) << xml;
    }
}

TEST_F(EffectMetaFixture, ThirtyTwoBandEqualiserCountsOnlySwitchedOnBandsOfItsOwnBandClass) {
    auto eq = NewByClassName<TwEmDspFx32BandEQ>("TwEmDspFx32BandEQ");
    const Reflection::Field& count = GetClassTypeInfo(eq->GetTypeKey()).GetField("ActiveFilterCount");
    EXPECT_FALSE(count.HasSetter());
    EXPECT_EQ(count.GetValueAs<int32_t>(eq.get()), 0);
    for (int i = 0; i < 32; ++i) {
        auto* band = new TwEmDspFx32BandEQFilter();
        band->SetFilterNumber(i + 1);
        band->SetUseFilter(i % 7 == 0);  // bands 1, 8, 15, 22, 29
        ASSERT_TRUE(Pelago2Object::AppendChildLink(eq.get(), band));
    }
    EXPECT_EQ(count.GetValueAs<int32_t>(eq.get()), 5);
    EXPECT_FALSE(WritesKey(WriteXml(eq.get()), "ActiveFilterCount"));
    // Switched on, but of another class: not a band of this equaliser.
    auto* other = new TwEmDspFxChannelSplitEQFilter();
    other->SetUseFilter(true);
    ASSERT_TRUE(Pelago2Object::AppendChildLink(eq.get(), other));
    EXPECT_EQ(count.GetValueAs<int32_t>(eq.get()), 5);
    eq.release()->DeleteWithChildren();
}

TEST_F(EffectMetaFixture, ThirtyTwoBandEqualiserStoresItsHiddenSideChainBusAsAReference) {
    auto* bus = static_cast<TwEmDspBus*>(Pelago2ObjectFactory::Create("Vyrco.VyrTonweave.TwCore.TwEmDspBus"));
    bus->SetName("Side");
    auto* eq = new TwEmDspFx32BandEQ();
    ASSERT_TRUE(Pelago2Object::AppendChildLink(bus, eq));
    EXPECT_FALSE(WritesKey(WriteXml(bus), "SideChainInputBus"));
    const ClassTypeInfo& info = GetClassTypeInfo(eq->GetTypeKey());
    info.GetField("SideChainInputBus").SetValueAs<TwEmDspBus*>(eq, bus);
    EXPECT_EQ(eq->GetSideChainInputBus(), bus);
    EXPECT_TRUE(WritesKey(WriteXml(bus), "SideChainInputBus"));
    const auto* display = static_cast<const TwAttributes::TwFieldDisplayAttribute*>(
        info.GetField("SideChainInputBus")
            .GetAttribute(TwAttributes::TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetPreset(), 0);
    EXPECT_EQ(display->GetOrder(), 1000);
    bus->DeleteWithChildren();
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
