#include "runtime/base/VyrTimer.h"

#include <atomic>

#include "runtime/base/platform/VyrPlatform.h"

namespace {

// The monotonic clock counts nanoseconds; the frequency is fixed, but it is "read" at the first
// initialisation like the performance-counter frequency it stands in for.
constexpr int64_t kFrequency = 1000000000LL;

std::atomic<int32_t> g_timer_refs{0};
std::atomic<int32_t> g_counter_refs{0};
std::atomic<int64_t> g_frequency{kFrequency};

void countDown(std::atomic<int32_t>& refs) {
    int32_t current = refs.load();
    while (current > 0 && !refs.compare_exchange_weak(current, current - 1)) {
    }
}

// count × scale / frequency without overflowing 64 bits for any count.
int64_t scaleCount(int64_t count, int64_t scale) {
    const int64_t frequency = g_frequency.load(std::memory_order_relaxed);
    return (count / frequency) * scale + (count % frequency) * scale / frequency;
}

}  // namespace

void vyrTimer_Initialize() {
    if (g_timer_refs.fetch_add(1) == 0) {
        g_frequency.store(kFrequency);
    }
}

void vyrTimer_Finalize() {
    countDown(g_timer_refs);
}

int64_t vyrTimer_GetTimeMilli() {
    return scaleCount(vyrTimer_GetCount(), 1000);
}

int64_t vyrTimer_GetTimeMicro() {
    return scaleCount(vyrTimer_GetCount(), 1000000);
}

int64_t vyrTimer_GetCount() {
    return vyrPlatform_GetMonotonicNanos();
}

int64_t vyrTimer_GetFrequency() {
    return g_frequency.load(std::memory_order_relaxed);
}

int64_t vyrTimer_GetCountDifference(int64_t earlier, int64_t later) {
    return later - earlier;
}

uint32_t vyrTimer_GetCountDifference32(uint32_t earlier, uint32_t later) {
    return later - earlier;
}

const char* vyrTimer_GetVersionText() {
    return "1.4.19";
}

void vyrCounter_Initialize() {
    g_counter_refs.fetch_add(1);
}

void vyrCounter_Finalize() {
    countDown(g_counter_refs);
}

void vyrFpu_EnterFlushToZero(uint32_t* saved) {
    const uint32_t control = vyrPlatformFpu_GetControl();
    if (saved != nullptr) {
        *saved = control;
    }
    vyrPlatformFpu_SetControl(vyrPlatformFpu_WithFlushToZero(control));
}

void vyrFpu_Restore(const uint32_t* saved) {
    if (saved != nullptr) {
        vyrPlatformFpu_SetControl(*saved);
    }
}
