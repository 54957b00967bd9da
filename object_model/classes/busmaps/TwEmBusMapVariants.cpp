#include "object_model/classes/busmaps/TwEmBusMapVariants.h"

TwEmBusMapCustom::TwEmBusMapCustom() {
    // The plain bus map starts with the master bus at index 0; a custom map starts empty.
    SetDspBusName0(std::string());
}
TwEmBusMapCustom::TwEmBusMapCustom(const TwEmBusMapCustom& other) = default;
TwEmBusMapCustom& TwEmBusMapCustom::operator=(const TwEmBusMapCustom& other) = default;
TwEmBusMapCustom::~TwEmBusMapCustom() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmBusMapCustom, "BusMapCustom")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmBusMapCustom, true, false, true, true)

TwEmBusMapOld::TwEmBusMapOld() {
    SetDspBusName0("MasterOut");
    SetDspBusName1("BUS1");
    SetDspBusName2("BUS2");
    SetDspBusName3("BUS3");
    SetDspBusName4("BUS4");
    SetDspBusName5("BUS5");
    SetDspBusName6("BUS6");
    SetDspBusName7("BUS7");
}
TwEmBusMapOld::TwEmBusMapOld(const TwEmBusMapOld& other) = default;
TwEmBusMapOld& TwEmBusMapOld::operator=(const TwEmBusMapOld& other) = default;
TwEmBusMapOld::~TwEmBusMapOld() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmBusMapOld, "BusMap")
