#include "object_model/classes/base/ITwEmFileInfo.h"

#include <utility>

using namespace Vyrco::Reflection;

ITwEmFileInfo::~ITwEmFileInfo() = default;

TypeKey ITwEmFileInfo::StaticType() {
    return TypeKeyOf<ITwEmFileInfo>();
}

const char* ITwEmFileInfo::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.ITwEmFileInfo";
}

const std::string& ITwEmFileInfo::GetVersionInfo() const {
    return versionInfo_;
}

void ITwEmFileInfo::SetVersionInfo(std::string value) {
    versionInfo_ = std::move(value);
}

const std::string& ITwEmFileInfo::GetOldVersionInfo() const {
    return oldVersionInfo_;
}

void ITwEmFileInfo::SetOldVersionInfo(std::string value) {
    oldVersionInfo_ = std::move(value);
}

const std::string& ITwEmFileInfo::GetVersionInfoV3() const {
    return versionInfoV3_;
}

void ITwEmFileInfo::SetVersionInfoV3(std::string value) {
    versionInfoV3_ = std::move(value);
}

const std::string& ITwEmFileInfo::GetFormatVersion() const {
    return formatVersion_;
}

void ITwEmFileInfo::SetFormatVersion(std::string value) {
    formatVersion_ = std::move(value);
}

const bool& ITwEmFileInfo::GetIsEdited() const {
    return isEdited_;
}

void ITwEmFileInfo::SetIsEdited(bool value) {
    isEdited_ = value;
}
