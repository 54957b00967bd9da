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

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

using M = TwEmCueSynthMIDITrack;
using S = TwEmCueSynth;
using V = TwEmVoiceParam;
using T = TwEmCueSynthTrack;

constexpr int32_t kToolPath = 5;
constexpr int32_t kInt0To127 = 27;
constexpr int32_t kBankIndexPreset = 140;

// A value of the bases listed again for the MIDI track: kept readable and writable through this table,
// with the base's switches, but out of every view (preset 0, no texts).
template <auto Getter, auto Setter>
Field Hidden(const ClassMetaBuilder& meta, const char* key, bool persistent, bool omitIfDefault,
             int32_t order) {
    return make_accessor_field<Getter, Setter>(key, persistent, omitIfDefault,
                                               meta.Attrs().Display(order, 10, 0, "", ""));
}

// The same without any attribute.
template <auto Getter, auto Setter>
Field Bare(const char* key, bool persistent, bool omitIfDefault) {
    return make_accessor_field<Getter, Setter>(key, persistent, omitIfDefault, {});
}

void AddOwnFields(ClassMetaBuilder& meta) {
    const ClassMetaBuilder& m = meta;
    meta.AddField(make_accessor_field_getter<&M::GetSynthType>(
        "SynthType", m.Attrs().Display(90, 60, 0, "Sequence Type", "Type of sequence.")));
    meta.AddField(Bare<&ITwEmColor::GetObjectColor, &ITwEmColor::SetObjectColor>("ObjectColor", true, false));
    meta.AddField(make_accessor_field_getter<&M::GetCanEditColor>("CanEditColor"));
    meta.AddField(Bare<&M::GetMidiChannel, &M::SetMidiChannel>("MIDIChannel", true, false));
    meta.AddField(Hidden<&M::GetRefTrackName, &M::SetRefTrackName>(m, "RefTrackName", true, false, 10000));
    meta.AddField(make_accessor_field<&M::GetRefSoundProgramIndex, &M::SetRefSoundProgramIndex>(
        "RefSoundProgramIndex", true, false,
        m.Attrs().Display(
            10, 70, kInt0To127, "Program Number",
            "Program number to be stored as the initial value at the beginning of the event.")));
    meta.AddField(make_accessor_field("RefSoundProgramBankIndex", &M::GetRefSoundProgramBankIndex,
                                      &M::SetRefSoundProgramBankIndex, true, true,
                                      m.Attrs().Display(11, 70, kBankIndexPreset, "Bank Index", "")));
}

