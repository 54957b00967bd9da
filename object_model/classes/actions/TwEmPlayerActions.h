#pragma once

#include <cstdint>
#include <string>

#include "object_model/classes/actions/TwEmActionBase.h"

// The actions that mute a track of the target, pause, stop or resume the target, or fade its player.
// Threads: objects belong to the thread that edits the tree (no locks).

// Mutes or unmutes one track of the action track's target.
class TwEmActionMute : public TwEmActionBase {
public:
    enum class MuteState : int32_t {
        Mute = 0,
        UnMute = 1,
    };

    // Kind Mute, brown, track 0, mute, no fade.
    TwEmActionMute();
    TwEmActionMute(const TwEmActionMute& other);
    TwEmActionMute& operator=(const TwEmActionMute& other);
    ~TwEmActionMute() override;

    VYR_EM_CLASS_IDENTITY(TwEmActionMute)

    // 0-based position among the children of the target that are exactly TwEmCueSynthTrack.
    const int32_t& GetTrackIndex() const { return trackIndex_; }
    void SetTrackIndex(int32_t index) { trackIndex_ = index; }
    // "TrackName" (read-only): the name of the track at TrackIndex, computed on every call and kept in
    // the member; empty when the parent is no action track, the track has no target, or no track sits
    // at the index. The reference stays valid until the next call.
    const std::string& GetTrackName() const;
    const MuteState& GetMuteEventType() const { return muteEventType_; }
    void SetMuteEventType(MuteState state) { muteEventType_ = state; }
    // Milliseconds.
    const float& GetFadeTime() const { return fadeTime_; }
    void SetFadeTime(float time) { fadeTime_ = time; }

private:
    int32_t trackIndex_ = 0;
    mutable std::string trackName_;
    MuteState muteEventType_ = MuteState::Mute;
    float fadeTime_ = 0.0f;
};

// The three target actions with a fade time in whole milliseconds.
#define VYR_DECLARE_FADE_ACTION(ClassName)                       \
    class ClassName : public TwEmActionBase {                    \
    public:                                                      \
        ClassName();                                             \
        ClassName(const ClassName& other);                       \
        ClassName& operator=(const ClassName& other);            \
        ~ClassName() override;                                   \
        VYR_EM_CLASS_IDENTITY(ClassName)                         \
        const int32_t& GetFadeTime() const { return fadeTime_; } \
        void SetFadeTime(int32_t time) { fadeTime_ = time; }     \
                                                                 \
    private:                                                     \
        int32_t fadeTime_ = 0;                                   \
    };

// Pauses the target (kind Pause, royal blue).
VYR_DECLARE_FADE_ACTION(TwEmActionPause)
// Stops the target (kind Stop, forest green).
VYR_DECLARE_FADE_ACTION(TwEmActionStop)
// Resumes the target (kind Resume, royal blue).
VYR_DECLARE_FADE_ACTION(TwEmActionResume)

#undef VYR_DECLARE_FADE_ACTION

// Fades the target's player (kind PlayerFader, black).
class TwEmActionPlayerFader : public TwEmPlayerActionBase {
public:
    using CurveType = Vyrco::Zqv2::VyrTonweave::TwObjects::CurveType;

    // Linear, both fade times 0.0.
    TwEmActionPlayerFader();
    TwEmActionPlayerFader(const TwEmActionPlayerFader& other);
    TwEmActionPlayerFader& operator=(const TwEmActionPlayerFader& other);
    ~TwEmActionPlayerFader() override;

    VYR_EM_CLASS_IDENTITY(TwEmActionPlayerFader)

    const CurveType& GetCurveType() const { return curveType_; }
    void SetCurveType(CurveType type) { curveType_ = type; }
    // Milliseconds.
    const double& GetFadeinTime() const { return fadeinTime_; }
    void SetFadeinTime(double time) { fadeinTime_ = time; }
    const double& GetFadeoutTime() const { return fadeoutTime_; }
    void SetFadeoutTime(double time) { fadeoutTime_ = time; }
    // "MusicTransitionFadeinTime": another key for the fade-in time (no value of its own).
    const double& GetMusicTransitionFadeinTime() const { return fadeinTime_; }
    void SetMusicTransitionFadeinTime(double time) { fadeinTime_ = time; }

private:
    CurveType curveType_ = CurveType::Linear;
    double fadeinTime_ = 0.0;
    double fadeoutTime_ = 0.0;
};
