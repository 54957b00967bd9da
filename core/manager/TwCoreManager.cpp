#include "core/manager/TwCoreManager.h"

#include <QStandardPaths>
#include <QStringList>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>

#include "core/manager/TwCoreComponent.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

namespace {

// Serialises the application log: one writer at a time opens, writes and closes the file, so lines of
// concurrent writers never interleave and the first-write flag is read and set once.
std::mutex& ApplicationLogMutex() {
    static std::mutex mutex;
    return mutex;
}

bool applicationLogWritten = false;

// "2025/04/08 9:05:03: ": the hour without a leading zero, as the log has always been written.
std::string LocalTimePrefix() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[48];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %d:%02d:%02d: ", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

// A handler's failure goes to standard error and to the application log, where it is kept.
void ReportHandlerError(const char* handlerName, const std::string& text) {
    std::string line = std::string("EXCEPTION: ") + handlerName + " " + text;
    std::cerr << line << '\n';
    TwCoreManager::WriteApplicationLog(std::move(line), true);
}

}  // namespace

TwCoreManager::TwCoreManager() : previewTarget_(new PreviewTarget()) {}

TwCoreManager::~TwCoreManager() {
    delete previewTarget_;
}

// ---------------------------------------------------------------- dispatch

template <class Args>
void TwCoreManager::Dispatch(ComponentBase* sender, Args* args,
                             void (TwCoreComponent::*deliver)(ComponentBase*, Args*), const char* handlerName,
                             bool versionControl) {
    // A version-control answer matters to its sender: the first failure is handed back after every
    // component has had the request.
    std::exception_ptr firstFailure;
    auto guarded = [&](auto&& call) {
        try {
            call();
        } catch (const char* text) {
            ReportHandlerError(handlerName, text != nullptr ? text : "");
            if (versionControl && !firstFailure) {
                firstFailure = std::current_exception();
            }
        } catch (const std::exception& error) {
            ReportHandlerError(handlerName, error.what());
            if (versionControl && !firstFailure) {
                firstFailure = std::current_exception();
            }
        } catch (...) {
            ReportHandlerError(handlerName, "unknown exception");
            if (versionControl && !firstFailure) {
                firstFailure = std::current_exception();
            }
        }
    };
    ForEachRegisteredComponent([&](ComponentBase* component) {
        auto* tool = dynamic_cast<TwCoreComponent*>(component);
        if (tool != nullptr) {
            guarded([&] { (tool->*deliver)(sender, args); });
        }
    });
    if (versionControl) {
        if (firstFailure) {
            std::rethrow_exception(firstFailure);
        }
        return;
    }
    guarded([&] { InvokeNotifyEventHook(args); });
}

void TwCoreManager::Notify(ComponentBase* sender, INotifyEventArgs* args) {
    std::lock_guard<std::recursive_mutex> lock(GetMutex());
    if (!IsNotifyEventEnabled() || args == nullptr) {
        return;
    }
    if (auto* common = dynamic_cast<TwCommonEventArgs*>(args)) {
        Dispatch(sender, common, &TwCoreComponent::DeliverCommon, "NotifyCommon", false);
    } else if (auto* log = dynamic_cast<TwSendLogsEventArgs*>(args)) {
        Dispatch(sender, log, &TwCoreComponent::DeliverSendLog, "NotifySendLog", false);
    } else if (auto* progress = dynamic_cast<TwProgressEventArgs*>(args)) {
        Dispatch(sender, progress, &TwCoreComponent::DeliverProgress, "NotifyProgress", false);
    } else if (auto* debug = dynamic_cast<TwDebugEventArgs*>(args)) {
        Dispatch(sender, debug, &TwCoreComponent::DeliverDebug, "NotifyDebug", false);
    } else if (auto* preview = dynamic_cast<TwPreviewEventArgs*>(args)) {
        Dispatch(sender, preview, &TwCoreComponent::DeliverPreview, "NotifyPreview", false);
    } else if (auto* view = dynamic_cast<TwViewEventArgs*>(args)) {
        Dispatch(sender, view, &TwCoreComponent::DeliverViewLayout, "NotifyViewLayout", false);
    } else if (auto* versionControl = dynamic_cast<TwVersionControlEventArgs*>(args)) {
        Dispatch(sender, versionControl, &TwCoreComponent::DeliverVersionControl, "NotifyVersionControl", true);
    } else if (auto* settings = dynamic_cast<TwEmToolSettingsMessageEventArgs*>(args)) {
        Dispatch(sender, settings, &TwCoreComponent::DeliverToolSettinsMessage, "NotifyToolSettinsMessage", false);
    } else if (auto* script = dynamic_cast<TwScriptEventArgs*>(args)) {
        Dispatch(sender, script, &TwCoreComponent::DeliverToolScript, "NotifyToolScript", false);
    } else if (auto* pane = dynamic_cast<TwChangePaneEventArgs*>(args)) {
        Dispatch(sender, pane, &TwCoreComponent::DeliverChangePane, "NotifyChangePane", false);
    } else if (auto* help = dynamic_cast<TwQuickHelpEventArgs*>(args)) {
        Dispatch(sender, help, &TwCoreComponent::DeliverQuickHelp, "NotifyQuickHelp", false);
    } else if (auto* profiler = dynamic_cast<TwProfilerEventArgs*>(args)) {
        Dispatch(sender, profiler, &TwCoreComponent::DeliverProfilerEvent, "NotifyProfilerEvent", false);
    } else {
        ComponentManager::Notify(sender, args);
    }
}

// ---------------------------------------------------------------- typed senders

