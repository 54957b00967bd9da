#include "object_model/fields/trisk/MixerTriskMetas.h"

#include <QString>

#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/attributes/TwTriskGraphTypeAttribute.h"
#include "object_model/classes/dsp/TwEmDspBus.h"
#include "object_model/classes/dsp/TwEmDspBusLink.h"
#include "object_model/classes/effects/TwEmDspFxBase.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco;
using namespace Vyrco::Graphics;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using TwAttributes::TwFieldEditorAttribute;
using TwAttributes::TwTriskGraphTypeAttribute;

namespace {

// The class attributes both classes share after their own object display and drag kind.
void AddMixerTriskClassAttributes(ClassMetaBuilder& meta, int32_t sortOrder, const char* name,
                                  int32_t dragKind) {
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, sortOrder, 100, name));
    meta.AddClassAttribute(ClassAttr::DragDrop(dragKind));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::TRISK));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(128));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(128));
}

// One graph type; hasRange false marks a member without editor data.
struct GraphTypeRow {
    int32_t value;
    const char* key;
    const char* text;
    bool hasRange;
    VyrColor colour;
    float maximum, minimum;
    int32_t decimals;
    float step, defaultValue;
};

constexpr GraphTypeRow kGraphTypeRows[] = {
    {0, "None", "None", false, {}, 0, 0, 0, 0, 0},
    {1, "Volume", "Volume", true, {255, 255, 0}, 2.0f, 0.0f, 4, 0.01f, 1.0f},
    {2, "PanAngle", "Pan Angle", true, {0, 255, 127}, 180.0f, -180.0f, 0, 1.0f, 0.0f},
    {3, "SendLevel", "Send Level", true, {255, 105, 180}, 1.0f, 0.0f, 4, 0.01f, 1.0f},
    {4, "PanWideness", "Pan Wideness", true, {205, 92, 92}, 1.0f, 0.0f, 4, 0.01f, 1.0f},
    {5, "PanSpread", "Pan Spread", true, {205, 119, 20}, 1.0f, 0.0f, 4, 0.01f, 0.0f},
    {6, "EffectParameter", "Effect Parameter", false, {}, 0, 0, 0, 0, 0},
};

void RegisterGraphTypes(const ClassMetaBuilder& meta) {
    using T = TwEmMixerTriskGraph::MixerTriskGraphType;
    std::vector<std::pair<int32_t, EnumMember>> members;
    for (const GraphTypeRow& row : kGraphTypeRows) {
        std::vector<Attribute*> attributes{meta.DisplayText(row.text)};
        if (row.hasRange) {
            // The record's name is the translated text; its group stays empty (no submenu).
            attributes.push_back(new TwTriskGraphTypeAttribute(meta.Context().Tr(row.text), QString(),
                                                               row.colour, row.maximum, row.minimum,
                                                               row.decimals, row.step, row.defaultValue));
        }
        members.push_back(MakeEnumMember(static_cast<T>(row.value), row.key, std::move(attributes)));
    }
    RegisterEnumType<T>(std::move(members));
}

}  // namespace

void RegisterMetaTwEmMixerTrisk() {
    using C = TwEmMixerTrisk;
    auto meta = BeginEmClassMeta<C>("TwEmMixerTrisk");
    // No attributes: written for every object but not listed by the property view.
    meta.AddField(Row<&C::GetTriskControl, &C::SetTriskControl>("TriskControl", kStoredAlways));
    // The step is the single-precision 0.001 as the editor has always received it.
    meta.AddField(Row<&C::GetDefaultControlValue, &C::SetDefaultControlValue>(
        "DefaultControlValue", kStored,
        meta.Attrs()
            .Category(InspectorCategory::TRISK)
            .Display(80, 120, Preset::Float_0_1, "Default Control Value",
                     "Default TRISK Control Value (0.00 - 1.00)")
            .With(new TwFieldEditorAttribute("{0:F3}", false, 1.0, 0.0, static_cast<double>(0.001f), 3, 1.0,
                                             0.0, 0.0, false))));
    meta.AddBase(TwEmBase::StaticType());
    AddMixerTriskClassAttributes(meta, 160, "MixerTrisk", 91);
    meta.Register();
}

void RegisterMetaTwEmMixerTriskGraph() {
    using C = TwEmMixerTriskGraph;
    auto meta = BeginEmClassMeta<C>("TwEmMixerTriskGraph");
    RegisterGraphTypes(meta);
    meta.AddField(Row<&C::GetBus, &C::SetBus>("Bus", kStored));
    meta.AddField(Row<&C::GetMixerTriskGraphType, &C::SetMixerTriskGraphType>(
        "MixerTriskGraphType", kStoredAlways,
        meta.Attrs()
            .Category(InspectorCategory::TRISK)
            .Display(100, 200, Preset::Enum, "Graph Type", "Control Destination Graph Type")
            .With(new TwFieldEditorAttribute(TwFieldEditorAttribute::EditType::Enumeration, true))));
    meta.AddField(Row<&C::GetBusLink, &C::SetBusLink>("BusLink", kStored));
    // Restored from the link whenever "BusLink" is set, so never stored itself.
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetDstBus>("DstBus"));
    meta.AddField(Row<&C::GetEffect, &C::SetEffect>("Effect", kStored));
    meta.AddBase(TwEmBase::StaticType());
    AddMixerTriskClassAttributes(meta, 161, "MixerTriskGraph", 42);
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
