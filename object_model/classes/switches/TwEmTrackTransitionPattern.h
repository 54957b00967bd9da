#pragma once

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/enumerations/SharedEnumerations.h"

class TwEmCueSynthTrack;

// For one pair of tracks of a cue: how playback passes from the source to the destination track.
// The track references are not owned; copies refer to the same tracks until relinked.
// Threads: objects belong to the thread that edits the tree (no locks).
class TwEmTrackTransitionPattern : public TwEmBase {
public:
    using TrackTransitionType = Vyrco::Zqv2::VyrTonweave::TwObjects::TrackTransitionType;

    // No tracks, transition None.
    TwEmTrackTransitionPattern();
    TwEmTrackTransitionPattern(const TwEmTrackTransitionPattern& other);
    TwEmTrackTransitionPattern& operator=(const TwEmTrackTransitionPattern& other);
    ~TwEmTrackTransitionPattern() override;

    VYR_EM_CLASS_IDENTITY(TwEmTrackTransitionPattern)
    VYR_EM_CLASS_PREDICATES

    TwEmCueSynthTrack* const& GetSourceTrack() const { return sourceTrack_; }
    void SetSourceTrack(TwEmCueSynthTrack* track) { sourceTrack_ = track; }
    TwEmCueSynthTrack* const& GetDestinationTrack() const { return destinationTrack_; }
    void SetDestinationTrack(TwEmCueSynthTrack* track) { destinationTrack_ = track; }
    const TrackTransitionType& GetTrackTransitionType() const { return trackTransitionType_; }
    void SetTrackTransitionType(TrackTransitionType type) { trackTransitionType_ = type; }

private:
    TwEmCueSynthTrack* sourceTrack_ = nullptr;
    TwEmCueSynthTrack* destinationTrack_ = nullptr;
    TrackTransitionType trackTransitionType_ = TrackTransitionType::None;
};
