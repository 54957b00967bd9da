#include "object_model/classes/categories/TwEmCategoryFolder.h"

#include <utility>

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmCategoryFolder::TwEmCategoryFolder() {}

TwEmCategoryFolder::TwEmCategoryFolder(const TwEmCategoryFolder& other) = default;
TwEmCategoryFolder& TwEmCategoryFolder::operator=(const TwEmCategoryFolder& other) = default;
TwEmCategoryFolder::~TwEmCategoryFolder() = default;

const char* TwEmCategoryFolder::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmCategoryFolder::CreateCopy() const {
    return new TwEmCategoryFolder(*this);
}
bool TwEmCategoryFolder::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmCategoryFolder::GetTypeKey() const {
    return TypeKeyOf<TwEmCategoryFolder>();
}

bool TwEmCategoryFolder::CanDelete() const {
    return false;
}
bool TwEmCategoryFolder::CanMove() const {
    return false;
}
bool TwEmCategoryFolder::CanCopy() const {
    return false;
}
bool TwEmCategoryFolder::CanRename() const {
    return false;
}

const std::string& TwEmCategoryFolder::GetDisplayName() const {
    return displayName_;
}
void TwEmCategoryFolder::SetDisplayName(std::string name) {
    displayName_ = std::move(name);
}

TypeKey TwEmCategoryFolder::StaticType() {
    return TypeKeyOf<TwEmCategoryFolder>();
}
const char* TwEmCategoryFolder::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmCategoryFolder";
}
const char* TwEmCategoryFolder::StaticBaseName() {
    return "Categories";
}
Pelago2Object* TwEmCategoryFolder::Create() {
    return new TwEmCategoryFolder();
}
