#pragma once

#include "object_model/classes/actions/TwEmActionBase.h"

// Base of the haptic actions of the Quarn middleware (green). Kind stays Non.
// Threads: objects belong to the thread that edits the tree (no locks).
class TwEmActionQuarnBase : public TwEmActionBase {
public:
    TwEmActionQuarnBase();
    TwEmActionQuarnBase(const TwEmActionQuarnBase& other);
    TwEmActionQuarnBase& operator=(const TwEmActionQuarnBase& other);
    ~TwEmActionQuarnBase() override;

    VYR_EM_CLASS_IDENTITY(TwEmActionQuarnBase)
};

// Stops the haptic effects (kind QuarnStop, green).
class TwEmActionQuarnStop : public TwEmActionQuarnBase {
public:
    TwEmActionQuarnStop();
    TwEmActionQuarnStop(const TwEmActionQuarnStop& other);
    TwEmActionQuarnStop& operator=(const TwEmActionQuarnStop& other);
    ~TwEmActionQuarnStop() override;

    VYR_EM_CLASS_IDENTITY(TwEmActionQuarnStop)
};
