#include "runtime/cue/VyrVeskVoice.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "runtime/base/VyrDelegate.h"
#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrServerThread.h"
#include "runtime/base/VyrSvm.h"
#include "runtime/base/VyrThread.h"
#include "runtime/cue/VyrVeskExCueMessages.h"

namespace {

constexpr int32_t kTypePlatform = 1;
constexpr int32_t kTypeOskel = 2;
constexpr int32_t kTypeKlqMx = 3;
constexpr int32_t kTypePseudo = 5;
constexpr int32_t kTypeWasapi = 17;

struct VoiceTable {
    std::array<const VyrVeskVoiceInterface*, VYRVESK_VOICE_TYPE_MAX + 1> interfaces{};
    const VyrVeskVoiceInterface* platform_output = nullptr;
    int32_t force_native = 0;
    VyrVeskVoiceOutputQuery native_query = nullptr;
};
VoiceTable g_table;

struct DelegateState {
    int32_t references = 0;
    VyrDelegateHn delegate = nullptr;
    alignas(8) unsigned char work[VYRDELEGATE_WORK_SIZE] = {};
};
DelegateState g_delegate;

bool inRange(int32_t voice_type) {
    return voice_type >= VYRVESK_VOICE_TYPE_MIN && voice_type <= VYRVESK_VOICE_TYPE_MAX;
}

const VyrVeskVoiceInterface* registered(int32_t voice_type) {
    return inRange(voice_type) ? g_table.interfaces[static_cast<size_t>(voice_type)] : nullptr;
}

// The default operations of the per-voice slots; they ignore whatever the voice layer passes.
void defaultNoOperation() {}
intptr_t defaultZero() {
    return 0;
}
intptr_t defaultNine() {
    return 9;
}

struct RendererName {
    uint32_t value;
    const char* name;
};
constexpr RendererName kRendererNames[] = {
    {VYRVESK_SOUND_RENDERER_NATIVE, "VYRVESK_SOUND_RENDERER_NATIVE"},
    {VYRVESK_SOUND_RENDERER_HW2, "VYRVESK_SOUND_RENDERER_HW2"},
    {VYRVESK_SOUND_RENDERER_HW3, "VYRVESK_SOUND_RENDERER_HW3"},
    {VYRVESK_SOUND_RENDERER_HW4, "VYRVESK_SOUND_RENDERER_HW4"},
    {VYRVESK_SOUND_RENDERER_FORCED_NATIVE, "VYRVESK_SOUND_RENDERER_FORCED_NATIVE"},
    {VYRVESK_SOUND_RENDERER_HAPTIC, "VYRVESK_SOUND_RENDERER_HAPTIC"},
    {VYRVESK_SOUND_RENDERER_PSEUDO, "VYRVESK_SOUND_RENDERER_PSEUDO"},
    {VYRVESK_SOUND_RENDERER_SPATIAL_CHANNELS, "VYRVESK_SOUND_RENDERER_SPATIAL_CHANNELS"},
    {VYRVESK_SOUND_RENDERER_AMBISONCS, "VYRVESK_SOUND_RENDERER_AMBISONCS"},
    {VYRVESK_SOUND_RENDERER_PASSTROUGH, "VYRVESK_SOUND_RENDERER_PASSTROUGH"},
    {VYRVESK_SOUND_RENDERER_OBJECT, "VYRVESK_SOUND_RENDERER_OBJECT"},
};

void runDirect(void (*function)(void*), void* argument) {
    if (function != nullptr) {
        function(argument);
    }
}

}  // namespace

const char* vyrVeskVoice_GetSoundRendererName(uint32_t renderer_type) {
    if ((renderer_type & 0xFFFFu) == 0) {
        return "VYRVESK_SOUND_RENDERER_DEFAULT";
    }
    if ((renderer_type & 0xFFFFu) == 2) {
        return "VYRVESK_SOUND_RENDERER_OSKEL";
    }
    for (const RendererName& n : kRendererNames) {
        if (n.value == renderer_type) {
            return n.name;
        }
    }
    return VYRMSG_VOICE_UNKNOWN_RENDERER;
}

