#include "runtime/fs/VyrFsReadLimiter.h"

#include <climits>
#include <mutex>

#include "runtime/fs/VyrFsReport.h"
#include "runtime/fs/VyrFsSync.h"

using namespace vyrfs;

namespace {

constexpr int32_t kUnlimited = INT32_MAX;
constexpr int32_t kChannels = 2;

struct Channel {
    int32_t unit;
    int32_t limit;
    int32_t budget;
};

std::mutex g_lock;
int32_t g_references = 0;
int32_t g_frequency = 60;
int64_t g_lastUpdate = 0;
Channel g_channels[kChannels];

int32_t roundUpToUnit(int64_t value, int32_t unit) {
    const int64_t rounded = (value + unit - 1) / unit * unit;
    return rounded > kUnlimited ? kUnlimited : static_cast<int32_t>(rounded);
}

}  // namespace

void vyrFsReadLimiter_Initialize() {
    std::lock_guard<std::mutex> guard(g_lock);
    if (g_references++ > 0) {
        return;
    }
    g_lastUpdate = nowMilliseconds();
    g_frequency = 60;
    for (Channel& c : g_channels) {
        c.unit = 512;
        c.limit = kUnlimited;
        c.budget = kUnlimited;
    }
}

void vyrFsReadLimiter_Finalize() {
    std::lock_guard<std::mutex> guard(g_lock);
    if (g_references > 0) {
        --g_references;
    }
}

int32_t vyrFsReadLimiter_Take(int32_t channel, int32_t size) {
    std::lock_guard<std::mutex> guard(g_lock);
    if (g_references == 0) {
        return size;
    }
    if (channel < 0 || channel >= kChannels) {
        reportGeneric("E2012121107", kInvalidParameter);
        return size;
    }
    Channel& c = g_channels[channel];
    if (c.limit == kUnlimited || size <= 0) {
        return size;
    }
    const int32_t cut = size < c.budget ? size : c.budget;
    const int64_t budget = static_cast<int64_t>(c.budget) - roundUpToUnit(cut, c.unit);
    c.budget = budget < 0 ? 0 : static_cast<int32_t>(budget);
    return cut;
}

void vyrFsReadLimiter_Update() {
    std::lock_guard<std::mutex> guard(g_lock);
    if (g_references == 0) {
        return;
    }
    const int64_t now = nowMilliseconds();
    const int64_t elapsed = now - g_lastUpdate;
    for (Channel& c : g_channels) {
        if (c.limit == kUnlimited) {
            c.budget = kUnlimited;
            continue;
        }
        // 64-bit so that a large limit over a long interval cannot wrap to a small budget.
        const int64_t refill =
            static_cast<int64_t>(c.limit) * g_frequency * (elapsed < 0 ? 0 : elapsed) / 1000;
        const int64_t budget = static_cast<int64_t>(c.budget) + roundUpToUnit(refill, c.unit);
        c.budget = budget > c.limit ? c.limit : static_cast<int32_t>(budget);
    }
    g_lastUpdate = now;
}

int32_t vyrFsReadLimiter_SetLimit(int32_t channel, int32_t bytes) {
    if (channel < 0 || channel >= kChannels) {
        reportGeneric("E2012121108", kInvalidParameter);
        return kInvalidParameter;
    }
    if (bytes < 0) {
        reportGeneric("E2012030104", kInvalidParameter);
        return kInvalidParameter;
    }
    std::lock_guard<std::mutex> guard(g_lock);
    Channel& c = g_channels[channel];
    const int32_t value = bytes == kUnlimited ? kUnlimited : roundUpToUnit(bytes, c.unit);
    c.limit = value;
    c.budget = value;
    return kOk;
}

int32_t vyrFsReadLimiter_SetUnit(int32_t channel, int32_t bytes) {
    if (channel < 0 || channel >= kChannels) {
        reportGeneric("E2012030105", kInvalidParameter);
        return kInvalidParameter;
    }
    if (bytes <= 0) {
        reportGeneric("E2012030106", kInvalidParameter);
        return kInvalidParameter;
    }
    std::lock_guard<std::mutex> guard(g_lock);
    Channel& c = g_channels[channel];
    c.unit = bytes;
    if (c.limit != kUnlimited) {
        c.limit = roundUpToUnit(c.limit, bytes);
        c.budget = roundUpToUnit(c.budget, bytes);
    }
    return kOk;
}

void vyrFsReadLimiter_SetFrequency(int32_t frequency) {
    std::lock_guard<std::mutex> guard(g_lock);
    g_frequency = frequency;
}

int32_t vyrFsReadLimiter_SetMode(int32_t /*channel*/, int32_t /*mode*/) {
    reportGeneric("E2012121106", kNotImplemented);
    return kNotImplemented;
}

int32_t vyrFsReadLimiter_GetBudget(int32_t channel) {
    if (channel < 0 || channel >= kChannels) {
        return -1;
    }
    std::lock_guard<std::mutex> guard(g_lock);
    return g_channels[channel].budget;
}
