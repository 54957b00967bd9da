#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "runtime/base/VyrBaseMessages.h"
#include "runtime/base/VyrErr.h"
#include "runtime/base/tests/ErrorCapture.h"

namespace {

using Reports = std::vector<std::string>;

struct GenericCase {
    int32_t number;
    const char* expected;
};

void PrintTo(const GenericCase& c, std::ostream* os) {
    *os << c.number;
}

class GenericReportTest : public CapturingTest, public ::testing::WithParamInterface<GenericCase> {};

TEST_P(GenericReportTest, ComposesCodeAndStandardText) {
    vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, "E2008091870", GetParam().number);
    EXPECT_EQ(ErrorCapture::Take(), Reports{GetParam().expected});
    EXPECT_EQ(vyrErr_GetNumErrors(VYRERR_LEVEL_ERROR), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    ErrorNumbers, GenericReportTest,
    ::testing::Values(GenericCase{0, "E2008091870:<No Error>"},
                      GenericCase{-1, "E2008091870:Some kind of error."},
                      GenericCase{-2, "E2008091870:Invalid parameter."},
                      GenericCase{-3, "E2008091870:Failed to allocate memory."},
                      GenericCase{-4, "E2008091870:Thread-unsafe function has been executed in parallel."},
                      GenericCase{-5, "E2008091870:Function not implemented."},
                      GenericCase{-6, "E2008091870:Initialize the library before calling this function."},
                      GenericCase{-7, "E2008091870:Unknown Error."},
                      GenericCase{1, "E2008091870:Unknown Error."}),
    [](const ::testing::TestParamInfo<GenericCase>& info) {
        return info.param.number < 0 ? "minus" + std::to_string(-info.param.number)
                                     : "plus" + std::to_string(info.param.number);
    });

using ErrTest = CapturingTest;

TEST_F(ErrTest, GenericReportCutsAnOverlongCodeToItsBuffer) {
    std::string code(400, 'E');
    vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, code.c_str(), -2);
    Reports got = ErrorCapture::Take();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], std::string(255, 'E'));
}

// Hook-side recorder shared by the tests below.
std::vector<std::string>& hookSeen() {
    static std::vector<std::string> seen;
    return seen;
}
void recordingHook(const char* message, uint32_t, uint32_t, void*) {
    hookSeen().push_back(message);
}

TEST_F(ErrTest, SuppressedWarningIsCountedAndSeenByTheHookOnly) {
    hookSeen().clear();
    vyrErr_SetMonitorHook(&recordingHook);
    vyrErr_SuppressWarnings(1);
    vyrErr_Notify0(VYRERR_LEVEL_WARNING, "W2000010101:warn");
    vyrErr_Notify0(VYRERR_LEVEL_ERROR, "E2000010101:err");
    EXPECT_EQ(ErrorCapture::Take(), Reports{"E2000010101:err"});
    EXPECT_EQ(hookSeen(), (Reports{"W2000010101:warn", "E2000010101:err"}));
    EXPECT_EQ(vyrErr_GetNumErrors(VYRERR_LEVEL_WARNING), 1u);
    EXPECT_EQ(vyrErr_GetNumErrors(VYRERR_LEVEL_ERROR), 1u);
}

TEST_F(ErrTest, UnknownLevelCountsAsError) {
    vyrErr_Notify0(7, "E2000010101:x");
    EXPECT_EQ(vyrErr_GetNumErrors(VYRERR_LEVEL_ERROR), 1u);
    EXPECT_EQ(vyrErr_GetNumErrors(VYRERR_LEVEL_WARNING), 0u);
}

std::vector<std::string>& secondSeen() {
    static std::vector<std::string> seen;
    return seen;
}
void secondCallback(const char* message, uint32_t, uint32_t, void*) {
    secondSeen().push_back(message);
}

