#include "object_model/classes/tracks/TwEmCueSynthPlayerActionTrack.h"

TwEmCueSynthPlayerActionTrack::TwEmCueSynthPlayerActionTrack() = default;
TwEmCueSynthPlayerActionTrack::TwEmCueSynthPlayerActionTrack(const TwEmCueSynthPlayerActionTrack& other) =
    default;
TwEmCueSynthPlayerActionTrack& TwEmCueSynthPlayerActionTrack::operator=(
    const TwEmCueSynthPlayerActionTrack& other) = default;
TwEmCueSynthPlayerActionTrack::~TwEmCueSynthPlayerActionTrack() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmCueSynthPlayerActionTrack, "PlayerActionTrack")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmCueSynthPlayerActionTrack, true, true, true, true)

const TwEmCueSynth::SynthType& TwEmCueSynthPlayerActionTrack::GetSynthType() const {
    return synthType_;
}
