#pragma once

#include <cstdint>
#include <string>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/enumerations/SharedEnumerations.h"

// The encode parameters that a material, a waveform folder and a target configuration all have.
// An enumerated parameter holding Default (0) takes the value of the enclosing encode-parameter object
// (the parent chain of folders, and at the top the project's or the target configuration's value).
// The class resolves three such values itself: the actual output port, the actual HRTF type and the
// actual loop interpretation.
//
// The project-dependent answers read the project object (the direct child of the tree's root that is
// exactly a TwEmProjectV2); outside a project they answer as the class says for "no project". Threads: the
// resolutions write their cache only when the value changes (under the cache mutex), so build tasks may read
// an unchanging tree concurrently.
class TwEmProjectV2;

class TwEmWaveformEncodeParamCommon : public TwEmBase {
public:
    using StreamType = Vyrco::Zqv2::VyrTonweave::TwObjects::StreamType;
    using EncodeType = Vyrco::Zqv2::VyrTonweave::TwObjects::EncodeType;
    using KlqQuality = Vyrco::Zqv2::VyrTonweave::TwObjects::KlqQuality;
    using InputChannelType = Vyrco::Zqv2::VyrTonweave::TwObjects::InputChannelType;
    using LoopInterpretation = Vyrco::Zqv2::VyrTonweave::TwObjects::LoopInterpretation;

    enum class MaterialOutputPortType : std::int32_t {
        Default = 0,
        Unset = 1,
        Ambisonics = 2,
        Ch7_1_4 = 3,
        OBA = 4,
        PassThrough = 5,
        Vizovo = 6,
    };
    enum class DownMixMode : std::int32_t { None = 0, DownMix = 1, StereoDownMix = 2, MonauralDownMix = 3 };

    // Every enumerated parameter Default except the input channel (AllChannels); batch conversion on,
    // prefetch off with 100 ms, output port Unset, HRTF type "Default".
    TwEmWaveformEncodeParamCommon();
    TwEmWaveformEncodeParamCommon(const TwEmWaveformEncodeParamCommon& other);
    TwEmWaveformEncodeParamCommon& operator=(const TwEmWaveformEncodeParamCommon& other);
    ~TwEmWaveformEncodeParamCommon() override;

    VYR_EM_CLASS_IDENTITY(TwEmWaveformEncodeParamCommon)
    // May not be deleted, moved, copied or renamed.
    VYR_EM_CLASS_PREDICATES

    // "OutputPort": 1 for Ambisonics and 7_1_4 (they arise only from a waveform's channel
    // configuration) and for a value that is not a number; every other key the TwEmBase answer.
    int ValidateFieldValue(const std::string& key, const Vyrco::Pelago::Pelago2Variant& value) const override;
    // "HrtfType" is editable only in a project whose binauraliser is Raziv_uV and where HRTF applies to
    // this object.
    bool IsFieldEditable(const std::string& key) const override;
    // "OutputPort" and "OutputPortActual" are visible only under the MultiMixer operation method (and
    // outside a project, where nothing decides otherwise).
    bool IsFieldVisible(const std::string& key) const override;

    virtual const StreamType& GetStreamType() const;
    virtual void SetStreamType(StreamType type);
    virtual const EncodeType& GetEncodeType() const;
    virtual void SetEncodeType(EncodeType type);
    virtual const EncodeType& GetEncodeTypeStm() const;
    virtual void SetEncodeTypeStm(EncodeType type);
    virtual const KlqQuality& GetKlqQuality() const;
    virtual void SetKlqQuality(KlqQuality quality);
    virtual const InputChannelType& GetInputChannelType() const;
    virtual void SetInputChannelType(InputChannelType type);
    virtual const bool& GetBatchConvertEnableFlag() const;
    virtual void SetBatchConvertEnableFlag(bool enable);
    virtual const std::string& GetBatchConvertFile() const;
    virtual void SetBatchConvertFile(std::string file);
    virtual const bool& GetPrefetchTimeEnableFlag() const;
    virtual void SetPrefetchTimeEnableFlag(bool enable);
    virtual const std::uint32_t& GetPrefetchTime() const;
    virtual void SetPrefetchTime(std::uint32_t milliseconds);
    virtual const LoopInterpretation& GetLoopInterpretation() const;
    virtual void SetLoopInterpretation(LoopInterpretation interpretation);

    const MaterialOutputPortType& GetOutputPort() const { return outputPort_; }
    void SetOutputPort(MaterialOutputPortType port) { outputPort_ = port; }
    const std::string& GetHrtfType() const { return hrtfType_; }
    void SetHrtfType(std::string type) { hrtfType_ = std::move(type); }

