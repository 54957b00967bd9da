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

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

using C = TwEmVoiceParam;
using P = TwAttributes::TwAttributeFieldType;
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

// A shown row: category, then display (order, width, preset, name, tool tip).
struct Shown {
    int32_t category;
    int32_t order;
    int32_t width;
    P preset;
    const char* name;
    const char* tip;
};

std::vector<Attribute*> ShownAttrs(const ClassMetaBuilder& meta, const Shown& row) {
    return meta.Attrs()
        .Category(row.category)
        .Display(row.order, row.width, static_cast<int32_t>(row.preset), row.name, row.tip);
}

template <auto Getter, auto Setter>
Field Stored(const ClassMetaBuilder& meta, const char* key, const Shown& row) {
    return make_accessor_field<Getter, Setter>(key, true, true, ShownAttrs(meta, row));
}

// Saved or transient, never shown.
template <auto Getter, auto Setter>
Field Plain(const char* key, bool stored) {
    return make_accessor_field<Getter, Setter>(key, stored, true, {});
}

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
    meta.AddField(make_accessor_field(
        ("BusSendExUseFlag" + index).c_str(), send.getUseFlag, send.setUseFlag, true, true,
        {new TwFieldEditorAttribute(static_cast<TwFieldEditorAttribute::EditType>(5), "", "", true, false)}));
    const std::string name = i == 0 ? "Output Bus" : "BusSendName" + index;
    const std::string level = i == 0 ? "Output Bus Send" : "BusSend" + index;
    const char* nameTip = i == 0 ? "Specifies the output bus." : kBusSendNameTip;
    const char* levelTip =
        i == 0 ? "Set amount of signal to send to the output bus. \nThe actual send is the result "
                 "of the multiplication of the sends of the Waveform, Track and Cue. (0.00 - 1.00)"
               : kBusSendTip;
    meta.AddField(make_accessor_field_getter(
        ("BusSendExName" + index).c_str(), send.getName,
        ShownAttrs(meta, {33, 39 + 2 * i, 92, P::BusNameOfBusMap, name.c_str(), nameTip})));
    meta.AddField(
        make_accessor_field(("BusSendEx" + index).c_str(), send.getLevel, send.setLevel, true, true,
                            ShownAttrs(meta, {33, 40 + 2 * i, 74, P::BusSend, level.c_str(), levelTip})));
}

}  // namespace

