#pragma once

#include "object_model/classes/actions/TwEmActionBase.h"

class TwEmSelectorLabel;

// An action that sets a selector label when its action track reaches it. The label is a non-owning
// reference that copies share.
class TwEmActionSetSelectorLabel : public TwEmActionBase {
public:
    // No label, action type 7 ("SetSelectorLabel"), colour (65, 105, 225) with alpha 255.
    TwEmActionSetSelectorLabel();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmActionSetSelectorLabel(const TwEmActionSetSelectorLabel& other);
    TwEmActionSetSelectorLabel& operator=(const TwEmActionSetSelectorLabel& other);
    ~TwEmActionSetSelectorLabel() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmActionSetSelectorLabel".
    const char* GetTypeName() const override;
    // A new TwEmActionSetSelectorLabel made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May be deleted, copied and renamed; not moved.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;

    TwEmSelectorLabel* const& GetSelectorLabel() const { return selectorLabel_; }
    void SetSelectorLabel(TwEmSelectorLabel* value) { selectorLabel_ = value; }

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "SetSelectorLabel".
    static const char* StaticBaseName();
    // new TwEmActionSetSelectorLabel; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    TwEmSelectorLabel* selectorLabel_ = nullptr;
};
