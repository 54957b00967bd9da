#pragma once

#include <cstdint>

#include "object_framework/reflection/Field.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/ITwEmLinkObjectState.h"
#include "object_model/classes/base/ITwEmOmitable.h"
#include "object_model/classes/base/ITwEmTimebaseParam.h"
#include "object_model/classes/base/ITwEmTom.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/cues/TwEmCueSynth.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/registration/ClassMetaBuilder.h"

// Row builders shared by the registrations of the cue, the track and the waveform region: each call
// is one row of a class's field table. Main thread, during start-up; the attributes go to the Field.
namespace Vyrco::Zqv2::VyrTonweave::TwObjects::SequenceRows {

using namespace FieldRows;

// The volume of a cue-synth item, stored and shown under Volume (0.00 to 5.00); the tool tip names the
// kind.
template <class C>
Reflection::Field VolumeField(const ClassMetaBuilder& meta, const char* tip) {
    return Stored<&C::GetVolume, &C::SetVolume>(
        meta, "Volume", {InspectorCategory::Volume, 1001, 64, Preset::Volume_0_5, "Volume", tip});
}

// The chance in per cent that the item plays, stored and shown under Special Playback.
template <class C>
Reflection::Field PlaybackProbabilityField(const ClassMetaBuilder& meta, const char* tip) {
    return Stored<&C::GetPlaybackProbability, &C::SetPlaybackProbability>(
        meta, "PlaybackProbability",
        {InspectorCategory::SpecialPlayback, 1130, 100, Preset::Int_0_100Percent, "Playback Probability",
         tip});
}

// The bus map of the item, shown under Bus Send. A reference: where stored, files keep it even when
// empty (kStoredAlways); else kUnstored.
inline Reflection::Field BusMapField(const ClassMetaBuilder& meta, FieldFlags flags, const char* tip) {
    using B = ITwEmBusMapReferenceObject;
    return Stored<&B::GetBusMap, &B::SetBusMap>(
        meta, "BusMap", {InspectorCategory::BusSend, 37, 100, Preset::PopOnly, "BusMap", tip}, flags);
}

// Groups of inherited values that several cue-synth kinds register again unstored, in the order each
// kind lists them. C is the registering class; its accessors (often overrides of the bases') are the
// ones the closures call.

// The voice priority, its type and the voice-limit group.
template <class C>
void AddUnshownVoicePriorityFields(ClassMetaBuilder& meta) {
    meta.AddField(Unshown<&C::GetVoicePriority, &C::SetVoicePriority>(meta, "VoicePriority", 24, 120));
    meta.AddField(
        Unshown<&C::GetVoicePriorityType, &C::SetVoicePriorityType>(meta, "VoicePriorityType", 27, 140));
    meta.AddField(Unshown<&C::GetVoiceLimitGroup, &C::SetVoiceLimitGroup>(meta, "VoiceLimitGroup", 28, 110));
}

// The biquad and band-pass values of a kind without a filter of its own: no attribute, never written;
// the cutoff frequency is read-only and comes from C's own getter.
template <class C>
void AddUnkeptFilterFields(ClassMetaBuilder& meta) {
    meta.AddField(Bare<&C::GetBiquadType, &C::SetBiquadType>("BiquadType", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetBiquadCof, &C::SetBiquadCof>("BiquadCof", kUnstoredOmitAtDefault));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetBiquadFreq>("BiquadFreq", {}));
    meta.AddField(Bare<&C::GetBiquadCofRnd, &C::SetBiquadCofRnd>("BiquadCofRnd", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetBiquadQ, &C::SetBiquadQ>("BiquadQ", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetBiquadQRnd, &C::SetBiquadQRnd>("BiquadQRnd", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetBiquadGain, &C::SetBiquadGain>("BiquadGain", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetBandPassHi, &C::SetBandPassHi>("BandPassHi", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetBandPassLow, &C::SetBandPassLow>("BandPassLow", kUnstoredOmitAtDefault));
}

// The playback ratio, mute flag, categories, track type and build language of a timeline item.
template <class C>
void AddUnshownItemFields(ClassMetaBuilder& meta) {
    meta.AddField(Unshown<&C::GetPlaybackRatio, &C::SetPlaybackRatio>(meta, "PlaybackRatio", 127, 72));
    meta.AddField(Unshown<&C::GetMuteFlag, &C::SetMuteFlag>(meta, "MuteFlag", 1000, 40));
    meta.AddField(Unshown<&C::GetCategoryObjects, &C::SetCategoryObjects>(meta, "CategoryObjects", 102, 120));
    meta.AddField(Unshown<&C::GetTrackType, &C::SetTrackType>(meta, "TrackType", 1120, 120));
    meta.AddField(Unshown<&C::GetLanguageName, &C::SetLanguageName>(meta, "LanguageName", 104, 120));
}

// The random weight, the switch variable and range, and the default selector label.
template <class C>
void AddUnshownSwitchFields(ClassMetaBuilder& meta) {
    meta.AddField(Unshown<&C::GetRandomWeight, &C::SetRandomWeight>(meta, "RandomWeight", 1100, 70));
    meta.AddField(Unshown<&C::GetSwitchVariable, &C::SetSwitchVariable>(meta, "SwitchVariable", 1101, 70));
    meta.AddField(Unshown<&C::GetSwitchRange, &C::SetSwitchRange>(meta, "SwitchRange", 1102, 80));
    meta.AddField(Unshown<&C::GetDefaultSelectorLabel, &C::SetDefaultSelectorLabel>(
        meta, "DefaultSelectorLabel", 1104, 70));
}

// The two combo settings, without any attribute.
template <class C>
void AddUnkeptComboFields(ClassMetaBuilder& meta) {
    meta.AddField(Bare<&C::GetComboInterval, &C::SetComboInterval>("ComboInterval", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetComboLoopBack, &C::SetComboLoopBack>("ComboLoopBack", kUnstoredOmitAtDefault));
}

// The playback mode, the external-player switch and the scope (this last one without attribute).
template <class C>
void AddUnshownPlaybackModeFields(ClassMetaBuilder& meta) {
    meta.AddField(Unshown<&C::GetPlaybackMode, &C::SetPlaybackMode>(meta, "PlaybackMode", 109, 121));
    meta.AddField(
        Unshown<&C::GetIgnoreVeskExPlayer, &C::SetIgnoreVeskExPlayer>(meta, "IgnoreVeskExPlayer", 110, 121));
    meta.AddField(Bare<&C::GetScopeType, &C::SetScopeType>("ScopeType", kUnstoredOmitAtDefault));
}

// The shortest interval between two playbacks of the same item.
template <class C>
void AddUnshownProhibitionTimeField(ClassMetaBuilder& meta) {
    meta.AddField(Unshown<&C::GetMultiplePlaybackProhibitionTime, &C::SetMultiplePlaybackProhibitionTime>(
        meta, "MultiplePlaybackProhibitionTime", 1051, 100));
}

// What a region (waveform or sound generator) registers again after its cue id and user data: the
// sequence values of the bases, none written and none in the grouped field lists.
template <class C>
void AddUnkeptRegionFields(ClassMetaBuilder& meta) {
    AddUnshownItemFields<C>(meta);
    AddUnshownSwitchFields<C>(meta);
    AddUnkeptComboFields<C>(meta);
    AddUnshownProhibitionTimeField<C>(meta);
    meta.AddField(Unshown<&C::GetSelectorLabel, &C::SetSelectorLabel>(meta, "SelectorLabel", 1103, 70));
    AddUnshownPlaybackModeFields<C>(meta);
}

// The filter of a track or a waveform region as the inspector shows it: the read-only enable flags and
// cutoff frequency, the biquad type, cutoff, Q and gain with their random ranges, and the band pass,
// all in the Filter category and bound to the voice parameters' accessors. Only the gain's tool tip
// differs between the kinds.
inline void AddShownFilterFields(ClassMetaBuilder& meta, const char* biquadGainTip) {
    using V = TwEmVoiceParam;
    meta.AddField(Reflection::make_accessor_field_getter<&V::GetBiquadEnableFlag>("BiquadEnableFlag", {}));
    meta.AddField(Stored<&V::GetBiquadType, &V::SetBiquadType>(
        meta, "BiquadType",
        {InspectorCategory::Filter, 1601, 130, Preset::Enum, "Biquad Filter Type", "Type of Biquad filter"}));
    meta.AddField(Stored<&V::GetBiquadCof, &V::SetBiquadCof>(
        meta, "BiquadCof",
        {InspectorCategory::Filter, 1602, 90, Preset::Float_0_1, "Biquad Cutoff",
         "Cutoff frequency of Biquad filter (0.00 - 1.00)"}));
    meta.AddField(ShownReadOnly<&V::GetBiquadFreq>(
        meta, "BiquadFreq",
        {InspectorCategory::Filter, 1603, 130, Preset::Rate_PopOnlyF2, "Biquad Cutoff Frequency",
         "Cutoff frequency of the Biquad filter (24 - 24000 [Hz])"}));
    meta.AddField(Stored<&V::GetBiquadCofRnd, &V::SetBiquadCofRnd>(
        meta, "BiquadCofRnd",
        {InspectorCategory::Filter, 1604, 140, Preset::Float_0_1, "Biquad Cutoff Random Range",
         "Cutoff frequency of Biquad filter (Random Range) (0.00 - 1.00)"}));
    meta.AddField(Stored<&V::GetBiquadQ, &V::SetBiquadQ>(
        meta, "BiquadQ",
        {InspectorCategory::Filter, 1605, 105, Preset::BiquadQ, "Biquad Q", "Biquad Q (0.10 - 10.00)"}));
    meta.AddField(Stored<&V::GetBiquadQRnd, &V::SetBiquadQRnd>(
        meta, "BiquadQRnd",
        {InspectorCategory::Filter, 1606, 150, Preset::Float_0_10, "Biquad Q Random Range",
         "Biquad Q(Random Range) (0.00 - 10.00)"}));
    meta.AddField(Stored<&V::GetBiquadGain, &V::SetBiquadGain>(
        meta, "BiquadGain",
        {InspectorCategory::Filter, 1607, 105, Preset::Gain_0_5, "Biquad Gain", biquadGainTip}));
    meta.AddField(Reflection::make_accessor_field_getter<&V::GetBandPassEnableFlag>("BandPassEnableFlag", {}));
    meta.AddField(Stored<&V::GetBandPassHi, &V::SetBandPassHi>(
        meta, "BandPassHi",
        {InspectorCategory::Filter, 1701, 100, Preset::Float_0_1, "Higher Cutoff",
         "Bandpass higher cutoff frequency (0.00 - 1.00)"}));
    meta.AddField(Stored<&V::GetBandPassLow, &V::SetBandPassLow>(
        meta, "BandPassLow",
        {InspectorCategory::Filter, 1702, 100, Preset::Float_0_1, "Lower Cutoff",
         "Bandpass lower cutoff frequency (0.00 - 1.00)"}));
}

// The volume envelope of a region: the read-only enable flag (C's own), then attack, hold, decay,
// sustain and release with the three curve types and strengths, all stored and in the Volume category.
template <class C>
void AddEnvelopeFields(ClassMetaBuilder& meta) {
    auto row = [](int32_t order, Preset preset, const char* name, const char* tip) {
        return Shown{InspectorCategory::Volume, order, 100, preset, name, tip};
    };
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetEgEnableFlag>("EgEnableFlag", {}));
    meta.AddField(Stored<&C::GetEgAttackTimeMs, &C::SetEgAttackTimeMs>(
        meta, "EgAttackTimeMs", row(2102, Preset::TimeMs60000, "EG Attack", "EG Attack (0 - 60000 [msec])")));
    meta.AddField(Stored<&C::GetEgHoldTimeMs, &C::SetEgHoldTimeMs>(
        meta, "EgHoldTimeMs", row(2104, Preset::TimeMs60000, "EG Hold", "EG Hold (0 - 60000 [msec])")));
    meta.AddField(Stored<&C::GetEgDecayTimeMs, &C::SetEgDecayTimeMs>(
        meta, "EgDecayTimeMs", row(2105, Preset::TimeMs60000, "EG Decay", "EG Decay (0 - 60000 [msec])")));
    meta.AddField(Stored<&C::GetEgSustainLevel, &C::SetEgSustainLevel>(
        meta, "EgSustainLevel", row(2107, Preset::Float_0_1, "EG Sustain", "EG Sustain (0.00 - 1.00)")));
    meta.AddField(Stored<&C::GetEgReleaseTimeMs, &C::SetEgReleaseTimeMs>(
        meta, "EgReleaseTimeMs",
        row(2108, Preset::TimeMs60000, "EG Release", "EG Release (0 - 60000 [msec])")));
    meta.AddField(Stored<&C::GetEgAttackCurveType, &C::SetEgAttackCurveType>(
        meta, "EgAttackCurveType", row(2111, Preset::Enum, "EG Attack Curve Type", "EG Attack Curve Type")));
    meta.AddField(Stored<&C::GetEgAttackCurveStrength, &C::SetEgAttackCurveStrength>(
        meta, "EgAttackCurveStrength",
        row(2112, Preset::Float_0_2PlaybackRatio, "EG Attack Curve Strength",
            "EG Attack Curve Strength (0.00 - 2.00)")));
    meta.AddField(Stored<&C::GetEgDecayCurveType, &C::SetEgDecayCurveType>(
        meta, "EgDecayCurveType", row(2113, Preset::Enum, "EG Decay Curve Type", "EG Decay Curve Type")));
    meta.AddField(Stored<&C::GetEgDecayCurveStrength, &C::SetEgDecayCurveStrength>(
        meta, "EgDecayCurveStrength",
        row(2114, Preset::Float_0_2PlaybackRatio, "EG Decay Curve Strength",
            "EG Decay Curve Strength (0.00 - 2.00)")));
    meta.AddField(Stored<&C::GetEgReleaseCurveType, &C::SetEgReleaseCurveType>(
        meta, "EgReleaseCurveType",
        row(2115, Preset::Enum, "EG Release Curve Type", "EG Release Curve Type")));
    meta.AddField(Stored<&C::GetEgReleaseCurveStrength, &C::SetEgReleaseCurveStrength>(
        meta, "EgReleaseCurveStrength",
        row(2116, Preset::Float_0_2PlaybackRatio, "EG Release Curve Strength",
            "EG Release Curve Strength (0.00 - 2.00)")));
}

// The two settings of a "Combo Sequential" sequence, shown under Special Playback and bound to the cue
// synth's accessors; the tool tips are the class's own.
inline void AddShownComboFields(ClassMetaBuilder& meta, const char* intervalTip, const char* loopBackTip) {
    meta.AddField(Stored<&TwEmCueSynth::GetComboInterval, &TwEmCueSynth::SetComboInterval>(
        meta, "ComboInterval",
        {InspectorCategory::SpecialPlayback, 1110, 70, Preset::TimeMs100000, "Combo Interval", intervalTip}));
    meta.AddField(Stored<&TwEmCueSynth::GetComboLoopBack, &TwEmCueSynth::SetComboLoopBack>(
        meta, "ComboLoopBack",
        {InspectorCategory::SpecialPlayback, 1111, 90, Preset::UInt_16bit, "Combo Loop Back", loopBackTip}));
}

// How many recently played tracks a random drawing leaves out: the cue synth's own non-virtual pair,
// handed over at run time, with the 16-bit count editor narrowed by two to 65533.
inline void AddNoRepeatCountField(ClassMetaBuilder& meta, const char* tip) {
    meta.AddField(
        Row("RandomNoRepeatingCount", &TwEmCueSynth::GetRandomNoRepeatingCount,
            &TwEmCueSynth::SetRandomNoRepeatingCount, kStored,
            meta.Attrs()
                .Category(InspectorCategory::SpecialPlayback)
                .Display(1312, 120, Preset::Int_1_16bit, "Exclude recent tracks from random play count.", tip)
                .With(new TwAttributes::TwFieldEditorAttribute("", true, 65533.0, 1.0, 1.0, 0, 65533.0, 1.0,
                                                               0.0, false))));
}

// The time base of a sequence that has its own (a cue or a sub-sequence): time base, tempo and beat,
// stored without attributes and read through the time-base interface.
inline void AddStoredTimebaseFields(ClassMetaBuilder& meta) {
    using T = ITwEmTimebaseParam;
    meta.AddField(Bare<&T::GetTimebase, &T::SetTimebase>("Timebase", kStored));
    meta.AddField(Bare<&T::GetBpm, &T::SetBpm>("Bpm", kStored));
    meta.AddField(Bare<&T::GetBeatNumerator, &T::SetBeatNumerator>("BeatNumerator", kStored));
    meta.AddField(Bare<&T::GetBeatDenominator, &T::SetBeatDenominator>("BeatDenominator", kStored));
}

// The ancestors that every cue-synth kind but the cue names (after its own direct base, where that is
// not the cue synth): from the cue synth up, then the interfaces. The category holder and the timeline
// interface they derive from stay out of the list, so searches through the bases never reach them.
inline void AddSequenceBases(ClassMetaBuilder& meta) {
    for (const Reflection::TypeKey& base :
         {TwEmCueSynth::StaticType(), TwEmVoiceParam::StaticType(), TwEmBase::StaticType(),
          ITwEmBusMapReferenceObject::StaticType(), ITwEmTom::StaticType(), ITwEmColor::StaticType(),
          ITwEmOmitable::StaticType(), ITwEmLinkObjectState::StaticType()}) {
        meta.AddBase(base);
    }
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::SequenceRows
