#pragma once

#include <cstdint>

#include "object_framework/reflection/Field.h"
#include "object_model/attributes/FieldEditorPresets.h"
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
#include "object_model/registration/ClassMetaBuilder.h"

// Row builders shared by the registrations of the cue, the track and the waveform region: each call
// is one row of a class's field table. Main thread, during start-up; the attributes go to the Field.
namespace Vyrco::Zqv2::VyrTonweave::TwObjects::SequenceRows {

// The inspector categories under which the cue-synth kinds group their fields and list their
// category tabs: the numbers of the category table, named after its keys.
namespace Categories {
inline constexpr int32_t Build = 19;
inline constexpr int32_t Id = 20;
inline constexpr int32_t Cue = 21;
inline constexpr int32_t Track = 22;
inline constexpr int32_t WaveformRegion = 23;
inline constexpr int32_t Volume = 24;
inline constexpr int32_t Pitch = 25;
inline constexpr int32_t PanType = 26;
inline constexpr int32_t Pan = 27;
inline constexpr int32_t Positioning3d = 28;
inline constexpr int32_t Filter = 29;
inline constexpr int32_t Priority = 32;
inline constexpr int32_t BusSend = 33;
inline constexpr int32_t Mix = 34;
inline constexpr int32_t Block = 35;
inline constexpr int32_t Action = 37;
inline constexpr int32_t SelectorLabel = 38;
inline constexpr int32_t TrackTransition = 39;
inline constexpr int32_t TimingControl = 41;
inline constexpr int32_t SpecialPlayback = 42;
inline constexpr int32_t Material = 44;
inline constexpr int32_t Duration = 46;
inline constexpr int32_t ExternalCue = 47;
inline constexpr int32_t Trim = 53;
inline constexpr int32_t Fade = 54;
}  // namespace Categories

// The field-editor preset that keeps a field out of the category-grouped field lists.
inline constexpr int32_t kNoPreset = 0;

// The display row of a shown field: category, order, width, editor preset, name and tool tip (both
// translated in the record's context).
struct Shown {
    int32_t category;
    int32_t order;
    int32_t width;
    TwAttributes::TwAttributeFieldType preset;
    const char* name;
    const char* tip;
};

inline std::vector<Attribute*> ShownAttributes(const ClassMetaBuilder& meta, const Shown& row) {
    return meta.Attrs()
        .Category(row.category)
        .Display(row.order, row.width, static_cast<int32_t>(row.preset), row.name, row.tip);
}

// A shown field that files keep while it differs from the default object.
template <auto Getter, auto Setter>
Reflection::Field Stored(const ClassMetaBuilder& meta, const char* key, const Shown& row) {
    return Reflection::make_accessor_field<Getter, Setter>(key, true, true, ShownAttributes(meta, row));
}

// A read-only field shown with its category.
template <auto Getter>
Reflection::Field ShownReadOnly(const ClassMetaBuilder& meta, const char* key, const Shown& row) {
    return Reflection::make_accessor_field_getter<Getter>(key, ShownAttributes(meta, row));
}

// An inherited value the class registers again so that its objects neither write nor show it: the
// display row keeps its order and width, but with preset 0 and empty texts no grouped list takes it.
template <auto Getter, auto Setter>
Reflection::Field Unshown(const ClassMetaBuilder& meta, const char* key, int32_t order, int32_t width) {
    return Reflection::make_accessor_field<Getter, Setter>(key, false, true,
                                                           meta.Attrs().Display(order, width, 0, "", ""));
}

// A field without any attribute, omitted at default; `stored` says whether files keep it.
template <auto Getter, auto Setter>
Reflection::Field Bare(const char* key, bool stored) {
    return Reflection::make_accessor_field<Getter, Setter>(key, stored, true, {});
}

// The volume of a cue-synth item, stored and shown under Volume (0.00 to 5.00); the tool tip names the
// kind.
template <class C>
Reflection::Field VolumeField(const ClassMetaBuilder& meta, const char* tip) {
    using P = TwAttributes::TwAttributeFieldType;
    return Stored<&C::GetVolume, &C::SetVolume>(meta, "Volume",
                                                {Categories::Volume, 1001, 64, P::Volume_0_5, "Volume", tip});
}

// The chance in per cent that the item plays, stored and shown under Special Playback.
template <class C>
Reflection::Field PlaybackProbabilityField(const ClassMetaBuilder& meta, const char* tip) {
    using P = TwAttributes::TwAttributeFieldType;
    return Stored<&C::GetPlaybackProbability, &C::SetPlaybackProbability>(
        meta, "PlaybackProbability",
        {Categories::SpecialPlayback, 1130, 100, P::Int_0_100Percent, "Playback Probability", tip});
}

// The bus map of the item, shown under Bus Send. A reference: where `stored`, files keep it even when
// empty (no omit-default test).
inline Reflection::Field BusMapField(const ClassMetaBuilder& meta, bool stored, const char* tip) {
    using B = ITwEmBusMapReferenceObject;
    using P = TwAttributes::TwAttributeFieldType;
    return Reflection::make_accessor_field<&B::GetBusMap, &B::SetBusMap>(
        "BusMap", stored, ShownAttributes(meta, {Categories::BusSend, 37, 100, P::PopOnly, "BusMap", tip}));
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
    meta.AddField(Bare<&C::GetBiquadType, &C::SetBiquadType>("BiquadType", false));
    meta.AddField(Bare<&C::GetBiquadCof, &C::SetBiquadCof>("BiquadCof", false));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetBiquadFreq>("BiquadFreq", {}));
    meta.AddField(Bare<&C::GetBiquadCofRnd, &C::SetBiquadCofRnd>("BiquadCofRnd", false));
    meta.AddField(Bare<&C::GetBiquadQ, &C::SetBiquadQ>("BiquadQ", false));
    meta.AddField(Bare<&C::GetBiquadQRnd, &C::SetBiquadQRnd>("BiquadQRnd", false));
    meta.AddField(Bare<&C::GetBiquadGain, &C::SetBiquadGain>("BiquadGain", false));
    meta.AddField(Bare<&C::GetBandPassHi, &C::SetBandPassHi>("BandPassHi", false));
    meta.AddField(Bare<&C::GetBandPassLow, &C::SetBandPassLow>("BandPassLow", false));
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
    meta.AddField(Bare<&C::GetComboInterval, &C::SetComboInterval>("ComboInterval", false));
    meta.AddField(Bare<&C::GetComboLoopBack, &C::SetComboLoopBack>("ComboLoopBack", false));
}

