#include "object_model/classes/folders/TwEmLanguageSettingFolder.h"

#include <utility>

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmLanguageSettingFolder::TwEmLanguageSettingFolder() {}

TwEmLanguageSettingFolder::TwEmLanguageSettingFolder(const TwEmLanguageSettingFolder& other) = default;
TwEmLanguageSettingFolder& TwEmLanguageSettingFolder::operator=(const TwEmLanguageSettingFolder& other) =
    default;
TwEmLanguageSettingFolder::~TwEmLanguageSettingFolder() = default;

const char* TwEmLanguageSettingFolder::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmLanguageSettingFolder::CreateCopy() const {
    return new TwEmLanguageSettingFolder(*this);
}
bool TwEmLanguageSettingFolder::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmLanguageSettingFolder::GetTypeKey() const {
    return TypeKeyOf<TwEmLanguageSettingFolder>();
}

bool TwEmLanguageSettingFolder::CanDelete() const {
    return false;
}
bool TwEmLanguageSettingFolder::CanMove() const {
    return true;
}
bool TwEmLanguageSettingFolder::CanCopy() const {
    return false;
}
bool TwEmLanguageSettingFolder::CanRename() const {
    return false;
}

const std::string& TwEmLanguageSettingFolder::GetDisplayName() const {
    return displayName_;
}
void TwEmLanguageSettingFolder::SetDisplayName(std::string name) {
    displayName_ = std::move(name);
}

TypeKey TwEmLanguageSettingFolder::StaticType() {
    return TypeKeyOf<TwEmLanguageSettingFolder>();
}
const char* TwEmLanguageSettingFolder::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmLanguageSettingFolder";
}
const char* TwEmLanguageSettingFolder::StaticBaseName() {
    return "LanguageSettings";
}
Pelago2Object* TwEmLanguageSettingFolder::Create() {
    return new TwEmLanguageSettingFolder();
}
