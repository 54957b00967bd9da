#pragma once

#include "object_framework/reflection/TypeKey.h"

class TwEmDspSetting;

// Interface part of the objects that choose a default mixer for themselves (the global folder,
// output ports, target configurations). The mixer is referenced, never owned: copies share it.
//
// Implementing classes derive from it beside their TwEmBase chain; their GetTypeKey and GetTypeName
// override the ones declared here, so calls through the interface reach the whole object.
class ITwEmDefaultDspSetting {
public:
    // No default mixer.
    ITwEmDefaultDspSetting() = default;
    ITwEmDefaultDspSetting(const ITwEmDefaultDspSetting&) = default;
    ITwEmDefaultDspSetting& operator=(const ITwEmDefaultDspSetting&) = default;
    virtual ~ITwEmDefaultDspSetting();

    // The whole object's type key and stored type name.
    virtual const Vyrco::Reflection::TypeKey& GetTypeKey() const = 0;
    virtual const char* GetTypeName() const = 0;
    // The default mixer, null until one is set.
    virtual TwEmDspSetting* const& GetDefaultMixer() const;
    // Stores the reference (null allowed); ownership stays with the project tree.
    virtual void SetDefaultMixer(TwEmDspSetting* mixer);

    static Vyrco::Reflection::TypeKey StaticType();
    // "Vyrco.VyrTonweave.TwCore.ITwEmDefaultDspSetting".
    static const char* StaticTypeName();

private:
    TwEmDspSetting* defaultMixer_ = nullptr;
};