// The playback mode, the external-player switch and the scope (this last one without attribute).
template <class C>
void AddUnshownPlaybackModeFields(ClassMetaBuilder& meta) {
    meta.AddField(Unshown<&C::GetPlaybackMode, &C::SetPlaybackMode>(meta, "PlaybackMode", 109, 121));
    meta.AddField(
        Unshown<&C::GetIgnoreVeskExPlayer, &C::SetIgnoreVeskExPlayer>(meta, "IgnoreVeskExPlayer", 110, 121));
    meta.AddField(Bare<&C::GetScopeType, &C::SetScopeType>("ScopeType", false));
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
    using P = TwAttributes::TwAttributeFieldType;
    meta.AddField(Reflection::make_accessor_field_getter<&V::GetBiquadEnableFlag>("BiquadEnableFlag", {}));
    meta.AddField(Stored<&V::GetBiquadType, &V::SetBiquadType>(
        meta, "BiquadType",
        {Categories::Filter, 1601, 130, P::Enum, "Biquad Filter Type", "Type of Biquad filter"}));
    meta.AddField(Stored<&V::GetBiquadCof, &V::SetBiquadCof>(
        meta, "BiquadCof",
        {Categories::Filter, 1602, 90, P::Float_0_1, "Biquad Cutoff",
         "Cutoff frequency of Biquad filter (0.00 - 1.00)"}));
    meta.AddField(ShownReadOnly<&V::GetBiquadFreq>(
        meta, "BiquadFreq",
        {Categories::Filter, 1603, 130, P::Rate_PopOnlyF2, "Biquad Cutoff Frequency",
         "Cutoff frequency of the Biquad filter (24 - 24000 [Hz])"}));
    meta.AddField(Stored<&V::GetBiquadCofRnd, &V::SetBiquadCofRnd>(
        meta, "BiquadCofRnd",
        {Categories::Filter, 1604, 140, P::Float_0_1, "Biquad Cutoff Random Range",
         "Cutoff frequency of Biquad filter (Random Range) (0.00 - 1.00)"}));
    meta.AddField(Stored<&V::GetBiquadQ, &V::SetBiquadQ>(
        meta, "BiquadQ", {Categories::Filter, 1605, 105, P::BiquadQ, "Biquad Q", "Biquad Q (0.10 - 10.00)"}));
    meta.AddField(Stored<&V::GetBiquadQRnd, &V::SetBiquadQRnd>(
        meta, "BiquadQRnd",
        {Categories::Filter, 1606, 150, P::Float_0_10, "Biquad Q Random Range",
         "Biquad Q(Random Range) (0.00 - 10.00)"}));
    meta.AddField(Stored<&V::GetBiquadGain, &V::SetBiquadGain>(
        meta, "BiquadGain", {Categories::Filter, 1607, 105, P::Gain_0_5, "Biquad Gain", biquadGainTip}));
    meta.AddField(
        Reflection::make_accessor_field_getter<&V::GetBandPassEnableFlag>("BandPassEnableFlag", {}));
    meta.AddField(Stored<&V::GetBandPassHi, &V::SetBandPassHi>(
        meta, "BandPassHi",
        {Categories::Filter, 1701, 100, P::Float_0_1, "Higher Cutoff",
         "Bandpass higher cutoff frequency (0.00 - 1.00)"}));
    meta.AddField(Stored<&V::GetBandPassLow, &V::SetBandPassLow>(
        meta, "BandPassLow",
        {Categories::Filter, 1702, 100, P::Float_0_1, "Lower Cutoff",
         "Bandpass lower cutoff frequency (0.00 - 1.00)"}));
}

