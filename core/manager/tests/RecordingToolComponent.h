#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/manager/TwCoreComponent.h"
#include "object_framework/reflection/TypeKey.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore::Testing {

// A tool component that records every tool handler it runs as "<name>:<handler>", and can be made to
// run an action (throw, unregister, send) at the start of each handler.
class RecordingToolComponent : public TwCoreComponent {
public:
    RecordingToolComponent(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}

    std::string GetObjectName() const override { return name_; }
    void SetObjectName(std::string name) override { name_ = std::move(name); }
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<RecordingToolComponent>(); }

    std::function<void()> onHandle;
    INotifyEventArgs* lastArgs = nullptr;
    ComponentBase* lastSender = nullptr;

protected:
    void NotifyCommon(ComponentBase* s, TwCommonEventArgs* a) override { Record("NotifyCommon", s, a); }
    void NotifyDebug(ComponentBase* s, TwDebugEventArgs* a) override { Record("NotifyDebug", s, a); }
    void NotifySendLog(ComponentBase* s, TwSendLogsEventArgs* a) override { Record("NotifySendLog", s, a); }
    void NotifyProgress(ComponentBase* s, TwProgressEventArgs* a) override { Record("NotifyProgress", s, a); }
    void NotifyPreview(ComponentBase* s, TwPreviewEventArgs* a) override { Record("NotifyPreview", s, a); }
    void NotifyViewLayout(ComponentBase* s, TwViewEventArgs* a) override { Record("NotifyViewLayout", s, a); }
    void NotifyVersionControl(ComponentBase* s, TwVersionControlEventArgs* a) override {
        Record("NotifyVersionControl", s, a);
    }
    void NotifyToolSettinsMessage(ComponentBase* s, TwEmToolSettingsMessageEventArgs* a) override {
        Record("NotifyToolSettinsMessage", s, a);
    }
    void NotifyChangePane(ComponentBase* s, TwChangePaneEventArgs* a) override { Record("NotifyChangePane", s, a); }
    void NotifyQuickHelp(ComponentBase* s, TwQuickHelpEventArgs* a) override { Record("NotifyQuickHelp", s, a); }
    void NotifyProfilerEvent(ComponentBase* s, TwProfilerEventArgs* a) override {
        Record("NotifyProfilerEvent", s, a);
    }
    void NotifyToolScript(ComponentBase* s, TwScriptEventArgs* a) override { Record("NotifyToolScript", s, a); }
    void OnReflesh(ComponentBase*, Pelago2Object*) override { log_->push_back(name_ + ":OnReflesh"); }

private:
    void Record(const char* handler, ComponentBase* sender, INotifyEventArgs* args) {
        log_->push_back(name_ + ":" + handler);
        lastSender = sender;
        lastArgs = args;
        if (onHandle) {
            onHandle();
        }
    }

    std::string name_;
    std::vector<std::string>* log_;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore::Testing
