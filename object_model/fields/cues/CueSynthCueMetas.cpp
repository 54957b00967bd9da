#include "object_model/fields/cues/CueSynthCueMetas.h"

#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/classes/base/ITwEmTimebaseParam.h"
#include "object_model/classes/beatsync/TwEmBeatSync.h"
#include "object_model/classes/blocks/TwEmBlock.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/cues/TwEmCueSynthLink.h"
#include "object_model/classes/events/TwEmEventBase.h"
#include "object_model/classes/parameters/TwEmParamBase.h"
#include "object_model/classes/parameters/TwEmParameterAction.h"
#include "object_model/classes/selectors/TwEmSelector.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthMixerActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthPlayerActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthQuarnActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthSelectorActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthSpatialTracks.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/classes/voices/TwEmCategoryHolder.h"
#include "object_model/classes/voices/TwEmVoiceLimitGroup.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/tracks/MidiTrackMetas.h"
#include "object_model/fields/tracks/SequenceFieldRows.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

using C = TwEmCueSynthCue;
using TwAttributes::TwCreateAttribute;
using namespace SequenceRows;

// The key of each shape is its display text.
constexpr EnumRow kRandom3dShapeRows[] = {
    {0, "None", "None"},     {1, "Rectangle", "Rectangle"}, {2, "Cuboid", "Cuboid"},
    {3, "Circle", "Circle"}, {4, "Cylinder", "Cylinder"},   {5, "Sphere", "Sphere"},
    {6, "Free", "Free"},     {7, "List", "List"},
};

constexpr const char* kLimitFlagTip = "Limits the number of playbacks of this Cue at the same time.";
constexpr const char* kLimitsTip =
    "Maximum number of playbacks of this Cue at the same time (1 - 255).\nUsed only while the Cue Limit Flag "
    "is on. When the limit is reached, the Cue Priority Type decides whether a new playback starts.";
constexpr const char* kCuePriorityTypeTip =
    "Priority type when Cues of the same priority within a Category reach the limit.\n"
    "First Priority: the playing Cue goes on and the new request is ignored.\n"
    "Last Priority: the playing Cue stops and the new one is played.";
constexpr const char* kCuePriorityTip =
    "Playback priority of the Cue within its Category (0 - 255).\nCues of the lowest priority are stopped "
    "when the limit is reached.";
constexpr const char* kCategoryPriorityTypeTip =
    "Priority type when Cues of the same priority reach the limit.\n"
    "First Priority: the playing Cue goes on and the new request is ignored.\n"
    "Last Priority: the playing Cue stops and the new one is played.";
constexpr const char* kVoiceBehaviorTip =
    "Behavior when a voice becomes virtual or physical.\n"
    "Normal: nothing changes.\n"
    "Voice Stop: the voice stops at volume 0.\n"
    "Virtual Voice: stops at volume 0 and resumes from the elapsed time.\n"
    "Virtual Voice Retrigger: stops at volume 0 and restarts from the beginning.";
constexpr const char* kProbabilityTip =
    "Probability that the Cue is played when requested (0 - 100 [%]).\n100: always played. 50: played at "
    "half "
    "of the requests.";
constexpr const char* kPanTypeTip =
    "How the voices that play the Waveform Regions of the Cue are placed.\n"
    "Pan: by pan.\n"
    "3D Positioning: by 3D positioning.\n"
    "Auto: by 3D positioning when the program gives the sound source a position, by pan otherwise.";
constexpr const char* kInsideAngleTip =
    "Inside angle of 3D positioning (0 - 360 degrees as 0.00 - 1.00).\nNo attenuation inside it, linear "
    "attenuation from it to the outside angle.";
constexpr const char* kOutsideAngleTip =
    "Outside angle of 3D positioning (0 - 360 degrees as 0.00 - 1.00).\nBeyond it the sound is fully "
    "attenuated.";
constexpr const char* kDistanceMinTip =
    "Distance at which the distance attenuation begins [m].\nThe runtime can use another unit.";
