#include "object_model/classes/dsp/TwEmDspBusLink.h"

TwEmDspBusLink::TwEmDspBusLink() = default;
TwEmDspBusLink::TwEmDspBusLink(const TwEmDspBusLink& other) = default;
TwEmDspBusLink& TwEmDspBusLink::operator=(const TwEmDspBusLink& other) = default;
TwEmDspBusLink::~TwEmDspBusLink() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmDspBusLink, "BusSend")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmDspBusLink, true, false, true, false)
