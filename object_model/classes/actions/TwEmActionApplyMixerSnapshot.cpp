#include "object_model/classes/actions/TwEmActionApplyMixerSnapshot.h"

using namespace Vyrco::Graphics;

namespace {
constexpr auto kApplySnapshotAction = static_cast<TwEmActionBase::Actions>(21);
constexpr VyrColor kActionColor(255, 65, 105, 225);
}  // namespace

TwEmActionApplyMixerSnapshot::TwEmActionApplyMixerSnapshot() {
    SetActionType(kApplySnapshotAction);
    SetObjectColor(kActionColor);
}
TwEmActionApplyMixerSnapshot::TwEmActionApplyMixerSnapshot(const TwEmActionApplyMixerSnapshot& other) =
    default;
TwEmActionApplyMixerSnapshot& TwEmActionApplyMixerSnapshot::operator=(
    const TwEmActionApplyMixerSnapshot& other) = default;
TwEmActionApplyMixerSnapshot::~TwEmActionApplyMixerSnapshot() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmActionApplyMixerSnapshot, "ApplySnapshot")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmActionApplyMixerSnapshot, true, false, true, true)
