#pragma once

#include <cstdint>
#include <string>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/enumerations/SharedEnumerations.h"

class TwEmWaveform;

// One key group of a sound program: a range of note numbers, the note at which the waveform plays
// untransposed, the waveform to play (referenced, not owned), and its volume and amplitude envelope.
// The envelope is always enabled.
class TwEmSoundProgramKeyGroup : public TwEmBase {
public:
    using CurveType = Vyrco::Zqv2::VyrTonweave::TwObjects::CurveType;

    // Group and note numbers -1, no waveform, sustain 1, release 200 ms, curve strengths 1, volume 1.
    TwEmSoundProgramKeyGroup();
    TwEmSoundProgramKeyGroup(const TwEmSoundProgramKeyGroup& other);
    TwEmSoundProgramKeyGroup& operator=(const TwEmSoundProgramKeyGroup& other);
    ~TwEmSoundProgramKeyGroup() override;

    VYR_EM_CLASS_IDENTITY(TwEmSoundProgramKeyGroup)
    // May be deleted, moved and copied; not renamed.
    VYR_EM_CLASS_PREDICATES

    TwEmWaveform* const& GetRefWaveform() const { return refWaveform_; }
    void SetRefWaveform(TwEmWaveform* waveform) { refWaveform_ = waveform; }
    // The referenced waveform's tree name, empty without one. Recomputed per call; any thread over an
    // unchanging tree.
    const std::string& GetRefWaveformName() const;
    const bool& GetEgEnableFlag() const { return egEnableFlag_; }

#define VYR_KEY_GROUP_ACCESSORS(Type, Name, member) \
    const Type& Get##Name() const {                 \
        return member;                              \
    }                                               \
    void Set##Name(Type value) {                    \
        member = value;                             \
    }
    VYR_KEY_GROUP_ACCESSORS(std::int32_t, GroupNumber, groupNumber_)
    VYR_KEY_GROUP_ACCESSORS(std::int32_t, MinNoteNumber, minNoteNumber_)
    VYR_KEY_GROUP_ACCESSORS(std::int32_t, MaxNoteNumber, maxNoteNumber_)
    VYR_KEY_GROUP_ACCESSORS(std::int32_t, CentralNoteNumber, centralNoteNumber_)
    VYR_KEY_GROUP_ACCESSORS(float, EgAttackTimeMs, egAttackTimeMs_)
    VYR_KEY_GROUP_ACCESSORS(float, EgHoldTimeMs, egHoldTimeMs_)
    VYR_KEY_GROUP_ACCESSORS(float, EgDecayTimeMs, egDecayTimeMs_)
    VYR_KEY_GROUP_ACCESSORS(float, EgSustainLevel, egSustainLevel_)
    VYR_KEY_GROUP_ACCESSORS(float, EgReleaseTimeMs, egReleaseTimeMs_)
    VYR_KEY_GROUP_ACCESSORS(CurveType, EgAttackCurveType, egAttackCurveType_)
    VYR_KEY_GROUP_ACCESSORS(float, EgAttackCurveStrength, egAttackCurveStrength_)
    VYR_KEY_GROUP_ACCESSORS(CurveType, EgDecayCurveType, egDecayCurveType_)
    VYR_KEY_GROUP_ACCESSORS(float, EgDecayCurveStrength, egDecayCurveStrength_)
    VYR_KEY_GROUP_ACCESSORS(CurveType, EgReleaseCurveType, egReleaseCurveType_)
    VYR_KEY_GROUP_ACCESSORS(float, EgReleaseCurveStrength, egReleaseCurveStrength_)
    VYR_KEY_GROUP_ACCESSORS(float, Volume, volume_)
#undef VYR_KEY_GROUP_ACCESSORS

private:
    std::int32_t groupNumber_ = -1;
    std::int32_t minNoteNumber_ = -1;
    std::int32_t maxNoteNumber_ = -1;
    std::int32_t centralNoteNumber_ = -1;
    TwEmWaveform* refWaveform_ = nullptr;
    bool egEnableFlag_ = true;
    float egAttackTimeMs_ = 0.0f;
    float egHoldTimeMs_ = 0.0f;
    float egDecayTimeMs_ = 0.0f;
    float egSustainLevel_ = 1.0f;
    float egReleaseTimeMs_ = 200.0f;
    CurveType egAttackCurveType_ = static_cast<CurveType>(0);
    float egAttackCurveStrength_ = 1.0f;
    CurveType egDecayCurveType_ = static_cast<CurveType>(0);
    float egDecayCurveStrength_ = 1.0f;
    CurveType egReleaseCurveType_ = static_cast<CurveType>(0);
    float egReleaseCurveStrength_ = 1.0f;
    float volume_ = 1.0f;
    mutable std::string refWaveformName_;
};