TEST_F(ErrTest, ReplacingTheCallbackWarnsOldThenNew) {
    secondSeen().clear();
    vyrErr_SetCallback(&ErrorCapture::Callback);  // the same again: silent
    EXPECT_TRUE(ErrorCapture::Take().empty());

    vyrErr_SetCallback(&secondCallback);
    EXPECT_EQ(ErrorCapture::Take(), Reports{VYRMSG_ERR_CALLBACK_OVERWRITTEN});
    EXPECT_EQ(secondSeen(), Reports{VYRMSG_ERR_CALLBACK_OVERWRITES});
    EXPECT_EQ(std::string(VYRMSG_ERR_CALLBACK_OVERWRITTEN),
              "W2016050998:Error callback function was overwritten. This function doesn't receive error "
              "information anymore.");
}

TEST_F(ErrTest, ReplacingTheCallbackWithSuppressionOnIsSilent) {
    secondSeen().clear();
    vyrErr_SuppressWarnings(1);
    vyrErr_SetCallback(&secondCallback);
    EXPECT_TRUE(ErrorCapture::Take().empty());
    EXPECT_TRUE(secondSeen().empty());
}

TEST_F(ErrTest, ClearingTheCallbackLeavesReportsOnlyCounted) {
    EXPECT_EQ(vyrErr_IsCallbackSet(), 1);
    vyrErr_SetCallback(nullptr);
    EXPECT_EQ(vyrErr_IsCallbackSet(), 0);
    vyrErr_Notify0(VYRERR_LEVEL_ERROR, "E2000010101:x");
    EXPECT_TRUE(ErrorCapture::Take().empty());
    EXPECT_EQ(vyrErr_GetNumErrors(VYRERR_LEVEL_ERROR), 1u);
    // The dispatcher has nothing to call either.
    vyrErr_GetDispatchFunction()("E2000010101:y", 0, 0, nullptr);
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

TEST_F(ErrTest, FormatsTextAndValueParameters) {
    const char* name = "voice.wav";
    vyrErr_Notify1(VYRERR_LEVEL_ERROR, "E2011010508:%s", vyrErr_PointerParam(name));
    vyrErr_Notify2(VYRERR_LEVEL_WARNING,
                   "W2014080103:Start streaming BPS is %u. Total BPS before playback begins is %u.", 432000,
                   0x1FFFFFFFFull);
    vyrErr_Notify2(VYRERR_LEVEL_ERROR, "E2015112601:Invalid file size. (%lld byte) %d", 5000000000ull,
                   static_cast<uint64_t>(-3));
    vyrErr_Notify1(VYRERR_LEVEL_ERROR, "E1:%s", 0);
    EXPECT_EQ(
        ErrorCapture::Take(),
        (Reports{"E2011010508:voice.wav",
                 "W2014080103:Start streaming BPS is 432000. Total BPS before playback begins is 4294967295.",
                 "E2015112601:Invalid file size. (5000000000 byte) -3", "E1:(null)"}));
}

TEST_F(ErrTest, TextWithThreePercentSignsIsDeliveredUnformatted) {
    const char* text = "E2000010101:%d %d %d";
    uint64_t params[2] = {1, 2};
    const uint64_t address = reinterpret_cast<uintptr_t>(params);
    char out[64] = "untouched";
    const char* got = vyrErr_FormatMessage(text, static_cast<uint32_t>(address >> 32),
                                           static_cast<uint32_t>(address), out, sizeof(out));
    EXPECT_EQ(got, text);
    EXPECT_STREQ(out, "untouched");
}

TEST_F(ErrTest, FormattingCutsToTheBuffer) {
    uint64_t params[2] = {123456, 0};
    const uint64_t address = reinterpret_cast<uintptr_t>(params);
    char out[8];
    const char* got = vyrErr_FormatMessage("E1:%u.", static_cast<uint32_t>(address >> 32),
                                           static_cast<uint32_t>(address), out, sizeof(out));
    EXPECT_EQ(got, out);
    EXPECT_STREQ(out, "E1:1234");
    char big[32];
    vyrErr_FormatMessage("E1:%u.", static_cast<uint32_t>(address >> 32), static_cast<uint32_t>(address), big,
                         sizeof(big));
    EXPECT_STREQ(big, "E1:123456.");
    // "%%" counts as two of the three "%" that stop formatting, and prints one "%".
    vyrErr_FormatMessage("E1:100%%", static_cast<uint32_t>(address >> 32), static_cast<uint32_t>(address),
                         big, sizeof(big));
    EXPECT_STREQ(big, "E1:100%");
}

int g_hook_calls = 0;
void reportingHook(const char* message, uint32_t, uint32_t, void*) {
    ++g_hook_calls;
    hookSeen().push_back(message);
    vyrErr_Notify0(VYRERR_LEVEL_ERROR, "E2000010102:from hook");
}

TEST_F(ErrTest, ReportFromInsideTheHookIsOnlyCounted) {
    hookSeen().clear();
    g_hook_calls = 0;
    vyrErr_SetMonitorHook(&reportingHook);
    vyrErr_Notify0(VYRERR_LEVEL_ERROR, "E2000010101:outer");
    EXPECT_EQ(g_hook_calls, 1);
    EXPECT_EQ(ErrorCapture::Take(), Reports{"E2000010101:outer"});
    EXPECT_EQ(vyrErr_GetNumErrors(VYRERR_LEVEL_ERROR), 2u);
}

std::atomic<int> g_hook_state{0};
void blockingHook(const char*, uint32_t, uint32_t, void*) {
    g_hook_state.store(1);
    while (g_hook_state.load() != 2) {
        std::this_thread::yield();
    }
}

TEST_F(ErrTest, OtherThreadsStillReportWhileTheHookRuns) {
    g_hook_state.store(0);
    vyrErr_SetMonitorHook(&blockingHook);
    std::thread inside([] { vyrErr_Notify0(VYRERR_LEVEL_ERROR, "E2000010101:inside"); });
    while (g_hook_state.load() != 1) {
        std::this_thread::yield();
    }
    // The hook is busy on the other thread: this report skips the hook but reaches the callback.
    vyrErr_SetMonitorHook(nullptr);
    vyrErr_Notify0(VYRERR_LEVEL_ERROR, "E2000010101:other");
    EXPECT_TRUE(ErrorCapture::Contains("E2000010101:other"));
    g_hook_state.store(2);
    inside.join();
    EXPECT_TRUE(ErrorCapture::Contains("E2000010101:inside"));
}

void reenteringCallback(const char* message, uint32_t u, uint32_t l, void* last) {
    ErrorCapture::Callback(message, u, l, last);
    if (std::strcmp(message, "E2000010101:outer") == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, "E2000010101:inner");
    }
}

