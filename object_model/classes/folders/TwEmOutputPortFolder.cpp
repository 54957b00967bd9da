#include "object_model/classes/folders/TwEmOutputPortFolder.h"

#include <utility>

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmOutputPortFolder::TwEmOutputPortFolder() {}

TwEmOutputPortFolder::TwEmOutputPortFolder(const TwEmOutputPortFolder& other) = default;
TwEmOutputPortFolder& TwEmOutputPortFolder::operator=(const TwEmOutputPortFolder& other) = default;
TwEmOutputPortFolder::~TwEmOutputPortFolder() = default;

const char* TwEmOutputPortFolder::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmOutputPortFolder::CreateCopy() const {
    return new TwEmOutputPortFolder(*this);
}
bool TwEmOutputPortFolder::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmOutputPortFolder::GetTypeKey() const {
    return TypeKeyOf<TwEmOutputPortFolder>();
}

bool TwEmOutputPortFolder::CanDelete() const {
    return false;
}
bool TwEmOutputPortFolder::CanMove() const {
    return false;
}
bool TwEmOutputPortFolder::CanCopy() const {
    return false;
}
bool TwEmOutputPortFolder::CanRename() const {
    return false;
}

const std::string& TwEmOutputPortFolder::GetDisplayName() const {
    return displayName_;
}
void TwEmOutputPortFolder::SetDisplayName(std::string name) {
    displayName_ = std::move(name);
}

TypeKey TwEmOutputPortFolder::StaticType() {
    return TypeKeyOf<TwEmOutputPortFolder>();
}
const char* TwEmOutputPortFolder::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmOutputPortFolder";
}
const char* TwEmOutputPortFolder::StaticBaseName() {
    return "OutputPorts";
}
Pelago2Object* TwEmOutputPortFolder::Create() {
    return new TwEmOutputPortFolder();
}
