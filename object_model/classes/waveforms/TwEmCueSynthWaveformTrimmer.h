#pragma once

#include "object_model/classes/waveforms/TwEmCueSynthWaveformParameterBase.h"

class TwEmLanguageSetting;

// Cuts the material of a waveform region to a range (milliseconds), for every language or for one.
// Threads: objects belong to the thread that edits the tree (no locks).
class TwEmCueSynthWaveformTrimmer : public TwEmCueSynthWaveformParameterBase {
public:
    // Range 0.0 to 0.0, every language, enabled.
    TwEmCueSynthWaveformTrimmer();
    TwEmCueSynthWaveformTrimmer(const TwEmCueSynthWaveformTrimmer& other);
    TwEmCueSynthWaveformTrimmer& operator=(const TwEmCueSynthWaveformTrimmer& other);
    ~TwEmCueSynthWaveformTrimmer() override;

    VYR_EM_CLASS_IDENTITY(TwEmCueSynthWaveformTrimmer)
    VYR_EM_CLASS_PREDICATES

    const double& GetTrimmingStartPosition() const { return trimmingStartPosition_; }
    void SetTrimmingStartPosition(double position) { trimmingStartPosition_ = position; }
    const double& GetTrimmingEndPosition() const { return trimmingEndPosition_; }
    void SetTrimmingEndPosition(double position) { trimmingEndPosition_ = position; }
    // "TargetLanguage": the language the trimming applies to; null for all. Not owned; copies share it.
    TwEmLanguageSetting* const& GetTargetLanguage() const { return targetLanguage_; }
    void SetTargetLanguage(TwEmLanguageSetting* language) { targetLanguage_ = language; }

private:
    double trimmingStartPosition_ = 0.0;
    double trimmingEndPosition_ = 0.0;
    TwEmLanguageSetting* targetLanguage_ = nullptr;
};
