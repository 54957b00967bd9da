#pragma once

#include "object_framework/reflection/TypeKey.h"
#include "object_framework/values/VyrColor.h"

// Interface part: the colour of an object in lists, trees and timelines.
//
// Carried beside the TwEmBase chain (cue synths, actions, events, blocks, categories and others). The
// carrying class overrides GetTypeKey and GetTypeName, so a call through this part answers for the
// whole object, and deleting through this part destroys the whole object.
// Threads: as the carrying object (no locks).
class ITwEmColor {
public:
    // Opaque black (alpha 255) and colour editing allowed.
    ITwEmColor();
    ITwEmColor(const ITwEmColor&) = default;
    ITwEmColor& operator=(const ITwEmColor&) = default;
    virtual ~ITwEmColor();

    // The whole object's type key and stored type name.
    virtual const Vyrco::Reflection::TypeKey& GetTypeKey() const = 0;
    virtual const char* GetTypeName() const = 0;

    // "ObjectColor".
    virtual const Vyrco::Graphics::VyrColor& GetObjectColor() const;
    // Copies the four components of `color`; the stored colour does not depend on the argument after.
    virtual void SetObjectColor(Vyrco::Graphics::VyrColor color);
    // "CanEditColor" (read-only field): false keeps the views from offering the colour for editing.
    virtual const bool& GetCanEditColor() const;

    static Vyrco::Reflection::TypeKey StaticType();
    // "Vyrco.VyrTonweave.TwCore.ITwEmColor".
    static const char* StaticTypeName();

protected:
    // For classes whose constructor forbids colour editing; there is no public setter.
    void SetCanEditColorMember(bool canEdit) { canEditColor_ = canEdit; }

private:
    Vyrco::Graphics::VyrColor objectColor_;
    bool canEditColor_ = true;
};
