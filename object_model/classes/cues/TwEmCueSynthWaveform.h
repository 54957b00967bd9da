#pragma once

#include <cstdint>
#include <string>

#include "object_model/classes/cues/TwEmCueSynth.h"

class TwEmWaveform;
class TwEmEncodeJob;

// A waveform region: plays one waveform material at its place on a track's time line, with the voice
// parameters that apply to this one waveform, the region's loop handling, the encode job that
// prepares its material and the wave-bank ids the last build assigned. It always reports synth type
// 10 ("Waveform") and its filter and envelope sections as enabled.
class TwEmCueSynthWaveform : public TwEmCueSynth {
public:
    // A region's defaults: volume 1, probability 100, pan type 1, neutral envelope (sustain and
    // curve strengths 1, other values 0), first extra bus send off.
    TwEmCueSynthWaveform();
    TwEmCueSynthWaveform(const TwEmCueSynthWaveform& other);
    TwEmCueSynthWaveform& operator=(const TwEmCueSynthWaveform& other);
    ~TwEmCueSynthWaveform() override;

    VYR_EM_CLASS_IDENTITY(TwEmCueSynthWaveform)
    // May be deleted, moved, copied and renamed.
    VYR_EM_CLASS_PREDICATES

    // Refuses (1) an inverted band-pass range: "BandPassHi" below the current low edge or
    // "BandPassLow" above the current high edge (NaN passes; a value that is not a number is invalid).
    // Other keys: the inherited answer. Never throws.
    int ValidateFieldValue(const std::string& key, const Vyrco::Pelago::Pelago2Variant& value) const override;

    // The region's own values, which no setter changes.
    const SynthType& GetSynthType() const override;
    const bool& GetEgEnableFlag() const override;
    const bool& GetBiquadEnableFlag() const override;
    const bool& GetBandPassEnableFlag() const override;

    const bool& GetIgnoreLoop() const { return ignoreLoop_; }
    void SetIgnoreLoop(bool value) { ignoreLoop_ = value; }
    const bool& GetStopAtLoopEnd() const { return stopAtLoopEnd_; }
    void SetStopAtLoopEnd(bool value) { stopAtLoopEnd_ = value; }
    TwEmWaveform* const& GetLinkWaveform() const { return linkWaveform_; }
    void SetLinkWaveform(TwEmWaveform* value) { linkWaveform_ = value; }
    // The material's object path as stored; the relink step restores the reference from it.
    const std::string& GetLinkWaveformPathName() const { return linkWaveformPathName_; }
    void SetLinkWaveformPathName(std::string value) { linkWaveformPathName_ = std::move(value); }
    // The display tool path of the material's folder, "/" and the material's display name; empty
    // without a material. Recomputed on every call. Any thread over an unchanging tree.
    const std::string& GetDisplayLinkWaveformPath() const;
    const std::string& GetWaveformUsedLanguageName() const { return waveformUsedLanguageName_; }
    TwEmEncodeJob* const& GetEncodeJob() const { return encodeJob_; }
    void SetEncodeJob(TwEmEncodeJob* value) { encodeJob_ = value; }
    std::uint32_t GetQdpId_Memory() const { return qdpIdMemory_; }
    void SetQdpId_Memory(std::uint32_t value) { qdpIdMemory_ = value; }
    std::uint32_t GetQdpId_Stream() const { return qdpIdStream_; }
    void SetQdpId_Stream(std::uint32_t value) { qdpIdStream_ = value; }

private:
    SynthType synthType_ = SynthType::Waveform;
    bool egEnableFlag_ = true;
    bool biquadEnableFlag_ = true;
    bool bandPassEnableFlag_ = true;
    bool ignoreLoop_ = false;
    bool stopAtLoopEnd_ = false;
    TwEmWaveform* linkWaveform_ = nullptr;
    std::string linkWaveformPathName_;
    mutable std::string displayLinkWaveformPath_;
    std::string waveformUsedLanguageName_;
    TwEmEncodeJob* encodeJob_ = nullptr;
    std::uint32_t qdpIdMemory_ = 0;
    std::uint32_t qdpIdStream_ = 0;
};