constexpr const char* kDistanceMaxTip =
    "Distance at which the distance attenuation ends [m].\nThe runtime can use another unit.";
constexpr const char* kDopplerTip =
    "3D Positioning Doppler Scaling (0.00 - 100.00).\n0.00: no Doppler effect. 1.00: normal. Above 1.00: "
    "emphasized.";
constexpr const char* kDistanceTriskTip =
    "TRISK control that moves the distance between sound source and listener.\n0.00 - 1.00 spans the min to "
    "the max attenuation distance.";
constexpr const char* kListenerAzimuthTip =
    "TRISK control that moves the azimuth angle of the sound source seen from the listener.\n0.00 - 1.00 "
    "spans -180 to 180 degrees.";
constexpr const char* kSourceAzimuthTip =
    "TRISK control that moves the azimuth angle of the listener seen from the sound source.\n0.00 - 1.00 "
    "spans -180 to 180 degrees.";
constexpr const char* kListenerElevationTip =
    "TRISK control that moves the elevation angle of the sound source seen from the listener.\n0.00 - 1.00 "
    "spans -90 to 90 degrees.";
constexpr const char* kSourceElevationTip =
    "TRISK control that moves the elevation angle of the listener seen from the sound source.\n0.00 - 1.00 "
    "spans -90 to 90 degrees.";
constexpr const char* kTransitionTypeTip =
    "Transition type of \"Track Transition by Selector\".\nLegato: the beat is kept.\nDa Capo: playback goes "
    "back and then transitions.";
constexpr const char* kComboIntervalTip =
    "For a Cue of the type \"Combo Sequential\" (0 - 100000 [msec]).\nA play request within this interval "
    "from the previous one advances the sequence; a later one sets it back to the first track.";
constexpr const char* kComboLoopBackTip =
    "For a Cue of the type \"Combo Sequential\" (0 - 65535).\nNumber of tracks that playback goes back after "
    "the last track.";
constexpr const char* kFollowTip =
    "When on, a randomly placed 3D sound source follows the position of the root 3D sound source.";
constexpr const char* kNoRepeatTip =
    "Number of the most recently played tracks that random play leaves out.\nExample: with 3 and the recent "
    "tracks [2, 4, 7, 3], the tracks 4, 7 and 3 are left out of the next drawing.";

// A stored row whose accessors are handed over at run time: the cue's own non-virtual pairs.
template <class G, class S>
Reflection::Field Passed(const ClassMetaBuilder& meta, const char* key, G getter, S setter, const Shown& row) {
    return Row(key, getter, setter, kStored, ShownAttributes(meta, row));
}

// The random spread of the 3D source: a size of one shape, in the 3D positioning category.
template <class G, class S>
Reflection::Field ShapeSize(const ClassMetaBuilder& meta, const char* key, G getter, S setter, int32_t order,
                const char* name, const char* tip) {
    return Passed(meta, key, getter, setter,
                  {InspectorCategory::Positioning3D, order, 120, Preset::Pos3dDistance, name, tip});
}

