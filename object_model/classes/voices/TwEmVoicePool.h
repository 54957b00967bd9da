#pragma once

#include <cstdint>

#include "object_model/classes/base/EmClassIdentity.h"

// One voice pool of the runtime: codec, streaming kind, number of voices, the channel range it serves
// and the highest sampling rate. The object utilities pick the pool whose channel range holds a
// channel count; the build and the preview read the rest.
class TwEmVoicePool : public TwEmBase {
public:
    enum class VoicePoolCodecType : std::int32_t { Standard = 0, Zqv = 1, Klq = 2, Wave = 3 };
    enum class VoicePoolStreamType : std::int32_t { Memory = 0, MemoryAndStream = 1, Stream = 2 };

    // Klq, Memory, 1 voice, channels 9 to 9, 48000 Hz.
    TwEmVoicePool();
    TwEmVoicePool(const TwEmVoicePool& other);
    TwEmVoicePool& operator=(const TwEmVoicePool& other);
    ~TwEmVoicePool() override;

    VYR_EM_CLASS_IDENTITY(TwEmVoicePool)
    // May be deleted, moved, copied and renamed.
    VYR_EM_CLASS_PREDICATES

    // 1 for "MinChannels" above the current maximum, "MaxChannels" below the current minimum, and a
    // "VoicePoolCodecType" other than Klq (the only codec pools support) or a value that is not a
    // number; otherwise the TwEmBase answer. Never throws.
    int ValidateFieldValue(const std::string& key, const Vyrco::Pelago::Pelago2Variant& value) const override;

    const VoicePoolCodecType& GetVoicePoolCodecType() const { return codecType_; }
    void SetVoicePoolCodecType(VoicePoolCodecType type) { codecType_ = type; }
    const VoicePoolStreamType& GetVoicePoolStreamType() const { return streamType_; }
    void SetVoicePoolStreamType(VoicePoolStreamType type) { streamType_ = type; }
    const std::int32_t& GetNumVoices() const { return numVoices_; }
    void SetNumVoices(std::int32_t count) { numVoices_ = count; }
    const std::int32_t& GetMinChannels() const { return minChannels_; }
    void SetMinChannels(std::int32_t count) { minChannels_ = count; }
    const std::int32_t& GetMaxChannels() const { return maxChannels_; }
    void SetMaxChannels(std::int32_t count) { maxChannels_ = count; }
    const std::int32_t& GetMaxSamplingRate() const { return maxSamplingRate_; }
    void SetMaxSamplingRate(std::int32_t rate) { maxSamplingRate_ = rate; }

private:
    VoicePoolCodecType codecType_ = VoicePoolCodecType::Klq;
    VoicePoolStreamType streamType_ = VoicePoolStreamType::Memory;
    std::int32_t numVoices_ = 1;
    std::int32_t minChannels_ = 9;
    std::int32_t maxChannels_ = 9;
    std::int32_t maxSamplingRate_ = 48000;
};
