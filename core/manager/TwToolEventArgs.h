#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/CoreNamespaces.h"
#include "core/manager/TwLogType.h"
#include "object_framework/components/NotifyEventArgs.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_model/classes/base/TwEmBase.h"

// The argument classes of the tool's notification kinds other than the common event and the preview
// request. A sender builds one (as a rule on its stack) and hands it to the core manager; kinds that
// carry a result back are written by the handler and read by the sender after the call. Pointers are
// never owned. Plain values; no locking.
namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// One line of the tool log.
class TwSendLogsEventArgs : public INotifyEventArgs {
public:
    TwSendLogsEventArgs(LogType type, std::string message, int index)
        : index_(index), type_(type), message_(std::move(message)) {}
    // -1 when the sender gave none; the log views store it with the entry.
    int GetIndex() const { return index_; }
    LogType GetType() const { return type_; }
    // UTF-8.
    const std::string& GetMessage() const { return message_; }

private:
    int index_;
    LogType type_;
    std::string message_;
};

// Progress of a long operation. No component of the tool handles it; senders use NotifyProgress.
class TwProgressEventArgs : public INotifyEventArgs {
public:
    explicit TwProgressEventArgs(int kind) : kind(kind) {}
    TwProgressEventArgs(int kind, std::string text) : kind(kind), text(std::move(text)) {}
    TwProgressEventArgs(int kind, std::string text, const int& third, const int& first, const int& second)
        : kind(kind), text(std::move(text)), first(first), second(second), third(third) {}
    TwProgressEventArgs(int kind, std::string text, const int& first, const int& second)
        : kind(kind), text(std::move(text)), first(first), second(second) {}

    int kind = 0;
    std::string text;
    int first = 0;
    int second = 0;
    int third = 0;
    int reserved = 0;
};

// Debug commands of the tool.
enum class TwDebugCommandType : std::int32_t { ShowPelagoViewer = 0, DemoProject = 1 };
using TwDebugEventArgsOptions = std::int32_t;

class TwDebugEventArgs : public INotifyEventArgs {
public:
    explicit TwDebugEventArgs(TwDebugCommandType command) : command(command) {}
    TwDebugEventArgs(TwDebugCommandType command, TwDebugEventArgsOptions options)
        : command(command), options(options) {}

    // "Show-PelagoViewer" for 0, "DemoProject" for 1; any other value throws the C string
    // "TwDebugEventArgs GetCommandName:Invalid command.".
    static const char* GetCommandName(TwDebugCommandType command);

    TwDebugCommandType command;
    TwDebugEventArgsOptions options = 0;
};

// A view-layout request.
class TwViewEventArgs : public INotifyEventArgs {
public:
    explicit TwViewEventArgs(int type) : type(type) {}
    TwViewEventArgs(int type, TwEmBase* object) : type(type), object(object) {}
    void SetText(const std::string& value) { text = value; }
    std::string GetText() const { return text; }

    int type = 0;
    TwEmBase* object = nullptr;
    std::string text;
};

// The objects a pane should change to.
class TwChangePaneEventArgs : public INotifyEventArgs {
public:
    explicit TwChangePaneEventArgs(std::vector<Pelago2Object*>&& objects) : objects_(std::move(objects)) {}
    std::vector<Pelago2Object*>& GetObjects() { return objects_; }

private:
    std::vector<Pelago2Object*> objects_;
};

// A version-control request; the handler answers with SetResult. Kinds: 0 rename sourcePath to
// destinationPath; 1 and 3 move; 2 forget the renames; 4 submit the moves; 5 add the object's file;
// 6 forget the items; 7 delete the object's file; 8 submit the deletions; 10 and 11 begin and end a
// batch of script commands.
class TwVersionControlEventArgs : public INotifyEventArgs {
public:
    explicit TwVersionControlEventArgs(int kind) : kind_(kind) {}
    TwVersionControlEventArgs(int kind, Pelago2Object* object) : kind_(kind), object_(object) {}
    TwVersionControlEventArgs(int kind, const std::string& sourcePath, const std::string& destinationPath,
                              Pelago2Object* object)
        : kind_(kind), object_(object), sourcePath_(sourcePath), destinationPath_(destinationPath) {}

    int GetKind() const { return kind_; }
    bool IsHandled() const { return handled_; }
    // 1 until a handler answers.
    int GetResult() const { return result_; }
    Pelago2Object* GetObject() const { return object_; }
    const std::string& GetSourcePath() const { return sourcePath_; }
    const std::string& GetDestinationPath() const { return destinationPath_; }
    // Stores the code and marks the request handled.
    void SetResult(int code) {
        result_ = code;
        handled_ = true;
    }

private:
    int kind_;
    bool handled_ = false;
    int result_ = 1;
    Pelago2Object* object_ = nullptr;
    void* reserved_ = nullptr;
    std::string sourcePath_;
    std::string destinationPath_;
};

// A message of the tool-settings dialogs about a project-model object.
class TwEmToolSettingsMessageEventArgs : public INotifyEventArgs {
public:
    TwEmToolSettingsMessageEventArgs(int kind, TwEmBase* object, const std::string& text)
        : kind(kind), object(object), text(text) {}

    int kind;
    TwEmBase* object;
    std::string text;
};

// A request to the script component. Kinds: 0 hand the engine to the script views; 1 reset the
// interpreter; 2 and 3 script-list reload begins and ends; 4 load the selected engine plug-in; 6 the
// progress timer; 7 start the server on address and port; 8 stop it; 9 toggle it; 10 and 12 open
// script windows; 11 show the script log; 14 append text to the script log.
class TwScriptEventArgs : public INotifyEventArgs {
public:
    explicit TwScriptEventArgs(int kind) : kind(kind) {}
    TwScriptEventArgs(int kind, std::string text) : kind(kind), text(std::move(text)) {}
    TwScriptEventArgs(int kind, std::string address, int port)
        : kind(kind), address(std::move(address)), port(port) {}

    int kind;
    std::string text;
    std::string address;
    int port = 0;
};

// A quick-help text for an object.
class TwQuickHelpEventArgs : public INotifyEventArgs {
public:
    TwQuickHelpEventArgs(std::string text, void* object) : text(std::move(text)), object(object) {}

    std::string text;
    void* object;
};

// An event of the profiler link; recognised by the dispatcher, built by nothing in the tool yet.
class TwProfilerEventArgs : public INotifyEventArgs {};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
