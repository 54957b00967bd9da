#include "object_model/fields/trisk/PluginAutomationGraphMetas.h"

#include "object_model/classes/trisk/TwEmPluginAutomationGraph.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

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
    meta.AddField(
        make_accessor_field<&C::GetPluginGraphType, &C::SetPluginGraphType>("PluginGraphType", true, {}));
    meta.AddField(
        make_accessor_field<&C::GetParameterIndex, &C::SetParameterIndex>("ParameterIndex", true, {}));
    meta.AddBase(TwEmTriskGraph::StaticType());
    meta.AddBase(TwEmBase::StaticType());
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 144, 100, "TriskGraph"));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(128));
    meta.AddClassAttribute(ClassAttr::PreviewOnParameterChange(128));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
