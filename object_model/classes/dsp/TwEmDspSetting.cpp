#include "object_model/classes/dsp/TwEmDspSetting.h"

TwEmDspSetting::TwEmDspSetting() = default;
TwEmDspSetting::TwEmDspSetting(const TwEmDspSetting& other) = default;
TwEmDspSetting& TwEmDspSetting::operator=(const TwEmDspSetting& other) = default;
TwEmDspSetting::~TwEmDspSetting() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmDspSetting, "Mixer")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmDspSetting, true, false, true, true)
