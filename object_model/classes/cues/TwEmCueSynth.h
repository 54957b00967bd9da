#pragma once

#include <cstdint>
#include <string>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/ITwEmLinkObjectState.h"
#include "object_model/classes/base/ITwEmOmitable.h"
#include "object_model/classes/base/ITwEmTimelineParam.h"
#include "object_model/classes/base/ITwEmTom.h"
#include "object_model/classes/voices/TwEmVoiceParam.h"
#include "object_model/enumerations/SharedEnumerations.h"

// Common base of every cue and every element of a cue's sequence (sub-synths, tracks of each kind,
// action tracks, waveform and sound-generator regions, MIDI track events, cue links). Adds to the
// voice parameters the cue-level settings (id, sequence type, playback mode, limits and priorities,
// delay, playback ratio, combo and end-of-sequence settings), the timeline view state, and the
// interface parts through which views and the build treat the whole family alike.
//
// Every getter answers a const reference to its member; every setter stores its argument unchanged.
class TwEmCueSynth : public TwEmVoiceParam,
                     public ITwEmTom,
                     public ITwEmColor,
                     public ITwEmOmitable,
                     public ITwEmLinkObjectState,
                     public ITwEmTimelineParam {
public:
    using ScopeType = Vyrco::Zqv2::VyrTonweave::TwObjects::ScopeType;

    // 17, 18 (mixer action tracks), 23 and 24 are used without a member.
    enum class SynthType : std::int32_t {
        SynthPolyphonic = 0,
        SynthSequential = 1,
        SynthShuffle = 2,
        SynthRandom = 3,
        SynthRandomNoRepeat = 4,
        SynthSwitch = 5,
        ComboSequential = 6,
        TrackTransition = 7,
        MIDI = 8,
        _SynthSymbol = 9,
        Waveform = 10,
        SoundGenerator = 11,
        SynthLink = 12,
        ExternalSynthLink = 13,
        Track = 14,
        ActionTrack = 15,
        PlayerActionTrack = 16,
        MusicTransition = 19,
        HapticActionTrack = 20,
        InstrumentPluginTrack = 21,
        MIDITrack = 22,
        None = 25,
    };
    enum class PlaybackMode : std::int32_t { Normal = 0, PlayList = 1 };
    enum class PriorityType : std::int32_t { LastPriority = 0, FirstPriority = 1 };
    enum class VoiceBehaviorMode : std::int32_t {
        Off = 0,
        VoiceStop = 1,
        VoiceVirtual = 2,
        VoiceVirtualResume = 3,
        VoiceVirtualRetrigger = 4,
    };
    enum class TrackType : std::int32_t { Always = 0, Transition = 1, FirstAfterTransition = 2 };

    // The defaults of the member table; colour (0, 0, 0, 0), not omitted, timeline height -1.
    TwEmCueSynth();
    // Copies every value of every part (the unique id included); a copy starts detached.
    TwEmCueSynth(const TwEmCueSynth& other);
    TwEmCueSynth& operator=(const TwEmCueSynth& other);
    ~TwEmCueSynth() override;

    VYR_EM_CLASS_IDENTITY(TwEmCueSynth)
    // May be deleted, moved, copied and renamed.
    VYR_EM_CLASS_PREDICATES

    // The can-edit-colour flag of this class (false by default), not the colour interface's own.
    const bool& GetCanEditColor() const override;

    virtual const std::uint32_t& GetCueID() const;
    virtual void SetCueID(std::uint32_t value);
    // Never computed in this family; only copied.
    virtual const double& GetSequenceDuration() const;
    virtual const SynthType& GetSynthType() const;
    virtual void SetSynthType(SynthType value);
    virtual const std::string& GetLanguageName() const;
    virtual void SetLanguageName(std::string value);
    virtual const PlaybackMode& GetPlaybackMode() const;
    virtual void SetPlaybackMode(PlaybackMode value);
    virtual const bool& GetIgnoreVeskExPlayer() const;
    virtual void SetIgnoreVeskExPlayer(bool value);
    virtual const std::string& GetUserData() const;
    virtual void SetUserData(std::string value);
    virtual const double& GetDelayTimeMS() const;
    virtual void SetDelayTimeMS(double value);
    virtual const std::uint32_t& GetRegisterdEncodedFileSize() const;
    virtual void SetRegisterdEncodedFileSize(std::uint32_t value);
    virtual const bool& GetPlaybackLimitEnableFlag() const;
    virtual void SetPlaybackLimitEnableFlag(bool value);
    virtual const std::uint32_t& GetPlaybackLimits() const;
    virtual void SetPlaybackLimits(std::uint32_t value);
    virtual const PriorityType& GetCuePriorityType() const;
    virtual void SetCuePriorityType(PriorityType value);
    virtual const std::uint32_t& GetCuePriority() const;
    virtual void SetCuePriority(std::uint32_t value);
    virtual const PriorityType& GetCategoryPriorityType() const;
    virtual void SetCategoryPriorityType(PriorityType value);
    virtual const VoiceBehaviorMode& GetSilentMode() const;
    virtual void SetSilentMode(VoiceBehaviorMode value);
    virtual const double& GetPlaybackRatio() const;
    virtual void SetPlaybackRatio(double value);
    virtual const float& GetComboInterval() const;
    virtual void SetComboInterval(float value);
    virtual const std::int32_t& GetComboLoopBack() const;
    virtual void SetComboLoopBack(std::int32_t value);
    virtual const TrackType& GetTrackType() const;
    virtual void SetTrackType(TrackType value);
    // False here; subclasses override.
    virtual const bool& GetIsSelectorLabelEnabled() const;
    // Empty here; subclasses override.
    virtual const std::string& GetPreviewCueName() const;
    virtual const ScopeType& GetScopeType() const;
    virtual void SetScopeType(ScopeType value);

    const bool& GetSynthEndEnableFlag() const { return synthEndEnableFlag_; }
    void SetSynthEndEnableFlag(bool value) { synthEndEnableFlag_ = value; }
    const std::uint16_t& GetRandomNoRepeatingCount() const { return randomNoRepeatingCount_; }
    void SetRandomNoRepeatingCount(std::uint16_t value) { randomNoRepeatingCount_ = value; }
    const double& GetSynthEndTime() const { return synthEndTime_; }
    void SetSynthEndTime(double value) { synthEndTime_ = value; }
    const std::int32_t& GetTimeLineVScrollValue() const { return timeLineVScrollValue_; }
    void SetTimeLineVScrollValue(std::int32_t value) { timeLineVScrollValue_ = value; }
    const double& GetTimeLineHScrollPosition() const { return timeLineHScrollPosition_; }
    void SetTimeLineHScrollPosition(double value) { timeLineHScrollPosition_ = value; }
    const double& GetExpansion() const { return expansion_; }
    void SetExpansion(double value) { expansion_ = value; }
    const double& GetTrackHeightId() const { return trackHeightId_; }
    void SetTrackHeightId(double value) { trackHeightId_ = value; }

    // True when a direct child is exactly a TwEmBlock (subclasses of it and grandchildren do not
    // count); recomputed on every call. Any thread over an unchanging tree.
    const bool& GetIsBlockUseCue() const;
    // How the switch reference and the sequence type combine, for the cue-sheet build: 0 without a
    // switch reference; for a game variable 2 when the type is SynthSwitch, else 0; for a selector 3
    // (SynthSwitch), 4 (SynthPolyphonic), 5 (TrackTransition), else 0. Never 1.
    int GetSwitchReferenceKind() const;

private:
    bool synthEndEnableFlag_ = false;
    mutable bool isBlockUseCue_ = false;
    bool ignoreVeskExPlayer_ = false;
    bool playbackLimitEnableFlag_ = false;
    bool isSelectorLabelEnabled_ = false;
    bool canEditColor_ = false;
    std::uint16_t randomNoRepeatingCount_ = 1;
    std::uint32_t cueID_ = 0;
    std::uint32_t playbackLimits_ = 1;
    double synthEndTime_ = 0.0;
    // Nothing computes it; starts at 0 like the other times so that copies never read garbage.
    double sequenceDuration_ = 0.0;
    SynthType synthType_ = SynthType::SynthPolyphonic;
    PlaybackMode playbackMode_ = PlaybackMode::Normal;
    std::string languageName_;
    std::string userData_;
    double delayTimeMS_ = 0.0;
    std::uint32_t registerdEncodedFileSize_ = 0;
    PriorityType cuePriorityType_ = PriorityType::LastPriority;
    std::uint32_t cuePriority_ = 0;
    PriorityType categoryPriorityType_ = PriorityType::LastPriority;
    VoiceBehaviorMode silentMode_ = VoiceBehaviorMode::Off;
    float comboInterval_ = 0.0f;
    std::int32_t comboLoopBack_ = 0;
    std::int32_t timeLineVScrollValue_ = 0;
    TrackType trackType_ = TrackType::Always;
    ScopeType scopeType_ = ScopeType::All;
    double playbackRatio_ = 1.0;
    double timeLineHScrollPosition_ = 0.0;
    double expansion_ = 0.0;
    double trackHeightId_ = 2.0;
    std::string previewCueName_;
};
