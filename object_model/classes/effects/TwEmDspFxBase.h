#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/ITwEmOmitable.h"

class TwEmDspBus;

// Base of every effect that a DSP bus holds: the effect's own name texts (its stored "PelagoName" and
// "DisplayName" are members of the effect, distinct from the tree name), effect and vendor names, the
// bypass state, the platforms the effect exists on, its place in the mixer view and the omit flag.
class TwEmDspFxBase : public TwEmBase, public ITwEmOmitable {
public:
    // Flags of the platforms an effect exists on.
    enum DspFxTargetTypes : std::int32_t {
        PC = 1,
        PSP2 = 2,
        _3DS = 4,
        PS4 = 8,
        XboxOne = 16,
        Switch = 32,
        iOS = 64,
        Android = 128,
        Public = 256,
        Xbox360 = 512,
        PS3 = 1024,
        Wii = 2048,
        PSP = 4096,
        WiiU = 8192,
    };
    enum class DspFxBypassType : std::int32_t { Off = 0, On = 1 };

    // DisplayIndex -1, TargetType 505 (PC, PS4, XboxOne, Switch, iOS, Android, Public), empty texts,
    // Bypass Off, Pin true, Display false, not omitted.
    TwEmDspFxBase();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmDspFxBase(const TwEmDspFxBase& other);
    TwEmDspFxBase& operator=(const TwEmDspFxBase& other);
    ~TwEmDspFxBase() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxBase)
    // May be deleted and copied; not moved or renamed.
    VYR_EM_CLASS_PREDICATES

    // The effect's own display-name member (not the TwEmBase one).
    const std::string& GetDisplayName() const override;
    void SetDisplayName(std::string name) override;

    virtual const DspFxTargetTypes& GetTargetType() const;
    virtual const std::string& GetEffectName() const;
    virtual void SetEffectName(std::string name);
    virtual const std::string& GetVendorName() const;
    virtual void SetVendorName(std::string name);
    // True when a change of the field `key` changes the effect's configuration rather than a plain
    // parameter value: "Bypass" here; subclasses add their configuration keys.
    virtual bool IsBypassField(const std::string& key) const;
    // A new list holding the single value 0.
    virtual std::vector<int> GetIndexList() const;

    const std::int32_t& GetDisplayIndex() const { return displayIndex_; }
    void SetDisplayIndex(std::int32_t index) { displayIndex_ = index; }
    // The value stored under "PelagoName" for an effect; setting it leaves the tree name alone.
    const std::string& GetPelagoName() const { return pelagoName_; }
    void SetPelagoName(std::string name) { pelagoName_ = std::move(name); }
    const std::string& GetPluginFileHash() const { return pluginFileHash_; }
    void SetPluginFileHash(std::string hash) { pluginFileHash_ = std::move(hash); }
    const DspFxBypassType& GetBypass() const { return bypass_; }
    void SetBypass(DspFxBypassType bypass) { bypass_ = bypass; }
    const bool& GetPin() const { return pin_; }
    void SetPin(bool pin) { pin_ = pin; }
    const bool& GetDisplay() const { return display_; }
    void SetDisplay(bool display) { display_ = display; }

    // Position of `effect` among the effects (TwEmDspFxBase or derived) of its parent, counting from
    // 0 and skipping siblings of other classes; -1 for null or when it is not found. Main thread.
    static std::int32_t GetEffectIndex(const TwEmDspFxBase* effect);

private:
    std::int32_t displayIndex_ = -1;
    DspFxTargetTypes targetType_ = static_cast<DspFxTargetTypes>(505);
    std::string pelagoName_;
    std::string pluginFileHash_;
    std::string displayName_;
    std::string effectName_;
    std::string vendorName_;
    DspFxBypassType bypass_ = DspFxBypassType::Off;
    bool pin_ = true;
    bool display_ = false;
};

// An effect with a side-chain input: the bus whose signal feeds it (referenced, not owned; copies
// share it). Base of the plug-in effects.
class TwEmDspFxSideChainInput : public TwEmDspFxBase {
public:
    // No side-chain bus.
    TwEmDspFxSideChainInput();
    TwEmDspFxSideChainInput(const TwEmDspFxSideChainInput& other);
    TwEmDspFxSideChainInput& operator=(const TwEmDspFxSideChainInput& other);
    ~TwEmDspFxSideChainInput() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxSideChainInput)

    // "SideChainInputBus" or "Bypass".
    bool IsBypassField(const std::string& key) const override;

    virtual TwEmDspBus* const& GetSideChainInputBus() const;
    virtual void SetSideChainInputBus(TwEmDspBus* bus);

private:
    TwEmDspBus* sideChainInputBus_ = nullptr;
};
