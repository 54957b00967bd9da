#pragma once

#include <string>
#include <utility>

#include "object_model/classes/folders/TwEmBaseFolder.h"

// The project's folder of category groups. Its display name is a member of its own: renaming the
// display leaves the object name (and so the object path) unchanged.
class TwEmCategoryFolder : public TwEmBaseFolder {
public:
    // The defaults of the member table.
    TwEmCategoryFolder();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmCategoryFolder(const TwEmCategoryFolder& other);
    TwEmCategoryFolder& operator=(const TwEmCategoryFolder& other);
    ~TwEmCategoryFolder() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmCategoryFolder".
    const char* GetTypeName() const override;
    // A new TwEmCategoryFolder made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May not be deleted, moved, copied or renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;
    const std::string& GetDisplayName() const override;
    void SetDisplayName(std::string name) override;

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "Categories".
    static const char* StaticBaseName();
    // new TwEmCategoryFolder; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    std::string displayName_;
};
