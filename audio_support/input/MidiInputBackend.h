// The platform layer under MidiInputDevice, standing in for the Windows multimedia MIDI input functions
// (midiInGetNumDevs, midiInGetDevCaps, midiInOpen/Start/Stop/Close and their callback). One
// implementation talks to the ALSA sequencer; tests use a scripted one.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class MidiInputBackend {
public:
    /// Receives one complete short message (status, data 1, data 2) and its time in milliseconds since
    /// the port was opened. Called on the backend's own thread.
    using ShortMessageSink = std::function<void(uint8_t status, uint8_t data1, uint8_t data2, uint32_t timeMs)>;

    virtual ~MidiInputBackend() = default;
    virtual int32_t GetPortCount() = 0;
    /// Name of a port; empty when the port cannot be asked.
    virtual std::string GetPortName(int32_t index) = 0;
    /// Opens and starts a port, delivering its messages to sink until Close. Returns 0 or a negative
    /// errno (-EBUSY in use, -ENOENT no such port, -EINVAL, -ENOMEM, ...).
    virtual int32_t Open(int32_t index, ShortMessageSink sink) = 0;
    /// Stops delivery (no sink call after it returns) and closes the port. Nothing when none is open.
    virtual void Close() = 0;
};

/// The ALSA sequencer backend: every readable, subscribable port of another client, addressed
/// "client:port"; a reader thread turns events back into message bytes. Without a sequencer it lists no
/// port.
std::unique_ptr<MidiInputBackend> CreateAlsaMidiInputBackend();
