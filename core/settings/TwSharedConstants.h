#pragma once

#include <array>
#include <string_view>

// Process-wide constant names and field-key lists that several components share. The SDK
// format-version table lives with the object model's versions (object_model/versions/), the one
// table every reader uses.
namespace Vyrco::Zqv2::VyrTonweave::TwCore::TwSharedConstants {

// Field changes the preview ignores when it decides what an edit means for the running preview.
inline constexpr std::array<std::string_view, 10> PreviewIgnoredFieldKeys = {
    "Expand",  "Height",   "TimeLineHScrollPosition", "TimeLineVScrollValue", "Expansion",
    "TrackHeightId", "Comment", "Timebase", "ObjectColor", "MovieFilePath"};

// Cue fields the preview applies as parameters of a playing cue (the other fields rebuild it).
inline constexpr std::array<std::string_view, 63> PreviewCueParameterFieldKeys = {
    "Volume", "VolumeRnd", "Pitch", "PitchRnd", "PanAngle", "PanAngleRnd", "PanVolume", "PanDistance",
    "PanDistanceRnd", "CenterVolume", "LFEVolume", "BusSendEx0", "BusSendEx1", "BusSendEx2", "BusSendEx3",
    "BusSendEx4", "BusSendEx5", "BusSendEx6", "BusSendEx7", "BusSendExUseFlag0", "BusSendExUseFlag1",
    "BusSendExUseFlag2", "BusSendExUseFlag3", "BusSendExUseFlag4", "BusSendExUseFlag5", "BusSendExUseFlag6",
    "BusSendExUseFlag7", "BiquadType", "BiquadCof", "BiquadCofRnd", "BiquadQ", "BiquadQRnd", "BiquadGain",
    "BandPassLow", "BandPassHi", "EgAttackTimeMs", "EgHoldTimeMs", "EgDecayTimeMs", "EgSustainLevel",
    "EgReleaseTimeMs", "EgAttackCurveType", "EgAttackCurveStrength", "EgDecayCurveType", "EgDecayCurveStrength",
    "EgReleaseCurveType", "EgReleaseCurveStrength", "VoicePriority", "VoicePriorityType", "Pos3dVolume",
    "Pos3dInsideAngle", "Pos3dOutsideAngle", "Pos3dDistanceMin", "Pos3dDistanceMax", "PreDelayTime",
    "PreDelayTimeRnd", "EnableTrackFilterSetting", "MuteFlag", "PlaybackRatio", "BlockTransitionTiming",
    "BlockDivisionNum", "BlockPlaybackLoopNum", "BlockTransitionDestinationType", "PlaybackProbability"};

inline constexpr const char* DebugDemoProjectComponentName = "DebugDemoProjectComponent";
inline constexpr const char* DemoProjectName = "DemoProject";
inline constexpr const char* DemoWorkUnitName = "WorkUnit0";
inline constexpr const char* InGamePreviewFolderName = "/inGamePreview";
inline constexpr const char* PreviewCacheFolderName = "/PreviewCache/";
inline constexpr const char* QuarnPeakCacheName = "VyrQuarnPeakCache";
inline constexpr const char* DefaultBusMapName = "BusMap_Default";
inline constexpr const char* DefaultGameVariableName = "Default";

// Whether key is in a key list.
template <std::size_t N>
constexpr bool ContainsKey(const std::array<std::string_view, N>& keys, std::string_view key) {
    for (std::string_view entry : keys) {
        if (entry == key) {
            return true;
        }
    }
    return false;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore::TwSharedConstants
