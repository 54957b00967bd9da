#include "object_model/fields/settings/PreviewConfigMetas.h"

#include "object_model/attributes/FieldEditorPresets.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/settings/TwEmPreviewConfig.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

using C = TwEmPreviewConfig;
using P = TwAttributes::TwAttributeFieldType;

constexpr int32_t kVeskExConfig = 108;
constexpr int32_t kKlqConfig = 109;
constexpr int32_t kOskelConfig = 110;
// Names no registered preset: every field that carries it brings its own editor.
constexpr int32_t kOwnEditorPreset = 24;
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
    int32_t category;
    int32_t order;
    int32_t preset;
    const char* name;
    bool editorFlag;
    double maximum;
    double minimum;
    double step;
    const char* tip = kSharedTip;
};

std::vector<Attribute*> LimitAttrs(const ClassMetaBuilder& meta, const LimitRow& row) {
    return meta.Attrs()
        .Category(row.category)
        .Display(row.order, kWidth, row.preset, row.name, row.tip)
        .With(new TwAttributes::TwFieldEditorAttribute("{0}", row.editorFlag, row.maximum, row.minimum,
                                                       row.step, 0, false));
}

template <class T>
void AddLimit(ClassMetaBuilder& meta, const char* key, const T& (C::*getter)() const, void (C::*setter)(T),
              const LimitRow& row) {
    meta.AddField(make_accessor_field(key, getter, setter, true, true, LimitAttrs(meta, row)));
}

}  // namespace

