#include "runtime/lurnex/LurnexReport.h"

#include <cstdarg>
#include <cstdio>

#include "runtime/lurnex/Lurnex.h"

namespace {
void ignoreReport(void*, const char*) {}

LurnexErrorCallback g_callback = ignoreReport;
void* g_user = nullptr;
int32_t g_mode = 0;
}  // namespace

void lurnexReport(const char* text) {
    if (g_mode == -1)
        return;
    g_callback(g_user, text);
}

void lurnexReportf(const char* format, ...) {
    if (g_mode == -1)
        return;
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    g_callback(g_user, text);
}

void LURNEX_SetErrorCallback(LurnexErrorCallback callback, void* user) {
    g_user = user;
    g_callback = callback != nullptr ? callback : ignoreReport;
}

void LURNEX_ReportError(const char* text) {
    if (text != nullptr)
        lurnexReport(text);
}

void LURNEX_SetErrorMode(int32_t mode) {
    g_mode = mode;
}

int32_t LURNEX_GetErrorMode() {
    return g_mode;
}
