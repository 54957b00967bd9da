#include "object_model/classes/project/TwEmWorkUnitFile.h"

TwEmWorkUnitFile::TwEmWorkUnitFile() {
    SetExpand(true);
    SetComment(std::string());
}
TwEmWorkUnitFile::TwEmWorkUnitFile(const TwEmWorkUnitFile& other) = default;
TwEmWorkUnitFile& TwEmWorkUnitFile::operator=(const TwEmWorkUnitFile& other) = default;
TwEmWorkUnitFile::~TwEmWorkUnitFile() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmWorkUnitFile, "WorkUnitFile")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmWorkUnitFile, true, false, false, true)

const std::string& TwEmWorkUnitFile::GetFileManagedByVersionControl() const {
    return workUnitAbsolutePath_;
}
