// Interlocked word operations used throughout the runtime (try-locks, status words, counters). Every
// operation is a full-barrier atomic on a plain, naturally aligned integer that all threads access only
// through these functions.
#pragma once

#include <atomic>
#include <cstdint>

/// No effect; kept so that libraries can pair them around their use.
inline void vyrInterlocked_Initialize() {}
inline void vyrInterlocked_Finalize() {}

/// Stores `desired` when *word equals *expected; otherwise writes the observed value to *expected.
/// Returns 1 when stored, else 0.
inline int32_t vyrInterlocked_CompareExchange32(int32_t* word, int32_t* expected, int32_t desired) {
    return std::atomic_ref<int32_t>(*word).compare_exchange_strong(*expected, desired) ? 1 : 0;
}
/// Stores `value`; returns the previous value.
inline int32_t vyrInterlocked_Exchange32(int32_t* word, int32_t value) {
    return std::atomic_ref<int32_t>(*word).exchange(value);
}
/// Stores `value` (the exchange that returns nothing).
inline void vyrInterlocked_Store32(int32_t* word, int32_t value) {
    std::atomic_ref<int32_t>(*word).store(value);
}
/// Reads the word.
inline int32_t vyrInterlocked_Read32(int32_t* word) {
    return std::atomic_ref<int32_t>(*word).load();
}
/// Adds `n`; returns the previous value.
inline int32_t vyrInterlocked_FetchAdd32(int32_t* word, int32_t n) {
    return std::atomic_ref<int32_t>(*word).fetch_add(n);
}
/// Subtracts `n`; returns the previous value.
inline int32_t vyrInterlocked_FetchSub32(int32_t* word, int32_t n) {
    return std::atomic_ref<int32_t>(*word).fetch_sub(n);
}
/// Bitwise and, or, xor with `mask`; each returns the previous value.
inline int32_t vyrInterlocked_FetchAnd32(int32_t* word, int32_t mask) {
    return std::atomic_ref<int32_t>(*word).fetch_and(mask);
}
inline int32_t vyrInterlocked_FetchOr32(int32_t* word, int32_t mask) {
    return std::atomic_ref<int32_t>(*word).fetch_or(mask);
}
inline int32_t vyrInterlocked_FetchXor32(int32_t* word, int32_t mask) {
    return std::atomic_ref<int32_t>(*word).fetch_xor(mask);
}
/// Exchange with 0 and with 1; each returns the previous value (1 from Set means "was busy").
inline int32_t vyrInterlocked_Clear32(int32_t* word) {
    return vyrInterlocked_Exchange32(word, 0);
}
inline int32_t vyrInterlocked_Set32(int32_t* word) {
    return vyrInterlocked_Exchange32(word, 1);
}

/// 64-bit forms for counters and positions.
inline int64_t vyrInterlocked_Exchange64(int64_t* word, int64_t value) {
    return std::atomic_ref<int64_t>(*word).exchange(value);
}
inline void vyrInterlocked_Store64(int64_t* word, int64_t value) {
    std::atomic_ref<int64_t>(*word).store(value);
}
inline int64_t vyrInterlocked_Read64(int64_t* word) {
    return std::atomic_ref<int64_t>(*word).load();
}
inline int64_t vyrInterlocked_FetchAdd64(int64_t* word, int64_t n) {
    return std::atomic_ref<int64_t>(*word).fetch_add(n);
}
inline int32_t vyrInterlocked_CompareExchange64(int64_t* word, int64_t* expected, int64_t desired) {
    return std::atomic_ref<int64_t>(*word).compare_exchange_strong(*expected, desired) ? 1 : 0;
}

/// Pointer exchange and read, for hand-over slots.
inline void* vyrInterlocked_ExchangePointer(void** word, void* value) {
    return std::atomic_ref<void*>(*word).exchange(value);
}
inline void* vyrInterlocked_ReadPointer(void** word) {
    return std::atomic_ref<void*>(*word).load();
}
