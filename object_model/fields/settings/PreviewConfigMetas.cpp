#include "object_model/fields/settings/PreviewConfigMetas.h"

#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/settings/TwEmPreviewConfig.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using C = TwEmPreviewConfig;

// Names no registered preset: every field that carries it brings its own editor.
constexpr Preset kOwnEditorPreset = static_cast<Preset>(24);
constexpr int32_t kWidth = 112;
constexpr const char* kSharedTip = "Max Parameter Blocksinformation";

// "Hardware 1" repeats the value of "Native"; the member map keeps "Native".
constexpr EnumRow kRendererRows[] = {
    {1, "Native", "Native"},
    {2, "OSKEL", "OSKEL"},
    {1, "Hardware 1", "Hardware 1"},
    {5, "Hardware 2", "Hardware 2"},
    {9, "Hardware 3", "Hardware 3"},
    {13, "Hardware 4", "Hardware 4"},
    {0, "Any", "Any"},
};

// Category, display and numeric editor of one limit.
struct LimitRow {
    InspectorCategory category;
    int32_t order;
    Preset preset;
    const char* name;
    bool editorFlag;
    double maximum;
    double minimum;
    double step;
    const char* tip = kSharedTip;
};

FieldAttributes LimitAttrs(const ClassMetaBuilder& meta, const LimitRow& row) {
    auto attributes = ShownAttributes(meta, {row.category, row.order, kWidth, row.preset, row.name, row.tip});
    attributes.With(new TwAttributes::TwFieldEditorAttribute("{0}", row.editorFlag, row.maximum, row.minimum,
                                                             row.step, 0, false));
    return attributes;
}

template <class T>
void AddLimit(ClassMetaBuilder& meta, const char* key, const T& (C::*getter)() const, void (C::*setter)(T),
              const LimitRow& row) {
    meta.AddField(Row(key, getter, setter, kStored, LimitAttrs(meta, row)));
}

}  // namespace

