#pragma once

#include <cstdint>
#include <string>

#include "object_framework/values/VyrUuid.h"
#include "object_model/classes/base/ITwEmTimebaseParam.h"
#include "object_model/classes/cues/TwEmCueSynth.h"

class TwEmSelector;
class TwEmTriskControl;
class TwEmMIDI;

// The cue: what a game plays by name or id, and the root of a sequence of tracks, regions, actions,
// events and sub-sequences below it. Adds its own time base, the track-transition settings, the 3D
// settings only a cue has (distance and angle controls, randomised source position), a movie file and
// the link to a MIDI file. References (selector, controls, MIDI) are not owned; copies share them.
class TwEmCueSynthCue : public TwEmCueSynth, public ITwEmTimebaseParam {
public:
    using TrackTransitionType = Vyrco::Zqv2::VyrTonweave::TwObjects::TrackTransitionType;
    enum class Random3dShape : std::int32_t {
        None = 0,
        Rectangle = 1,
        Cuboid = 2,
        Circle = 3,
        Cylinder = 4,
        Sphere = 5,
        Free = 6,
        List = 7,
    };

    // A cue's defaults: volume 1, probability 100, pan type 1, 3D angles 1 and distances 0, the first
    // extra bus send on, colour (196, 99, 2, 255), 120 BPM in 4/4 on a millisecond time base, no
    // random 3D shape, nil MIDI file id.
    TwEmCueSynthCue();
    TwEmCueSynthCue(const TwEmCueSynthCue& other);
    TwEmCueSynthCue& operator=(const TwEmCueSynthCue& other);
    ~TwEmCueSynthCue() override;

    VYR_EM_CLASS_IDENTITY(TwEmCueSynthCue)
    // May be deleted, moved, copied and renamed.
    VYR_EM_CLASS_PREDICATES

    // Refuses (1) a distance range that would become inverted: "Pos3dDistanceMax" below the current
    // minimum or "Pos3dDistanceMin" above the current maximum (a NaN never counts as inverted; a value
    // that is not a number is invalid). Other keys: the inherited answer. Never throws.
    int ValidateFieldValue(const std::string& key, const Vyrco::Pelago::Pelago2Variant& value) const override;
    // The cue's own flag: a cue's colour is always editable.
    const bool& GetCanEditColor() const override;
    // The cue's own filter frequency, which nothing writes: always 0 for a cue.
    const float& GetBiquadFreq() const override;

