#pragma once

#include "object_model/classes/actions/TwEmMidiActions.h"

class TwEmDspSettingSnapshot;

// The mixer action that applies a snapshot of a mixer setting over a transition time. The snapshot
// is referenced, not owned. Action type 21, colour (65, 105, 225, 255).
class TwEmActionApplyMixerSnapshot : public TwEmActionMixerBase {
public:
    // No snapshot, 1000 ms.
    TwEmActionApplyMixerSnapshot();
    TwEmActionApplyMixerSnapshot(const TwEmActionApplyMixerSnapshot& other);
    TwEmActionApplyMixerSnapshot& operator=(const TwEmActionApplyMixerSnapshot& other);
    ~TwEmActionApplyMixerSnapshot() override;

    VYR_EM_CLASS_IDENTITY(TwEmActionApplyMixerSnapshot)
    // May be deleted, copied and renamed; not moved.
    VYR_EM_CLASS_PREDICATES

    TwEmDspSettingSnapshot* const& GetDspBusSnapshot() const { return snapshot_; }
    void SetDspBusSnapshot(TwEmDspSettingSnapshot* snapshot) { snapshot_ = snapshot; }
    const float& GetSnapshotTransitionTime() const { return snapshotTransitionTime_; }
    void SetSnapshotTransitionTime(float time) { snapshotTransitionTime_ = time; }

private:
    TwEmDspSettingSnapshot* snapshot_ = nullptr;
    float snapshotTransitionTime_ = 1000.0f;
};