TEST_F(ErrTest, CallbackMayReportAgainOnItsThread) {
    vyrErr_SetCallback(nullptr);
    vyrErr_SetCallback(&reenteringCallback);
    vyrErr_Notify0(VYRERR_LEVEL_ERROR, "E2000010101:outer");
    EXPECT_EQ(ErrorCapture::Take(), (Reports{"E2000010101:outer", "E2000010101:inner"}));
}

void* g_last_seen = nullptr;
void lastParamCallback(const char*, uint32_t, uint32_t, void* last) {
    g_last_seen = last;
}

TEST_F(ErrTest, LastParameterReachesTheCallback) {
    vyrErr_SetCallback(nullptr);
    vyrErr_SetCallback(&lastParamCallback);
    int pool = 0;
    vyrErr_Notify(VYRERR_LEVEL_ERROR, "E2000010101:Pool address is stored in the last parameter.", 0, 0,
                  &pool);
    EXPECT_EQ(g_last_seen, &pool);
}

TEST_F(ErrTest, CountersResetPerLevelAndRejectOtherLevels) {
    vyrErr_Notify0(VYRERR_LEVEL_ERROR, "E1:a");
    vyrErr_Notify0(VYRERR_LEVEL_WARNING, "W1:b");
    vyrErr_ResetNumErrors(VYRERR_LEVEL_WARNING);
    EXPECT_EQ(vyrErr_GetNumErrors(VYRERR_LEVEL_WARNING), 0u);
    EXPECT_EQ(vyrErr_GetNumErrors(VYRERR_LEVEL_ERROR), 1u);
    ErrorCapture::Clear();

    EXPECT_EQ(vyrErr_GetNumErrors(2), 0u);
    vyrErr_ResetNumErrors(-1);
    EXPECT_EQ(ErrorCapture::Take(),
              (Reports{"E09012703B:Invalid parameter.", "E09012704B:Invalid parameter."}));
}

