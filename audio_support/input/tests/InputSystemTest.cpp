#include "audio_support/input/InputSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using input::AdvanceState;
using input::InputDeviceState;
using input::InputSample;

InputSample Pressing(std::initializer_list<int> buttons, int32_t hat = -1) {
    InputSample sample;
    for (int b : buttons) {
        sample.buttons[static_cast<size_t>(b)] = true;
    }
    sample.hatAngle = hat;
    return sample;
}

TEST(InputDeviceState, PressCountersFollowHoldAndRelease) {
    const struct {
        std::vector<bool> down;
        std::vector<int32_t> counters;
    } cases[] = {
        {{true, true, true, false, false}, {1, 2, 3, -1, 0}},
        {{true, false, true}, {1, -1, 1}},
        {{false, false}, {0, 0}},
    };
    for (const auto& c : cases) {
        InputDeviceState state;
        for (size_t i = 0; i < c.down.size(); ++i) {
            state = AdvanceState(state, c.down[i] ? Pressing({0}) : Pressing({}));
            EXPECT_EQ(state.digital[2], c.counters[i]) << "update " << i;
            EXPECT_EQ(state.updateCount, static_cast<int64_t>(i + 1));
        }
    }
}

TEST(InputDeviceState, ButtonsLandInTheirDigitalSlots) {
    const int buttonOfSlot[12] = {2, 1, 0, 3, 4, 5, 6, 7, 10, 11, 8, 9};
    for (int slot = 0; slot < 12; ++slot) {
        const InputDeviceState state = AdvanceState({}, Pressing({buttonOfSlot[slot]}));
        for (int other = 0; other < 16; ++other) {
            EXPECT_EQ(state.digital[static_cast<size_t>(other)], other == slot ? 1 : 0) << slot << " " << other;
        }
    }
    // Buttons 12 and higher change nothing.
    const InputDeviceState high = AdvanceState({}, Pressing({12, 20, 31}));
    for (int32_t counter : high.digital) {
        EXPECT_EQ(counter, 0);
    }
}

TEST(InputDeviceState, HatAnglesGiveDirections) {
    const struct {
        int32_t angle;
        std::array<int32_t, 4> upRightDownLeft;
    } cases[] = {
        {0, {1, 0, 0, 0}},     {4500, {1, 1, 0, 0}},  {9000, {0, 1, 0, 0}},  {13500, {0, 1, 1, 0}},
        {18000, {0, 0, 1, 0}}, {22500, {0, 0, 1, 1}}, {27000, {0, 0, 0, 1}}, {31500, {1, 0, 0, 1}},
        {-1, {0, 0, 0, 0}},    {1000, {0, 0, 0, 0}},  {36000, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const InputDeviceState state = AdvanceState({}, Pressing({}, c.angle));
        for (size_t d = 0; d < 4; ++d) {
            EXPECT_EQ(state.digital[12 + d], c.upRightDownLeft[d]) << c.angle << " direction " << d;
            EXPECT_EQ(input::HatHasDirection(c.angle, static_cast<int32_t>(d)), c.upRightDownLeft[d] == 1);
        }
    }
    EXPECT_FALSE(input::HatHasDirection(0, 4));
}

TEST(InputDeviceState, AxesAreTakenOver) {
    InputSample sample;
    sample.axes = {0, 65535, 32768, 1, 2, 3};
    EXPECT_EQ(AdvanceState({}, sample).axes, sample.axes);
}

}  // namespace
