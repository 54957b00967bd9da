#include "object_model/classes/settings/TwEmLanguageSetting.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmLanguageSetting::TwEmLanguageSetting() {}

TwEmLanguageSetting::TwEmLanguageSetting(const TwEmLanguageSetting& other) = default;
TwEmLanguageSetting& TwEmLanguageSetting::operator=(const TwEmLanguageSetting& other) = default;
TwEmLanguageSetting::~TwEmLanguageSetting() = default;

const char* TwEmLanguageSetting::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmLanguageSetting::CreateCopy() const {
    return new TwEmLanguageSetting(*this);
}
bool TwEmLanguageSetting::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmLanguageSetting::GetTypeKey() const {
    return TypeKeyOf<TwEmLanguageSetting>();
}

bool TwEmLanguageSetting::CanDelete() const {
    return true;
}
bool TwEmLanguageSetting::CanMove() const {
    return true;
}
bool TwEmLanguageSetting::CanCopy() const {
    return true;
}
bool TwEmLanguageSetting::CanRename() const {
    return true;
}

int TwEmLanguageSetting::ValidateFieldValue(const std::string& key, const Pelago2Variant& value) const {
    // Only the other field's current text decides: clearing one of the two is refused too while the
    // other is set, so the user clears the set one first.
    if (key == "Suffix" && !ignoredSuffix_.empty()) {
        return 3;
    }
    if (key == "IgnoredSuffix" && !suffix_.empty()) {
        return 3;
    }
    return TwEmBase::ValidateFieldValue(key, value);
}

TypeKey TwEmLanguageSetting::StaticType() {
    return TypeKeyOf<TwEmLanguageSetting>();
}
const char* TwEmLanguageSetting::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmLanguageSetting";
}
const char* TwEmLanguageSetting::StaticBaseName() {
    return "LanguageSetting";
}
Pelago2Object* TwEmLanguageSetting::Create() {
    return new TwEmLanguageSetting();
}
