#pragma once

#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/enumerations/SharedEnumerations.h"

class TwEmSelectorLabel;

// A switch variable whose values are selector labels (its children); tracks choose by label. The
// fields "DefaultSelectorLabel" and "GlobalLabel" are two keys of the one default-label member.
class TwEmSelector : public TwEmSwitchVariable {
public:
    using SwitchTypes = Vyrco::Zqv2::VyrTonweave::TwObjects::SwitchTypes;

    // Switch type 3 ("Label"), no default label, variable id 0.
    TwEmSelector();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmSelector(const TwEmSelector& other);
    TwEmSelector& operator=(const TwEmSelector& other);
    ~TwEmSelector() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmSelector".
    const char* GetTypeName() const override;
    // A new TwEmSelector made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May be deleted, moved, copied and renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;
    // Always the selector's own switch type (3), whatever the switch variable holds.
    const SwitchTypes& GetSwitchType() const override;

    TwEmSelectorLabel* const& GetDefaultSelectorLabel() const { return defaultSelectorLabel_; }
    void SetDefaultSelectorLabel(TwEmSelectorLabel* value) { defaultSelectorLabel_ = value; }

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "Selector".
    static const char* StaticBaseName();
    // new TwEmSelector; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    SwitchTypes selectorSwitchType_ = SwitchTypes::Label;
    TwEmSelectorLabel* defaultSelectorLabel_ = nullptr;
};
