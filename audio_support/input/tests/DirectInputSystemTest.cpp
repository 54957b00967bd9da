#include "audio_support/input/DirectInputSystem.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using input::DirectInputSystem;
using input::InputDeviceState;

// SDL's virtual joystick stands in for a controller; it needs no display or device files.
class DirectInputSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        deviceIndex_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 16, 2);
        ASSERT_GE(deviceIndex_, 0) << SDL_GetError();
        virtual_ = SDL_JoystickOpen(deviceIndex_);
        ASSERT_NE(virtual_, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        if (virtual_ != nullptr) {
            SDL_JoystickClose(virtual_);
        }
        SDL_JoystickDetachVirtual(deviceIndex_);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    int deviceIndex_ = -1;
    SDL_Joystick* virtual_ = nullptr;
};

TEST_F(DirectInputSystemTest, NothingBeforeInitialize) {
    DirectInputSystem system;
    EXPECT_FALSE(system.Update());
    EXPECT_FALSE(system.EnumerateDevices());
    EXPECT_TRUE(system.GetDevices().empty());
}

TEST_F(DirectInputSystemTest, PollsButtonsHatAndAxes) {
    DirectInputSystem system;
    ASSERT_TRUE(system.Initialize());
    ASSERT_TRUE(system.EnumerateDevices());
    const auto devices = system.GetDevices();
    ASSERT_EQ(devices.size(), 1u);
    const uint32_t instance = static_cast<uint32_t>(SDL_JoystickInstanceID(virtual_));
    EXPECT_EQ(devices[0].guid[12] | (devices[0].guid[13] << 8) | (devices[0].guid[14] << 16) |
                  (static_cast<uint32_t>(devices[0].guid[15]) << 24),
              instance);

    SDL_JoystickSetVirtualButton(virtual_, 2, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(virtual_, 9, SDL_PRESSED);
    SDL_JoystickSetVirtualHat(virtual_, 0, SDL_HAT_RIGHTUP);
    SDL_JoystickSetVirtualHat(virtual_, 1, SDL_HAT_DOWN);  // the second hat is not read
    SDL_JoystickSetVirtualAxis(virtual_, 0, -32768);
    SDL_JoystickSetVirtualAxis(virtual_, 1, 32767);
    SDL_JoystickSetVirtualAxis(virtual_, 2, 0);
    SDL_JoystickSetVirtualAxis(virtual_, 3, 0);
    SDL_JoystickSetVirtualAxis(virtual_, 4, -1);  // a game controller's triggers rest at the minimum
    SDL_JoystickSetVirtualAxis(virtual_, 5, 100);
    ASSERT_TRUE(system.Update());

    InputDeviceState state;
    ASSERT_TRUE(system.GetStateByGuid(devices[0].guid, state));
    EXPECT_EQ(state.updateCount, 1);
    const std::array<int32_t, 16> pressed{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0};
    EXPECT_EQ(state.digital, pressed);
    EXPECT_EQ(state.axes, (std::array<int32_t, 6>{0, 65535, 32768, 32768, 32767, 32868}));

    SDL_JoystickSetVirtualButton(virtual_, 2, SDL_RELEASED);
    ASSERT_TRUE(system.Update());
    ASSERT_TRUE(system.GetStateByName(devices[0].name, state));
    EXPECT_EQ(state.digital[0], -1);
    EXPECT_EQ(state.digital[11], 2);

    input::InputGuid unknown{};
    EXPECT_FALSE(system.GetStateByGuid(unknown, state));
    EXPECT_FALSE(system.GetStateByName("no such controller", state));
}

TEST_F(DirectInputSystemTest, EnumeratingTwiceListsEveryControllerTwice) {
    DirectInputSystem system;
    ASSERT_TRUE(system.Initialize());
    ASSERT_TRUE(system.EnumerateDevices());
    ASSERT_TRUE(system.EnumerateDevices());
    EXPECT_EQ(system.GetDevices().size(), 2u);
    system.Finalize();
    EXPECT_TRUE(system.GetDevices().empty());
    EXPECT_FALSE(system.Update());
}

TEST_F(DirectInputSystemTest, UnpluggedControllerKeepsItsState) {
    DirectInputSystem system;
    ASSERT_TRUE(system.Initialize());
    ASSERT_TRUE(system.EnumerateDevices());
    SDL_JoystickSetVirtualButton(virtual_, 0, SDL_PRESSED);
    ASSERT_TRUE(system.Update());
    const auto guid = system.GetDevices().at(0).guid;
    SDL_JoystickClose(virtual_);
    virtual_ = nullptr;
    ASSERT_EQ(SDL_JoystickDetachVirtual(deviceIndex_), 0) << SDL_GetError();
    ASSERT_TRUE(system.Update());
    InputDeviceState state;
    ASSERT_TRUE(system.GetStateByGuid(guid, state));
    EXPECT_EQ(state.updateCount, 1);
    EXPECT_EQ(state.digital[2], 1);
}

TEST(InputSystemList, JoinsDevicesAndFindsStatesAcrossSystems) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 16, 1);
    ASSERT_GE(index, 0);
    {
        input::InputSystemList list;
        list.Add(std::make_unique<DirectInputSystem>());
        list.Add(std::make_unique<DirectInputSystem>());
        list.InitializeAll();
        list.EnumerateAll();
        list.UpdateAll();
        const auto all = list.GetAllDevices();
        ASSERT_EQ(all.size(), 2u);
        InputDeviceState state;
        EXPECT_TRUE(list.FindStateByGuid(all[1].guid, state));
        EXPECT_EQ(state.updateCount, 1);
        EXPECT_TRUE(list.FindStateByName(all[0].name, state));
        EXPECT_FALSE(list.FindStateByName("missing", state));
    }
    SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

}  // namespace