int32_t vyrVeskVoice_GetVoiceTypeOfRenderer(uint32_t renderer_type) {
    if (renderer_type == VYRVESK_SOUND_RENDERER_INTERNAL_PCM_OUTPUT) {
        return 12;
    }
    if (renderer_type == VYRVESK_SOUND_RENDERER_PSEUDO) {
        return kTypePseudo;
    }
    return static_cast<int32_t>(renderer_type & 0xFFu);
}

VyrVeskVoiceSlot vyrVeskVoice_GetDefaultSlot(int32_t slot) {
    if ((slot >= 19 && slot <= 27) || slot == 29 || (slot >= 31 && slot <= 33) || slot == 37 || slot == 41 ||
        slot == 42) {
        return reinterpret_cast<VyrVeskVoiceSlot>(&defaultNoOperation);
    }
    if (slot == 28 || slot == 30 || slot == 35 || slot == 36 || (slot >= 38 && slot <= 40)) {
        return reinterpret_cast<VyrVeskVoiceSlot>(&defaultZero);
    }
    if (slot == 34) {
        return reinterpret_cast<VyrVeskVoiceSlot>(&defaultNine);
    }
    return nullptr;
}

int32_t vyrVeskVoice_RegisterInterface(int32_t voice_type, const VyrVeskVoiceInterface* voice_if, void*) {
    if (!inRange(voice_type)) {
        // The table has 18 entries: an index past them would write outside it.
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_VOICE_TYPE_NOT_AVAILABLE,
                       static_cast<uint64_t>(static_cast<uint32_t>(voice_type)));
        return 0;
    }
    g_table.interfaces[static_cast<size_t>(voice_type)] = voice_if;
    return 1;
}

const VyrVeskVoiceInterface* vyrVeskVoice_GetInterface(int32_t voice_type) {
    return registered(voice_type);
}

int32_t vyrVeskVoice_IsInterfaceRegistered(int32_t voice_type) {
    return registered(voice_type) != nullptr ? 1 : 0;
}

int32_t vyrVeskVoice_IsInterfaceAvailable(int32_t voice_type) {
    if (registered(voice_type) != nullptr) {
        return 1;
    }
    vyrErr_Notify0(VYRERR_LEVEL_ERROR, voice_type == kTypeOskel   ? VYRMSG_VOICE_OSKEL_NOT_INITIALIZED
                                       : voice_type == kTypeKlqMx ? VYRMSG_VOICE_KLQMX_NOT_INITIALIZED
                                                                  : VYRMSG_VOICE_LIBRARY_NOT_INITIALIZED);
    return 0;
}

int32_t vyrVeskVoice_CalculateWorkSizeForInterface(int32_t voice_type, const VyrVeskVoiceConfig* config) {
    if (vyrVeskVoice_IsInterfaceAvailable(voice_type) == 0) {
        return -1;
    }
    int32_t size = registered(voice_type)->CalculateWorkSize(config);
    const VyrVeskVoiceInterface* pseudo = registered(kTypePseudo);
    if (voice_type == kTypePlatform && pseudo != nullptr) {
        size = std::max(size, pseudo->CalculateWorkSize(config));
    }
    return size;
}

void vyrVeskVoice_InitializeInterface(int32_t voice_type, const VyrVeskVoiceConfig* config, void* work,
                                      int32_t work_size) {
    if (vyrVeskVoice_IsInterfaceAvailable(voice_type) == 0) {
        return;
    }
    if (registered(voice_type)->Initialize(config, work, work_size) != 0 || voice_type != kTypePlatform) {
        return;
    }
    // A platform output that cannot start leaves rendering to the pseudo output until finalisation.
    const VyrVeskVoiceInterface* pseudo = registered(kTypePseudo);
    if (pseudo != nullptr) {
        g_table.interfaces[kTypePlatform] = pseudo;
        pseudo->Initialize(config, work, work_size);
    }
}

