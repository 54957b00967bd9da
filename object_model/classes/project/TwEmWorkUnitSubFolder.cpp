#include "object_model/classes/project/TwEmWorkUnitSubFolder.h"

#include "object_framework/objects/Pelago2Utility.h"
#include "object_model/classes/base/CacheStore.h"

using namespace Vyrco::Pelago;

namespace {

constexpr const char* kWorkUnitTypeName = "Vyrco.VyrTonweave.TwCore.TwEmWorkUnit";
constexpr const char* kMaterialInfoFileTypeName = "Vyrco.VyrTonweave.TwCore.TwEmMaterialInfoFile";

// Depth first below `object`; a material-info file's contents are not searched.
bool ContainsWorkUnit(const Pelago2Object* object) {
    for (const Pelago2Object* child = object->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (IsExactlyStoredType(child, kWorkUnitTypeName)) {
            return true;
        }
        if (!IsExactlyStoredType(child, kMaterialInfoFileTypeName) && ContainsWorkUnit(child)) {
            return true;
        }
    }
    return false;
}

}  // namespace

TwEmWorkUnitSubFolder::TwEmWorkUnitSubFolder() {
    SetExpand(true);
}
TwEmWorkUnitSubFolder::TwEmWorkUnitSubFolder(const TwEmWorkUnitSubFolder& other) = default;
TwEmWorkUnitSubFolder& TwEmWorkUnitSubFolder::operator=(const TwEmWorkUnitSubFolder& other) = default;
TwEmWorkUnitSubFolder::~TwEmWorkUnitSubFolder() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmWorkUnitSubFolder, "WorkUnitSubFolder")

bool TwEmWorkUnitSubFolder::HoldsWorkUnit() const {
    return ContainsWorkUnit(this);
}
bool TwEmWorkUnitSubFolder::CanDelete() const {
    return !HoldsWorkUnit();
}
bool TwEmWorkUnitSubFolder::CanMove() const {
    return false;
}
bool TwEmWorkUnitSubFolder::CanCopy() const {
    return false;
}
bool TwEmWorkUnitSubFolder::CanRename() const {
    return !HoldsWorkUnit();
}

const bool& TwEmWorkUnitSubFolder::GetToolPathRoot() const {
    return subFolderToolPathRoot_;
}

std::string TwEmWorkUnitSubFolder::GetFolderAbsolutePath() const {
    const auto* parent = dynamic_cast<const TwEmWorkUnitFolder*>(GetParent());
    if (parent == nullptr) {
        return GetName();
    }
    return Pelago2Utility::CombinePath(parent->GetFolderAbsolutePath(), GetName());
}

const std::string& TwEmWorkUnitSubFolder::GetFileManagedByVersionControl() const {
    const auto* parent = dynamic_cast<const TwEmWorkUnitFolder*>(GetParent());
    std::string path =
        parent != nullptr ? parent->GetFileManagedByVersionControl() + "/" + GetName() : GetName();
    return StoreIfChanged(subFolderVersionControlPath_, std::move(path));
}
