#include "object_model/classes/project/TwEmMaterialInfoFile.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmMaterialInfoFile::TwEmMaterialInfoFile() {
    SetVersionInfo("");
    SetOldVersionInfo("");
    SetVersionInfoV3("");
    SetFormatVersion("");
    SetExpand(true);
}

TwEmMaterialInfoFile::TwEmMaterialInfoFile(const TwEmMaterialInfoFile& other) = default;
TwEmMaterialInfoFile& TwEmMaterialInfoFile::operator=(const TwEmMaterialInfoFile& other) = default;
TwEmMaterialInfoFile::~TwEmMaterialInfoFile() = default;

const char* TwEmMaterialInfoFile::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmMaterialInfoFile::CreateCopy() const {
    return new TwEmMaterialInfoFile(*this);
}
bool TwEmMaterialInfoFile::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmMaterialInfoFile::GetTypeKey() const {
    return TypeKeyOf<TwEmMaterialInfoFile>();
}

bool TwEmMaterialInfoFile::CanDelete() const {
    return false;
}
bool TwEmMaterialInfoFile::CanMove() const {
    return false;
}
bool TwEmMaterialInfoFile::CanCopy() const {
    return false;
}
bool TwEmMaterialInfoFile::CanRename() const {
    return false;
}

const std::string& TwEmMaterialInfoFile::GetFileManagedByVersionControl() const {
    return materialInfoPathAbsolutePath_;
}

TypeKey TwEmMaterialInfoFile::StaticType() {
    return TypeKeyOf<TwEmMaterialInfoFile>();
}
const char* TwEmMaterialInfoFile::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmMaterialInfoFile";
}
const char* TwEmMaterialInfoFile::StaticBaseName() {
    return "MaterialInfoFile";
}
Pelago2Object* TwEmMaterialInfoFile::Create() {
    return new TwEmMaterialInfoFile();
}
