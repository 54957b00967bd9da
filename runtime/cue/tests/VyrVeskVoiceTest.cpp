#include "runtime/cue/VyrVeskVoice.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "runtime/base/VyrThread.h"
#include "runtime/base/tests/ErrorCapture.h"

namespace {

// A stub renderer whose slots record what they received; `size` is its per-voice work size.
template <int Id>
struct StubRenderer {
    static inline int32_t size = 100;
    static inline int32_t init_result = 1;
    static inline int32_t init_calls = 0;
    static inline int32_t server_order = 0;
    static inline VyrVeskVoiceConfig last_config{};
    static inline void* last_work = nullptr;
    static int32_t WorkSize(const VyrVeskVoiceConfig*) { return size * 2; }
    static int32_t Initialize(const VyrVeskVoiceConfig*, void*, int32_t) {
        ++init_calls;
        return init_result;
    }
    static void Finalize() {}
    static void Server();
    static void ServerPost();
    static int32_t VoiceWorkSize(const VyrVeskVoiceConfig*) { return size; }
    static void* Create(const VyrVeskVoiceConfig* config, void* work, int32_t) {
        last_config = *config;
        last_work = work;
        return work;
    }
    static VyrVeskVoiceInterface Table() {
        VyrVeskVoiceInterface t{};
        t.CalculateWorkSize = WorkSize;
        t.Initialize = Initialize;
        t.Finalize = Finalize;
        t.ExecuteServer = Server;
        t.ExecuteServerPost = ServerPost;
        t.CalculateVoiceWorkSize = VoiceWorkSize;
        t.CreateVoice = Create;
        return t;
    }
};

std::vector<int> g_calls;
template <int Id>
void StubRenderer<Id>::Server() {
    g_calls.push_back(Id);
}
template <int Id>
void StubRenderer<Id>::ServerPost() {
    g_calls.push_back(-Id);
}

class VoiceInterfaceTest : public CapturingTest {
protected:
    void SetUp() override {
        CapturingTest::SetUp();
        for (int t = 1; t <= 17; ++t) {
            vyrVeskVoice_RegisterInterface(t, nullptr, nullptr);
        }
        vyrVeskVoice_SetForceNative(0);
        vyrVeskVoice_SetNativeOutputQuery(nullptr);
        g_calls.clear();
    }
    void TearDown() override {
        for (int t = 1; t <= 17; ++t) {
            vyrVeskVoice_RegisterInterface(t, nullptr, nullptr);
        }
        CapturingTest::TearDown();
    }
    VyrVeskVoiceInterface oskel_ = StubRenderer<2>::Table();
    VyrVeskVoiceInterface klqmx_ = StubRenderer<3>::Table();
    VyrVeskVoiceInterface platform_ = StubRenderer<1>::Table();
    VyrVeskVoiceInterface pseudo_ = StubRenderer<5>::Table();
    VyrVeskVoiceInterface wasapi_ = StubRenderer<17>::Table();
};

TEST_F(VoiceInterfaceTest, TypesOutsideTheTableAreRefused) {
    EXPECT_EQ(vyrVeskVoice_RegisterInterface(0, &oskel_, nullptr), 0);
    EXPECT_EQ(vyrVeskVoice_RegisterInterface(18, &oskel_, nullptr), 0);
    EXPECT_EQ(vyrVeskVoice_RegisterInterface(-3, &oskel_, nullptr), 0);
    EXPECT_EQ(vyrVeskVoice_RegisterInterface(17, &oskel_, nullptr), 1);
    const VyrVeskVoiceConfig config{};
    EXPECT_EQ(vyrVeskVoice_CalculateWorkSize(0, &config), -1);
    EXPECT_EQ(vyrVeskVoice_CalculateWorkSize(18, &config), -1);
    EXPECT_EQ(ErrorCapture::Take(),
              (std::vector<std::string>{"E202402301:Specified sound renderer type '0' is not available.",
                                        "E202402301:Specified sound renderer type '18' is not available.",
                                        "E202402301:Specified sound renderer type '-3' is not available.",
                                        "E202402301:Specified sound renderer type '0' is not available.",
                                        "E202402301:Specified sound renderer type '18' is not available."}));
}

TEST_F(VoiceInterfaceTest, DedicatedKindWinsAndAMissingInterfaceNamesTheFinalType) {
    VyrVeskVoiceConfig config{};
    config.kind = 4;
    EXPECT_EQ(vyrVeskVoice_CalculateWorkSize(2, &config), -1);
    EXPECT_EQ(ErrorCapture::Take(),
              std::vector<std::string>{"E2010030310:Specified interface of voice type 3 cannot be found."});
    vyrVeskVoice_RegisterInterface(3, &klqmx_, nullptr);
    EXPECT_EQ(vyrVeskVoice_CalculateWorkSize(2, &config), 100 + 24);
    std::vector<unsigned char> work(124);
    VyrVeskVoice* voice = vyrVeskVoice_Create(2, &config, work.data(), 124);
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(vyrVeskVoice_GetType(voice), 3);
    EXPECT_EQ(StubRenderer<3>::last_work, work.data() + 24);
}

TEST_F(VoiceInterfaceTest, TypeOneRules) {
    vyrVeskVoice_RegisterInterface(1, &platform_, nullptr);
    vyrVeskVoice_RegisterInterface(2, &oskel_, nullptr);
    vyrVeskVoice_RegisterInterface(17, &wasapi_, nullptr);
    std::vector<unsigned char> work(4096);
    VyrVeskVoiceConfig config{};
    // Variant 0: an Oskel voice.
    EXPECT_EQ(vyrVeskVoice_GetType(vyrVeskVoice_Create(1, &config, work.data(), 4096)), 2);
    // Variant 15 counts as 0 in the copy the interface receives, and stays on the platform output.
    config.output_variant = 15;
    EXPECT_EQ(vyrVeskVoice_GetType(vyrVeskVoice_Create(1, &config, work.data(), 4096)), 1);
    EXPECT_EQ(StubRenderer<1>::last_config.output_variant, 0);
    EXPECT_EQ(config.output_variant, 15) << "the caller's configuration is not changed";
    // Variant 2 with the third native output missing: the WASAPI voice type.
    vyrVeskVoice_SetNativeOutputQuery([](uint32_t renderer) { return renderer == 0x00020001u ? 0 : 1; });
    config.output_variant = 2;
    EXPECT_EQ(vyrVeskVoice_GetType(vyrVeskVoice_Create(1, &config, work.data(), 4096)), 17);
    config.output_variant = 1;
    EXPECT_EQ(vyrVeskVoice_GetType(vyrVeskVoice_Create(1, &config, work.data(), 4096)), 1);
    vyrVeskVoice_SetForceNative(1);
    config.output_variant = 0;
    EXPECT_EQ(vyrVeskVoice_GetType(vyrVeskVoice_Create(1, &config, work.data(), 4096)), 1);
}

TEST_F(VoiceInterfaceTest, TypeOneWorkSizeCoversThePseudoOutputAndFallsBackToIt) {
    vyrVeskVoice_RegisterInterface(1, &platform_, nullptr);
    vyrVeskVoice_RegisterInterface(5, &pseudo_, nullptr);
    vyrVeskVoice_SetForceNative(1);
    StubRenderer<1>::size = 40;
    StubRenderer<5>::size = 300;
    const VyrVeskVoiceConfig config{};
    EXPECT_EQ(vyrVeskVoice_CalculateWorkSize(1, &config), 300 + 24);
    EXPECT_EQ(vyrVeskVoice_CalculateWorkSizeForInterface(1, &config), 600);
    StubRenderer<1>::init_result = 0;
    StubRenderer<5>::init_calls = 0;
    vyrVeskVoice_InitializeInterface(1, &config, nullptr, 0);
    EXPECT_EQ(StubRenderer<5>::init_calls, 1);
    EXPECT_EQ(vyrVeskVoice_GetInterface(1), &pseudo_);
    StubRenderer<1>::init_result = 1;
    StubRenderer<1>::size = 100;
    StubRenderer<5>::size = 100;
}

TEST_F(VoiceInterfaceTest, ServerHooksRunUpThenDown) {
    vyrVeskVoice_RegisterInterface(5, &pseudo_, nullptr);
    vyrVeskVoice_RegisterInterface(2, &oskel_, nullptr);
    vyrVeskVoice_RegisterInterface(17, &wasapi_, nullptr);
    vyrVeskVoice_ExecuteServers();
    vyrVeskVoice_ExecuteServersPost();
    EXPECT_EQ(g_calls, (std::vector<int>{2, 5, 17, -17, -5, -2}));
    EXPECT_EQ(vyrVeskVoice_IsInterfaceAvailable(3), 0);
    EXPECT_EQ(vyrVeskVoice_IsInterfaceAvailable(12), 0);
    vyrVeskVoice_RegisterInterface(2, nullptr, nullptr);
    EXPECT_EQ(vyrVeskVoice_IsInterfaceAvailable(2), 0);
    EXPECT_EQ(ErrorCapture::Take(),
              (std::vector<std::string>{"E2010092711:Klq-MX is not initialized.",
                                        "E2010092712:The library is not initialized. (Voice interface is not registered.)",
                                        "E2010092710:Oskel is not initialized."}));
}

TEST(VoiceRenderer, NamesAndVoiceTypes) {
    EXPECT_STREQ(vyrVeskVoice_GetSoundRendererName(0x00010004), "VYRVESK_SOUND_RENDERER_AMBISONCS");
    EXPECT_STREQ(vyrVeskVoice_GetSoundRendererName(0x00020004), "VYRVESK_SOUND_RENDERER_PASSTROUGH");
    EXPECT_STREQ(vyrVeskVoice_GetSoundRendererName(0x00050002), "VYRVESK_SOUND_RENDERER_OSKEL");
    EXPECT_STREQ(vyrVeskVoice_GetSoundRendererName(0x00070000), "VYRVESK_SOUND_RENDERER_DEFAULT");
    EXPECT_STREQ(vyrVeskVoice_GetSoundRendererName(0x00040001), "Unknown renderer");
    EXPECT_EQ(vyrVeskVoice_GetVoiceTypeOfRenderer(0x7FFFFFFE), 12);
    EXPECT_EQ(vyrVeskVoice_GetVoiceTypeOfRenderer(VYRVESK_SOUND_RENDERER_PSEUDO), 5);
    EXPECT_EQ(vyrVeskVoice_GetVoiceTypeOfRenderer(VYRVESK_SOUND_RENDERER_HW3), 1);
    EXPECT_EQ(vyrVeskVoice_GetVoiceTypeOfRenderer(VYRVESK_SOUND_RENDERER_OBJECT), 4);
    EXPECT_NE(vyrVeskVoice_GetDefaultSlot(34), nullptr);
    EXPECT_EQ(reinterpret_cast<intptr_t (*)()>(vyrVeskVoice_GetDefaultSlot(34))(), 9);
    EXPECT_EQ(reinterpret_cast<intptr_t (*)()>(vyrVeskVoice_GetDefaultSlot(36))(), 0);
    EXPECT_EQ(vyrVeskVoice_GetDefaultSlot(18), nullptr);
    EXPECT_EQ(vyrVeskVoice_GetDefaultSlot(43), nullptr);
}

TEST(VoiceDelegate, RunsJobsOnItsThreadAndDirectlyFromItself) {
    std::atomic<uint32_t> ran_on{0};
    vyrVeskVoice_ExecuteOnServerThread(
        [](void* arg) { static_cast<std::atomic<uint32_t>*>(arg)->store(vyrThread_GetCurrentThreadId()); }, &ran_on);
    EXPECT_EQ(ran_on.load(), vyrThread_GetCurrentThreadId()) << "without a delegate the call runs directly";
    ASSERT_EQ(vyrVeskVoice_CreateDelegate(), 1);
    ASSERT_EQ(vyrVeskVoice_CreateDelegate(), 1);
    static std::atomic<int> nested{0};
    vyrVeskVoice_ExecuteOnServerThread(
        [](void* arg) {
            static_cast<std::atomic<uint32_t>*>(arg)->store(vyrThread_GetCurrentThreadId());
            // A nested call from the delegate itself runs at once instead of waiting on itself.
            vyrVeskVoice_ExecuteOnServerThread([](void*) { ++nested; }, nullptr);
        },
        &ran_on);
    EXPECT_EQ(nested.load(), 1);
    EXPECT_NE(ran_on.load(), vyrThread_GetCurrentThreadId());
    vyrVeskVoice_DestroyDelegate();
    vyrVeskVoice_DestroyDelegate();
    vyrVeskVoice_DestroyDelegate();  // one too many: nothing
}

}  // namespace
