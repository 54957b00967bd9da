#include "audio_support/streaming/PrefetchTime.h"

#include <cmath>
#include <mutex>

namespace {

struct DeviceRecord {
    uint32_t kind;
    StreamDeviceParam param;
};

constexpr StreamDeviceParam kPc{1048576, 0.555f, 0.11f, 0.25f, 8e+07f, 0.0f};

struct Records {
    std::mutex mutex;
    DeviceRecord list[8] = {
        {kStreamDevicePc, kPc},
        {kStreamDeviceXboxOne, kPc},  // the same device as a PC
        {kStreamDevicePs4, {1048576, 0.05f, 0.6f, 0.6f, 8.8e+07f, 0.01f}},
        {kStreamDeviceMac, {1048576, 0.055f, 0.011f, 0.025f, 1.6e+08f, 0.0f}},
        {kStreamDeviceIPhone, {1048576, 0.0f, 0.0f, 0.0f, 5e+07f, 0.0f}},
        {kStreamDeviceAndroid, {1048576, 0.0f, 0.0f, 0.0f, 5e+07f, 0.0f}},
        {kStreamDeviceSwitch, {1048576, 5.8e-05f, 0.0f, 0.0f, 2.084569e+07f, 2e-06f}},
        {kStreamDeviceOther, {1048576, 0.055f, 0.011f, 0.025f, 1.6e+08f, 0.0f}},
    };

    StreamDeviceParam* find(uint32_t kind) {
        for (DeviceRecord& r : list) {
            if (r.kind == kind) {
                return &r.param;
            }
        }
        return nullptr;
    }
};

Records& records() {
    static Records r;
    return r;
}

}  // namespace

std::pair<int32_t, float> CalculatePrefetchTime(uint32_t deviceKind, int32_t streams, float bitRate) {
    StreamDeviceParam p;
    {
        Records& r = records();
        std::lock_guard<std::mutex> lock(r.mutex);
        const StreamDeviceParam* found = r.find(deviceKind);
        if (found == nullptr) {
            return {0, 0.0f};
        }
        p = *found;
    }
    if (streams <= 0 || !(bitRate > 0.0f)) {
        return {0, 0.0f};
    }
    const float t = streams == 1 ? vyrStreamBudget_GetAccessTimeSingle(&p) : vyrStreamBudget_GetAccessTimeMulti(&p);
    // Tested first, so that a rate above the limit gives no warning from the runtime.
    if (bitRate > vyrStreamBudget_CalculateLimit(p.bps, t, p.unit_size, streams)) {
        return {0, 0.0f};
    }
    const float time = vyrStreamBudget_CalculatePrefetchTime(p.bps, bitRate, t, p.unit_size, streams, 0);
    if (time < 0.0f) {
        return {0, 0.0f};
    }
    return {1, time};
}

bool GetStreamDeviceParam(uint32_t deviceKind, int32_t index, StreamDeviceParam* param) {
    Records& r = records();
    std::lock_guard<std::mutex> lock(r.mutex);
    const StreamDeviceParam* found = r.find(deviceKind);
    if (found == nullptr || index != 0 || param == nullptr) {
        return false;
    }
    *param = *found;
    return true;
}

bool SetStreamDeviceParam(uint32_t deviceKind, int32_t index, const StreamDeviceParam& param) {
    Records& r = records();
    std::lock_guard<std::mutex> lock(r.mutex);
    StreamDeviceParam* found = r.find(deviceKind);
    if (found == nullptr || index != 0) {
        return false;
    }
    *found = param;
    return true;
}

bool ResetStreamDeviceParam(uint32_t deviceKind) {
    switch (deviceKind) {
        case kStreamDevicePc:
        case kStreamDeviceMac:
        case kStreamDeviceIPhone:
        case kStreamDeviceAndroid:
        case kStreamDeviceOther:
            return SetStreamDeviceParam(deviceKind, 0, vyrStreamBudget_GetDefaultParam());
        default:
            return false;
    }
}
