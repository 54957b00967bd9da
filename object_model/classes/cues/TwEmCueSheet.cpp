#include "object_model/classes/cues/TwEmCueSheet.h"

#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/folders/CueFolders.h"

using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;

namespace {

void CollectCues(const Pelago2Object* parent, std::vector<TwEmCueSynthCue*>& cues) {
    for (Pelago2Object* child = parent->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (child->GetTypeKey() == TwEmCueSynthCue::StaticType()) {
            cues.push_back(static_cast<TwEmCueSynthCue*>(child));
        } else if (dynamic_cast<const TwEmCueFolder*>(child) != nullptr) {
            CollectCues(child, cues);
        }
    }
}

}  // namespace

TwEmCueSheet::TwEmCueSheet() {
    SetObjectColor(VyrColor(0, 0, 0, 0));
}
TwEmCueSheet::TwEmCueSheet(const TwEmCueSheet& other) = default;
TwEmCueSheet& TwEmCueSheet::operator=(const TwEmCueSheet& other) = default;
TwEmCueSheet::~TwEmCueSheet() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmCueSheet, "CueSheet")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmCueSheet, true, true, true, true)

const bool& TwEmCueSheet::GetCanEditColor() const {
    return canEditColor_;
}

TwEmBusMap* TwEmCueSheet::GetInheritedBusMap() const {
    for (const Pelago2Object* p = GetParent(); p != nullptr; p = p->GetParent()) {
        const auto* holder = dynamic_cast<const ITwEmBusMapReferenceObject*>(p);
        if (holder != nullptr && holder->GetBusMap() != nullptr) {
            return holder->GetBusMap();
        }
    }
    return nullptr;
}

const bool& TwEmCueSheet::GetPlaybackLimitEnableFlag() const {
    return playbackLimitEnableFlag_;
}
void TwEmCueSheet::SetPlaybackLimitEnableFlag(bool value) {
    playbackLimitEnableFlag_ = value;
}
const std::uint32_t& TwEmCueSheet::GetPlaybackLimits() const {
    return playbackLimits_;
}
void TwEmCueSheet::SetPlaybackLimits(std::uint32_t value) {
    playbackLimits_ = value;
}
const TwEmCueSheet::PriorityType& TwEmCueSheet::GetCuePriorityType() const {
    return cuePriorityType_;
}
void TwEmCueSheet::SetCuePriorityType(PriorityType value) {
    cuePriorityType_ = value;
}

std::vector<TwEmCueSynthCue*> TwEmCueSheet::GetCues() const {
    std::vector<TwEmCueSynthCue*> cues;
    CollectCues(this, cues);
    return cues;
}
