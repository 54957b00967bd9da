#include <gtest/gtest.h>

#include "object_model/attributes/ClassAttributeLookup.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/classes/trisk/TwEmPluginAutomationGraph.h"
#include "object_model/fields/project/tests/ModelMetaChecks.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using namespace ModelChecks;
using PluginAutomationGraphMetasTest = FullMetaFixture;

TEST_F(PluginAutomationGraphMetasTest, BothTargetFieldsAreWrittenEvenAtTheirDefaults) {
    const ExpectedField rows[] = {{"PluginGraphType", true, false, true},
                                  {"ParameterIndex", true, false, true}};
    ExpectOwnFields(TwEmPluginAutomationGraph::StaticType(), rows);
    auto graph = Make<TwEmPluginAutomationGraph>();
    ASSERT_NE(graph, nullptr);
    const std::string xml = Xml(graph.get());
    EXPECT_NE(xml.find(" PluginGraphType=\"MIDICC\""), std::string::npos) << xml;
    EXPECT_NE(xml.find(" ParameterIndex=\"0\""), std::string::npos) << xml;
}

// The inherited destination starts at the instrument-plug-in member, and the graph's base fields
// are reached through its base list.
TEST_F(PluginAutomationGraphMetasTest, StartsAsAnInstrumentPluginParameterGraph) {
    auto graph = Make<TwEmPluginAutomationGraph>();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(
        TextOf(graph.get(), "ControlDestinationType"),
        TextOf(FindDefaultValueObject(TwEmPluginAutomationGraph::StaticType()), "ControlDestinationType"));
    const Reflection::Field& destination = GetClassTypeInfo(graph->GetTypeKey()).GetField("ControlDestinationType");
    EXPECT_EQ(static_cast<int32_t>(destination.GetValueAs<TriskControlGraphType>(graph.get())), 55);
}

TEST_F(PluginAutomationGraphMetasTest, PreviewIsUpdatedOnCreateAndChangeOnly) {
    using namespace TwAttributes;
    const TypeKey key = TwEmPluginAutomationGraph::StaticType();
    EXPECT_EQ(GetPreviewUpdateMode(key, TwPreviewUpdateObjectCreateProcessingAttribute::StaticTypeKey()),
              128);
    EXPECT_EQ(
        GetPreviewUpdateMode(key, TwPreviewUpdateObjectParameChangeProcessingAttribute::StaticTypeKey()),
        128);
    EXPECT_EQ(OwnClassAttributes<TwPreviewUpdateObjectDeleteProcessingAttribute>(key).size(), 0u);
    EXPECT_EQ(OwnClassAttributes<TwPreviewUpdateObjectMoveProcessingAttribute>(key).size(), 0u);
    EXPECT_EQ(GetClassDisplayOrder(key), 144);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
