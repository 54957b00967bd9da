#include "object_model/classes/categories/TwEmCategoryGroup.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmCategoryGroup::TwEmCategoryGroup() {}

TwEmCategoryGroup::TwEmCategoryGroup(const TwEmCategoryGroup& other) = default;
TwEmCategoryGroup& TwEmCategoryGroup::operator=(const TwEmCategoryGroup& other) = default;
TwEmCategoryGroup::~TwEmCategoryGroup() = default;

const char* TwEmCategoryGroup::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmCategoryGroup::CreateCopy() const {
    return new TwEmCategoryGroup(*this);
}
bool TwEmCategoryGroup::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmCategoryGroup::GetTypeKey() const {
    return TypeKeyOf<TwEmCategoryGroup>();
}

bool TwEmCategoryGroup::CanDelete() const {
    return true;
}
bool TwEmCategoryGroup::CanMove() const {
    return true;
}
bool TwEmCategoryGroup::CanCopy() const {
    return true;
}
bool TwEmCategoryGroup::CanRename() const {
    return true;
}

TypeKey TwEmCategoryGroup::StaticType() {
    return TypeKeyOf<TwEmCategoryGroup>();
}
const char* TwEmCategoryGroup::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmCategoryGroup";
}
const char* TwEmCategoryGroup::StaticBaseName() {
    return "CategoryGroup";
}
Pelago2Object* TwEmCategoryGroup::Create() {
    return new TwEmCategoryGroup();
}