void vyrVeskVoice_FinalizeInterface(int32_t voice_type) {
    if (vyrVeskVoice_IsInterfaceAvailable(voice_type) != 0) {
        registered(voice_type)->Finalize();
    }
}

void vyrVeskVoice_ExecuteServers() {
    for (int32_t t = VYRVESK_VOICE_TYPE_MIN; t <= VYRVESK_VOICE_TYPE_MAX; ++t) {
        if (const VyrVeskVoiceInterface* i = registered(t); i != nullptr && i->ExecuteServer != nullptr) {
            i->ExecuteServer();
        }
    }
}

void vyrVeskVoice_ExecuteServersPost() {
    for (int32_t t = VYRVESK_VOICE_TYPE_MAX; t >= VYRVESK_VOICE_TYPE_MIN; --t) {
        if (const VyrVeskVoiceInterface* i = registered(t); i != nullptr && i->ExecuteServerPost != nullptr) {
            i->ExecuteServerPost();
        }
    }
}

int32_t vyrVeskVoice_ResolveType(int32_t voice_type, VyrVeskVoiceConfig* config) {
    switch (config->kind) {
        case 4:
            return 3;
        case 10:
            return 8;
        case 12:
            return 9;
        case 257:
            return 10;
        case 258:
            return 11;
        default:
            break;
    }
    if (voice_type != kTypePlatform || g_table.force_native != 0) {
        return voice_type;
    }
    if (config->output_variant == 0) {
        return kTypeOskel;
    }
    if (config->output_variant == 15) {
        config->output_variant = 0;
    }
    const uint32_t renderer = (static_cast<uint32_t>(config->output_variant) << 16) | 1u;
    if (g_table.native_query != nullptr && g_table.native_query(renderer) == 0) {
        return kTypeWasapi;
    }
    return kTypePlatform;
}

int32_t vyrVeskVoice_CalculateWorkSize(int32_t voice_type, const VyrVeskVoiceConfig* config) {
    if (!inRange(voice_type) || config == nullptr) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_VOICE_TYPE_NOT_AVAILABLE,
                       static_cast<uint64_t>(static_cast<uint32_t>(voice_type)));
        return -1;
    }
    VyrVeskVoiceConfig copy = *config;
    const int32_t final_type = vyrVeskVoice_ResolveType(voice_type, &copy);
    const VyrVeskVoiceInterface* voice_if = registered(final_type);
    if (voice_if == nullptr) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_VOICE_INTERFACE_NOT_FOUND_SIZE,
                       static_cast<uint64_t>(static_cast<uint32_t>(final_type)));
        return -1;
    }
    int32_t size = voice_if->CalculateVoiceWorkSize(&copy);
    if (size < 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_VOICE_WORK_SIZE_FAILED);
        return -1;
    }
    const VyrVeskVoiceInterface* pseudo = registered(kTypePseudo);
    if (final_type == kTypePlatform && pseudo != nullptr) {
        // The same work must serve when the platform output fell back to the pseudo output.
        size = std::max(size, pseudo->CalculateVoiceWorkSize(config));
    }
    return size + VYRVESK_VOICE_HEADER_SIZE;
}

