#include "object_model/attributes/TwMidiEventAssignAttribute.h"

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

TwMidiEventDescription TwMidiEventAssignAttribute::MakeEvent(int32_t number, int32_t status, int32_t data1,
                                                             int32_t data2, int32_t mode) {
    TwMidiEventDescription event{number, status, data1, data2, mode, 0, 0};
    if (mode == 1 || mode == 2) {
        // A pitch bend carries a 14-bit value, every other status a 7-bit one.
        event.maximum = status == kPitchBend ? 16383 : 127;
        event.minimum = 0;
    }
    return event;
}

TwMidiEventAssignAttribute::TwMidiEventAssignAttribute() {
    for (TwMidiEventDescription& event : events_) {
        event = MakeEvent(0, kControlChange, 0, 0, 1);
    }
}

TwMidiEventAssignAttribute::TwMidiEventAssignAttribute(int32_t first, int32_t second, int32_t number1,
                                                       int32_t status1, int32_t data1a, int32_t data1b,
                                                       int32_t number2, int32_t status2, int32_t data2a,
                                                       int32_t data2b, int32_t number3, int32_t status3,
                                                       int32_t data3a, int32_t data3b, int32_t mask)
    : first_(first), second_(second), mask_(mask) {
    events_[0] = MakeEvent(number1, status1, data1a, data1b, 1);
    events_[1] = MakeEvent(number2, status2, data2a, data2b, 1);
    events_[2] = MakeEvent(number3, status3, data3a, data3b, 1);
}

TwMidiEventAssignAttribute::TwMidiEventAssignAttribute(int32_t first, int32_t second, int32_t number,
                                                       int32_t status, int32_t data1, int32_t data2,
                                                       int32_t mask)
    : TwMidiEventAssignAttribute(first, second, number, status, data1, data2, 1, mask) {}

TwMidiEventAssignAttribute::TwMidiEventAssignAttribute(int32_t first, int32_t second, int32_t number,
                                                       int32_t status, int32_t data1, int32_t data2,
                                                       int32_t mode, int32_t mask)
    : first_(first), second_(second), mask_(mask) {
    events_[0] = MakeEvent(0, kControlChange, 0, 0, 1);
    events_[1] = MakeEvent(0, kControlChange, 0, 0, 1);
    SetThirdEvent(MakeEvent(number, status, data1, data2, mode));
}

void TwMidiEventAssignAttribute::SetThirdEvent(const TwMidiEventDescription& event) {
    events_[2] = event;
    if (event.mode == 2) {
        third_ = 2;
    }
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
