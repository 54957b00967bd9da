#include "object_model/classes/voices/TwEmVoiceParam.h"

#include <gtest/gtest.h>

#include <memory>

#include "object_model/classes/busmaps/TwEmBusMap.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

// An object that carries a bus map, as cue sheets and cue folders do.
class BusMapCarrier : public TwEmBase, public ITwEmBusMapReferenceObject {
public:
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<BusMapCarrier>(); }
    const char* GetTypeName() const override { return "BusMapCarrier"; }
    TwEmBusMap* GetInheritedBusMap() const override { return nullptr; }
};

TEST(TwEmVoiceParamTest, NewVoiceParameterDefaults) {
    TwEmVoiceParam voice;
    EXPECT_EQ(voice.GetVolume(), 1.0f);
    EXPECT_EQ(voice.GetRandomWeight(), 100.0f);
    EXPECT_EQ(voice.GetSwitchRange(), 0.5f);
    EXPECT_EQ(voice.GetPlaybackProbability(), 100.0f);
    EXPECT_EQ(voice.GetAutoRepeatNum(), -1);
    EXPECT_EQ(voice.GetPanDistance(), 1.0f);
    EXPECT_EQ(voice.GetCenterVolume(), 1.0f);
    EXPECT_EQ(voice.GetBusSendEx3(), 1.0f);
    EXPECT_EQ(voice.GetBiquadCof(), 1.0f);
    EXPECT_EQ(voice.GetEgSustainLevel(), 1.0f);
    EXPECT_TRUE(voice.GetVolumeEnableFlag());
    EXPECT_TRUE(voice.GetEnableTrackFilterSetting());
    EXPECT_FALSE(voice.GetBiquadEnableFlag());
    EXPECT_FALSE(voice.GetBandPassEnableFlag());
    EXPECT_FALSE(voice.GetEgEnableFlag());
    EXPECT_FALSE(voice.GetBusSendExUseFlag0());
    EXPECT_EQ(voice.GetBusMap(), nullptr);
    EXPECT_EQ(voice.GetSwitchVariable(), nullptr);
    EXPECT_EQ(voice.GetPanType(), TwEmVoiceParam::PanType::Default);
    EXPECT_TRUE(voice.GetCategoryObjects().empty());
}

struct FrequencyCase {
    float coefficient;
    float frequency;
};

TEST(TwEmVoiceParamTest, BiquadFrequencyOnALogarithmicScale) {
    const FrequencyCase cases[] = {{0.0f, 24.0f},        {1.0f / 65536.0f, 24.0f}, {1.0f, 24000.0f},
                                   {0.99999f, 24000.0f}, {-3.0f, 24.0f},           {7.0f, 24000.0f}};
    TwEmVoiceParam voice;
    for (const auto& c : cases) {
        voice.SetBiquadCof(c.coefficient);
        EXPECT_FLOAT_EQ(voice.GetBiquadFreq(), c.frequency) << c.coefficient;
    }
    voice.SetBiquadCof(0.5f);
    EXPECT_NEAR(voice.GetBiquadFreq(), 758.9466f, 0.01f);
}

struct Tree {
    std::unique_ptr<BusMapCarrier> sheet{new BusMapCarrier()};
    TwEmBase* folder = new TwEmBase();
    TwEmVoiceParam* voice = new TwEmVoiceParam();
    TwEmBusMap* busMap = new TwEmBusMap();

    Tree() {
        Pelago2Object::AppendChildLink(sheet.get(), folder);
        Pelago2Object::AppendChildLink(folder, voice);
        Pelago2Object::AppendChildLink(sheet.get(), busMap);  // placed in the tree
        busMap->SetDspBusName1("Reverb");
    }
    ~Tree() { sheet->ClearChildren(); }
};

TEST(TwEmVoiceParamTest, BusSendNamesComeFromTheApplyingBusMap) {
    Tree tree;
    // No bus map anywhere: every name is empty, the first too although its cache started as "MasterOut".
    EXPECT_EQ(tree.voice->GetBusSendExName0(), "");
    EXPECT_EQ(tree.voice->GetBusSendExName1(), "");

    tree.sheet->SetBusMap(tree.busMap);
    EXPECT_EQ(tree.voice->GetInheritedBusMap(), tree.busMap);
    EXPECT_EQ(tree.voice->GetBusSendExName0(), "MasterOut");
    EXPECT_EQ(tree.voice->GetBusSendExName1(), "Reverb");
    EXPECT_EQ(tree.voice->GetBusSendExName7(), "");
    EXPECT_EQ(tree.voice->MapBusKey("DspBusName8"), "");
    EXPECT_EQ(tree.voice->MapBusKey("Volume"), "");

    TwEmBusMap own;  // not in a project tree: names nothing
    tree.voice->SetBusMap(&own);
    EXPECT_EQ(tree.voice->GetBusSendExName0(), "");
}

TEST(TwEmVoiceParamTest, CopiesShareReferencesAndKeepTheId) {
    TwEmBusMap busMap;
    TwEmVoiceParam voice;
    voice.SetBusMap(&busMap);
    voice.SetVolume(0.25f);
    voice.SetPanElevationAngle(30.0f);
    std::unique_ptr<Pelago2Object> clone(voice.CreateCopy());
    auto* copy = static_cast<TwEmVoiceParam*>(clone.get());
    EXPECT_EQ(copy->GetBusMap(), &busMap);
    EXPECT_EQ(copy->GetVolume(), 0.25f);
    EXPECT_EQ(copy->GetPanElevationAngle(), 30.0f);
    EXPECT_TRUE(copy->GetEmUniqId() == voice.GetEmUniqId());

    TwEmVoiceParam target;
    ASSERT_TRUE(target.CopyValuesFrom(&voice));
    EXPECT_EQ(target.GetBusMap(), &busMap);
    TwEmCategoryHolder holder;
    EXPECT_FALSE(target.CopyValuesFrom(&holder));
}

}  // namespace
