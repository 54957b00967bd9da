// Voice pools as voice-pool release and configuration registration see them: the pool record (its
// place in the library's list of pools, the registration-owned flag, its voices, the 64-bit identifier
// word and the two memory blocks it allocated for itself), the list, the per-voice operations that
// release needs, and the Klq pool allocation that a configuration binary can ask for.
//
// The voice layer is not part of this build yet: a pool's voices are idle and have nothing to stop or
// destroy, and the allocators refuse ("voice pools are not available").
#pragma once

#include <cstdint>

struct VyrVeskVoicePoolVoice;

/// One voice pool (the fields release uses; the pool layer owns the rest).
struct VyrVeskExVoicePool {
    VyrVeskExVoicePool* next;  ///< the library's list of pools
    uint8_t qgn_owned;         ///< created by a configuration registration
    uint16_t num_voices;
    uint16_t num_free_voices;
    VyrVeskVoicePoolVoice** voices;  ///< num_voices entries
    uint64_t identifier;             ///< identifier in the low half
    void* own_block[2];              ///< memory the pool allocated itself (freed second, then first)
};
typedef VyrVeskExVoicePool* VyrVeskExVoicePoolHn;

/// The first pool of the library's list (null when none). Under the library lock.
VyrVeskExVoicePoolHn vyrVeskVoicePool_GetFirst();
/// Appends a pool to the list. Under the library lock.
void vyrVeskVoicePool_Link(VyrVeskExVoicePoolHn pool);
/// Removes a pool from the list; 1 when it was listed. Under the library lock.
int32_t vyrVeskVoicePool_Unlink(VyrVeskExVoicePoolHn pool);

/// Asks every voice of the pool to stop. Under the library lock.
void vyrVeskVoicePool_StopAllVoices(VyrVeskExVoicePoolHn pool);
/// 1 when every voice of the pool is idle.
int32_t vyrVeskVoicePool_AreAllVoicesIdle(VyrVeskExVoicePoolHn pool);
/// Destroys the decoders of the pool's voices.
void vyrVeskVoicePool_DestroyDecoders(VyrVeskExVoicePoolHn pool);

/// The configuration of a Klq voice pool (defaults: identifier 0, 8 voices, 2 channels, 48000 Hz, not
/// streaming, renderer 2).
struct VyrVeskExKlqVoicePoolConfig {
    uint32_t identifier;
    int32_t num_voices;
    int32_t max_channels;
    int32_t max_sampling_rate;
    int32_t streaming_flag;
    uint32_t sound_renderer_type;
    int32_t decode_latency;
    void* context;
    int32_t second_streaming_flag;
    uint8_t byte_setting;
};

/// Allocates a Klq voice pool (monitor command 478); without work the pool allocates its work itself.
/// Voice pool or null.
VyrVeskExVoicePoolHn vyrVeskExVoicePool_AllocateKlqVoicePoolInternal(const VyrVeskExKlqVoicePoolConfig* config,
                                                                     void* work, int32_t work_size);
