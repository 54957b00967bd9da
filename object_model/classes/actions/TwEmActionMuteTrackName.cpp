// The track name of a mute action looks into the action track's target; kept apart from the other
// action code so that only this file depends on the track classes.
#include "object_model/classes/actions/TwEmPlayerActions.h"
#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"

using namespace Vyrco::Pelago;

const std::string& TwEmActionMute::GetTrackName() const {
    std::string name;
    const auto* track = dynamic_cast<const TwEmCueSynthActionTrack*>(GetParent());
    const TwEmBase* target = track != nullptr ? track->GetTargetObject() : nullptr;
    if (target != nullptr && trackIndex_ >= 0) {
        int32_t position = 0;
        // Only plain tracks count: links, derived track kinds and other children do not shift the index.
        for (const Pelago2Object* child = target->GetFirstChild(); child != nullptr;
             child = child->GetNext()) {
            if (child->GetTypeKey() != TwEmCueSynthTrack::StaticType()) {
                continue;
            }
            if (position == trackIndex_) {
                name = child->GetName();
                break;
            }
            ++position;
        }
    }
    return StoreIfChanged(trackName_, std::move(name));
}
