#include "object_model/fields/cues/CueSynthWaveformMetas.h"

#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/cues/TwEmCueSynthWaveform.h"
#include "object_model/classes/settings/TwEmEncodeJob.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/classes/waveforms/TwEmCueSynthWaveformFade.h"
#include "object_model/classes/waveforms/TwEmCueSynthWaveformTrimmer.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/tracks/SequenceFieldRows.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

using C = TwEmCueSynthWaveform;
using V = TwEmVoiceParam;
using P = TwAttributes::TwAttributeFieldType;
using TwAttributes::TwFieldEditorAttribute;
using namespace SequenceRows;

constexpr int32_t kRegion = 23;
constexpr int32_t kVolume = 24;
constexpr int32_t kPanType = 26;
constexpr int32_t kFilter = 29;
constexpr int32_t kBusSend = 33;
constexpr int32_t kSpecialPlayback = 42;
constexpr int32_t kMaterial = 44;

constexpr const char* kProbabilityTip =
    "Probability that the Waveform Region is played (0 - 100 [%]).\n100: always played. 50: played half of "
    "the "
    "time.";
constexpr const char* kPanTypeTip =
    "How the voice that plays the Waveform Region is placed.\n"
    "Pan: by the pan angle.\n"
    "3D Positioning: by the positions of sound source and listener, with distance attenuation.\n"
    "Auto: by 3D positioning when the game gives a sound source position, by pan otherwise.";
constexpr const char* kStopAtLoopEndTip =
    "On a stop request the Waveform Region plays on to the loop end and stops there.\nThe EG release is not "
    "used then.";
constexpr const char* kBusMapTip = "Bus map that lists the names of the sub DSP buses the output is sent to.";
constexpr const char* kUsedLanguageTip =
    "Language from which the waveform is replaced when the data are built.";
constexpr const char* kTrackFilterTip =
    "Track Filter Settings\n"
    "On: the filter settings of the track are used and those of the Waveform Region (band pass, biquad) are "
    "ignored.\n"
    "Off: the filter settings of the Waveform Region are used.";
constexpr const char* kBiquadGainTip =
    "Biquad Gain (0.00 - 5.00)\nUsed only by the Low Shelf, Hi Shelf and Peaking types.";

// A read-write row in the envelope's volume category.
template <auto Getter, auto Setter>
Field Envelope(const ClassMetaBuilder& meta, const char* key, int32_t order, P preset, const char* name,
               const char* tip) {
    return Stored<Getter, Setter>(meta, key, {kVolume, order, 100, preset, name, tip});
}

