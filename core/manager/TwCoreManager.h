#pragma once

#include <string>
#include <vector>

#include "core/CoreNamespaces.h"
#include "core/manager/TwCommonEventArgs.h"
#include "core/manager/TwLogType.h"
#include "core/manager/TwPreviewEventArgs.h"
#include "core/manager/TwToolEventArgs.h"
#include "object_framework/components/ComponentManager.h"
#include "object_model/classes/settings/TwEmToolConfig.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

class TwCoreComponent;
// Services the application object hands to every component through the core manager's slots; each
// is defined by its own subsystem and only held here.
class EffectPluginManager;
class QuarnPluginManager;
class TwHrtfManager;
class TwScriptManager;
class TwDynamicLibraryManager;
class TwIntegrationManager;

// The object the main window's preview commands act on. Cleared to zeros when that object or one of
// its owners is deleted, and when a project is opened.
struct PreviewTarget {
    Pelago2Object* object = nullptr;
    void* previewObject = nullptr;
    double startPosition = 0.0;
    void* payload = nullptr;
};

// The authoring tool's one component manager: the framework's ComponentManager with the tool's own
// notification kinds (each with a typed sender and a handler on TwCoreComponent), the tool log call
// SendLog, the application log file and the service slots through which the application object hands
// shared services and per-user state to every component.
//
// Threads: Notify holds the base's recursive mutex for a whole dispatch, so handlers may send nested
// notifications on the same thread. A handler that throws is reported (standard error and the
// application log) and the later components still receive the notification; a version-control
// handler's exception reaches the sender once every component has had the request. The slots, flags
// and PreviewTarget belong to the GUI thread (no lock). WriteApplicationLog may be called from any
// thread: concurrent lines are written whole, one after the other.
// Lifetime: a member of the application object; it owns only its PreviewTarget and deletes none of the
// borrowed services.
class TwCoreManager : public ComponentManager {
public:
    // Zeroed slots and flags and a zeroed PreviewTarget. The base is not initialised: the application
    // calls ComponentManager::Initialize later in its start-up.
    TwCoreManager();
    ~TwCoreManager() override;

    // Dispatches a tool kind to the components that hear it (see the class comment), anything else to
    // the base's dispatcher. Nothing while notifications are suspended.
    void Notify(ComponentBase* sender, INotifyEventArgs* args) override;

    // --- typed senders; each writes (for NotifyCommon) the application-log line, then dispatches ---
    void NotifyCommon(ComponentBase* sender, const int& type, Pelago2Object* object = nullptr);
    // The parameter record is moved into the event; the caller's record is left empty.
    void NotifyCommon(ComponentBase* sender, const int& type, Pelago2Object* object,
                      TwCommonEventParameter&& parameter);
    // The caller's own event, so it can read back what a handler wrote into it.
    void NotifyCommon(ComponentBase* sender, TwCommonEventArgs& args);
    void NotifyDebug(ComponentBase* sender, const TwDebugCommandType& command);
    void NotifyDebug(ComponentBase* sender, const TwDebugCommandType& command, TwDebugEventArgsOptions options);
    void NotifyProgress(ComponentBase* sender, TwProgressEventArgs&& args);
    void NotifyPreview(ComponentBase* sender, const int& type);
    void NotifyPreview(ComponentBase* sender, const int& type, Pelago2Object* object);
    void NotifyPreview(ComponentBase* sender, const int& type, Pelago2Object* object, int number);
    void NotifyPreview(ComponentBase* sender, const int& type, void* pointer);
    void NotifyPreview(ComponentBase* sender, const int& type, TwPreviewEventArgs::SecondObject second);
    void NotifyPreview(ComponentBase* sender, const int& type, const Pelago2Variant& value);
    void NotifyPreview(ComponentBase* sender, const int& type, std::vector<Pelago2Variant>&& values);
    void NotifyPreview(ComponentBase* sender, const int& type,
                       std::vector<TwPreviewEventArgs::SharedReference>&& references);
    void NotifyViewLayout(ComponentBase* sender, const int& type);
    void NotifyViewLayout(ComponentBase* sender, const int& type, std::string text);
    void NotifyChangePane(ComponentBase* sender, std::vector<Pelago2Object*>&& objects);
    void NotifyQuickHelp(ComponentBase* sender, std::string text, Pelago2Object* object);
    // Ready arguments of these kinds, forwarded as they are.
    void Notify(ComponentBase* sender, TwPreviewEventArgs& args) { Notify(sender, static_cast<INotifyEventArgs*>(&args)); }
    void Notify(ComponentBase* sender, TwScriptEventArgs& args) { Notify(sender, static_cast<INotifyEventArgs*>(&args)); }
    void Notify(ComponentBase* sender, TwVersionControlEventArgs& args) {
        Notify(sender, static_cast<INotifyEventArgs*>(&args));
    }
    void Notify(ComponentBase* sender, TwViewEventArgs& args) { Notify(sender, static_cast<INotifyEventArgs*>(&args)); }

