// Error reporting of the sound runtime: every module reports misuse, exhausted resources and platform
// failures as one coded text ("E"/"W", date, serial, optional letters, then ":" and a text) handed to
// one process-wide error callback. Reports never fail and may be made from any thread, also while the
// reporter holds other locks.
#pragma once

#include <cstdint>

/// Report levels. Any other level counts as an error.
enum : int32_t {
    VYRERR_LEVEL_ERROR = 0,
    VYRERR_LEVEL_WARNING = 1,
};

/// Error numbers returned by runtime functions (0 success, negative failure).
enum : int32_t {
    VYRERR_NO_ERROR = 0,
    VYRERR_SOME_ERROR = -1,
    VYRERR_INVALID_PARAMETER = -2,
    VYRERR_MEMORY_ALLOCATION = -3,
    VYRERR_THREAD_UNSAFE_CALL = -4,
    VYRERR_NOT_IMPLEMENTED = -5,
    VYRERR_NOT_INITIALIZED = -6,
};

/// The user error callback: message text (not owned by the callback), the upper and the lower 32 bits
/// of the address of the report's two 64-bit parameters (valid only during the call; rebuild with
/// vyrErr_FormatMessage or vyrErr_ConvertIdToMessage), and the report's "last parameter". Errors and
/// warnings are told apart by the code's first letter.
typedef void (*VyrErrCbFunc)(const char* message, uint32_t param_upper, uint32_t param_lower,
                             void* last_param);

/// Reports `message` at `level` with the parameters p1, p2 (taken by up to two printf conversions of
/// the text when it is formatted) and the last parameter. Any thread; never fails. The monitor hook is
/// called first (without the error lock); the report is then counted; the user callback receives it
/// under the error lock unless it is a warning and warnings are suppressed. Reports made on the thread
/// that is inside the monitor hook are only counted.
void vyrErr_Notify(int32_t level, const char* message, uint64_t p1, uint64_t p2, void* last_param);

/// vyrErr_Notify with no parameters.
void vyrErr_Notify0(int32_t level, const char* message);
/// vyrErr_Notify with p1 only.
void vyrErr_Notify1(int32_t level, const char* message, uint64_t p1);
/// vyrErr_Notify with p1 and p2.
void vyrErr_Notify2(int32_t level, const char* message, uint64_t p1, uint64_t p2);

/// Turns a pointer (for a "%s" conversion) into a report parameter.
inline uint64_t vyrErr_PointerParam(const void* pointer) {
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pointer));
}

/// Reports the bare `code` completed with ":" and the standard text of `error_number` ("Unknown Error."
/// for a number outside 0..-6), for example "E2008091870:Invalid parameter.". Any thread.
void vyrErr_NotifyGeneric(int32_t level, const char* code, int32_t error_number);

/// Reports "E19032210B:Some kind of error. (detail has omitted.)" at error level.
void vyrErr_NotifyOmittedError();
/// Reports "W19032210B:Some kind of warning. (detail has omitted.)" at warning level.
void vyrErr_NotifyOmittedWarning();

/// Registers (or with null clears) the user callback. Replacing a different callback warns the old one
/// and then the new one (unless warnings are suppressed). Registering creates the error lock, clearing
/// destroys it. Must not run while other threads report: register before initialising the runtime,
/// clear after finalising it.
void vyrErr_SetCallback(VyrErrCbFunc callback);

/// 1 when a user callback is registered, else 0.
int32_t vyrErr_IsCallbackSet();

/// Sets (or clears) the monitor hook, which sees every report before the user callback. No lock, no
/// warning; the monitor sets it when it starts and clears it when it stops.
void vyrErr_SetMonitorHook(VyrErrCbFunc hook);
/// The monitor hook, or null.
VyrErrCbFunc vyrErr_GetMonitorHook();

/// Warning suppression: with flag 1, warning-level reports are counted (and seen by the monitor hook)
/// but do not reach the user callback.
void vyrErr_SuppressWarnings(int32_t flag);

/// Level 0: number of errors reported so far; level 1: number of warnings (both wrap at 2^32). Any other
/// level reports "E09012703B:Invalid parameter." and returns 0.
uint32_t vyrErr_GetNumErrors(int32_t level);
/// Level 0 clears the error count, level 1 the warning count; other levels report
/// "E09012704B:Invalid parameter.".
void vyrErr_ResetNumErrors(int32_t level);

/// Calls the user callback under the error lock (when both exist). Lets another error source of the
/// process feed the same callback.
void vyrErr_Dispatch(const char* message, uint32_t param_upper, uint32_t param_lower, void* last_param);
/// vyrErr_Dispatch as a callback pointer.
VyrErrCbFunc vyrErr_GetDispatchFunction();

/// Formats `message` with the report parameters behind (param_upper, param_lower) into `out` (at most
/// `out_size` bytes including the terminator; longer output is cut) and returns `out`. A text with three
/// or more "%" characters, or a null `out`/zero size, is returned as it stands and `out` is untouched.
/// "%s" conversions take their parameter as a text pointer (a null pointer prints "(null)"); any other
/// conversion takes it as a 32-bit value. Any thread; the parameters must still be alive.
const char* vyrErr_FormatMessage(const char* message, uint32_t param_upper, uint32_t param_lower, char* out,
                                 uint32_t out_size);

/// vyrErr_FormatMessage into a 512-byte buffer owned by the calling thread (valid until the thread's
/// next call). Returns that buffer, or the text itself when it is not formatted.
const char* vyrErr_ConvertIdToMessage(const char* message, uint32_t param_upper, uint32_t param_lower);

/// The detailed message of a code ("E2010062901", with or without ":" and text) from the built-in
/// table, else "<Can not find error message>". Never null.
const char* vyrErr_FindMessage(const char* code);

/// The standard text of an error number ("Unknown Error." for numbers without one). Never null.
const char* vyrErr_GetErrorText(int32_t error_number);

/// The base layer's version text "\nVYR Base(LE)/PCx64 Ver.2.55.22 Build:" + build date and time + "\n";
/// static storage, never null.
const char* vyrBase_GetVersionText();
