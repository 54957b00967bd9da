// Internal: how the file system hands its coded texts to the runtime's one error callback.
#pragma once

#include <cstdint>

namespace vyrfs {

/// Error-level report of a coded text with up to two printf parameters (pointers for "%s").
void reportError(const char* text, uint64_t p1 = 0, uint64_t p2 = 0);
/// Warning-level report.
void reportWarning(const char* text, uint64_t p1 = 0, uint64_t p2 = 0);
/// Bare code completed with ":" and the standard text of `number`, at error level.
void reportGeneric(const char* code, int32_t number);

/// Pointer parameter for a "%s" conversion.
inline uint64_t textArg(const char* text) {
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(text));
}
/// Integer parameter for a "%d" conversion (taken as 32 bits by the formatter).
inline uint64_t intArg(int64_t value) {
    return static_cast<uint64_t>(static_cast<uint32_t>(value));
}

// Error numbers of the runtime.
constexpr int32_t kOk = 0;
constexpr int32_t kError = -1;
constexpr int32_t kInvalidParameter = -2;
constexpr int32_t kMemory = -3;
constexpr int32_t kThreadUnsafe = -4;
constexpr int32_t kNotImplemented = -5;
constexpr int32_t kNotInitialized = -6;

}  // namespace vyrfs
