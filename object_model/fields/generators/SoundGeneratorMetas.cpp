#include "object_model/fields/generators/SoundGeneratorMetas.h"

#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/ITwEmLinkObjectState.h"
#include "object_model/classes/base/ITwEmOmitable.h"
#include "object_model/classes/base/ITwEmTom.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/generators/TwEmCueSynthSoundGenerator.h"
#include "object_model/classes/generators/TwEmMaterialSoundGenerator.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/cues/CueMetaSupport.h"
#include "object_model/fields/tracks/SequenceFieldRows.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

using namespace SequenceRows;

using C = TwEmCueSynthSoundGenerator;

// The editor preset that keeps a field out of the category-grouped field lists.
constexpr int32_t kNoPreset = 0;
constexpr int32_t kVolumeCategory = 24;
constexpr int32_t kBusSendCategory = 33;
constexpr int32_t kSpecialPlaybackCategory = 42;
constexpr int32_t kDurationCategory = 46;

constexpr EnumRow kDurationTypeRows[] = {
    {0, "Infinity", "Infinity"},
    {1, "DesignatedDuration", "Designated duration"},
};

constexpr const char* kPlaybackProbabilityToolTip =
    "Playback Probability 100:Play always. 50:Play at half probability. (0 - 100 [%])";
constexpr const char* kBusMapToolTip = "BusMap holding the names of the DSP sub-buses the output is sent to";

// One stored envelope value of the "Volume" category: time, level, curve type or curve strength.
template <auto Getter, auto Setter>
Field Envelope(const ClassMetaBuilder& meta, const char* key, int32_t order, int32_t preset, const char* name,
               const char* toolTip) {
    return make_accessor_field<Getter, Setter>(
        key, true, true, meta.Attrs().Category(kVolumeCategory).Display(order, 100, preset, name, toolTip));
}

}  // namespace

