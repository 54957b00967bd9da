#include "object_model/classes/voices/TwEmVoiceLimitGroup.h"

TwEmVoiceLimitGroup::TwEmVoiceLimitGroup() = default;
TwEmVoiceLimitGroup::TwEmVoiceLimitGroup(const TwEmVoiceLimitGroup& other) = default;
TwEmVoiceLimitGroup& TwEmVoiceLimitGroup::operator=(const TwEmVoiceLimitGroup& other) = default;
TwEmVoiceLimitGroup::~TwEmVoiceLimitGroup() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmVoiceLimitGroup, "VoiceLimitGroup")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmVoiceLimitGroup, true, true, true, true)
