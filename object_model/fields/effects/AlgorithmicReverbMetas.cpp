#include <utility>
#include <vector>

#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/classes/effects/ReverbEffects.h"
#include "object_model/enumerations/EnumRows.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/effects/MixerEffectMetas.h"
#include "object_model/fields/effects/MixerEffectRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using namespace MixerEffectRows;

namespace {

constexpr EnumRow kConfigModeRows[] = {
    {0, "Surround", "Surround"},
    {1, "Stereo", "Stereo"},
    {2, "RearOnly", "Rear Only"},
    {3, "CenterOnly", "Center Only"},
};

// The member keys carry a blank; the texts are the same in every interface language.
constexpr EnumRow kI3dl2ModuleVersionRows[] = {
    {1, "Version 1", "Version 1", kUntranslated},
    {2, "Version 2", "Version 2", kUntranslated},
};

// The I3DL2 environments in value order; each is shown by its key, in every interface language.
constexpr const char* kReverbPresetKeys[] = {
    "GENERIC",     "PADDED_CELL",    "ROOM",        "BATHROOM",   "LIVING_ROOM", "STONE_ROOM",
    "AUDITORIUM",  "CONCERT_HALL",   "CAVE",        "ARENA",      "HANGAR",      "CARPETED_HALLWAY",
    "HALLWAY",     "STONE_CORRIDOR", "ALLEY",       "FOREST",     "CITY",        "MOUNTAINS",
    "QUARRY",      "PLAIN",          "PARKING_LOT", "SEWER_PIPE", "UNDERWATER",  "SMALL_ROOM",
    "MEDIUM_ROOM", "LARGE_ROOM",     "MEDIUM_HALL", "LARGE_HALL", "PLATE",
};

void RegisterReverbPresetEnum() {
    using Preset = TwEmDspFxI3DL2Reverb::REVERB_PRESET;
    std::vector<std::pair<int32_t, EnumMember>> members;
    int32_t value = 0;
    for (const char* key : kReverbPresetKeys) {
        members.push_back(
            MakeEnumMember(static_cast<Preset>(value++), key,
                           {new TwAttributes::TwEnumDisplayAttribute(1), ClassAttr::FixedText(key)}));
    }
    RegisterEnumType<Preset>(std::move(members));
}

// One I3DL2 level, time or ratio: display row and numeric editor (value bar, neither multi edit nor
// read only; the second range equals the range).
struct I3dl2Row {
    const char* key;
    const float& (TwEmDspFxI3DL2Reverb::*get)() const;
    void (TwEmDspFxI3DL2Reverb::*set)(float);
    int32_t order;
    const char* name;
    const char* toolTip;
    double minimum;
    double maximum;
    double step;
    uint8_t decimals;
    double extra;
};

// Single-precision editor numbers, widened as the editor stores them.
constexpr double F(float value) {
    return static_cast<double>(value);
}

using R = TwEmDspFxI3DL2Reverb;
constexpr const char* kFrontInputTip = "Input level of front channel. (100 mB == 1 dB) (-10000 - 0 [mB])";

const I3dl2Row kI3dl2Rows[] = {
    {"Room", &R::GetRoom, &R::SetRoom, 10, "Main Volume (Room)",
     "Room (main) volume control in mB (100 mB == 1 dB) (-10000.0 - 0.0 [mB])", -10000, 0, 10, 0, -10000},
    {"RoomHF", &R::GetRoomHF, &R::SetRoomHF, 11, "High frequency level (RoomHF)",
     "High frequency content input in mB, at fHF_reference (-10000.0 - 0.0 [mB])", -10000, 0, 10, 0, -10000},
    // The extra value of the decay time is the double 0.1, unlike its range.
    {"DecayTime", &R::GetDecayTime, &R::SetDecayTime, 12, "Decay Time",
     "Decay time of late reverberation in seconds. (0.10 - 20.00 [sec])", F(0.1f), 20, F(0.1f), 2, 0.1},
    {"DecayHFRatio", &R::GetDecayHFRatio, &R::SetDecayHFRatio, 13, "Decay HFRatio",
     "Ratio of high frequency decay in late reverb. (0.10 - 2.00)", F(0.1f), 2, F(0.01f), 2, F(0.1f)},
    {"Reflections", &R::GetReflections, &R::SetReflections, 14, "Level of early reflections",
     "Level of early reflections in mB. (-10000 - 1000 [mB])", -10000, 1000, 10, 0, -10000},
    {"ReflectionsDelay", &R::GetReflectionsDelay, &R::SetReflectionsDelay, 15, "Delay of early reflections",
     "Delay from input signal until first reflection. (0.0 - 0.3 [sec])", 0, F(0.3f), F(0.001f), 3, 0},
    {"Reverb", &R::GetReverb, &R::SetReverb, 16, "Reverb Level",
     "Level of late reverb in mB. (-10000 - 2000 [mB])", -10000, 2000, 10, 0, -10000},
    {"ReverbDelay", &R::GetReverbDelay, &R::SetReverbDelay, 17, "Reverb Delay",
     "Delay from first reflection to the late reverberation. (0.000 - 0.100 [sec])", 0, F(0.1f), F(0.001f), 3,
     0},
    {"Diffusion", &R::GetDiffusion, &R::SetDiffusion, 18, "Diffusion",
     "Echo density in late reverberation. (0 - 100 [%])", 0, 100, 1, 0, 0},
    {"Density", &R::GetDensity, &R::SetDensity, 19, "Density",
     "Modal density in late reverberation. (0 - 100 [%])", 0, 100, 1, 0, 0},
    {"HFReference", &R::GetHFReference, &R::SetHFReference, 20, "HFReference",
     "Reference frequency for fRoom_HF and fDecay_HF_ratio. (20 - 20000 [Hz])", 20, 20000, 10, 0, 20},
    {"FrontInput", &R::GetFrontInput, &R::SetFrontInput, 21, "Front Input", kFrontInputTip, -10000, 0, 10, 0,
     -10000},
    {"RearInput", &R::GetRearInput, &R::SetRearInput, 22, "Rear Input",
     "Input level of rear channel. (100 mB == 1 dB) (-10000 - 0 [mB])", -10000, 0, 10, 0, -10000},
    {"CenterInput", &R::GetCenterInput, &R::SetCenterInput, 23, "Center Input",
     "Input level of center channel. (100 mB == 1 dB) (-10000 - 0 [mB])", -10000, 0, 10, 0, -10000},
    {"FrontOutput", &R::GetFrontOutput, &R::SetFrontOutput, 24, "Front Output",
     "Output level of front channel. (100 mB == 1 dB) (-10000 - 0 [mB])", -10000, 0, 10, 0, -10000},
    {"RearOutput", &R::GetRearOutput, &R::SetRearOutput, 25, "Rear Output",
     "Output level of rear channel. (100 mB == 1 dB) (-10000 - 0 [mB])", -10000, 0, 10, 0, -10000},
    {"CenterOutput", &R::GetCenterOutput, &R::SetCenterOutput, 26, "Center Output",
     "Output level of center channel. (100 mB == 1 dB) (-10000 - 0 [mB])", -10000, 0, 10, 0, -10000},
};

}  // namespace

