#pragma once

#include "object_model/classes/actions/TwEmMidiActions.h"

class TwEmSelectorLabel;

// An action that sets a global reference label when its action track reaches it. Its stored type name
// is "Vyrco.VyrTonweave.TwCore.TwEmActionSetGlobalLabel", not the class name. The label is a non-owning
// reference that copies share.
class TwEmActionSetGlobalReferenceLabel : public TwEmActionSelectorBase {
public:
    // No label, action type 20 ("SetGlobalReferenceLabel"), colour (65, 105, 225) with alpha 255.
    TwEmActionSetGlobalReferenceLabel();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmActionSetGlobalReferenceLabel(const TwEmActionSetGlobalReferenceLabel& other);
    TwEmActionSetGlobalReferenceLabel& operator=(const TwEmActionSetGlobalReferenceLabel& other);
    ~TwEmActionSetGlobalReferenceLabel() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmActionSetGlobalLabel".
    const char* GetTypeName() const override;
    // A new TwEmActionSetGlobalReferenceLabel made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May be deleted, copied and renamed; not moved.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;

    TwEmSelectorLabel* const& GetGlobalReferenceLabel() const { return globalReferenceLabel_; }
    void SetGlobalReferenceLabel(TwEmSelectorLabel* value) { globalReferenceLabel_ = value; }

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "SetGlobalLabel".
    static const char* StaticBaseName();
    // new TwEmActionSetGlobalReferenceLabel; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    TwEmSelectorLabel* globalReferenceLabel_ = nullptr;
};
