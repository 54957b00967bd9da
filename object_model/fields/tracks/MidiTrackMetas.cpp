#include "object_model/fields/tracks/MidiTrackMetas.h"

#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/ITwEmLinkObjectState.h"
#include "object_model/classes/base/ITwEmOmitable.h"
#include "object_model/classes/base/ITwEmTom.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/midi/TwEmMIDI.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/classes/tracks/TwEmCueSynthMIDITrack.h"
#include "object_model/classes/tracks/TwEmCueSynthMIDITrackEvent.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/classes/voices/TwEmVoiceLimitGroup.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using M = TwEmCueSynthMIDITrack;
using S = TwEmCueSynth;
using V = TwEmVoiceParam;
using T = TwEmCueSynthTrack;

void AddOwnFields(ClassMetaBuilder& meta) {
    const ClassMetaBuilder& m = meta;
    meta.AddField(ShownReadOnly<&M::GetSynthType>(
        m, "SynthType", {90, 60, Preset::None, "Sequence Type", "Type of sequence."}));
    meta.AddField(
        Bare<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>("ObjectColor", kStoredAlways));
    meta.AddField(Reflection::make_accessor_field_getter<&M::GetCanEditColor>("CanEditColor"));
    meta.AddField(Bare<&M::GetMidiChannel, &M::SetMidiChannel>("MIDIChannel", kStoredAlways));
    meta.AddField(
        Unshown<&M::GetRefTrackName, &M::SetRefTrackName>(m, "RefTrackName", 10000, 10, kStoredAlways));
    meta.AddField(Stored<&M::GetRefSoundProgramIndex, &M::SetRefSoundProgramIndex>(
        m, "RefSoundProgramIndex",
        {10, 70, Preset::Int_0_127, "Program Number",
         "Program number to be stored as the initial value at the beginning of the event."},
        kStoredAlways));
    meta.AddField(Row("RefSoundProgramBankIndex", &M::GetRefSoundProgramBankIndex,
                      &M::SetRefSoundProgramBankIndex, kStored,
                      m.Attrs().Display(11, 70, Preset::SoundProgramBankIndex, "Bank Index", "")));
}

