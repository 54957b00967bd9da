#pragma once

#include <cstdint>

#include "object_model/classes/base/EmClassIdentity.h"

// A mixer setting ("Mixer" to the user): groups the DSP buses of one mixer configuration, which are
// its children. Registers no fields of its own; its sampling rate is copied into the build object.
class TwEmDspSetting : public TwEmBase {
public:
    // Rate 48000.
    TwEmDspSetting();
    // Copies the values and the rate (the unique id included); a copy starts detached.
    TwEmDspSetting(const TwEmDspSetting& other);
    TwEmDspSetting& operator=(const TwEmDspSetting& other);
    ~TwEmDspSetting() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspSetting)
    // May be deleted, copied and renamed; not moved.
    VYR_EM_CLASS_PREDICATES

    // Sampling rate of the mixer in Hz.
    const std::int32_t& GetRate() const { return rate_; }
    void SetRate(std::int32_t rate) { rate_ = rate; }

private:
    std::int32_t rate_ = 48000;
};
