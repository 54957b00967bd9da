#include "runtime/cue/VyrVeskOskelBus.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <algorithm>
#include <vector>

#include "runtime/base/tests/ErrorCapture.h"

namespace {

// Test effects: a gain (parameter 0) named after its template argument; `Silent` ones answer silence.
struct EffectState {
    float gain;
    int32_t resets;
    uint32_t channels;
};

template <const char* Name, bool Silent = false>
struct TestEffect {
    static const char* GetName(void*) { return Name; }
    static int32_t WorkSize(const VyrZulvEffectConfig* c) {
        return vyrZulvEffectConfig_IsUsable(c) != 0 ? static_cast<int32_t>(sizeof(EffectState)) + 16 : -1;
    }
    static VyrZulvEffectHn Create(const VyrZulvEffectConfig* c, void* work, int32_t size) {
        if (vyrZulvEffect_CanCreate(c, work, size, WorkSize(c)) == 0) {
            return nullptr;
        }
        auto* s = static_cast<EffectState*>(vyrZulvEffect_AlignInstance(work));
        *s = {c->num_specific_values > 0 ? c->specific_values[0] : 1.0f, 0, c->num_output_channels};
        return s;
    }
    static void Destroy(VyrZulvEffectHn) {}
    static void Reset(VyrZulvEffectHn h) { ++static_cast<EffectState*>(h)->resets; }
    static void Process(VyrZulvEffectHn h, float* const* in, float* const* out, uint32_t n, int32_t silent_in,
                        int32_t* silent_out) {
        auto* s = static_cast<EffectState*>(h);
        if (Silent || silent_in != 0) {
            *silent_out = 1;
            return;
        }
        for (uint32_t c = 0; c < s->channels; ++c) {
            for (uint32_t i = 0; i < n; ++i) {
                out[c][i] = in[c][i] * s->gain;
            }
        }
        *silent_out = 0;
    }
    static void SetParameter(VyrZulvEffectHn h, uint32_t i, float v) {
        if (i == 0) {
            static_cast<EffectState*>(h)->gain = v;
        }
    }
    static float GetParameter(VyrZulvEffectHn h, uint32_t i) { return i == 0 ? static_cast<EffectState*>(h)->gain : 0.0f; }
    static void Update(VyrZulvEffectHn) {}
    static void Channels(VyrZulvEffectHn h, int32_t* in, int32_t* out) {
        *in = *out = static_cast<int32_t>(static_cast<EffectState*>(h)->channels);
    }
    static constexpr VyrZulvEffectFunctions kFunctions = {GetName, WorkSize,     Create, Destroy, Reset,   Process,
                                                          SetParameter, GetParameter, Update, Channels};
    static constexpr VyrZulvEffectInterface kRecord = {2, &kFunctions};
};

constexpr char kDelay[] = "VYRKIT/Delay";
constexpr char kGainName[] = "Test/Gain";
constexpr char kSilentName[] = "Test/Silent";
using Delay = TestEffect<kDelay>;
using Gain = TestEffect<kGainName>;
using SilentEffect = TestEffect<kSilentName, true>;

// A stereo bus set of `num_buses` buses in `work`.
VyrVeskOskelBusSet* makeStereoSet(int32_t num_buses, std::vector<unsigned char>* work) {
    VyrVeskOskelBusSetParameters p{};
    p.channel_mapping = 2;
    p.num_buses = num_buses;
    p.sampling_rate = 48000;
    work->assign(static_cast<size_t>(vyrVeskOskelBusSet_CalculateWorkSize(&p)), 0);
    return vyrVeskOskelBusSet_Create(&p, work->data(), static_cast<int32_t>(work->size()));
}

class OskelEffectTest : public CapturingTest {
protected:
    void SetUp() override {
        CapturingTest::SetUp();
        vyrVeskOskelEffect_FinalizeRegistry();
        vyrVeskOskelEffect_InitializeRegistry();
    }
    void TearDown() override {
        vyrVeskOskelEffect_FinalizeRegistry();
        CapturingTest::TearDown();
    }
};

TEST_F(OskelEffectTest, RegistrationChecksVersionDuplicatesAndCapacity) {
    EXPECT_EQ(vyrVeskOskelEffect_GetNumInterfaces(), 0) << "no effect module of the library is built in yet";
    EXPECT_EQ(vyrVeskOskelEffect_FindIndex(kDelay), -1);
    const VyrZulvEffectInterface old_version = {1, &Delay::kFunctions};
    EXPECT_EQ(vyrVeskOskelEffect_RegisterInterface(&old_version), 0);
    EXPECT_EQ(vyrVeskOskelEffect_RegisterInterface(&Delay::kRecord), 1);
    EXPECT_EQ(vyrVeskOskelEffect_RegisterInterface(&Delay::kRecord), 0);
    EXPECT_EQ(vyrVeskOskelEffect_FindInterface(kDelay), &Delay::kFunctions);
    EXPECT_EQ(vyrVeskOskelEffect_FindIndex("VYRKIT/delay"), -2) << "names are case-sensitive";
    EXPECT_EQ(ErrorCapture::Take(),
              (std::vector<std::string>{
                  "E2017020705:DSP interface registration failed: Mismatch between user defined interface header "
                  "version(=1) and Vesk Library effect interface version(=2).",
                  "E2017021715:DSP interface registration failed: Detect a dupulicate effect interface "
                  "name(name:VYRKIT/Delay) in already registed interfaces."}));
    // Unregistering frees the entry for the next registration.
    EXPECT_EQ(vyrVeskOskelEffect_RegisterInterface(&Gain::kRecord), 1);
    EXPECT_EQ(vyrVeskOskelEffect_FindIndex(kGainName), 1);
    vyrVeskOskelEffect_UnregisterInterface(&Delay::kRecord);
    EXPECT_EQ(vyrVeskOskelEffect_RegisterInterface(&SilentEffect::kRecord), 1);
    EXPECT_EQ(vyrVeskOskelEffect_FindIndex(kSilentName), 0);
    vyrVeskOskelEffect_UnregisterByName("Test/Missing");
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{"E2017060622:Specified DSP name(name:Test/Missing) was not found."});
}

