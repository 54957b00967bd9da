#include "runtime/base/VyrErr.h"

#include <atomic>
#include <cstdio>
#include <cstring>

#include "runtime/base/VyrBaseMessages.h"
#include "runtime/base/VyrCs.h"

namespace {

struct ErrorNumberText {
    int32_t number;
    const char* text;  // null ends the table
};

constexpr ErrorNumberText kErrorTexts[] = {
    {VYRERR_NO_ERROR, VYRMSG_TEXT_NO_ERROR},
    {VYRERR_SOME_ERROR, VYRMSG_TEXT_SOME_ERROR},
    {VYRERR_INVALID_PARAMETER, VYRMSG_TEXT_INVALID_PARAMETER},
    {VYRERR_MEMORY_ALLOCATION, VYRMSG_TEXT_MEMORY_ALLOCATION},
    {VYRERR_THREAD_UNSAFE_CALL, VYRMSG_TEXT_THREAD_UNSAFE_CALL},
    {VYRERR_NOT_IMPLEMENTED, VYRMSG_TEXT_NOT_IMPLEMENTED},
    {VYRERR_NOT_INITIALIZED, VYRMSG_TEXT_NOT_INITIALIZED},
    {0, nullptr},
};

#define VYR_BASE_VERSION_TEXT "\nVYR Base(LE)/PCx64 Ver.2.55.22 Build:" __DATE__ " " __TIME__ "\n"
constexpr char kVersionText[] = VYR_BASE_VERSION_TEXT;
static_assert(sizeof(VYRMSG_BASE_VERSION_PREFIX) < sizeof(kVersionText));

// The version text is published through a process-wide pointer by every report and registration, so
// that it can be found in a memory dump of a process that reported anything.
std::atomic<const char*> g_version_pointer{nullptr};

std::atomic<VyrErrCbFunc> g_user_callback{nullptr};
std::atomic<VyrErrCbFunc> g_monitor_hook{nullptr};
std::atomic<uint32_t> g_error_count{0};
std::atomic<uint32_t> g_warning_count{0};
std::atomic<int32_t> g_suppress_warnings{0};

// The error lock lives in static work memory and exists exactly while a user callback is registered.
alignas(8) unsigned char g_lock_work[VYRCS_WORK_SIZE];
std::atomic<VyrCsHn> g_lock{nullptr};

// Reports made on a thread that is inside the monitor hook reach neither callback (the monitor would
// otherwise recurse into itself). Only that thread is affected: other threads keep reporting normally.
thread_local int t_hook_depth = 0;

void storeVersionPointer() {
    g_version_pointer.store(kVersionText, std::memory_order_relaxed);
}

void splitAddress(const uint64_t* params, uint32_t* upper, uint32_t* lower) {
    const uint64_t address = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(params));
    *upper = static_cast<uint32_t>(address >> 32);
    *lower = static_cast<uint32_t>(address & 0xFFFFFFFFu);
}

