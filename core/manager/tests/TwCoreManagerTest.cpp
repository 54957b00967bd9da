#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/manager/TwCoreManager.h"
#include "core/manager/tests/RecordingToolComponent.h"
#include "core/tests/IsolatedHome.h"
#include "object_framework/components/NotifyEventArgs.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

using Testing::ReadFileText;
using Testing::RecordingToolComponent;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

class TwCoreManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager.Initialize();
        // Start from an empty log (whatever run wrote it before).
        TwCoreManager::WriteApplicationLog("start", false);
        std::filesystem::resize_file(std::filesystem::u8path(TwCoreManager::GetApplicationLogPath()), 0);
    }

    std::vector<std::string> LogLines() {
        return Lines(ReadFileText(std::filesystem::u8path(TwCoreManager::GetApplicationLogPath())));
    }

    TwCoreManager manager;
    std::vector<std::string> log;
    RecordingToolComponent first{"first", &log};
    RecordingToolComponent second{"second", &log};
};

TEST_F(TwCoreManagerTest, ApplicationLogLivesInTheDocumentsFolder) {
    EXPECT_EQ(TwCoreManager::GetApplicationLogPath(),
              (Testing::IsolatedHome() / "Documents/VYRKIT/VyrTonweave/ApplicationLog.txt").string());
}

TEST_F(TwCoreManagerTest, NotifyCommonWritesItsLineAndReachesComponentsWithTheCommonBit) {
    manager.RegisterComponent(&first);
    manager.RegisterComponent(&second);
    second.ToggleToolNotifyMask(TwToolNotifyMask::kCommon);

    manager.NotifyCommon(nullptr, 2);
    manager.NotifyCommon(&first, 5, nullptr);

    EXPECT_EQ(LogLines(), (std::vector<std::string>{"Notify Common type : (2)", "Notify Common : first type: (5)"}));
    EXPECT_EQ(log, (std::vector<std::string>{"first:NotifyCommon", "first:NotifyCommon"}));
    // The sender is not skipped: first heard its own event.
    EXPECT_EQ(first.lastSender, &first);
}

TEST_F(TwCoreManagerTest, EveryToolKindReachesItsOwnHandlerAndStopsWithItsBit) {
    struct Case {
        const char* handler;
        int bit;
        std::function<void(TwCoreManager&)> send;
    };
    const std::vector<Case> cases = {
        {"NotifyCommon", TwToolNotifyMask::kCommon, [](TwCoreManager& m) { m.NotifyCommon(nullptr, 9); }},
        {"NotifyDebug", TwToolNotifyMask::kDebug,
         [](TwCoreManager& m) { m.NotifyDebug(nullptr, TwDebugCommandType::DemoProject); }},
        {"NotifySendLog", TwToolNotifyMask::kSendLog,
         [](TwCoreManager& m) { m.SendLog(nullptr, LogType::Warning, "w"); }},
        {"NotifyProgress", TwToolNotifyMask::kProgress,
         [](TwCoreManager& m) { m.NotifyProgress(nullptr, TwProgressEventArgs(1, "p")); }},
        {"NotifyPreview", TwToolNotifyMask::kPreview, [](TwCoreManager& m) { m.NotifyPreview(nullptr, 17); }},
        {"NotifyViewLayout", TwToolNotifyMask::kViewLayout,
         [](TwCoreManager& m) { m.NotifyViewLayout(nullptr, 3, "layout"); }},
        {"NotifyVersionControl", TwToolNotifyMask::kVersionControl,
         [](TwCoreManager& m) {
             TwVersionControlEventArgs args(5);
             m.Notify(nullptr, args);
         }},
        {"NotifyToolSettinsMessage", TwToolNotifyMask::kToolSettinsMessage,
         [](TwCoreManager& m) {
             TwEmToolSettingsMessageEventArgs args(1, nullptr, "t");
             m.Notify(nullptr, &args);
         }},
        {"NotifyToolScript", TwToolNotifyMask::kToolScript,
         [](TwCoreManager& m) {
             TwScriptEventArgs args(7, "127.0.0.1", 9000);
             m.Notify(nullptr, args);
         }},
        {"NotifyChangePane", TwToolNotifyMask::kChangePane,
         [](TwCoreManager& m) { m.NotifyChangePane(nullptr, std::vector<Pelago2Object*>{}); }},
        {"NotifyQuickHelp", TwToolNotifyMask::kQuickHelp,
         [](TwCoreManager& m) { m.NotifyQuickHelp(nullptr, "help", nullptr); }},
        {"NotifyProfilerEvent", TwToolNotifyMask::kProfilerEvent,
         [](TwCoreManager& m) {
             TwProfilerEventArgs args;
             m.Notify(nullptr, &args);
         }},
    };
    manager.RegisterComponent(&first);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        log.clear();
        c.send(manager);
        EXPECT_EQ(log, std::vector<std::string>{std::string("first:") + c.handler});
        first.ToggleToolNotifyMask(c.bit);
        log.clear();
        c.send(manager);
        EXPECT_TRUE(log.empty());
        first.ToggleToolNotifyMask(c.bit);
    }
}