    // The output port that applies: Ambisonics or 7_1_4 for a waveform of such a channel
    // configuration, else the first non-Default "OutputPort" up the chain of encode-parameter objects,
    // Unset when the chain holds only Default. Reference to the cache, refreshed on every call.
    const MaterialOutputPortType& GetOutputPortTypeActual() const;
    // The HRTF type that applies ("None" without a Raziv_uV project). Reference to the cache, refreshed
    // on every call.
    const std::string& GetHrtfTypeActual() const;
    // The HRTF type inherited along the chain: "None" without a project, else the first non-"Default"
    // type of an object to which HRTF applies, else "Default".
    std::string GetInheritedHrtfType() const;
    // The loop interpretation that applies (never Default): the first non-Default value up the chain,
    // then the project's, else UseAllMarkers.
    LoopInterpretation GetLoopInterpretationActual() const;

private:
    MaterialOutputPortType ResolveOutputPort() const;
    bool IsHrtfApplicable(const TwEmProjectV2* project) const;

    StreamType streamType_ = StreamType::Default;
    EncodeType encodeType_ = EncodeType::Default;
    EncodeType encodeTypeStm_ = EncodeType::Default;
    KlqQuality klqQuality_ = KlqQuality::Default;
    InputChannelType inputChannelType_ = InputChannelType::AllChannels;
    bool prefetchTimeEnableFlag_ = false;
    bool batchConvertEnableFlag_ = true;
    std::string batchConvertFile_;
    std::uint32_t prefetchTime_ = 100;
    LoopInterpretation loopInterpretation_ = LoopInterpretation::Default;
    MaterialOutputPortType outputPort_ = MaterialOutputPortType::Unset;
    mutable MaterialOutputPortType outputPortActual_ = MaterialOutputPortType::Unset;
    std::string hrtfType_ = "Default";
    mutable std::string hrtfTypeActual_ = "Default";
};

// The per-material encode parameters: Klq cut-off, resampling rate, loop override and encode volume.
// Base of materials, waveforms, sound-generator materials and MIDI materials.
class TwEmWaveformEncodeParam : public TwEmWaveformEncodeParamCommon {
public:
    enum class LoopType : std::int32_t { OneShot = 0, Loop = 1 };
    enum class LoopMarkerTypes : std::int32_t { LoopMarker = 0, EventMarker = 1 };

    // Reloop off (type Loop, 0 to 0), no cut-off, 44100 Hz, volume 1.
    TwEmWaveformEncodeParam();
    TwEmWaveformEncodeParam(const TwEmWaveformEncodeParam& other);
    TwEmWaveformEncodeParam& operator=(const TwEmWaveformEncodeParam& other);
    ~TwEmWaveformEncodeParam() override;

    VYR_EM_CLASS_IDENTITY(TwEmWaveformEncodeParam)
    // May not be deleted, moved, copied or renamed.
    VYR_EM_CLASS_PREDICATES

    virtual const std::int32_t& GetKlqCutOffFrequency() const;
    virtual void SetKlqCutOffFrequency(std::int32_t frequency);
    virtual const std::uint32_t& GetResamplingRate() const;
    virtual void SetResamplingRate(std::uint32_t rate);
    virtual const bool& GetReloopEnableFlag() const;
    virtual void SetReloopEnableFlag(bool enable);
    virtual const LoopType& GetReloopType() const;
    virtual void SetReloopType(LoopType type);
    virtual const std::int64_t& GetReloopStart() const;
    virtual void SetReloopStart(std::int64_t position);
    virtual const std::int64_t& GetReloopEnd() const;
    virtual void SetReloopEnd(std::int64_t position);
    // "ReloopEnd" minus "ReloopStart" (negative when the end lies before the start).
    virtual const std::int64_t& GetReloopDuration() const;
    virtual const float& GetEncodeVolume() const;
    virtual void SetEncodeVolume(float volume);

    const bool& GetReloopChanFlag() const { return reloopChanFlag_; }
    void SetReloopChanFlag(bool flag) { reloopChanFlag_ = flag; }
    const bool& GetKlqCutOffFrequencyFlag() const { return klqCutOffFrequencyFlag_; }
    void SetKlqCutOffFrequencyFlag(bool flag) { klqCutOffFrequencyFlag_ = flag; }

private:
    bool reloopEnableFlag_ = false;
    bool reloopChanFlag_ = false;
    bool klqCutOffFrequencyFlag_ = false;
    std::int32_t klqCutOffFrequency_ = 0;
    std::uint32_t resamplingRate_ = 44100;
    LoopType reloopType_ = LoopType::Loop;
    std::int64_t reloopStart_ = 0;
    std::int64_t reloopEnd_ = 0;
    mutable std::int64_t reloopDuration_ = 0;
    float encodeVolume_ = 1.0f;
};
