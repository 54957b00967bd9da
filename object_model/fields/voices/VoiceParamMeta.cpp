#include "object_model/fields/voices/VoiceParamMeta.h"

#include <iterator>
#include <string>

#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/classes/voices/TwEmVoiceLimitGroup.h"
#include "object_model/classes/voices/TwEmVoiceParam.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using C = TwEmVoiceParam;
using TwAttributes::TwFieldEditorAttribute;

constexpr EnumRow kVoicePriorityTypeRows[] = {
    {0, "LastPriority", "Last Voice Priority"},
    {1, "FirstPriority", "First Voice Priority"},
};
// "HiSelf" and "PeaqingEQ" are the stored member names and stay as they are.
constexpr EnumRow kBiquadTypeRows[] = {
    {0, "Off", "Off"},           {1, "LowPass", "Low Pass"},   {2, "HiPass", "Hi Pass"},
    {3, "Notch", "Notch"},       {4, "LowShelf", "Low Shelf"}, {5, "HiSelf", "Hi Shelf"},
    {6, "PeaqingEQ", "Peaking"},
};
constexpr EnumRow kPanTypeRows[] = {
    {0, "Default", "Default"},
    {1, "Pan3D", "Pan"},
    {2, "Position3d", "3D Positioning"},
    {3, "Auto", "Auto(Pan/3D Positioning)"},
};

constexpr const char* kBusSendTip =
    "Set amount of signal to send to the bus. \nThe actual send is the result of the multiplication of the "
    "sends "
    "of the Waveform, Track and Cue. (0.00 - 1.00)";
constexpr const char* kBusSendNameTip = "Specifies the name of the send destination bus.";

// The accessors of one extended bus send: its use flag, the name of its destination bus (read only)
// and its send level. Send i's accessors stand at index i, so a key and the send it reaches cannot
// drift apart.
struct BusSendAccessors {
    const bool& (C::*getUseFlag)() const;
    void (C::*setUseFlag)(bool);
    const std::string& (C::*getName)() const;
    const float& (C::*getLevel)() const;
    void (C::*setLevel)(float);
};

constexpr BusSendAccessors kBusSends[] = {
    {&C::GetBusSendExUseFlag0, &C::SetBusSendExUseFlag0, &C::GetBusSendExName0, &C::GetBusSendEx0,
     &C::SetBusSendEx0},
    {&C::GetBusSendExUseFlag1, &C::SetBusSendExUseFlag1, &C::GetBusSendExName1, &C::GetBusSendEx1,
     &C::SetBusSendEx1},
    {&C::GetBusSendExUseFlag2, &C::SetBusSendExUseFlag2, &C::GetBusSendExName2, &C::GetBusSendEx2,
     &C::SetBusSendEx2},
    {&C::GetBusSendExUseFlag3, &C::SetBusSendExUseFlag3, &C::GetBusSendExName3, &C::GetBusSendEx3,
     &C::SetBusSendEx3},
    {&C::GetBusSendExUseFlag4, &C::SetBusSendExUseFlag4, &C::GetBusSendExName4, &C::GetBusSendEx4,
     &C::SetBusSendEx4},
    {&C::GetBusSendExUseFlag5, &C::SetBusSendExUseFlag5, &C::GetBusSendExName5, &C::GetBusSendEx5,
     &C::SetBusSendEx5},
    {&C::GetBusSendExUseFlag6, &C::SetBusSendExUseFlag6, &C::GetBusSendExName6, &C::GetBusSendEx6,
     &C::SetBusSendEx6},
    {&C::GetBusSendExUseFlag7, &C::SetBusSendExUseFlag7, &C::GetBusSendExName7, &C::GetBusSendEx7,
     &C::SetBusSendEx7},
};