VyrVeskVoice* vyrVeskVoice_Create(int32_t voice_type, const VyrVeskVoiceConfig* config, void* work, int32_t work_size) {
    if (config == nullptr || work == nullptr || work_size < VYRVESK_VOICE_HEADER_SIZE) {
        return nullptr;
    }
    VyrVeskVoiceConfig copy = *config;
    const int32_t final_type = vyrVeskVoice_ResolveType(voice_type, &copy);
    const VyrVeskVoiceInterface* voice_if = registered(final_type);
    if (voice_if == nullptr) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_VOICE_INTERFACE_NOT_FOUND_CREATE,
                       static_cast<uint64_t>(static_cast<uint32_t>(final_type)));
        return nullptr;
    }
    auto* voice = static_cast<VyrVeskVoice*>(work);
    voice->interface = voice_if;
    voice->handle = nullptr;
    voice->voice_type = final_type;
    voice->handle = voice_if->CreateVoice(&copy, static_cast<unsigned char*>(work) + VYRVESK_VOICE_HEADER_SIZE,
                                          work_size - VYRVESK_VOICE_HEADER_SIZE);
    return voice->handle != nullptr ? voice : nullptr;
}

int32_t vyrVeskVoice_GetType(const VyrVeskVoice* voice) {
    return voice != nullptr ? voice->voice_type : 0;
}

void* vyrVeskVoice_GetHandle(const VyrVeskVoice* voice) {
    return voice != nullptr ? voice->handle : nullptr;
}

int32_t vyrVeskVoice_GetNumInstances(int32_t, int32_t, int32_t, float) {
    return 1;
}

const VyrVeskVoiceInterface* vyrVeskVoice_GetPlatformOutputInterface() {
    return g_table.platform_output;
}

void vyrVeskVoice_SetPlatformOutputInterface(const VyrVeskVoiceInterface* voice_if) {
    g_table.platform_output = voice_if;
}

void vyrVeskVoice_SetForceNative(int32_t flag) {
    g_table.force_native = flag;
}

void vyrVeskVoice_SetNativeOutputQuery(VyrVeskVoiceOutputQuery query) {
    g_table.native_query = query;
}

int32_t vyrVeskVoice_CreateDelegate() {
    if (g_delegate.references++ > 0) {
        return g_delegate.delegate != nullptr ? 1 : 0;
    }
    VyrThreadAttribute attribute{};
    attribute.affinity_mask = vyrSvm_GetThreadAffinityMask();
    attribute.priority = vyrSvm_GetThreadPriority();
    g_delegate.delegate = vyrDelegate_CreateNamed(g_delegate.work, sizeof g_delegate.work, "Vyr Vesk Delegate",
                                                  &attribute);
    return g_delegate.delegate != nullptr ? 1 : 0;
}

void vyrVeskVoice_DestroyDelegate() {
    if (g_delegate.references <= 0) {
        return;
    }
    if (--g_delegate.references == 0 && g_delegate.delegate != nullptr) {
        vyrDelegate_Destroy(g_delegate.delegate);
        g_delegate.delegate = nullptr;
    }
}

void vyrVeskVoice_ExecuteOnServerThread(void (*function)(void*), void* argument) {
    VyrDelegateHn delegate = g_delegate.delegate;
    const uint32_t me = vyrThread_GetCurrentThreadId();
    VyrServerThreadHn server = vyrSvm_GetServerThread();
    if (delegate == nullptr || (server != nullptr && vyrServerThread_GetThreadId(server) == me) ||
        vyrDelegate_GetThreadId(delegate) == me) {
        runDirect(function, argument);
        return;
    }
    int32_t job = vyrDelegate_Execute(delegate, function, argument);
    while (job == VYRDELEGATE_INVALID_JOB_ID) {
        vyrThread_Sleep(1);
        job = vyrDelegate_Execute(delegate, function, argument);
    }
    while (vyrDelegate_IsComplete(delegate, job) == 0) {
        vyrThread_Sleep(1);
    }
}

void vyrVeskVoice_SetDelegateAffinityMask(uint64_t mask) {
    if (g_delegate.delegate != nullptr) {
        vyrDelegate_SetAffinityMask(g_delegate.delegate, mask);
    }
}

void vyrVeskVoice_SetDelegatePriority(int32_t priority) {
    if (g_delegate.delegate != nullptr) {
        vyrDelegate_SetPriority(g_delegate.delegate, priority);
    }
}
