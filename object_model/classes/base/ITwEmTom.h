#pragma once

#include "object_framework/reflection/TypeKey.h"

// Interface part: whether the build has already made the build object for this object during the
// current conversion. Session state, not a field.
// Threads: the build sets it from the thread that converts the object; no locks.
class ITwEmTom {
public:
    // Not created.
    ITwEmTom() = default;
    ITwEmTom(const ITwEmTom&) = default;
    ITwEmTom& operator=(const ITwEmTom&) = default;
    virtual ~ITwEmTom();

    virtual const Vyrco::Reflection::TypeKey& GetTypeKey() const = 0;
    virtual const char* GetTypeName() const = 0;

    virtual const bool& GetTomCreated() const;
    virtual void SetTomCreated(bool created);

    static Vyrco::Reflection::TypeKey StaticType();
    // "Vyrco.VyrTonweave.TwCore.ITwEmTom".
    static const char* StaticTypeName();

private:
    bool tomCreated_ = false;
};