// Extended bus send i: the use flag (a two-choice editor without texts, no display), then the name
// (read only) and the level, both shown in the bus-send category; send 0 has texts of its own.
void AddBusSend(ClassMetaBuilder& meta, int i) {
    const BusSendAccessors& send = kBusSends[i];
    const std::string index = std::to_string(i);
    meta.AddField(Row(
        ("BusSendExUseFlag" + index).c_str(), send.getUseFlag, send.setUseFlag, kStored,
        {new TwFieldEditorAttribute(static_cast<TwFieldEditorAttribute::EditType>(5), "", "", true, false)}));
    const std::string name = i == 0 ? "Output Bus" : "BusSendName" + index;
    const std::string level = i == 0 ? "Output Bus Send" : "BusSend" + index;
    const char* nameTip = i == 0 ? "Specifies the output bus." : kBusSendNameTip;
    const char* levelTip =
        i == 0 ? "Set amount of signal to send to the output bus. \nThe actual send is the result "
                 "of the multiplication of the sends of the Waveform, Track and Cue. (0.00 - 1.00)"
               : kBusSendTip;
    meta.AddField(
        Reflection::make_accessor_field_getter(("BusSendExName" + index).c_str(), send.getName,
                                   ShownAttributes(meta, {InspectorCategory::BusSend, 39 + 2 * i, 92,
                                                          Preset::BusNameOfBusMap, name.c_str(), nameTip})));
    meta.AddField(Row(("BusSendEx" + index).c_str(), send.getLevel, send.setLevel, kStored,
                      ShownAttributes(meta, {InspectorCategory::BusSend, 40 + 2 * i, 74, Preset::BusSend,
                                             level.c_str(), levelTip})));
}

}  // namespace