// The values of the cue synth and its bases, listed again after the track's own fields, in the bases'
// order and with the switches of their tables.
void AddInheritedFields(ClassMetaBuilder& meta) {
    const ClassMetaBuilder& m = meta;
    meta.AddField(Unshown<&S::GetCueID, &S::SetCueID>(m, "CueID", 10001, 10, kUnstored));
    meta.AddField(Bare<&S::GetUserData, &S::SetUserData>("UserData", kStored));
    meta.AddField(Unshown<&S::GetPlaybackLimitEnableFlag, &S::SetPlaybackLimitEnableFlag>(
        m, "PlaybackLimitEnableFlag", 10002, 10));
    meta.AddField(Unshown<&S::GetPlaybackLimits, &S::SetPlaybackLimits>(m, "PlaybackLimits", 10003, 10));
    meta.AddField(Unshown<&S::GetCuePriorityType, &S::SetCuePriorityType>(m, "CuePriorityType", 10004, 10));
    meta.AddField(Unshown<&S::GetCuePriority, &S::SetCuePriority>(m, "CuePriority", 10005, 10));
    meta.AddField(Unshown<&S::GetCategoryPriorityType, &S::SetCategoryPriorityType>(m, "CategoryPriorityType",
                                                                                    10006, 10));
    meta.AddField(Unshown<&S::GetSilentMode, &S::SetSilentMode>(m, "SilentMode", 10007, 10));
    meta.AddField(Unshown<&S::GetPlaybackRatio, &S::SetPlaybackRatio>(m, "PlaybackRatio", 10008, 10));
    meta.AddField(Unshown<&TwEmCategoryHolder::GetCategoryObjects, &TwEmCategoryHolder::SetCategoryObjects>(
        m, "CategoryObjects", 10009, 10));
    meta.AddField(Unshown<&S::GetDelayTimeMS, &S::SetDelayTimeMS>(m, "DelayTimeMS", 10010, 10));
    meta.AddField(Unshown<&V::GetPreDelayTime, &V::SetPreDelayTime>(m, "PreDelayTime", 10011, 10));
    meta.AddField(Unshown<&V::GetPreDelayTimeRnd, &V::SetPreDelayTimeRnd>(m, "PreDelayTimeRnd", 10012, 10));
    meta.AddField(Bare<&V::GetEnableTrackFilterSetting, &V::SetEnableTrackFilterSetting>(
        "EnableTrackFilterSetting", kUnstoredOmitAtDefault));
    meta.AddField(Unshown<&V::GetVoicePriority, &V::SetVoicePriority>(m, "VoicePriority", 10013, 10));
    meta.AddField(
        Unshown<&V::GetVoicePriorityType, &V::SetVoicePriorityType>(m, "VoicePriorityType", 10014, 10));
    meta.AddField(Unshown<&V::GetVoiceLimitGroup, &V::SetVoiceLimitGroup>(m, "VoiceLimitGroup", 10015, 10));
    meta.AddField(Unshown<&V::GetFixedAngleZeroWithinMinDistance, &V::SetFixedAngleZeroWithinMinDistance>(
        m, "FixedAngleZeroWithinMinDistance", 10016, 10));
    meta.AddField(
        Unshown<&V::GetAutoRepeatInterval, &V::SetAutoRepeatInterval>(m, "AutoRepeatInterval", 10017, 10));
    meta.AddField(Unshown<&V::GetAutoRepeatNum, &V::SetAutoRepeatNum>(m, "AutoRepeatNum", 10018, 10));
    meta.AddField(
        Unshown<&V::GetPlaybackTimingRnd, &V::SetPlaybackTimingRnd>(m, "PlaybackTimingRnd", 10019, 10));
    meta.AddField(Unshown<&V::GetSwitchVariable, &V::SetSwitchVariable>(m, "SwitchVariable", 10020, 10));
    meta.AddField(Unshown<&V::GetDefaultSelectorLabel, &V::SetDefaultSelectorLabel>(m, "DefaultSelectorLabel",
                                                                                    10021, 10));
    meta.AddField(Bare<&S::GetComboInterval, &S::SetComboInterval>("ComboInterval", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&S::GetComboLoopBack, &S::SetComboLoopBack>("ComboLoopBack", kUnstoredOmitAtDefault));
    meta.AddField(Unshown<&S::GetPlaybackMode, &S::SetPlaybackMode>(m, "PlaybackMode", 10022, 10));
    meta.AddField(
        Unshown<&S::GetIgnoreVeskExPlayer, &S::SetIgnoreVeskExPlayer>(m, "IgnoreVeskExPlayer", 10023, 10));
    meta.AddField(Bare<&S::GetScopeType, &S::SetScopeType>("ScopeType", kUnstoredOmitAtDefault));
    meta.AddField(Unshown<&V::GetMultiplePlaybackProhibitionTime, &V::SetMultiplePlaybackProhibitionTime>(
        m, "MultiplePlaybackProhibitionTime", 10024, 10));
    meta.AddField(Unshown<&V::GetSwitchRange, &V::SetSwitchRange>(m, "SwitchRange", 10025, 10, kStored));
    meta.AddField(Unshown<&T::GetTrackTransitionBpm, &T::SetTrackTransitionBpm>(m, "TrackTransitionBpm",
                                                                                10026, 10, kStored));
    meta.AddField(
        Unshown<&V::GetTrackMonoFlag, &V::SetTrackMonoFlag>(m, "TrackMonoFlag", 10027, 10, kStored));
    meta.AddField(Unshown<&V::GetRandomWeight, &V::SetRandomWeight>(m, "RandomWeight", 10028, 10, kStored));
    meta.AddField(Unshown<&V::GetPlaybackProbability, &V::SetPlaybackProbability>(m, "PlaybackProbability",
                                                                                  10029, 10, kStored));
    meta.AddField(
        Unshown<&V::GetSelectorLabel, &V::SetSelectorLabel>(m, "SelectorLabel", 10032, 10, kStoredAlways));
    meta.AddField(Unshown<&S::GetLanguageName, &S::SetLanguageName>(m, "LanguageName", 10033, 10, kStored));
    meta.AddField(Unshown<&S::GetTrackType, &S::SetTrackType>(m, "TrackType", 10034, 10, kStored));
    meta.AddField(Unshown<&V::GetVolume, &V::SetVolume>(m, "Volume", 10035, 10, kStored));
    meta.AddField(Unshown<&V::GetVolumeRnd, &V::SetVolumeRnd>(m, "VolumeRnd", 10036, 10, kStored));
    meta.AddField(Unshown<&V::GetPitch, &V::SetPitch>(m, "Pitch", 10037, 10, kStored));
    meta.AddField(Unshown<&V::GetPitchRnd, &V::SetPitchRnd>(m, "PitchRnd", 10038, 10, kStored));
    meta.AddField(Unshown<&V::GetPos3dVolume, &V::SetPos3dVolume>(m, "Pos3dVolume", 10039, 10, kStored));
    meta.AddField(
        Unshown<&V::GetPos3dInsideAngle, &V::SetPos3dInsideAngle>(m, "Pos3dInsideAngle", 10040, 10));
    meta.AddField(
        Unshown<&V::GetPos3dOutsideAngle, &V::SetPos3dOutsideAngle>(m, "Pos3dOutsideAngle", 10041, 10));
    meta.AddField(
        Unshown<&V::GetPos3dDistanceMin, &V::SetPos3dDistanceMin>(m, "Pos3dDistanceMin", 10042, 10));
    meta.AddField(
        Unshown<&V::GetPos3dDistanceMax, &V::SetPos3dDistanceMax>(m, "Pos3dDistanceMax", 10043, 10));
    meta.AddField(Unshown<&V::GetPos3dDopplerCoefficient, &V::SetPos3dDopplerCoefficient>(
        m, "Pos3dDopplerCoefficient", 10044, 10));
    meta.AddField(
        Unshown<&V::GetPos3dTriskControl, &V::SetPos3dTriskControl>(m, "Pos3dTriskControl", 10045, 10));
    meta.AddField(Unshown<&V::GetPos3dTriskControlAngle, &V::SetPos3dTriskControlAngle>(
        m, "Pos3dTriskControlAngle", 10046, 10));
    meta.AddField(
        Unshown<&V::GetPos3dSoundSourceBasedAngleTriskControl, &V::SetPos3dSoundSourceBasedAngleTriskControl>(
            m, "Pos3dSoundSourceBasedAngleTriskControl", 10047, 10));
}

// The flat list of every ancestor and interface of a cue synth, nearest first.
void AddCueSynthBases(ClassMetaBuilder& meta) {
    AddBases(meta,
             {S::StaticType(), V::StaticType(), TwEmBase::StaticType(),
              ITwEmBusMapReferenceObject::StaticType(), ITwEmTom::StaticType(), ITwEmColor::StaticType(),
              ITwEmOmitable::StaticType(), ITwEmLinkObjectState::StaticType()});
}

}  // namespace

