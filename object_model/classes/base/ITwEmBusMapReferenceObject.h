#pragma once

#include "object_framework/reflection/TypeKey.h"

class TwEmBusMap;

// Interface part of every object that can carry a bus map (cue synths and voice parameters, cue
// folders, cue sheets, cue-sheet folders, the TRISK reference). A bus map renames the eight DSP buses
// for the objects below it.
//
// The interface never owns the bus map: copies share the pointer. Implementing classes derive from it
// beside their TwEmBase chain; their GetTypeKey and GetTypeName override the ones declared here, so
// calls through the interface reach the whole object.
class ITwEmBusMapReferenceObject {
public:
    // No bus map.
    ITwEmBusMapReferenceObject() = default;
    ITwEmBusMapReferenceObject(const ITwEmBusMapReferenceObject&) = default;
    ITwEmBusMapReferenceObject& operator=(const ITwEmBusMapReferenceObject&) = default;
    virtual ~ITwEmBusMapReferenceObject();

    // The whole object's type key and stored type name.
    virtual const Vyrco::Reflection::TypeKey& GetTypeKey() const = 0;
    virtual const char* GetTypeName() const = 0;
    // The object's own bus map, null when it has none.
    virtual TwEmBusMap* const& GetBusMap() const;
    // Stores the reference (null allowed); ownership stays with the project tree.
    virtual void SetBusMap(TwEmBusMap* busMap);
    // The bus map that applies to the object when it has none of its own; null when none applies.
    virtual TwEmBusMap* GetInheritedBusMap() const = 0;

    static Vyrco::Reflection::TypeKey StaticType();
    // "Vyrco.VyrTonweave.TwCore.ITwEmBusMapReferenceObject".
    static const char* StaticTypeName();

private:
    TwEmBusMap* busMap_ = nullptr;
};
