#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/CoreNamespaces.h"
#include "core/manager/TwLogType.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// One message posted to a build log: `text` for the build dialog's main log line, `detail` for its sub
// log line (either may be empty).
struct TwBuildMessage {
    LogType type = LogType::Normal;
    bool flag = true;
    std::string text;
    std::string detail;
};

// The message log every build step reports through. It keeps the typed messages, the lists of error,
// warning and result texts of the build summary, forwards each message to the two line callbacks of
// the build dialog, and carries the progress counter with a callback that can ask the build to stop.
// A log made by a step takes the creating step's log as parent and hands everything to it when it is
// destroyed.
//
// Threads: one process-wide recursive mutex, shared by every log, serialises posting, clearing, error
// lines and the merge into a parent, so worker logs may post and finish while their parent posts too.
// The callbacks run with that mutex held; a callback that posts to a log on the same thread is allowed
// (the mutex is recursive), one that waits for another posting thread would deadlock. The callback
// setters, SetProgressMaximum and the progress call belong to the thread that drives the log.
class TwBuildResult {
public:
    using TextCallback = std::function<void(LogType, const std::string&)>;
    // (value, maximum, cancel): the callback sets cancel to ask the build to stop.
    using ProgressCallback = std::function<void(const std::uint64_t, const std::uint64_t, bool&)>;

    TwBuildResult() = default;
    // parent is not owned and must outlive this log.
    explicit TwBuildResult(TwBuildResult* parent) : parent_(parent) {}
    // Merges into the parent (MergeIntoParent), then releases the lists and callbacks.
    virtual ~TwBuildResult();
    TwBuildResult(const TwBuildResult&) = delete;
    TwBuildResult& operator=(const TwBuildResult&) = delete;

    // A message with text for the main log line.
    void AddMessage(LogType type, const std::string& text);
    // A message with text for the sub log line.
    void AddDetailMessage(LogType type, const std::string& text);
    // Records and forwards one message: an error's (warning's) non-empty text and detail go to the
    // error (warning) texts; a Debug message stops there; otherwise the callbacks get the non-empty
    // text and detail, the text joins the texts and the message the messages.
    void AddMessageRecord(TwBuildMessage message);
    // A line of the build summary ("NG\t...", "Error : ...").
    void AddErrorLine(const std::string& text);
    // Empties the messages and the four text lists.
    void Clear();

    void SetTextCallback(TextCallback callback) { textCallback_ = std::move(callback); }
    void SetDetailCallback(TextCallback callback) { detailCallback_ = std::move(callback); }
    void SetProgressCallback(ProgressCallback callback) { progressCallback_ = std::move(callback); }
    void SetProgressMaximum(std::uint64_t count) { progressMaximum_ = count; }

    TwBuildResult* GetParent() const { return parent_; }
    const std::vector<TwBuildMessage>& GetMessages() const { return messages_; }
    const std::vector<std::string>& GetTexts() const { return texts_; }
    const std::vector<std::string>& GetErrorTexts() const { return errorTexts_; }
    const std::vector<std::string>& GetWarningTexts() const { return warningTexts_; }
    const std::vector<std::string>& GetErrorLines() const { return errorLines_; }
    std::uint64_t GetProgressMaximum() const { return progressMaximum_; }
    std::uint64_t GetProgressValue() const { return progressValue_; }

protected:
    // Appends copies of the messages, texts, error texts, warning texts and error lines, in this order,
    // to the parent's lists. Nothing without a parent.
    void MergeIntoParent();

    TwBuildResult* parent_ = nullptr;
    TextCallback textCallback_;
    TextCallback detailCallback_;
    ProgressCallback progressCallback_;
    std::vector<TwBuildMessage> messages_;
    std::vector<std::string> texts_;
    std::vector<std::string> errorTexts_;
    std::vector<std::string> warningTexts_;
    std::vector<std::string> errorLines_;
    std::uint64_t progressMaximum_ = 0;
    std::uint64_t progressValue_ = 0;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
