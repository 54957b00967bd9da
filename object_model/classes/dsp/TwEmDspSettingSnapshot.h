#pragma once

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/ITwEmColor.h"

// A snapshot of a DSP setting: a child of the setting that holds buses like the setting itself. While
// a setting has snapshots, edits of snapshot-common fields apply to the same objects in every one.
// Starts with the colour (3, 73, 165, 255); its colour is always editable.
class TwEmDspSettingSnapshot : public TwEmBase, public ITwEmColor {
public:
    TwEmDspSettingSnapshot();
    TwEmDspSettingSnapshot(const TwEmDspSettingSnapshot& other);
    TwEmDspSettingSnapshot& operator=(const TwEmDspSettingSnapshot& other);
    ~TwEmDspSettingSnapshot() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspSettingSnapshot)
    // May be deleted, copied and renamed; not moved.
    VYR_EM_CLASS_PREDICATES

    // Answers from the snapshot's own flag (true from construction, no setter).
    const bool& GetCanEditColor() const override;

private:
    bool canEditColor_ = true;
};