// The volume envelope of a region: the read-only enable flag (C's own), then attack, hold, decay,
// sustain and release with the three curve types and strengths, all stored and in the Volume category.
template <class C>
void AddEnvelopeFields(ClassMetaBuilder& meta) {
    using P = TwAttributes::TwAttributeFieldType;
    auto row = [](int32_t order, P preset, const char* name, const char* tip) {
        return Shown{Categories::Volume, order, 100, preset, name, tip};
    };
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetEgEnableFlag>("EgEnableFlag", {}));
    meta.AddField(Stored<&C::GetEgAttackTimeMs, &C::SetEgAttackTimeMs>(
        meta, "EgAttackTimeMs", row(2102, P::TimeMs60000, "EG Attack", "EG Attack (0 - 60000 [msec])")));
    meta.AddField(Stored<&C::GetEgHoldTimeMs, &C::SetEgHoldTimeMs>(
        meta, "EgHoldTimeMs", row(2104, P::TimeMs60000, "EG Hold", "EG Hold (0 - 60000 [msec])")));
    meta.AddField(Stored<&C::GetEgDecayTimeMs, &C::SetEgDecayTimeMs>(
        meta, "EgDecayTimeMs", row(2105, P::TimeMs60000, "EG Decay", "EG Decay (0 - 60000 [msec])")));
    meta.AddField(Stored<&C::GetEgSustainLevel, &C::SetEgSustainLevel>(
        meta, "EgSustainLevel", row(2107, P::Float_0_1, "EG Sustain", "EG Sustain (0.00 - 1.00)")));
    meta.AddField(Stored<&C::GetEgReleaseTimeMs, &C::SetEgReleaseTimeMs>(
        meta, "EgReleaseTimeMs", row(2108, P::TimeMs60000, "EG Release", "EG Release (0 - 60000 [msec])")));
    meta.AddField(Stored<&C::GetEgAttackCurveType, &C::SetEgAttackCurveType>(
        meta, "EgAttackCurveType", row(2111, P::Enum, "EG Attack Curve Type", "EG Attack Curve Type")));
    meta.AddField(Stored<&C::GetEgAttackCurveStrength, &C::SetEgAttackCurveStrength>(
        meta, "EgAttackCurveStrength",
        row(2112, P::Float_0_2PlaybackRatio, "EG Attack Curve Strength",
            "EG Attack Curve Strength (0.00 - 2.00)")));
    meta.AddField(Stored<&C::GetEgDecayCurveType, &C::SetEgDecayCurveType>(
        meta, "EgDecayCurveType", row(2113, P::Enum, "EG Decay Curve Type", "EG Decay Curve Type")));
    meta.AddField(Stored<&C::GetEgDecayCurveStrength, &C::SetEgDecayCurveStrength>(
        meta, "EgDecayCurveStrength",
        row(2114, P::Float_0_2PlaybackRatio, "EG Decay Curve Strength",
            "EG Decay Curve Strength (0.00 - 2.00)")));
    meta.AddField(Stored<&C::GetEgReleaseCurveType, &C::SetEgReleaseCurveType>(
        meta, "EgReleaseCurveType", row(2115, P::Enum, "EG Release Curve Type", "EG Release Curve Type")));
    meta.AddField(Stored<&C::GetEgReleaseCurveStrength, &C::SetEgReleaseCurveStrength>(
        meta, "EgReleaseCurveStrength",
        row(2116, P::Float_0_2PlaybackRatio, "EG Release Curve Strength",
            "EG Release Curve Strength (0.00 - 2.00)")));
}

