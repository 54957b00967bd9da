#include "runtime/fs/VyrFsPath.h"

#include <atomic>
#include <cstring>

namespace {
std::atomic<int32_t> g_keepSlash{0};
}  // namespace

void vyrFsPath_SetKeepSlash(int32_t flag) {
    g_keepSlash.store(flag != 0 ? 1 : 0);
}
int32_t vyrFsPath_GetKeepSlash() {
    return g_keepSlash.load();
}

char* vyrFsPath_Copy(char* buffer, size_t size, const char* path) {
    if (buffer == nullptr || path == nullptr) {
        return nullptr;
    }
    const size_t length = std::strlen(path);
    if (size < length + 1) {
        return nullptr;
    }
    const bool keep = g_keepSlash.load() != 0;
    for (size_t i = 0; i <= length; ++i) {
        const char c = path[i];
        buffer[i] = (!keep && c == '\\') ? '/' : c;
    }
    return buffer;
}

char* vyrFsPath_Join(char* buffer, size_t size, const char* directory, const char* name) {
    if (buffer == nullptr || size == 0 || directory == nullptr || name == nullptr) {
        return nullptr;
    }
    buffer[0] = '\0';
    size_t used = 0;
    if (directory[0] != '\0') {
        if (vyrFsPath_Copy(buffer, size, directory) == nullptr) {
            buffer[0] = '\0';
            return nullptr;
        }
        used = std::strlen(buffer);
        // Only between a non-empty directory and the name: an empty directory must not turn a
        // relative name into an absolute one.
        if (!vyrFsPath_IsSeparator(buffer[used - 1]) && used + 2 <= size) {
            buffer[used++] = '/';
            buffer[used] = '\0';
        }
    }
    if (used > 0 && vyrFsPath_IsSeparator(buffer[used - 1])) {
        while (vyrFsPath_IsSeparator(*name)) {
            ++name;
        }
    }
    if (vyrFsPath_Copy(buffer + used, size - used, name) == nullptr) {
        buffer[0] = '\0';
        return nullptr;
    }
    return buffer;
}

void vyrFsPath_AppendSeparator(char* path, size_t size) {
    if (path == nullptr || path[0] == '\0') {
        return;
    }
    const size_t length = std::strlen(path);
    if (length + 1 >= size) {
        return;
    }
    char separator = '/';
    for (size_t i = 0; i < length; ++i) {
        if (vyrFsPath_IsSeparator(path[i])) {
            separator = path[i];
            break;
        }
    }
    if (path[length - 1] == separator) {
        return;
    }
    path[length] = separator;
    path[length + 1] = '\0';
}

int32_t vyrFsPath_Compare(const char* a, const char* b) {
    if (a == nullptr || b == nullptr) {
        return (a == nullptr ? 0 : 1) - (b == nullptr ? 0 : 1);
    }
    for (;; ++a, ++b) {
        unsigned char ca = static_cast<unsigned char>(*a);
        unsigned char cb = static_cast<unsigned char>(*b);
        if (ca == '\\') {
            ca = '/';
        }
        if (cb == '\\') {
            cb = '/';
        }
        if (ca != cb) {
            return static_cast<int32_t>(ca) - static_cast<int32_t>(cb);
        }
        if (ca == '\0') {
            return 0;
        }
    }
}

uint32_t vyrFsPath_CalculateHash(const char* path) {
    if (path == nullptr) {
        return 0;
    }
    uint32_t hash = 0;
    for (uint32_t position = 1; *path != '\0'; ++path, ++position) {
        if (vyrFsPath_IsSeparator(*path)) {
            continue;
        }
        hash += position * static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*path)));
    }
    return hash;
}

uint64_t vyrFsPath_ParseHex(const char* text, size_t length, int32_t* count) {
    uint64_t value = 0;
    int32_t digits = 0;
    if (text != nullptr) {
        for (size_t i = 0; i < length; ++i) {
            const char c = text[i];
            uint64_t digit;
            if (c >= '0' && c <= '9') {
                digit = static_cast<uint64_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                digit = static_cast<uint64_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                digit = static_cast<uint64_t>(c - 'A' + 10);
            } else {
                break;
            }
            value = (value << 4) | digit;
            ++digits;
        }
    }
    if (count != nullptr) {
        *count = digits;
    }
    return value;
}

int32_t vyrFsPath_FormatHex16(uint64_t value, char* buffer) {
    static const char kDigits[] = "0123456789ABCDEF";
    for (int i = 15; i >= 0; --i) {
        buffer[i] = kDigits[value & 0xF];
        value >>= 4;
    }
    return 16;
}
