#include <gtest/gtest.h>

#include <memory>

#include "object_model/classes/effects/TwEmDspFxCustomPlugin.h"

using namespace Vyrco::Pelago;

namespace {

TEST(TwEmDspFxBaseTest, NewEffectDefaults) {
    TwEmDspFxBase effect;
    EXPECT_EQ(effect.GetDisplayIndex(), -1);
    EXPECT_EQ(static_cast<int>(effect.GetTargetType()), 505);
    EXPECT_EQ(effect.GetBypass(), TwEmDspFxBase::DspFxBypassType::Off);
    EXPECT_TRUE(effect.GetPin());
    EXPECT_FALSE(effect.GetDisplay());
    EXPECT_FALSE(effect.GetOmit());
    EXPECT_TRUE(effect.GetEffectName().empty());
    EXPECT_TRUE(effect.GetVendorName().empty());
    EXPECT_EQ(effect.GetIndexList(), std::vector<int>{0});
    const int expected = TwEmDspFxBase::PC | TwEmDspFxBase::PS4 | TwEmDspFxBase::XboxOne |
                         TwEmDspFxBase::Switch | TwEmDspFxBase::iOS | TwEmDspFxBase::Android |
                         TwEmDspFxBase::Public;
    EXPECT_EQ(expected, 505);
}

TEST(TwEmDspFxBaseTest, EffectNamesAreItsOwnMembers) {
    TwEmDspFxBase effect;
    effect.SetName("TreeName");
    effect.SetDisplayName("Shown");
    effect.SetPelagoName("Stored");
    EXPECT_EQ(effect.GetName(), "TreeName");
    EXPECT_EQ(effect.GetDisplayName(), "Shown");
    EXPECT_EQ(effect.GetPelagoName(), "Stored");
    EXPECT_EQ(effect.TwEmBase::GetDisplayName(), "TreeName");
}

TEST(TwEmDspFxBaseTest, EffectIndexCountsOnlyEffectSiblings) {
    TwEmBase bus;
    auto* a = new TwEmDspFxBase();
    auto* other = new TwEmBase();
    auto* b = new TwEmDspFxSideChainInput();
    for (Pelago2Object* child : std::initializer_list<Pelago2Object*>{a, other, b}) {
        Pelago2Object::AppendChildLink(&bus, child);
    }
    EXPECT_EQ(TwEmDspFxBase::GetEffectIndex(a), 0);
    EXPECT_EQ(TwEmDspFxBase::GetEffectIndex(b), 1);
    TwEmDspFxBase detached;
    EXPECT_EQ(TwEmDspFxBase::GetEffectIndex(&detached), -1);
    EXPECT_EQ(TwEmDspFxBase::GetEffectIndex(nullptr), -1);
}

TEST(TwEmDspFxBaseTest, BypassFieldsByClass) {
    const TwEmDspFxBase plain;
    const TwEmDspFxSideChainInput sideChain;
    const TwEmDspFxCustomPlugin plugin;
    for (const TwEmDspFxBase* effect : {&plain, static_cast<const TwEmDspFxBase*>(&sideChain),
                                        static_cast<const TwEmDspFxBase*>(&plugin)}) {
        EXPECT_TRUE(effect->IsBypassField("Bypass"));
        EXPECT_FALSE(effect->IsBypassField("Volume"));
    }
    EXPECT_FALSE(plain.IsBypassField("SideChainInputBus"));
    EXPECT_TRUE(sideChain.IsBypassField("SideChainInputBus"));
    EXPECT_TRUE(plugin.IsBypassField("SideChainInputBus"));
}

TEST(TwEmDspFxBaseTest, SideChainCopiesShareTheBus) {
    auto* bus = reinterpret_cast<TwEmDspBus*>(static_cast<std::uintptr_t>(0x1000));
    TwEmDspFxSideChainInput source;
    source.SetSideChainInputBus(bus);
    source.SetEffectName("Compressor");
    TwEmDspFxSideChainInput target;
    ASSERT_TRUE(target.CopyValuesFrom(&source));
    EXPECT_EQ(target.GetSideChainInputBus(), bus);
    EXPECT_EQ(target.GetEffectName(), "Compressor");
    TwEmDspFxBase plain;
    EXPECT_FALSE(plain.CopyValuesFrom(&source));
    EXPECT_FALSE(target.CopyValuesFrom(&plain));
}

// A renderer effect whose typed field follows the parameter list.
class GainEffect : public TwEmDspFxCustomPluginOskel {
public:
    bool ApplyParametersToFields() override {
        for (const auto& parameter : GetParameters()) {
            if (parameter.name == "Gain") {
                gain = parameter.value;
                return true;
            }
        }
        return false;
    }
    float gain = 0.0f;
};

TEST(TwEmDspFxCustomPluginTest, DefaultsAndParameterLists) {
    TwEmDspFxCustomPlugin plugin;
    EXPECT_EQ(plugin.GetProgramIndex(), -1);
    EXPECT_EQ(plugin.GetDspFxPluginType(), TwEmDspFxCustomPlugin::DspFxPluginType::UDSP);
    EXPECT_EQ(plugin.GetFxInstanceID(), 0);
    EXPECT_TRUE(plugin.GetParameters().empty());
    EXPECT_TRUE(plugin.GetConfigParameters().empty());
    EXPECT_TRUE(plugin.GetPresetName().empty());

    TwEmDspFxCustomPluginOskel renderer;
    EXPECT_EQ(renderer.GetDspFxPluginType(), TwEmDspFxCustomPlugin::DspFxPluginType::VST3);
    EXPECT_EQ(renderer.GetVendorName(), "VYRKIT");
    EXPECT_TRUE(renderer.GetConfigFieldKeys().empty());
    EXPECT_EQ(renderer.GetLinkedParameterName("ConfigMaxDelayTime"), "");
    EXPECT_FALSE(renderer.UpdateParametersFromFields());

    GainEffect gain;
    gain.SetParameters({Pelago2FieldValue<float>("Gain", 0.75f)});
    EXPECT_FLOAT_EQ(gain.gain, 0.75f);
    ASSERT_EQ(gain.GetParameters().size(), 1u);

    plugin.SetParameters({Pelago2FieldValue<float>("Gain", 0.5f), Pelago2FieldValue<float>("Mix", 1.0f)});
    ASSERT_EQ(plugin.GetParameters().size(), 2u);
    EXPECT_EQ(plugin.GetParameters()[1].name, "Mix");

    TwEmDspFxCustomPlugin copy;
    ASSERT_TRUE(copy.CopyValuesFrom(&plugin));
    EXPECT_EQ(copy.GetParameters().size(), 2u);
    EXPECT_FALSE(copy.CopyValuesFrom(&renderer));
}

TEST(TwEmDspFxCustomPluginTest, BuiltInEffectIds) {
    const auto ids = TwEmDspFxCustomPluginOskel::GetBuiltInEffectIds();
    ASSERT_EQ(ids.size(), 8u);
    EXPECT_EQ(ids.front(), "VYRKIT/32BandsEqualizer");
    EXPECT_EQ(ids.back(), "VYRKIT/Ambiplex");
}

}  // namespace