void RegisterMetaTwEmDspFxReverb() {
    using C = TwEmDspFxReverb;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxReverb");
    const ClassMetaBuilder& m = meta;
    RegisterClassEnum<C::ConfigMode>(kConfigModeRows, m.Context());
    const Preset roomSize = Preset::FloatRoomSize;
    const Preset cutoff = Preset::Rate_0_24000;
    meta.AddField(ReadOnlyVendorName<C>());
    meta.AddField(Stored<&C::GetConfigMaxRoomSize, &C::SetConfigMaxRoomSize>(
        m, "ConfigMaxRoomSize",
        {100, 200, roomSize, "Config Max Room Size",
         "*Config Max Room Size. This value affects work size in runtime.  (1 - 50 [m])"}));
    meta.AddField(Stored<&C::GetRoomSize, &C::SetRoomSize>(
        m, "RoomSize", {101, 200, roomSize, "Room Size", "Room Size (1 - 50 [m])"}));
    meta.AddField(Stored<&C::GetConfigMaxPreDelay, &C::SetConfigMaxPreDelay>(
        m, "ConfigMaxPreDelay",
        {102, 200, Preset::ConstMaxTimeMsDelay, "Config Max Predelay Time",
         "*Max Predelay Time. This value affects work size in runtime.  (1.00 - 1000.00 [msec])"}));
    meta.AddField(Stored<&C::GetPreDelay, &C::SetPreDelay>(
        m, "PreDelay",
        {103, 200, Preset::TimeMsDelay, "Predelay Time", "Predelay Time (0.00 - 1000.00 [msec])"}));
    meta.AddField(Stored<&C::GetReverbTime, &C::SetReverbTime>(
        m, "ReverbTime",
        {104, 200, Preset::TimeMsReverb, "Reverb Time", "Reverb Time (0.00 - 20000.00 [msec])"}));
    meta.AddField(Stored<&C::GetCofLow, &C::SetCofLow>(
        m, "CofLow", {105, 200, cutoff, "Low Cutoff", "Low cutoff frequency (0 - 24000 [Hz])"}));
    meta.AddField(Stored<&C::GetCofHi, &C::SetCofHi>(
        m, "CofHi", {106, 200, cutoff, "Hi Cutoff", "High cutoff frequency (0 - 24000 [Hz])"}));
    meta.AddField(Stored<&C::GetConfigMode, &C::SetConfigMode>(
        m, "ConfigMode", {107, 200, Preset::Enum, "Reverb Mode", "Mode about the Channels"}));
    AddEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("Reverb"));
    meta.Register();
}

void RegisterMetaTwEmDspFxI3DL2Reverb() {
    using C = TwEmDspFxI3DL2Reverb;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxI3DL2Reverb");
    const ClassMetaBuilder& m = meta;
    RegisterClassEnum<C::MODULE_VERSION>(kI3dl2ModuleVersionRows, m.Context());
    RegisterReverbPresetEnum();
    const Preset choice = Preset::Enum;
    meta.AddField(ReadOnlyVendorName<C>());
    // The version and the preset are written in every file, also at their defaults.
    meta.AddField(Stored<&C::GetModuleVersion, &C::SetModuleVersion>(
        m, "ModuleVersion",
        {InspectorCategory::General, 4, 200, choice, "Module Version",
         "Specifies the version of the module to be used internally."},
        kStoredAlways));
    meta.AddField(Stored<&C::GetPresetType, &C::SetPresetType>(
        m, "PresetType",
        {InspectorCategory::EffectParam, 5, 200, choice, "Reverb Preset",
         "When a reverb preset is selected, the type and the parameters of the reverb are updated."},
        kStoredAlways));
    for (const I3dl2Row& row : kI3dl2Rows) {
        meta.AddField(Row(
            row.key, row.get, row.set, kStored,
            m.Attrs()
                .Category(InspectorCategory::EffectParam)
                .Display(row.order, 200, Preset::Float, row.name, row.toolTip)
                .With(ValueBarEditor(false, row.minimum, row.maximum, row.step, row.decimals, row.extra))));
    }
    AddEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("I3DL2 Reverb"));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::General));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::EffectParam));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
