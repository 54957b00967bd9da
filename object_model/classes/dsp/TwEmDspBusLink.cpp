#include "object_model/classes/dsp/TwEmDspBusLink.h"

#include "object_model/classes/base/CacheStore.h"
#include "object_model/classes/dsp/TwEmDspBus.h"

using namespace Vyrco::Pelago;

TwEmDspBusLink::TwEmDspBusLink() = default;
TwEmDspBusLink::TwEmDspBusLink(const TwEmDspBusLink& other) = default;
TwEmDspBusLink& TwEmDspBusLink::operator=(const TwEmDspBusLink& other) = default;
TwEmDspBusLink::~TwEmDspBusLink() = default;

VYR_EM_CLASS_IDENTITY_IMPL(TwEmDspBusLink, "BusSend")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmDspBusLink, true, false, true, false)

const std::string& TwEmDspBusLink::GetLinkedBusName() const {
    const Pelago2Object* bus = busSend_;
    return StoreIfChanged(linkedBusName_, bus != nullptr ? bus->GetName() : std::string());
}