void AddRegionFields(ClassMetaBuilder& meta) {
    const ClassMetaBuilder& m = meta;
    meta.AddField(make_accessor_field_getter<&C::GetSynthType>(
        "SynthType", m.Attrs().Display(102, 60, 0, "Sequence Type", "Type of sequence.")));
    meta.AddField(Stored<&C::GetVolume, &C::SetVolume>(
        m, "Volume",
        {kVolume, 1001, 64, P::Volume_0_5, "Volume", "Volume of Waveform Region (0.00 - 5.00)"}));
    meta.AddField(Stored<&C::GetPlaybackProbability, &C::SetPlaybackProbability>(
        m, "PlaybackProbability",
        {kSpecialPlayback, 1130, 100, P::Int_0_100Percent, "Playback Probability", kProbabilityTip}));
    meta.AddField(Stored<&C::GetPanType, &C::SetPanType>(
        m, "PanType", {kPanType, 1210, 100, P::Enum, "Pan Type", kPanTypeTip}));
    meta.AddField(Stored<&C::GetIgnoreLoop, &C::SetIgnoreLoop>(
        m, "IgnoreLoop",
        {kRegion, 1140, 100, P::DoOrDoNotDo, "Ignore Loop",
         "Ignore loop settings of the Waveform and play always as OneShot."}));
    meta.AddField(Stored<&C::GetStopAtLoopEnd, &C::SetStopAtLoopEnd>(
        m, "StopAtLoopEnd", {kRegion, 1141, 100, P::DoOrDoNotDo, "Stop at LoopEnd", kStopAtLoopEndTip}));
    // References are written even when empty.
    meta.AddField(
        make_accessor_field<&ITwEmBusMapReferenceObject::GetBusMap, &ITwEmBusMapReferenceObject::SetBusMap>(
            "BusMap", true, ShownAttributes(m, {kBusSend, 37, 100, P::PopOnly, "BusMap", kBusMapTip})));
    meta.AddField(make_accessor_field<&C::GetBusSendExUseFlag0, &C::SetBusSendExUseFlag0>(
        "BusSendExUseFlag0", true, true,
        m.Attrs().With(
            new TwFieldEditorAttribute(TwFieldEditorAttribute::EditType::TwoTextBool, "", true, false))));
    meta.AddField(make_accessor_field<&C::GetLinkWaveform, &C::SetLinkWaveform>(
        "LinkWaveform", true,
        m.Attrs().With(
            new TwFieldEditorAttribute(TwFieldEditorAttribute::EditType::ObjectReference, "", true, false))));
    meta.AddField(make_accessor_field<&C::GetLinkWaveformPathName, &C::SetLinkWaveformPathName>(
        "LinkWaveformPathName", true, {}));
    meta.AddField(ShownReadOnly<&C::GetDisplayLinkWaveformPath>(
        m, "DisplayLinkWaveformPath",
        {kMaterial, 9801, 600, P::ToolPath, "Link Material Path", "Link Material Path"}));
    meta.AddField(ShownReadOnly<&C::GetWaveformUsedLanguageName>(
        m, "WaveformUsedLanguageName",
        {kMaterial, 105, 120, P::PopOnly, "Languages(Waveform)", kUsedLanguageTip}));
    meta.AddField(make_accessor_field<&C::GetEncodeJob, &C::SetEncodeJob>(
        "EncodeJob", true,
        ShownAttributes(m, {kMaterial, 9803, 100, P::TwEmBaseObject, "EncodeJob",
                            "Set the job to run in the encoding process."})));
}

// The sequence values of the bases that a region neither writes nor shows; its user data alone is kept.
void AddUnkeptFields(ClassMetaBuilder& meta) {
    const ClassMetaBuilder& m = meta;
    meta.AddField(make_accessor_field<&C::GetCueID, &C::SetCueID>("CueID", false,
                                                                  m.Attrs().Display(101, 60, 0, "", "")));
    meta.AddField(make_accessor_field<&C::GetUserData, &C::SetUserData>(
        "UserData", true, true, m.Attrs().Display(111, 121, 0, "", "")));
    meta.AddField(Unshown<&C::GetPlaybackRatio, &C::SetPlaybackRatio>(m, "PlaybackRatio", 127, 72));
    meta.AddField(Unshown<&C::GetMuteFlag, &C::SetMuteFlag>(m, "MuteFlag", 1000, 40));
    meta.AddField(Unshown<&C::GetCategoryObjects, &C::SetCategoryObjects>(m, "CategoryObjects", 102, 120));
    meta.AddField(Unshown<&C::GetTrackType, &C::SetTrackType>(m, "TrackType", 1120, 120));
    meta.AddField(Unshown<&C::GetLanguageName, &C::SetLanguageName>(m, "LanguageName", 104, 120));
    meta.AddField(Unshown<&C::GetRandomWeight, &C::SetRandomWeight>(m, "RandomWeight", 1100, 70));
    meta.AddField(Unshown<&C::GetSwitchVariable, &C::SetSwitchVariable>(m, "SwitchVariable", 1101, 70));
    meta.AddField(Unshown<&C::GetSwitchRange, &C::SetSwitchRange>(m, "SwitchRange", 1102, 80));
    meta.AddField(Unshown<&C::GetDefaultSelectorLabel, &C::SetDefaultSelectorLabel>(m, "DefaultSelectorLabel",
                                                                                    1104, 70));
    meta.AddField(Bare<&C::GetComboInterval, &C::SetComboInterval>("ComboInterval", false));
    meta.AddField(Bare<&C::GetComboLoopBack, &C::SetComboLoopBack>("ComboLoopBack", false));
    meta.AddField(Unshown<&C::GetMultiplePlaybackProhibitionTime, &C::SetMultiplePlaybackProhibitionTime>(
        m, "MultiplePlaybackProhibitionTime", 1051, 100));
    meta.AddField(Unshown<&C::GetSelectorLabel, &C::SetSelectorLabel>(m, "SelectorLabel", 1103, 70));
    meta.AddField(Unshown<&C::GetPlaybackMode, &C::SetPlaybackMode>(m, "PlaybackMode", 109, 121));
    meta.AddField(
        Unshown<&C::GetIgnoreVeskExPlayer, &C::SetIgnoreVeskExPlayer>(m, "IgnoreVeskExPlayer", 110, 121));
    meta.AddField(Bare<&C::GetScopeType, &C::SetScopeType>("ScopeType", false));
}

