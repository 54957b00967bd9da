#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace Vyrco::Pelago {

// Calendar-time primitives of the platform, built on POSIX.
//
// These stand in for the Windows C runtime's 64-bit time functions:
//   _time64          -> PlatformTimeNow            (time)
//   _difftime64      -> PlatformTimeDifference     (difftime)
//   _localtime64_s   -> PlatformLocalTime          (localtime_r)
//   _mktime64        -> PlatformMakeTime           (mktime)
//   _wstat64         -> PlatformFileModifiedTime   (stat on the UTF-8 path itself; Linux paths are bytes,
//                                                   so no UTF-16 conversion is needed)
// time_t is 64 bits wide on the supported platform. All functions are thread-safe; the local-time ones
// read the process time zone (TZ).

/// The current calendar time in seconds since 1970-01-01 00:00:00 UTC.
int64_t PlatformTimeNow();
/// a - b in seconds.
double PlatformTimeDifference(int64_t a, int64_t b);
/// Breaks `seconds` down into local time. False when the value cannot be represented.
bool PlatformLocalTime(int64_t seconds, std::tm& local);
/// Converts a local-time breakdown back to calendar time, normalising out-of-range fields (month 12
/// becomes January of the next year) and updating `local`. Returns -1 when the time cannot be represented.
int64_t PlatformMakeTime(std::tm& local);
/// The last-modification time of the file at the UTF-8 path `path`. False when its status cannot be read.
bool PlatformFileModifiedTime(const std::string& path, int64_t& seconds);

}  // namespace Vyrco::Pelago
