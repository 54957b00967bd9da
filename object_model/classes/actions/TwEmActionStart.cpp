#include "object_model/classes/actions/TwEmActionStart.h"

#include "object_framework/objects/Pelago2Utility.h"
#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/blocks/TwEmBlock.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;

namespace {

constexpr auto kStartAction = static_cast<TwEmActionBase::Actions>(1);
constexpr VyrColor kStartColor(255, 65, 105, 225);

// The block's position among its siblings of exactly its class; kNoBlockIndex without a block or
// when it has no parent.
std::uint32_t BlockIndexOf(const TwEmBlock* block) {
    if (block == nullptr) {
        return TwEmActionStart::kNoBlockIndex;
    }
    const int index = Pelago2Utility::GetIndexAmongSameType(block);
    return index >= 0 ? static_cast<std::uint32_t>(index) : TwEmActionStart::kNoBlockIndex;
}

}  // namespace

TwEmActionStart::TwEmActionStart() {
    SetActionType(kStartAction);
    SetObjectColor(kStartColor);
}
TwEmActionStart::TwEmActionStart(const TwEmActionStart& other) = default;
TwEmActionStart& TwEmActionStart::operator=(const TwEmActionStart& other) = default;
TwEmActionStart::~TwEmActionStart() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmActionStart, "Start")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmActionStart, true, false, true, true)

const std::uint32_t& TwEmActionStart::GetStartBlockIndex() const {
    std::uint32_t index = kNoBlockIndex;
    if (startBlock_ != nullptr && ParentTrackTargetsACue()) {
        index = BlockIndexOf(startBlock_);
    }
    return StoreIfChanged(startBlockIndex_, index);
}

bool TwEmActionStart::ParentTrackTargetsACue() const {
    const auto* track = dynamic_cast<const TwEmCueSynthActionTrack*>(GetParent());
    return track != nullptr && track->GetTargetObjectType() == TwEmCueSynthActionTrack::TargetObjectType::Cue;
}
