#pragma once

#include <string>
#include <utility>

#include "object_model/classes/base/TwEmBase.h"

namespace Vyrco::Pelago {
class Pelago2Variant;
}

// One language of a localized project: where its localized materials lie (reference folder,
// file-name prefix or suffix, or suffixes to ignore), which language stands in for missing
// waveforms, how its built output is named, its BCP 47 locale tag and whether it is built by
// default. The replacement language is a non-owning reference that copies share.
class TwEmLanguageSetting : public TwEmBase {
public:
    // The defaults of the member table.
    TwEmLanguageSetting();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmLanguageSetting(const TwEmLanguageSetting& other);
    TwEmLanguageSetting& operator=(const TwEmLanguageSetting& other);
    ~TwEmLanguageSetting() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmLanguageSetting".
    const char* GetTypeName() const override;
    // A new TwEmLanguageSetting made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May be deleted, moved, copied and renamed.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;
    // "Suffix" and "IgnoredSuffix" exclude each other: either key answers 3 while the other field is
    // set (whatever the new value). Every other key: 0.
    int ValidateFieldValue(const std::string& key, const Vyrco::Pelago::Pelago2Variant& value) const override;

    const std::string& GetReferenceFolderName() const { return referenceFolderName_; }
    void SetReferenceFolderName(std::string value) { referenceFolderName_ = std::move(value); }
    const std::string& GetOutputFolderName() const { return outputFolderName_; }
    void SetOutputFolderName(std::string value) { outputFolderName_ = std::move(value); }
    TwEmLanguageSetting* const& GetReplaceLanguage() const { return replaceLanguage_; }
    void SetReplaceLanguage(TwEmLanguageSetting* value) { replaceLanguage_ = value; }
    const std::string& GetPrefix() const { return prefix_; }
    void SetPrefix(std::string value) { prefix_ = std::move(value); }
    const std::string& GetSuffix() const { return suffix_; }
    void SetSuffix(std::string value) { suffix_ = std::move(value); }
    const std::string& GetIgnoredSuffix() const { return ignoredSuffix_; }
    void SetIgnoredSuffix(std::string value) { ignoredSuffix_ = std::move(value); }
    const std::string& GetOutputPrefix() const { return outputPrefix_; }
    void SetOutputPrefix(std::string value) { outputPrefix_ = std::move(value); }
    const std::string& GetOutputSuffix() const { return outputSuffix_; }
    void SetOutputSuffix(std::string value) { outputSuffix_ = std::move(value); }
    const bool& GetDefaultBuildFlag() const { return defaultBuildFlag_; }
    void SetDefaultBuildFlag(bool value) { defaultBuildFlag_ = value; }
    const std::string& GetLocaleBCP47() const { return localeBCP47_; }
    void SetLocaleBCP47(std::string value) { localeBCP47_ = std::move(value); }

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "LanguageSetting".
    static const char* StaticBaseName();
    // new TwEmLanguageSetting; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    std::string referenceFolderName_;
    std::string outputFolderName_;
    TwEmLanguageSetting* replaceLanguage_ = nullptr;
    std::string prefix_;
    std::string suffix_;
    std::string ignoredSuffix_;
    std::string outputPrefix_;
    std::string outputSuffix_;
    bool defaultBuildFlag_ = false;
    std::string localeBCP47_;
};
