#include "object_model/classes/ducko/TwEmDucko.h"

#include <algorithm>
#include <array>
#include <string_view>

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmDucko::TwEmDucko() {}

TwEmDucko::TwEmDucko(const TwEmDucko& other) = default;
TwEmDucko& TwEmDucko::operator=(const TwEmDucko& other) = default;
TwEmDucko::~TwEmDucko() = default;

const char* TwEmDucko::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmDucko::CreateCopy() const {
    return new TwEmDucko(*this);
}
bool TwEmDucko::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmDucko::GetTypeKey() const {
    return TypeKeyOf<TwEmDucko>();
}

bool TwEmDucko::CanDelete() const {
    return true;
}
bool TwEmDucko::CanMove() const {
    return true;
}
bool TwEmDucko::CanCopy() const {
    return true;
}
bool TwEmDucko::CanRename() const {
    return true;
}

namespace {

constexpr std::array<std::string_view, 10> kDuckerKeys = {"DecrementTime",      "HoldType",
                                                          "HoldTime",           "IncrementTime",
                                                          "ChangeParameter",    "Level",
                                                          "DecrementCurveType", "DecrementCurveStrength",
                                                          "IncrementCurveType", "IncrementCurveStrength"};
constexpr std::array<std::string_view, 4> kModulationKeys = {
    "DecrementTriskModKeyFlag", "DecrementTriskModKey", "IncrementTriskModKeyFlag", "IncrementTriskModKey"};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

bool TwEmDucko::IsFieldVisible(const std::string& key) const {
    if (Contains(kDuckerKeys, key)) {
        return duckoType_ == DuckoType::Dacker;
    }
    if (Contains(kModulationKeys, key)) {
        return duckoType_ == DuckoType::Trigger;
    }
    return TwEmBase::IsFieldVisible(key);
}

TypeKey TwEmDucko::StaticType() {
    return TypeKeyOf<TwEmDucko>();
}
const char* TwEmDucko::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmDucko";
}
const char* TwEmDucko::StaticBaseName() {
    return "DUCKO";
}
Pelago2Object* TwEmDucko::Create() {
    return new TwEmDucko();
}
