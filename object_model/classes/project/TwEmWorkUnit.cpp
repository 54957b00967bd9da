#include "object_model/classes/project/TwEmWorkUnit.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmWorkUnit::TwEmWorkUnit() {
    SetVersionInfo("");
    SetOldVersionInfo("");
    SetVersionInfoV3("");
    SetFormatVersion("");
    SetExpand(false);
}

TwEmWorkUnit::TwEmWorkUnit(const TwEmWorkUnit& other) = default;
TwEmWorkUnit& TwEmWorkUnit::operator=(const TwEmWorkUnit& other) = default;
TwEmWorkUnit::~TwEmWorkUnit() = default;

const char* TwEmWorkUnit::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmWorkUnit::CreateCopy() const {
    return new TwEmWorkUnit(*this);
}
bool TwEmWorkUnit::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmWorkUnit::GetTypeKey() const {
    return TypeKeyOf<TwEmWorkUnit>();
}

bool TwEmWorkUnit::CanDelete() const {
    return false;
}
bool TwEmWorkUnit::CanMove() const {
    return false;
}
bool TwEmWorkUnit::CanCopy() const {
    return false;
}
bool TwEmWorkUnit::CanRename() const {
    return false;
}

const std::string& TwEmWorkUnit::GetFileManagedByVersionControl() const {
    return workUnitAbsolutePath_;
}

TypeKey TwEmWorkUnit::StaticType() {
    return TypeKeyOf<TwEmWorkUnit>();
}
const char* TwEmWorkUnit::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmWorkUnit";
}
const char* TwEmWorkUnit::StaticBaseName() {
    return "WorkUnit";
}
Pelago2Object* TwEmWorkUnit::Create() {
    return new TwEmWorkUnit();
}
