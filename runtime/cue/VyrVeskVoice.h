// Voice interfaces: a voice is the runtime's unit of rendering (a decoded source playing into an Oskel
// rack, a Klq-MX mixer input, a sound-generator voice, an output stream to a device). The voice layer
// names a voice type, 1 to 17, and this module routes the call to the interface registered for it: it
// keeps the table of registered interfaces, chooses the voice type a configuration finally uses, sizes
// and creates voices, initialises and finalises interfaces, runs their server hooks once per server
// frame, and owns the delegate thread on which functions can be run synchronously. It also defines the
// sound-renderer type values.
//
// The table has no lock of its own: registration happens during initialisation and finalisation under the
// runtime's core lock, and the server hooks run on the server.
#pragma once

#include <cstdint>

/// Sound-renderer types: base kind in the low 16 bits, variant in the high 16 bits.
enum : uint32_t {
    VYRVESK_SOUND_RENDERER_DEFAULT = 0x00000000,  ///< base 0, any variant
    VYRVESK_SOUND_RENDERER_NATIVE = 0x00000001,
    VYRVESK_SOUND_RENDERER_HW2 = 0x00010001,
    VYRVESK_SOUND_RENDERER_HW3 = 0x00020001,
    VYRVESK_SOUND_RENDERER_HW4 = 0x00030001,
    VYRVESK_SOUND_RENDERER_FORCED_NATIVE = 0x000F0001,
    VYRVESK_SOUND_RENDERER_OSKEL = 0x00000002,  ///< base 2, any variant
    VYRVESK_SOUND_RENDERER_HAPTIC = 0x00000003,
    VYRVESK_SOUND_RENDERER_PSEUDO = 0x00010003,
    VYRVESK_SOUND_RENDERER_SPATIAL_CHANNELS = 0x00000004,
    VYRVESK_SOUND_RENDERER_AMBISONCS = 0x00010004,
    VYRVESK_SOUND_RENDERER_PASSTROUGH = 0x00020004,
    VYRVESK_SOUND_RENDERER_OBJECT = 0x00030004,
    /// The voice layer's internal renderer value of the PCM output buffer (voice type 12).
    VYRVESK_SOUND_RENDERER_INTERNAL_PCM_OUTPUT = 0x7FFFFFFE,
};

/// The name a log prints for a renderer value ("VYRVESK_SOUND_RENDERER_NATIVE", ...), "Unknown renderer"
/// for any other value. Static storage.
const char* vyrVeskVoice_GetSoundRendererName(uint32_t renderer_type);

/// The voice type of a player's or voice pool's renderer type: 12 for the internal PCM-output value, 5
/// for PSEUDO, otherwise the base kind's low byte.
int32_t vyrVeskVoice_GetVoiceTypeOfRenderer(uint32_t renderer_type);

inline constexpr int32_t VYRVESK_VOICE_TYPE_MIN = 1;
inline constexpr int32_t VYRVESK_VOICE_TYPE_MAX = 17;
inline constexpr int32_t VYRVESK_VOICE_HEADER_SIZE = 24;

/// The voice configuration, handed to an interface as a copy.
struct VyrVeskVoiceConfig {
    float server_frequency;
    int32_t max_channels;
    int32_t channel_config;      ///< a channel-configuration type or 0
    uint32_t max_sampling_rate;
    int32_t kind;                ///< 4, 10, 12, 257, 258 ask for a dedicated voice type
    int32_t output_variant;      ///< the renderer type's variant, or the wrapper voice's inner voice type
    int32_t option;
    void* pointer;
    uint64_t value;
};

/// A per-voice operation (slots 7 to 44). Their arguments are fixed by the voice layer and each
/// implementation; the voice layer calls each through its own signature.
typedef void (*VyrVeskVoiceSlot)();

/// The table of 45 operations of one voice type. Slots 0 to 18 have no default; an interface fills the
/// slots it does not implement among 19 to 42 with vyrVeskVoice_GetDefaultSlot; 43 and 44 may be null.
struct VyrVeskVoiceInterface {
    /// 0: work bytes the interface needs for its initialisation; negative on error.
    int32_t (*CalculateWorkSize)(const VyrVeskVoiceConfig* config);
    /// 1: non-zero on success.
    int32_t (*Initialize)(const VyrVeskVoiceConfig* config, void* work, int32_t work_size);
    /// 2
    void (*Finalize)();
    /// 3: once per server frame, before the voice layer's update.
    void (*ExecuteServer)();
    /// 4: once per server frame, after it.
    void (*ExecuteServerPost)();
    /// 5: work bytes of one voice; negative on error.
    int32_t (*CalculateVoiceWorkSize)(const VyrVeskVoiceConfig* config);
    /// 6: the implementation handle, null on failure.
    void* (*CreateVoice)(const VyrVeskVoiceConfig* config, void* work, int32_t work_size);
    /// 7 to 44.
    VyrVeskVoiceSlot per_voice[38];
};
static_assert(sizeof(VyrVeskVoiceInterface) == 45 * sizeof(void*), "45 operation slots");