// Distinct names for filling the registry: one name function per entry.
template <int I>
const char* fillName(void*) {
    static const std::string name = "Fill/" + std::to_string(I);
    return name.c_str();
}

template <int... I>
std::vector<VyrZulvEffectFunctions> fillTables(std::integer_sequence<int, I...>) {
    std::vector<VyrZulvEffectFunctions> tables;
    for (const auto name : {&fillName<I>...}) {
        VyrZulvEffectFunctions f = Gain::kFunctions;
        f.GetName = name;
        tables.push_back(f);
    }
    return tables;
}

TEST_F(OskelEffectTest, FullRegistryReportsTheUserLimit) {
    const std::vector<VyrZulvEffectFunctions> tables =
        fillTables(std::make_integer_sequence<int, VYRVESKOSKEL_EFFECT_REGISTRY_SIZE + 1>());
    std::vector<VyrZulvEffectInterface> records;
    for (const VyrZulvEffectFunctions& f : tables) {
        records.push_back({2, &f});
    }
    for (int32_t i = 0; i < VYRVESKOSKEL_EFFECT_REGISTRY_SIZE; ++i) {
        ASSERT_EQ(vyrVeskOskelEffect_RegisterInterface(&records[static_cast<size_t>(i)]), 1) << i;
    }
    EXPECT_EQ(vyrVeskOskelEffect_RegisterInterface(&records.back()), 0);
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{"E2017020706:DSP interface registration failed: Exceed the max number of "
                                       "user defined effect interfaces(=256)."});
}