void RegisterMetaTwEmVoiceParam() {
    auto meta = BeginEmClassMeta<C>("TwEmVoiceParam");
    const ClassMetaBuilder& m = meta;
    RegisterClassEnum<C::VoicePriorityType>(kVoicePriorityTypeRows, m.Context());
    RegisterClassEnum<C::BiquadType>(kBiquadTypeRows, m.Context());
    RegisterClassEnum<C::PanType>(kPanTypeRows, m.Context());

    meta.AddField(Stored<&C::GetMuteFlag, &C::SetMuteFlag>(
        m, "MuteFlag",
        {InspectorCategory::Volume, 1000, 80, Preset::EnableDisable, "Mute",
         "Mute flag. When set to True, the system mutes the sound "
         "by setting the playback volume to almost zero. "}));
    meta.AddField(
        Bare<&C::GetVolumeEnableFlag, &C::SetVolumeEnableFlag>("VolumeEnableFlag", kUnstoredOmitAtDefault));
    meta.AddField(Stored<&C::GetVolume, &C::SetVolume>(
        m, "Volume",
        {InspectorCategory::Volume, 1001, 64, Preset::Volume_0_5, "Volume",
         "Set Playback volume. The actual volume is the result of the multiplication of the volumes of the "
         "Waveform, Track and Cue. (0.00 - 5.00)"}));
    meta.AddField(Stored<&C::GetVolumeRnd, &C::SetVolumeRnd>(
        m, "VolumeRnd",
        {InspectorCategory::Volume, 1002, 120, Preset::Float_0_1, "Volume Random Range",
         "Randomly change the playback volume at the start of "
         "playback. Random Range for Volume (0.00 - 1.00)"}));
    meta.AddField(Bare<&C::GetTrackMonoFlag, &C::SetTrackMonoFlag>("TrackMonoFlag", kUnstoredOmitAtDefault));
    meta.AddField(Stored<&C::GetMultiplePlaybackProhibitionTime, &C::SetMultiplePlaybackProhibitionTime>(
        m, "MultiplePlaybackProhibitionTime",
        {InspectorCategory::Cue, 1051, 100, Preset::TimeMs60000, "Multiple Playback Prohibition Time",
         "After the playback start, the specified time, to cancel the next play. (0 - 60000 [msec])"}));
    meta.AddField(Stored<&C::GetRandomWeight, &C::SetRandomWeight>(
        m, "RandomWeight",
        {InspectorCategory::SpecialPlayback, 1100, 70, Preset::Int_0_200, "Random Weight",
         "This is the random weight used when playing Cues of the following types:\"Random\" and \"Random no "
         "repeat\" (0 - 200)"}));
    meta.AddField(Stored<&C::GetSwitchVariable, &C::SetSwitchVariable>(
        m, "SwitchVariable",
        {InspectorCategory::SpecialPlayback, 1101, 70, Preset::TwEmGameVariable, "Switch Variable",
         "The Switch Variable is used with Cues of type \"Switch\"\nThe programmer can call the functions "
         "vyrVeskEx_SetGameVariableById and vyrVeskEx_SetGameVariableByName at run-time to change the "
         "variable "
         "value and trigger a switch."}));
    meta.AddField(Stored<&C::GetSwitchRange, &C::SetSwitchRange>(
        m, "SwitchRange",
        {InspectorCategory::SelectorLabel, 1102, 80, Preset::Float_0000_1000, "Switch Range",
         "Switch Range for Cues of type \"Switch\" (0.000 - 1.000)"}));
    {
        auto attrs = ShownAttributes(
            m, {InspectorCategory::SelectorLabel, 1103, 120, Preset::TwEmSelectorLabel,
                "Default Selector Label", "Selector label to be applied by default when using selector."});
        attrs.With(new TwFieldEditorAttribute(static_cast<TwFieldEditorAttribute::EditType>(8), false));
        meta.AddField(Row<&C::GetDefaultSelectorLabel, &C::SetDefaultSelectorLabel>(
            "DefaultSelectorLabel", kStored, std::move(attrs)));
    }
    meta.AddField(Row<&C::GetSelectorLabel, &C::SetSelectorLabel>(
        "SelectorLabel", kStoredAlways,
        ShownAttributes(
            m, {InspectorCategory::SelectorLabel, 1104, 70, Preset::TwEmSelectorLabel, "Selector Label",
                "cue type is useful when the label switch type in \"switch and polyphonic\"(Placeholder)"})));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetSelectorLabelPath>("SelectorLabelPath"));
    meta.AddField(Stored<&C::GetPlaybackProbability, &C::SetPlaybackProbability>(
        m, "PlaybackProbability",
        {InspectorCategory::SpecialPlayback, 1130, 100, Preset::Int_0_100Percent, "Playback Probability",
         "Playback Probability 100:Play always. 50:Play at half probability. (0 - 100 [%])"}));
    meta.AddField(Stored<&C::GetPlaybackTimingRnd, &C::SetPlaybackTimingRnd>(
        m, "PlaybackTimingRnd",
        {InspectorCategory::TimingControl, 1131, 120, Preset::TimeMs100000, "Playback Timing Rnd",
         "Random width setting of playback timing. The playback timing is randomly delayed within the "
         "specified "
         "time range.\nUse it for sounds such as drops of cave water droplet by combining \"Auto Repeat "
         "Interval\" and \"Playback Probability\".\nPlayback Timing Rnd (0 - 100000 [msec])"}));
    meta.AddField(Stored<&C::GetAutoRepeatInterval, &C::SetAutoRepeatInterval>(
        m, "AutoRepeatInterval",
        {InspectorCategory::TimingControl, 1132, 110, Preset::TimeMs100000, "Auto Repeat Interval",
         "Auto Repeat Interval (0:No Repeat) (0 - 100000 [msec])"}));
    meta.AddField(Stored<&C::GetAutoRepeatNum, &C::SetAutoRepeatNum>(
        m, "AutoRepeatNum",
        {InspectorCategory::TimingControl, 1133, 110, Preset::LoopNum, "Auto Repeat Number",
         "Auto Repeat Number (-1 means infinity loop, 0 means One shot) (-1 - 32767)"}));
    meta.AddField(Stored<&C::GetPreDelayTime, &C::SetPreDelayTime>(
        m, "PreDelayTime",
        {InspectorCategory::TimingControl, 1201, 100, Preset::TimeMs60000, "PreDelay Time",
         "PreDelay Time (0 - 60000 [msec])"}));
    meta.AddField(Stored<&C::GetPreDelayTimeRnd, &C::SetPreDelayTimeRnd>(
        m, "PreDelayTimeRnd",
        {InspectorCategory::TimingControl, 1202, 150, Preset::TimeMs60000, "PreDelay Time Random Range",
         "PreDelay Time Random Range (0 - 60000 [msec])"}));
    meta.AddField(Bare<&C::GetPanType, &C::SetPanType>("PanType", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetPanEnableFlag, &C::SetPanEnableFlag>("PanEnableFlag", kStored));
    meta.AddField(Stored<&C::GetPanAngle, &C::SetPanAngle>(
        m, "PanAngle",
        {InspectorCategory::Pan51, 1211, 100, Preset::Angle_M180_180, "Pan Angle",
         "Sets the angle to specify the playback position in Pan. (-180 - 180 [degree])"}));
    meta.AddField(Stored<&C::GetPanAngleRnd, &C::SetPanAngleRnd>(
        m, "PanAngleRnd",
        {InspectorCategory::Pan51, 1212, 140, Preset::Angle_0_180, "Pan Angle Random",
         "Sets the random range of the Pan angle. (0 - 180 [degree])"}));
    meta.AddField(Stored<&C::GetPanElevationAngle, &C::SetPanElevationAngle>(
        m, "PanElevationAngle",
        {InspectorCategory::Pan51, 1213, 140, Preset::Angle_M90_90, "Pan Elevation Angle",
         "Sets the angle to specify the playback position in Sets the angle to specify the playback position "
         "in "
         "elevation-angle. (-90 - 90 [degree])"}));
    meta.AddField(Stored<&C::GetPanElevationAngleRnd, &C::SetPanElevationAngleRnd>(
        m, "PanElevationAngleRnd",
        {InspectorCategory::Pan51, 1214, 140, Preset::Angle_0_180, "Pan Elevation Angle Random",
         "Sets the random range of the Pan elevation-angle. (0 - 180 [degree])"}));
    meta.AddField(Stored<&C::GetPanDistance, &C::SetPanDistance>(
        m, "PanDistance",
        {InspectorCategory::Pan51, 1215, 120, Preset::Float_0_1, "Pan Internal Distance",
         "The closer to 0, the blurred the sound localization.\nA value of 0.0 corresponds to the listener "
         "position and a value of 1.0 corresponds to the line of the surrounding speakers. (0.00 - 1.00)"}));
    meta.AddField(Stored<&C::GetPanDistanceRnd, &C::SetPanDistanceRnd>(
        m, "PanDistanceRnd",
        {InspectorCategory::Pan51, 1216, 160, Preset::Float_0_1, "Pan Interior Distance Rnd",
         "Pan Interior Distance Rnd (0.00 - 1.00)"}));
    meta.AddField(Stored<&C::GetPanVolume, &C::SetPanVolume>(
        m, "PanVolume",
        {InspectorCategory::Mix, 1218, 100, Preset::Volume_0_1, "Pan Volume", "Pan Volume (0.00 - 1.00)"}));
    meta.AddField(Stored<&C::GetCenterVolume, &C::SetCenterVolume>(
        m, "CenterVolume",
        {InspectorCategory::Mix, 1219, 100, Preset::Volume_0_1, "Center",
         "Volume of the Center channel (common with 3D positioning). (0.00 - 1.00)"}));
    meta.AddField(Stored<&C::GetLFEVolume, &C::SetLFEVolume>(
        m, "LFEVolume",
        {InspectorCategory::Mix, 1220, 100, Preset::Volume_0_1, "LFE",
         "Volume of the LFE channel (common with 3D positioning). (0.00 - 1.00)"}));
    meta.AddField(Stored<&C::GetPos3dVolume, &C::SetPos3dVolume>(
        m, "Pos3dVolume",
        {InspectorCategory::Mix, 1221, 140, Preset::Volume_0_1, "3D Positioning Volume",
         "3D positioning volume (except Center and LFE) (0.00 - 1.00)"}));
    meta.AddField(
        Bare<&C::GetPos3dInsideAngle, &C::SetPos3dInsideAngle>("Pos3dInsideAngle", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetPos3dOutsideAngle, &C::SetPos3dOutsideAngle>("Pos3dOutsideAngle",
                                                                           kUnstoredOmitAtDefault));
    meta.AddField(
        Bare<&C::GetPos3dDistanceMin, &C::SetPos3dDistanceMin>("Pos3dDistanceMin", kUnstoredOmitAtDefault));
    meta.AddField(
        Bare<&C::GetPos3dDistanceMax, &C::SetPos3dDistanceMax>("Pos3dDistanceMax", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetPos3dDopplerCoefficient, &C::SetPos3dDopplerCoefficient>(
        "Pos3dDopplerCoefficient", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetPos3dTriskControl, &C::SetPos3dTriskControl>("Pos3dTriskControl",
                                                                           kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetPos3dTriskControlAngle, &C::SetPos3dTriskControlAngle>("Pos3dTriskControlAngle",
                                                                                     kUnstoredOmitAtDefault));
    meta.AddField(
        Bare<&C::GetPos3dSoundSourceBasedAngleTriskControl, &C::SetPos3dSoundSourceBasedAngleTriskControl>(
            "Pos3dSoundSourceBasedAngleTriskControl", kUnstoredOmitAtDefault));
    meta.AddField(Stored<&C::GetFixedAngleZeroWithinMinDistance, &C::SetFixedAngleZeroWithinMinDistance>(
        m, "FixedAngleZeroWithinMinDistance",
        {InspectorCategory::Positioning3D, 1230, 150, Preset::DoOrDoNotDo, "Fixed Pan",
         "Fixes the angle to 0 degrees when multi-channel data is placed in a 3D position.\nPlease see the "
         "manual "
         "for details on using this feature with Pan Wideness."}));
    meta.AddField(Bare<&C::GetPitchEnableFlag, &C::SetPitchEnableFlag>("PitchEnableFlag", kStored));
    meta.AddField(
        Stored<&C::GetPitch, &C::SetPitch>(m, "Pitch",
                                           {InspectorCategory::Pitch, 1301, 80, Preset::Int_M1200_1200Cent,
                                            "Pitch", "Set Playback Pitch. Pitch (-1200 - 1200 [cent])"}));
    meta.AddField(Stored<&C::GetPitchRnd, &C::SetPitchRnd>(
        m, "PitchRnd",
        {InspectorCategory::Pitch, 1302, 120, Preset::Int_0_1200Cent, "Pitch Random Range",
         "Random Range for Pitch (0 - 1200 [cent])"}));
    meta.AddField(Bare<&C::GetVoicePriorityEnableFlag, &C::SetVoicePriorityEnableFlag>(
        "VoicePriorityEnableFlag", kStored));
    meta.AddField(Stored<&C::GetVoicePriority, &C::SetVoicePriority>(
        m, "VoicePriority",
        {InspectorCategory::Priority, 24, 120, Preset::Int_0_255, "Voice Priority",
         "Specifies the Voice priority. The larger the number, the higher the priority. (0 - 255)"}));
    meta.AddField(Stored<&C::GetVoicePriorityType, &C::SetVoicePriorityType>(
        m, "VoicePriorityType",
        {InspectorCategory::Priority, 27, 140, Preset::Enum, "Voice Priority Type",
         "Specifies first-arrival priority or last-arrival priority. This parameter is taken into account "
         "when the "
         "priorities of the Voices are the same. "}));
    meta.AddField(Row<&C::GetVoiceLimitGroup, &C::SetVoiceLimitGroup>(
        "VoiceLimitGroup", kStoredAlways,
        ShownAttributes(
            m, {InspectorCategory::Priority, 28, 110, Preset::VoiceLimitGroup, "VoiceLimitGroup",
                "A Voice Limit Group is an object that groups several Voices together and control how many "
                "of them can be played back simultaneously. \nA Voice can belong to only one Voice Limit "
                "Group. "})));
    meta.AddField(Bare<&C::GetBusSendEnableFlag, &C::SetBusSendEnableFlag>("BusSendEnableFlag", kStored));
    meta.AddField(Row<&ITwEmBusMapReferenceObject::GetBusMap, &ITwEmBusMapReferenceObject::SetBusMap>(
        "BusMap", kStored,
        ShownAttributes(m,
                        {InspectorCategory::BusSend, 37, 100, Preset::BusMap, "BusMap",
                         "BusMap managing the list of names of sub DSP Buses which is to be sent output"})));

    for (int send = 0; send < static_cast<int>(std::size(kBusSends)); ++send) {
        AddBusSend(meta, send);
    }

    meta.AddField(Bare<&C::GetEnableTrackFilterSetting, &C::SetEnableTrackFilterSetting>(
        "EnableTrackFilterSetting", kStored));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetBiquadEnableFlag>("BiquadEnableFlag"));
    meta.AddField(Bare<&C::GetBiquadType, &C::SetBiquadType>("BiquadType", kStored));
    meta.AddField(Bare<&C::GetBiquadCof, &C::SetBiquadCof>("BiquadCof", kStored));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetBiquadFreq>("BiquadFreq"));
    meta.AddField(Bare<&C::GetBiquadCofRnd, &C::SetBiquadCofRnd>("BiquadCofRnd", kStored));
    meta.AddField(Bare<&C::GetBiquadQ, &C::SetBiquadQ>("BiquadQ", kStored));
    meta.AddField(Bare<&C::GetBiquadQRnd, &C::SetBiquadQRnd>("BiquadQRnd", kStored));
    meta.AddField(Bare<&C::GetBiquadGain, &C::SetBiquadGain>("BiquadGain", kStored));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetBandPassEnableFlag>("BandPassEnableFlag"));
    meta.AddField(Bare<&C::GetBandPassHi, &C::SetBandPassHi>("BandPassHi", kStored));
    meta.AddField(Bare<&C::GetBandPassLow, &C::SetBandPassLow>("BandPassLow", kStored));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetEgEnableFlag>("EgEnableFlag"));
    meta.AddField(
        Bare<&C::GetEgAttackTimeMs, &C::SetEgAttackTimeMs>("EgAttackTimeMs", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetEgHoldTimeMs, &C::SetEgHoldTimeMs>("EgHoldTimeMs", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetEgDecayTimeMs, &C::SetEgDecayTimeMs>("EgDecayTimeMs", kUnstoredOmitAtDefault));
    meta.AddField(
        Bare<&C::GetEgSustainLevel, &C::SetEgSustainLevel>("EgSustainLevel", kUnstoredOmitAtDefault));
    meta.AddField(
        Bare<&C::GetEgReleaseTimeMs, &C::SetEgReleaseTimeMs>("EgReleaseTimeMs", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetEgAttackCurveType, &C::SetEgAttackCurveType>("EgAttackCurveType",
                                                                           kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetEgAttackCurveStrength, &C::SetEgAttackCurveStrength>("EgAttackCurveStrength",
                                                                                   kUnstoredOmitAtDefault));
    meta.AddField(
        Bare<&C::GetEgDecayCurveType, &C::SetEgDecayCurveType>("EgDecayCurveType", kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetEgDecayCurveStrength, &C::SetEgDecayCurveStrength>("EgDecayCurveStrength",
                                                                                 kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetEgReleaseCurveType, &C::SetEgReleaseCurveType>("EgReleaseCurveType",
                                                                             kUnstoredOmitAtDefault));
    meta.AddField(Bare<&C::GetEgReleaseCurveStrength, &C::SetEgReleaseCurveStrength>("EgReleaseCurveStrength",
                                                                                     kUnstoredOmitAtDefault));

    meta.AddBase(TwEmBase::StaticType());
    meta.AddBase(TwEmCategoryHolder::StaticType());
    meta.AddBase(ITwEmBusMapReferenceObject::StaticType());
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
