#include <gtest/gtest.h>

#include <memory>

#include "object_model/classes/trisk/TwEmPluginAutomationGraph.h"

using namespace Vyrco::Pelago;

namespace {

TEST(TwEmPluginAutomationGraphTest, NewGraphAndClone) {
    TwEmPluginAutomationGraph graph;
    EXPECT_EQ(static_cast<int>(graph.GetControlDestinationType()), 55);
    EXPECT_EQ(graph.GetPluginGraphType(), TwEmPluginAutomationGraph::PluginGraphType::MIDICC);
    EXPECT_EQ(graph.GetParameterIndex(), 0u);
    graph.SetPluginGraphType(TwEmPluginAutomationGraph::PluginGraphType::PluginParameter);
    graph.SetParameterIndex(9);
    std::unique_ptr<Pelago2Object> clone(graph.CreateCopy());
    auto* copy = static_cast<TwEmPluginAutomationGraph*>(clone.get());
    EXPECT_EQ(copy->GetPluginGraphType(), TwEmPluginAutomationGraph::PluginGraphType::PluginParameter);
    EXPECT_EQ(copy->GetParameterIndex(), 9u);
    EXPECT_EQ(static_cast<int>(copy->GetControlDestinationType()), 55);
}

}  // namespace
