// Game-controller input polled on the main thread: each controller's state keeps, per digital input, how
// many updates it has been held (n > 0), that it was just let go (-1) or that it is up (0), so its user
// can act once on a press, repeat while held and act on a release.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace input {

using InputGuid = std::array<uint8_t, 16>;

struct InputDeviceState {
    int64_t updateCount = 0;
    /// 0 button 2, 1 button 1, 2 button 0, 3 button 3, 4-7 buttons 4-7, 8 button 10, 9 button 11,
    /// 10 button 8, 11 button 9, 12-15 first hat up, right, down, left.
    std::array<int32_t, 16> digital{};
    /// X, Y, Z, Z rotation, X rotation, Y rotation; 0..65535, centre 32768.
    std::array<int32_t, 6> axes{};
};

struct InputDeviceInfo {
    std::string name;  // UTF-8 product name
    InputGuid guid{};  // identifies the controller for the run
};

/// One polled reading of a controller: raw buttons 0..31, the first hat's angle in hundredths of a degree
/// (-1 when centred) and the six axes.
struct InputSample {
    std::array<bool, 32> buttons{};
    int32_t hatAngle = -1;
    std::array<int32_t, 6> axes{};
};

/// Whether a hat angle points in direction 0 up, 1 right, 2 down or 3 left (diagonals count for both
/// neighbours); false for angles between the eight positions and other directions.
bool HatHasDirection(int32_t angle, int32_t direction);
/// The next state from the current one and a sample: press counters advanced, axes taken over.
InputDeviceState AdvanceState(const InputDeviceState& current, const InputSample& sample);

/// One source of controller input. Main thread only.
class IInputSystem {
public:
    virtual ~IInputSystem() = default;
    virtual bool Initialize() = 0;
    /// Polls every controller; false only when the system is not initialised.
    virtual bool Update() = 0;
    /// Appends every attached controller (again, when called twice); false when not initialised.
    virtual bool EnumerateDevices() = 0;
    virtual void Finalize() = 0;
    virtual bool GetStateByName(const std::string& name, InputDeviceState& state) const = 0;
    virtual bool GetStateByGuid(const InputGuid& guid, InputDeviceState& state) const = 0;
    virtual std::vector<InputDeviceInfo> GetDevices() const = 0;
};

/// The systems the main window polls; destruction finalises them.
class InputSystemList {
public:
    ~InputSystemList();
    void Add(std::unique_ptr<IInputSystem> system);
    void InitializeAll();
    void EnumerateAll();
    void UpdateAll();
    void FinalizeAll();
    std::vector<InputDeviceInfo> GetAllDevices() const;
    bool FindStateByGuid(const InputGuid& guid, InputDeviceState& state) const;
    bool FindStateByName(const std::string& name, InputDeviceState& state) const;

private:
    std::vector<std::unique_ptr<IInputSystem>> systems;
};

}  // namespace input
