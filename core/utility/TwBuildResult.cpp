#include "core/utility/TwBuildResult.h"

#include <mutex>

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

std::recursive_mutex& BuildLogMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void AppendNonEmpty(std::vector<std::string>& list, const std::string& text) {
    if (!text.empty()) {
        list.push_back(text);
    }
}

template <class T>
void AppendAll(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

TwBuildResult::~TwBuildResult() {
    MergeIntoParent();
}

void TwBuildResult::AddMessage(LogType type, const std::string& text) {
    AddMessageRecord(TwBuildMessage{type, true, text, std::string()});
}

void TwBuildResult::AddDetailMessage(LogType type, const std::string& text) {
    AddMessageRecord(TwBuildMessage{type, true, std::string(), text});
}

void TwBuildResult::AddMessageRecord(TwBuildMessage message) {
    std::lock_guard<std::recursive_mutex> lock(BuildLogMutex());
    if (message.type == LogType::Error) {
        AppendNonEmpty(errorTexts_, message.text);
        AppendNonEmpty(errorTexts_, message.detail);
    } else if (message.type == LogType::Warning) {
        AppendNonEmpty(warningTexts_, message.text);
        AppendNonEmpty(warningTexts_, message.detail);
    }
    if (message.type == LogType::Debug) {
        return;
    }
    if (textCallback_ && !message.text.empty()) {
        textCallback_(message.type, message.text);
    }
    if (detailCallback_ && !message.detail.empty()) {
        detailCallback_(message.type, message.detail);
    }
    texts_.push_back(message.text);
    messages_.push_back(std::move(message));
}

void TwBuildResult::AddErrorLine(const std::string& text) {
    std::lock_guard<std::recursive_mutex> lock(BuildLogMutex());
    errorLines_.push_back(text);
}

void TwBuildResult::Clear() {
    std::lock_guard<std::recursive_mutex> lock(BuildLogMutex());
    messages_.clear();
    texts_.clear();
    errorTexts_.clear();
    warningTexts_.clear();
    errorLines_.clear();
}

void TwBuildResult::MergeIntoParent() {
    if (parent_ == nullptr) {
        return;
    }
    // The parent may be posting on another thread while this child finishes.
    std::lock_guard<std::recursive_mutex> lock(BuildLogMutex());
    AppendAll(parent_->messages_, messages_);
    AppendAll(parent_->texts_, texts_);
    AppendAll(parent_->errorTexts_, errorTexts_);
    AppendAll(parent_->warningTexts_, warningTexts_);
    AppendAll(parent_->errorLines_, errorLines_);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
