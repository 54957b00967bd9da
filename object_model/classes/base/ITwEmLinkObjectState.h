#pragma once

#include "object_framework/reflection/TypeKey.h"

// Marker interface part of the classes of the cue-synth family. It has no members; its only use is the type
// test through the class registry, which lists it among the bases of the carrying classes.
class ITwEmLinkObjectState {
public:
    ITwEmLinkObjectState() = default;
    ITwEmLinkObjectState(const ITwEmLinkObjectState&) = default;
    ITwEmLinkObjectState& operator=(const ITwEmLinkObjectState&) = default;
    virtual ~ITwEmLinkObjectState();

    virtual const Vyrco::Reflection::TypeKey& GetTypeKey() const = 0;
    virtual const char* GetTypeName() const = 0;

    static Vyrco::Reflection::TypeKey StaticType();
    // "Vyrco.VyrTonweave.TwCore.ITwEmLinkObjectState".
    static const char* StaticTypeName();
};
