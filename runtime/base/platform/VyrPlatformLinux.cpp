#include <errno.h>
#include <linux/futex.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <climits>
#include <cstring>

#include "runtime/base/platform/VyrPlatform.h"

#if defined(__x86_64__) || defined(__i386__)
#include <xmmintrin.h>
#endif

int vyrPlatformMutex_Init(VyrPlatformMutex* mutex) {
    pthread_mutexattr_t attr;
    int rc = pthread_mutexattr_init(&attr);
    if (rc != 0) {
        return rc;
    }
    rc = pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    if (rc == 0) {
        rc = pthread_mutex_init(&mutex->mutex, &attr);
    }
    pthread_mutexattr_destroy(&attr);
    return rc;
}

int vyrPlatformMutex_Destroy(VyrPlatformMutex* mutex) {
    return pthread_mutex_destroy(&mutex->mutex);
}

void vyrPlatformMutex_Lock(VyrPlatformMutex* mutex) {
    pthread_mutex_lock(&mutex->mutex);
}

void vyrPlatformMutex_Unlock(VyrPlatformMutex* mutex) {
    pthread_mutex_unlock(&mutex->mutex);
}

uint32_t vyrPlatform_GetThreadId() {
    // The kernel id is cached per thread: the syscall is cheap but lock bookkeeping asks for it often.
    thread_local uint32_t tid = static_cast<uint32_t>(syscall(SYS_gettid));
    return tid;
}

int64_t vyrPlatform_GetMonotonicNanos() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

int vyrPlatform_FutexWait(int32_t* word, int32_t expected, int64_t timeout_ns) {
    timespec ts{};
    timespec* tsp = nullptr;
    if (timeout_ns >= 0) {
        ts.tv_sec = static_cast<time_t>(timeout_ns / 1000000000LL);
        ts.tv_nsec = static_cast<long>(timeout_ns % 1000000000LL);
        tsp = &ts;
    }
    // FUTEX_WAIT measures a relative time-out on CLOCK_MONOTONIC.
    long rc = syscall(SYS_futex, word, FUTEX_WAIT_PRIVATE, expected, tsp, nullptr, 0);
    if (rc == 0) {
        return 0;
    }
    switch (errno) {
        case EAGAIN:
        case EINTR:
            return 0;
        case ETIMEDOUT:
            return 1;
        default:
            return errno;
    }
}

void vyrPlatform_FutexWake(int32_t* word, int32_t count) {
    syscall(SYS_futex, word, FUTEX_WAKE_PRIVATE, count, nullptr, nullptr, 0);
}

int vyrPlatformThread_Start(pthread_t* out_thread, uint64_t stack_size, void* (*entry)(void*), void* arg) {
    pthread_attr_t attr;
    int rc = pthread_attr_init(&attr);
    if (rc != 0) {
        return rc;
    }
    if (stack_size != 0) {
        const uint64_t page = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
        uint64_t size = (stack_size + page - 1) / page * page;
        if (size < static_cast<uint64_t>(PTHREAD_STACK_MIN)) {
            size = PTHREAD_STACK_MIN;
        }
        rc = pthread_attr_setstacksize(&attr, static_cast<size_t>(size));
    }
    if (rc == 0) {
        rc = pthread_create(out_thread, &attr, entry, arg);
    }
    pthread_attr_destroy(&attr);
    return rc;
}

void vyrPlatformThread_Join(pthread_t thread) {
    pthread_join(thread, nullptr);
}

void vyrPlatformThread_SetCurrentName(const char* name) {
    if (name == nullptr) {
        return;
    }
    char buffer[16];
    size_t n = strnlen(name, 15);
    // Do not cut a UTF-8 sequence in half: step back over continuation bytes.
    if (name[n] != '\0') {
        while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) {
            --n;
        }
    }
    std::memcpy(buffer, name, n);
    buffer[n] = '\0';
    pthread_setname_np(pthread_self(), buffer);
}

namespace {

// Nice values for the runtime's priorities. The higher priorities are wishes: an unprivileged process
// cannot go below its nice value, so they fall back to the thread's current value.
bool niceForPriority(int32_t priority, int* out_nice) {
    switch (priority) {
        case 15:
            *out_nice = -10;
            return true;
        case 2:
            *out_nice = -5;
            return true;
        case 1:
            *out_nice = -2;
            return true;
        case 0:
            *out_nice = 0;
            return true;
        case -1:
            *out_nice = 2;
            return true;
        case -2:
            *out_nice = 5;
            return true;
        case -15:
            *out_nice = 19;
            return true;
        default:
            return false;
    }
}

}  // namespace

