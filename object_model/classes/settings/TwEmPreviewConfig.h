#pragma once

#include <cstdint>

#include "object_model/classes/base/EmClassIdentity.h"

// Sizes and limits with which the preview initialises its sound runtime. The preview uses a
// default-constructed one when the project holds none.
class TwEmPreviewConfig : public TwEmBase {
public:
    // "Hardware 1" shares the value 1 with Native.
    enum class VeskSoundRendererType : std::int32_t {
        Any = 0,
        Native = 1,
        OSKEL = 2,
        Hardware1 = 1,
        Hardware2 = 5,
        Hardware3 = 9,
        Hardware4 = 13,
    };

    TwEmPreviewConfig();
    TwEmPreviewConfig(const TwEmPreviewConfig& other);
    TwEmPreviewConfig& operator=(const TwEmPreviewConfig& other);
    ~TwEmPreviewConfig() override;

    VYR_EM_CLASS_IDENTITY(TwEmPreviewConfig)
    // May not be deleted, moved, copied or renamed.
    VYR_EM_CLASS_PREDICATES

#define VYR_PREVIEW_CONFIG_MEMBER(Type, Name, member) \
    const Type& Get##Name() const {                   \
        return member;                                \
    }                                                 \
    void Set##Name(Type value) {                      \
        member = value;                               \
    }
    VYR_PREVIEW_CONFIG_MEMBER(std::int32_t, VeskExMaxVirtualVoices, maxVirtualVoices_)
    VYR_PREVIEW_CONFIG_MEMBER(std::int32_t, VeskExMaxParameterBlocks, maxParameterBlocks_)
    VYR_PREVIEW_CONFIG_MEMBER(std::int32_t, VeskExMaxVoiceLimitGroups, maxVoiceLimitGroups_)
    VYR_PREVIEW_CONFIG_MEMBER(std::int32_t, VeskExMaxCategories, maxCategories_)
    VYR_PREVIEW_CONFIG_MEMBER(std::int32_t, VeskExCategoriesPerPlayback, categoriesPerPlayback_)
    VYR_PREVIEW_CONFIG_MEMBER(std::int32_t, VeskExMaxSequences, maxSequences_)
    VYR_PREVIEW_CONFIG_MEMBER(std::int32_t, VeskExMaxTracks, maxTracks_)
    VYR_PREVIEW_CONFIG_MEMBER(std::int32_t, VeskExMaxTrackItems, maxTrackItems_)
    VYR_PREVIEW_CONFIG_MEMBER(std::int32_t, VeskExMaxFaders, maxFaders_)
    VYR_PREVIEW_CONFIG_MEMBER(float, VeskExMaxPitch, maxPitch_)
    VYR_PREVIEW_CONFIG_MEMBER(std::int32_t, VeskExMaxNsrVoices, maxNsrVoices_)
    VYR_PREVIEW_CONFIG_MEMBER(std::int32_t, KLQMXMaxVoices, klqmxMaxVoices_)
    VYR_PREVIEW_CONFIG_MEMBER(std::int32_t, KLQMXMaxInputChannels, klqmxMaxInputChannels_)
    VYR_PREVIEW_CONFIG_MEMBER(std::int32_t, KLQMXOutputChannels, klqmxOutputChannels_)
    VYR_PREVIEW_CONFIG_MEMBER(std::int32_t, KLQMXMaxSamplingRate, klqmxMaxSamplingRate_)
    VYR_PREVIEW_CONFIG_MEMBER(std::int32_t, KLQMXOutputSamplingRate, klqmxOutputSamplingRate_)
    VYR_PREVIEW_CONFIG_MEMBER(float, OskelServerFrequency, oskelServerFrequency_)
    VYR_PREVIEW_CONFIG_MEMBER(std::int32_t, OskelOutputChannels, oskelOutputChannels_)
    VYR_PREVIEW_CONFIG_MEMBER(std::int32_t, OskelNumBuses, oskelNumBuses_)
    VYR_PREVIEW_CONFIG_MEMBER(std::int32_t, OskelOutputSamplingRate, oskelOutputSamplingRate_)
    VYR_PREVIEW_CONFIG_MEMBER(VeskSoundRendererType, OskelSoundRendererType, oskelSoundRendererType_)
    VYR_PREVIEW_CONFIG_MEMBER(std::int32_t, OskelMaxRacks, oskelMaxRacks_)
#undef VYR_PREVIEW_CONFIG_MEMBER

private:
    std::int32_t maxVirtualVoices_ = 200;
    std::int32_t maxParameterBlocks_ = 8192;
    std::int32_t maxVoiceLimitGroups_ = 2000;
    std::int32_t maxCategories_ = 200;
    std::int32_t categoriesPerPlayback_ = 16;
    std::int32_t maxSequences_ = 600;
    std::int32_t maxTracks_ = 1200;
    std::int32_t maxTrackItems_ = 1200;
    std::int32_t maxFaders_ = 100;
    float maxPitch_ = 3600.0f;
    std::int32_t maxNsrVoices_ = 4;
    std::int32_t klqmxMaxVoices_ = 200;
    std::int32_t klqmxMaxInputChannels_ = 8;
    std::int32_t klqmxOutputChannels_ = 8;
    std::int32_t klqmxMaxSamplingRate_ = 48000;
    std::int32_t klqmxOutputSamplingRate_ = 48000;
    float oskelServerFrequency_ = 60.0f;
    std::int32_t oskelOutputChannels_ = 8;
    std::int32_t oskelNumBuses_ = 64;
    std::int32_t oskelOutputSamplingRate_ = 48000;
    VeskSoundRendererType oskelSoundRendererType_ = VeskSoundRendererType::Native;
    std::int32_t oskelMaxRacks_ = 8;
};

// One record per cue synth in the information tree of a cue-sheet binary build: how the cue's
// waveforms are played. The build names every instance "BuildCueInfo".
class TwEmBuildCueInfo : public TwEmBase {
public:
    enum class BuildCueStreamTypes : std::int32_t { Memory = 0, Stream = 1, Mixed = 2, None = 3 };

    // None.
    TwEmBuildCueInfo();
    TwEmBuildCueInfo(const TwEmBuildCueInfo& other);
    TwEmBuildCueInfo& operator=(const TwEmBuildCueInfo& other);
    ~TwEmBuildCueInfo() override;

    VYR_EM_CLASS_IDENTITY(TwEmBuildCueInfo)
    // May not be deleted, moved, copied or renamed.
    VYR_EM_CLASS_PREDICATES

    const BuildCueStreamTypes& GetBuildCueStreamType() const { return streamType_; }
    void SetBuildCueStreamType(BuildCueStreamTypes type) { streamType_ = type; }

private:
    BuildCueStreamTypes streamType_ = BuildCueStreamTypes::None;
};
