#pragma once

#include "object_model/classes/dsp/TwEmDspBus.h"

// The bus that outputs to a device: a TwEmDspBus with an output kind, a restricted-option switch and
// a fallback master bus (non-owning). The master named "MasterOut" cannot be deleted, moved or renamed.
class TwEmDspBusMaster : public TwEmDspBus {
public:
    // A bus named "MasterOut" (through SetDisplayName), no fallback, colour (112, 48, 57) alpha 255.
    TwEmDspBusMaster();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmDspBusMaster(const TwEmDspBusMaster& other);
    TwEmDspBusMaster& operator=(const TwEmDspBusMaster& other);
    ~TwEmDspBusMaster() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmDspBusMaster".
    const char* GetTypeName() const override;
    // A new TwEmDspBusMaster made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // Delete, move and rename: false only while the display name is exactly "MasterOut". Copy: true.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;
    // Output kind, restricted option and fallback: visible only in a project whose mixer method is 1.
    bool IsFieldVisible(const std::string& key) const override;
    // Configuration, output kind, restricted option and fallback: locked in a project whose mixer method
    // is 0; the fallback needs an object-based configuration (16 to 19); "MasterOut" keeps its output kind;
    // the configuration is fixed for pass-through and pad outputs (2, 3, 4, 6).
    bool IsFieldEditable(const std::string& key) const override;

    TwEmDspBusMaster* const& GetFallbackMasterBus() const { return fallbackMasterBus_; }
    void SetFallbackMasterBus(TwEmDspBusMaster* value) { fallbackMasterBus_ = value; }

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "MasterOut".
    static const char* StaticBaseName();
    // new TwEmDspBusMaster; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    TwEmDspBusMaster* fallbackMasterBus_ = nullptr;
};
