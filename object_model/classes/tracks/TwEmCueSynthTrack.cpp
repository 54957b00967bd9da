#include "object_model/classes/tracks/TwEmCueSynthTrack.h"

#include "object_model/classes/base/VariantReading.h"
#include "object_model/classes/project/ProjectLookup.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/tracks/CueSynthObjectNames.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmCueSynthTrack::TwEmCueSynthTrack() {
    SetVolume(1.0f);
    SetPlaybackProbability(100.0f);
    SetCenterVolume(0.0f);
    SetLFEVolume(0.0f);
    SetBusSendExUseFlag0(false);
    SetSwitchRange(0.5f);
    SetTrackMonoFlag(false);
    SetObjectColor(VyrColor(200, 200, 40, 120));
}

TwEmCueSynthTrack::TwEmCueSynthTrack(const TwEmCueSynthTrack& other) = default;
TwEmCueSynthTrack& TwEmCueSynthTrack::operator=(const TwEmCueSynthTrack& other) = default;
TwEmCueSynthTrack::~TwEmCueSynthTrack() = default;

const char* TwEmCueSynthTrack::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmCueSynthTrack::CreateCopy() const {
    return new TwEmCueSynthTrack(*this);
}
bool TwEmCueSynthTrack::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmCueSynthTrack::GetTypeKey() const {
    return TypeKeyOf<TwEmCueSynthTrack>();
}

bool TwEmCueSynthTrack::CanDelete() const {
    return true;
}
bool TwEmCueSynthTrack::CanMove() const {
    return true;
}
bool TwEmCueSynthTrack::CanCopy() const {
    return true;
}
bool TwEmCueSynthTrack::CanRename() const {
    return true;
}

const TwEmCueSynthTrack::SynthType& TwEmCueSynthTrack::GetSynthType() const {
    return trackSynthType_;
}
const bool& TwEmCueSynthTrack::GetBiquadEnableFlag() const {
    return trackBiquadEnableFlag_;
}
const bool& TwEmCueSynthTrack::GetBandPassEnableFlag() const {
    return trackBandPassEnableFlag_;
}
const bool& TwEmCueSynthTrack::GetIsSelectorLabelEnabled() const {
    return trackSelectorLabelEnabled_;
}

std::int32_t TwEmCueSynthTrack::GetTrackIndex() const {
    return ::GetTrackIndex(this);
}

int TwEmCueSynthTrack::ValidateFieldValue(const std::string& key, const Pelago2Variant& value) const {
    if (key == "BandPassHi" || key == "BandPassLow") {
        double edge = 0.0;
        if (!TryReadDouble(value, edge)) {
            return 1;
        }
        const auto newEdge = static_cast<float>(edge);
        if (key == "BandPassHi" ? newEdge < GetBandPassLow() : newEdge > GetBandPassHi()) {
            return 1;
        }
        return 0;
    }
    return TwEmCueSynth::ValidateFieldValue(key, value);
}

bool TwEmCueSynthTrack::IsFieldVisible(const std::string& key) const {
    if (key == "OutputDeviceCategory" || key == "OutputPort") {
        const TwEmProjectV2* project = FindProjectOfTree(this);
        const bool multiOutputBus =
            project == nullptr ||
            project->GetMixerOperationMethod() == TwEmProjectV2::MixerOperationMethod::MultiOutputBus;
        return key == "OutputDeviceCategory" ? multiOutputBus : !multiOutputBus;
    }
    return TwEmCueSynth::IsFieldVisible(key);
}

TypeKey TwEmCueSynthTrack::StaticType() {
    return TypeKeyOf<TwEmCueSynthTrack>();
}
const char* TwEmCueSynthTrack::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmCueSynthTrack";
}
const char* TwEmCueSynthTrack::StaticBaseName() {
    return "Track";
}
Pelago2Object* TwEmCueSynthTrack::Create() {
    return new TwEmCueSynthTrack();
}
