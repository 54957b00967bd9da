// Path helpers of the file system: copying, joining, comparing and hashing file paths.
//
// Paths are UTF-8 with "/" as the native separator. "\\" written by tools on other systems is
// accepted everywhere as a separator too. UTF-8 never uses a byte below 0x80 inside a multi-byte
// character, so a "/" or "\\" byte is always a separator, whatever came before it.
#pragma once

#include <cstddef>
#include <cstdint>

/// Copies `path` with its terminator into `buffer` of `size` bytes. Unless keep-slash is on, every
/// "\\" becomes the native "/". Returns `buffer`, or null (buffer untouched) for null arguments or
/// a buffer that cannot hold the path and its terminator. Any thread.
char* vyrFsPath_Copy(char* buffer, size_t size, const char* path);

/// Writes `directory` + separator + `name` into `buffer` (as `vyrFsPath_Copy` does). The separator
/// is added only when the directory is non-empty and does not end in one; leading separators of
/// `name` are skipped when the buffer ends in one. Returns `buffer`, or null when an argument is
/// null or the result does not fit (the buffer then holds an empty string). Any thread.
char* vyrFsPath_Join(char* buffer, size_t size, const char* directory, const char* name);

/// Appends the path's own separator (the first "/" or "\\" it uses, else "/") unless the path is
/// empty or already ends in it, and only when it fits in `size` bytes. Any thread.
void vyrFsPath_AppendSeparator(char* path, size_t size);

/// Compares two paths byte by byte with "/" and "\\" equal. Returns the difference of the first
/// unequal bytes (taken unsigned), 0 when equal. Null sorts before any text. Any thread.
int32_t vyrFsPath_Compare(const char* a, const char* b);

/// Keep-slash switch: 1 keeps every byte of a copied path unchanged, 0 (default) turns "\\" into
/// "/". Process-wide; set it before the file system is used.
void vyrFsPath_SetKeepSlash(int32_t flag);
int32_t vyrFsPath_GetKeepSlash();

/// 32-bit hash of a path: sum of (position from 1) x (byte as a signed char), separators as 0.
/// Null gives 0. Any thread.
uint32_t vyrFsPath_CalculateHash(const char* path);

/// Reads up to `length` hexadecimal digits from the start of `text` into a 64-bit value, stopping
/// at the first other byte (or a terminator). `count` (may be null) receives the digits read.
uint64_t vyrFsPath_ParseHex(const char* text, size_t length, int32_t* count);

/// Writes `value` as 16 upper-case hexadecimal digits (no terminator) into `buffer`. Returns 16.
int32_t vyrFsPath_FormatHex16(uint64_t value, char* buffer);

/// True for "/" and "\\".
inline bool vyrFsPath_IsSeparator(char c) {
    return c == '/' || c == '\\';
}
