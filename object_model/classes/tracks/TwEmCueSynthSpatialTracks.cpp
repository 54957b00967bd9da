#include "object_model/classes/tracks/TwEmCueSynthSpatialTracks.h"

using namespace Vyrco::Graphics;

TwEmCueSynthAmbisonicsTrack::TwEmCueSynthAmbisonicsTrack() {
    SetObjectColor(VyrColor(255, 184, 181, 0));
}

TwEmCueSynthAmbisonicsTrack::TwEmCueSynthAmbisonicsTrack(const TwEmCueSynthAmbisonicsTrack& other) = default;
TwEmCueSynthAmbisonicsTrack& TwEmCueSynthAmbisonicsTrack::operator=(
    const TwEmCueSynthAmbisonicsTrack& other) = default;
TwEmCueSynthAmbisonicsTrack::~TwEmCueSynthAmbisonicsTrack() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmCueSynthAmbisonicsTrack, "AmbisonicsTrack")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmCueSynthAmbisonicsTrack, true, false, true, false)

TwEmCueSynthOBATrack::TwEmCueSynthOBATrack() {
    SetObjectColor(VyrColor(255, 0, 163, 41));
}

TwEmCueSynthOBATrack::TwEmCueSynthOBATrack(const TwEmCueSynthOBATrack& other) = default;
TwEmCueSynthOBATrack& TwEmCueSynthOBATrack::operator=(const TwEmCueSynthOBATrack& other) = default;
TwEmCueSynthOBATrack::~TwEmCueSynthOBATrack() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmCueSynthOBATrack, "OBATrack")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmCueSynthOBATrack, true, false, true, false)
