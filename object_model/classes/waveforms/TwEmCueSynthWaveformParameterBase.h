#pragma once

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/TwEmBase.h"

// Base of the parameter items a waveform region of a cue carries as children (fade, trimmers):
// holds the switch that enables the parameter.
// Threads: objects belong to the thread that edits the tree (no locks).
class TwEmCueSynthWaveformParameterBase : public TwEmBase {
public:
    // Enabled.
    TwEmCueSynthWaveformParameterBase();
    TwEmCueSynthWaveformParameterBase(const TwEmCueSynthWaveformParameterBase& other);
    TwEmCueSynthWaveformParameterBase& operator=(const TwEmCueSynthWaveformParameterBase& other);
    ~TwEmCueSynthWaveformParameterBase() override;

    VYR_EM_CLASS_IDENTITY(TwEmCueSynthWaveformParameterBase)
    VYR_EM_CLASS_PREDICATES

    // "IsEnableParameter": the parameter applies.
    const bool& GetIsEnableParameter() const { return isEnableParameter_; }
    void SetIsEnableParameter(bool enable) { isEnableParameter_ = enable; }

private:
    bool isEnableParameter_ = true;
};