int vyrPlatformThread_SetPriority(uint32_t tid, int32_t priority) {
    int nice_value = 0;
    if (!niceForPriority(priority, &nice_value)) {
        return -1;
    }
    if (setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice_value) == 0) {
        return 0;
    }
    if (errno != EPERM && errno != EACCES) {
        return errno;
    }
    // Not allowed to lower the nice value this far: keep the lowest value the thread may have, which
    // is at least its current one.
    errno = 0;
    int current = getpriority(PRIO_PROCESS, static_cast<id_t>(tid));
    if (current == -1 && errno != 0) {
        return errno;
    }
    int fallback = nice_value > current ? nice_value : current;
    if (setpriority(PRIO_PROCESS, static_cast<id_t>(tid), fallback) == 0) {
        return 0;
    }
    return errno;
}

int32_t vyrPlatformThread_GetPriority(uint32_t tid) {
    errno = 0;
    const int nice_value = getpriority(PRIO_PROCESS, static_cast<id_t>(tid));
    if (nice_value == -1 && errno != 0) {
        return 0;
    }
    if (nice_value <= -10) {
        return 15;
    }
    if (nice_value <= -5) {
        return 2;
    }
    if (nice_value <= -2) {
        return 1;
    }
    if (nice_value < 2) {
        return 0;
    }
    if (nice_value < 5) {
        return -1;
    }
    if (nice_value < 19) {
        return -2;
    }
    return -15;
}

uint64_t vyrPlatform_GetProcessAffinityMask() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(getpid(), sizeof(set), &set) != 0) {
        return ~0ULL;
    }
    uint64_t mask = 0;
    for (int cpu = 0; cpu < 64; ++cpu) {
        if (CPU_ISSET(cpu, &set)) {
            mask |= 1ULL << cpu;
        }
    }
    return mask;
}

int vyrPlatformThread_SetAffinityMask(pthread_t thread, uint64_t mask) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu = 0; cpu < 64; ++cpu) {
        if ((mask >> cpu) & 1ULL) {
            CPU_SET(cpu, &set);
        }
    }
    return pthread_setaffinity_np(thread, sizeof(set), &set);
}

void vyrPlatform_SleepMicro(uint64_t microseconds) {
    if (microseconds == 0) {
        sched_yield();
        return;
    }
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(microseconds / 1000000ULL);
    ts.tv_nsec = static_cast<long>((microseconds % 1000000ULL) * 1000ULL);
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

void vyrPlatform_Yield() {
    sched_yield();
}

#if defined(__x86_64__) || defined(__i386__)

uint32_t vyrPlatformFpu_GetControl() {
    return _mm_getcsr();
}

void vyrPlatformFpu_SetControl(uint32_t control) {
    _mm_setcsr(control);
}

uint32_t vyrPlatformFpu_WithFlushToZero(uint32_t control) {
    // Denormals-are-zero (bit 6) exists from SSE3 on; asked once per process.
    static const bool has_sse3 = __builtin_cpu_supports("sse3");
    control |= 0x8000u;
    if (has_sse3) {
        control |= 0x0040u;
    }
    return control;
}

#elif defined(__aarch64__)

uint32_t vyrPlatformFpu_GetControl() {
    uint64_t fpcr;
    __asm__ volatile("mrs %0, fpcr" : "=r"(fpcr));
    return static_cast<uint32_t>(fpcr);
}

void vyrPlatformFpu_SetControl(uint32_t control) {
    uint64_t fpcr = control;
    __asm__ volatile("msr fpcr, %0" : : "r"(fpcr));
}

uint32_t vyrPlatformFpu_WithFlushToZero(uint32_t control) {
    return control | (1u << 24);  // FZ
}

#else

uint32_t vyrPlatformFpu_GetControl() {
    return 0;
}

void vyrPlatformFpu_SetControl(uint32_t) {}

uint32_t vyrPlatformFpu_WithFlushToZero(uint32_t control) {
    return control;
}

#endif
