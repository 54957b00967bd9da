#include "object_model/fields/tracks/CueSynthTrackMetas.h"

#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/cues/TwEmCueSynthExternalSynthLink.h"
#include "object_model/classes/cues/TwEmCueSynthSubSynth.h"
#include "object_model/classes/outputs/TwEmOutputPort.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/classes/switches/TwEmTrackTransitionPattern.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrack.h"
#include "object_model/classes/tracks/TwEmCueSynthSpatialTracks.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"
#include "object_model/classes/trisk/TwEmTrisk.h"
#include "object_model/classes/voices/TwEmVoiceLimitGroup.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/cues/CueCreateMenuEntries.h"
#include "object_model/fields/tracks/SequenceFieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

using C = TwEmCueSynthTrack;
using V = TwEmVoiceParam;
using namespace SequenceRows;

constexpr const char* kOutputDeviceCategoryTip =
    "Category of the output device.\nAny category other than \"Universal\" limits the buses the track can "
    "send to.";
constexpr const char* kPlaybackProbabilityTip =
    "Probability that the track is played (0 - 100 [%])\n100: the track is played every time.\n50: the track "
    "is played half of the times.";
constexpr const char* kTrackBpmTip =
    "Tempo of the track in BPM (0.00 - 1000.00), used by a cue of the type \"Track Transition by "
    "Selector\".\nAt 0.00 the beat sync information is used.";
constexpr const char* kMonoTip =
    "Track Mono Flag: On (Mono) / Off (Poly)\n"
    "Mono: a new note stops the waveform that is playing.\n"
    "Poly: several waveforms play at the same time.";
constexpr const char* kLanguageTip =
    "The track goes into the data built for the language set here.\nLeft empty, the data of every language "
    "is built.";
constexpr const char* kBiquadGainTip =
    "Biquad Gain (0.00 - 5.00)\nUsed only by the LowShelf, HiShelf and Peaking types.";

void AddFields(ClassMetaBuilder& meta) {
    const ClassMetaBuilder& m = meta;
    meta.AddField(ShownReadOnly<&C::GetSynthType>(
        m, "SynthType", {102, 60, Preset::None, "Sequence Type", "Type of sequence."}));
    meta.AddField(VolumeField<C>(m, "Track Volume (0.00 - 5.00)"));
    // The track's own, non-virtual pair, handed over at run time. The list of choices leaves out the
    // "Default" member (-1).
    meta.AddField(
        Row("OutputDeviceCategory", &C::GetOutputDeviceCategory, &C::SetOutputDeviceCategory, kStored,
            m.Attrs()
                .Category(InspectorCategory::Build)
                .Display(1002, 160, Preset::Enum, "Output Device Category", kOutputDeviceCategoryTip)
                .With(new TwAttributes::TwEnumDisplayAttribute(0, {-1}))));
    meta.AddField(PlaybackProbabilityField<C>(m, kPlaybackProbabilityTip));
    meta.AddField(Bare<&V::GetCenterVolume, &V::SetCenterVolume>("CenterVolume", kStored));
    meta.AddField(Bare<&V::GetLFEVolume, &V::SetLFEVolume>("LFEVolume", kStored));
    meta.AddField(Bare<&C::GetSwitchRange, &C::SetSwitchRange>("SwitchRange", kStored));
    meta.AddField(Stored<&C::GetTrackTransitionBpm, &C::SetTrackTransitionBpm>(
        m, "TrackTransitionBpm",
        {InspectorCategory::TrackTransition, 117, 120, Preset::Float_0_1000, "Track BPM", kTrackBpmTip}));
    // Written even at the default colour.
    meta.AddField(
        Row<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>("ObjectColor", kStoredAlways));
    meta.AddField(Reflection::make_accessor_field_getter<&ITwEmColor::GetCanEditColor>("CanEditColor", {}));
    // Settable, but a track's id is never written: the cue carries the id.
    meta.AddField(
        Stored<&C::GetCueID, &C::SetCueID>(m, "CueID", {101, 120, Preset::None, "", ""}, kUnstored));
    meta.AddField(Stored<&C::GetUserData, &C::SetUserData>(m, "UserData", {111, 121, Preset::None, "", ""}));
    meta.AddField(Unshown<&C::GetPlaybackRatio, &C::SetPlaybackRatio>(m, "PlaybackRatio", 127, 72));
    meta.AddField(Unshown<&C::GetCategoryObjects, &C::SetCategoryObjects>(m, "CategoryObjects", 102, 120));
    meta.AddField(Unshown<&C::GetDelayTimeMS, &C::SetDelayTimeMS>(m, "DelayTimeMS", 101, 120));
    meta.AddField(Unshown<&C::GetPreDelayTime, &C::SetPreDelayTime>(m, "PreDelayTime", 1201, 100));
    meta.AddField(Unshown<&C::GetPreDelayTimeRnd, &C::SetPreDelayTimeRnd>(m, "PreDelayTimeRnd", 1202, 150));
    meta.AddField(Bare<&C::GetEnableTrackFilterSetting, &C::SetEnableTrackFilterSetting>(
        "EnableTrackFilterSetting", kUnstoredOmitAtDefault));
    AddUnshownVoicePriorityFields<C>(meta);
    meta.AddField(Unshown<&C::GetFixedAngleZeroWithinMinDistance, &C::SetFixedAngleZeroWithinMinDistance>(
        m, "FixedAngleZeroWithinMinDistance", 1230, 150));
    meta.AddField(
        Unshown<&C::GetAutoRepeatInterval, &C::SetAutoRepeatInterval>(m, "AutoRepeatInterval", 1132, 110));
    meta.AddField(Unshown<&C::GetAutoRepeatNum, &C::SetAutoRepeatNum>(m, "AutoRepeatNum", 1133, 110));
    meta.AddField(
        Unshown<&C::GetPlaybackTimingRnd, &C::SetPlaybackTimingRnd>(m, "PlaybackTimingRnd", 1131, 120));
    meta.AddField(Unshown<&C::GetSwitchVariable, &C::SetSwitchVariable>(m, "SwitchVariable", 1101, 70));
    meta.AddField(Unshown<&C::GetDefaultSelectorLabel, &C::SetDefaultSelectorLabel>(m, "DefaultSelectorLabel",
                                                                                    1104, 70));
    AddUnkeptComboFields<C>(meta);
    AddUnshownPlaybackModeFields<C>(meta);
    AddUnshownProhibitionTimeField<C>(meta);
    meta.AddField(Stored<&C::GetOutputPort, &C::SetOutputPort>(
        m, "OutputPort",
        {InspectorCategory::Track, 101, 120, Preset::TwEmOutputPort, "Output Port",
         "Output Port setting to be applied to track"}));
    meta.AddField(Stored<&V::GetTrackMonoFlag, &V::SetTrackMonoFlag>(
        m, "TrackMonoFlag",
        {InspectorCategory::Track, 1050, 100, Preset::MonoPoly, "Track Mono Flag", kMonoTip}));
    meta.AddField(Stored<&TwEmCueSynth::GetLanguageName, &TwEmCueSynth::SetLanguageName>(
        m, "LanguageName",
        {InspectorCategory::Track, 104, 120, Preset::LanguageOfTrack, "Apply Language", kLanguageTip}));
    AddShownFilterFields(meta, kBiquadGainTip);
}