TEST_F(OskelEffectTest, AttachLeavesAFailedEffectsSlotEmptyAndBypassResets) {
    ASSERT_EQ(vyrVeskOskelEffect_RegisterInterface(&Gain::kRecord), 1);
    ASSERT_EQ(vyrVeskOskelEffect_RegisterInterface(&Delay::kRecord), 1);
    std::vector<unsigned char> work;
    VyrVeskOskelBusSet* set = makeStereoSet(1, &work);
    ASSERT_NE(set, nullptr);
    VyrVeskOskelBus* bus = vyrVeskOskelRack_GetBus(set, 0);
    const float half = 0.5f;
    VyrVeskOskelAttachConfig attach{};
    attach.num_effects = 3;
    attach.plugin_type[0] = attach.plugin_type[1] = attach.plugin_type[2] = VYRVESKOSKEL_PLUGIN_EFFECT;
    attach.name[0] = kGainName;
    attach.name[1] = "Test/NotThere";
    attach.name[2] = kDelay;
    attach.parameters[0] = &half;
    attach.num_parameters[0] = 1;
    attach.sampling_rate = 48000;
    const int32_t size = vyrVeskOskelBus_CalculateDspWorkSize(&attach, 2);
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{"E2017091300:Failed to find effect(name:Test/NotThere) interface. Please check "
                                       "effect interface registration."});
    std::vector<unsigned char> dsp(static_cast<size_t>(size));
    vyrVeskOskelBus_AttachDsp(bus, &attach, dsp.data(), size);
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{
                  "E2017020200:Specified DSP(name:Test/NotThere) was not found in registered DSP interfaces."});
    EXPECT_EQ(bus->num_effects, 3);
    EXPECT_NE(bus->effects[0].instance, nullptr);
    EXPECT_EQ(bus->effects[1].instance, nullptr);
    EXPECT_NE(bus->effects[2].instance, nullptr);
    EXPECT_EQ(vyrVeskOskelBus_FindEffect(bus, kDelay), 2);
    auto* delay_state = static_cast<EffectState*>(bus->effects[2].instance);
    EXPECT_EQ(delay_state->resets, 1) << "reset once after creation";
    EXPECT_EQ(vyrVeskOskelBus_SetEffectBypass(bus, kDelay, 0x101), 1);
    EXPECT_EQ(delay_state->resets, 2);
    EXPECT_EQ(vyrVeskOskelBus_SetEffectBypass(bus, kDelay, 0), 1);
    EXPECT_EQ(delay_state->resets, 2) << "switching bypass off does not reset";
    float gain = 0.0f;
    EXPECT_EQ(vyrVeskOskelBus_GetEffectParameter(bus, kGainName, 0, &gain), 1);
    EXPECT_EQ(gain, 0.5f);
    // A VST 3 plug-in type asks for the bridge whatever the name says.
    EXPECT_STREQ(vyrVeskOskelEffect_GetPluginInterfaceName(VYRVESKOSKEL_PLUGIN_VST3, "anything"),
                 "VYRKIT/VST3BridgeForPreviewer");
    vyrVeskOskelBusSet_Destroy(set);
    EXPECT_EQ(bus->num_effects, 0);
}

