#include "object_model/classes/settings/TwEmTnwvUserPelago.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmTnwvUserPelago::TwEmTnwvUserPelago() {}

TwEmTnwvUserPelago::TwEmTnwvUserPelago(const TwEmTnwvUserPelago& other) = default;
TwEmTnwvUserPelago& TwEmTnwvUserPelago::operator=(const TwEmTnwvUserPelago& other) = default;
TwEmTnwvUserPelago::~TwEmTnwvUserPelago() = default;

const char* TwEmTnwvUserPelago::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmTnwvUserPelago::CreateCopy() const {
    return new TwEmTnwvUserPelago(*this);
}
bool TwEmTnwvUserPelago::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmTnwvUserPelago::GetTypeKey() const {
    return TypeKeyOf<TwEmTnwvUserPelago>();
}

bool TwEmTnwvUserPelago::CanDelete() const {
    return false;
}
bool TwEmTnwvUserPelago::CanMove() const {
    return false;
}
bool TwEmTnwvUserPelago::CanCopy() const {
    return false;
}
bool TwEmTnwvUserPelago::CanRename() const {
    return false;
}

TypeKey TwEmTnwvUserPelago::StaticType() {
    return TypeKeyOf<TwEmTnwvUserPelago>();
}
const char* TwEmTnwvUserPelago::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmTnwvUserPelago";
}
const char* TwEmTnwvUserPelago::StaticBaseName() {
    return "TnwvUserPelago";
}
Pelago2Object* TwEmTnwvUserPelago::Create() {
    return new TwEmTnwvUserPelago();
}