void RegisterMetaTwEmPreviewConfig() {
    auto meta = BeginEmClassMetaPlainContext<C>();
    RegisterClassEnum<C::VeskSoundRendererType>(kRendererRows, meta.Context());

    constexpr int32_t kInt = kOwnEditorPreset;
    constexpr auto kFloat = static_cast<int32_t>(P::Float);
    // Taken from the runtime the tool links; not a project setting.
    meta.AddField(make_accessor_field_getter("VeskExMaxVirtualVoices", &C::GetVeskExMaxVirtualVoices, {}));
    AddLimit(meta, "VeskExMaxParameterBlocks", &C::GetVeskExMaxParameterBlocks,
             &C::SetVeskExMaxParameterBlocks,
             {kVeskExConfig, 10, kInt, "Max Parameter Blocks", true, 2048, 0, 1,
              "Max Parameter Blocks information"});
    AddLimit(meta, "VeskExMaxVoiceLimitGroups", &C::GetVeskExMaxVoiceLimitGroups,
             &C::SetVeskExMaxVoiceLimitGroups,
             {kVeskExConfig, 20, kInt, "Max VoiceLimit Groups", true, 100, 0, 1});
    AddLimit(meta, "VeskExMaxCategories", &C::GetVeskExMaxCategories, &C::SetVeskExMaxCategories,
             {kVeskExConfig, 30, kInt, "Max Categories", true, 100, 0, 1});
    AddLimit(meta, "VeskExCategoriesPerPlayback", &C::GetVeskExCategoriesPerPlayback,
             &C::SetVeskExCategoriesPerPlayback,
             {kVeskExConfig, 40, kInt, "Max Categories Per Playback", true, 16, 0, 1});
    AddLimit(meta, "VeskExMaxSequences", &C::GetVeskExMaxSequences, &C::SetVeskExMaxSequences,
             {kVeskExConfig, 50, kInt, "Max Sequences", true, 1000, 0, 1});
    AddLimit(meta, "VeskExMaxTracks", &C::GetVeskExMaxTracks, &C::SetVeskExMaxTracks,
             {kVeskExConfig, 60, kInt, "Max Tracks", true, 2000, 0, 1});
    AddLimit(meta, "VeskExMaxTrackItems", &C::GetVeskExMaxTrackItems, &C::SetVeskExMaxTrackItems,
             {kVeskExConfig, 70, kInt, "Max Track Items", true, 4000, 0, 1});
    AddLimit(meta, "VeskExMaxFaders", &C::GetVeskExMaxFaders, &C::SetVeskExMaxFaders,
             {kVeskExConfig, 80, kInt, "Max Faders", true, 16, 0, 1});
    AddLimit(meta, "VeskExMaxPitch", &C::GetVeskExMaxPitch, &C::SetVeskExMaxPitch,
             {kVeskExConfig, 90, kFloat, "Max Pitch", false, 22000, 1200, 100});
    AddLimit(meta, "VeskExMaxNsrVoices", &C::GetVeskExMaxNsrVoices, &C::SetVeskExMaxNsrVoices,
             {kVeskExConfig, 110, kInt, "Max NSR Voices", true, 1000, 0, 1});
    AddLimit(meta, "KLQMXMaxVoices", &C::GetKLQMXMaxVoices, &C::SetKLQMXMaxVoices,
             {kKlqConfig, 120, kInt, "Max KLQ Voices", true, 1000, 0, 1});
    AddLimit(meta, "KLQMXMaxInputChannels", &C::GetKLQMXMaxInputChannels, &C::SetKLQMXMaxInputChannels,
             {kKlqConfig, 130, kInt, "Max KLQ InputChannels", true, 64, 1, 1});
    AddLimit(meta, "KLQMXOutputChannels", &C::GetKLQMXOutputChannels, &C::SetKLQMXOutputChannels,
             {kKlqConfig, 140, kInt, "Max KLQ OutputChannels", true, 64, 1, 1});
    AddLimit(meta, "KLQMXMaxSamplingRate", &C::GetKLQMXMaxSamplingRate, &C::SetKLQMXMaxSamplingRate,
             {kKlqConfig, 150, kInt, "Max KLQ Input Sampling Rate", false, 98000, 22050, 1000});
    AddLimit(meta, "KLQMXOutputSamplingRate", &C::GetKLQMXOutputSamplingRate, &C::SetKLQMXOutputSamplingRate,
             {kKlqConfig, 160, kInt, "Max KLQ Output Sampling Rate", false, 98000, 22050, 1000});
    AddLimit(meta, "OskelServerFrequency", &C::GetOskelServerFrequency, &C::SetOskelServerFrequency,
             {kOskelConfig, 170, kFloat, "Max OSKEL Server Frequency", true, 240, 60, 10});
    AddLimit(meta, "OskelOutputChannels", &C::GetOskelOutputChannels, &C::SetOskelOutputChannels,
             {kOskelConfig, 180, kInt, "Max OSKEL Output Channels", true, 64, 1, 1});
    AddLimit(meta, "OskelNumBuses", &C::GetOskelNumBuses, &C::SetOskelNumBuses,
             {kOskelConfig, 190, kInt, "Max OSKEL Num Buses", true, 64, 1, 1});
    AddLimit(meta, "OskelOutputSamplingRate", &C::GetOskelOutputSamplingRate, &C::SetOskelOutputSamplingRate,
             {kOskelConfig, 200, kInt, "Max OSKEL Output Sampling Rate", true, 98000, 22050, 1000});
    meta.AddField(make_accessor_field("OskelSoundRendererType", &C::GetOskelSoundRendererType,
                                      &C::SetOskelSoundRendererType, true, true,
                                      meta.Attrs()
                                          .Category(kOskelConfig)
                                          .Display(210, kWidth, static_cast<int32_t>(P::Enum),
                                                   "Max OSKEL Sound Renderer Type", kSharedTip)));
    AddLimit(meta, "OskelMaxRacks", &C::GetOskelMaxRacks, &C::SetOskelMaxRacks,
             {kOskelConfig, 220, kInt, "Max OSKEL Max Racks", true, 8, 1, 1});

    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(meta.DisplayText("Vesk Preview Config"));
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 31, 100, "PreviewConfig"));
    AddClassCategories(meta, {kVeskExConfig, kKlqConfig, kOskelConfig});
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
