#pragma once

#include <string>

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/enumerations/SharedEnumerations.h"

// Root of every action class: a timed instruction placed as a child of an action track, turned into
// a timed command by the cue-sheet conversion.
//
// Every action answers IsDeletable/IsCopyable/IsRenamable true and IsMovable false; each concrete
// class sets its "ActionType" (and usually a colour) in its constructor.
// Threads: objects belong to the thread that edits the tree (no locks).
class TwEmActionBase : public TwEmBase, public ITwEmColor {
public:
    using Actions = Vyrco::Zqv2::VyrTonweave::TwObjects::Actions;

    // Kind "Non", empty parameters, start time 0.0, opaque black.
    TwEmActionBase();
    TwEmActionBase(const TwEmActionBase& other);
    TwEmActionBase& operator=(const TwEmActionBase& other);
    ~TwEmActionBase() override;

    VYR_EM_CLASS_IDENTITY(TwEmActionBase)
    VYR_EM_CLASS_PREDICATES

    // "ActionType" (read-only field).
    virtual const Actions& GetActionType() const;
    virtual void SetActionType(Actions type);
    // "ActionParameters" (read-only field): free parameter text.
    virtual const std::string& GetActionParameters() const;
    virtual void SetActionParameters(std::string parameters);
    // "DelayTimeMS": start time on the track in milliseconds.
    virtual const double& GetDelayTimeMS() const;
    virtual void SetDelayTimeMS(double delay);

private:
    Actions actionType_ = Actions::Non;
    std::string actionParameters_;
    double delayTimeMS_ = 0.0;
};

// Base of the actions that drive the target's player. No members of its own.
class TwEmPlayerActionBase : public TwEmActionBase {
public:
    TwEmPlayerActionBase();
    TwEmPlayerActionBase(const TwEmPlayerActionBase& other);
    TwEmPlayerActionBase& operator=(const TwEmPlayerActionBase& other);
    ~TwEmPlayerActionBase() override;

    VYR_EM_CLASS_IDENTITY(TwEmPlayerActionBase)
};
