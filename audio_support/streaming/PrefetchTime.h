// Streaming prefetch time: how much audio a streamed sound must have buffered before it starts, on the
// storage device of a target platform, for a number of simultaneous streams and a bit rate.
#pragma once

#include <cstdint>
#include <utility>

#include "runtime/base/VyrStreamBudget.h"

using StreamDeviceParam = VyrStreamDeviceParam;

/// Device kinds that have a parameter record.
enum StreamDeviceKind : uint32_t {
    kStreamDevicePc = 1,
    kStreamDeviceXboxOne = 3,
    kStreamDevicePs4 = 5,
    kStreamDeviceMac = 11,
    kStreamDeviceIPhone = 12,
    kStreamDeviceAndroid = 13,
    kStreamDeviceSwitch = 14,
    kStreamDeviceOther = 15,
};

/// {computed (1) or not (0), prefetch time in seconds}. Not computed for a kind without a record, no
/// stream (or a negative count), a bit rate of 0, negative or not a number, or a rate above the device's
/// limit (nothing is reported then). Any thread.
std::pair<int32_t, float> CalculatePrefetchTime(uint32_t deviceKind, int32_t streams, float bitRate);

/// The record of a kind (index 0; there is one record per kind). False for other kinds or indexes.
bool GetStreamDeviceParam(uint32_t deviceKind, int32_t index, StreamDeviceParam* param);
/// Replaces the record of a kind; false for kinds without a record or other indexes.
bool SetStreamDeviceParam(uint32_t deviceKind, int32_t index, const StreamDeviceParam& param);
/// Copies the runtime's default record into kinds 1, 11, 12, 13 or 15; false for the others.
bool ResetStreamDeviceParam(uint32_t deviceKind);