void AddCueLevelFields(ClassMetaBuilder& meta) {
    const ClassMetaBuilder& m = meta;
    meta.AddField(VolumeField<C>(m, "Cue Volume (0.00 - 5.00)"));
    meta.AddField(Stored<&C::GetPlaybackLimitEnableFlag, &C::SetPlaybackLimitEnableFlag>(
        m, "PlaybackLimitEnableFlag",
        {InspectorCategory::Priority, 121, 100, Preset::EnableDisable, "Cue Limit Flag", kLimitFlagTip}));
    meta.AddField(Stored<&C::GetPlaybackLimits, &C::SetPlaybackLimits>(
        m, "PlaybackLimits",
        {InspectorCategory::Priority, 122, 90, Preset::Int_1_8bit, "Cue Limits", kLimitsTip}));
    meta.AddField(Stored<&C::GetCuePriorityType, &C::SetCuePriorityType>(
        m, "CuePriorityType",
        {InspectorCategory::Priority, 123, 160, Preset::Enum, "Cue Priority Type", kCuePriorityTypeTip}));
    meta.AddField(Stored<&C::GetCuePriority, &C::SetCuePriority>(
        m, "CuePriority",
        {InspectorCategory::Priority, 124, 140, Preset::Int_0_255, "Category Cue Priority Level",
         kCuePriorityTip}));
    meta.AddField(Stored<&C::GetCategoryPriorityType, &C::SetCategoryPriorityType>(
        m, "CategoryPriorityType",
        {InspectorCategory::Priority, 125, 160, Preset::Enum, "Category Cue Priority Type",
         kCategoryPriorityTypeTip}));
    meta.AddField(Stored<&C::GetSilentMode, &C::SetSilentMode>(
        m, "SilentMode",
        {InspectorCategory::Cue, 127, 140, Preset::Enum, "Voice Behavior", kVoiceBehaviorTip}));
    meta.AddField(PlaybackProbabilityField<C>(m, kProbabilityTip));
    // "Default" (0) is not offered for a cue, though a stored 0 still reads back.
    meta.AddField(
        Row<&C::GetPanType, &C::SetPanType>("PanType", kStored,
                                            m.Attrs()
                                                .Category(InspectorCategory::PanType)
                                                .Display(1210, 100, Preset::Enum, "Pan Type", kPanTypeTip)
                                                .With(new TwAttributes::TwEnumDisplayAttribute(0, {0}))));
    meta.AddField(Stored<&C::GetPos3dInsideAngle, &C::SetPos3dInsideAngle>(
        m, "Pos3dInsideAngle",
        {InspectorCategory::Positioning3D, 1222, 120, Preset::Float_0_1, "3D Positioning Inside Angle",
         kInsideAngleTip}));
    meta.AddField(Stored<&C::GetPos3dOutsideAngle, &C::SetPos3dOutsideAngle>(
        m, "Pos3dOutsideAngle",
        {InspectorCategory::Positioning3D, 1223, 120, Preset::Float_0_1, "3D Positioning Outside Angle",
         kOutsideAngleTip}));
    meta.AddField(Stored<&C::GetPos3dDistanceMin, &C::SetPos3dDistanceMin>(
        m, "Pos3dDistanceMin",
        {InspectorCategory::Positioning3D, 1224, 150, Preset::Pos3dDistance,
         "Min Distance of 3D Positioning Attenuation", kDistanceMinTip}));
    meta.AddField(Stored<&C::GetPos3dDistanceMax, &C::SetPos3dDistanceMax>(
        m, "Pos3dDistanceMax",
        {InspectorCategory::Positioning3D, 1225, 150, Preset::Pos3dDistance,
         "Max Distance of 3D Positioning Attenuation", kDistanceMaxTip}));
    meta.AddField(Stored<&C::GetPos3dDopplerCoefficient, &C::SetPos3dDopplerCoefficient>(
        m, "Pos3dDopplerCoefficient",
        {InspectorCategory::Positioning3D, 1226, 150, Preset::Float_0_100, "3D Positioning Doppler Scaling",
         kDopplerTip}));
    meta.AddField(Stored<&C::GetPos3dDistanceTriskControl, &C::SetPos3dDistanceTriskControl>(
        m, "Pos3dDistanceTriskControl",
        {InspectorCategory::Positioning3D, 1227, 150, Preset::TriskControl, "Distance TRISK Control",
         kDistanceTriskTip}));
    meta.AddField(Stored<&C::GetPos3dListenerBasedAzimuthAngleTriskControl,
                         &C::SetPos3dListenerBasedAzimuthAngleTriskControl>(
        m, "Pos3dListenerBasedAzimuthAngleTriskControl",
        {InspectorCategory::Positioning3D, 1228, 150, Preset::TriskControl,
         "Listener Azimuth Angle TRISK Control", kListenerAzimuthTip}));
    meta.AddField(Stored<&C::GetPos3dSoundSourceBasedAzimuthAngleTriskControl,
                         &C::SetPos3dSoundSourceBasedAzimuthAngleTriskControl>(
        m, "Pos3dSoundSourceBasedAzimuthAngleTriskControl",
        {InspectorCategory::Positioning3D, 1229, 150, Preset::TriskControl,
         "Sound Source Azimuth Angle TRISK Control", kSourceAzimuthTip}));
    meta.AddField(Stored<&C::GetPos3dListenerBasedElevationAngleTriskControl,
                         &C::SetPos3dListenerBasedElevationAngleTriskControl>(
        m, "Pos3dListenerBasedElevationAngleTriskControl",
        {InspectorCategory::Positioning3D, 1230, 150, Preset::TriskControl,
         "Listener Elevation Angle TRISK Control", kListenerElevationTip}));
    meta.AddField(Stored<&C::GetPos3dSoundSourceBasedElevationAngleTriskControl,
                         &C::SetPos3dSoundSourceBasedElevationAngleTriskControl>(
        m, "Pos3dSoundSourceBasedElevationAngleTriskControl",
        {InspectorCategory::Positioning3D, 1231, 150, Preset::TriskControl,
         "Sound Source Elevation Angle TRISK Control", kSourceElevationTip}));
    meta.AddField(Stored<&C::GetTrackTransitionType, &C::SetTrackTransitionType>(
        m, "TrackTransitionType",
        {InspectorCategory::TrackTransition, 111, 120, Preset::Enum, "Transition Type", kTransitionTypeTip}));
    meta.AddField(Stored<&C::GetMusicTransitionCurveType, &C::SetMusicTransitionCurveType>(
        m, "MusicTransitionCurveType",
        {InspectorCategory::TrackTransition, 112, 120, Preset::Enum, "Transition Fading Curve Type",
         "Fading curve type of \"Track Transition by Selector\""}));
    meta.AddField(Stored<&C::GetMusicTransitionFadeinTime, &C::SetMusicTransitionFadeinTime>(
        m, "MusicTransitionFadeinTime",
        {InspectorCategory::TrackTransition, 113, 120, Preset::TimeMs60000, "Transition Fade-in Time",
         "Fade-in time of \"Track Transition by Selector\" (0 - 60000 [msec])"}));
    meta.AddField(Stored<&C::GetMusicTransitionFadeoutTime, &C::SetMusicTransitionFadeoutTime>(
        m, "MusicTransitionFadeoutTime",
        {InspectorCategory::TrackTransition, 114, 120, Preset::TimeMs60000, "Transition Fade-out Time",
         "Fade-out time of \"Track Transition by Selector\" (0 - 60000 [msec])"}));
    meta.AddField(Stored<&C::GetMusicTransitionFadeinOffset, &C::SetMusicTransitionFadeinOffset>(
        m, "MusicTransitionFadeinOffset",
        {InspectorCategory::TrackTransition, 115, 120, Preset::TimeMsPm30000,
         "Transition Fade-in Offset Time", "Offset of the start of the fade-in (-30000 - 30000 [msec])"}));
    meta.AddField(Stored<&C::GetMusicTransitionFadeoutOffset, &C::SetMusicTransitionFadeoutOffset>(
        m, "MusicTransitionFadeoutOffset",
        {InspectorCategory::TrackTransition, 116, 120, Preset::TimeMsPm30000,
         "Transition Fade-out Offset Time", "Offset of the start of the fade-out (-30000 - 30000 [msec])"}));
    meta.AddField(Stored<&C::GetMovieFilePath, &C::SetMovieFilePath>(
        m, "MovieFilePath", {1001, 150, Preset::None, "MovieFilePath", "MovieFilePath"}));
    AddStoredTimebaseFields(meta);
}

