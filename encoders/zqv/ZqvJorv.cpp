#include "encoders/zqv/ZqvJorv.h"

#include "runtime/lurnex/Lurnex.h"
#include "runtime/lurnex/VyrCrs.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <type_traits>

namespace {

const uint8_t kInterfaceId[16] = {0x4A, 0x4F, 0x52, 0x56, 0x52, 0x42, 0x46, 0x01,
                                  0x5A, 0x51, 0x56, 0x45, 0x4E, 0x43, 0x00, 0x01};

JORVRBF g_pool[JORV_POOL_SIZE];
int32_t g_users = 0;

alignas(8) uint8_t g_lock_work[VYRCRS_WORK_SIZE];
VYRCRS g_lock = nullptr;
int32_t g_lock_users = 0;

char g_report_buffer[256];

void JORV_CreateLock() {
    if (g_lock_users++ == 0) {
        g_lock = VYRCRS_Create(g_lock_work, sizeof g_lock_work);
        if (g_lock == nullptr) {
            JORV_ReportError("E2006101804 : Failed to create critical section.");
        }
    }
}

void JORV_DestroyLock() {
    if (g_lock_users > 0 && --g_lock_users == 0 && g_lock != nullptr) {
        VYRCRS_Destroy(g_lock);
        g_lock = nullptr;
    }
}

// A missing lock means the module is used before JORV_Initialize or after the last JORV_Finalize.
bool JORV_Lock() {
    if (g_lock == nullptr || VYRCRS_Enter(g_lock) != 0) {
        JORV_ReportError("E2006022403 : The function has been executed before initialization (or after "
                         "finalization).");
        return false;
    }
    return true;
}

void JORV_Unlock() {
    if (g_lock == nullptr || VYRCRS_Leave(g_lock) != 0) {
        JORV_ReportError("E2006022404 : The function has been executed before initialization (or after "
                         "finalization).");
    }
}

void reportCode(const char* code, const char* text) {
    char message[64];
    std::snprintf(message, sizeof message, "%s : %s", code, text);
    JORV_ReportError(message);
}

void defaultErrorHandler(void*, int32_t code) {
    switch (code) {
    case JORV_ERROR_PARAMETER:
        JORV_ReportError("JORVRBF Parameter Error");
        break;
    case JORV_ERROR_INTERNAL:
        JORV_ReportError("JORVRBF Internal Error");
        break;
    case JORV_ERROR_FATAL:
        JORV_ReportError("JORVRBF Fatal Error");
        break;
    default:
        JORV_ReportError("JORVRBF Error");
        break;
    }
}

// The codes an operation reports for a null record, a record not in use and a ring of size 0.
struct CheckCodes {
    const char* null_record;
    const char* not_in_use;
    const char* zero_size;
};

bool checkRecord(JorvRbfHn rb, const CheckCodes& codes) {
    if (rb == nullptr) {
        reportCode(codes.null_record, "NULL pointer is passed.");
        return false;
    }
    if (rb->in_use != 1) {
        reportCode(codes.not_in_use, "Specified handle is invalid.");
        return false;
    }
    if (codes.zero_size != nullptr && rb->size == 0) {
        reportCode(codes.zero_size, "Illegal buffer size.");
        return false;
    }
    return true;
}

// Runs an operation body under the module lock when the record asks for it.
template <typename Body>
auto locked(JorvRbfHn rb, Body body) -> decltype(body()) {
    const bool lock = rb->locked_operations == 1;
    if (lock && !JORV_Lock()) {
        return decltype(body())();
    }
    if constexpr (std::is_void_v<decltype(body())>) {
        body();
        if (lock) {
            JORV_Unlock();
        }
    } else {
        auto result = body();
        if (lock) {
            JORV_Unlock();
        }
        return result;
    }
}

void raise(JorvRbfHn rb, int32_t code) {
    rb->error_handler(rb->error_handler_object, code);
}

// The count and position of line 0 or 1; null for another line.
int32_t* lineCount(JorvRbfHn rb, int32_t line) {
    return line == JORV_LINE_FREE ? &rb->free_count : line == JORV_LINE_DATA ? &rb->data_count : nullptr;
}

int32_t* linePosition(JorvRbfHn rb, int32_t line) {
    return line == JORV_LINE_FREE ? &rb->free_position : &rb->data_position;
}

int32_t availableOn(JorvRbfHn rb, int32_t line, int32_t bytes) {
    const int32_t count = *lineCount(rb, line);
    const int32_t to_end = rb->size + rb->extra - *linePosition(rb, line);
    return std::max(0, std::min({count, to_end, bytes}));
}

// The checks of a call that gives a chunk back to a line: a usable record, line 0 or 1 (else the chunk
// is cleared and the error handler called) and a chunk with bytes.
bool chunkCallValid(JorvRbfHn rb, const CheckCodes& codes, int32_t line, JorvChunk* chunk) {
    if (!checkRecord(rb, codes) || chunk == nullptr) {
        return false;
    }
    if (lineCount(rb, line) == nullptr) {
        *chunk = {nullptr, 0};
        raise(rb, JORV_ERROR_PARAMETER);
        return false;
    }
    return chunk->size > 0 && chunk->data != nullptr;
}

const JorvRbfOperations kOperations = {
    JORVRBF_Release,    JORVRBF_GetInterfaceId, JORVRBF_Clear,
    JORVRBF_TakeChunk,  JORVRBF_ReturnChunk,    JORVRBF_AddChunk,
    JORVRBF_GetLineSize, JORVRBF_CanTakeChunk,  JORVRBF_SetErrorHandler,
};

}  // namespace

