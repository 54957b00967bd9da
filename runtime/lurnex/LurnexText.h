// Bounded text helpers of the Lurnex wave-file library. Pure functions; any thread.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>

// Formats into buffer (capacity size, always NUL-terminated when size > 0). Returns the number of
// characters written, or -1 when buffer is null, size is 0 or the text does not fit.
int vyrLurnex_FormatText(char* buffer, size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
int vyrLurnex_FormatTextV(char* buffer, size_t size, const char* format, va_list args);

// Copies / appends src into dst of capacity size, cutting the text to fit. 0, or -1 when the text
// was cut or an argument is null.
int vyrLurnex_CopyText(char* dst, size_t size, const char* src);
int vyrLurnex_AppendText(char* dst, size_t size, const char* src);
// As above, with at most count characters of src.
int vyrLurnex_CopyTextN(char* dst, size_t size, const char* src, size_t count);
int vyrLurnex_AppendTextN(char* dst, size_t size, const char* src, size_t count);

// sscanf over text; the number of fields assigned, or -1.
int vyrLurnex_ScanText(const char* text, const char* format, ...) __attribute__((format(scanf, 2, 3)));

// fopen; the stream (owned by the caller, closed with fclose) or null.
FILE* vyrLurnex_OpenCFile(const char* path, const char* mode);
