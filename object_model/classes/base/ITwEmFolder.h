#pragma once

#include "object_framework/reflection/TypeKey.h"

// Marker interface part of the folder-like containers (cue folders, cue sheets, material and waveform
// folders, work-unit folders). It has no members; its only use is the type test through the class registry,
// which lists it among the bases of the carrying classes.
class ITwEmFolder {
public:
    ITwEmFolder() = default;
    ITwEmFolder(const ITwEmFolder&) = default;
    ITwEmFolder& operator=(const ITwEmFolder&) = default;
    virtual ~ITwEmFolder();

    virtual const Vyrco::Reflection::TypeKey& GetTypeKey() const = 0;
    virtual const char* GetTypeName() const = 0;

    static Vyrco::Reflection::TypeKey StaticType();
    // "Vyrco.VyrTonweave.TwCore.ITwEmFolder".
    static const char* StaticTypeName();
};
