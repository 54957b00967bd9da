#include "audio_support/input/MidiInputDevice.h"

#include <cerrno>

MidiInputDevice::MidiInputDevice() : MidiInputDevice(CreateAlsaMidiInputBackend()) {}

MidiInputDevice::MidiInputDevice(std::unique_ptr<MidiInputBackend> backend) : port(std::move(backend)) {}

MidiInputDevice::~MidiInputDevice() { Close(); }

int32_t MidiInputDevice::GetDeviceCount() { return port->GetPortCount(); }

std::string MidiInputDevice::GetDeviceName(int32_t index) {
    std::string name = port->GetPortName(index);
    if (name.size() > 31) {
        name.resize(31);
    }
    return name;
}

int32_t MidiInputDevice::FindDeviceId(const std::string& name) {
    const int32_t count = GetDeviceCount();
    for (int32_t i = 0; i < count; ++i) {
        if (GetDeviceName(i) == name) {
            return i;
        }
    }
    return -1;
}

MidiInputResult MidiInputDevice::ResultFromErrno(int32_t error) {
    switch (-error) {
    case 0: return Ok;
    case EBUSY: return Allocated;
    case ENOENT:
    case ENODEV:
    case ENXIO: return BadDeviceId;
    case EINVAL: return InvalidParam;
    case EBADF: return InvalidHandle;
    case ENOMEM: return NoMemory;
    default: return Error;
    }
}

MidiInputResult MidiInputDevice::Open(int32_t index) {
    if (deviceId != -1) {
        return Allocated;  // one port at a time: the caller closes the open one first
    }
    if (index < 0 || index >= GetDeviceCount()) {
        return BadDeviceId;
    }
    // Running before the backend starts, so no message of the new port is dropped; cleared again on failure.
    running.store(true);
    const int32_t error = port->Open(index, [this](uint8_t status, uint8_t d1, uint8_t d2, uint32_t time) {
        OnShortMessage(status, d1, d2, time);
    });
    if (error != 0) {
        running.store(false);
        return ResultFromErrno(error);
    }
    deviceId = index;
    return Ok;
}

void MidiInputDevice::Close() {
    if (deviceId == -1) {
        return;
    }
    // Cleared first, so nothing is queued while the port closes.
    running.store(false);
    port->Close();
    deviceId = -1;
}

MidiInputMessage MidiInputDevice::DecodeMessage(uint8_t status, uint8_t data1, uint8_t data2) {
    MidiInputMessage message;
    const int32_t channel = status & 0x0F;
    switch (status & 0xF0) {
    case 0x80:
        message = {0x80, channel, data1, 0, 0};  // the release velocity is not kept
        break;
    case 0x90:
        message = {0x90, channel, data1, data2, 0};  // velocity 0 stays a note on
        break;
    case 0xB0:
        message = {0xB0, channel, data1, data2, 0};
        break;
    case 0xC0:
        message = {0xC0, channel, data1, 0, 0};
        break;
    case 0xE0:
        message = {0xE0, channel, ((data2 << 7) | data1) - 8192, 0, 0};
        break;
    default:
        break;  // key and channel pressure, system messages: not queued
    }
    return message;
}

void MidiInputDevice::OnShortMessage(uint8_t status, uint8_t data1, uint8_t data2, uint32_t timeMs) {
    std::lock_guard<std::recursive_mutex> callback(callbackLock);
    if (!running.load() || status < 0x80) {
        return;
    }
    MidiInputMessage message = DecodeMessage(status, data1 & 0x7F, data2 & 0x7F);
    if (message.type == 0) {
        return;
    }
    message.time = static_cast<int32_t>(timeMs);
    std::lock_guard<std::recursive_mutex> queue(queueLock);
    pendingMessages.push_back(message);
    hasPending.store(true, std::memory_order_release);
}

bool MidiInputDevice::TakeMessages(std::vector<MidiInputMessage>& out) {
    if (!hasPending.load(std::memory_order_acquire)) {
        return false;
    }
    std::lock_guard<std::recursive_mutex> queue(queueLock);
    out = std::move(pendingMessages);
    pendingMessages.clear();
    hasPending.store(false, std::memory_order_release);
    return true;
}
