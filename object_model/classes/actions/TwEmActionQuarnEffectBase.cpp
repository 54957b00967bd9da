#include "object_model/classes/actions/TwEmActionQuarnEffectBase.h"

#include "object_model/classes/base/CacheStore.h"

namespace {
constexpr const char* kNoEffect = "None";
}  // namespace

TwEmActionQuarnEffectBase::TwEmActionQuarnEffectBase() = default;
TwEmActionQuarnEffectBase::TwEmActionQuarnEffectBase(const TwEmActionQuarnEffectBase& other) = default;
TwEmActionQuarnEffectBase& TwEmActionQuarnEffectBase::operator=(const TwEmActionQuarnEffectBase& other) =
    default;
TwEmActionQuarnEffectBase::~TwEmActionQuarnEffectBase() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmActionQuarnEffectBase, "ActionQuarnEffectBase")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmActionQuarnEffectBase, true, false, true, true)

const double& TwEmActionQuarnEffectBase::GetDuration() const {
    return duration_;
}
void TwEmActionQuarnEffectBase::SetDuration(double duration) {
    duration_ = duration;
}
const float& TwEmActionQuarnEffectBase::GetVoicePriority() const {
    return voicePriority_;
}
void TwEmActionQuarnEffectBase::SetVoicePriority(float priority) {
    voicePriority_ = priority;
}
const TwEmActionQuarnEffectBase::PriorityType& TwEmActionQuarnEffectBase::GetVoicePriorityType() const {
    return voicePriorityType_;
}
void TwEmActionQuarnEffectBase::SetVoicePriorityType(PriorityType type) {
    voicePriorityType_ = type;
}

const std::string& TwEmActionQuarnEffectBase::GetEffectName() const {
    const bool chosen = !displayEffectName_.empty() && displayEffectName_ != kNoEffect;
    return StoreIfChanged(effectName_, chosen ? displayEffectName_ : std::string());
}