void AddFilterAndEnvelopeFields(ClassMetaBuilder& meta) {
    const ClassMetaBuilder& m = meta;
    meta.AddField(Stored<&V::GetEnableTrackFilterSetting, &V::SetEnableTrackFilterSetting>(
        m, "EnableTrackFilterSetting",
        {kFilter, 1600, 170, P::EnableDisable, "Track Filter Settings", kTrackFilterTip}));
    meta.AddField(make_accessor_field_getter<&V::GetBiquadEnableFlag>("BiquadEnableFlag", {}));
    meta.AddField(Stored<&V::GetBiquadType, &V::SetBiquadType>(
        m, "BiquadType", {kFilter, 1601, 130, P::Enum, "Biquad Filter Type", "Type of Biquad filter"}));
    meta.AddField(
        Stored<&V::GetBiquadCof, &V::SetBiquadCof>(m, "BiquadCof",
                                                   {kFilter, 1602, 90, P::Float_0_1, "Biquad Cutoff",
                                                    "Cutoff frequency of Biquad filter (0.00 - 1.00)"}));
    meta.AddField(
        ShownReadOnly<&V::GetBiquadFreq>(m, "BiquadFreq",
                                         {kFilter, 1603, 130, P::Rate_PopOnlyF2, "Biquad Cutoff Frequency",
                                          "Cutoff frequency of the Biquad filter (24 - 24000 [Hz])"}));
    meta.AddField(Stored<&V::GetBiquadCofRnd, &V::SetBiquadCofRnd>(
        m, "BiquadCofRnd",
        {kFilter, 1604, 140, P::Float_0_1, "Biquad Cutoff Random Range",
         "Cutoff frequency of Biquad filter (Random Range) (0.00 - 1.00)"}));
    meta.AddField(Stored<&V::GetBiquadQ, &V::SetBiquadQ>(
        m, "BiquadQ", {kFilter, 1605, 105, P::BiquadQ, "Biquad Q", "Biquad Q (0.10 - 10.00)"}));
    meta.AddField(Stored<&V::GetBiquadQRnd, &V::SetBiquadQRnd>(
        m, "BiquadQRnd",
        {kFilter, 1606, 150, P::Float_0_10, "Biquad Q Random Range",
         "Biquad Q(Random Range) (0.00 - 10.00)"}));
    meta.AddField(Stored<&V::GetBiquadGain, &V::SetBiquadGain>(
        m, "BiquadGain", {kFilter, 1607, 105, P::Gain_0_5, "Biquad Gain", kBiquadGainTip}));
    meta.AddField(make_accessor_field_getter<&V::GetBandPassEnableFlag>("BandPassEnableFlag", {}));
    meta.AddField(
        Stored<&V::GetBandPassHi, &V::SetBandPassHi>(m, "BandPassHi",
                                                     {kFilter, 1701, 100, P::Float_0_1, "Higher Cutoff",
                                                      "Bandpass higher cutoff frequency (0.00 - 1.00)"}));
    meta.AddField(Stored<&V::GetBandPassLow, &V::SetBandPassLow>(
        m, "BandPassLow",
        {kFilter, 1702, 100, P::Float_0_1, "Lower Cutoff", "Bandpass lower cutoff frequency (0.00 - 1.00)"}));

    meta.AddField(make_accessor_field_getter<&C::GetEgEnableFlag>("EgEnableFlag", {}));
    meta.AddField(Envelope<&C::GetEgAttackTimeMs, &C::SetEgAttackTimeMs>(
        m, "EgAttackTimeMs", 2102, P::TimeMs60000, "EG Attack", "EG Attack (0 - 60000 [msec])"));
    meta.AddField(Envelope<&C::GetEgHoldTimeMs, &C::SetEgHoldTimeMs>(
        m, "EgHoldTimeMs", 2104, P::TimeMs60000, "EG Hold", "EG Hold (0 - 60000 [msec])"));
    meta.AddField(Envelope<&C::GetEgDecayTimeMs, &C::SetEgDecayTimeMs>(
        m, "EgDecayTimeMs", 2105, P::TimeMs60000, "EG Decay", "EG Decay (0 - 60000 [msec])"));
    meta.AddField(Envelope<&C::GetEgSustainLevel, &C::SetEgSustainLevel>(
        m, "EgSustainLevel", 2107, P::Float_0_1, "EG Sustain", "EG Sustain (0.00 - 1.00)"));
    meta.AddField(Envelope<&C::GetEgReleaseTimeMs, &C::SetEgReleaseTimeMs>(
        m, "EgReleaseTimeMs", 2108, P::TimeMs60000, "EG Release", "EG Release (0 - 60000 [msec])"));
    meta.AddField(Envelope<&C::GetEgAttackCurveType, &C::SetEgAttackCurveType>(
        m, "EgAttackCurveType", 2111, P::Enum, "EG Attack Curve Type", "EG Attack Curve Type"));
    meta.AddField(Envelope<&C::GetEgAttackCurveStrength, &C::SetEgAttackCurveStrength>(
        m, "EgAttackCurveStrength", 2112, P::Float_0_2PlaybackRatio, "EG Attack Curve Strength",
        "EG Attack Curve Strength (0.00 - 2.00)"));
    meta.AddField(Envelope<&C::GetEgDecayCurveType, &C::SetEgDecayCurveType>(
        m, "EgDecayCurveType", 2113, P::Enum, "EG Decay Curve Type", "EG Decay Curve Type"));
    meta.AddField(Envelope<&C::GetEgDecayCurveStrength, &C::SetEgDecayCurveStrength>(
        m, "EgDecayCurveStrength", 2114, P::Float_0_2PlaybackRatio, "EG Decay Curve Strength",
        "EG Decay Curve Strength (0.00 - 2.00)"));
    meta.AddField(Envelope<&C::GetEgReleaseCurveType, &C::SetEgReleaseCurveType>(
        m, "EgReleaseCurveType", 2115, P::Enum, "EG Release Curve Type", "EG Release Curve Type"));
    meta.AddField(Envelope<&C::GetEgReleaseCurveStrength, &C::SetEgReleaseCurveStrength>(
        m, "EgReleaseCurveStrength", 2116, P::Float_0_2PlaybackRatio, "EG Release Curve Strength",
        "EG Release Curve Strength (0.00 - 2.00)"));
}

