#include "object_model/fields/tracks/ActionTrackBaseMeta.h"

#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/ITwEmLinkObjectState.h"
#include "object_model/classes/base/ITwEmOmitable.h"
#include "object_model/classes/base/ITwEmTom.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/classes/tracks/TwEmCueSynthActionTrackBase.h"
#include "object_model/classes/voices/TwEmVoiceLimitGroup.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using C = TwEmCueSynthActionTrackBase;
using TwAttributes::TwFieldEditorAttribute;

constexpr auto kBusMapEditKind = static_cast<TwFieldEditorAttribute::EditType>(18);

}  // namespace

void RegisterMetaTwEmCueSynthActionTrackBase() {
    using B = ITwEmBusMapReferenceObject;
    using K = ITwEmColor;
    using V = TwEmVoiceParam;
    auto meta = BeginEmClassMeta<C>("TwEmCueSynthActionTrackBase");
    const ClassMetaBuilder& m = meta;

    meta.AddField(
        Row<&B::GetBusMap, &B::SetBusMap>("BusMap", kUnstored,
                                          m.Attrs()
                                              .Category(InspectorCategory::BusSend)
                                              .Display(37, 100, Preset::None, "BusMap", "")
                                              .With(new TwFieldEditorAttribute(kBusMapEditKind, true))));
    meta.AddField(Row<&K::GetObjectColor, &K::SetObjectColor>("ObjectColor", kStoredAlways));
    meta.AddField(Reflection::make_accessor_field_getter<&K::GetCanEditColor>("CanEditColor"));
    meta.AddField(Stored<&C::GetCueID, &C::SetCueID>(
        m, "CueID", {InspectorCategory::ID, 101, 120, Preset::None, "Cue ID", ""}, kUnstored));
    meta.AddField(Unshown<&C::GetVolume, &C::SetVolume>(m, "Volume", 1001, 64));
    meta.AddField(Unshown<&C::GetVolumeRnd, &C::SetVolumeRnd>(m, "VolumeRnd", 1002, 120));
    meta.AddField(Unshown<&C::GetPitch, &C::SetPitch>(m, "Pitch", 1301, 80));
    meta.AddField(Unshown<&C::GetPitchRnd, &C::SetPitchRnd>(m, "PitchRnd", 1302, 120));
    meta.AddField(Unshown<&C::GetDelayTimeMS, &C::SetDelayTimeMS>(m, "DelayTimeMS", 101, 120));
    meta.AddField(
        Unshown<&C::GetPlaybackProbability, &C::SetPlaybackProbability>(m, "PlaybackProbability", 1130, 100));
    meta.AddField(
        Unshown<&C::GetAutoRepeatInterval, &C::SetAutoRepeatInterval>(m, "AutoRepeatInterval", 1132, 110));
    meta.AddField(Unshown<&C::GetAutoRepeatNum, &C::SetAutoRepeatNum>(m, "AutoRepeatNum", 1133, 110));
    meta.AddField(
        Unshown<&C::GetPlaybackTimingRnd, &C::SetPlaybackTimingRnd>(m, "PlaybackTimingRnd", 1131, 120));
    meta.AddField(Unshown<&C::GetUserData, &C::SetUserData>(m, "UserData", 111, 121));
    meta.AddField(ShownReadOnly<&C::GetRegisterdEncodedFileSize>(m, "RegisterdEncodedFileSize",
                                                                 {103, 124, Preset::None, "", ""}));
    meta.AddField(Unshown<&C::GetPlaybackRatio, &C::SetPlaybackRatio>(m, "PlaybackRatio", 127, 72));
    meta.AddField(Unshown<&C::GetMuteFlag, &C::SetMuteFlag>(m, "MuteFlag", 1000, 40));
    meta.AddField(Unshown<&C::GetCategoryObjects, &C::SetCategoryObjects>(m, "CategoryObjects", 102, 120));
    meta.AddField(Unshown<&C::GetTrackType, &C::SetTrackType>(m, "TrackType", 1120, 120));
    meta.AddField(Unshown<&C::GetLanguageName, &C::SetLanguageName>(m, "LanguageName", 104, 120));
    meta.AddField(Unshown<&C::GetVoicePriority, &C::SetVoicePriority>(m, "VoicePriority", 24, 120));
    meta.AddField(
        Unshown<&C::GetVoicePriorityType, &C::SetVoicePriorityType>(m, "VoicePriorityType", 27, 140));
    meta.AddField(Unshown<&C::GetVoiceLimitGroup, &C::SetVoiceLimitGroup>(m, "VoiceLimitGroup", 28, 110));
    meta.AddField(Unshown<&C::GetPreDelayTime, &C::SetPreDelayTime>(m, "PreDelayTime", 1201, 100));
    meta.AddField(Unshown<&C::GetPreDelayTimeRnd, &C::SetPreDelayTimeRnd>(m, "PreDelayTimeRnd", 1202, 150));
    meta.AddField(Bare<&C::GetEnableTrackFilterSetting, &C::SetEnableTrackFilterSetting>(
        "EnableTrackFilterSetting", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetBiquadType, &C::SetBiquadType>("BiquadType", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetBiquadCof, &C::SetBiquadCof>("BiquadCof", kUnstoredOmitAtDefault));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetBiquadFreq>("BiquadFreq"));
    meta.AddField(Bare<&C::GetBiquadCofRnd, &C::SetBiquadCofRnd>("BiquadCofRnd", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetBiquadQ, &C::SetBiquadQ>("BiquadQ", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetBiquadQRnd, &C::SetBiquadQRnd>("BiquadQRnd", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetBiquadGain, &C::SetBiquadGain>("BiquadGain", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetBandPassHi, &C::SetBandPassHi>("BandPassHi", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetBandPassLow, &C::SetBandPassLow>("BandPassLow", kUnstoredOmitAtDefault));
    meta.AddField(Unshown<&V::GetPanAngle, &V::SetPanAngle>(m, "PanAngle", 1211, 100));
    meta.AddField(Unshown<&V::GetPanAngleRnd, &V::SetPanAngleRnd>(m, "PanAngleRnd", 1212, 140));
    meta.AddField(Unshown<&V::GetPanElevationAngle, &V::SetPanElevationAngle>(m, "PanElevationAngle", 1213,
                                                                              140, kUnstored));
    meta.AddField(Unshown<&V::GetPanElevationAngleRnd, &V::SetPanElevationAngleRnd>(m, "PanElevationAngleRnd",
                                                                                    1213, 140, kUnstored));
    meta.AddField(Unshown<&V::GetPanDistance, &V::SetPanDistance>(m, "PanDistance", 1214, 120));
    meta.AddField(Unshown<&V::GetPanDistanceRnd, &V::SetPanDistanceRnd>(m, "PanDistanceRnd", 1215, 160));
    meta.AddField(Unshown<&V::GetPanVolume, &V::SetPanVolume>(m, "PanVolume", 1216, 100));
    meta.AddField(Unshown<&V::GetCenterVolume, &V::SetCenterVolume>(m, "CenterVolume", 1212, 140));
    meta.AddField(Unshown<&V::GetLFEVolume, &V::SetLFEVolume>(m, "LFEVolume", 1212, 140));
    meta.AddField(Unshown<&C::GetPos3dVolume, &C::SetPos3dVolume>(m, "Pos3dVolume", 1221, 140));
    meta.AddField(Unshown<&C::GetFixedAngleZeroWithinMinDistance, &C::SetFixedAngleZeroWithinMinDistance>(
        m, "FixedAngleZeroWithinMinDistance", 1230, 150));
    meta.AddField(Unshown<&C::GetRandomWeight, &C::SetRandomWeight>(m, "RandomWeight", 1100, 70));
    meta.AddField(Unshown<&C::GetSwitchVariable, &C::SetSwitchVariable>(m, "SwitchVariable", 1101, 70));
    meta.AddField(Unshown<&C::GetSwitchRange, &C::SetSwitchRange>(m, "SwitchRange", 1102, 80));
    meta.AddField(Unshown<&C::GetDefaultSelectorLabel, &C::SetDefaultSelectorLabel>(m, "DefaultSelectorLabel",
                                                                                    1104, 70));
    meta.AddField(Unshown<&C::GetSelectorLabel, &C::SetSelectorLabel>(m, "SelectorLabel", 1105, 70));
    meta.AddField(Bare<&C::GetComboInterval, &C::SetComboInterval>("ComboInterval", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetComboLoopBack, &C::SetComboLoopBack>("ComboLoopBack", kUnstoredOmitAtDefault));
    meta.AddField(Unshown<&C::GetPlaybackMode, &C::SetPlaybackMode>(m, "PlaybackMode", 109, 121));
    meta.AddField(
        Unshown<&C::GetIgnoreVeskExPlayer, &C::SetIgnoreVeskExPlayer>(m, "IgnoreVeskExPlayer", 110, 121));
    meta.AddField(Unshown<&C::GetMultiplePlaybackProhibitionTime, &C::SetMultiplePlaybackProhibitionTime>(
        m, "MultiplePlaybackProhibitionTime", 1051, 100));
    meta.AddField(ShownReadOnly<&C::GetBusSendExName0>(m, "BusSendExName0", {39, 92, Preset::None, "", ""}));
    meta.AddField(ShownReadOnly<&C::GetBusSendExName1>(m, "BusSendExName1", {40, 92, Preset::None, "", ""}));
    meta.AddField(ShownReadOnly<&C::GetBusSendExName2>(m, "BusSendExName2", {42, 92, Preset::None, "", ""}));
    meta.AddField(ShownReadOnly<&C::GetBusSendExName3>(m, "BusSendExName3", {44, 92, Preset::None, "", ""}));
    meta.AddField(ShownReadOnly<&C::GetBusSendExName4>(m, "BusSendExName4", {46, 92, Preset::None, "", ""}));
    meta.AddField(ShownReadOnly<&C::GetBusSendExName5>(m, "BusSendExName5", {48, 92, Preset::None, "", ""}));
    meta.AddField(ShownReadOnly<&C::GetBusSendExName6>(m, "BusSendExName6", {50, 92, Preset::None, "", ""}));
    meta.AddField(ShownReadOnly<&C::GetBusSendExName7>(m, "BusSendExName7", {52, 92, Preset::None, "", ""}));
    meta.AddField(Unshown<&C::GetBusSendEx0, &C::SetBusSendEx0>(m, "BusSendEx0", 40, 74));
    meta.AddField(Unshown<&C::GetBusSendEx1, &C::SetBusSendEx1>(m, "BusSendEx1", 42, 74));
    meta.AddField(Unshown<&C::GetBusSendEx2, &C::SetBusSendEx2>(m, "BusSendEx2", 44, 74));
    meta.AddField(Unshown<&C::GetBusSendEx3, &C::SetBusSendEx3>(m, "BusSendEx3", 46, 74));
    meta.AddField(Unshown<&C::GetBusSendEx4, &C::SetBusSendEx4>(m, "BusSendEx4", 48, 74));
    meta.AddField(Unshown<&C::GetBusSendEx5, &C::SetBusSendEx5>(m, "BusSendEx5", 50, 74));
    meta.AddField(Unshown<&C::GetBusSendEx6, &C::SetBusSendEx6>(m, "BusSendEx6", 52, 74));
    meta.AddField(Unshown<&C::GetBusSendEx7, &C::SetBusSendEx7>(m, "BusSendEx7", 54, 74));
    meta.AddField(Row<&TwEmCueSynth::GetScopeType, &TwEmCueSynth::SetScopeType>("ScopeType", kUnstored));

    // The chain from the direct base up, then the interfaces; the category holder and the timeline
    // interface that the cue synth lists are left out.
    AddBases(meta,
             {TwEmCueSynth::StaticType(), TwEmVoiceParam::StaticType(), TwEmBase::StaticType(),
              ITwEmBusMapReferenceObject::StaticType(), ITwEmTom::StaticType(), ITwEmColor::StaticType(),
              ITwEmOmitable::StaticType(), ITwEmLinkObjectState::StaticType()});
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Action));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