TEST_F(OskelEffectTest, EffectsOfABusProcessInTurn) {
    ASSERT_EQ(vyrVeskOskelEffect_RegisterInterface(&Gain::kRecord), 1);
    std::vector<unsigned char> work;
    VyrVeskOskelBusSet* set = makeStereoSet(2, &work);
    ASSERT_NE(set, nullptr);
    VyrVeskOskelBus* master = vyrVeskOskelRack_GetBus(set, 0);
    const float quarter = 0.25f;
    VyrVeskOskelAttachConfig attach{};
    attach.num_effects = 2;
    attach.plugin_type[0] = attach.plugin_type[1] = VYRVESKOSKEL_PLUGIN_EFFECT;
    attach.name[0] = attach.name[1] = kGainName;
    attach.parameters[0] = attach.parameters[1] = &quarter;
    attach.num_parameters[0] = attach.num_parameters[1] = 1;
    attach.sampling_rate = 48000;
    const int32_t size = vyrVeskOskelBus_CalculateDspWorkSize(&attach, 2);
    std::vector<unsigned char> dsp(static_cast<size_t>(size));
    vyrVeskOskelBus_AttachDsp(master, &attach, dsp.data(), size);
    // The mixer puts 1.0 into bus 0; two quarter gains leave 1/16 in the master's own buffers.
    vyrVeskOskelBusSet_SetMixer(
        set,
        [](VyrVeskOskelBusSet* s, void*, uint32_t samples) {
            VyrVeskOskelBus* b = vyrVeskOskelRack_GetBus(s, 0);
            for (uint32_t c = 0; c < b->num_channels; ++c) {
                for (uint32_t i = 0; i < samples; ++i) {
                    b->channels[c][i] = 1.0f;
                }
            }
            b->processed_channels = b->num_channels;
            b->processed_samples = samples;
        },
        nullptr);
    vyrVeskOskelBusSet_Process(set, 256);
    std::vector<float> left(256);
    std::vector<float> right(256);
    float* out[2] = {left.data(), right.data()};
    ASSERT_EQ(vyrVeskOskelBusSet_CopyMasterOutput(set, 2, 256, out), 256);
    EXPECT_FLOAT_EQ(left[100], 1.0f / 16.0f);
    EXPECT_FLOAT_EQ(right[255], 1.0f / 16.0f);
    // Bus 1 had no input and no effects: silent.
    EXPECT_EQ(vyrVeskOskelRack_GetBus(set, 1)->processed_samples, 0u);
    vyrVeskOskelBusSet_Destroy(set);
}

TEST(OskelBusSet, BusCountsAndKinds) {
    ErrorCapture::Install();
    VyrVeskOskelBusSetParameters p{};
    p.channel_mapping = 3;
    p.sampling_rate = 48000;
    for (int32_t n : {0, 73}) {
        p.num_buses = n;
        EXPECT_EQ(vyrVeskOskelBusSet_CalculateWorkSize(&p), -1) << n;
        EXPECT_EQ(vyrVeskOskelBusSet_Create(&p, &p, 1 << 20), nullptr) << n;
    }
    const std::vector<std::string> reports = ErrorCapture::Take();
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[0], "E2023082302:The num_buses(0) must be greater than 0 or less than 72.");
    EXPECT_EQ(reports[2], "E2023082302:The num_buses(73) must be greater than 0 or less than 72.");
    p.num_buses = 72;
    EXPECT_GT(vyrVeskOskelBusSet_CalculateWorkSize(&p), 0);
    p.num_buses = 3;
    p.bus_types[1] = 4;  // 7.1
    p.bus_types[2] = 5;  // 5.1.2
    std::vector<unsigned char> work(static_cast<size_t>(vyrVeskOskelBusSet_CalculateWorkSize(&p)));
    EXPECT_EQ(vyrVeskOskelBusSet_Create(&p, work.data(), static_cast<int32_t>(work.size()) - 1), nullptr);
    VyrVeskOskelBusSet* set = vyrVeskOskelBusSet_Create(&p, work.data(), static_cast<int32_t>(work.size()));
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(vyrVeskOskelBusSet_GetMax2dType(set), 6) << "7.1 and 5.1.2 together need 7.1.2";
    EXPECT_EQ(vyrVeskOskelBusSet_GetNumWorkBuffers(set), 16);
    EXPECT_EQ(vyrVeskOskelBus_GetNumChannels(vyrVeskOskelRack_GetBus(set, 0)), 6u) << "type 0 takes the mapping";
    EXPECT_EQ(vyrVeskOskelRack_GetBus(set, 3), nullptr);
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{"E09091401AS:Invalid bus number: 3 . It is greater than number of buses (3) "
                                       "which was specified in VyrVeskExOskel(Rack)Config::num_buses."});
    vyrVeskOskelBusSet_Destroy(set);
    ErrorCapture::Uninstall();
}

