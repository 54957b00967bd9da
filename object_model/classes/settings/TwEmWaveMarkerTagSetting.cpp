#include "object_model/classes/settings/TwEmWaveMarkerTagSetting.h"

using namespace Vyrco::Graphics;

TwEmWaveMarkerTagSetting::TwEmWaveMarkerTagSetting() = default;
TwEmWaveMarkerTagSetting::TwEmWaveMarkerTagSetting(const TwEmWaveMarkerTagSetting& other) = default;
TwEmWaveMarkerTagSetting& TwEmWaveMarkerTagSetting::operator=(const TwEmWaveMarkerTagSetting& other) =
    default;
TwEmWaveMarkerTagSetting::~TwEmWaveMarkerTagSetting() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmWaveMarkerTagSetting, "WaveMarkerTagSetting")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmWaveMarkerTagSetting, false, false, false, false)

TwEmTag::TwEmTag() {
    SetObjectColor(VyrColor(255, 65, 105, 225));
}
TwEmTag::TwEmTag(const TwEmTag& other) = default;
TwEmTag& TwEmTag::operator=(const TwEmTag& other) = default;
TwEmTag::~TwEmTag() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmTag, "Tag")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmTag, true, false, true, true)