TEST_F(ErrTest, OmittedReportsUseTheirLevels) {
    vyrErr_NotifyOmittedError();
    vyrErr_NotifyOmittedWarning();
    EXPECT_EQ(ErrorCapture::Take(), (Reports{"E19032210B:Some kind of error. (detail has omitted.)",
                                             "W19032210B:Some kind of warning. (detail has omitted.)"}));
    EXPECT_EQ(vyrErr_GetNumErrors(VYRERR_LEVEL_ERROR), 1u);
    EXPECT_EQ(vyrErr_GetNumErrors(VYRERR_LEVEL_WARNING), 1u);
}

long g_unsynchronised_calls = 0;
void countingCallback(const char*, uint32_t, uint32_t, void*) {
    // Not atomic on purpose: the error lock must serialise user callbacks.
    long v = g_unsynchronised_calls;
    g_unsynchronised_calls = v + 1;
}

TEST_F(ErrTest, ReportsFromManyThreadsAreAllCountedAndSerialised) {
    vyrErr_SetCallback(nullptr);
    vyrErr_SetCallback(&countingCallback);
    g_unsynchronised_calls = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 2000; ++i) {
                vyrErr_Notify1(t % 2 == 0 ? VYRERR_LEVEL_ERROR : VYRERR_LEVEL_WARNING, "E2000010101:%d",
                               static_cast<uint64_t>(i));
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    EXPECT_EQ(g_unsynchronised_calls, 16000);
    EXPECT_EQ(vyrErr_GetNumErrors(VYRERR_LEVEL_ERROR), 8000u);
    EXPECT_EQ(vyrErr_GetNumErrors(VYRERR_LEVEL_WARNING), 8000u);
}

TEST(ErrMessageTable, FindsCodesWithOrWithoutTheirText) {
    const char* plain = vyrErr_FindMessage("E2010062901");
    EXPECT_STRNE(plain, "<Can not find error message>");
    EXPECT_EQ(
        vyrErr_FindMessage("E2010062901:Mismatch of the number of entering and leaving to critical section."),
        plain);
    // The second code of a group shares its message.
    EXPECT_EQ(vyrErr_FindMessage("E20231204227"), vyrErr_FindMessage("E2009081901"));
    EXPECT_STREQ(vyrErr_FindMessage("E2010062"), "<Can not find error message>");
    EXPECT_STREQ(vyrErr_FindMessage("E9999999999"), "<Can not find error message>");
    EXPECT_STREQ(vyrErr_FindMessage(nullptr), "<Can not find error message>");
}

TEST(ErrVersion, VersionTextHasPrefixAndEndsWithLineFeed) {
    std::string text = vyrBase_GetVersionText();
    EXPECT_EQ(text.rfind("\nVYR Base(LE)/PCx64 Ver.2.55.22 Build:", 0), 0u);
    EXPECT_EQ(text.back(), '\n');
    EXPECT_GT(text.size(), std::strlen(VYRMSG_BASE_VERSION_PREFIX) + 10);
}

TEST(ErrConvert, EachThreadFormatsIntoItsOwnBuffer) {
    uint64_t a[2] = {1, 0};
    uint64_t b[2] = {2, 0};
    auto halves = [](uint64_t* p, uint32_t* u, uint32_t* l) {
        uint64_t address = reinterpret_cast<uintptr_t>(p);
        *u = static_cast<uint32_t>(address >> 32);
        *l = static_cast<uint32_t>(address);
    };
    uint32_t au, al, bu, bl;
    halves(a, &au, &al);
    halves(b, &bu, &bl);
    const char* mine = vyrErr_ConvertIdToMessage("E1:%d", au, al);
    std::string theirs;
    std::thread other([&] { theirs = vyrErr_ConvertIdToMessage("E1:%d", bu, bl); });
    other.join();
    EXPECT_STREQ(mine, "E1:1");
    EXPECT_EQ(theirs, "E1:2");
}

}  // namespace
