// Game controllers through the SDL2 joystick API, standing in for DirectInput 8. Buttons are SDL's raw
// button indexes, the first hat's direction bits become DirectInput angles, and axes are moved from
// SDL's -32768..32767 to DirectInput's default 0..65535. A controller's GUID is SDL's joystick GUID with
// the instance id in its last four bytes, so two controllers of one model differ.
#pragma once

#include "audio_support/input/InputSystem.h"

struct _SDL_Joystick;

namespace input {

/// One enumerated controller; closes its joystick when destroyed.
struct DirectInputDevice {
    _SDL_Joystick* joystick = nullptr;
    InputDeviceState previous;
    InputDeviceState current;
    std::string name;
    InputGuid guid{};
    ~DirectInputDevice();
};

class DirectInputSystem final : public IInputSystem {
public:
    ~DirectInputSystem() override;
    /// Starts SDL's joystick subsystem; writes "Error: DirectInputの初期化に失敗しました" and answers false
    /// when it cannot.
    bool Initialize() override;
    bool Update() override;
    bool EnumerateDevices() override;
    void Finalize() override;
    bool GetStateByName(const std::string& name, InputDeviceState& state) const override;
    bool GetStateByGuid(const InputGuid& guid, InputDeviceState& state) const override;
    std::vector<InputDeviceInfo> GetDevices() const override;

    /// The sample a joystick gives now (raw buttons, first hat as an angle, axes + 32768).
    static InputSample ReadSample(_SDL_Joystick* joystick);
    /// DirectInput angle of SDL hat bits; -1 when centred or contradictory.
    static int32_t HatBitsToAngle(uint8_t bits);

private:
    bool initialized = false;
    std::vector<std::unique_ptr<DirectInputDevice>> devices;
};

}  // namespace input