void JORV_ReportError(const char* text) {
    std::snprintf(g_report_buffer, sizeof g_report_buffer, "%s", text != nullptr ? text : "");
    LURNEX_ReportError(g_report_buffer);
}

void JORV_Initialize() {
    JORV_CreateLock();
    if (JORV_Lock()) {
        if (g_users++ == 0) {
            std::memset(g_pool, 0, sizeof g_pool);
        }
        JORV_Unlock();
    }
}

void JORV_Finalize() {
    if (JORV_Lock()) {
        if (g_users > 0 && --g_users == 0) {
            std::memset(g_pool, 0, sizeof g_pool);
        }
        JORV_Unlock();
    }
    JORV_DestroyLock();
}

JorvRbfHn JORVRBF_Create(void* buffer, int32_t size, int32_t extra) {
    if (!JORV_Lock()) {
        return nullptr;
    }
    JorvRbfHn rb = nullptr;
    for (auto& record : g_pool) {
        if (record.in_use == 0) {
            rb = &record;
            break;
        }
    }
    if (rb != nullptr) {
        *rb = {};
        rb->ops = &kOperations;
        rb->in_use = 1;
        rb->interface_id = kInterfaceId;
        rb->buffer = static_cast<uint8_t*>(buffer);
        rb->size = size;
        rb->extra = extra;
        rb->free_count = size;
        rb->locked_operations = 1;
        rb->error_handler = defaultErrorHandler;
        rb->error_handler_object = rb;
    }
    JORV_Unlock();
    return rb;
}

void JORVRBF_Release(JorvRbfHn rb) {
    if (!checkRecord(rb, {"E2004090201", "E2004090202", nullptr}) || !JORV_Lock()) {
        return;
    }
    *rb = {};
    JORV_Unlock();
}

const uint8_t* JORVRBF_GetInterfaceId(JorvRbfHn rb) {
    if (!checkRecord(rb, {"E2004090203", "E2004090204", nullptr})) {
        return nullptr;
    }
    return rb->interface_id;
}

void JORVRBF_SetErrorHandler(JorvRbfHn rb, JorvErrorHandler handler, void* object) {
    if (rb == nullptr) {
        return;
    }
    if (rb->in_use != 1) {
        reportCode("E2004090206", "Specified handle is invalid.");
        return;
    }
    locked(rb, [&] {
        rb->error_handler = handler != nullptr ? handler : defaultErrorHandler;
        rb->error_handler_object = object;
    });
}

void JORVRBF_Clear(JorvRbfHn rb) {
    if (!checkRecord(rb, {"E2004090207", "E2004090208", nullptr})) {
        return;
    }
    locked(rb, [&] {
        rb->data_count = 0;
        rb->free_count = rb->size;
        rb->free_position = 0;
        rb->data_position = 0;
    });
}

