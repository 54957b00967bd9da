#include "object_model/classes/cues/TwEmCueSynthSubSynth.h"

#include "object_framework/values/Pelago2Variant.h"
#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/VariantReading.h"

using namespace Vyrco;
using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmCueSynthSubSynth::TwEmCueSynthSubSynth() {
    SetObjectColor(VyrColor(255, 80, 128, 240));
    SetVolume(1.0f);
    SetPlaybackProbability(100.0f);
    SetBusSendExUseFlag0(true);
    SetTimebase(TimeBaseType::TimeMS);
    SetBpm(120.0);
    SetBeatNumerator(4);
    SetBeatDenominator(4);
    subPreviewCueName_ = GetEmUniqId().ToString();
}

TwEmCueSynthSubSynth::TwEmCueSynthSubSynth(const TwEmCueSynthSubSynth& other) = default;
TwEmCueSynthSubSynth& TwEmCueSynthSubSynth::operator=(const TwEmCueSynthSubSynth& other) = default;
TwEmCueSynthSubSynth::~TwEmCueSynthSubSynth() = default;

const char* TwEmCueSynthSubSynth::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmCueSynthSubSynth::CreateCopy() const {
    return new TwEmCueSynthSubSynth(*this);
}
bool TwEmCueSynthSubSynth::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmCueSynthSubSynth::GetTypeKey() const {
    return TypeKeyOf<TwEmCueSynthSubSynth>();
}

bool TwEmCueSynthSubSynth::CanDelete() const {
    return true;
}
bool TwEmCueSynthSubSynth::CanMove() const {
    return true;
}
bool TwEmCueSynthSubSynth::CanCopy() const {
    return true;
}
bool TwEmCueSynthSubSynth::CanRename() const {
    return true;
}

void TwEmCueSynthSubSynth::SetEmUniqId(vyr_uuid id) {
    TwEmCueSynth::SetEmUniqId(id);
    subPreviewCueName_ = GetEmUniqId().ToString();
}

const std::string& TwEmCueSynthSubSynth::GetPreviewCueName() const {
    return subPreviewCueName_;
}
const float& TwEmCueSynthSubSynth::GetBiquadFreq() const {
    return subBiquadFreq_;
}

int TwEmCueSynthSubSynth::ValidateFieldValue(const std::string& key, const Pelago2Variant& value) const {
    if (key == "SwitchVariable") {
        Pelago2Object* reference = nullptr;
        if (TryReadObject(value, reference) && reference != nullptr &&
            !IsExactlyStoredType(reference, "Vyrco.VyrTonweave.TwCore.TwEmSelector")) {
            return 2;
        }
        return 0;
    }
    return TwEmBase::ValidateFieldValue(key, value);
}

TypeKey TwEmCueSynthSubSynth::StaticType() {
    return TypeKeyOf<TwEmCueSynthSubSynth>();
}
const char* TwEmCueSynthSubSynth::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmCueSynthSubSynth";
}
const char* TwEmCueSynthSubSynth::StaticBaseName() {
    return "SubSequence";
}
Pelago2Object* TwEmCueSynthSubSynth::Create() {
    return new TwEmCueSynthSubSynth();
}
