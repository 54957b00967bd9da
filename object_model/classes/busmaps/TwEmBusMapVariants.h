#pragma once

#include "object_model/classes/busmaps/TwEmBusMap.h"

// A bus map that users create (the script API's custom bus maps). Starts with eight empty names and
// stays deletable even while it is the project's current bus map.
class TwEmBusMapCustom : public TwEmBusMap {
public:
    // Eight empty names.
    TwEmBusMapCustom();
    TwEmBusMapCustom(const TwEmBusMapCustom& other);
    TwEmBusMapCustom& operator=(const TwEmBusMapCustom& other);
    ~TwEmBusMapCustom() override;

    VYR_EM_CLASS_IDENTITY(TwEmBusMapCustom)
    // May be deleted, copied and renamed; not moved.
    VYR_EM_CLASS_PREDICATES
};

// The bus map of older projects: "MasterOut" and "BUS1" to "BUS7" from construction. Deletable as a
// plain bus map is (not while it is the project's current bus map).
class TwEmBusMapOld : public TwEmBusMap {
public:
    // "MasterOut", "BUS1" … "BUS7", set through the virtual setters.
    TwEmBusMapOld();
    TwEmBusMapOld(const TwEmBusMapOld& other);
    TwEmBusMapOld& operator=(const TwEmBusMapOld& other);
    ~TwEmBusMapOld() override;

    VYR_EM_CLASS_IDENTITY(TwEmBusMapOld)
};
