#include "object_model/classes/soundprograms/TwEmSoundProgramKeyGroup.h"

#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"

using namespace Vyrco::Pelago;

TwEmSoundProgramKeyGroup::TwEmSoundProgramKeyGroup() = default;
TwEmSoundProgramKeyGroup::TwEmSoundProgramKeyGroup(const TwEmSoundProgramKeyGroup& other) = default;
TwEmSoundProgramKeyGroup& TwEmSoundProgramKeyGroup::operator=(const TwEmSoundProgramKeyGroup& other) =
    default;
TwEmSoundProgramKeyGroup::~TwEmSoundProgramKeyGroup() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmSoundProgramKeyGroup, "SoundProgram")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmSoundProgramKeyGroup, true, true, true, false)

const std::string& TwEmSoundProgramKeyGroup::GetRefWaveformName() const {
    const Pelago2Object* waveform = refWaveform_;
    return StoreIfChanged(refWaveformName_, waveform != nullptr ? waveform->GetName() : std::string());
}