// A track kind without fields of its own: everything but its caption comes from the track.
template <class K>
void RegisterTrackKind(const char* caption) {
    auto meta = BeginEmClassMetaPlainContext<K>();
    meta.AddBase(TwEmCueSynthTrack::StaticType());
    AddSequenceBases(meta);
    meta.AddClassAttribute(meta.DisplayText(caption));
    meta.Register();
}

}  // namespace

void RegisterMetaTwEmCueSynthTrack() {
    auto meta = BeginEmClassMeta<C>("TwEmCueSynthTrack");
    AddFields(meta);
    AddSequenceBases(meta);

    meta.AddClassAttribute(meta.DisplayText("Track"));
    meta.AddClassAttribute(ClassAttr::DragDrop(15));
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmCueSynth::StaticType()}));
    meta.AddClassAttribute(
        CreateMenu::Entry(meta, TwEmCueSynthSubSynth::StaticType(), "Create Sub Sequence"));
    meta.AddClassAttribute(
        CreateMenu::Entry(meta, TwEmCueSynthExternalSynthLink::StaticType(), "Create External Link Cue..."));
    meta.AddClassAttribute(TwAttributes::TwCreateAttribute::Parameter(
        TwEmTrisk::StaticType(), meta.Context().Tr("Create TRISK..."), 1, 10, true, true));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(2, TwEmCueSynthActionTrack::StaticType(), false, {"TargetObject"}, 2, 0));
    meta.AddClassAttribute(ClassAttr::LinkedField(16, TwEmTrackTransitionPattern::StaticType(), false,
                                                  {"SourceTrack", "DestinationTrack"}, 1, 1));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 112, 100, "Track"));
    AddClassCategories(
        meta, {InspectorCategory::Track, InspectorCategory::BusSend, InspectorCategory::TrackTransition,
               InspectorCategory::Filter, InspectorCategory::Volume, InspectorCategory::SpecialPlayback,
               InspectorCategory::Build, InspectorCategory::SelectorLabel, InspectorCategory::Block,
               InspectorCategory::Pitch, InspectorCategory::Pan51, InspectorCategory::Mix});
    meta.Register();
}

void RegisterMetaTwEmCueSynthAmbisonicsTrack() {
    RegisterTrackKind<TwEmCueSynthAmbisonicsTrack>("Ambisonics Track");
}

void RegisterMetaTwEmCueSynthOBATrack() {
    RegisterTrackKind<TwEmCueSynthOBATrack>("OBA Track");
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