// Fields 8 to 57: the inherited values in the order and with the switches of the bases' tables.
void AddInheritedFields(ClassMetaBuilder& meta) {
    const ClassMetaBuilder& m = meta;
    meta.AddField(Hidden<&S::GetCueID, &S::SetCueID>(m, "CueID", false, false, 10001));
    meta.AddField(Bare<&S::GetUserData, &S::SetUserData>("UserData", true, true));
    meta.AddField(Hidden<&S::GetPlaybackLimitEnableFlag, &S::SetPlaybackLimitEnableFlag>(
        m, "PlaybackLimitEnableFlag", false, true, 10002));
    meta.AddField(
        Hidden<&S::GetPlaybackLimits, &S::SetPlaybackLimits>(m, "PlaybackLimits", false, true, 10003));
    meta.AddField(
        Hidden<&S::GetCuePriorityType, &S::SetCuePriorityType>(m, "CuePriorityType", false, true, 10004));
    meta.AddField(Hidden<&S::GetCuePriority, &S::SetCuePriority>(m, "CuePriority", false, true, 10005));
    meta.AddField(Hidden<&S::GetCategoryPriorityType, &S::SetCategoryPriorityType>(m, "CategoryPriorityType",
                                                                                   false, true, 10006));
    meta.AddField(Hidden<&S::GetSilentMode, &S::SetSilentMode>(m, "SilentMode", false, true, 10007));
    meta.AddField(Hidden<&S::GetPlaybackRatio, &S::SetPlaybackRatio>(m, "PlaybackRatio", false, true, 10008));
    meta.AddField(Hidden<&TwEmCategoryHolder::GetCategoryObjects, &TwEmCategoryHolder::SetCategoryObjects>(
        m, "CategoryObjects", false, true, 10009));
    meta.AddField(Hidden<&S::GetDelayTimeMS, &S::SetDelayTimeMS>(m, "DelayTimeMS", false, true, 10010));
    meta.AddField(Hidden<&V::GetPreDelayTime, &V::SetPreDelayTime>(m, "PreDelayTime", false, true, 10011));
    meta.AddField(
        Hidden<&V::GetPreDelayTimeRnd, &V::SetPreDelayTimeRnd>(m, "PreDelayTimeRnd", false, true, 10012));
    meta.AddField(Bare<&V::GetEnableTrackFilterSetting, &V::SetEnableTrackFilterSetting>(
        "EnableTrackFilterSetting", false, true));
    meta.AddField(Hidden<&V::GetVoicePriority, &V::SetVoicePriority>(m, "VoicePriority", false, true, 10013));
    meta.AddField(Hidden<&V::GetVoicePriorityType, &V::SetVoicePriorityType>(m, "VoicePriorityType", false,
                                                                             true, 10014));
    meta.AddField(
        Hidden<&V::GetVoiceLimitGroup, &V::SetVoiceLimitGroup>(m, "VoiceLimitGroup", false, true, 10015));
    meta.AddField(Hidden<&V::GetFixedAngleZeroWithinMinDistance, &V::SetFixedAngleZeroWithinMinDistance>(
        m, "FixedAngleZeroWithinMinDistance", false, true, 10016));
    meta.AddField(Hidden<&V::GetAutoRepeatInterval, &V::SetAutoRepeatInterval>(m, "AutoRepeatInterval", false,
                                                                               true, 10017));
    meta.AddField(Hidden<&V::GetAutoRepeatNum, &V::SetAutoRepeatNum>(m, "AutoRepeatNum", false, true, 10018));
    meta.AddField(Hidden<&V::GetPlaybackTimingRnd, &V::SetPlaybackTimingRnd>(m, "PlaybackTimingRnd", false,
                                                                             true, 10019));
    meta.AddField(
        Hidden<&V::GetSwitchVariable, &V::SetSwitchVariable>(m, "SwitchVariable", false, true, 10020));
    meta.AddField(Hidden<&V::GetDefaultSelectorLabel, &V::SetDefaultSelectorLabel>(m, "DefaultSelectorLabel",
                                                                                   false, true, 10021));
    meta.AddField(Bare<&S::GetComboInterval, &S::SetComboInterval>("ComboInterval", false, true));
    meta.AddField(Bare<&S::GetComboLoopBack, &S::SetComboLoopBack>("ComboLoopBack", false, true));
    meta.AddField(Hidden<&S::GetPlaybackMode, &S::SetPlaybackMode>(m, "PlaybackMode", false, true, 10022));
    meta.AddField(Hidden<&S::GetIgnoreVeskExPlayer, &S::SetIgnoreVeskExPlayer>(m, "IgnoreVeskExPlayer", false,
                                                                               true, 10023));
    meta.AddField(Bare<&S::GetScopeType, &S::SetScopeType>("ScopeType", false, true));
    meta.AddField(Hidden<&V::GetMultiplePlaybackProhibitionTime, &V::SetMultiplePlaybackProhibitionTime>(
        m, "MultiplePlaybackProhibitionTime", false, true, 10024));
    meta.AddField(Hidden<&V::GetSwitchRange, &V::SetSwitchRange>(m, "SwitchRange", true, true, 10025));
    meta.AddField(Hidden<&T::GetTrackTransitionBpm, &T::SetTrackTransitionBpm>(m, "TrackTransitionBpm", true,
                                                                               true, 10026));
    meta.AddField(Hidden<&V::GetTrackMonoFlag, &V::SetTrackMonoFlag>(m, "TrackMonoFlag", true, true, 10027));
    meta.AddField(Hidden<&V::GetRandomWeight, &V::SetRandomWeight>(m, "RandomWeight", true, true, 10028));
    meta.AddField(Hidden<&V::GetPlaybackProbability, &V::SetPlaybackProbability>(m, "PlaybackProbability",
                                                                                 true, true, 10029));
    meta.AddField(Hidden<&V::GetSelectorLabel, &V::SetSelectorLabel>(m, "SelectorLabel", true, false, 10032));
    meta.AddField(Hidden<&S::GetLanguageName, &S::SetLanguageName>(m, "LanguageName", true, true, 10033));
    meta.AddField(Hidden<&S::GetTrackType, &S::SetTrackType>(m, "TrackType", true, true, 10034));
    meta.AddField(Hidden<&V::GetVolume, &V::SetVolume>(m, "Volume", true, true, 10035));
    meta.AddField(Hidden<&V::GetVolumeRnd, &V::SetVolumeRnd>(m, "VolumeRnd", true, true, 10036));
    meta.AddField(Hidden<&V::GetPitch, &V::SetPitch>(m, "Pitch", true, true, 10037));
    meta.AddField(Hidden<&V::GetPitchRnd, &V::SetPitchRnd>(m, "PitchRnd", true, true, 10038));
    meta.AddField(Hidden<&V::GetPos3dVolume, &V::SetPos3dVolume>(m, "Pos3dVolume", true, true, 10039));
    meta.AddField(
        Hidden<&V::GetPos3dInsideAngle, &V::SetPos3dInsideAngle>(m, "Pos3dInsideAngle", false, true, 10040));
    meta.AddField(Hidden<&V::GetPos3dOutsideAngle, &V::SetPos3dOutsideAngle>(m, "Pos3dOutsideAngle", false,
                                                                             true, 10041));
    meta.AddField(
        Hidden<&V::GetPos3dDistanceMin, &V::SetPos3dDistanceMin>(m, "Pos3dDistanceMin", false, true, 10042));
    meta.AddField(
        Hidden<&V::GetPos3dDistanceMax, &V::SetPos3dDistanceMax>(m, "Pos3dDistanceMax", false, true, 10043));
    meta.AddField(Hidden<&V::GetPos3dDopplerCoefficient, &V::SetPos3dDopplerCoefficient>(
        m, "Pos3dDopplerCoefficient", false, true, 10044));
    meta.AddField(Hidden<&V::GetPos3dTriskControl, &V::SetPos3dTriskControl>(m, "Pos3dTriskControl", false,
                                                                             true, 10045));
    meta.AddField(Hidden<&V::GetPos3dTriskControlAngle, &V::SetPos3dTriskControlAngle>(
        m, "Pos3dTriskControlAngle", false, true, 10046));
    meta.AddField(
        Hidden<&V::GetPos3dSoundSourceBasedAngleTriskControl, &V::SetPos3dSoundSourceBasedAngleTriskControl>(
            m, "Pos3dSoundSourceBasedAngleTriskControl", false, true, 10047));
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
    meta.AddField(make_accessor_field<&C::GetLinkMidi, &C::SetLinkMidi>(
        "LinkMIDI", true, false,
        FieldAttributes(plain).Display(303, 100, kToolPath, "Link MIDI Path", "Link MIDI Path")));
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
