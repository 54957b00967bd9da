#include "object_model/classes/tracks/TwEmCueSynthQuarnActionTrack.h"

TwEmCueSynthQuarnActionTrack::TwEmCueSynthQuarnActionTrack() = default;
TwEmCueSynthQuarnActionTrack::TwEmCueSynthQuarnActionTrack(const TwEmCueSynthQuarnActionTrack& other) =
    default;
TwEmCueSynthQuarnActionTrack& TwEmCueSynthQuarnActionTrack::operator=(
    const TwEmCueSynthQuarnActionTrack& other) = default;
TwEmCueSynthQuarnActionTrack::~TwEmCueSynthQuarnActionTrack() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmCueSynthQuarnActionTrack, "QuarnActionTrack")

const TwEmCueSynth::SynthType& TwEmCueSynthQuarnActionTrack::GetSynthType() const {
    return quarnSynthType_;
}