    TwEmSelector* const& GetStartMarkerSelector() const { return startMarkerSelector_; }
    void SetStartMarkerSelector(TwEmSelector* value) { startMarkerSelector_ = value; }
    // Bank index of a MIDI cue (not a field).
    const std::int32_t& GetRefSoundProgramBankIndex() const { return refSoundProgramBankIndex_; }
    void SetRefSoundProgramBankIndex(std::int32_t value) { refSoundProgramBankIndex_ = value; }
    const bool& GetExpandBeatSyncSubTrack() const { return expandBeatSyncSubTrack_; }
    void SetExpandBeatSyncSubTrack(bool value) { expandBeatSyncSubTrack_ = value; }
    const bool& GetRandom3dFollowPosition() const { return random3dFollowPosition_; }
    void SetRandom3dFollowPosition(bool value) { random3dFollowPosition_ = value; }
    TwEmTriskControl* const& GetPos3dDistanceTriskControl() const { return pos3dDistanceTriskControl_; }
    void SetPos3dDistanceTriskControl(TwEmTriskControl* value) { pos3dDistanceTriskControl_ = value; }
    TwEmTriskControl* const& GetPos3dListenerBasedAzimuthAngleTriskControl() const {
        return listenerAzimuthControl_;
    }
    void SetPos3dListenerBasedAzimuthAngleTriskControl(TwEmTriskControl* value) {
        listenerAzimuthControl_ = value;
    }
    TwEmTriskControl* const& GetPos3dSoundSourceBasedAzimuthAngleTriskControl() const {
        return sourceAzimuthControl_;
    }
    void SetPos3dSoundSourceBasedAzimuthAngleTriskControl(TwEmTriskControl* value) {
        sourceAzimuthControl_ = value;
    }
    TwEmTriskControl* const& GetPos3dListenerBasedElevationAngleTriskControl() const {
        return listenerElevationControl_;
    }
    void SetPos3dListenerBasedElevationAngleTriskControl(TwEmTriskControl* value) {
        listenerElevationControl_ = value;
    }
    TwEmTriskControl* const& GetPos3dSoundSourceBasedElevationAngleTriskControl() const {
        return sourceElevationControl_;
    }
    void SetPos3dSoundSourceBasedElevationAngleTriskControl(TwEmTriskControl* value) {
        sourceElevationControl_ = value;
    }
    const TrackTransitionType& GetTrackTransitionType() const { return trackTransitionType_; }
    void SetTrackTransitionType(TrackTransitionType value) { trackTransitionType_ = value; }
    const CurveType& GetMusicTransitionCurveType() const { return musicTransitionCurveType_; }
    void SetMusicTransitionCurveType(CurveType value) { musicTransitionCurveType_ = value; }
    const double& GetMusicTransitionFadeinTime() const { return fadeinTime_; }
    void SetMusicTransitionFadeinTime(double value) { fadeinTime_ = value; }
    const double& GetMusicTransitionFadeoutTime() const { return fadeoutTime_; }
    void SetMusicTransitionFadeoutTime(double value) { fadeoutTime_ = value; }
    const double& GetMusicTransitionFadeinOffset() const { return fadeinOffset_; }
    void SetMusicTransitionFadeinOffset(double value) { fadeinOffset_ = value; }
    const double& GetMusicTransitionFadeoutOffset() const { return fadeoutOffset_; }
    void SetMusicTransitionFadeoutOffset(double value) { fadeoutOffset_ = value; }
    const std::string& GetMovieFilePath() const { return movieFilePath_; }
    void SetMovieFilePath(std::string value) { movieFilePath_ = std::move(value); }
    TwEmMIDI* const& GetLinkMidi() const { return linkMidi_; }
    void SetLinkMidi(TwEmMIDI* value) { linkMidi_ = value; }
    // Id of the MIDI file the cue was made from, for MIDI synchronisation (not a field).
    const Vyrco::vyr_uuid& GetMidiFileId() const { return midiFileId_; }
    void SetMidiFileId(Vyrco::vyr_uuid value) { midiFileId_ = value; }
    const Random3dShape& GetRandom3dShape() const { return random3dShape_; }
    void SetRandom3dShape(Random3dShape value) { random3dShape_ = value; }
    const float& GetRandom3dRectangleLeftRight() const { return rectangleLeftRight_; }
    void SetRandom3dRectangleLeftRight(float value) { rectangleLeftRight_ = value; }
    const float& GetRandom3dRectangleFrontBack() const { return rectangleFrontBack_; }
    void SetRandom3dRectangleFrontBack(float value) { rectangleFrontBack_ = value; }
    const float& GetRandom3dCuboidLeftRight() const { return cuboidLeftRight_; }
    void SetRandom3dCuboidLeftRight(float value) { cuboidLeftRight_ = value; }
    const float& GetRandom3dCuboidFrontBack() const { return cuboidFrontBack_; }
    void SetRandom3dCuboidFrontBack(float value) { cuboidFrontBack_ = value; }
    const float& GetRandom3dCuboidTopBottom() const { return cuboidTopBottom_; }
    void SetRandom3dCuboidTopBottom(float value) { cuboidTopBottom_ = value; }
    const float& GetRandom3dCircleRadius() const { return circleRadius_; }
    void SetRandom3dCircleRadius(float value) { circleRadius_ = value; }
    const float& GetRandom3dCylinderRadius() const { return cylinderRadius_; }
    void SetRandom3dCylinderRadius(float value) { cylinderRadius_ = value; }
    const float& GetRandom3dCylinderTopBottom() const { return cylinderTopBottom_; }
    void SetRandom3dCylinderTopBottom(float value) { cylinderTopBottom_ = value; }
    const float& GetRandom3dSphereRadius() const { return sphereRadius_; }
    void SetRandom3dSphereRadius(float value) { sphereRadius_ = value; }

private:
    TwEmSelector* startMarkerSelector_ = nullptr;
    std::int32_t refSoundProgramBankIndex_ = 0;
    bool expandBeatSyncSubTrack_ = true;
    bool canEditColor_ = true;
    bool random3dFollowPosition_ = false;
    TwEmTriskControl* pos3dDistanceTriskControl_ = nullptr;
    TwEmTriskControl* listenerAzimuthControl_ = nullptr;
    TwEmTriskControl* sourceAzimuthControl_ = nullptr;
    TwEmTriskControl* listenerElevationControl_ = nullptr;
    TwEmTriskControl* sourceElevationControl_ = nullptr;
    float biquadFreq_ = 0.0f;
    TrackTransitionType trackTransitionType_ = static_cast<TrackTransitionType>(0);
    CurveType musicTransitionCurveType_ = static_cast<CurveType>(0);
    double fadeinTime_ = 0.0;
    double fadeoutTime_ = 0.0;
    double fadeinOffset_ = 0.0;
    double fadeoutOffset_ = 0.0;
    std::string movieFilePath_;
    TwEmMIDI* linkMidi_ = nullptr;
    Vyrco::vyr_uuid midiFileId_;
    Random3dShape random3dShape_ = Random3dShape::None;
    float rectangleLeftRight_ = 10.0f;
    float rectangleFrontBack_ = 10.0f;
    float cuboidLeftRight_ = 10.0f;
    float cuboidFrontBack_ = 10.0f;
    float cuboidTopBottom_ = 10.0f;
    float circleRadius_ = 5.0f;
    float cylinderRadius_ = 5.0f;
    float cylinderTopBottom_ = 10.0f;
    float sphereRadius_ = 5.0f;
};
