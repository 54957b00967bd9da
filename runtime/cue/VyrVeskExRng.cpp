#include "runtime/cue/VyrVeskExRng.h"

#include <cstring>

#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrTimer.h"
#include "runtime/base/VyrWorkMemory.h"
#include "runtime/cue/VyrVeskExCueMessages.h"

struct VyrVeskExRngObj {
    uint32_t x;
    uint32_t y;
    uint32_t z;
    uint32_t w;
};

namespace {

// Marsaglia's published start state of xorshift128.
constexpr VyrVeskExRngObj kStartState = {123456789u, 362436069u, 521288629u, 88675123u};
constexpr int32_t kDefaultWorkSize = 24;  // the 16-byte state at an 8-byte boundary

uint32_t nextValue(VyrVeskExRngObj* s) {
    const uint32_t t = s->x ^ (s->x << 11);
    s->x = s->y;
    s->y = s->z;
    s->z = s->w;
    s->w = s->w ^ (s->w >> 19) ^ t ^ (t >> 8);
    return s->w;
}

int32_t defaultWorkSize() {
    return kDefaultWorkSize;
}

void defaultSetSeed(VyrVeskExRngHn rng, uint32_t seed) {
    if (rng == nullptr) {
        return;
    }
    constexpr uint32_t k = 1812433253u;
    rng->x = (seed ^ (seed >> 30)) * k;
    rng->y = (rng->x ^ (rng->x >> 30)) * k + 1;
    rng->z = (rng->y ^ (rng->y >> 30)) * k + 2;
    rng->w = (rng->z ^ (rng->z >> 30)) * k + 3;
}

VyrVeskExRngHn defaultCreate(void* work, int32_t work_size) {
    const uintptr_t start = reinterpret_cast<uintptr_t>(work);
    const uintptr_t aligned = static_cast<uintptr_t>(vyrWork_AlignUp(start, 8));
    if (work == nullptr || static_cast<int64_t>(aligned - start) + int64_t{sizeof(VyrVeskExRngObj)} > work_size) {
        return nullptr;
    }
    auto* rng = reinterpret_cast<VyrVeskExRngObj*>(aligned);
    *rng = kStartState;
    defaultSetSeed(rng, static_cast<uint32_t>(vyrTimer_GetCount()));
    return rng;
}

void defaultDestroy(VyrVeskExRngHn) {}

int32_t defaultGenerate(VyrVeskExRngHn rng, int32_t min, int32_t max) {
    if (rng == nullptr) {
        return min;
    }
    const uint32_t value = nextValue(rng);
    const int32_t hi = max >= min ? max : min;
    const uint32_t span = static_cast<uint32_t>(hi) - static_cast<uint32_t>(min) + 1u;
    if (span == 0) {
        return static_cast<int32_t>(value);  // the whole 32-bit range: every draw is already in it
    }
    return static_cast<int32_t>(static_cast<uint32_t>(min) + value % span);
}

constexpr VyrVeskExRngInterface kDefaultInterface = {defaultWorkSize, defaultCreate, defaultDestroy,
                                                     defaultGenerate, defaultSetSeed};

VyrVeskExRngInterface g_interface = {};

}  // namespace

const VyrVeskExRngInterface* vyrVeskExRng_GetDefaultInterface() {
    return &kDefaultInterface;
}

void vyrVeskExRng_SetInterface(const VyrVeskExRngInterface* rng_if) {
    g_interface = rng_if != nullptr ? *rng_if : kDefaultInterface;
}

int32_t vyrVeskExRng_CalculateWorkSize() {
    if (g_interface.CalculateWorkSize == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_RNG_NO_WORK_SIZE, VYRERR_NOT_IMPLEMENTED);
        return -1;
    }
    return g_interface.CalculateWorkSize();
}

VyrVeskExRngHn vyrVeskExRng_Create(void* work, int32_t work_size) {
    if (g_interface.Create == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_RNG_NO_CREATE, VYRERR_NOT_IMPLEMENTED);
        return nullptr;
    }
    return g_interface.Create(work, work_size);
}

void vyrVeskExRng_Destroy(VyrVeskExRngHn rng) {
    if (g_interface.Destroy == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_RNG_NO_DESTROY, VYRERR_NOT_IMPLEMENTED);
        return;
    }
    g_interface.Destroy(rng);
}

void vyrVeskExRng_SetSeed(VyrVeskExRngHn rng, uint32_t seed) {
    if (g_interface.SetSeed == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_RNG_NO_SET_SEED, VYRERR_NOT_IMPLEMENTED);
        return;
    }
    g_interface.SetSeed(rng, seed);
}

int32_t vyrVeskExPlayer_Random(VyrVeskExRngHn rng, int32_t min, int32_t max) {
    if (g_interface.Generate == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_RNG_NO_GENERATE, VYRERR_NOT_IMPLEMENTED);
        return -1;
    }
    return g_interface.Generate(rng, min, max);
}