// The sequence- and track-level values of the bases that a cue neither stores nor shows.
void AddUnkeptFields(ClassMetaBuilder& meta) {
    const ClassMetaBuilder& m = meta;
    meta.AddField(Unshown<&C::GetDelayTimeMS, &C::SetDelayTimeMS>(m, "DelayTimeMS", 101, 120));
    meta.AddField(Unshown<&C::GetPreDelayTime, &C::SetPreDelayTime>(m, "PreDelayTime", 1201, 100));
    meta.AddField(Unshown<&C::GetPreDelayTimeRnd, &C::SetPreDelayTimeRnd>(m, "PreDelayTimeRnd", 1202, 150));
    meta.AddField(Bare<&C::GetEnableTrackFilterSetting, &C::SetEnableTrackFilterSetting>(
        "EnableTrackFilterSetting", kUnstoredOmitAtDefault));
    meta.AddField(Unshown<&C::GetLanguageName, &C::SetLanguageName>(m, "LanguageName", 104, 120));
    // The cutoff frequency is the cue's own override: a value no field writes.
    AddUnkeptFilterFields<C>(meta);
    AddUnshownVoicePriorityFields<C>(meta);
    meta.AddField(Unshown<&C::GetTrackType, &C::SetTrackType>(m, "TrackType", 1120, 120));
    meta.AddField(Unshown<&C::GetRandomWeight, &C::SetRandomWeight>(m, "RandomWeight", 1100, 70));
    meta.AddField(Unshown<&C::GetSwitchRange, &C::SetSwitchRange>(m, "SwitchRange", 1102, 80));
    meta.AddField(Unshown<&C::GetSelectorLabel, &C::SetSelectorLabel>(m, "SelectorLabel", 1103, 70));
    meta.AddField(
        Unshown<&C::GetAutoRepeatInterval, &C::SetAutoRepeatInterval>(m, "AutoRepeatInterval", 1132, 110));
    meta.AddField(Unshown<&C::GetAutoRepeatNum, &C::SetAutoRepeatNum>(m, "AutoRepeatNum", 1133, 110));
    meta.AddField(
        Unshown<&C::GetPlaybackTimingRnd, &C::SetPlaybackTimingRnd>(m, "PlaybackTimingRnd", 1131, 120));
    meta.AddField(Bare<&C::GetScopeType, &C::SetScopeType>("ScopeType", kUnstoredOmitAtDefault));
    meta.AddField(Unshown<&C::GetFixedAngleZeroWithinMinDistance, &C::SetFixedAngleZeroWithinMinDistance>(
        m, "FixedAngleZeroWithinMinDistance", 1230, 150));
    meta.AddField(Reflection::make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor", {}));
}

void AddPlaybackFields(ClassMetaBuilder& meta) {
    const ClassMetaBuilder& m = meta;
    AddShownComboFields(meta, kComboIntervalTip, kComboLoopBackTip);
    meta.AddField(Passed(
        m, "StartMarkerSelector", &C::GetStartMarkerSelector, &C::SetStartMarkerSelector,
        {InspectorCategory::SpecialPlayback, 1112, 90, Preset::TwEmSelector, "StartMarker Selector", ""}));
    meta.AddField(
        Row("ExpandBeatSyncSubTrack", &C::GetExpandBeatSyncSubTrack, &C::SetExpandBeatSyncSubTrack, kStored));
    meta.AddField(Passed(m, "Random3dShape", &C::GetRandom3dShape, &C::SetRandom3dShape,
                         {InspectorCategory::Positioning3D, 1301, 120, Preset::Enum, "Random 3d Shape",
                          "Shape of 3d source position randomization"}));
    meta.AddField(ShapeSize(m, "Random3dRectangleLeftRight", &C::GetRandom3dRectangleLeftRight,
                            &C::SetRandom3dRectangleLeftRight, 1302,
                            "[Rectangle] Random width of left and right",
                            "[Rectangle] Random width of left and right of 3D source position"));
    meta.AddField(ShapeSize(m, "Random3dRectangleFrontBack", &C::GetRandom3dRectangleFrontBack,
                            &C::SetRandom3dRectangleFrontBack, 1303,
                            "[Rectangle] Random width of front and back",
                            "[Rectangle] Random width of front and back of 3D source position"));
    meta.AddField(ShapeSize(m, "Random3dCuboidLeftRight", &C::GetRandom3dCuboidLeftRight,
                            &C::SetRandom3dCuboidLeftRight, 1304, "[Cuboid] Random width of left and right",
                            "[Cuboid] Random width of left and right of 3D source position"));
    meta.AddField(ShapeSize(m, "Random3dCuboidFrontBack", &C::GetRandom3dCuboidFrontBack,
                            &C::SetRandom3dCuboidFrontBack, 1305, "[Cuboid] Random width of front and back",
                            "[Cuboid] Random width of front and back of 3D source position"));
    meta.AddField(ShapeSize(m, "Random3dCuboidTopBottom", &C::GetRandom3dCuboidTopBottom,
                            &C::SetRandom3dCuboidTopBottom, 1306, "[Cuboid] Random width of top and bottom",
                            "[Cuboid] Random width of top and bottom of 3D source position"));
    meta.AddField(ShapeSize(m, "Random3dCircleRadius", &C::GetRandom3dCircleRadius,
                            &C::SetRandom3dCircleRadius, 1307, "[Circle] Random radius",
                            "[Circle] Random radius of 3D source position"));
    meta.AddField(ShapeSize(m, "Random3dCylinderRadius", &C::GetRandom3dCylinderRadius,
                            &C::SetRandom3dCylinderRadius, 1308, "[Cylinder] Random radius",
                            "[Cylinder] Random radius of 3D source position"));
    meta.AddField(ShapeSize(m, "Random3dCylinderTopBottom", &C::GetRandom3dCylinderTopBottom,
                            &C::SetRandom3dCylinderTopBottom, 1309,
                            "[Cylinder] Random width of top and bottom",
                            "[Cylinder] Random width of top and bottom of 3D source position"));
    meta.AddField(ShapeSize(m, "Random3dSphereRadius", &C::GetRandom3dSphereRadius,
                            &C::SetRandom3dSphereRadius, 1310, "[Sphere] Random radius",
                            "[Sphere] Random radius of 3D source position"));
    meta.AddField(Passed(m, "Random3dFollowPosition", &C::GetRandom3dFollowPosition,
                         &C::SetRandom3dFollowPosition,
                         {InspectorCategory::Positioning3D, 1311, 120, Preset::OnOff,
                          "Follow root 3d source position", kFollowTip}));
    // The cue synth's own pair, called on the cue through its cue-synth part.
    AddNoRepeatCountField(meta, kNoRepeatTip);
}

// A create-menu entry offered in components of mask `mask`, enabled and shown.
Attribute* Entry(const ClassMetaBuilder& meta, const TypeKey& child, const char* text, int32_t mask) {
    return TwCreateAttribute::Plain(child, meta.Context().Tr(text), mask, true, true);
}

// Entries whose menu texts are shared with other menus and translated in the plain context.
Attribute* PlainContextEntry(const TypeKey& child, const char* text) {
    return TwCreateAttribute::Plain(child, MetaContext::Plain().Tr(text), 1, true, true);
}

void AddClassAttributes(ClassMetaBuilder& meta) {
    constexpr int32_t kTrackMenus = 10;
    meta.AddClassAttribute(meta.DisplayText("Cue"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 105, 100, "Cue"));
    meta.AddClassAttribute(ClassAttr::DragDrop(13));
    meta.AddClassAttribute(ClassAttr::ListDisplay({C::StaticType()}));
    meta.AddClassAttribute(Entry(meta, TwEmCueSynthTrack::StaticType(), "Create Track", kTrackMenus));
    meta.AddClassAttribute(
        Entry(meta, TwEmCueSynthActionTrack::StaticType(), "Create Action Track", kTrackMenus));
    meta.AddClassAttribute(
        Entry(meta, TwEmCueSynthPlayerActionTrack::StaticType(), "Create Player Action Track", kTrackMenus));
    meta.AddClassAttribute(Entry(meta, TwEmCueSynthSelectorActionTrack::StaticType(),
                                 "Create Selector Action Track", kTrackMenus));
    meta.AddClassAttribute(
        Entry(meta, TwEmCueSynthMixerActionTrack::StaticType(), "Create Mixer Action Track", kTrackMenus));
    meta.AddClassAttribute(
        Entry(meta, TwEmCueSynthAmbisonicsTrack::StaticType(), "Create Ambisonics Track", kTrackMenus));
    meta.AddClassAttribute(
        Entry(meta, TwEmCueSynthOBATrack::StaticType(), "Create ObjectBased-Audio Track", kTrackMenus));
    // Offered only where the haptics plug-in is present.
    meta.AddClassAttribute(TwCreateAttribute::Feature(TwEmCueSynthQuarnActionTrack::StaticType(),
                                                      meta.Context().Tr("Create Quarn Track"), kTrackMenus,
                                                      "VyrQuarn", true, true));
    meta.AddClassAttribute(Entry(meta, TwEmBeatSync::StaticType(), "Create BeatSyncTrack", 1));
    meta.AddClassAttribute(TwCreateAttribute::Parameter(
        TwEmTrisk::StaticType(), meta.Context().Tr("Create TRISK..."), 1, kTrackMenus, true, true));
    meta.AddClassAttribute(Entry(meta, TwEmBlock::StaticType(), "Create Block", 1));
    meta.AddClassAttribute(Entry(meta, TwEmEventBase::StaticType(), "Create Marker...", 26));
    // A cue holds one parameter palette at most.
    meta.AddClassAttribute(TwCreateAttribute::Limited(
        TwEmParamPallet::StaticType(), meta.Context().Tr("Create Param Palette"), 1, 1, true, true));
    meta.AddClassAttribute(
        PlainContextEntry(TwEmParameterAction::StaticType(), "Create Parameter-triggered Action"));
    meta.AddClassAttribute(PlainContextEntry(TwEmStopAction::StaticType(), "Create Stop Action"));

    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmCueSynthActionTrack::StaticType(), false, {"TargetObject"}, 3, 0));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(64, TwEmCueSynthLink::StaticType(), false, {"LinkCueSynth"}, 2, 0));
    meta.AddClassAttribute(ClassAttr::LinkedField(64, TwEmParameterAction::StaticType(), false,
                                                  {"ParameterActionTarget"}, 3, 0));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(64, TwEmStopAction::StaticType(), false, {"StopActionTarget"}, 3, 0));

    // Special Playback and Track Transition are listed twice; the views get both copies.
    AddClassCategories(
        meta,
        {InspectorCategory::TrackTransition, InspectorCategory::Priority, InspectorCategory::BusSend,
         InspectorCategory::Cue, InspectorCategory::SelectorLabel, InspectorCategory::SpecialPlayback,
         InspectorCategory::Build, InspectorCategory::ID, InspectorCategory::Volume, InspectorCategory::Pitch,
         InspectorCategory::Pan51, InspectorCategory::PanType, InspectorCategory::Positioning3D,
         InspectorCategory::Mix, InspectorCategory::SpecialPlayback, InspectorCategory::TrackTransition});
}

}  // namespace

void RegisterMetaTwEmCueSynthCue() {
    auto meta = BeginEmClassMeta<C>("TwEmCueSynthCue");
    RegisterClassEnum<C::Random3dShape>(kRandom3dShapeRows, meta.Context());
    AddCueLevelFields(meta);
    AddUnkeptFields(meta);
    AddPlaybackFields(meta);
    // The MIDI cue's link to its MIDI material lives in this one record too: a second record of the
    // class would be dropped whole and a MIDI cue would lose its MIDI file on save.
    AddCueSynthCueMidiFields(meta);
    AddBases(meta,
             {TwEmCueSynth::StaticType(), TwEmVoiceParam::StaticType(), TwEmCategoryHolder::StaticType(),
              TwEmBase::StaticType(), ITwEmBusMapReferenceObject::StaticType(), ITwEmTom::StaticType(),
              ITwEmColor::StaticType(), ITwEmOmitable::StaticType(), ITwEmLinkObjectState::StaticType(),
              ITwEmTimebaseParam::StaticType()});
    AddClassAttributes(meta);
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
