#include "runtime/fs/VyrFsSync.h"

#include <time.h>

#include "runtime/base/VyrThread.h"

namespace vyrfs {

void sleepMilliseconds(int64_t milliseconds) {
    vyrThread_Sleep(static_cast<uint32_t>(milliseconds < 0 ? 0 : milliseconds));
}

int64_t nowMilliseconds() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

}  // namespace vyrfs