TEST_F(TwCoreManagerTest, WatchedSenderGetsThroughAClearedBit) {
    manager.RegisterComponent(&first);
    manager.RegisterComponent(&second);
    second.ToggleToolNotifyMask(TwToolNotifyMask::kSendLog);
    second.AddNotifySender(&first);

    manager.SendLog(&first, LogType::Normal, "from first");
    manager.SendLog(nullptr, LogType::Normal, "from nobody");

    EXPECT_EQ(log, (std::vector<std::string>{"first:NotifySendLog", "second:NotifySendLog", "first:NotifySendLog"}));
}

TEST_F(TwCoreManagerTest, SendLogCarriesTypeIndexAndMessage) {
    manager.RegisterComponent(&first);
    std::vector<std::tuple<LogType, int, std::string>> seen;
    first.onHandle = [&] {
        auto* args = static_cast<TwSendLogsEventArgs*>(first.lastArgs);
        seen.emplace_back(args->GetType(), args->GetIndex(), args->GetMessage());
    };
    manager.SendLog(nullptr, LogType::Error, "plain");
    manager.SendLog(nullptr, LogType::Warning, 12, "indexed");
    EXPECT_EQ(seen, (std::vector<std::tuple<LogType, int, std::string>>{{LogType::Error, -1, "plain"},
                                                                         {LogType::Warning, 12, "indexed"}}));
}

TEST_F(TwCoreManagerTest, SuspendedNotificationsKeepOnlyTheCommonLogLine) {
    manager.RegisterComponent(&first);
    manager.SuspendNotifyEvent();
    manager.NotifyCommon(nullptr, 7);
    manager.SendLog(nullptr, LogType::Normal, "dropped");
    manager.NotifyPreview(nullptr, 1);
    manager.ResumeNotifyEvent();

    EXPECT_TRUE(log.empty());
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Notify Common type : (7)"});
    manager.SendLog(nullptr, LogType::Normal, "delivered");
    EXPECT_EQ(log, std::vector<std::string>{"first:NotifySendLog"});
}

TEST_F(TwCoreManagerTest, DeferredLogLineFollowsTheCoreNotificationsQueuedBeforeIt) {
    manager.RegisterComponent(&first);
    manager.BeginDeferNotifyEvent();
    manager.NotifyReflesh(nullptr);
    manager.SendLog(nullptr, LogType::Normal, "later");
    EXPECT_TRUE(log.empty());
    manager.EndDeferNotifyEvent();
    EXPECT_EQ(log, (std::vector<std::string>{"first:OnReflesh", "first:NotifySendLog"}));
    EXPECT_EQ(manager.GetDeferredNotifyEventCount(), 0u);
}

