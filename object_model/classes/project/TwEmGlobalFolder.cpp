#include "object_model/classes/project/TwEmGlobalFolder.h"

#include <utility>

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmGlobalFolder::TwEmGlobalFolder() {
    SetVersionInfo("");
    SetOldVersionInfo("");
    SetVersionInfoV3("");
    SetFormatVersion("");
    SetExpand(true);
}

TwEmGlobalFolder::TwEmGlobalFolder(const TwEmGlobalFolder& other) = default;
TwEmGlobalFolder& TwEmGlobalFolder::operator=(const TwEmGlobalFolder& other) = default;
TwEmGlobalFolder::~TwEmGlobalFolder() = default;

const char* TwEmGlobalFolder::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmGlobalFolder::CreateCopy() const {
    return new TwEmGlobalFolder(*this);
}
bool TwEmGlobalFolder::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmGlobalFolder::GetTypeKey() const {
    return TypeKeyOf<TwEmGlobalFolder>();
}

bool TwEmGlobalFolder::CanDelete() const {
    return false;
}
bool TwEmGlobalFolder::CanMove() const {
    return false;
}
bool TwEmGlobalFolder::CanCopy() const {
    return false;
}
bool TwEmGlobalFolder::CanRename() const {
    return false;
}

const std::string& TwEmGlobalFolder::GetFileManagedByVersionControl() const {
    return globalAbsolutePath_;
}
const std::string& TwEmGlobalFolder::GetDisplayName() const {
    return displayName_;
}
void TwEmGlobalFolder::SetDisplayName(std::string name) {
    displayName_ = std::move(name);
}
const bool& TwEmGlobalFolder::GetToolPathRoot() const {
    return globalToolPathRoot_;
}

TypeKey TwEmGlobalFolder::StaticType() {
    return TypeKeyOf<TwEmGlobalFolder>();
}
const char* TwEmGlobalFolder::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmGlobalFolder";
}
const char* TwEmGlobalFolder::StaticBaseName() {
    return "GlobalSettings";
}
Pelago2Object* TwEmGlobalFolder::Create() {
    return new TwEmGlobalFolder();
}
