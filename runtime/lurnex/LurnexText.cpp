#include "runtime/lurnex/LurnexText.h"

#include <cstring>

int vyrLurnex_FormatTextV(char* buffer, size_t size, const char* format, va_list args) {
    if (buffer == nullptr || size == 0 || format == nullptr)
        return -1;
    int n = std::vsnprintf(buffer, size, format, args);
    if (n < 0 || static_cast<size_t>(n) >= size)
        return -1;
    return n;
}

int vyrLurnex_FormatText(char* buffer, size_t size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int n = vyrLurnex_FormatTextV(buffer, size, format, args);
    va_end(args);
    return n;
}

int vyrLurnex_CopyTextN(char* dst, size_t size, const char* src, size_t count) {
    if (dst == nullptr || size == 0 || src == nullptr)
        return -1;
    size_t len = strnlen(src, count);
    bool cut = len >= size;
    if (cut)
        len = size - 1;
    std::memcpy(dst, src, len);
    dst[len] = '\0';
    return cut ? -1 : 0;
}

int vyrLurnex_CopyText(char* dst, size_t size, const char* src) {
    return vyrLurnex_CopyTextN(dst, size, src, static_cast<size_t>(-1));
}

int vyrLurnex_AppendTextN(char* dst, size_t size, const char* src, size_t count) {
    if (dst == nullptr || size == 0 || src == nullptr)
        return -1;
    size_t used = strnlen(dst, size);
    if (used >= size)
        return -1;
    return vyrLurnex_CopyTextN(dst + used, size - used, src, count);
}

int vyrLurnex_AppendText(char* dst, size_t size, const char* src) {
    return vyrLurnex_AppendTextN(dst, size, src, static_cast<size_t>(-1));
}

int vyrLurnex_ScanText(const char* text, const char* format, ...) {
    if (text == nullptr || format == nullptr)
        return -1;
    va_list args;
    va_start(args, format);
    int n = std::vsscanf(text, format, args);
    va_end(args);
    return n == EOF ? -1 : n;
}

FILE* vyrLurnex_OpenCFile(const char* path, const char* mode) {
    if (path == nullptr || mode == nullptr)
        return nullptr;
    return std::fopen(path, mode);
}
