#include "object_model/classes/events/TwEmEventMarkers.h"

using namespace Vyrco::Graphics;

namespace {
// Marker colours (alpha, red, green, blue).
constexpr VyrColor kCallbackColor(192, 201, 62, 62);
constexpr VyrColor kLoopColor(192, 108, 200, 72);
constexpr VyrColor kDuckoEndColor(192, 225, 212, 64);
}  // namespace

TwEmEventCallback::TwEmEventCallback() {
    SetEventType(EventTypes::Callback);
    SetEventStartTime(0.0);
    SetObjectColor(kCallbackColor);
}
TwEmEventCallback::TwEmEventCallback(const TwEmEventCallback& other) = default;
TwEmEventCallback& TwEmEventCallback::operator=(const TwEmEventCallback& other) = default;
TwEmEventCallback::~TwEmEventCallback() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmEventCallback, "SequenceCallbackMarker")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmEventCallback, true, true, true, true)

TwEmEventLoop::TwEmEventLoop() {
    SetEventType(EventTypes::Loop);
    SetEventStartTime(0.0);
    SetEventEndTime(0.0);
    SetObjectColor(kLoopColor);
}
TwEmEventLoop::TwEmEventLoop(const TwEmEventLoop& other) = default;
TwEmEventLoop& TwEmEventLoop::operator=(const TwEmEventLoop& other) = default;
TwEmEventLoop::~TwEmEventLoop() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmEventLoop, "SequenceLoopMarker")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmEventLoop, true, true, true, true)

TwEmEventOff::TwEmEventOff() {
    SetEventType(EventTypes::EventEnd);
    SetEventStartTime(0.0);
    SetObjectColor(kCallbackColor);
}
TwEmEventOff::TwEmEventOff(const TwEmEventOff& other) = default;
TwEmEventOff& TwEmEventOff::operator=(const TwEmEventOff& other) = default;
TwEmEventOff::~TwEmEventOff() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmEventOff, "SequenceStopMarker")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmEventOff, true, true, true, true)

TwEmEventSequenceEndForDucko::TwEmEventSequenceEndForDucko() {
    SetEventType(EventTypes::SequenceEndForDucko);
    SetEventStartTime(0.0);
    SetObjectColor(kDuckoEndColor);
}
TwEmEventSequenceEndForDucko::TwEmEventSequenceEndForDucko(const TwEmEventSequenceEndForDucko& other) =
    default;
TwEmEventSequenceEndForDucko& TwEmEventSequenceEndForDucko::operator=(
    const TwEmEventSequenceEndForDucko& other) = default;
TwEmEventSequenceEndForDucko::~TwEmEventSequenceEndForDucko() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmEventSequenceEndForDucko, "SequenceStopMarkerforDUCKO")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmEventSequenceEndForDucko, true, true, true, true)