TEST_F(TwCoreManagerTest, ThrowingHandlerIsLoggedAndTheLaterComponentsStillHearTheEvent) {
    RecordingToolComponent third("third", &log);
    manager.RegisterComponent(&first);
    manager.RegisterComponent(&second);
    manager.RegisterComponent(&third);
    int hookCalls = 0;
    manager.SetNotifyEventHook([&](INotifyEventArgs*) { ++hookCalls; });
    first.onHandle = [] { throw "broken pane"; };
    second.onHandle = [] { throw std::runtime_error("bad state"); };

    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(manager.NotifyPreview(nullptr, 4));
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(log, (std::vector<std::string>{"first:NotifyPreview", "second:NotifyPreview", "third:NotifyPreview"}));
    EXPECT_EQ(hookCalls, 1);
    EXPECT_NE(errors.find("EXCEPTION: NotifyPreview broken pane\n"), std::string::npos);
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].ends_with(": EXCEPTION: NotifyPreview broken pane")) << lines[0];
    EXPECT_TRUE(lines[1].ends_with(": EXCEPTION: NotifyPreview bad state")) << lines[1];
    // The manager stays usable.
    first.onHandle = nullptr;
    second.onHandle = nullptr;
    log.clear();
    manager.NotifyPreview(nullptr, 4);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TwCoreManagerTest, VersionControlFailureReachesTheSenderAfterEveryComponentHadTheRequest) {
    manager.RegisterComponent(&first);
    manager.RegisterComponent(&second);
    int hookCalls = 0;
    manager.SetNotifyEventHook([&](INotifyEventArgs*) { ++hookCalls; });
    first.onHandle = [] { throw "locked by another user"; };
    second.onHandle = [&] { static_cast<TwVersionControlEventArgs*>(second.lastArgs)->SetResult(0); };

    TwVersionControlEventArgs args(7, nullptr);
    testing::internal::CaptureStderr();
    EXPECT_THROW(manager.Notify(nullptr, args), const char*);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(log, (std::vector<std::string>{"first:NotifyVersionControl", "second:NotifyVersionControl"}));
    EXPECT_TRUE(args.IsHandled());
    EXPECT_EQ(args.GetResult(), 0);
    // The version-control kind never reaches the hook.
    EXPECT_EQ(hookCalls, 0);

    TwVersionControlEventArgs unanswered(2);
    first.onHandle = nullptr;
    second.onHandle = nullptr;
    manager.Notify(nullptr, unanswered);
    EXPECT_FALSE(unanswered.IsHandled());
    EXPECT_EQ(unanswered.GetResult(), 1);
}

TEST_F(TwCoreManagerTest, UnregisteringDuringDispatchSkipsTheLeaversAndMissesTheNewcomers) {
    auto doomed = std::make_unique<RecordingToolComponent>("doomed", &log);
    RecordingToolComponent late("late", &log);
    manager.RegisterComponent(&first);
    manager.RegisterComponent(doomed.get());
    manager.RegisterComponent(&second);
    // first unregisters itself, destroys the next component and registers a new one.
    first.onHandle = [&] {
        manager.UnregisterComponent(&first);
        doomed.reset();
        manager.RegisterComponent(&late);
    };

    manager.NotifyCommon(nullptr, 24);
    EXPECT_EQ(log, (std::vector<std::string>{"first:NotifyCommon", "second:NotifyCommon"}));
    EXPECT_EQ(first.GetManager(), nullptr);

    log.clear();
    manager.NotifyCommon(nullptr, 24);
    EXPECT_EQ(log, (std::vector<std::string>{"second:NotifyCommon", "late:NotifyCommon"}));
}

TEST_F(TwCoreManagerTest, HandlersMaySendNestedNotifications) {
    manager.RegisterComponent(&first);
    manager.RegisterComponent(&second);
    second.ToggleToolNotifyMask(TwToolNotifyMask::kCommon);
    first.onHandle = [&] {
        if (log.back() == "first:NotifyCommon") {
            manager.SendLog(&first, LogType::Normal, "nested");
        }
    };
    manager.NotifyCommon(nullptr, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"first:NotifyCommon", "first:NotifySendLog", "second:NotifySendLog"}));
}

