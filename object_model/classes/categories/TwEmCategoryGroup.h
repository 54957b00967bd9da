#pragma once

#include "object_model/classes/base/TwEmBase.h"

// Groups categories (its children) inside the project's category folder.
class TwEmCategoryGroup : public TwEmBase {
public:
    // The defaults of the member table.
    TwEmCategoryGroup();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmCategoryGroup(const TwEmCategoryGroup& other);
    TwEmCategoryGroup& operator=(const TwEmCategoryGroup& other);
    ~TwEmCategoryGroup() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmCategoryGroup".
    const char* GetTypeName() const override;
    // A new TwEmCategoryGroup made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May be deleted, moved, copied and renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "CategoryGroup".
    static const char* StaticBaseName();
    // new TwEmCategoryGroup; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();
};