// The two settings of a "Combo Sequential" sequence, shown under Special Playback and bound to the cue
// synth's accessors; the tool tips are the class's own.
inline void AddShownComboFields(ClassMetaBuilder& meta, const char* intervalTip, const char* loopBackTip) {
    using P = TwAttributes::TwAttributeFieldType;
    meta.AddField(Stored<&TwEmCueSynth::GetComboInterval, &TwEmCueSynth::SetComboInterval>(
        meta, "ComboInterval",
        {Categories::SpecialPlayback, 1110, 70, P::TimeMs100000, "Combo Interval", intervalTip}));
    meta.AddField(Stored<&TwEmCueSynth::GetComboLoopBack, &TwEmCueSynth::SetComboLoopBack>(
        meta, "ComboLoopBack",
        {Categories::SpecialPlayback, 1111, 90, P::UInt_16bit, "Combo Loop Back", loopBackTip}));
}

// How many recently played tracks a random drawing leaves out: the cue synth's own non-virtual pair,
// handed over at run time, with the 16-bit count editor narrowed by two to 65533.
inline void AddNoRepeatCountField(ClassMetaBuilder& meta, const char* tip) {
    using P = TwAttributes::TwAttributeFieldType;
    meta.AddField(
        Reflection::make_accessor_field("RandomNoRepeatingCount", &TwEmCueSynth::GetRandomNoRepeatingCount,
                                        &TwEmCueSynth::SetRandomNoRepeatingCount, true, true,
                                        meta.Attrs()
                                            .Category(Categories::SpecialPlayback)
                                            .Display(1312, 120, static_cast<int32_t>(P::Int_1_16bit),
                                                     "Exclude recent tracks from random play count.", tip)
                                            .With(new TwAttributes::TwFieldEditorAttribute(
                                                "", true, 65533.0, 1.0, 1.0, 0, 65533.0, 1.0, 0.0, false))));
}

// The time base of a sequence that has its own (a cue or a sub-sequence): time base, tempo and beat,
// stored without attributes and read through the time-base interface.
inline void AddStoredTimebaseFields(ClassMetaBuilder& meta) {
    using T = ITwEmTimebaseParam;
    meta.AddField(Bare<&T::GetTimebase, &T::SetTimebase>("Timebase", true));
    meta.AddField(Bare<&T::GetBpm, &T::SetBpm>("Bpm", true));
    meta.AddField(Bare<&T::GetBeatNumerator, &T::SetBeatNumerator>("BeatNumerator", true));
    meta.AddField(Bare<&T::GetBeatDenominator, &T::SetBeatDenominator>("BeatDenominator", true));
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
