#include "core/manager/TwUserSettingUpdater.h"

#include "core/manager/TwCoreManager.h"
#include "core/utility/ChildObjectSearch.h"
#include "core/utility/TwObjectUtility.h"
#include "object_framework/reflection/TypeKey.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/settings/TwEmUserSettings.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

const TypeKey& TwUserSettingUpdater::GetTypeKey() const {
    return TypeKeyOf<TwUserSettingUpdater>();
}

void TwUserSettingUpdater::OnUpdateObjects(ComponentBase* /*sender*/, UpdateObjectsEventArgs* args) {
    if (args == nullptr) {
        return;
    }
    for (const UpdateObjectData& change : args->GetChanges()) {
        if (change.fieldName != "BuildRootPath") {
            continue;
        }
        auto* settings = AsExactType<TwEmUserSettings>(change.object);
        ComponentManager* manager = GetManager();
        if (settings == nullptr || manager == nullptr) {
            continue;
        }
        auto* project = FindChildObject<TwEmProjectV2>(manager->GetRootObject(), false, false);
        if (project == nullptr) {
            continue;
        }
        TwObjectUtility::UpdateBuildRootAbsolutePath(project, settings);
    }
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
