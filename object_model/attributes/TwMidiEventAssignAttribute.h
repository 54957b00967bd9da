#pragma once

#include <array>
#include <cstdint>

#include "object_framework/reflection/Attribute.h"
#include "object_model/attributes/TwAttributeMacros.h"

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

// One MIDI event a field can be assigned to.
struct TwMidiEventDescription {
    int32_t number = 0;
    int32_t status = 0;
    int32_t data1 = 0;
    int32_t data2 = 0;
    int32_t mode = 0;
    int32_t maximum = 0;
    int32_t minimum = 0;
};

// Marks a field as assignable to a MIDI controller: three event descriptions and a mask of the kinds
// it may not serve. Immutable; any thread may read it.
class TwMidiEventAssignAttribute : public Attribute {
    VYR_ATTRIBUTE_TYPE_KEY(TwMidiEventAssignAttribute)

public:
    static constexpr int32_t kControlChange = 176;
    static constexpr int32_t kPitchBend = 224;

    // Every event a control change of mode 1; everything else 0.
    TwMidiEventAssignAttribute();
    // All three events given (mode 1 each), third integer 0.
    TwMidiEventAssignAttribute(int32_t first, int32_t second, int32_t number1, int32_t status1,
                               int32_t data1a, int32_t data1b, int32_t number2, int32_t status2,
                               int32_t data2a, int32_t data2b, int32_t number3, int32_t status3,
                               int32_t data3a, int32_t data3b, int32_t mask);
    // The third event given (mode 1); the first two are control changes of mode 1.
    TwMidiEventAssignAttribute(int32_t first, int32_t second, int32_t number, int32_t status, int32_t data1,
                               int32_t data2, int32_t mask);
    // The same with the third event's mode (mode 2 also sets the third integer to 2).
    TwMidiEventAssignAttribute(int32_t first, int32_t second, int32_t number, int32_t status, int32_t data1,
                               int32_t data2, int32_t mode, int32_t mask);

    int32_t GetFirst() const noexcept { return first_; }
    int32_t GetSecond() const noexcept { return second_; }
    int32_t GetThird() const noexcept { return third_; }
    const std::array<TwMidiEventDescription, 3>& GetEvents() const noexcept { return events_; }
    int32_t GetMask() const noexcept { return mask_; }
    // True when kind and the mask are non-zero and some bit of kind is outside the mask.
    bool IsExcluded(int32_t kind) const noexcept { return kind != 0 && mask_ != 0 && (kind & ~mask_) != 0; }

    // A description; modes 1 and 2 get the value range of the status (0..16383 for pitch bend,
    // 0..127 otherwise), other modes none.
    static TwMidiEventDescription MakeEvent(int32_t number, int32_t status, int32_t data1, int32_t data2,
                                            int32_t mode);

private:
    void SetThirdEvent(const TwMidiEventDescription& event);

    int32_t first_ = 0;
    int32_t second_ = 0;
    int32_t third_ = 0;
    std::array<TwMidiEventDescription, 3> events_;
    int32_t mask_ = 0;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