void TwCoreManager::WriteCommonLogLine(ComponentBase* sender, int type) {
    const std::string number = std::to_string(static_cast<unsigned>(type));
    if (sender != nullptr) {
        WriteApplicationLog("Notify Common : " + sender->GetObjectName() + " type: (" + number + ")", false);
    } else {
        WriteApplicationLog("Notify Common type : (" + number + ")", false);
    }
}

void TwCoreManager::NotifyCommon(ComponentBase* sender, const int& type, Pelago2Object* object) {
    WriteCommonLogLine(sender, type);
    TwCommonEventArgs args(type, object);
    Notify(sender, &args);
}

void TwCoreManager::NotifyCommon(ComponentBase* sender, const int& type, Pelago2Object* object,
                                 TwCommonEventParameter&& parameter) {
    WriteCommonLogLine(sender, type);
    TwCommonEventArgs args(type, object, std::move(parameter));
    Notify(sender, &args);
}

void TwCoreManager::NotifyCommon(ComponentBase* sender, TwCommonEventArgs& args) {
    WriteCommonLogLine(sender, args.type);
    Notify(sender, &args);
}

void TwCoreManager::NotifyDebug(ComponentBase* sender, const TwDebugCommandType& command) {
    TwDebugEventArgs args(command);
    Notify(sender, &args);
}

void TwCoreManager::NotifyDebug(ComponentBase* sender, const TwDebugCommandType& command,
                                TwDebugEventArgsOptions options) {
    TwDebugEventArgs args(command, options);
    Notify(sender, &args);
}

void TwCoreManager::NotifyProgress(ComponentBase* sender, TwProgressEventArgs&& args) {
    Notify(sender, &args);
}

void TwCoreManager::NotifyPreview(ComponentBase* sender, const int& type) {
    TwPreviewEventArgs args(type);
    Notify(sender, &args);
}

void TwCoreManager::NotifyPreview(ComponentBase* sender, const int& type, Pelago2Object* object) {
    TwPreviewEventArgs args(type, static_cast<void*>(object));
    Notify(sender, &args);
}

void TwCoreManager::NotifyPreview(ComponentBase* sender, const int& type, Pelago2Object* object, int number) {
    TwPreviewEventArgs args(type, static_cast<void*>(object));
    args.number = number;
    Notify(sender, &args);
}

void TwCoreManager::NotifyPreview(ComponentBase* sender, const int& type, void* pointer) {
    TwPreviewEventArgs args(type);
    args.pointer = pointer;
    Notify(sender, &args);
}

void TwCoreManager::NotifyPreview(ComponentBase* sender, const int& type, TwPreviewEventArgs::SecondObject second) {
    TwPreviewEventArgs args(type, second);
    Notify(sender, &args);
}

void TwCoreManager::NotifyPreview(ComponentBase* sender, const int& type, const Pelago2Variant& value) {
    TwPreviewEventArgs args(type);
    args.values.push_back(value);
    Notify(sender, &args);
}

void TwCoreManager::NotifyPreview(ComponentBase* sender, const int& type, std::vector<Pelago2Variant>&& values) {
    TwPreviewEventArgs args(type);
    args.values = std::move(values);
    Notify(sender, &args);
}

void TwCoreManager::NotifyPreview(ComponentBase* sender, const int& type,
                                  std::vector<TwPreviewEventArgs::SharedReference>&& references) {
    TwPreviewEventArgs args(type, std::move(references));
    Notify(sender, &args);
}

void TwCoreManager::NotifyViewLayout(ComponentBase* sender, const int& type) {
    TwViewEventArgs args(type);
    Notify(sender, &args);
}

void TwCoreManager::NotifyViewLayout(ComponentBase* sender, const int& type, std::string text) {
    TwViewEventArgs args(type);
    args.text = std::move(text);
    Notify(sender, &args);
}

void TwCoreManager::NotifyChangePane(ComponentBase* sender, std::vector<Pelago2Object*>&& objects) {
    TwChangePaneEventArgs args(std::move(objects));
    Notify(sender, &args);
}

void TwCoreManager::NotifyQuickHelp(ComponentBase* sender, std::string text, Pelago2Object* object) {
    TwQuickHelpEventArgs args(std::move(text), object);
    Notify(sender, &args);
}

void TwCoreManager::SendLog(ComponentBase* sender, const LogType& type, std::string message) {
    SendLog(sender, type, -1, std::move(message));
}

void TwCoreManager::SendLog(ComponentBase* sender, const LogType& type, int index, std::string message) {
    if (!IsNotifyEventEnabled()) {
        return;
    }
    if (IsNotifyEventDeferred()) {
        QueueNotifyEvent(sender, new TwSendLogsEventArgs(type, std::move(message), index));
        return;
    }
    TwSendLogsEventArgs args(type, std::move(message), index);
    Notify(sender, &args);
}

// ---------------------------------------------------------------- application log

std::string TwCoreManager::GetApplicationLogPath() {
    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || documents.first().isEmpty()) {
        return std::string();
    }
    return documents.first().toStdString() + "/VYRKIT/VyrTonweave/ApplicationLog.txt";
}

void TwCoreManager::WriteApplicationLog(std::string line, bool withTime) {
    const std::string path = GetApplicationLogPath();
    std::lock_guard<std::mutex> lock(ApplicationLogMutex());
    const bool first = !applicationLogWritten;
    applicationLogWritten = true;
    if (path.empty()) {
        return;
    }
    const std::filesystem::path file = std::filesystem::u8path(path);
    std::error_code ignored;
    // A fresh Linux account has no documents folder yet.
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary | (first ? std::ios::trunc : std::ios::app));
    if (!out) {
        return;
    }
    if (withTime) {
        out << LocalTimePrefix();
    }
    out << line << '\n';
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
