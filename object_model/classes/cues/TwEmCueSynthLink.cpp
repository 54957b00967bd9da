#include "object_model/classes/cues/TwEmCueSynthLink.h"

TwEmCueSynthLink::TwEmCueSynthLink() = default;
TwEmCueSynthLink::TwEmCueSynthLink(const TwEmCueSynthLink& other) = default;
TwEmCueSynthLink& TwEmCueSynthLink::operator=(const TwEmCueSynthLink& other) = default;
TwEmCueSynthLink::~TwEmCueSynthLink() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmCueSynthLink, "CueLink")

const TwEmCueSynth::SynthType& TwEmCueSynthLink::GetSynthType() const {
    return linkSynthType_;
}
