#include "object_framework/values/PlatformUuid.h"

#include <pthread.h>
#include <sys/random.h>
#include <uuid/uuid.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace Vyrco::Pelago {

namespace {

// Fresh ids come from a generator per thread (xoshiro256**), seeded once from
// the system (getrandom) and drawn in user space: libuuid's generator makes
// system calls and reseeds on every id, which dominated project loading. A
// forked child reseeds, so parent and child never draw the same ids.
std::atomic<unsigned> forkGeneration{0};

void CountFork() {
    forkGeneration.fetch_add(1, std::memory_order_relaxed);
}

class IdGenerator {
public:
    void Fill(uint8_t (&bytes)[16]) {
        const unsigned generation = forkGeneration.load(std::memory_order_relaxed);
        if (!seeded_ || generation != generation_) {
            Seed();
            generation_ = generation;
        }
        const uint64_t a = Next();
        const uint64_t b = Next();
        std::memcpy(bytes, &a, 8);
        std::memcpy(bytes + 8, &b, 8);
    }

private:
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    uint64_t Next() {
        const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return result;
    }

    void Seed() {
        static std::once_flag registered;
        std::call_once(registered, [] { pthread_atfork(nullptr, nullptr, CountFork); });
        auto* out = reinterpret_cast<unsigned char*>(s_);
        size_t filled = 0;
        while (filled < sizeof s_) {
            const ssize_t n = ::getrandom(out + filled, sizeof s_ - filled, 0);
            if (n > 0) {
                filled += static_cast<size_t>(n);
            } else if (n < 0 && errno != EINTR) {
                // No system randomness at all: ids could repeat, which must not pass silently.
                std::abort();
            }
        }
        if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0)
            s_[0] = 1;  // the one state the generator cannot leave
        seeded_ = true;
    }

    uint64_t s_[4] = {};
    unsigned generation_ = 0;
    bool seeded_ = false;
};

// Record order (little-endian numbers) <-> text order (big-endian numbers). The swap is its own inverse.
void SwapRecordOrder(const uint8_t (&from)[16], uint8_t (&to)[16]) {
    const uint8_t copy[16] = {from[3], from[2], from[1],  from[0],  from[5],  from[4],  from[7],  from[6],
                              from[8], from[9], from[10], from[11], from[12], from[13], from[14], from[15]};
    std::memcpy(to, copy, sizeof copy);
}

}  // namespace

void PlatformUuidCreate(uint8_t (&record)[16]) {
    thread_local IdGenerator generator;
    uint8_t bytes[16];
    generator.Fill(bytes);
    // Version 4 (random) and the RFC 4122 variant, in text order.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    SwapRecordOrder(bytes, record);
}

void PlatformUuidCreateNil(uint8_t (&record)[16]) {
    std::memset(record, 0, sizeof record);
}

int PlatformUuidCompare(const uint8_t (&a)[16], const uint8_t (&b)[16]) {
    // In text order the numeric ordering of the fields is a plain byte-wise comparison.
    uint8_t ta[16];
    uint8_t tb[16];
    SwapRecordOrder(a, ta);
    SwapRecordOrder(b, tb);
    const int result = std::memcmp(ta, tb, sizeof ta);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

int PlatformUuidToString(const uint8_t (&record)[16], std::string& text) {
    uuid_t bytes;
    SwapRecordOrder(record, bytes);
    char buffer[37];
    uuid_unparse_lower(bytes, buffer);
    text.assign(buffer, 36);
    return kPlatformUuidOk;
}

int PlatformUuidFromString(const char* text, uint8_t (&record)[16]) {
    if (text == nullptr) {
        return kPlatformUuidInvalidString;
    }
    uuid_t bytes;
    if (uuid_parse(text, bytes) != 0) {
        return kPlatformUuidInvalidString;
    }
    SwapRecordOrder(bytes, record);
    return kPlatformUuidOk;
}

}  // namespace Vyrco::Pelago
