// Error reporting of the Lurnex wave-file library (internal to runtime/lurnex).
//
// Every report of the library, its Dravel streams, its critical sections and its delegate goes
// through lurnexReport: one call of the application's Lurnex error callback with its user pointer,
// unless the error mode is -1. The callback and mode are process-wide and set up before handles
// are used (not locked).
#pragma once

#include <cstdint>

// Reports one complete message text ("E2006110132 : NULL pointer is passed.").
void lurnexReport(const char* text);

// Formats with printf rules (bounded to 1 KiB) and reports the result.
void lurnexReportf(const char* format, ...) __attribute__((format(printf, 1, 2)));