// Appends `src` to out[*pos..size-1], cut to fit, keeping room for the terminator.
void appendCut(char* out, uint32_t size, uint32_t* pos, const char* src, size_t len) {
    if (*pos + 1 >= size) {
        return;
    }
    size_t room = size - 1 - *pos;
    size_t n = len < room ? len : room;
    std::memcpy(out + *pos, src, n);
    *pos += static_cast<uint32_t>(n);
    out[*pos] = '\0';
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
// Formats one conversion `spec` (a complete "%...X" of at most 31 bytes) with a report parameter.
// The parameter's type follows the conversion, so a text pointer is only read for "s" conversions and
// a 64-bit length modifier gets the full 64-bit value.
int formatOne(char* dst, size_t dst_size, const char* spec, char conversion, bool wide, uint64_t param) {
    switch (conversion) {
        case 's': {
            const char* text = reinterpret_cast<const char*>(static_cast<uintptr_t>(param));
            return std::snprintf(dst, dst_size, spec, text != nullptr ? text : "(null)");
        }
        case 'p':
            return std::snprintf(dst, dst_size, spec, reinterpret_cast<void*>(static_cast<uintptr_t>(param)));
        case 'd':
        case 'i':
            if (wide) {
                return std::snprintf(dst, dst_size, spec, static_cast<long long>(param));
            }
            return std::snprintf(dst, dst_size, spec, static_cast<int>(static_cast<int32_t>(param)));
        case 'u':
        case 'x':
        case 'X':
        case 'o':
            if (wide) {
                return std::snprintf(dst, dst_size, spec, static_cast<unsigned long long>(param));
            }
            return std::snprintf(dst, dst_size, spec, static_cast<unsigned>(static_cast<uint32_t>(param)));
        case 'c':
            return std::snprintf(dst, dst_size, spec, static_cast<int>(static_cast<uint8_t>(param)));
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            return std::snprintf(dst, dst_size, spec, static_cast<double>(static_cast<int32_t>(param)));
        default:
            return -1;
    }
}
#pragma GCC diagnostic pop

// Builds the conversion spec of one "%..." into `spec` with the length modifier normalised for the
// argument formatOne passes. Returns the number of bytes of `text` consumed, or 0 when the directive is not
// one that takes a parameter (it is then copied literally).
size_t parseConversion(const char* text, char* spec, size_t spec_size, char* out_conversion, bool* out_wide) {
    size_t i = 1;  // past '%'
    size_t s = 0;
    spec[s++] = '%';
    auto copy = [&](char c) {
        if (s + 4 < spec_size) {
            spec[s++] = c;
        }
    };
    while (text[i] != '\0' && std::strchr("-+ #0", text[i]) != nullptr) {
        copy(text[i++]);
    }
    while (text[i] >= '0' && text[i] <= '9') {
        copy(text[i++]);
    }
    if (text[i] == '.') {
        copy(text[i++]);
        while (text[i] >= '0' && text[i] <= '9') {
            copy(text[i++]);
        }
    }
    bool wide = false;
    while (text[i] != '\0' && std::strchr("hlLqjzt", text[i]) != nullptr) {
        if (text[i] != 'h') {
            wide = true;
        }
        ++i;
    }
    const char conversion = text[i];
    if (conversion == '\0' || std::strchr("diuxXocspfFeEgGaA", conversion) == nullptr) {
        return 0;
    }
    const bool is_integer = std::strchr("diuxXo", conversion) != nullptr;
    if (is_integer && wide) {
        spec[s++] = 'l';
        spec[s++] = 'l';
    }
    spec[s++] = conversion;
    spec[s] = '\0';
    *out_conversion = conversion;
    *out_wide = wide;
    return i + 1;
}

}  // namespace

void vyrErr_Dispatch(const char* message, uint32_t param_upper, uint32_t param_lower, void* last_param) {
    VyrErrCbFunc callback = g_user_callback.load();
    VyrCsHn lock = g_lock.load();
    if (callback == nullptr || lock == nullptr) {
        return;
    }
    vyrCs_Enter(lock);
    callback(message, param_upper, param_lower, last_param);
    vyrCs_Leave(lock);
}

VyrErrCbFunc vyrErr_GetDispatchFunction() {
    return &vyrErr_Dispatch;
}

void vyrErr_Notify(int32_t level, const char* message, uint64_t p1, uint64_t p2, void* last_param) {
    storeVersionPointer();
    if (message == nullptr) {
        message = "";
    }
    uint64_t params[2] = {p1, p2};
    uint32_t upper = 0;
    uint32_t lower = 0;
    splitAddress(params, &upper, &lower);

    VyrErrCbFunc hook = g_monitor_hook.load();
    if (hook != nullptr && t_hook_depth == 0) {
        ++t_hook_depth;
        hook(message, upper, lower, last_param);
        --t_hook_depth;
    }

    if (level == VYRERR_LEVEL_WARNING) {
        g_warning_count.fetch_add(1);
    } else {
        g_error_count.fetch_add(1);
    }

    if (t_hook_depth != 0) {
        return;
    }
    if (g_suppress_warnings.load() == 1 && level == VYRERR_LEVEL_WARNING) {
        return;
    }
    vyrErr_Dispatch(message, upper, lower, last_param);
}

void vyrErr_Notify0(int32_t level, const char* message) {
    vyrErr_Notify(level, message, 0, 0, nullptr);
}

void vyrErr_Notify1(int32_t level, const char* message, uint64_t p1) {
    vyrErr_Notify(level, message, p1, 0, nullptr);
}

void vyrErr_Notify2(int32_t level, const char* message, uint64_t p1, uint64_t p2) {
    vyrErr_Notify(level, message, p1, p2, nullptr);
}

