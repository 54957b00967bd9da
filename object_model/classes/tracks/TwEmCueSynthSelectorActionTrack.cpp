#include "object_model/classes/tracks/TwEmCueSynthSelectorActionTrack.h"

#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/selectors/TwEmSelector.h"
#include "object_model/classes/tracks/CueSynthObjectNames.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmCueSynthSelectorActionTrack::TwEmCueSynthSelectorActionTrack() {}

TwEmCueSynthSelectorActionTrack::TwEmCueSynthSelectorActionTrack(
    const TwEmCueSynthSelectorActionTrack& other) = default;
TwEmCueSynthSelectorActionTrack& TwEmCueSynthSelectorActionTrack::operator=(
    const TwEmCueSynthSelectorActionTrack& other) = default;
TwEmCueSynthSelectorActionTrack::~TwEmCueSynthSelectorActionTrack() = default;

const char* TwEmCueSynthSelectorActionTrack::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmCueSynthSelectorActionTrack::CreateCopy() const {
    return new TwEmCueSynthSelectorActionTrack(*this);
}
bool TwEmCueSynthSelectorActionTrack::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmCueSynthSelectorActionTrack::GetTypeKey() const {
    return TypeKeyOf<TwEmCueSynthSelectorActionTrack>();
}

bool TwEmCueSynthSelectorActionTrack::CanDelete() const {
    return true;
}
bool TwEmCueSynthSelectorActionTrack::CanMove() const {
    return true;
}
bool TwEmCueSynthSelectorActionTrack::CanCopy() const {
    return true;
}
bool TwEmCueSynthSelectorActionTrack::CanRename() const {
    return true;
}

const TwEmCueSynthSelectorActionTrack::SynthType& TwEmCueSynthSelectorActionTrack::GetSynthType() const {
    return selectorSynthType_;
}

const std::string& TwEmCueSynthSelectorActionTrack::GetTargetName() const {
    return StoreIfChanged(targetName_, GetShortName(targetObject_));
}

TypeKey TwEmCueSynthSelectorActionTrack::StaticType() {
    return TypeKeyOf<TwEmCueSynthSelectorActionTrack>();
}
const char* TwEmCueSynthSelectorActionTrack::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmCueSynthSelectorActionTrack";
}
const char* TwEmCueSynthSelectorActionTrack::StaticBaseName() {
    return "SelectorActionTrack";
}
Pelago2Object* TwEmCueSynthSelectorActionTrack::Create() {
    return new TwEmCueSynthSelectorActionTrack();
}