void RegisterMetaTwEmCueSynthMIDITrack() {
    auto meta = BeginEmClassMetaPlainContext<M>();
    AddOwnFields(meta);
    AddInheritedFields(meta);
    meta.AddBase(T::StaticType());
    AddCueSynthBases(meta);
    meta.AddClassAttribute(meta.DisplayText("MIDI Track"));
    meta.AddClassAttribute(ClassAttr::DragDrop(88));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 114, 100, "MIDI Track"));
    meta.Register();
}

void RegisterMetaTwEmCueSynthMIDITrackEvent() {
    auto meta = BeginEmClassMetaPlainContext<TwEmCueSynthMIDITrackEvent>();
    AddCueSynthBases(meta);
    meta.AddClassAttribute(meta.DisplayText("MIDI Event"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 133, 100, "MIDI Event"));
    meta.Register();
}

void AddCueSynthCueMidiFields(ClassMetaBuilder& meta) {
    using C = TwEmCueSynthCue;
    // The cue's own texts may use its own context; the link's texts are those of the plain one.
    const MetaContext plain = MetaContext::Plain();
    meta.AddField(Row<&C::GetLinkMidi, &C::SetLinkMidi>(
        "LinkMIDI", kStoredAlways,
        FieldAttributes(plain).Display(303, 100, Preset::ToolPath, "Link MIDI Path", "Link MIDI Path")));
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
