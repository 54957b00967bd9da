#include "object_model/classes/soundprograms/TwEmSoundProgram.h"

using namespace Vyrco::Graphics;

TwEmSoundProgram::TwEmSoundProgram() {
    SetEnableDependedParent(true);
    SetDependingParent(true);
    SetOmit(false);
    SetObjectColor(VyrColor(0, 0, 0, 0));
}

TwEmSoundProgram::TwEmSoundProgram(const TwEmSoundProgram& other) = default;
TwEmSoundProgram& TwEmSoundProgram::operator=(const TwEmSoundProgram& other) = default;
TwEmSoundProgram::~TwEmSoundProgram() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmSoundProgram, "SoundProgram")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmSoundProgram, true, true, true, true)
