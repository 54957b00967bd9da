#include "core/manager/TwCoreComponent.h"

#include "core/manager/TwCoreManager.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

TwCoreManager* TwCoreComponent::GetCoreManager() const {
    return dynamic_cast<TwCoreManager*>(GetManager());
}

// Each kind: the delivery test, then its handler.
#define VYR_TOOL_DELIVERY(Kind, Args, bit)                                \
    void TwCoreComponent::Deliver##Kind(ComponentBase* sender, Args* args) { \
        if (HearsTool(sender, bit)) {                                      \
            Notify##Kind(sender, args);                                    \
        }                                                                  \
    }                                                                      \
    void TwCoreComponent::Notify##Kind(ComponentBase*, Args*) {}

VYR_TOOL_DELIVERY(Common, TwCommonEventArgs, TwToolNotifyMask::kCommon)
VYR_TOOL_DELIVERY(Debug, TwDebugEventArgs, TwToolNotifyMask::kDebug)
VYR_TOOL_DELIVERY(SendLog, TwSendLogsEventArgs, TwToolNotifyMask::kSendLog)
VYR_TOOL_DELIVERY(Progress, TwProgressEventArgs, TwToolNotifyMask::kProgress)
VYR_TOOL_DELIVERY(Preview, TwPreviewEventArgs, TwToolNotifyMask::kPreview)
VYR_TOOL_DELIVERY(ViewLayout, TwViewEventArgs, TwToolNotifyMask::kViewLayout)
VYR_TOOL_DELIVERY(VersionControl, TwVersionControlEventArgs, TwToolNotifyMask::kVersionControl)
VYR_TOOL_DELIVERY(ToolSettinsMessage, TwEmToolSettingsMessageEventArgs, TwToolNotifyMask::kToolSettinsMessage)
VYR_TOOL_DELIVERY(ChangePane, TwChangePaneEventArgs, TwToolNotifyMask::kChangePane)
VYR_TOOL_DELIVERY(QuickHelp, TwQuickHelpEventArgs, TwToolNotifyMask::kQuickHelp)
VYR_TOOL_DELIVERY(ProfilerEvent, TwProfilerEventArgs, TwToolNotifyMask::kProfilerEvent)
VYR_TOOL_DELIVERY(ToolScript, TwScriptEventArgs, TwToolNotifyMask::kToolScript)

#undef VYR_TOOL_DELIVERY

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
