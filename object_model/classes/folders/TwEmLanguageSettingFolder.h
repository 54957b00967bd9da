#pragma once

#include <string>
#include <utility>

#include "object_model/classes/folders/TwEmBaseFolder.h"

// The project's folder of language settings. Its display name is a member of its own: giving it a display
// name does not rename the object.
class TwEmLanguageSettingFolder : public TwEmBaseFolder {
public:
    // The defaults of the member table.
    TwEmLanguageSettingFolder();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmLanguageSettingFolder(const TwEmLanguageSettingFolder& other);
    TwEmLanguageSettingFolder& operator=(const TwEmLanguageSettingFolder& other);
    ~TwEmLanguageSettingFolder() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmLanguageSettingFolder".
    const char* GetTypeName() const override;
    // A new TwEmLanguageSettingFolder made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May be moved; not deleted, copied or renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;
    const std::string& GetDisplayName() const override;
    void SetDisplayName(std::string name) override;

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "LanguageSettings".
    static const char* StaticBaseName();
    // new TwEmLanguageSettingFolder; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    std::string displayName_;
};