const char* vyrErr_GetErrorText(int32_t error_number) {
    for (const ErrorNumberText* entry = kErrorTexts; entry->text != nullptr; ++entry) {
        if (entry->number == error_number) {
            return entry->text;
        }
    }
    return VYRMSG_ERR_UNKNOWN_ERROR;
}

void vyrErr_NotifyGeneric(int32_t level, const char* code, int32_t error_number) {
    char composed[256];
    composed[0] = '\0';
    uint32_t pos = 0;
    if (code != nullptr) {
        appendCut(composed, sizeof(composed), &pos, code, std::strlen(code));
    }
    appendCut(composed, sizeof(composed), &pos, ":", 1);
    const char* text = vyrErr_GetErrorText(error_number);
    appendCut(composed, sizeof(composed), &pos, text, std::strlen(text));
    vyrErr_Notify(level, composed, 0, 0, nullptr);
}

void vyrErr_NotifyOmittedError() {
    vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_ERR_OMITTED_ERROR);
}

void vyrErr_NotifyOmittedWarning() {
    vyrErr_Notify0(VYRERR_LEVEL_WARNING, VYRMSG_ERR_OMITTED_WARNING);
}

void vyrErr_SetCallback(VyrErrCbFunc callback) {
    storeVersionPointer();
    VyrErrCbFunc old = g_user_callback.load();
    if (callback != nullptr && old != nullptr && old != callback && g_suppress_warnings.load() == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_WARNING, VYRMSG_ERR_CALLBACK_OVERWRITTEN);
        g_user_callback.store(callback);
        vyrErr_Notify0(VYRERR_LEVEL_WARNING, VYRMSG_ERR_CALLBACK_OVERWRITES);
    } else {
        g_user_callback.store(callback);
    }
    VyrCsHn lock = g_lock.load();
    if (callback != nullptr && lock == nullptr) {
        g_lock.store(vyrCs_Create(g_lock_work, sizeof(g_lock_work)));
    } else if (callback == nullptr && lock != nullptr) {
        g_lock.store(nullptr);
        vyrCs_Destroy(lock);
    }
}

int32_t vyrErr_IsCallbackSet() {
    return g_user_callback.load() != nullptr ? 1 : 0;
}

void vyrErr_SetMonitorHook(VyrErrCbFunc hook) {
    g_monitor_hook.store(hook);
}

VyrErrCbFunc vyrErr_GetMonitorHook() {
    return g_monitor_hook.load();
}

void vyrErr_SuppressWarnings(int32_t flag) {
    g_suppress_warnings.store(flag);
}

uint32_t vyrErr_GetNumErrors(int32_t level) {
    if (level == VYRERR_LEVEL_ERROR) {
        return g_error_count.load();
    }
    if (level == VYRERR_LEVEL_WARNING) {
        return g_warning_count.load();
    }
    vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_ERR_GET_NUM_LEVEL, VYRERR_INVALID_PARAMETER);
    return 0;
}

void vyrErr_ResetNumErrors(int32_t level) {
    if (level == VYRERR_LEVEL_ERROR) {
        g_error_count.store(0);
    } else if (level == VYRERR_LEVEL_WARNING) {
        g_warning_count.store(0);
    } else {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_ERR_RESET_NUM_LEVEL, VYRERR_INVALID_PARAMETER);
    }
}

