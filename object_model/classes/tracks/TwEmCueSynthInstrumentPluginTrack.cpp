#include "object_model/classes/tracks/TwEmCueSynthInstrumentPluginTrack.h"

#include "object_model/classes/base/CacheStore.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmCueSynthInstrumentPluginTrack::TwEmCueSynthInstrumentPluginTrack() {
    SetOmit(true);
}

TwEmCueSynthInstrumentPluginTrack::TwEmCueSynthInstrumentPluginTrack(
    const TwEmCueSynthInstrumentPluginTrack& other) = default;
TwEmCueSynthInstrumentPluginTrack& TwEmCueSynthInstrumentPluginTrack::operator=(
    const TwEmCueSynthInstrumentPluginTrack& other) = default;
TwEmCueSynthInstrumentPluginTrack::~TwEmCueSynthInstrumentPluginTrack() = default;

const char* TwEmCueSynthInstrumentPluginTrack::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmCueSynthInstrumentPluginTrack::CreateCopy() const {
    return new TwEmCueSynthInstrumentPluginTrack(*this);
}
bool TwEmCueSynthInstrumentPluginTrack::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmCueSynthInstrumentPluginTrack::GetTypeKey() const {
    return TypeKeyOf<TwEmCueSynthInstrumentPluginTrack>();
}

bool TwEmCueSynthInstrumentPluginTrack::CanDelete() const {
    return true;
}
bool TwEmCueSynthInstrumentPluginTrack::CanMove() const {
    return true;
}
bool TwEmCueSynthInstrumentPluginTrack::CanCopy() const {
    return true;
}
bool TwEmCueSynthInstrumentPluginTrack::CanRename() const {
    return true;
}

const TwEmCueSynthInstrumentPluginTrack::SynthType& TwEmCueSynthInstrumentPluginTrack::GetSynthType() const {
    return instrumentSynthType_;
}

const std::string& TwEmCueSynthInstrumentPluginTrack::GetDisplayName() const {
    return StoreIfChanged(displayNameCache_, GetName());
}

TypeKey TwEmCueSynthInstrumentPluginTrack::StaticType() {
    return TypeKeyOf<TwEmCueSynthInstrumentPluginTrack>();
}
const char* TwEmCueSynthInstrumentPluginTrack::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmCueSynthInstrumentPluginTrack";
}
const char* TwEmCueSynthInstrumentPluginTrack::StaticBaseName() {
    return "InstrumentPluginTrack";
}
Pelago2Object* TwEmCueSynthInstrumentPluginTrack::Create() {
    return new TwEmCueSynthInstrumentPluginTrack();
}