// The region's parameter objects: one of each kind per region, made from the timeline rather than
// from a visible menu entry.
Attribute* ParameterObjectEntry(const ClassMetaBuilder& meta, const TypeKey& child, const char* text) {
    return TwAttributes::TwCreateAttribute::Limited(child, meta.Context().Tr(text), 1, 1, true, false);
}

}  // namespace

void RegisterMetaTwEmCueSynthWaveform() {
    auto meta = BeginEmClassMeta<C>("TwEmCueSynthWaveform");
    AddRegionFields(meta);
    AddUnkeptFields(meta);
    AddFilterAndEnvelopeFields(meta);
    AddSequenceBases(meta);

    meta.AddClassAttribute(meta.DisplayText("Waveform Region"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 146, 100, "Waveform Region"));
    meta.AddClassAttribute(ClassAttr::DragDrop(22));
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmCueSynth::StaticType()}));
    meta.AddClassAttribute(
        ParameterObjectEntry(meta, TwEmCueSynthWaveformTrimmer::StaticType(), "Create Trimming Info"));
    meta.AddClassAttribute(
        ParameterObjectEntry(meta, TwEmCueSynthWaveformFade::StaticType(), "Create Fade Info"));
    AddClassCategories(meta, {kRegion, kBusSend, kMaterial, kPanType, kFilter, 32, 41, kVolume,
                              kSpecialPlayback, 19, 25, 27, 34, 28});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
