#include "audio_support/input/InputSystem.h"

namespace input {

namespace {

// Raw button behind each of the first twelve digital inputs.
constexpr int kButtonOfDigital[12] = {2, 1, 0, 3, 4, 5, 6, 7, 10, 11, 8, 9};

int32_t Advance(int32_t counter, bool down) {
    if (down) {
        return counter > 0 ? counter + 1 : 1;
    }
    return counter > 0 ? -1 : 0;
}

}  // namespace

bool HatHasDirection(int32_t angle, int32_t direction) {
    if (angle < 0 || angle % 4500 != 0 || angle > 31500) {
        return false;
    }
    const int32_t position = angle / 4500 + 1;  // 1 up, 2 up-right, ... 8 up-left
    switch (direction) {
    case 0: return position == 8 || position == 1 || position == 2;
    case 1: return position >= 2 && position <= 4;
    case 2: return position >= 4 && position <= 6;
    case 3: return position >= 6 && position <= 8;
    default: return false;
    }
}

InputDeviceState AdvanceState(const InputDeviceState& current, const InputSample& sample) {
    InputDeviceState next;
    next.updateCount = current.updateCount + 1;
    for (int i = 0; i < 12; ++i) {
        next.digital[static_cast<size_t>(i)] = Advance(current.digital[static_cast<size_t>(i)],
                                                       sample.buttons[static_cast<size_t>(kButtonOfDigital[i])]);
    }
    for (int direction = 0; direction < 4; ++direction) {
        const size_t slot = static_cast<size_t>(12 + direction);
        next.digital[slot] = Advance(current.digital[slot], HatHasDirection(sample.hatAngle, direction));
    }
    next.axes = sample.axes;
    return next;
}

InputSystemList::~InputSystemList() { FinalizeAll(); }

void InputSystemList::Add(std::unique_ptr<IInputSystem> system) { systems.push_back(std::move(system)); }

void InputSystemList::InitializeAll() {
    for (auto& system : systems) {
        system->Initialize();
    }
}

void InputSystemList::EnumerateAll() {
    for (auto& system : systems) {
        system->EnumerateDevices();
    }
}

void InputSystemList::UpdateAll() {
    for (auto& system : systems) {
        system->Update();
    }
}

void InputSystemList::FinalizeAll() {
    for (auto& system : systems) {
        system->Finalize();
    }
}

std::vector<InputDeviceInfo> InputSystemList::GetAllDevices() const {
    std::vector<InputDeviceInfo> all;
    for (const auto& system : systems) {
        for (auto& info : system->GetDevices()) {
            all.push_back(std::move(info));
        }
    }
    return all;
}

bool InputSystemList::FindStateByGuid(const InputGuid& guid, InputDeviceState& state) const {
    for (const auto& system : systems) {
        if (system->GetStateByGuid(guid, state)) {
            return true;
        }
    }
    return false;
}

bool InputSystemList::FindStateByName(const std::string& name, InputDeviceState& state) const {
    for (const auto& system : systems) {
        if (system->GetStateByName(name, state)) {
            return true;
        }
    }
    return false;
}

}  // namespace input
