// Internal: the small threading layer of the file system's devices, on pthreads and the C++
// standard library (standing in for Windows events, threads and sleeps).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace vyrfs {

/// Event that stays signalled until a wait consumes it, so a signal given before the wait is not
/// lost.
class AutoEvent {
public:
    void signal();
    /// Waits without time-out, then resets.
    void wait();
    /// Waits up to `milliseconds`; true when signalled (and reset).
    bool waitFor(int64_t milliseconds);

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool signalled_ = false;
};

/// Sleeps the calling thread.
void sleepMilliseconds(int64_t milliseconds);
/// Monotonic milliseconds (CLOCK_MONOTONIC).
int64_t nowMilliseconds();
/// Names the calling thread (cut to the 15 bytes Linux keeps).
void nameCurrentThread(const char* name);

/// Thread priorities of the runtime (Windows numbering): an unprivileged Linux process cannot
/// raise its threads, so they are recorded and reported, not applied.
enum : int32_t {
    kPriorityLowest = -2,
    kPriorityBelowNormal = -1,
    kPriorityNormal = 0,
    kPriorityAboveNormal = 1,
    kPriorityHighest = 2,
};

}  // namespace vyrfs