void RegisterMetaTwEmCueSynthSoundGenerator() {
    using B = ITwEmBusMapReferenceObject;
    auto meta = BeginEmClassMeta<C>("TwEmCueSynthSoundGenerator");
    const ClassMetaBuilder& m = meta;
    CueMetas::RegisterClassEnum<C::DrationType>(kDurationTypeRows, m.Context());

    // The region reports its own kind whatever the inherited setter stored.
    meta.AddField(make_accessor_field_getter<&C::GetSynthType>(
        "SynthType", m.Attrs().Category(21).Display(102, 60, 3, "Sequence Type", "Type of sequence.")));
    meta.AddField(make_accessor_field<&C::GetLinkMaterial, &C::SetLinkMaterial>("LinkMaterial", true, {}));
    meta.AddField(make_accessor_field<&C::GetDurationType, &C::SetDurationType>(
        "DurationType", true, true,
        m.Attrs()
            .Category(kDurationCategory)
            .Display(10, 150, 15, "Duration Type", "Duration Type of the sound source.")));
    meta.AddField(make_accessor_field<&C::GetDuration, &C::SetDuration>(
        "Duration", true, true,
        m.Attrs()
            .Category(kDurationCategory)
            .Display(11, 150, 86, "Duration Time", "Duration of the sound source.")));
    meta.AddField(make_accessor_field<&C::GetVolume, &C::SetVolume>(
        "Volume", true, true,
        m.Attrs()
            .Category(kVolumeCategory)
            .Display(1001, 64, 90, "Volume", "Volume of SoundGenerator Region (0.00 - 5.00)")));
    meta.AddField(make_accessor_field<&C::GetPlaybackProbability, &C::SetPlaybackProbability>(
        "PlaybackProbability", true, true,
        m.Attrs()
            .Category(kSpecialPlaybackCategory)
            .Display(1130, 100, 26, "Playback Probability", kPlaybackProbabilityToolTip)));
    meta.AddField(make_accessor_field<&B::GetBusMap, &B::SetBusMap>(
        "BusMap", true, m.Attrs().Category(kBusSendCategory).Display(37, 100, 3, "BusMap", kBusMapToolTip)));
    meta.AddField(make_accessor_field<&C::GetCueID, &C::SetCueID>(
        "CueID", false, m.Attrs().Display(101, 120, kNoPreset, "Cue ID", "")));
    // Kept in the file although shown nowhere.
    meta.AddField(make_accessor_field<&C::GetUserData, &C::SetUserData>(
        "UserData", true, true, m.Attrs().Display(111, 121, kNoPreset, "", "")));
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
    // The region's envelope always applies: read-only, true.
    meta.AddField(make_accessor_field_getter<&C::GetEgEnableFlag>("EgEnableFlag", {}));
    meta.AddField(Envelope<&C::GetEgAttackTimeMs, &C::SetEgAttackTimeMs>(
        m, "EgAttackTimeMs", 2102, 84, "EG Attack", "EG Attack (0 - 60000 [msec])"));
    meta.AddField(Envelope<&C::GetEgHoldTimeMs, &C::SetEgHoldTimeMs>(m, "EgHoldTimeMs", 2104, 84, "EG Hold",
                                                                     "EG Hold (0 - 60000 [msec])"));
    meta.AddField(Envelope<&C::GetEgDecayTimeMs, &C::SetEgDecayTimeMs>(
        m, "EgDecayTimeMs", 2105, 84, "EG Decay", "EG Decay (0 - 60000 [msec])"));
    meta.AddField(Envelope<&C::GetEgSustainLevel, &C::SetEgSustainLevel>(
        m, "EgSustainLevel", 2107, 35, "EG Sustain", "EG Sustain (0.00 - 1.00)"));
    meta.AddField(Envelope<&C::GetEgReleaseTimeMs, &C::SetEgReleaseTimeMs>(
        m, "EgReleaseTimeMs", 2108, 84, "EG Release", "EG Release (0 - 60000 [msec])"));
    meta.AddField(Envelope<&C::GetEgAttackCurveType, &C::SetEgAttackCurveType>(
        m, "EgAttackCurveType", 2111, 15, "EG Attack Curve Type", "EG Attack Curve Type"));
    meta.AddField(Envelope<&C::GetEgAttackCurveStrength, &C::SetEgAttackCurveStrength>(
        m, "EgAttackCurveStrength", 2112, 38, "EG Attack Curve Strength",
        "EG Attack Curve Strength (0.00 - 2.00)"));
    meta.AddField(Envelope<&C::GetEgDecayCurveType, &C::SetEgDecayCurveType>(
        m, "EgDecayCurveType", 2113, 15, "EG Decay Curve Type", "EG Decay Curve Type"));
    meta.AddField(Envelope<&C::GetEgDecayCurveStrength, &C::SetEgDecayCurveStrength>(
        m, "EgDecayCurveStrength", 2114, 38, "EG Decay Curve Strength",
        "EG Decay Curve Strength (0.00 - 2.00)"));
    meta.AddField(Envelope<&C::GetEgReleaseCurveType, &C::SetEgReleaseCurveType>(
        m, "EgReleaseCurveType", 2115, 15, "EG Release Curve Type", "EG Release Curve Type"));
    meta.AddField(Envelope<&C::GetEgReleaseCurveStrength, &C::SetEgReleaseCurveStrength>(
        m, "EgReleaseCurveStrength", 2116, 38, "EG Release Curve Strength",
        "EG Release Curve Strength (0.00 - 2.00)"));

    AddBases(meta,
             {TwEmCueSynth::StaticType(), TwEmVoiceParam::StaticType(), TwEmBase::StaticType(),
              ITwEmBusMapReferenceObject::StaticType(), ITwEmTom::StaticType(), ITwEmColor::StaticType(),
              ITwEmOmitable::StaticType(), ITwEmLinkObjectState::StaticType()});
    meta.AddClassAttribute(meta.DisplayText("Sound Generator Region"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 110, 100, "Sound Generator Region"));
    meta.AddClassAttribute(ClassAttr::DragDrop(74));
    meta.AddClassAttribute(ClassAttr::ListDisplay({TwEmCueSynth::StaticType()}));
    AddClassCategories(meta,
                       {kVolumeCategory, kBusSendCategory, kSpecialPlaybackCategory, kDurationCategory});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
