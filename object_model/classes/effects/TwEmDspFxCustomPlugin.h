#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "object_framework/values/Pelago2FieldValue.h"
#include "object_model/classes/effects/TwEmDspFxBase.h"

// An effect that is a plug-in rather than one of the tool's own effect classes (a user DSP, a VST or
// VST 3 plug-in, or a plug-in effect of the sound renderer): names the plug-in, keeps its program and
// preset and stores its parameter values as a list of named values, in the order they were set.
class TwEmDspFxCustomPlugin : public TwEmDspFxSideChainInput {
public:
    using ParameterList = std::vector<Vyrco::Pelago::Pelago2FieldValue<float>>;
    enum class DspFxPluginType : std::int32_t { UDSP = 1, VST = 2, VST3 = 3, VyrZULVPlugin = 4 };

    // Empty lists and preset, ProgramIndex -1, UDSP, instance id 0.
    TwEmDspFxCustomPlugin();
    TwEmDspFxCustomPlugin(const TwEmDspFxCustomPlugin& other);
    TwEmDspFxCustomPlugin& operator=(const TwEmDspFxCustomPlugin& other);
    ~TwEmDspFxCustomPlugin() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxCustomPlugin)
    // May be deleted and copied; not moved or renamed.
    VYR_EM_CLASS_PREDICATES

    const std::string& GetEffectName() const override;
    void SetEffectName(std::string name) override;
    const std::string& GetVendorName() const override;
    void SetVendorName(std::string name) override;
    // "SideChainInputBus" or "Bypass".
    bool IsBypassField(const std::string& key) const override;

    // Replaces the parameter list.
    virtual void SetParameters(ParameterList parameters);

    const ParameterList& GetConfigParameters() const { return configParameters_; }
    void SetConfigParameters(ParameterList parameters) { configParameters_ = std::move(parameters); }
    const ParameterList& GetParameters() const { return parameters_; }
    const std::string& GetPresetName() const { return presetName_; }
    void SetPresetName(std::string name) { presetName_ = std::move(name); }
    const std::int32_t& GetProgramIndex() const { return programIndex_; }
    void SetProgramIndex(std::int32_t index) { programIndex_ = index; }
    const DspFxPluginType& GetDspFxPluginType() const { return pluginType_; }
    void SetDspFxPluginType(DspFxPluginType type) { pluginType_ = type; }
    const std::int32_t& GetFxInstanceID() const { return fxInstanceId_; }
    void SetFxInstanceID(std::int32_t id) { fxInstanceId_ = id; }

private:
    ParameterList configParameters_;
    ParameterList parameters_;
    std::string presetName_;
    std::int32_t programIndex_ = -1;
    DspFxPluginType pluginType_ = DspFxPluginType::UDSP;
    std::int32_t fxInstanceId_ = 0;
};

// Base of the sound renderer's own plug-in effects (VST 3 plug-ins of vendor "VYRKIT"): the concrete
// classes map their typed fields onto the named parameter list through the hooks below.
class TwEmDspFxCustomPluginOskel : public TwEmDspFxCustomPlugin {
public:
    // VST3, vendor "VYRKIT".
    TwEmDspFxCustomPluginOskel();
    TwEmDspFxCustomPluginOskel(const TwEmDspFxCustomPluginOskel& other);
    TwEmDspFxCustomPluginOskel& operator=(const TwEmDspFxCustomPluginOskel& other);
    ~TwEmDspFxCustomPluginOskel() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxCustomPluginOskel)

    // Replaces the parameter list, then lets the typed fields follow it (ApplyParametersToFields).
    void SetParameters(ParameterList parameters) override;

    // Writes the typed fields into the parameter list as normalised named values; true when it did.
    // Nothing here (false).
    virtual bool UpdateParametersFromFields();
    // Sets the typed fields from the named values of the parameter list; true when it did. Nothing
    // here (false).
    virtual bool ApplyParametersToFields();
    // The keys of the effect's configuration fields (empty here; the list lives as long as the
    // program).
    virtual const std::vector<std::string>& GetConfigFieldKeys() const;
    // The parameter whose value changes with the configuration field `key`; empty here.
    virtual std::string GetLinkedParameterName(const std::string& key) const;

    // A new list of the ids ("VYRKIT/" + effect name) of the renderer's own plug-in effects, which
    // the effect menu offers through their own classes rather than as plug-ins. Any thread.
    static std::vector<std::string> GetBuiltInEffectIds();
};
