#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/attributes/TwTriskGraphTypeAttribute.h"
#include "object_model/classes/dsp/TwEmDspBus.h"
#include "object_model/classes/dsp/TwEmDspBusLink.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/fields/materials/tests/DescribedClassChecks.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwFieldEditorAttribute;
using TwAttributes::TwTriskGraphTypeAttribute;
using GraphType = TwEmMixerTriskGraph::MixerTriskGraphType;

constexpr const char* kMixerTrisk = "Vyrco.VyrTonweave.TwCore.TwEmMixerTrisk";
constexpr const char* kGraph = "Vyrco.VyrTonweave.TwCore.TwEmMixerTriskGraph";

using MixerTriskMetasTest = FullMetaFixture;

TEST_F(MixerTriskMetasTest, FieldTables) {
    const ExpectedField trisk[] = {
        {"TriskControl", true, false, true},
        {"DefaultControlValue", true, true, true, 31, 80, 120, 35, "Default Control Value",
         "Default TRISK Control Value (0.00 - 1.00)"},
    };
    ExpectOwnFields(TwEmMixerTrisk::StaticType(), trisk);
    const ExpectedField graph[] = {
        {"Bus", true, true, true},
        {"MixerTriskGraphType", true, false, true, 31, 100, 200, 15, "Graph Type",
         "Control Destination Graph Type"},
        {"BusLink", true, true, true},
        {"DstBus", false, false, false},
        {"Effect", true, true, true},
    };
    ExpectOwnFields(TwEmMixerTriskGraph::StaticType(), graph);
}

TEST_F(MixerTriskMetasTest, PropertyViewEditors) {
    const auto* value = static_cast<const TwFieldEditorAttribute*>(
        GetClassTypeInfo(TwEmMixerTrisk::StaticType())
            .GetFieldAttribute("DefaultControlValue", TwFieldEditorAttribute::StaticTypeKey()));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->GetEditType(), TwFieldEditorAttribute::EditType::Numeric);
    EXPECT_TRUE(value->HasSlider());
    EXPECT_FALSE(value->IsMultiEdit());
    EXPECT_EQ(value->GetMaximum(), 1.0);
    EXPECT_EQ(value->GetMinimum(), 0.0);
    EXPECT_EQ(value->GetStep(), 0.0010000000474974513);
    EXPECT_EQ(value->GetDecimals(), 3);
    EXPECT_EQ(value->GetSliderMaximum(), 1.0);
    EXPECT_EQ(value->GetSliderMinimum(), 0.0);
    EXPECT_FALSE(value->IsReadOnly());
    const auto* type = static_cast<const TwFieldEditorAttribute*>(
        GetClassTypeInfo(TwEmMixerTriskGraph::StaticType())
            .GetFieldAttribute("MixerTriskGraphType", TwFieldEditorAttribute::StaticTypeKey()));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetEditType(), TwFieldEditorAttribute::EditType::Enumeration);
    EXPECT_TRUE(type->IsReadOnly());
}

TEST_F(MixerTriskMetasTest, MixerTriskWritesItsControlWhenSetAndItsValueOnlyWhenChanged) {
    auto root = ObjectPtr(CreateByName(kMixerTrisk).release());
    auto* binding = dynamic_cast<TwEmMixerTrisk*>(root.get());
    ASSERT_NE(binding, nullptr);
    binding->SetName("Binding");
    std::string xml = WriteXml(binding);
    EXPECT_FALSE(WritesKey(xml, "DefaultControlValue")) << xml;

    auto* control = new TwEmTriskControl();
    control->SetName("Slider");
    ASSERT_TRUE(Pelago2Object::AppendChildLink(binding, control));
    binding->SetTriskControl(control);
    xml = WriteXml(binding);
    EXPECT_TRUE(WritesKey(xml, "TriskControl")) << xml;
    EXPECT_FALSE(WritesKey(xml, "DefaultControlValue")) << xml;
    binding->SetDefaultControlValue(0.25);
    xml = WriteXml(binding);
    EXPECT_NE(xml.find(" DefaultControlValue=\"0.25\""), std::string::npos) << xml;
}