void RegisterMetaTwEmPreviewConfig() {
    auto meta = BeginEmClassMetaPlainContext<C>();
    RegisterClassEnum<C::VeskSoundRendererType>(kRendererRows, meta.Context());

    constexpr Preset kInt = kOwnEditorPreset;
    constexpr auto kFloat = Preset::Float;
    // Taken from the runtime the tool links; not a project setting.
    meta.AddField(Reflection::make_accessor_field_getter("VeskExMaxVirtualVoices", &C::GetVeskExMaxVirtualVoices, {}));
    AddLimit(meta, "VeskExMaxParameterBlocks", &C::GetVeskExMaxParameterBlocks,
             &C::SetVeskExMaxParameterBlocks,
             {InspectorCategory::VeskExConfig, 10, kInt, "Max Parameter Blocks", true, 2048, 0, 1,
              "Max Parameter Blocks information"});
    AddLimit(meta, "VeskExMaxVoiceLimitGroups", &C::GetVeskExMaxVoiceLimitGroups,
             &C::SetVeskExMaxVoiceLimitGroups,
             {InspectorCategory::VeskExConfig, 20, kInt, "Max VoiceLimit Groups", true, 100, 0, 1});
    AddLimit(meta, "VeskExMaxCategories", &C::GetVeskExMaxCategories, &C::SetVeskExMaxCategories,
             {InspectorCategory::VeskExConfig, 30, kInt, "Max Categories", true, 100, 0, 1});
    AddLimit(meta, "VeskExCategoriesPerPlayback", &C::GetVeskExCategoriesPerPlayback,
             &C::SetVeskExCategoriesPerPlayback,
             {InspectorCategory::VeskExConfig, 40, kInt, "Max Categories Per Playback", true, 16, 0, 1});
    AddLimit(meta, "VeskExMaxSequences", &C::GetVeskExMaxSequences, &C::SetVeskExMaxSequences,
             {InspectorCategory::VeskExConfig, 50, kInt, "Max Sequences", true, 1000, 0, 1});
    AddLimit(meta, "VeskExMaxTracks", &C::GetVeskExMaxTracks, &C::SetVeskExMaxTracks,
             {InspectorCategory::VeskExConfig, 60, kInt, "Max Tracks", true, 2000, 0, 1});
    AddLimit(meta, "VeskExMaxTrackItems", &C::GetVeskExMaxTrackItems, &C::SetVeskExMaxTrackItems,
             {InspectorCategory::VeskExConfig, 70, kInt, "Max Track Items", true, 4000, 0, 1});
    AddLimit(meta, "VeskExMaxFaders", &C::GetVeskExMaxFaders, &C::SetVeskExMaxFaders,
             {InspectorCategory::VeskExConfig, 80, kInt, "Max Faders", true, 16, 0, 1});
    AddLimit(meta, "VeskExMaxPitch", &C::GetVeskExMaxPitch, &C::SetVeskExMaxPitch,
             {InspectorCategory::VeskExConfig, 90, kFloat, "Max Pitch", false, 22000, 1200, 100});
    AddLimit(meta, "VeskExMaxNsrVoices", &C::GetVeskExMaxNsrVoices, &C::SetVeskExMaxNsrVoices,
             {InspectorCategory::VeskExConfig, 110, kInt, "Max NSR Voices", true, 1000, 0, 1});
    AddLimit(meta, "KLQMXMaxVoices", &C::GetKLQMXMaxVoices, &C::SetKLQMXMaxVoices,
             {InspectorCategory::KlqConfig, 120, kInt, "Max KLQ Voices", true, 1000, 0, 1});
    AddLimit(meta, "KLQMXMaxInputChannels", &C::GetKLQMXMaxInputChannels, &C::SetKLQMXMaxInputChannels,
             {InspectorCategory::KlqConfig, 130, kInt, "Max KLQ InputChannels", true, 64, 1, 1});
    AddLimit(meta, "KLQMXOutputChannels", &C::GetKLQMXOutputChannels, &C::SetKLQMXOutputChannels,
             {InspectorCategory::KlqConfig, 140, kInt, "Max KLQ OutputChannels", true, 64, 1, 1});
    AddLimit(
        meta, "KLQMXMaxSamplingRate", &C::GetKLQMXMaxSamplingRate, &C::SetKLQMXMaxSamplingRate,
        {InspectorCategory::KlqConfig, 150, kInt, "Max KLQ Input Sampling Rate", false, 98000, 22050, 1000});
    AddLimit(
        meta, "KLQMXOutputSamplingRate", &C::GetKLQMXOutputSamplingRate, &C::SetKLQMXOutputSamplingRate,
        {InspectorCategory::KlqConfig, 160, kInt, "Max KLQ Output Sampling Rate", false, 98000, 22050, 1000});
    AddLimit(meta, "OskelServerFrequency", &C::GetOskelServerFrequency, &C::SetOskelServerFrequency,
             {InspectorCategory::OskelConfig, 170, kFloat, "Max OSKEL Server Frequency", true, 240, 60, 10});
    AddLimit(meta, "OskelOutputChannels", &C::GetOskelOutputChannels, &C::SetOskelOutputChannels,
             {InspectorCategory::OskelConfig, 180, kInt, "Max OSKEL Output Channels", true, 64, 1, 1});
    AddLimit(meta, "OskelNumBuses", &C::GetOskelNumBuses, &C::SetOskelNumBuses,
             {InspectorCategory::OskelConfig, 190, kInt, "Max OSKEL Num Buses", true, 64, 1, 1});
    AddLimit(meta, "OskelOutputSamplingRate", &C::GetOskelOutputSamplingRate, &C::SetOskelOutputSamplingRate,
             {InspectorCategory::OskelConfig, 200, kInt, "Max OSKEL Output Sampling Rate", true, 98000, 22050,
              1000});
    meta.AddField(Row("OskelSoundRendererType", &C::GetOskelSoundRendererType, &C::SetOskelSoundRendererType,
                      kStored,
                      meta.Attrs()
                          .Category(InspectorCategory::OskelConfig)
                          .Display(210, kWidth, Preset::Enum, "Max OSKEL Sound Renderer Type", kSharedTip)));
    AddLimit(meta, "OskelMaxRacks", &C::GetOskelMaxRacks, &C::SetOskelMaxRacks,
             {InspectorCategory::OskelConfig, 220, kInt, "Max OSKEL Max Racks", true, 8, 1, 1});

    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(meta.DisplayText("Vesk Preview Config"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 31, 100, "PreviewConfig"));
    AddClassCategories(meta, {InspectorCategory::VeskExConfig, InspectorCategory::KlqConfig,
                              InspectorCategory::OskelConfig});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
