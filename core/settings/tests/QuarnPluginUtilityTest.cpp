#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "core/settings/QuarnPluginUtility.h"
#include "core/utility/tests/ProjectTreeFixture.h"
#include "object_model/classes/actions/TwEmActionQuarnEffects.h"
#include "object_model/classes/project/TwEmWorkUnitFolder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

// A plug-in "VyrQuarnEffect" with three items: Pulse (250 ms), Buzz (1000 ms) and Ramp (no data).
const char* const kItems[] = {"Pulse", "Buzz", "Ramp"};
const double kDurations[] = {250.0, 1000.0, 40.0};
const int kData[] = {11, 22, 0};

const char* EffectPluginName() { return "VyrQuarnEffect"; }
void EffectQuery(std::int32_t code, std::int32_t item, void* out) {
    switch (code) {
        case 1: std::strcpy(static_cast<char*>(out), kItems[item]); break;
        case 2: *static_cast<double*>(out) = kDurations[item]; break;
        case 3: *static_cast<std::int32_t*>(out) = kData[item] == 0 ? 0 : 64; break;
        case 5: *static_cast<double*>(out) = 0.5 * (item + 1); break;
        default: break;
    }
}
const void* EffectData(std::int32_t item) { return &kData[item]; }

class FakeQuarnManager : public QuarnPluginManager {
public:
    void LoadPlugins(const std::string& folder) override {
        loadedFrom = folder;
        plugins["VyrQuarnEffect"] = QuarnPluginDescriptor{&EffectPluginName, 3, &EffectQuery, &EffectData};
    }
    const QuarnPluginDescriptor* FindPlugin(const std::string& name) const override {
        const auto found = plugins.find(name);
        return found == plugins.end() ? nullptr : &found->second;
    }
    void Shutdown() override { *shutdowns += 1; }

    std::map<std::string, QuarnPluginDescriptor> plugins;
    std::string loadedFrom;
    int* shutdowns = nullptr;
};

class QuarnPluginUtilityTest : public Testing::ProjectTreeFixture {
protected:
    void SetUp() override {
        auto manager = std::make_unique<FakeQuarnManager>();
        manager->shutdowns = &shutdowns;
        QuarnPluginUtility::CreateManager(holder, std::move(manager));
        QuarnPluginUtility::LoadPlugins(holder, QuarnPluginUtility::kPluginFolder);
    }
    void TearDown() override { QuarnPluginUtility::DestroyManager(holder); }

    QuarnPluginUtility::Holder holder;
    int shutdowns = 0;
};

TEST_F(QuarnPluginUtilityTest, TypeNamesAndDurationsOfTheEffectsPlugin) {
    auto* root = NewRoot();
    auto* effect = Add<TwEmActionQuarnEffect>(root, "Effect");
    auto* immersion = Add<TwEmActionHapticTsEffect>(root, "Touch");
    EXPECT_EQ(QuarnPluginUtility::GetPluginName(effect), "VyrQuarnEffect");
    EXPECT_EQ(QuarnPluginUtility::GetPluginName(immersion), "VyrQuarnImmersionTsEffect");
    EXPECT_EQ(QuarnPluginUtility::GetPluginName(root), "");
    EXPECT_TRUE(QuarnPluginUtility::HasPlugin(holder, "VyrQuarnEffect"));
    EXPECT_FALSE(QuarnPluginUtility::HasPlugin(holder, "VyrQuarnImmersionTsEffect"));

    std::vector<std::string> names{"kept"};
    QuarnPluginUtility::GetEffectTypeNames(holder, effect, names);
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "Pulse", "Buzz", "Ramp"}));
    EXPECT_EQ(QuarnPluginUtility::GetEffectTypeDuration(holder, effect, "Buzz"), 1000.0);
    EXPECT_EQ(QuarnPluginUtility::GetEffectTypeDuration(holder, effect, "buzz"), 0.0);
    // The immersion plug-in is not loaded: nothing.
    QuarnPluginUtility::GetEffectTypeNames(holder, immersion, names);
    EXPECT_EQ(names.size(), 4u);
    EXPECT_EQ(QuarnPluginUtility::GetEffectTypeDuration(holder, immersion, "Buzz"), 0.0);
}

TEST_F(QuarnPluginUtilityTest, WaveformOfTheChosenEffect) {
    auto* root = NewRoot();
    auto* effect = Add<TwEmActionQuarnEffect>(root, "Effect");
    effect->SetDisplayEffectName("Buzz");
    std::int32_t size = -1;
    double scale = -1.0;
    QuarnPluginUtility::GetEffectWaveformInfo(holder, effect, size, scale);
    EXPECT_EQ(size, 64);
    EXPECT_EQ(scale, 1.0);
    EXPECT_EQ(QuarnPluginUtility::GetEffectWaveformData(holder, effect), &kData[1]);
    // "None" names no item: outputs untouched and no data.
    effect->SetDisplayEffectName("None");
    size = -1;
    QuarnPluginUtility::GetEffectWaveformInfo(holder, effect, size, scale);
    EXPECT_EQ(size, -1);
    EXPECT_EQ(QuarnPluginUtility::GetEffectWaveformData(holder, effect), nullptr);
}

TEST_F(QuarnPluginUtilityTest, AnEmptyHolderAnswersEmpty) {
    auto* root = NewRoot();
    auto* effect = Add<TwEmActionQuarnEffect>(root, "Effect");
    QuarnPluginUtility::DestroyManager(holder);
    EXPECT_EQ(shutdowns, 1);
    QuarnPluginUtility::DestroyManager(holder);
    EXPECT_EQ(shutdowns, 1);
    std::vector<std::string> names;
    QuarnPluginUtility::GetEffectTypeNames(holder, effect, names);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(QuarnPluginUtility::GetEffectTypeDuration(holder, effect, "Buzz"), 0.0);
    EXPECT_FALSE(QuarnPluginUtility::HasPlugin(holder, "VyrQuarnEffect"));
    QuarnPluginUtility::LoadPlugins(holder, "plugins/Quarn");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
