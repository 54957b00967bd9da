#include "object_model/classes/settings/TwEmTnwvUserPelagoGroup.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmTnwvUserPelagoGroup::TwEmTnwvUserPelagoGroup() {}

TwEmTnwvUserPelagoGroup::TwEmTnwvUserPelagoGroup(const TwEmTnwvUserPelagoGroup& other) = default;
TwEmTnwvUserPelagoGroup& TwEmTnwvUserPelagoGroup::operator=(const TwEmTnwvUserPelagoGroup& other) = default;
TwEmTnwvUserPelagoGroup::~TwEmTnwvUserPelagoGroup() = default;

const char* TwEmTnwvUserPelagoGroup::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmTnwvUserPelagoGroup::CreateCopy() const {
    return new TwEmTnwvUserPelagoGroup(*this);
}
bool TwEmTnwvUserPelagoGroup::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmTnwvUserPelagoGroup::GetTypeKey() const {
    return TypeKeyOf<TwEmTnwvUserPelagoGroup>();
}

bool TwEmTnwvUserPelagoGroup::CanDelete() const {
    return true;
}
bool TwEmTnwvUserPelagoGroup::CanMove() const {
    return false;
}
bool TwEmTnwvUserPelagoGroup::CanCopy() const {
    return false;
}
bool TwEmTnwvUserPelagoGroup::CanRename() const {
    return false;
}

TypeKey TwEmTnwvUserPelagoGroup::StaticType() {
    return TypeKeyOf<TwEmTnwvUserPelagoGroup>();
}
const char* TwEmTnwvUserPelagoGroup::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmTnwvUserPelagoGroup";
}
const char* TwEmTnwvUserPelagoGroup::StaticBaseName() {
    return "TnwvUserPelagoGroup";
}
Pelago2Object* TwEmTnwvUserPelagoGroup::Create() {
    return new TwEmTnwvUserPelagoGroup();
}