TEST_F(MixerTriskMetasTest, GraphWritesOnlyItsTypeAndTakesItsDestinationBusFromTheLink) {
    auto graph = NewObject<TwEmMixerTriskGraph>(kGraph);
    ASSERT_NE(graph, nullptr);
    const std::string xml = WriteXml(graph.get());
    EXPECT_NE(xml.find(" MixerTriskGraphType=\"Volume\""), std::string::npos) << xml;
    for (const char* key : {"Bus", "BusLink", "DstBus", "Effect"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }

    const ClassTypeInfo& info = GetClassTypeInfo(graph->GetTypeKey());
    const Reflection::Field& link = info.GetField("BusLink");
    const Reflection::Field& destination = info.GetField("DstBus");
    EXPECT_FALSE(destination.HasSetter());
    TwEmDspBus bus;
    TwEmDspBusLink send;
    send.SetBusSend(&bus);
    link.SetValueAs<TwEmDspBusLink*>(graph.get(), &send);
    EXPECT_EQ(destination.GetValueAs<TwEmDspBus*>(graph.get()), &bus);
    // A later change of the link's bus is taken only when the link is set again.
    TwEmDspBus other;
    send.SetBusSend(&other);
    EXPECT_EQ(graph->GetDstBus(), &bus);
    graph->SetBusLink(&send);
    EXPECT_EQ(graph->GetDstBus(), &other);
    link.SetValueAs<TwEmDspBusLink*>(graph.get(), nullptr);
    EXPECT_EQ(destination.GetValueAs<TwEmDspBus*>(graph.get()), nullptr);
}

// The record the graph editor finds for a graph type, through the field, its enumeration and the member.
const TwTriskGraphTypeAttribute* RecordFor(GraphType type) {
    const Reflection::Field& field = GetClassTypeInfo(TwEmMixerTriskGraph::StaticType()).GetField("MixerTriskGraphType");
    const EnumMember* member = FindEnumMember(field.GetType(), static_cast<int32_t>(type));
    if (member == nullptr) {
        return nullptr;
    }
    for (const Attribute* attribute : member->attributes) {
        if (attribute->GetTypeKey() == TwTriskGraphTypeAttribute::StaticTypeKey()) {
            return static_cast<const TwTriskGraphTypeAttribute*>(attribute);
        }
    }
    return nullptr;
}

struct GraphTypeCase {
    int32_t value;
    const char* key;
    const char* text;
    int32_t red, green, blue;
    float maximum, minimum;
    int32_t decimals;
    float step, defaultValue;
};

const GraphTypeCase kGraphTypes[] = {
    {1, "Volume", "Volume", 255, 255, 0, 2.0f, 0.0f, 4, 0.01f, 1.0f},
    {2, "PanAngle", "Pan Angle", 0, 255, 127, 180.0f, -180.0f, 0, 1.0f, 0.0f},
    {3, "SendLevel", "Send Level", 255, 105, 180, 1.0f, 0.0f, 4, 0.01f, 1.0f},
    {4, "PanWideness", "Pan Wideness", 205, 92, 92, 1.0f, 0.0f, 4, 0.01f, 1.0f},
    {5, "PanSpread", "Pan Spread", 205, 119, 20, 1.0f, 0.0f, 4, 0.01f, 0.0f},
};

class MixerGraphTypeTest : public FullMetaFixture, public ::testing::WithParamInterface<GraphTypeCase> {};

TEST_P(MixerGraphTypeTest, MemberCarriesItsTextAndEditorRecord) {
    const GraphTypeCase& c = GetParam();
    const TypeKey& types = TypeKeyOf<GraphType>();
    ASSERT_NE(FindEnumMember(types, c.value), nullptr);
    EXPECT_EQ(FindEnumMember(types, c.value)->name, c.key);
    EXPECT_EQ(ModelChecks::MemberText(types, c.value), c.text);
    const TwTriskGraphTypeAttribute* record = RecordFor(static_cast<GraphType>(c.value));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetName().toStdString(), c.text);
    EXPECT_TRUE(record->GetGroup().isEmpty());
    EXPECT_EQ(record->GetColour().GetR(), c.red);
    EXPECT_EQ(record->GetColour().GetG(), c.green);
    EXPECT_EQ(record->GetColour().GetB(), c.blue);
    EXPECT_EQ(record->GetColour().GetA(), 255);
    EXPECT_EQ(record->GetMaximum(), c.maximum);
    EXPECT_EQ(record->GetMinimum(), c.minimum);
    EXPECT_EQ(record->GetDecimals(), c.decimals);
    EXPECT_EQ(record->GetStep(), c.step);
    EXPECT_EQ(record->GetDefault(), c.defaultValue);
    // Usable for every set of the five usage bits and for no set with a higher bit.
    for (int32_t usage = 0; usage <= 31; ++usage) {
        EXPECT_TRUE(record->IsUsableFor(usage)) << usage;
    }
    EXPECT_FALSE(record->IsUsableFor(32));
    EXPECT_FALSE(record->IsUsableFor(33));
}

INSTANTIATE_TEST_SUITE_P(Fields, MixerGraphTypeTest, ::testing::ValuesIn(kGraphTypes),
                         [](const ::testing::TestParamInfo<GraphTypeCase>& info) {
                             return std::string(info.param.key);
                         });

TEST_F(MixerTriskMetasTest, GraphTypesWithoutEditorDataAndScaling) {
    EXPECT_EQ(RecordFor(GraphType::None), nullptr);
    EXPECT_EQ(RecordFor(GraphType::EffectParameter), nullptr);
    EXPECT_EQ(ModelChecks::MemberText(TypeKeyOf<GraphType>(), 0), "None");
    EXPECT_EQ(ModelChecks::MemberText(TypeKeyOf<GraphType>(), 6), "Effect Parameter");
    const TwTriskGraphTypeAttribute* volume = RecordFor(GraphType::Volume);
    ASSERT_NE(volume, nullptr);
    EXPECT_FLOAT_EQ(volume->Normalize(1.0f), 0.5f);
    EXPECT_FLOAT_EQ(volume->Denormalize(0.5f), 1.0f);
    const TwTriskGraphTypeAttribute* angle = RecordFor(GraphType::PanAngle);
    ASSERT_NE(angle, nullptr);
    EXPECT_FLOAT_EQ(angle->Normalize(angle->GetDefault()), 0.5f);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