int32_t JORVRBF_GetLineSize(JorvRbfHn rb, int32_t line) {
    if (!checkRecord(rb, {"E2004090209", "E2004090210", nullptr})) {
        return 0;
    }
    const int32_t* count = lineCount(rb, line);
    if (count == nullptr) {
        raise(rb, JORV_ERROR_PARAMETER);
        return 0;
    }
    return locked(rb, [&] { return *count; });
}

int32_t JORVRBF_TakeChunk(JorvRbfHn rb, int32_t line, int32_t bytes, JorvChunk* out_chunk) {
    JorvChunk ignored{};
    JorvChunk& chunk = out_chunk != nullptr ? *out_chunk : ignored;
    chunk = {nullptr, 0};
    if (!checkRecord(rb, {"E2004090211", "E2004090212", "E2004090219"})) {
        return 0;
    }
    if (lineCount(rb, line) == nullptr) {
        raise(rb, JORV_ERROR_PARAMETER);
        return 0;
    }
    return locked(rb, [&] {
        const int32_t length = availableOn(rb, line, bytes);
        int32_t& position = *linePosition(rb, line);
        chunk = {rb->buffer + position, length};
        position = (position + length) % rb->size;
        *lineCount(rb, line) -= length;
        return length;
    });
}

void JORVRBF_ReturnChunk(JorvRbfHn rb, int32_t line, JorvChunk* chunk) {
    if (!chunkCallValid(rb, {"E2004090215", "E2004090216", "E2004090220"}, line, chunk)) {
        return;
    }
    const bool restored = locked(rb, [&] {
        int32_t& position = *linePosition(rb, line);
        const int32_t back = ((position - chunk->size) % rb->size + rb->size) % rb->size;
        if (back != static_cast<int32_t>((chunk->data - rb->buffer) % rb->size)) {
            return false;
        }
        position = back;
        *lineCount(rb, line) += chunk->size;
        return true;
    });
    if (!restored) {
        raise(rb, JORV_ERROR_PARAMETER);
    }
}

void JORVRBF_AddChunk(JorvRbfHn rb, int32_t line, JorvChunk* chunk) {
    if (!chunkCallValid(rb, {"E2004090213", "E2004090214", nullptr}, line, chunk)) {
        return;
    }
    locked(rb, [&] {
        if (line == JORV_LINE_DATA) {
            const int64_t off = chunk->data - rb->buffer;
            const int64_t end = off + chunk->size;
            if (off < rb->extra) {
                // Bytes at the ring's start are repeated in the mirror behind its end.
                std::memmove(rb->buffer + rb->size + off, chunk->data,
                             static_cast<size_t>(std::min<int64_t>(chunk->size, rb->extra - off)));
            }
            if (end > rb->size) {
                // Bytes written into the mirror belong at the ring's start.
                const int64_t from = std::max<int64_t>(off, rb->size);
                std::memmove(rb->buffer + (from - rb->size), rb->buffer + from,
                             static_cast<size_t>(end - from));
            }
            rb->data_count += chunk->size;
        } else {
            rb->free_count += chunk->size;
        }
    });
}

bool JORVRBF_CanTakeChunk(JorvRbfHn rb, int32_t line, int32_t bytes, int32_t* out_available) {
    int32_t ignored = 0;
    int32_t& available = out_available != nullptr ? *out_available : ignored;
    available = 0;
    if (!checkRecord(rb, {"E2004090217", "E2004090218", nullptr})) {
        return false;
    }
    if (lineCount(rb, line) == nullptr) {
        raise(rb, JORV_ERROR_PARAMETER);
        return false;
    }
    available = locked(rb, [&] { return availableOn(rb, line, bytes); });
    return available == bytes;
}

void JORV_SplitChunk(const JorvChunk* chunk, int32_t bytes, JorvChunk* out_first, JorvChunk* out_rest) {
    JorvChunk first{}, rest{};
    if (chunk != nullptr) {
        const int32_t n = std::max(0, std::min(chunk->size, bytes));
        first = {chunk->data, n};
        if (chunk->size > n) {
            rest = {chunk->data + n, chunk->size - n};
        }
    }
    if (out_first != nullptr) {
        *out_first = first;
    }
    if (out_rest != nullptr) {
        *out_rest = rest;
    }
}
