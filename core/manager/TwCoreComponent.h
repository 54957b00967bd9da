#pragma once

#include <cstdint>

#include "core/CoreNamespaces.h"
#include "core/manager/TwCommonEventArgs.h"
#include "core/manager/TwPreviewEventArgs.h"
#include "core/manager/TwToolEventArgs.h"
#include "object_framework/components/ComponentBase.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

class TwCoreManager;

// The tool's notification kinds, one bit each, in the order of the handlers of TwCoreComponent. A
// plain int mask; the operations are pure functions.
struct TwToolNotifyMask {
    static constexpr int kCommon = 0x1;
    static constexpr int kDebug = 0x2;
    static constexpr int kSendLog = 0x4;
    static constexpr int kProgress = 0x8;
    static constexpr int kPreview = 0x10;
    static constexpr int kViewLayout = 0x20;
    static constexpr int kVersionControl = 0x40;
    static constexpr int kToolSettinsMessage = 0x80;
    static constexpr int kChangePane = 0x100;
    static constexpr int kQuickHelp = 0x200;
    static constexpr int kProfilerEvent = 0x400;
    static constexpr int kToolScript = 0x800;
    // All twelve kinds: what a new component hears.
    static constexpr int kAll = 4095;

    // True when any of bits is set in mask.
    static constexpr bool Test(int mask, int bits) { return (mask & bits) != 0; }
    static constexpr int Flip(int mask, int bits) { return mask ^ bits; }
    static constexpr int Set(int mask, int bits) { return mask | bits; }
};

// Base of every component of the authoring tool. Adds to ComponentBase one handler per tool
// notification kind (no-ops here), a second mask for those kinds and typed access to the core manager.
// A component hears a tool kind when the kind's bit is in its tool mask or when the sender is in its
// watched-sender list: the list widens, never narrows, what the mask lets through.
//
// Threads: handlers run on the sending thread under the core manager's dispatch lock. The tool mask has
// no lock (set it on the thread that owns the component).
// Lifetime: not registered by construction; destruction unregisters (ComponentBase).
class TwCoreComponent : public ComponentBase {
public:
    // Tool mask 4095; core mask 511; unattached.
    TwCoreComponent() = default;
    ~TwCoreComponent() override = default;

    // The manager link as the tool's core manager; null before registration (and when the component
    // was registered with another kind of manager).
    TwCoreManager* GetCoreManager() const;

    bool IsToolNotifyMask(int bits) const { return TwToolNotifyMask::Test(toolNotifyMask_, bits); }
    void AddToolNotifyMask(int bits) { toolNotifyMask_ = TwToolNotifyMask::Set(toolNotifyMask_, bits); }
    void ToggleToolNotifyMask(int bits) { toolNotifyMask_ = TwToolNotifyMask::Flip(toolNotifyMask_, bits); }
    std::int32_t GetToolNotifyMask() const { return toolNotifyMask_; }

    // What kind of view the component is; 1 unless a view says otherwise. Nothing queries it.
    virtual int GetComponentKind() const { return 1; }

    // Delivery tests used by the core manager: the handler runs when the sender is watched or the
    // kind's bit is set.
    void DeliverCommon(ComponentBase* sender, TwCommonEventArgs* args);
    void DeliverDebug(ComponentBase* sender, TwDebugEventArgs* args);
    void DeliverSendLog(ComponentBase* sender, TwSendLogsEventArgs* args);
    void DeliverProgress(ComponentBase* sender, TwProgressEventArgs* args);
    void DeliverPreview(ComponentBase* sender, TwPreviewEventArgs* args);
    void DeliverViewLayout(ComponentBase* sender, TwViewEventArgs* args);
    void DeliverVersionControl(ComponentBase* sender, TwVersionControlEventArgs* args);
    void DeliverToolSettinsMessage(ComponentBase* sender, TwEmToolSettingsMessageEventArgs* args);
    void DeliverChangePane(ComponentBase* sender, TwChangePaneEventArgs* args);
    void DeliverQuickHelp(ComponentBase* sender, TwQuickHelpEventArgs* args);
    void DeliverProfilerEvent(ComponentBase* sender, TwProfilerEventArgs* args);
    void DeliverToolScript(ComponentBase* sender, TwScriptEventArgs* args);

protected:
    virtual void NotifyCommon(ComponentBase* sender, TwCommonEventArgs* args);
    virtual void NotifyDebug(ComponentBase* sender, TwDebugEventArgs* args);
    virtual void NotifySendLog(ComponentBase* sender, TwSendLogsEventArgs* args);
    virtual void NotifyProgress(ComponentBase* sender, TwProgressEventArgs* args);
    virtual void NotifyPreview(ComponentBase* sender, TwPreviewEventArgs* args);
    virtual void NotifyViewLayout(ComponentBase* sender, TwViewEventArgs* args);
    virtual void NotifyVersionControl(ComponentBase* sender, TwVersionControlEventArgs* args);
    virtual void NotifyToolSettinsMessage(ComponentBase* sender, TwEmToolSettingsMessageEventArgs* args);
    virtual void NotifyChangePane(ComponentBase* sender, TwChangePaneEventArgs* args);
    virtual void NotifyQuickHelp(ComponentBase* sender, TwQuickHelpEventArgs* args);
    virtual void NotifyProfilerEvent(ComponentBase* sender, TwProfilerEventArgs* args);
    virtual void NotifyToolScript(ComponentBase* sender, TwScriptEventArgs* args);

private:
    bool HearsTool(ComponentBase* sender, int bit) const {
        return IsNotifySender(sender) || IsToolNotifyMask(bit);
    }

    std::int32_t toolNotifyMask_ = TwToolNotifyMask::kAll;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
