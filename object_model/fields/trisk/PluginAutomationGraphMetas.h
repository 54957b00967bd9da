#pragma once

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// Registers TwEmPluginAutomationGraph: factory, default-value object, the enumeration
// TwEmPluginAutomationGraph::PluginGraphType, its two fields and three class attributes. Main
// thread, once, during the start-up registration of all object classes.
void RegisterMetaTwEmPluginAutomationGraph();

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