/// The shared default of a per-voice slot (19 to 42), ignoring its arguments: no operation for 19-27,
/// 29, 31-33, 37, 41, 42; 0 for 28, 30, 35, 36, 38-40; 9 for 34. Null for slots without a default.
VyrVeskVoiceSlot vyrVeskVoice_GetDefaultSlot(int32_t slot);

/// A created voice: the header at the start of its work area; the implementation follows 24 bytes on.
struct VyrVeskVoice {
    const VyrVeskVoiceInterface* interface;
    void* handle;
    int32_t voice_type;
};

/// Stores (null: removes) the interface of a voice type. Types outside 1 to 17 are refused with
/// "E202402301:Specified sound renderer type '%d' is not available." and 0; 1 when stored.
int32_t vyrVeskVoice_RegisterInterface(int32_t voice_type, const VyrVeskVoiceInterface* voice_if, void* unused);
/// The registered interface of a type, or null.
const VyrVeskVoiceInterface* vyrVeskVoice_GetInterface(int32_t voice_type);
/// 1 when an interface is registered; no message.
int32_t vyrVeskVoice_IsInterfaceRegistered(int32_t voice_type);
/// As IsInterfaceRegistered, reporting a missing interface ("E2010092710:Oskel is not initialized." for
/// 2, "E2010092711:Klq-MX is not initialized." for 3, "E2010092712:..." for the others).
int32_t vyrVeskVoice_IsInterfaceAvailable(int32_t voice_type);
/// Slot 0 of the type; for type 1 the larger of that and the pseudo output's (type 5). -1 when not
/// available.
int32_t vyrVeskVoice_CalculateWorkSizeForInterface(int32_t voice_type, const VyrVeskVoiceConfig* config);
/// Slot 1 of the type; a platform output (type 1) that fails is replaced by the pseudo output (type 5),
/// which is then initialised with the same arguments.
void vyrVeskVoice_InitializeInterface(int32_t voice_type, const VyrVeskVoiceConfig* config, void* work,
                                      int32_t work_size);
/// Slot 2 of the type when available.
void vyrVeskVoice_FinalizeInterface(int32_t voice_type);
/// Slot 3 of every registered interface, types 1 to 17; slot 4 from 17 down to 1. Server thread.
void vyrVeskVoice_ExecuteServers();
void vyrVeskVoice_ExecuteServersPost();

/// The voice type a request finally uses (dedicated kinds first, then the type-1 rules).
int32_t vyrVeskVoice_ResolveType(int32_t voice_type, VyrVeskVoiceConfig* config);
/// Work bytes of one voice, header included, or -1 (a type outside 1 to 17, a missing interface, a
/// failed slot 5, each reported). For type 1 never below the pseudo output's.
int32_t vyrVeskVoice_CalculateWorkSize(int32_t voice_type, const VyrVeskVoiceConfig* config);
/// Creates a voice in `work` (sized by vyrVeskVoice_CalculateWorkSize); the voice or null.
VyrVeskVoice* vyrVeskVoice_Create(int32_t voice_type, const VyrVeskVoiceConfig* config, void* work, int32_t work_size);
/// The voice type in the header; 0 for null.
int32_t vyrVeskVoice_GetType(const VyrVeskVoice* voice);
/// The implementation handle in the header; null for null.
void* vyrVeskVoice_GetHandle(const VyrVeskVoice* voice);
/// 1 in every case (callers multiply per-instance work sizes by it).
int32_t vyrVeskVoice_GetNumInstances(int32_t voice_type, int32_t flag, int32_t sampling_rate, float server_frequency);

/// The platform output interface chosen at start (registered under types 1 and 13).
const VyrVeskVoiceInterface* vyrVeskVoice_GetPlatformOutputInterface();
void vyrVeskVoice_SetPlatformOutputInterface(const VyrVeskVoiceInterface* voice_if);
/// Native forcing: with it on, type 1 stays type 1 whatever the variant.
void vyrVeskVoice_SetForceNative(int32_t flag);
/// Whether the native output of a renderer value ((variant << 16) | 1) exists; the output layer installs
/// it. Without one every native output counts as present.
typedef int32_t (*VyrVeskVoiceOutputQuery)(uint32_t renderer_type);
void vyrVeskVoice_SetNativeOutputQuery(VyrVeskVoiceOutputQuery query);

/// The delegate thread "Vyr Vesk Delegate": counted creation (the first creates the job thread with the
/// server thread's affinity and priority), counted destruction. 1 on success.
int32_t vyrVeskVoice_CreateDelegate();
void vyrVeskVoice_DestroyDelegate();
/// Runs function(argument) on the delegate and waits for it; directly when no delegate exists, or on the
/// server thread, or on the delegate itself.
void vyrVeskVoice_ExecuteOnServerThread(void (*function)(void*), void* argument);
void vyrVeskVoice_SetDelegateAffinityMask(uint64_t mask);
void vyrVeskVoice_SetDelegatePriority(int32_t priority);
