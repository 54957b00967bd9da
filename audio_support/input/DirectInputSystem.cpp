#include "audio_support/input/DirectInputSystem.h"

#include <SDL.h>

#include <cstring>
#include <iostream>

namespace input {

DirectInputDevice::~DirectInputDevice() {
    if (joystick != nullptr) {
        SDL_JoystickClose(joystick);
    }
}

DirectInputSystem::~DirectInputSystem() { Finalize(); }

bool DirectInputSystem::Initialize() {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        std::cerr << "Error: DirectInputの初期化に失敗しました" << std::endl;
        return false;
    }
    if (initialized) {
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);  // the subsystem is counted: keep one reference
    }
    initialized = true;
    return true;
}

int32_t DirectInputSystem::HatBitsToAngle(uint8_t bits) {
    switch (bits) {
    case SDL_HAT_UP: return 0;
    case SDL_HAT_RIGHTUP: return 4500;
    case SDL_HAT_RIGHT: return 9000;
    case SDL_HAT_RIGHTDOWN: return 13500;
    case SDL_HAT_DOWN: return 18000;
    case SDL_HAT_LEFTDOWN: return 22500;
    case SDL_HAT_LEFT: return 27000;
    case SDL_HAT_LEFTUP: return 31500;
    default: return -1;
    }
}

InputSample DirectInputSystem::ReadSample(SDL_Joystick* joystick) {
    InputSample sample;
    const int buttons = SDL_JoystickNumButtons(joystick);
    for (int i = 0; i < buttons && i < 32; ++i) {
        sample.buttons[static_cast<size_t>(i)] = SDL_JoystickGetButton(joystick, i) != 0;
    }
    if (SDL_JoystickNumHats(joystick) > 0) {
        sample.hatAngle = HatBitsToAngle(SDL_JoystickGetHat(joystick, 0));
    }
    const int axes = SDL_JoystickNumAxes(joystick);
    for (int i = 0; i < 6; ++i) {
        // A missing axis rests at the centre, as DirectInput reports it.
        sample.axes[static_cast<size_t>(i)] = (i < axes ? SDL_JoystickGetAxis(joystick, i) : 0) + 32768;
    }
    return sample;
}

bool DirectInputSystem::Update() {
    if (!initialized) {
        return false;
    }
    SDL_JoystickUpdate();
    for (auto& device : devices) {
        // An unplugged controller keeps its last states.
        if (device->joystick == nullptr || !SDL_JoystickGetAttached(device->joystick)) {
            continue;
        }
        const InputDeviceState next = AdvanceState(device->current, ReadSample(device->joystick));
        device->previous = device->current;
        device->current = next;
    }
    return true;
}

bool DirectInputSystem::EnumerateDevices() {
    if (!initialized) {
        return false;
    }
    const int count = SDL_NumJoysticks();
    if (count < 0) {
        std::cerr << "Error: デバイスの列挙に失敗しました" << std::endl;
        return false;
    }
    for (int i = 0; i < count; ++i) {
        SDL_Joystick* joystick = SDL_JoystickOpen(i);
        if (joystick == nullptr) {
            std::cerr << "デバイスの作成に失敗しました " << std::endl;
            continue;
        }
        auto device = std::make_unique<DirectInputDevice>();
        device->joystick = joystick;
        const char* name = SDL_JoystickName(joystick);
        device->name = name != nullptr ? name : "";
        const SDL_JoystickGUID guid = SDL_JoystickGetGUID(joystick);
        std::memcpy(device->guid.data(), guid.data, 16);
        const uint32_t instance = static_cast<uint32_t>(SDL_JoystickInstanceID(joystick));
        for (int b = 0; b < 4; ++b) {
            device->guid[static_cast<size_t>(12 + b)] = static_cast<uint8_t>(instance >> (8 * b));
        }
        devices.push_back(std::move(device));
    }
    return true;
}

void DirectInputSystem::Finalize() {
    devices.clear();
    if (initialized) {
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        initialized = false;
    }
}

bool DirectInputSystem::GetStateByName(const std::string& name, InputDeviceState& state) const {
    for (const auto& device : devices) {
        if (device->name == name) {
            state = device->current;
            return true;
        }
    }
    return false;
}

bool DirectInputSystem::GetStateByGuid(const InputGuid& guid, InputDeviceState& state) const {
    for (const auto& device : devices) {
        if (device->guid == guid) {
            state = device->current;
            return true;
        }
    }
    return false;
}

std::vector<InputDeviceInfo> DirectInputSystem::GetDevices() const {
    std::vector<InputDeviceInfo> infos;
    for (const auto& device : devices) {
        infos.push_back({device->name, device->guid});
    }
    return infos;
}

}  // namespace input
