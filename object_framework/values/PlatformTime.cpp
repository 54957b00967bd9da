#include "object_framework/values/PlatformTime.h"

#include <sys/stat.h>

namespace Vyrco::Pelago {

int64_t PlatformTimeNow() {
    return static_cast<int64_t>(std::time(nullptr));
}

double PlatformTimeDifference(int64_t a, int64_t b) {
    return std::difftime(static_cast<std::time_t>(a), static_cast<std::time_t>(b));
}

bool PlatformLocalTime(int64_t seconds, std::tm& local) {
    const std::time_t value = static_cast<std::time_t>(seconds);
    return localtime_r(&value, &local) != nullptr;
}

int64_t PlatformMakeTime(std::tm& local) {
    return static_cast<int64_t>(std::mktime(&local));
}

bool PlatformFileModifiedTime(const std::string& path, int64_t& seconds) {
    // A path with an embedded zero would silently name another file.
    if (path.find('\0') != std::string::npos) {
        return false;
    }
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return false;
    }
    seconds = static_cast<int64_t>(status.st_mtime);
    return true;
}

}  // namespace Vyrco::Pelago
