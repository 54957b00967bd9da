#pragma once

#include <string>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/effects/TwEmDspFxBase.h"

// Base of the band objects that equalisers hold as children. Not deletable, movable, copyable or
// renamable. Keeps one unreflected text that copies carry along.
class TwEmDspFxParamBase : public TwEmBase {
public:
    // Empty comment and display name (set through the virtual setters).
    TwEmDspFxParamBase();
    TwEmDspFxParamBase(const TwEmDspFxParamBase& other);
    TwEmDspFxParamBase& operator=(const TwEmDspFxParamBase& other);
    ~TwEmDspFxParamBase() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxParamBase)
    // May not be deleted, moved, copied or renamed.
    VYR_EM_CLASS_PREDICATES

    // True for the keys whose value is common to a DSP setting and all its snapshots. False for every
    // key here; band classes name theirs.
    virtual bool IsBypassField(const std::string& key) const;

private:
    std::string text_;
};

// An effect whose every field is common to a DSP setting and all its snapshots. Sets no vendor or
// effect name. "TargetName" is read-only as a field.
class TwEmDspFxTgtBase : public TwEmDspFxBase {
public:
    TwEmDspFxTgtBase();
    TwEmDspFxTgtBase(const TwEmDspFxTgtBase& other);
    TwEmDspFxTgtBase& operator=(const TwEmDspFxTgtBase& other);
    ~TwEmDspFxTgtBase() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspFxTgtBase)
    // True for every key.
    bool IsBypassField(const std::string& key) const override;

    const std::string& GetTargetName() const { return targetName_; }

private:
    std::string targetName_;
};