const char* vyrErr_FormatMessage(const char* message, uint32_t param_upper, uint32_t param_lower, char* out,
                                 uint32_t out_size) {
    if (message == nullptr) {
        return "";
    }
    int percent_count = 0;
    for (const char* c = message; *c != '\0' && percent_count < 3; ++c) {
        if (*c == '%') {
            ++percent_count;
        }
    }
    if (percent_count >= 3 || out == nullptr || out_size == 0) {
        return message;
    }
    const uint64_t address = (static_cast<uint64_t>(param_upper) << 32) | param_lower;
    const uint64_t* params = reinterpret_cast<const uint64_t*>(static_cast<uintptr_t>(address));
    int next_param = 0;

    uint32_t pos = 0;
    out[0] = '\0';
    const char* c = message;
    while (*c != '\0' && pos + 1 < out_size) {
        if (*c != '%') {
            const char* run_end = std::strchr(c, '%');
            size_t len = run_end != nullptr ? static_cast<size_t>(run_end - c) : std::strlen(c);
            appendCut(out, out_size, &pos, c, len);
            c += len;
            continue;
        }
        if (c[1] == '%') {
            appendCut(out, out_size, &pos, "%", 1);
            c += 2;
            continue;
        }
        char spec[32];
        char conversion = 0;
        bool wide = false;
        size_t consumed = parseConversion(c, spec, sizeof(spec), &conversion, &wide);
        if (consumed == 0 || next_param >= 2 || params == nullptr) {
            appendCut(out, out_size, &pos, c, 1);
            ++c;
            continue;
        }
        char piece[512];
        int n = formatOne(piece, sizeof(piece), spec, conversion, wide, params[next_param++]);
        if (n > 0) {
            size_t len = static_cast<size_t>(n) < sizeof(piece) ? static_cast<size_t>(n) : sizeof(piece) - 1;
            appendCut(out, out_size, &pos, piece, len);
        }
        c += consumed;
    }
    return out;
}

const char* vyrErr_ConvertIdToMessage(const char* message, uint32_t param_upper, uint32_t param_lower) {
    thread_local char buffer[512];
    return vyrErr_FormatMessage(message, param_upper, param_lower, buffer, sizeof(buffer));
}

namespace {

// Detailed explanations of the base layer's codes: groups of codes, an empty entry, the message, an
// empty entry.
const char* const kMessageTable[] = {
    "E2010062901",
    "",
    "A critical section was left more often than it was entered. Check that every "
    "vyrCs_Leave has a matching vyrCs_Enter on the same thread.",
    "",
    "E2010062902",
    "",
    "A critical section was destroyed while a thread was still inside it. Leave the "
    "section before destroying it.",
    "",
    "E20231204154",
    "E09030326B",
    "E2023120492",
    "",
    "The platform could not create a lock. The process "
    "may be out of resources.",
    "",
    "E20231204207",
    "",
    "The platform could not start a thread. The process may have reached its thread "
    "or memory limit.",
    "",
    "E2008070324",
    "",
    "The platform could not create an event object.",
    "",
    "E2009081901",
    "E20231204227",
    "E2009072320",
    "E2009072322",
    "",
    "No memory allocator is registered. "
    "Register the allocate and free functions before initialising the library, or pass a work area.",
    "",
    "E2009072402",
    "E2009072404",
    "",
    "The allocator functions cannot be changed while memory allocated "
    "through them is still in use. Free everything (finalise the library) first.",
    "",
    "E2010052660",
    "",
    "An allocation larger than 2 GiB was requested.",
    "",
    "E2010021001",
    "E2010021002",
    "",
    "The server manager was initialised again with another thread "
    "model or drive type. All libraries must agree on how the server runs.",
    "",
    "E2008071801",
    "",
    "A handle pool was destroyed while handles were still in use. Destroy every handle "
    "first.",
    "",
    "E2008081920",
    "",
    "A handle was freed twice.",
    "",
    nullptr,
};

bool codeMatches(const char* entry, const char* code) {
    // A code given with its text ("E2010062901:Mismatch ...") matches the bare code of the table.
    size_t n = std::strlen(entry);
    return std::strncmp(entry, code, n) == 0 && (code[n] == '\0' || code[n] == ':');
}

}  // namespace

const char* vyrErr_FindMessage(const char* code) {
    if (code == nullptr) {
        return VYRMSG_ERR_MESSAGE_NOT_FOUND;
    }
    const char* const* entry = kMessageTable;
    while (*entry != nullptr) {
        bool matched = false;
        for (; *entry != nullptr && (*entry)[0] != '\0'; ++entry) {
            if (codeMatches(*entry, code)) {
                matched = true;
            }
        }
        if (*entry == nullptr) {
            break;
        }
        ++entry;  // the empty entry after the codes
        const char* message = *entry;
        if (message == nullptr) {
            break;
        }
        if (matched) {
            return message[0] != '\0' ? message : VYRMSG_ERR_MESSAGE_NOT_FOUND;
        }
        ++entry;  // the message
        if (*entry != nullptr) {
            ++entry;  // the empty entry after the message
        }
    }
    return VYRMSG_ERR_MESSAGE_NOT_FOUND;
}

const char* vyrBase_GetVersionText() {
    storeVersionPointer();
    return kVersionText;
}
