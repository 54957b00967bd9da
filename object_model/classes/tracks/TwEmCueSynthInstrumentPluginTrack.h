#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "object_framework/values/Pelago2FieldValue.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"

// A track that plays an instrument plug-in: the plug-in's identity (effect, vendor, file hash), its
// parameter lists, preset and program, and the run-time state that ties the track to a live plug-in
// instance while the project is open (kind, instance id, state data and flag; never stored). Copies
// carry the run-time state too, so a clone refers to the same plug-in instance.
class TwEmCueSynthInstrumentPluginTrack : public TwEmCueSynthTrack {
public:
    // Kinds of instrument plug-in; values 1 and 2 are no members.
    enum class InstrumentPluginType : std::int32_t {
        Unknown = 0,
        VST3 = 3,
    };

    // An omitted track (synth type 21) without a plug-in instance; program index -1, plug-in kind 3.
    TwEmCueSynthInstrumentPluginTrack();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmCueSynthInstrumentPluginTrack(const TwEmCueSynthInstrumentPluginTrack& other);
    TwEmCueSynthInstrumentPluginTrack& operator=(const TwEmCueSynthInstrumentPluginTrack& other);
    ~TwEmCueSynthInstrumentPluginTrack() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmCueSynthInstrumentPluginTrack".
    const char* GetTypeName() const override;
    // A new TwEmCueSynthInstrumentPluginTrack made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May be deleted, moved, copied and renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;
    // 21.
    const SynthType& GetSynthType() const override;
    // The object name (kept in a cache member).
    const std::string& GetDisplayName() const override;

    const std::string& GetEffectName() const { return effectName_; }
    void SetEffectName(std::string value) { effectName_ = std::move(value); }
    const std::string& GetVendorName() const { return vendorName_; }
    void SetVendorName(std::string value) { vendorName_ = std::move(value); }
    const std::string& GetPluginFileHash() const { return pluginFileHash_; }
    void SetPluginFileHash(std::string value) { pluginFileHash_ = std::move(value); }
    const std::vector<Vyrco::Pelago::Pelago2FieldValue<float>>& GetConfigParameters() const {
        return configParameters_;
    }
    void SetConfigParameters(std::vector<Vyrco::Pelago::Pelago2FieldValue<float>> value) {
        configParameters_ = std::move(value);
    }
    const std::vector<Vyrco::Pelago::Pelago2FieldValue<float>>& GetParameters() const { return parameters_; }
    void SetParameters(std::vector<Vyrco::Pelago::Pelago2FieldValue<float>> value) {
        parameters_ = std::move(value);
    }
    const std::string& GetPresetName() const { return presetName_; }
    void SetPresetName(std::string value) { presetName_ = std::move(value); }
    const std::int32_t& GetProgramIndex() const { return programIndex_; }
    void SetProgramIndex(std::int32_t value) { programIndex_ = value; }
    // Run-time state of the live plug-in instance (not fields).
    const std::int32_t& GetPluginKind() const { return pluginKind_; }
    void SetPluginKind(std::int32_t value) { pluginKind_ = value; }
    const std::int32_t& GetPluginInstanceId() const { return pluginInstanceId_; }
    void SetPluginInstanceId(std::int32_t value) { pluginInstanceId_ = value; }
    const std::vector<std::int32_t>& GetPluginStateData() const { return pluginStateData_; }
    void SetPluginStateData(std::vector<std::int32_t> value) { pluginStateData_ = std::move(value); }
    const std::int32_t& GetPluginStateFlag() const { return pluginStateFlag_; }
    void SetPluginStateFlag(std::int32_t value) { pluginStateFlag_ = value; }

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "InstrumentPluginTrack".
    static const char* StaticBaseName();
    // new TwEmCueSynthInstrumentPluginTrack; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    mutable std::string displayNameCache_;
    std::string effectName_;
    std::string vendorName_;
    std::string pluginFileHash_;
    std::vector<Vyrco::Pelago::Pelago2FieldValue<float>> configParameters_;
    std::vector<Vyrco::Pelago::Pelago2FieldValue<float>> parameters_;
    std::string presetName_;
    std::int32_t programIndex_ = -1;
    std::int32_t pluginKind_ = 3;
    std::int32_t pluginInstanceId_ = 0;
    SynthType instrumentSynthType_ = static_cast<SynthType>(21);
    std::vector<std::int32_t> pluginStateData_;
    std::int32_t pluginStateFlag_ = 0;
};
