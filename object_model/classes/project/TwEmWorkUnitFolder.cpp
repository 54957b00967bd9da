#include "object_model/classes/project/TwEmWorkUnitFolder.h"

#include <algorithm>
#include <utility>
#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/project/ProjectLookup.h"
#include "object_model/classes/project/TwEmProjectV2.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmWorkUnitFolder::TwEmWorkUnitFolder() {
    SetExpand(true);
}

TwEmWorkUnitFolder::TwEmWorkUnitFolder(const TwEmWorkUnitFolder& other) = default;
TwEmWorkUnitFolder& TwEmWorkUnitFolder::operator=(const TwEmWorkUnitFolder& other) = default;
TwEmWorkUnitFolder::~TwEmWorkUnitFolder() = default;

const char* TwEmWorkUnitFolder::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmWorkUnitFolder::CreateCopy() const {
    return new TwEmWorkUnitFolder(*this);
}
bool TwEmWorkUnitFolder::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmWorkUnitFolder::GetTypeKey() const {
    return TypeKeyOf<TwEmWorkUnitFolder>();
}

bool TwEmWorkUnitFolder::CanDelete() const {
    return false;
}
bool TwEmWorkUnitFolder::CanMove() const {
    return false;
}
bool TwEmWorkUnitFolder::CanCopy() const {
    return false;
}
bool TwEmWorkUnitFolder::CanRename() const {
    return false;
}

const std::string& TwEmWorkUnitFolder::GetDisplayName() const {
    return displayName_;
}
void TwEmWorkUnitFolder::SetDisplayName(std::string name) {
    displayName_ = std::move(name);
}
const bool& TwEmWorkUnitFolder::GetToolPathRoot() const {
    return folderToolPathRoot_;
}

const std::string& TwEmWorkUnitFolder::GetFileManagedByVersionControl() const {
    std::string path = "WorkUnits";
    if (const TwEmProjectV2* project = FindProject(this)) {
        // A project path without any "/" has no folder part: the folder is then named alone.
        const std::string& projectPath = project->GetFileManagedByVersionControl();
        const std::size_t slash = projectPath.rfind('/');
        if (slash != std::string::npos) {
            path = projectPath.substr(0, slash) + "/WorkUnits";
        }
    }
    return StoreIfChanged(versionControlPath_, std::move(path));
}

std::string TwEmWorkUnitFolder::GetFolderAbsolutePath() const {
    const TwEmProjectV2* project = FindProject(this);
    if (project == nullptr) {
        return GetName();
    }
    std::string folder = project->GetProjectFilePath();
    std::replace(folder.begin(), folder.end(), '\\', '/');
    const std::size_t slash = folder.rfind('/');
    folder.erase(slash == std::string::npos ? 0 : slash);
    while (!folder.empty() && folder.back() == '/') {
        folder.pop_back();
    }
    if (folder.empty()) {
        return GetName();
    }
    std::string name = GetName();
    if (!name.empty() && name.front() == '/') {
        name.erase(0, 1);
    }
    return folder + "/" + name;
}

TypeKey TwEmWorkUnitFolder::StaticType() {
    return TypeKeyOf<TwEmWorkUnitFolder>();
}
const char* TwEmWorkUnitFolder::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmWorkUnitFolder";
}
const char* TwEmWorkUnitFolder::StaticBaseName() {
    return "WorkUnits";
}
Pelago2Object* TwEmWorkUnitFolder::Create() {
    return new TwEmWorkUnitFolder();
}
