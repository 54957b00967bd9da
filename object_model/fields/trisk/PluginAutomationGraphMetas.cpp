#include "object_model/fields/trisk/PluginAutomationGraphMetas.h"

#include "object_model/classes/trisk/TwEmPluginAutomationGraph.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

constexpr EnumRow kPluginGraphTypeRows[] = {
    {0, "MIDICC", "MIDI CC"},
    {1, "PluginParameter", "Plugin Parameter"},
};

}  // namespace

void RegisterMetaTwEmPluginAutomationGraph() {
    using C = TwEmPluginAutomationGraph;
    auto meta = BeginEmClassMeta<C>("TwEmPluginAutomationGraph");
    RegisterClassEnum<C::PluginGraphType>(kPluginGraphTypeRows, meta.Context());
    // Both always written: a reader must not mistake a missing target for the MIDI CC default.
    meta.AddField(Row<&C::GetPluginGraphType, &C::SetPluginGraphType>("PluginGraphType", kStoredAlways));
    meta.AddField(Row<&C::GetParameterIndex, &C::SetParameterIndex>("ParameterIndex", kStoredAlways));
    meta.AddBase(TwEmTriskGraph::StaticType());
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 144, 100, "TriskGraph"));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(128));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(128));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
