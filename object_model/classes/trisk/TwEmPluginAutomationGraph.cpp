#include "object_model/classes/trisk/TwEmPluginAutomationGraph.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

TwEmPluginAutomationGraph::TwEmPluginAutomationGraph() {
    SetControlDestinationType(static_cast<TriskControlGraphType>(55));
}

TwEmPluginAutomationGraph::TwEmPluginAutomationGraph(const TwEmPluginAutomationGraph& other) = default;
TwEmPluginAutomationGraph& TwEmPluginAutomationGraph::operator=(const TwEmPluginAutomationGraph& other) =
    default;
TwEmPluginAutomationGraph::~TwEmPluginAutomationGraph() = default;

const char* TwEmPluginAutomationGraph::GetTypeName() const {
    return StaticTypeName();
}
Pelago2Object* TwEmPluginAutomationGraph::CreateCopy() const {
    return new TwEmPluginAutomationGraph(*this);
}
bool TwEmPluginAutomationGraph::CopyValuesFrom(const Pelago2Object* other) {
    return CopyValuesOfSameClass(*this, other);
}
const TypeKey& TwEmPluginAutomationGraph::GetTypeKey() const {
    return TypeKeyOf<TwEmPluginAutomationGraph>();
}

bool TwEmPluginAutomationGraph::CanDelete() const {
    return true;
}
bool TwEmPluginAutomationGraph::CanMove() const {
    return false;
}
bool TwEmPluginAutomationGraph::CanCopy() const {
    return false;
}
bool TwEmPluginAutomationGraph::CanRename() const {
    return false;
}

TypeKey TwEmPluginAutomationGraph::StaticType() {
    return TypeKeyOf<TwEmPluginAutomationGraph>();
}
const char* TwEmPluginAutomationGraph::StaticTypeName() {
    return "Vyrco.VyrTonweave.TwCore.TwEmPluginAutomationGraph";
}
const char* TwEmPluginAutomationGraph::StaticBaseName() {
    return "PluginAutomationGraph";
}
Pelago2Object* TwEmPluginAutomationGraph::Create() {
    return new TwEmPluginAutomationGraph();
}
