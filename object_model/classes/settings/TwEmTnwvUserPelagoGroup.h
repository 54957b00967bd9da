#pragma once

#include "object_model/classes/base/TwEmBase.h"

// Holds view-state records (TwEmTnwvUserPelago) as its children.
class TwEmTnwvUserPelagoGroup : public TwEmBase {
public:
    // The defaults of the member table.
    TwEmTnwvUserPelagoGroup();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmTnwvUserPelagoGroup(const TwEmTnwvUserPelagoGroup& other);
    TwEmTnwvUserPelagoGroup& operator=(const TwEmTnwvUserPelagoGroup& other);
    ~TwEmTnwvUserPelagoGroup() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmTnwvUserPelagoGroup".
    const char* GetTypeName() const override;
    // A new TwEmTnwvUserPelagoGroup made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May be deleted; not moved, copied or renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "TnwvUserPelagoGroup".
    static const char* StaticBaseName();
    // new TwEmTnwvUserPelagoGroup; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();
};
