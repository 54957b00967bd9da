#include "runtime/core/VyrVeskExLibrary.h"

#include <atomic>
#include <cstring>
#include <mutex>

#include "runtime/base/VyrCs.h"
#include "runtime/base/VyrErr.h"
#include "runtime/core/VyrVeskCoreMessages.h"

namespace {

struct LibraryState {
    VyrVeskExConfig config{};
    int32_t categories_per_playback = 0;
    std::atomic<int32_t> initialization_method{0};
    std::atomic<uint64_t> time_micro{0};
    VyrAllocator allocator{};

    LibraryState() {
        vyrVeskEx_SetDefaultConfig(&config);
        categories_per_playback = config.categories_per_playback;
    }
};

LibraryState& state() {
    static LibraryState s;
    return s;
}

// The two locks live in static storage and are created once; they are never destroyed, so a late
// unlock during process exit stays valid.
struct Locks {
    alignas(8) unsigned char library_work[VYRCS_WORK_SIZE];
    alignas(8) unsigned char core_work[VYRCS_WORK_SIZE];
    VyrCsHn library = nullptr;
    VyrCsHn core = nullptr;
};

Locks& locks() {
    static Locks l;
    static std::once_flag once;
    std::call_once(once, [] {
        l.library = vyrCs_Create(l.library_work, sizeof(l.library_work));
        l.core = vyrCs_Create(l.core_work, sizeof(l.core_work));
    });
    return l;
}

}  // namespace

void vyrVeskEx_SetDefaultConfig(VyrVeskExConfig* config) {
    if (config == nullptr) {
        return;
    }
    std::memset(config, 0, sizeof(*config));
    config->thread_model = 0;
    config->server_frequency = 60.0f;
    config->parameter_update_interval = 1;
    config->max_virtual_voices = 16;
    config->max_parameter_blocks = 1024;
    config->max_voice_limit_groups = 16;
    config->max_categories = 16;
    config->max_trisks = 8;
    config->max_bus_sends = 8;
    config->categories_per_playback = 4;
    config->max_sequences = 16;
    config->max_tracks = 32;
    config->max_track_items = 32;
    config->max_pitch = 2400.0f;
    config->max_faders = 4;
    config->sequence_prepare_ratio = 1.5f;
    config->version = 0xFFFFFFFFu;
    config->version_ex = 0xFFFFFFFFu;
    config->version_string = "2.29.293";
    config->version_ex_string = "2.29.4";
}

void vyrVeskEx_LockInternal() {
    vyrCs_Enter(locks().library);
}

void vyrVeskEx_UnlockInternal() {
    vyrCs_Leave(locks().library);
}

int32_t vyrVeskEx_IsLockedByCurrentThread() {
    return vyrCs_IsOwnedByCurrentThread(locks().library);
}

int32_t vyrVeskEx_GetLockNestingCount() {
    return vyrCs_GetNestingCount(locks().library);
}

void vyrVeskCore_Lock() {
    vyrCs_Enter(locks().core);
}

void vyrVeskCore_Unlock() {
    vyrCs_Leave(locks().core);
}

int32_t vyrVeskEx_GetInitializationMethod() {
    return state().initialization_method.load();
}

void vyrVeskEx_SetInitializationMethod(int32_t method) {
    state().initialization_method.store(method);
}

int32_t vyrVeskEx_IsInitialized() {
    return vyrVeskEx_GetInitializationMethod() != VYRVESKEX_INIT_NONE ? 1 : 0;
}

int32_t vyrVeskCore_IsInitialized() {
    return vyrVeskEx_IsInitialized();
}

void vyrVeskEx_StoreConfig(const VyrVeskExConfig* config) {
    LibraryState& s = state();
    if (config == nullptr) {
        vyrVeskEx_SetDefaultConfig(&s.config);
    } else {
        s.config = *config;
    }
    VyrVeskExConfig& c = s.config;
    if (c.categories_per_playback > 16) {
        c.categories_per_playback = 16;
    }
    if (c.categories_per_playback < 0) {
        c.categories_per_playback = 0;
    }
    if (c.max_trisks > 55) {
        c.max_trisks = 55;
    }
    if (c.max_bus_sends < 1) {
        c.max_bus_sends = 1;
    }
    if (c.max_bus_sends > 32) {
        c.max_bus_sends = 32;
    }
    if (!(c.server_frequency >= 1.0f)) {
        c.server_frequency = 1.0f;
    }
    s.categories_per_playback = c.categories_per_playback;
}

const VyrVeskExConfig* vyrVeskEx_GetConfig() {
    return &state().config;
}

int32_t vyrVeskEx_GetCategoriesPerPlayback() {
    return state().categories_per_playback;
}

void vyrVeskEx_SetCategoriesPerPlayback(int32_t count) {
    state().categories_per_playback = count < 0 ? 0 : (count > 16 ? 16 : count);
}

int32_t vyrVeskEx_GetMaxTrisks() {
    return state().config.max_trisks;
}

int32_t vyrVeskEx_GetMaxBusSends() {
    return state().config.max_bus_sends;
}

uint64_t vyrVeskEx_GetTimeMicro() {
    return state().time_micro.load();
}

void vyrVeskEx_AdvanceTimeMicro(uint64_t delta) {
    state().time_micro.fetch_add(delta);
}

void vyrVeskEx_SetTimeMicro(uint64_t time) {
    state().time_micro.store(time);
}

void vyrVeskEx_ServerStep() {
    // The library's server pass is not part of this build yet: nothing to advance.
}

int32_t vyrVesk_SetUserAllocFunction(VyrAllocFunc func, void* user) {
    return vyrAllocator_SetAllocate(&state().allocator, func, user);
}

int32_t vyrVesk_SetUserFreeFunction(VyrFreeFunc func, void* user) {
    return vyrAllocator_SetFree(&state().allocator, func, user);
}

int32_t vyrVesk_IsAllocatorRegistered() {
    return vyrAllocator_IsSet(&state().allocator);
}

void* vyrVesk_Malloc(uint64_t size) {
    return vyrAllocator_Allocate(&state().allocator, size);
}

void vyrVesk_Free(void* block) {
    if (block != nullptr) {
        vyrAllocator_Free(&state().allocator, block);
    }
}

int32_t vyrVesk_GetNumAllocations() {
    return vyrAllocator_GetCount(&state().allocator);
}

void* vyrVesk_PrepareWork(void* work, int64_t work_size, int64_t needed, void** owned) {
    if (owned != nullptr) {
        *owned = nullptr;
    }
    if (work != nullptr || work_size != 0) {
        if (work == nullptr || work_size < needed || needed < 0) {
            vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_CORE_PREPARE_WORK_SMALL, VYRERR_INVALID_PARAMETER);
            return nullptr;
        }
        std::memset(work, 0, static_cast<size_t>(work_size));
        return work;
    }
    void* block = needed > 0 ? vyrVesk_Malloc(static_cast<uint64_t>(needed)) : nullptr;
    if (block == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_CORE_PREPARE_WORK_ALLOC, VYRERR_MEMORY_ALLOCATION);
        return nullptr;
    }
    std::memset(block, 0, static_cast<size_t>(needed));
    if (owned != nullptr) {
        *owned = block;
    }
    return block;
}

void vyrVesk_FreeWork(void* owned) {
    vyrVesk_Free(owned);
}
