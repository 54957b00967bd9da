#pragma once

#include "object_framework/reflection/TypeKey.h"

// Interface part: a switch that leaves the object out of the build ("Omit").
//
// Carried by the cue-synth family, every DSP effect, sound programs and instrument note events. The
// carrying class answers GetTypeKey and GetTypeName for the whole object.
// Threads: as the carrying object (no locks).
class ITwEmOmitable {
public:
    // Not omitted.
    ITwEmOmitable() = default;
    ITwEmOmitable(const ITwEmOmitable&) = default;
    ITwEmOmitable& operator=(const ITwEmOmitable&) = default;
    virtual ~ITwEmOmitable();

    virtual const Vyrco::Reflection::TypeKey& GetTypeKey() const = 0;
    virtual const char* GetTypeName() const = 0;

    // True: the build leaves the object out.
    virtual const bool& GetOmit() const;
    virtual void SetOmit(bool omit);

    static Vyrco::Reflection::TypeKey StaticType();
    // "Vyrco.VyrTonweave.TwCore.ITwEmOmitable".
    static const char* StaticTypeName();

private:
    bool omit_ = false;
};