void RegisterMetaTwEmVoiceParam() {
    auto meta = BeginEmClassMeta<C>("TwEmVoiceParam");
    const ClassMetaBuilder& m = meta;
    RegisterClassEnum<C::VoicePriorityType>(kVoicePriorityTypeRows, m.Context());
    RegisterClassEnum<C::BiquadType>(kBiquadTypeRows, m.Context());
    RegisterClassEnum<C::PanType>(kPanTypeRows, m.Context());

    meta.AddField(
        Stored<&C::GetMuteFlag, &C::SetMuteFlag>(m, "MuteFlag",
                                                 {24, 1000, 80, P::EnableDisable, "Mute",
                                                  "Mute flag. When set to True, the system mutes the sound "
                                                  "by setting the playback volume to almost zero. "}));
    meta.AddField(Plain<&C::GetVolumeEnableFlag, &C::SetVolumeEnableFlag>("VolumeEnableFlag", false));
    meta.AddField(Stored<&C::GetVolume, &C::SetVolume>(
        m, "Volume",
        {24, 1001, 64, P::Volume_0_5, "Volume",
         "Set Playback volume. The actual volume is the result of the multiplication of the volumes of the "
         "Waveform, Track and Cue. (0.00 - 5.00)"}));
    meta.AddField(
        Stored<&C::GetVolumeRnd, &C::SetVolumeRnd>(m, "VolumeRnd",
                                                   {24, 1002, 120, P::Float_0_1, "Volume Random Range",
                                                    "Randomly change the playback volume at the start of "
                                                    "playback. Random Range for Volume (0.00 - 1.00)"}));
    meta.AddField(Plain<&C::GetTrackMonoFlag, &C::SetTrackMonoFlag>("TrackMonoFlag", false));
    meta.AddField(Stored<&C::GetMultiplePlaybackProhibitionTime, &C::SetMultiplePlaybackProhibitionTime>(
        m, "MultiplePlaybackProhibitionTime",
        {21, 1051, 100, P::TimeMs60000, "Multiple Playback Prohibition Time",
         "After the playback start, the specified time, to cancel the next play. (0 - 60000 [msec])"}));
    meta.AddField(Stored<&C::GetRandomWeight, &C::SetRandomWeight>(
        m, "RandomWeight",
        {42, 1100, 70, P::Int_0_200, "Random Weight",
         "This is the random weight used when playing Cues of the following types:\"Random\" and \"Random no "
         "repeat\" (0 - 200)"}));
    meta.AddField(Stored<&C::GetSwitchVariable, &C::SetSwitchVariable>(
        m, "SwitchVariable",
        {42, 1101, 70, P::TwEmGameVariable, "Switch Variable",
         "The Switch Variable is used with Cues of type \"Switch\"\nThe programmer can call the functions "
         "vyrVeskEx_SetGameVariableById and vyrVeskEx_SetGameVariableByName at run-time to change the "
         "variable "
         "value and trigger a switch."}));
    meta.AddField(Stored<&C::GetSwitchRange, &C::SetSwitchRange>(
        m, "SwitchRange",
        {38, 1102, 80, P::Float_0000_1000, "Switch Range",
         "Switch Range for Cues of type \"Switch\" (0.000 - 1.000)"}));
    {
        auto attrs = ShownAttrs(m, {38, 1103, 120, P::TwEmSelectorLabel, "Default Selector Label",
                                    "Selector label to be applied by default when using selector."});
        attrs.push_back(new TwFieldEditorAttribute(static_cast<TwFieldEditorAttribute::EditType>(8), false));
        meta.AddField(make_accessor_field<&C::GetDefaultSelectorLabel, &C::SetDefaultSelectorLabel>(
            "DefaultSelectorLabel", true, true, std::move(attrs)));
    }
    meta.AddField(make_accessor_field<&C::GetSelectorLabel, &C::SetSelectorLabel>(
        "SelectorLabel", true,
        ShownAttrs(
            m, {38, 1104, 70, P::TwEmSelectorLabel, "Selector Label",
                "cue type is useful when the label switch type in \"switch and polyphonic\"(Placeholder)"})));
    meta.AddField(make_accessor_field_getter<&C::GetSelectorLabelPath>("SelectorLabelPath"));
    meta.AddField(Stored<&C::GetPlaybackProbability, &C::SetPlaybackProbability>(
        m, "PlaybackProbability",
        {42, 1130, 100, P::Int_0_100Percent, "Playback Probability",
         "Playback Probability 100:Play always. 50:Play at half probability. (0 - 100 [%])"}));
    meta.AddField(Stored<&C::GetPlaybackTimingRnd, &C::SetPlaybackTimingRnd>(
        m, "PlaybackTimingRnd",
        {41, 1131, 120, P::TimeMs100000, "Playback Timing Rnd",
         "Random width setting of playback timing. The playback timing is randomly delayed within the "
         "specified "
         "time range.\nUse it for sounds such as drops of cave water droplet by combining \"Auto Repeat "
         "Interval\" and \"Playback Probability\".\nPlayback Timing Rnd (0 - 100000 [msec])"}));
    meta.AddField(Stored<&C::GetAutoRepeatInterval, &C::SetAutoRepeatInterval>(
        m, "AutoRepeatInterval",
        {41, 1132, 110, P::TimeMs100000, "Auto Repeat Interval",
         "Auto Repeat Interval (0:No Repeat) (0 - 100000 [msec])"}));
    meta.AddField(Stored<&C::GetAutoRepeatNum, &C::SetAutoRepeatNum>(
        m, "AutoRepeatNum",
        {41, 1133, 110, P::LoopNum, "Auto Repeat Number",
         "Auto Repeat Number (-1 means infinity loop, 0 means One shot) (-1 - 32767)"}));
    meta.AddField(Stored<&C::GetPreDelayTime, &C::SetPreDelayTime>(
        m, "PreDelayTime",
        {41, 1201, 100, P::TimeMs60000, "PreDelay Time", "PreDelay Time (0 - 60000 [msec])"}));
    meta.AddField(Stored<&C::GetPreDelayTimeRnd, &C::SetPreDelayTimeRnd>(
        m, "PreDelayTimeRnd",
        {41, 1202, 150, P::TimeMs60000, "PreDelay Time Random Range",
         "PreDelay Time Random Range (0 - 60000 [msec])"}));
    meta.AddField(Plain<&C::GetPanType, &C::SetPanType>("PanType", false));
    meta.AddField(Plain<&C::GetPanEnableFlag, &C::SetPanEnableFlag>("PanEnableFlag", true));
    meta.AddField(Stored<&C::GetPanAngle, &C::SetPanAngle>(
        m, "PanAngle",
        {27, 1211, 100, P::Angle_M180_180, "Pan Angle",
         "Sets the angle to specify the playback position in Pan. (-180 - 180 [degree])"}));
    meta.AddField(Stored<&C::GetPanAngleRnd, &C::SetPanAngleRnd>(
        m, "PanAngleRnd",
        {27, 1212, 140, P::Angle_0_180, "Pan Angle Random",
         "Sets the random range of the Pan angle. (0 - 180 [degree])"}));
    meta.AddField(Stored<&C::GetPanElevationAngle, &C::SetPanElevationAngle>(
        m, "PanElevationAngle",
        {27, 1213, 140, P::Angle_M90_90, "Pan Elevation Angle",
         "Sets the angle to specify the playback position in Sets the angle to specify the playback position "
         "in "
         "elevation-angle. (-90 - 90 [degree])"}));
    meta.AddField(Stored<&C::GetPanElevationAngleRnd, &C::SetPanElevationAngleRnd>(
        m, "PanElevationAngleRnd",
        {27, 1214, 140, P::Angle_0_180, "Pan Elevation Angle Random",
         "Sets the random range of the Pan elevation-angle. (0 - 180 [degree])"}));
    meta.AddField(Stored<&C::GetPanDistance, &C::SetPanDistance>(
        m, "PanDistance",
        {27, 1215, 120, P::Float_0_1, "Pan Internal Distance",
         "The closer to 0, the blurred the sound localization.\nA value of 0.0 corresponds to the listener "
         "position and a value of 1.0 corresponds to the line of the surrounding speakers. (0.00 - 1.00)"}));
    meta.AddField(Stored<&C::GetPanDistanceRnd, &C::SetPanDistanceRnd>(
        m, "PanDistanceRnd",
        {27, 1216, 160, P::Float_0_1, "Pan Interior Distance Rnd",
         "Pan Interior Distance Rnd (0.00 - 1.00)"}));
    meta.AddField(Stored<&C::GetPanVolume, &C::SetPanVolume>(
        m, "PanVolume", {34, 1218, 100, P::Volume_0_1, "Pan Volume", "Pan Volume (0.00 - 1.00)"}));
    meta.AddField(Stored<&C::GetCenterVolume, &C::SetCenterVolume>(
        m, "CenterVolume",
        {34, 1219, 100, P::Volume_0_1, "Center",
         "Volume of the Center channel (common with 3D positioning). (0.00 - 1.00)"}));
    meta.AddField(Stored<&C::GetLFEVolume, &C::SetLFEVolume>(
        m, "LFEVolume",
        {34, 1220, 100, P::Volume_0_1, "LFE",
         "Volume of the LFE channel (common with 3D positioning). (0.00 - 1.00)"}));
    meta.AddField(Stored<&C::GetPos3dVolume, &C::SetPos3dVolume>(
        m, "Pos3dVolume",
        {34, 1221, 140, P::Volume_0_1, "3D Positioning Volume",
         "3D positioning volume (except Center and LFE) (0.00 - 1.00)"}));
    meta.AddField(Plain<&C::GetPos3dInsideAngle, &C::SetPos3dInsideAngle>("Pos3dInsideAngle", false));
    meta.AddField(Plain<&C::GetPos3dOutsideAngle, &C::SetPos3dOutsideAngle>("Pos3dOutsideAngle", false));
    meta.AddField(Plain<&C::GetPos3dDistanceMin, &C::SetPos3dDistanceMin>("Pos3dDistanceMin", false));
    meta.AddField(Plain<&C::GetPos3dDistanceMax, &C::SetPos3dDistanceMax>("Pos3dDistanceMax", false));
    meta.AddField(Plain<&C::GetPos3dDopplerCoefficient, &C::SetPos3dDopplerCoefficient>(
        "Pos3dDopplerCoefficient", false));
    meta.AddField(Plain<&C::GetPos3dTriskControl, &C::SetPos3dTriskControl>("Pos3dTriskControl", false));
    meta.AddField(
        Plain<&C::GetPos3dTriskControlAngle, &C::SetPos3dTriskControlAngle>("Pos3dTriskControlAngle", false));
    meta.AddField(
        Plain<&C::GetPos3dSoundSourceBasedAngleTriskControl, &C::SetPos3dSoundSourceBasedAngleTriskControl>(
            "Pos3dSoundSourceBasedAngleTriskControl", false));
    meta.AddField(Stored<&C::GetFixedAngleZeroWithinMinDistance, &C::SetFixedAngleZeroWithinMinDistance>(
        m, "FixedAngleZeroWithinMinDistance",
        {28, 1230, 150, P::DoOrDoNotDo, "Fixed Pan",
         "Fixes the angle to 0 degrees when multi-channel data is placed in a 3D position.\nPlease see the "
         "manual "
         "for details on using this feature with Pan Wideness."}));
    meta.AddField(Plain<&C::GetPitchEnableFlag, &C::SetPitchEnableFlag>("PitchEnableFlag", true));
    meta.AddField(Stored<&C::GetPitch, &C::SetPitch>(
        m, "Pitch",
        {25, 1301, 80, P::Int_M1200_1200Cent, "Pitch", "Set Playback Pitch. Pitch (-1200 - 1200 [cent])"}));
    meta.AddField(
        Stored<&C::GetPitchRnd, &C::SetPitchRnd>(m, "PitchRnd",
                                                 {25, 1302, 120, P::Int_0_1200Cent, "Pitch Random Range",
                                                  "Random Range for Pitch (0 - 1200 [cent])"}));
    meta.AddField(Plain<&C::GetVoicePriorityEnableFlag, &C::SetVoicePriorityEnableFlag>(
        "VoicePriorityEnableFlag", true));
    meta.AddField(Stored<&C::GetVoicePriority, &C::SetVoicePriority>(
        m, "VoicePriority",
        {32, 24, 120, P::Int_0_255, "Voice Priority",
         "Specifies the Voice priority. The larger the number, the higher the priority. (0 - 255)"}));
    meta.AddField(Stored<&C::GetVoicePriorityType, &C::SetVoicePriorityType>(
        m, "VoicePriorityType",
        {32, 27, 140, P::Enum, "Voice Priority Type",
         "Specifies first-arrival priority or last-arrival priority. This parameter is taken into account "
         "when the "
         "priorities of the Voices are the same. "}));
    meta.AddField(make_accessor_field<&C::GetVoiceLimitGroup, &C::SetVoiceLimitGroup>(
        "VoiceLimitGroup", true,
        ShownAttrs(
            m, {32, 28, 110, P::VoiceLimitGroup, "VoiceLimitGroup",
                "A Voice Limit Group is an object that groups several Voices together and control how many "
                "of them can be played back simultaneously. \nA Voice can belong to only one Voice Limit "
                "Group. "})));
    meta.AddField(Plain<&C::GetBusSendEnableFlag, &C::SetBusSendEnableFlag>("BusSendEnableFlag", true));
    meta.AddField(
        make_accessor_field<&ITwEmBusMapReferenceObject::GetBusMap, &ITwEmBusMapReferenceObject::SetBusMap>(
            "BusMap", true, true,
            ShownAttrs(m,
                       {33, 37, 100, P::BusMap, "BusMap",
                        "BusMap managing the list of names of sub DSP Buses which is to be sent output"})));

    for (int send = 0; send < static_cast<int>(std::size(kBusSends)); ++send) {
        AddBusSend(meta, send);
    }

    meta.AddField(Plain<&C::GetEnableTrackFilterSetting, &C::SetEnableTrackFilterSetting>(
        "EnableTrackFilterSetting", true));
    meta.AddField(make_accessor_field_getter<&C::GetBiquadEnableFlag>("BiquadEnableFlag"));
    meta.AddField(Plain<&C::GetBiquadType, &C::SetBiquadType>("BiquadType", true));
    meta.AddField(Plain<&C::GetBiquadCof, &C::SetBiquadCof>("BiquadCof", true));
    meta.AddField(make_accessor_field_getter<&C::GetBiquadFreq>("BiquadFreq"));
    meta.AddField(Plain<&C::GetBiquadCofRnd, &C::SetBiquadCofRnd>("BiquadCofRnd", true));
    meta.AddField(Plain<&C::GetBiquadQ, &C::SetBiquadQ>("BiquadQ", true));
    meta.AddField(Plain<&C::GetBiquadQRnd, &C::SetBiquadQRnd>("BiquadQRnd", true));
    meta.AddField(Plain<&C::GetBiquadGain, &C::SetBiquadGain>("BiquadGain", true));
    meta.AddField(make_accessor_field_getter<&C::GetBandPassEnableFlag>("BandPassEnableFlag"));
    meta.AddField(Plain<&C::GetBandPassHi, &C::SetBandPassHi>("BandPassHi", true));
    meta.AddField(Plain<&C::GetBandPassLow, &C::SetBandPassLow>("BandPassLow", true));
    meta.AddField(make_accessor_field_getter<&C::GetEgEnableFlag>("EgEnableFlag"));
    meta.AddField(Plain<&C::GetEgAttackTimeMs, &C::SetEgAttackTimeMs>("EgAttackTimeMs", false));
    meta.AddField(Plain<&C::GetEgHoldTimeMs, &C::SetEgHoldTimeMs>("EgHoldTimeMs", false));
    meta.AddField(Plain<&C::GetEgDecayTimeMs, &C::SetEgDecayTimeMs>("EgDecayTimeMs", false));
    meta.AddField(Plain<&C::GetEgSustainLevel, &C::SetEgSustainLevel>("EgSustainLevel", false));
    meta.AddField(Plain<&C::GetEgReleaseTimeMs, &C::SetEgReleaseTimeMs>("EgReleaseTimeMs", false));
    meta.AddField(Plain<&C::GetEgAttackCurveType, &C::SetEgAttackCurveType>("EgAttackCurveType", false));
    meta.AddField(
        Plain<&C::GetEgAttackCurveStrength, &C::SetEgAttackCurveStrength>("EgAttackCurveStrength", false));
    meta.AddField(Plain<&C::GetEgDecayCurveType, &C::SetEgDecayCurveType>("EgDecayCurveType", false));
    meta.AddField(
        Plain<&C::GetEgDecayCurveStrength, &C::SetEgDecayCurveStrength>("EgDecayCurveStrength", false));
    meta.AddField(Plain<&C::GetEgReleaseCurveType, &C::SetEgReleaseCurveType>("EgReleaseCurveType", false));
    meta.AddField(
        Plain<&C::GetEgReleaseCurveStrength, &C::SetEgReleaseCurveStrength>("EgReleaseCurveStrength", false));

    meta.AddBase(TwEmBase::StaticType());
    meta.AddBase(TwEmCategoryHolder::StaticType());
    meta.AddBase(ITwEmBusMapReferenceObject::StaticType());
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
