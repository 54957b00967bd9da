#include "core/utility/TwObjectUtility.h"

#include "core/utility/ChildObjectSearch.h"
#include "widgets/files/FileUtility.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

TwEmGlobalFolder* TwObjectUtility::GetGlobalFolder(Pelago2Object* object) {
    return FindChildObject<TwEmGlobalFolder>(object, false, false);
}

void TwObjectUtility::UpdateBuildRootAbsolutePath(TwEmProjectV2* project, TwEmUserSettings* userSettings) {
    if (project == nullptr || userSettings == nullptr) {
        return;
    }
    userSettings->SetBuildRootAbsolutePath(FileUtility::GetAbsolutePath(
        FileUtility::GetDirectoryName(project->GetProjectFilePath()), userSettings->GetBuildRootPath()));
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
