#include "object_model/classes/midi/TwEmMidiObject.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {
constexpr std::int32_t kSevenBitMaximum = 127;
constexpr std::int32_t kPitchBendMaximum = 16383;

template <class T>
bool CopyValuesOfExactClass(T& target, const Pelago2Object* other) {
    if (other == nullptr || other->GetTypeKey() != target.GetTypeKey()) {
        return false;
    }
    target = static_cast<const T&>(*other);
    return true;
}
}  // namespace

TwEmMidiAssignSettings::TwEmMidiAssignSettings() = default;
TwEmMidiAssignSettings::TwEmMidiAssignSettings(const TwEmMidiAssignSettings& other) = default;
TwEmMidiAssignSettings& TwEmMidiAssignSettings::operator=(const TwEmMidiAssignSettings& other) = default;
TwEmMidiAssignSettings::~TwEmMidiAssignSettings() = default;

const char* TwEmMidiAssignSettings::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmMidiAssignSettings::CreateCopy() const {
    return new TwEmMidiAssignSettings(*this);
}
bool TwEmMidiAssignSettings::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfExactClass(*this, other);
}
const TypeKey& TwEmMidiAssignSettings::GetTypeKey() const {
    return TypeKeyOf<TwEmMidiAssignSettings>();
}
TypeKey TwEmMidiAssignSettings::StaticType() {
    return TypeKeyOf<TwEmMidiAssignSettings>();
}
const char* TwEmMidiAssignSettings::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmMidiAssignSettings";
}
const char* TwEmMidiAssignSettings::StaticBaseName() {
    return "MidiAssignSettings";
}
Pelago2Object* TwEmMidiAssignSettings::Create() {
    return new TwEmMidiAssignSettings();
}

TwEmMidiObject::TwEmMidiObject() = default;
TwEmMidiObject::TwEmMidiObject(const TwEmMidiObject& other) = default;
TwEmMidiObject& TwEmMidiObject::operator=(const TwEmMidiObject& other) = default;
TwEmMidiObject::~TwEmMidiObject() = default;

const char* TwEmMidiObject::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmMidiObject::CreateCopy() const {
    return new TwEmMidiObject(*this);
}
bool TwEmMidiObject::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfExactClass(*this, other);
}
const TypeKey& TwEmMidiObject::GetTypeKey() const {
    return TypeKeyOf<TwEmMidiObject>();
}
TypeKey TwEmMidiObject::StaticType() {
    return TypeKeyOf<TwEmMidiObject>();
}
const char* TwEmMidiObject::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmMidiObject";
}
const char* TwEmMidiObject::StaticBaseName() {
    return "MidiObject";
}
Pelago2Object* TwEmMidiObject::Create() {
    return new TwEmMidiObject();
}

void AdjustMidiRangeMaximum(TwEmMidiObject& object) {
    if (object.GetValueType() != TwEmMidiObject::ValueType::Range ||
        object.GetMinumum() != object.GetMaximum()) {
        return;
    }
    object.SetMaximum(object.GetEndEventType() == TwEmMidiObject::MidiEventType::PitchBend
                          ? kPitchBendMaximum
                          : kSevenBitMaximum);
}

void ClampMidiMaximum(TwEmMidiObject& object) {
    if (object.GetEventType() != TwEmMidiObject::MidiEventType::PitchBend &&
        object.GetMaximum() > kSevenBitMaximum) {
        object.SetMaximum(kSevenBitMaximum);
    }
}
