#pragma once

#include <cstdint>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/enumerations/SharedEnumerations.h"

// Base of the switch variables (game variables and selectors): the variable's id and its kind.
// Threads: objects belong to the thread that edits the tree (no locks).
class TwEmSwitchVariable : public TwEmBase {
public:
    using SwitchTypes = Vyrco::Zqv2::VyrTonweave::TwObjects::SwitchTypes;

    // Kind None, id 0.
    TwEmSwitchVariable();
    TwEmSwitchVariable(const TwEmSwitchVariable& other);
    TwEmSwitchVariable& operator=(const TwEmSwitchVariable& other);
    ~TwEmSwitchVariable() override;

    VYR_EM_CLASS_IDENTITY(TwEmSwitchVariable)

    // "SwitchType" (read-only field); derived classes answer a kind of their own.
    virtual const SwitchTypes& GetSwitchType() const;
    virtual const int32_t& GetVariableId() const;
    virtual void SetVariableId(int32_t id);

private:
    SwitchTypes switchType_ = SwitchTypes::None;
    int32_t variableId_ = 0;
};

// A game variable: a value between 0 and 1 that the game sets. Reports the kind Range.
class TwEmGameVariable : public TwEmSwitchVariable {
public:
    // Start value 0.0, preview value 0.0.
    TwEmGameVariable();
    TwEmGameVariable(const TwEmGameVariable& other);
    TwEmGameVariable& operator=(const TwEmGameVariable& other);
    ~TwEmGameVariable() override;

    VYR_EM_CLASS_IDENTITY(TwEmGameVariable)
    VYR_EM_CLASS_PREDICATES

    // Range, whatever the base member holds.
    const SwitchTypes& GetSwitchType() const override;

    const float& GetInitValue() const { return initValue_; }
    void SetInitValue(float value) { initValue_ = value; }
    const float& GetPreviewWriteValue() const { return previewWriteValue_; }
    void SetPreviewWriteValue(float value) { previewWriteValue_ = value; }

private:
    float initValue_ = 0.0f;
    SwitchTypes ownSwitchType_ = SwitchTypes::Range;
    float previewWriteValue_ = 0.0f;
};
