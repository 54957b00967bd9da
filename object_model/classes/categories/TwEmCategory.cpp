#include "object_model/classes/categories/TwEmCategory.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmCategory::TwEmCategory() {
    SetObjectColor(VyrColor(0, 0, 0, 0));
}

TwEmCategory::TwEmCategory(const TwEmCategory& other) = default;
TwEmCategory& TwEmCategory::operator=(const TwEmCategory& other) = default;
TwEmCategory::~TwEmCategory() = default;

const char* TwEmCategory::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmCategory::CreateCopy() const {
    return new TwEmCategory(*this);
}
bool TwEmCategory::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmCategory::GetTypeKey() const {
    return TypeKeyOf<TwEmCategory>();
}

bool TwEmCategory::CanDelete() const {
    return true;
}
bool TwEmCategory::CanMove() const {
    return true;
}
bool TwEmCategory::CanCopy() const {
    return true;
}
bool TwEmCategory::CanRename() const {
    return true;
}

const bool& TwEmCategory::GetCanEditColor() const {
    return canEditColor_;
}

bool IsTwEmCategory(const Pelago2Object* object) {
    return dynamic_cast<const TwEmCategory*>(object) != nullptr;
}

TypeKey TwEmCategory::StaticType() {
    return TypeKeyOf<TwEmCategory>();
}
const char* TwEmCategory::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmCategory";
}
const char* TwEmCategory::StaticBaseName() {
    return "Category";
}
Pelago2Object* TwEmCategory::Create() {
    return new TwEmCategory();
}
