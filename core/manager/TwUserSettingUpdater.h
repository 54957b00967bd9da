#pragma once

#include <string>

#include "core/CoreNamespaces.h"
#include "core/manager/TwCoreComponent.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// Keeps the user settings' absolute build root in step: whenever "BuildRootPath" of a TwEmUserSettings
// changes (by any sender, undo and redo included), recomputes "BuildRootAbsolutePath" from the folder of
// the project file. The creator registers it with the core manager. Main thread.
class TwUserSettingUpdater : public TwCoreComponent {
public:
    // "TwUserSettingUpdater".
    std::string GetObjectName() const override { return "TwUserSettingUpdater"; }
    // The name is fixed.
    void SetObjectName(std::string) override {}
    const TypeKey& GetTypeKey() const override;

protected:
    void OnUpdateObjects(ComponentBase* sender, UpdateObjectsEventArgs* args) override;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
