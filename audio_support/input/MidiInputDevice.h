// One MIDI input port (a keyboard or controller) whose note, controller, program and pitch-bend messages
// are decoded on the backend's thread and queued for the main thread. At most one port is open.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "audio_support/input/MidiInputBackend.h"

struct MidiInputMessage {
    int32_t type = 0;     // 0x80 note off, 0x90 note on, 0xB0 control change, 0xC0 program, 0xE0 pitch bend
    int32_t channel = 0;  // 0..15
    int32_t data1 = 0;    // note, controller or program; pitch bend: -8192..8191, 0 at the centre
    int32_t data2 = 0;    // velocity (note on) or controller value; 0 otherwise
    int32_t time = 0;     // milliseconds since the port was opened
};

enum MidiInputResult : int32_t {
    Ok = 0,
    Allocated = 1,
    BadDeviceId = 2,
    InvalidFlag = 3,
    InvalidParam = 4,
    InvalidHandle = 5,
    NoMemory = 6,
    StillPlaying = 7,
    Unprepared = 8,
    Error = 9,
};

class MidiInputDevice {
public:
    /// Uses the ALSA sequencer.
    MidiInputDevice();
    explicit MidiInputDevice(std::unique_ptr<MidiInputBackend> backend);
    /// Closes the open port first.
    ~MidiInputDevice();
    MidiInputDevice(const MidiInputDevice&) = delete;
    MidiInputDevice& operator=(const MidiInputDevice&) = delete;

    /// Main thread. Number of input ports.
    int32_t GetDeviceCount();
    /// Main thread. Name of a port (at most 31 bytes); empty when it cannot be read.
    std::string GetDeviceName(int32_t index);
    /// Main thread. Lowest index whose name equals name byte for byte; -1 when none does.
    int32_t FindDeviceId(const std::string& name);
    /// Main thread. Opens and starts a port; on failure the device stays as it was. Close the open port
    /// before opening another one (an open device answers Allocated).
    MidiInputResult Open(int32_t index);
    /// Main thread. Stops and closes the open port; pending messages stay queued.
    void Close();
    int32_t GetDeviceId() const { return deviceId; }

    /// Decodes a short message with time 0; type 0 for statuses that are not queued.
    static MidiInputMessage DecodeMessage(uint8_t status, uint8_t data1, uint8_t data2);

    /// Main thread consumer: when messages arrived, moves them all out (in arrival order) and returns
    /// true; false and nothing moved otherwise.
    bool TakeMessages(std::vector<MidiInputMessage>& out);
    bool HasPending() const { return hasPending.load(std::memory_order_acquire); }

    /// Translates a backend errno into an open result.
    static MidiInputResult ResultFromErrno(int32_t error);

private:
    void OnShortMessage(uint8_t status, uint8_t data1, uint8_t data2, uint32_t timeMs);

    int32_t deviceId = -1;
    std::vector<MidiInputMessage> pendingMessages;
    std::atomic<bool> hasPending{false};
    std::recursive_mutex queueLock;
    std::recursive_mutex callbackLock;  // held by the backend thread while it handles one message
    std::atomic<bool> running{false};
    std::unique_ptr<MidiInputBackend> port;
};