TEST(OskelBusSet, ProcessingOrderFollowsTheRoutesAndSurvivesCycles) {
    std::vector<unsigned char> work;
    VyrVeskOskelBusSet* set = makeStereoSet(4, &work);
    ASSERT_NE(set, nullptr);
    // 3 → 1 → 2; 0 alone.
    vyrVeskOskelBus_SetRoute(vyrVeskOskelRack_GetBus(set, 3), 1, 1.0f);
    vyrVeskOskelBus_SetRoute(vyrVeskOskelRack_GetBus(set, 1), 2, 1.0f);
    vyrVeskOskelBusSet_SortBuses(set);
    std::vector<int32_t> order;
    for (int i = 0; i < 4; ++i) {
        order.push_back(vyrVeskOskelBusSet_GetOrder(set)[i]->number);
    }
    auto position = [&](int32_t n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
    EXPECT_LT(position(3), position(1));
    EXPECT_LT(position(1), position(2));
    EXPECT_EQ(vyrVeskOskelBusSet_GetOrder(set)[4], nullptr);
    // A cycle 2 → 3 still terminates.
    vyrVeskOskelBus_SetRoute(vyrVeskOskelRack_GetBus(set, 2), 3, 1.0f);
    vyrVeskOskelBusSet_SortBuses(set);
    EXPECT_NE(vyrVeskOskelBusSet_GetOrder(set)[3], nullptr);
    EXPECT_FLOAT_EQ(vyrVeskOskelBus_GetRouteLevel(vyrVeskOskelRack_GetBus(set, 1), 2), 1.0f);
    vyrVeskOskelBusSet_Destroy(set);
}

TEST(ChannelConfig, TypesMasksAndLayouts) {
    ErrorCapture::Install();
    EXPECT_EQ(vyrVeskChannelConfig_GetNumChannels(17), 32);
    EXPECT_EQ(vyrVeskChannelConfig_GetNumChannels(21), -1);
    EXPECT_EQ(vyrVeskChannelConfig_GetSpeakerMask(5), 0xC0C0Fu);
    EXPECT_EQ(vyrVeskChannelConfig_GetSpeakerMask(17), 0u);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E2022071901:Invalid parameter."});
    EXPECT_EQ(vyrVeskChannelConfig_ToMixingLayout(1), 0);
    EXPECT_EQ(vyrVeskChannelConfig_ToMixingLayout(3), 4);
    EXPECT_EQ(vyrVeskChannelConfig_ToMixingLayout(2), 1);
    EXPECT_EQ(vyrVeskChannelConfig_FromMixingLayout(9), 8);
    EXPECT_EQ(vyrVeskChannelConfig_FromMixingLayout(2), 2);
    EXPECT_EQ(vyrVeskChannelConfig_LayoutFromChannels(5), 3);
    EXPECT_EQ(vyrVeskChannelConfig_LayoutFromChannels(8), 5);
    EXPECT_EQ(vyrVeskChannelConfig_LayoutFromChannels(13), 8);
    EXPECT_EQ(vyrVeskChannelConfig_GetLayoutChannels(16), 64);
    // 5.1.2 to stereo passes 7.1, 5.1 and four channels: a unit Lt reaches L as ½ + h·g·g.
    std::vector<float> storage(16 * 16, 0.0f);
    float* set[16];
    for (int c = 0; c < 16; ++c) {
        set[c] = storage.data() + c * 16;
    }
    set[6][0] = 1.0f;
    vyrVeskMixing_ConvertLayout(set, 16, 6, 1);
    EXPECT_NEAR(set[0][0], 0.5f + 0.35355338f * 0.70710677f, 1e-6f);
    ErrorCapture::Uninstall();
}

}  // namespace
