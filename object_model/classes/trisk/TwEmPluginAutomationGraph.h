#pragma once

#include <cstdint>

#include "object_model/classes/trisk/TwEmTriskGraph.h"

// An automation curve driving a parameter of an instrument plug-in on an instrument-plug-in track:
// a MIDI control change or one of the plug-in's own parameters, addressed by index.
class TwEmPluginAutomationGraph : public TwEmTriskGraph {
public:
    enum class PluginGraphType : std::int32_t { MIDICC = 0, PluginParameter = 1 };

    // A MIDI control-change graph for parameter 0, destination 55 ("InstrumentPluginParameter").
    TwEmPluginAutomationGraph();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmPluginAutomationGraph(const TwEmPluginAutomationGraph& other);
    TwEmPluginAutomationGraph& operator=(const TwEmPluginAutomationGraph& other);
    ~TwEmPluginAutomationGraph() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmPluginAutomationGraph".
    const char* GetTypeName() const override;
    // A new TwEmPluginAutomationGraph made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May be deleted; not moved, copied or renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;

    const PluginGraphType& GetPluginGraphType() const { return pluginGraphType_; }
    void SetPluginGraphType(PluginGraphType value) { pluginGraphType_ = value; }
    const std::uint32_t& GetParameterIndex() const { return parameterIndex_; }
    void SetParameterIndex(std::uint32_t value) { parameterIndex_ = value; }

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "PluginAutomationGraph".
    static const char* StaticBaseName();
    // new TwEmPluginAutomationGraph; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    PluginGraphType pluginGraphType_ = PluginGraphType::MIDICC;
    std::uint32_t parameterIndex_ = 0;
};
