#include <gtest/gtest.h>

#include <thread>

#include "core/utility/TwBuildResult.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {
namespace {

using Texts = std::vector<std::string>;

class TwBuildResultTest : public ::testing::Test {
protected:
    void SetUp() override {
        log.SetTextCallback([&](LogType type, const std::string& text) {
            mainLines.push_back(std::to_string(static_cast<int>(type)) + ":" + text);
        });
        log.SetDetailCallback([&](LogType type, const std::string& text) {
            subLines.push_back(std::to_string(static_cast<int>(type)) + ":" + text);
        });
    }

    TwBuildResult log;
    Texts mainLines;
    Texts subLines;
};

TEST_F(TwBuildResultTest, MessagesAreSortedIntoTheirListsAndCallbacks) {
    struct Case {
        TwBuildMessage message;
        Texts errors, warnings, main, sub;
    };
    const std::vector<Case> cases = {
        {{LogType::Error, true, "Write failed", "out/a.qsk"}, {"Write failed", "out/a.qsk"}, {}, {"3:Write failed"},
         {"3:out/a.qsk"}},
        {{LogType::Warning, true, "", "Overwrote out/b.qgn"}, {}, {"Overwrote out/b.qgn"}, {}, {"2:Overwrote out/b.qgn"}},
        {{LogType::Normal, true, "Build Wave Banks", ""}, {}, {}, {"0:Build Wave Banks"}, {}},
        // An error with both texts empty still counts as a message.
        {{LogType::Error, true, "", ""}, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.text + "|" + c.message.detail);
        log.Clear();
        mainLines.clear();
        subLines.clear();
        log.AddMessageRecord(c.message);
        EXPECT_EQ(log.GetErrorTexts(), c.errors);
        EXPECT_EQ(log.GetWarningTexts(), c.warnings);
        EXPECT_EQ(mainLines, c.main);
        EXPECT_EQ(subLines, c.sub);
        ASSERT_EQ(log.GetMessages().size(), 1u);
        EXPECT_EQ(log.GetTexts(), Texts{c.message.text});
    }
}

TEST_F(TwBuildResultTest, DebugMessagesLeaveNoTrace) {
    log.AddMessage(LogType::Debug, "internal");
    log.AddDetailMessage(LogType::Debug, "internal detail");
    EXPECT_TRUE(log.GetMessages().empty());
    EXPECT_TRUE(log.GetTexts().empty());
    EXPECT_TRUE(mainLines.empty());
    EXPECT_TRUE(subLines.empty());
}

TEST_F(TwBuildResultTest, DetailMessageReachesOnlyTheSubLogLine) {
    log.AddDetailMessage(LogType::Normal, "[Build CueSheet] Sheet");
    EXPECT_TRUE(mainLines.empty());
    EXPECT_EQ(subLines, Texts{"0:[Build CueSheet] Sheet"});
    EXPECT_EQ(log.GetTexts(), Texts{""});
    EXPECT_TRUE(log.GetMessages().front().flag);
}

TEST_F(TwBuildResultTest, ChildLogMergesAfterTheParentsEntries) {
    log.AddMessage(LogType::Warning, "parent warning");
    log.AddErrorLine("Error : parent");
    {
        TwBuildResult child(&log);
        child.AddMessage(LogType::Error, "child error");
        child.AddDetailMessage(LogType::Warning, "child warning");
        child.AddErrorLine("NG\tmaterial.wav");
        // Nothing reaches the parent before the child ends, and the parent's callbacks stay its own.
        EXPECT_EQ(log.GetMessages().size(), 1u);
    }
    EXPECT_EQ(log.GetTexts(), (Texts{"parent warning", "child error", ""}));
    EXPECT_EQ(log.GetErrorTexts(), Texts{"child error"});
    EXPECT_EQ(log.GetWarningTexts(), (Texts{"parent warning", "child warning"}));
    EXPECT_EQ(log.GetErrorLines(), (Texts{"Error : parent", "NG\tmaterial.wav"}));
    EXPECT_EQ(log.GetMessages().size(), 3u);
    EXPECT_EQ(mainLines, Texts{"2:parent warning"});
}

TEST_F(TwBuildResultTest, ClearEmptiesEveryList) {
    log.AddMessage(LogType::Error, "e");
    log.AddMessage(LogType::Warning, "w");
    log.AddErrorLine("Error : x");
    log.Clear();
    EXPECT_TRUE(log.GetMessages().empty());
    EXPECT_TRUE(log.GetTexts().empty());
    EXPECT_TRUE(log.GetErrorTexts().empty());
    EXPECT_TRUE(log.GetWarningTexts().empty());
    EXPECT_TRUE(log.GetErrorLines().empty());
}

TEST(TwBuildResultThreadsTest, WorkerLogsPostAndMergeWhileTheParentPosts) {
    constexpr int kWorkers = 4;
    constexpr int kMessages = 2000;
    TwBuildResult parent;
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&parent] {
            TwBuildResult worker(&parent);
            for (int n = 0; n < kMessages; ++n) {
                worker.AddMessage(LogType::Warning, "worker");
                worker.AddErrorLine("NG");
            }
        });
    }
    for (int n = 0; n < kMessages; ++n) {
        parent.AddMessage(LogType::Normal, "parent");
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    EXPECT_EQ(parent.GetMessages().size(), static_cast<std::size_t>((kWorkers + 1) * kMessages));
    EXPECT_EQ(parent.GetWarningTexts().size(), static_cast<std::size_t>(kWorkers * kMessages));
    EXPECT_EQ(parent.GetErrorLines().size(), static_cast<std::size_t>(kWorkers * kMessages));
}

TEST(TwBuildResultCallbackTest, CallbackMayPostToAnotherLogOnItsThread) {
    TwBuildResult summary;
    TwBuildResult step;
    step.SetTextCallback([&](LogType type, const std::string& text) { summary.AddMessage(type, "step: " + text); });
    step.AddMessage(LogType::Error, "failed");
    EXPECT_EQ(summary.GetTexts(), Texts{"step: failed"});
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
