#pragma once

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/TwEmBase.h"

class TwEmBeatSyncLabel;

// A beat-sync track on a cue's timeline: names the beat-sync label it follows. Stored under the type
// name "Vyrco.VyrTonweave.TwCore.TwEmBeatSyncTrack".
// Threads: objects belong to the thread that edits the tree (no locks).
class TwEmBeatSync : public TwEmBase {
public:
    // No label.
    TwEmBeatSync();
    TwEmBeatSync(const TwEmBeatSync& other);
    TwEmBeatSync& operator=(const TwEmBeatSync& other);
    ~TwEmBeatSync() override;

    VYR_EM_CLASS_IDENTITY(TwEmBeatSync)
    VYR_EM_CLASS_PREDICATES

    // "TargetBeatSyncLabel": not owned; copies share it.
    TwEmBeatSyncLabel* const& GetTargetBeatSyncLabel() const { return targetBeatSyncLabel_; }
    void SetTargetBeatSyncLabel(TwEmBeatSyncLabel* label) { targetBeatSyncLabel_ = label; }

private:
    TwEmBeatSyncLabel* targetBeatSyncLabel_ = nullptr;
};

// A beat-sync label in the project's label folder; identified by its object name.
class TwEmBeatSyncLabel : public TwEmBase {
public:
    TwEmBeatSyncLabel();
    TwEmBeatSyncLabel(const TwEmBeatSyncLabel& other);
    TwEmBeatSyncLabel& operator=(const TwEmBeatSyncLabel& other);
    ~TwEmBeatSyncLabel() override;

    VYR_EM_CLASS_IDENTITY(TwEmBeatSyncLabel)
    VYR_EM_CLASS_PREDICATES
};
