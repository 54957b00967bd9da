#include <string>

#include "object_model/classes/effects/DelayAndModulationEffects.h"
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

using C = TwEmDspFxMultiTapDelay;

// The member texts are the same in every interface language.
constexpr EnumRow kModuleVersionRows[] = {
    {1, "Version1", "Version 1", kUntranslated},
    {2, "Version2", "Version 2", kUntranslated},
};

// The five fields of one tap, in registration order: key part, display-name part, tool-tip range,
// column width and editor preset.
struct TapPart {
    const char* keyPart;
    const char* namePart;
    const char* range;
    int32_t width;
    Preset preset;
};
constexpr TapPart kTapParts[] = {
    {"DelayTime", " Delay Time", " (0.00 - 1000.00 [msec])", 200, Preset::TimeMsDelay},
    {"Level", " Level", " (0.00 - 1.00)", 200, Preset::Float_0_1},
    // The key says "Pan3dAngle" where the name says "Pan Angle".
    {"Pan3dAngle", " Pan Angle", " (-180 - 180 [degree])", 100, Preset::Angle_M180_180},
    {"PanElevationAngle", " Pan Elevation Angle", " (-90 - 90 [degree])", 100, Preset::Angle_M90_90},
    {"FeedbackGain", " Feedback Gain", " (0.00 - 1.00)", 200, Preset::Float_0_1},
};

// The category of each tap's fields, tap 1 first.
constexpr InspectorCategory kTapCategories[4] = {InspectorCategory::Tap1, InspectorCategory::Tap2,
                                                 InspectorCategory::Tap3, InspectorCategory::Tap4};

struct TapAccessors {
    const float& (C::*get)() const;
    void (C::*set)(float);
};
constexpr TapAccessors kTapAccessors[4][5] = {
    {{&C::GetTap1DelayTime, &C::SetTap1DelayTime},
     {&C::GetTap1Level, &C::SetTap1Level},
     {&C::GetTap1PanAngle, &C::SetTap1PanAngle},
     {&C::GetTap1PanElevationAngle, &C::SetTap1PanElevationAngle},
     {&C::GetTap1FeedbackGain, &C::SetTap1FeedbackGain}},
    {{&C::GetTap2DelayTime, &C::SetTap2DelayTime},
     {&C::GetTap2Level, &C::SetTap2Level},
     {&C::GetTap2PanAngle, &C::SetTap2PanAngle},
     {&C::GetTap2PanElevationAngle, &C::SetTap2PanElevationAngle},
     {&C::GetTap2FeedbackGain, &C::SetTap2FeedbackGain}},
    {{&C::GetTap3DelayTime, &C::SetTap3DelayTime},
     {&C::GetTap3Level, &C::SetTap3Level},
     {&C::GetTap3PanAngle, &C::SetTap3PanAngle},
     {&C::GetTap3PanElevationAngle, &C::SetTap3PanElevationAngle},
     {&C::GetTap3FeedbackGain, &C::SetTap3FeedbackGain}},
    {{&C::GetTap4DelayTime, &C::SetTap4DelayTime},
     {&C::GetTap4Level, &C::SetTap4Level},
     {&C::GetTap4PanAngle, &C::SetTap4PanAngle},
     {&C::GetTap4PanElevationAngle, &C::SetTap4PanElevationAngle},
     {&C::GetTap4FeedbackGain, &C::SetTap4FeedbackGain}},
};

// The categories "Tap 1" to "Tap 4" follow one another from this number on.

}  // namespace

void RegisterMetaTwEmDspFxMultiTapDelay() {
    auto meta = BeginEmClassMeta<C>("TwEmDspFxMultiTapDelay");
    const ClassMetaBuilder& m = meta;
    RegisterClassEnum<C::MODULE_VERSION>(kModuleVersionRows, m.Context());
    meta.AddField(ReadOnlyVendorName<C>());
    meta.AddField(Stored<&C::GetModuleVersion, &C::SetModuleVersion>(
        m, "ModuleVersion",
        {InspectorCategory::General, 100, 200, Preset::Enum, "Module Version",
         "Specifies the version of the module to be used internally."}));
    meta.AddField(Stored<&C::GetConfigMaxDelayTime, &C::SetConfigMaxDelayTime>(
        m, "ConfigMaxDelayTime",
        {101, 200, Preset::ConstMaxTimeMsDelay, "Max Delay Time",
         "*Max Delay Time. This value affects work size in runtime.  (1.00 - 1000.00 [msec])"}));
    for (int tap = 1; tap <= 4; ++tap) {
        const std::string prefix = "Tap" + std::to_string(tap);
        for (int part = 0; part < 5; ++part) {
            const TapPart& row = kTapParts[part];
            const TapAccessors& access = kTapAccessors[tap - 1][part];
            const std::string key = prefix + row.keyPart;
            const std::string name = prefix + row.namePart;
            const std::string toolTip = name + row.range;
            meta.AddField(Row(key.c_str(), access.get, access.set, kStored,
                              m.Attrs()
                                  .Category(kTapCategories[tap - 1])
                                  .Display(100 + 10 * tap + part + 1, row.width, row.preset, name.c_str(),
                                           toolTip.c_str())));
        }
    }
    AddEffectBases(meta);
    meta.AddClassAttribute(meta.DisplayText("MultiTapDelay"));
    AddClassCategories(meta, {InspectorCategory::General, InspectorCategory::Tap1, InspectorCategory::Tap2,
                              InspectorCategory::Tap3, InspectorCategory::Tap4});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