    // One line of the tool log. Dropped while notifications are suspended; queued (and delivered after
    // the core notifications queued before it) while they are deferred. Never writes the application log.
    void SendLog(ComponentBase* sender, const LogType& type, std::string message);
    // index: the sender's entry number, -1 for none.
    void SendLog(ComponentBase* sender, const LogType& type, int index, std::string message);

    // --- application log (usable before any manager exists; any thread) ---

    // Appends line and a line feed to GetApplicationLogPath(), creating its folder when missing. The
    // first write of the process empties the file; later ones append. withTime prefixes the local time
    // ("2025/04/08 9:05:03: "). Never reports failure: a line that cannot be written is lost.
    static void WriteApplicationLog(std::string line, bool withTime);
    // The documents folder + "/VYRKIT/VyrTonweave/ApplicationLog.txt" (UTF-8); empty when the platform
    // names no documents folder.
    static std::string GetApplicationLogPath();

    // --- per-user settings objects (borrowed; loaded, saved and deleted by the settings component) ---
    void SetToolConfig(TwEmToolConfig* config) { toolConfig = config; }
    void SetPreviewSetting(Pelago2Object* settings) { previewSetting = settings; }
    TwEmToolConfig* toolConfig = nullptr;
    Pelago2Object* previewSetting = nullptr;
    Pelago2Object* listPaneSetting = nullptr;
    Pelago2Object* midiSetting = nullptr;

    PreviewTarget* GetPreviewTarget() const { return previewTarget_; }

    // The undo position of the last successful save; null after a project is created, loaded or closed.
    void SetSavedUndoMark(void* mark) { savedUndoMark_ = mark; }
    void* GetSavedUndoMark() const { return savedUndoMark_; }

    // --- service slots (borrowed; null until the application fills them) ---
    void SetQuarnPluginManager(QuarnPluginManager* manager) { quarnPluginManager_ = manager; }
    QuarnPluginManager* GetQuarnPluginManager() const { return quarnPluginManager_; }
    void SetEffectPluginManager(EffectPluginManager* manager) { effectPluginManager_ = manager; }
    EffectPluginManager* GetEffectPluginManager() const { return effectPluginManager_; }
    void SetHrtfManager(TwHrtfManager* manager) { hrtfManager_ = manager; }
    TwHrtfManager* GetHrtfManager() const { return hrtfManager_; }
    void SetScriptManager(TwScriptManager* manager) { scriptManager_ = manager; }
    TwScriptManager* GetScriptManager() const { return scriptManager_; }
    void SetDynamicLibraryManager(TwDynamicLibraryManager* manager) { dynamicLibraryManager_ = manager; }
    TwDynamicLibraryManager* GetDynamicLibraryManager() const { return dynamicLibraryManager_; }
    void SetIntegrationManager(TwIntegrationManager* manager) { integrationManager_ = manager; }
    TwIntegrationManager* GetIntegrationManager() const { return integrationManager_; }

    // True when the tool runs as the command-line build front end.
    void SetCommandLineMode(bool mode) { commandLineMode_ = mode; }
    bool IsCommandLineMode() const { return commandLineMode_; }
    // True when the open project may be saved.
    void SetProjectSavable(bool savable) { projectSavable_ = savable; }
    bool IsProjectSavable() const { return projectSavable_; }

private:
    // Hands args to every registered tool component through deliver, then to the hook (unless
    // versionControl). Each component's handler is guarded on its own.
    template <class Args>
    void Dispatch(ComponentBase* sender, Args* args, void (TwCoreComponent::*deliver)(ComponentBase*, Args*),
                  const char* handlerName, bool versionControl);
    static void WriteCommonLogLine(ComponentBase* sender, int type);

    PreviewTarget* previewTarget_ = nullptr;
    void* savedUndoMark_ = nullptr;
    QuarnPluginManager* quarnPluginManager_ = nullptr;
    EffectPluginManager* effectPluginManager_ = nullptr;
    TwHrtfManager* hrtfManager_ = nullptr;
    TwScriptManager* scriptManager_ = nullptr;
    TwDynamicLibraryManager* dynamicLibraryManager_ = nullptr;
    TwIntegrationManager* integrationManager_ = nullptr;
    bool commandLineMode_ = false;
    bool projectSavable_ = false;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