TEST_F(TwCoreManagerTest, ArgumentsOfOtherClassesGoToTheCoreDispatcher) {
    manager.RegisterComponent(&first);
    RefleshEventArgs reflesh(nullptr);
    manager.Notify(nullptr, &reflesh);
    EXPECT_EQ(log, std::vector<std::string>{"first:OnReflesh"});
}

TEST_F(TwCoreManagerTest, QuestionAnswerTravelsBackThroughTheSendersEvent) {
    manager.RegisterComponent(&first);
    first.onHandle = [&] {
        auto* args = static_cast<TwCommonEventArgs*>(first.lastArgs);
        args->GetParameter().answer = args->GetParameter().text == "Overwrite?";
    };
    TwCommonEventParameter question("Overwrite?", "The file exists.");
    TwCommonEventArgs args(12, nullptr, std::move(question));
    EXPECT_TRUE(question.text.empty());
    EXPECT_TRUE(question.detailText.empty());
    manager.NotifyCommon(nullptr, args);
    EXPECT_TRUE(args.GetParameter().answer);
    EXPECT_FALSE(question.answer);
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Notify Common type : (12)"});
}

TEST_F(TwCoreManagerTest, ConcurrentApplicationLogWritersLeaveWholeLines) {
    constexpr int kThreads = 8;
    constexpr int kLines = 10000;
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([t] {
            for (int n = 0; n < kLines; ++n) {
                TwCoreManager::WriteApplicationLog("writer " + std::to_string(t) + " line " + std::to_string(n) +
                                                       " ----------------------------------------",
                                                   false);
            }
        });
    }
    for (std::thread& writer : writers) {
        writer.join();
    }
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLines));
    std::vector<int> next(kThreads, 0);
    const std::regex whole("writer ([0-7]) line ([0-9]+) -{40}");
    for (const std::string& line : lines) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, whole)) << line;
        const int t = std::stoi(match[1]);
        // Each writer's lines arrive in its own order.
        ASSERT_EQ(std::stoi(match[2]), next[t]++);
    }
}

TEST_F(TwCoreManagerTest, TimedLinesCarryTheLocalTimeWithAnUnpaddedHour) {
    TwCoreManager::WriteApplicationLog("Initialize CoreManager", true);
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(\d{4}/\d{2}/\d{2} (1?\d|2[0-3]):[0-5]\d:[0-5]\d: Initialize CoreManager)")))
        << lines[0];
}

TEST(TwApplicationLogTest, FirstWriteOfARunEmptiesTheLogAndLaterOnesAppend) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::filesystem::path path = std::filesystem::u8path(TwCoreManager::GetApplicationLogPath());
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << "left by the previous run\n";
    // A fresh process: its first write is the first of its run.
    EXPECT_EXIT(
        {
            TwCoreManager::WriteApplicationLog("one", false);
            TwCoreManager::WriteApplicationLog("two", false);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadFileText(path), "one\ntwo\n");
}

TEST_F(TwCoreManagerTest, ServiceSlotsAndFlagsStartEmpty) {
    TwCoreManager fresh;
    EXPECT_EQ(fresh.GetEffectPluginManager(), nullptr);
    EXPECT_EQ(fresh.GetHrtfManager(), nullptr);
    EXPECT_EQ(fresh.GetScriptManager(), nullptr);
    EXPECT_EQ(fresh.GetDynamicLibraryManager(), nullptr);
    EXPECT_EQ(fresh.GetIntegrationManager(), nullptr);
    EXPECT_EQ(fresh.GetQuarnPluginManager(), nullptr);
    EXPECT_EQ(fresh.GetSavedUndoMark(), nullptr);
    EXPECT_FALSE(fresh.IsCommandLineMode());
    EXPECT_FALSE(fresh.IsProjectSavable());
    ASSERT_NE(fresh.GetPreviewTarget(), nullptr);
    EXPECT_EQ(fresh.GetPreviewTarget()->object, nullptr);
    EXPECT_EQ(fresh.GetPreviewTarget()->payload, nullptr);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
