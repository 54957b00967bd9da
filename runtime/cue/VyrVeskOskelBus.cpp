#include "runtime/cue/VyrVeskOskelBus.h"

#include <algorithm>
#include <cstring>

#include "runtime/base/VyrCs.h"
#include "runtime/base/VyrErr.h"
#include "runtime/base/VyrWorkMemory.h"
#include "runtime/core/VyrVeskChannelConfig.h"
#include "runtime/cue/VyrVeskExCueMessages.h"
#include "runtime/renderer/VyrZulvMixing.h"

struct VyrVeskOskelBusSet {
    VyrVeskOskelBus* by_number[VYRVESKOSKEL_MAX_BUSES];
    VyrVeskOskelBus* order[VYRVESKOSKEL_MAX_BUSES];
    uint32_t num_buses;
    int32_t channel_mapping;
    uint32_t sampling_rate;
    int32_t max_2d_type;
    int32_t max_ambisonics_type;
    int32_t object_based;
    int32_t pass_through;
    VyrVeskOskelBusSetCallback callbacks[2];
    void* callback_users[2];
    VyrVeskOskelBusSetMixer mixer;
    void* mixer_user;
    int32_t num_work_buffers;
    float** work_buffers;
    VyrCsHn lock;
    alignas(8) unsigned char lock_work[VYRCS_WORK_SIZE];
};

namespace {

constexpr int32_t kSetRecordSize = 1424;
constexpr int32_t kBusRecordSize = 376;
static_assert(sizeof(VyrVeskOskelBusSet) + 16 <= kSetRecordSize, "the bus set record fits its share of the work");
static_assert(sizeof(VyrVeskOskelBus) + 16 <= kBusRecordSize, "a bus record fits its share of the work");

struct TypeRow {
    int32_t channels;
    uint32_t mask;
};
// Types 1 to 20.
constexpr TypeRow kTypes[21] = {
    {-1, 0},       {1, 0x4},           {2, 0x3},          {6, 0xC0F},        {8, 0xC3F},
    {8, 0xC0C0F},  {10, 0xC0C3F},      {12, 0x33C3F},     {16, 0x3C33C3F},   {4, 0x7F000001},
    {9, 0x7F000002}, {16, 0x7F000003}, {25, 0x7F000004},  {36, 0x7F000005},  {49, 0x7F000006},
    {64, 0x7F000007}, {16, 0},         {32, 0},           {64, 0},           {128, 0},
    {16, 0},
};

// Mixing layouts 0 to 21 with their channel counts and the channel-mixing module's layout code.
struct LayoutRow {
    int32_t channels;
    uint32_t code;
};
constexpr LayoutRow kLayouts[22] = {
    {1, VYRZULV_SPEAKER_LAYOUT_MONO},      {2, VYRZULV_SPEAKER_LAYOUT_STEREO},   {4, VYRZULV_SPEAKER_LAYOUT_QUAD},
    {4, VYRZULV_SPEAKER_LAYOUT_QUAD},      {6, VYRZULV_SPEAKER_LAYOUT_5_1},      {8, VYRZULV_SPEAKER_LAYOUT_7_1},
    {8, VYRZULV_SPEAKER_LAYOUT_5_1_2},     {10, VYRZULV_SPEAKER_LAYOUT_7_1_2},   {12, VYRZULV_SPEAKER_LAYOUT_7_1_4},
    {16, VYRZULV_SPEAKER_LAYOUT_7_1_4_4},  {4, 0x7F000001},                      {9, 0x7F000002},
    {16, 0x7F000003},                      {25, 0x7F000004},                     {36, 0x7F000005},
    {49, 0x7F000006},                      {64, 0x7F000007},                     {16, 0},
    {32, 0},                               {64, 0},                              {128, 0},
    {16, 0},
};

int32_t typeOfBus(const VyrVeskOskelBusSetParameters* p, int32_t i) {
    return p->bus_types[i] != 0 ? p->bus_types[i] : p->channel_mapping;
}

int32_t busWorkSize(int32_t channels) {
    return channels * 1032 + kBusRecordSize + static_cast<int32_t>(sizeof(VyrVeskOskelRouteTable));
}

bool checkNumBuses(int32_t num_buses) {
    if (num_buses >= 1 && num_buses <= VYRVESKOSKEL_MAX_BUSES) {
        return true;
    }
    vyrErr_Notify2(VYRERR_LEVEL_ERROR, VYRMSG_BUSSET_NUM_BUSES, static_cast<uint32_t>(num_buses),
                   VYRVESKOSKEL_MAX_BUSES);
    return false;
}

int32_t workBufferCount(const VyrVeskOskelBusSetParameters* p) {
    int32_t n = std::max(16, vyrVeskChannelConfig_GetNumChannels(p->channel_mapping));
    for (int32_t i = 0; i < p->num_buses; ++i) {
        n = std::max(n, vyrVeskChannelConfig_GetNumChannels(typeOfBus(p, i)));
    }
    return n;
}

void clearBuffers(float* const* buffers, uint32_t from, uint32_t to, uint32_t samples) {
    for (uint32_t c = from; c < to; ++c) {
        std::memset(buffers[c], 0, sizeof(float) * samples);
    }
}

// The kind trackers of the set for a bus of type t.
void trackKind(VyrVeskOskelBusSet* set, int32_t t) {
    if ((t >= 1 && t <= 3) || (t >= 6 && t <= 8)) {
        set->max_2d_type = std::max(set->max_2d_type, t);
    } else if (t == 4) {
        set->max_2d_type = set->max_2d_type == 5 ? 6 : std::max(set->max_2d_type, 4);
    } else if (t == 5) {
        // 7.1 and 5.1.2 together need 7.1.2.
        set->max_2d_type = set->max_2d_type == 4 ? 6 : std::max(set->max_2d_type, 5);
    } else if (t >= 9 && t <= 15) {
        set->max_ambisonics_type = std::max(set->max_ambisonics_type, t);
    } else if (t >= 16 && t <= 19) {
        set->object_based = 1;
    } else if (t == 20) {
        set->pass_through = 1;
    }
}

VyrVeskOskelBus* createBus(VyrWorkAllocator* cursor, int32_t number, int32_t type) {
    const int32_t channels = vyrVeskChannelConfig_GetNumChannels(type);
    auto* bus = static_cast<VyrVeskOskelBus*>(vyrWorkAllocator_Allocate(cursor, sizeof(VyrVeskOskelBus), 16));
    auto* pointers =
        static_cast<float**>(vyrWorkAllocator_Allocate(cursor, sizeof(float*) * static_cast<uint32_t>(channels), 8));
    auto* samples = static_cast<float*>(vyrWorkAllocator_Allocate(
        cursor, sizeof(float) * VYRVESKOSKEL_BUS_SAMPLES * static_cast<uint32_t>(channels), 16));
    auto* routes = static_cast<VyrVeskOskelRouteTable*>(
        vyrWorkAllocator_Allocate(cursor, sizeof(VyrVeskOskelRouteTable), 8));
    if (bus == nullptr || pointers == nullptr || samples == nullptr || routes == nullptr) {
        return nullptr;
    }
    std::memset(bus, 0, sizeof *bus);
    std::memset(samples, 0, sizeof(float) * VYRVESKOSKEL_BUS_SAMPLES * static_cast<size_t>(channels));
    for (int32_t c = 0; c < channels; ++c) {
        pointers[c] = samples + static_cast<size_t>(c) * VYRVESKOSKEL_BUS_SAMPLES;
    }
    bus->channels = pointers;
    bus->num_channels = static_cast<uint32_t>(channels);
    bus->number = number;
    bus->channel_config = type;
    const float defaults[5] = {1.0f, 0.0f, 1.0f, 1.0f, 0.0f};
    std::memcpy(bus->parameters, defaults, sizeof defaults);
    bus->setting_value = 0xFFFF;
    *routes = {};
    routes->gain = 1.0f;
    routes->identity = 1;
    routes->num_routes = 1;
    routes->target[0] = number;
    routes->level[0] = 1.0f;
    bus->routes = routes;
    return bus;
}

int32_t depthOf(VyrVeskOskelBusSet* set, VyrVeskOskelBus* bus) {
    bus->visiting = 1;
    int32_t deepest = bus->depth;
    bool has_target = false;
    for (int32_t r = 0; r < bus->routes->num_routes; ++r) {
        const int32_t target = bus->routes->target[r];
        if (target < 0 || target >= VYRVESKOSKEL_MAX_BUSES || target == bus->number) {
            continue;
        }
        VyrVeskOskelBus* next = set->by_number[target];
        if (next == nullptr || next->visiting != 0) {
            continue;
        }
        has_target = true;
        deepest = std::max(deepest, depthOf(set, next));
    }
    bus->visiting = 0;
    if (!has_target) {
        bus->depth = 0;
        return 1;
    }
    bus->depth = static_cast<uint8_t>(std::min(deepest, 255));
    return bus->depth + 1;
}

// One bus of a frame.
void processBus(VyrVeskOskelBusSet* set, VyrVeskOskelBus* bus, uint32_t samples) {
    float* const* data = bus->channels;
    float* const* other = set->work_buffers;
    if (bus->pre_filter != nullptr) {
        bus->processed_channels = bus->num_channels;
        bus->processed_samples = samples;
        bus->pre_filter(bus->filter_user, 1, bus->num_channels, samples, data);
    }
    int32_t silent = bus->processed_samples == 0 ? 1 : 0;
    for (int32_t e = 0; e < VYRVESKOSKEL_BUS_MAX_EFFECTS; ++e) {
        VyrVeskOskelEffectSlot* slot = &bus->effects[e];
        if (bus->bypass[e] != 0 || slot->functions == nullptr || slot->instance == nullptr) {
            continue;
        }
        int32_t status = 1;
        slot->functions->Process(slot->instance, data, other, samples, silent, &status);
        if (status == 0) {
            int32_t inputs = 0;
            int32_t outputs = static_cast<int32_t>(bus->num_channels);
            slot->functions->GetNumChannels(slot->instance, &inputs, &outputs);
            clearBuffers(other, static_cast<uint32_t>(std::clamp<int32_t>(outputs, 0, static_cast<int32_t>(bus->num_channels))),
                         bus->num_channels, samples);
        } else {
            clearBuffers(other, 0, bus->num_channels, samples);
        }
        std::swap(data, other);
        silent = status;
    }
    // Silent after the last effect, or no effect ran on silent input: nothing was produced.
    if (silent != 0) {
        bus->processed_channels = 0;
        bus->processed_samples = 0;
    } else {
        bus->processed_channels = bus->num_channels;
        bus->processed_samples = samples;
    }
    if (bus->post_filter != nullptr) {
        bus->processed_channels = bus->num_channels;
        bus->processed_samples = samples;
        bus->post_filter(bus->filter_user, 1, bus->num_channels, samples, data);
    }
    if (data == bus->channels) {
        const VyrVeskOskelRouteTable* r = bus->routes;
        if (r->changed == 0 && r->gain == 1.0f && r->identity != 0 && bus->number == 0) {
            // The rack reads bus 0 directly.
            if (bus->mute != 0) {
                clearBuffers(bus->channels, 0, bus->num_channels, VYRVESKOSKEL_BUS_SAMPLES);
            }
            return;
        }
        for (uint32_t c = 0; c < bus->processed_channels; ++c) {
            std::memcpy(set->work_buffers[c], bus->channels[c], sizeof(float) * bus->processed_samples);
        }
        data = set->work_buffers;
    }
    clearBuffers(bus->channels, 0, bus->num_channels, VYRVESKOSKEL_BUS_SAMPLES);
    // A muted bus ends here; the renderer's route table sends `data` on to the routes once it exists.
    (void)data;
}

}  // namespace

int32_t vyrVeskChannelConfig_GetNumChannels(int32_t type) {
    return type >= 1 && type <= 20 ? kTypes[type].channels : -1;
}

uint32_t vyrVeskChannelConfig_GetSpeakerMask(int32_t type) {
    if (type < 1 || type > 20 || (type >= 16 && type <= 19)) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_CHANNEL_CONFIG_MASK, VYRERR_INVALID_PARAMETER);
        return 0;
    }
    return kTypes[type].mask;
}

int32_t vyrVeskChannelConfig_IsValid(int32_t type) {
    return type >= 1 && type <= 20 ? 1 : 0;
}

int32_t vyrVeskChannelConfig_ToMixingLayout(int32_t type) {
    if (type == 1) {
        return 0;
    }
    return type >= 3 && type <= 15 ? type + 1 : 1;
}

int32_t vyrVeskChannelConfig_FromMixingLayout(int32_t layout) {
    if (layout == 0) {
        return 1;
    }
    return layout >= 4 && layout <= 16 ? layout - 1 : 2;
}

int32_t vyrVeskChannelConfig_LayoutFromChannels(int32_t channels) {
    if (channels <= 0) {
        return 1;
    }
    if (channels == 1) {
        return 0;
    }
    if (channels <= 3) {
        return 1;
    }
    if (channels <= 5) {
        return 3;
    }
    if (channels <= 7) {
        return 4;
    }
    if (channels <= 9) {
        return vyrVesk_GetDefaultChannelConfig(8) == 0xC0C0Fu ? 6 : 5;
    }
    if (channels <= 11) {
        return 7;
    }
    return channels <= 15 ? 8 : 9;
}

int32_t vyrVeskChannelConfig_GetLayoutChannels(int32_t layout) {
    return layout >= 0 && layout <= 21 ? kLayouts[layout].channels : -1;
}

void vyrVeskMixing_ConvertLayout(float* const* buffers, int32_t samples, int32_t from_layout, int32_t to_layout) {
    if (from_layout == to_layout || from_layout < 0 || from_layout > 21 || to_layout < 0 || to_layout > 21) {
        return;
    }
    const uint32_t from = kLayouts[from_layout].code;
    const uint32_t to = kLayouts[to_layout].code;
    if (from == 0 || to == 0) {
        return;  // object-based and pass-through sets are not speaker layouts
    }
    vyrZulvMixing_ConvertLayout(buffers, samples, from, to);
}

int32_t vyrVeskOskelBusSet_CalculateWorkSize(const VyrVeskOskelBusSetParameters* parameters) {
    if (parameters == nullptr || vyrVeskChannelConfig_IsValid(parameters->channel_mapping) == 0) {
        vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_BUSSET_MAPPING_SIZE,
                       parameters != nullptr ? static_cast<uint32_t>(parameters->channel_mapping) : 0u);
        return -1;
    }
    if (!checkNumBuses(parameters->num_buses)) {
        return -1;
    }
    vyrVeskOskelEffect_InitializeRegistry();
    int64_t total = int64_t{workBufferCount(parameters)} * 2056 + 32 + kSetRecordSize;
    for (int32_t i = 0; i < parameters->num_buses; ++i) {
        const int32_t channels = vyrVeskChannelConfig_GetNumChannels(typeOfBus(parameters, i));
        if (channels < 0) {
            vyrErr_Notify1(VYRERR_LEVEL_ERROR, VYRMSG_BUSSET_MAPPING_SIZE,
                           static_cast<uint32_t>(typeOfBus(parameters, i)));
            return -1;
        }
        total += busWorkSize(channels);
    }
    return total <= INT32_MAX ? static_cast<int32_t>(total) : -1;
}

VyrVeskOskelBusSet* vyrVeskOskelBusSet_Create(const VyrVeskOskelBusSetParameters* parameters, void* work,
                                              int32_t work_size) {
    if (parameters == nullptr || vyrVeskChannelConfig_IsValid(parameters->channel_mapping) == 0) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_BUSSET_MAPPING_CREATE);
        return nullptr;
    }
    if (!checkNumBuses(parameters->num_buses) || work == nullptr) {
        return nullptr;
    }
    // A work area smaller than the calculated size is refused before anything is built.
    const int32_t needed = vyrVeskOskelBusSet_CalculateWorkSize(parameters);
    if (needed < 0 || work_size < needed) {
        return nullptr;
    }
    VyrWorkAllocator cursor;
    vyrWorkAllocator_Initialize(work, static_cast<uint32_t>(work_size), &cursor);
    auto* set = static_cast<VyrVeskOskelBusSet*>(vyrWorkAllocator_Allocate(&cursor, sizeof(VyrVeskOskelBusSet), 16));
    std::memset(set, 0, sizeof *set);
    set->channel_mapping = parameters->channel_mapping;
    set->sampling_rate = parameters->sampling_rate;
    set->num_buses = static_cast<uint32_t>(parameters->num_buses);
    set->max_2d_type = 1;
    set->max_ambisonics_type = 9;
    set->lock = vyrCs_Create(set->lock_work, sizeof set->lock_work);
    if (set->lock == nullptr) {
        return nullptr;
    }
    for (int32_t i = 0; i < parameters->num_buses; ++i) {
        const int32_t t = typeOfBus(parameters, i);
        trackKind(set, t);
        VyrVeskOskelBus* bus = createBus(&cursor, i, t);
        if (bus == nullptr) {
            vyrVeskOskelBusSet_Destroy(set);
            return nullptr;
        }
        set->by_number[i] = bus;
    }
    set->num_work_buffers = workBufferCount(parameters);
    set->work_buffers = static_cast<float**>(
        vyrWorkAllocator_Allocate(&cursor, sizeof(float*) * static_cast<uint32_t>(set->num_work_buffers), 8));
    auto* samples = static_cast<float*>(vyrWorkAllocator_Allocate(
        &cursor, sizeof(float) * VYRVESKOSKEL_WORK_SAMPLES * static_cast<uint32_t>(set->num_work_buffers), 16));
    if (set->work_buffers == nullptr || samples == nullptr) {
        vyrVeskOskelBusSet_Destroy(set);
        return nullptr;
    }
    std::memset(samples, 0, sizeof(float) * VYRVESKOSKEL_WORK_SAMPLES * static_cast<size_t>(set->num_work_buffers));
    for (int32_t c = 0; c < set->num_work_buffers; ++c) {
        set->work_buffers[c] = samples + static_cast<size_t>(c) * VYRVESKOSKEL_WORK_SAMPLES;
    }
    vyrVeskOskelBusSet_SortBuses(set);
    return set;
}

void vyrVeskOskelBusSet_Destroy(VyrVeskOskelBusSet* set) {
    if (set == nullptr) {
        return;
    }
    for (VyrVeskOskelBus* bus : set->by_number) {
        if (bus != nullptr) {
            vyrVeskOskelBus_DetachDsp(bus);
        }
    }
    if (set->lock != nullptr) {
        vyrCs_Destroy(set->lock);
        set->lock = nullptr;
    }
}

void vyrVeskOskelBusSet_SortBuses(VyrVeskOskelBusSet* set) {
    for (VyrVeskOskelBus* bus : set->by_number) {
        if (bus != nullptr) {
            bus->depth = 0;
        }
    }
    for (VyrVeskOskelBus* bus : set->by_number) {
        if (bus != nullptr) {
            depthOf(set, bus);
        }
    }
    std::memcpy(set->order, set->by_number, sizeof set->order);
    // Deeper first, empty entries last; equal depths by number so the order is reproducible.
    std::sort(set->order, set->order + VYRVESKOSKEL_MAX_BUSES, [](const VyrVeskOskelBus* a, const VyrVeskOskelBus* b) {
        if (a == nullptr || b == nullptr) {
            return a != nullptr && b == nullptr;
        }
        return a->depth != b->depth ? a->depth > b->depth : a->number < b->number;
    });
}

VyrVeskOskelBus* const* vyrVeskOskelBusSet_GetOrder(const VyrVeskOskelBusSet* set) {
    return set->order;
}

void vyrVeskOskelBusSet_Process(VyrVeskOskelBusSet* set, uint32_t samples) {
    samples = std::min<uint32_t>(samples, VYRVESKOSKEL_BUS_SAMPLES);
    if (set->callbacks[0] != nullptr) {
        set->callbacks[0](set, 0, set->callback_users[0], 0, set->num_work_buffers, samples);
    }
    for (VyrVeskOskelBus* bus : set->by_number) {
        if (bus != nullptr && bus->processed_channels != 0) {
            bus->processed_channels = 0;
            bus->processed_samples = 0;
            clearBuffers(bus->channels, 0, bus->num_channels, VYRVESKOSKEL_BUS_SAMPLES);
        }
    }
    if (set->mixer != nullptr) {
        set->mixer(set, set->mixer_user, samples);
    }
    {
        VyrCsScope guard(set->lock);
        for (VyrVeskOskelBus* bus : set->order) {
            if (bus != nullptr) {
                processBus(set, bus, samples);
            }
        }
    }
    if (set->callbacks[1] != nullptr) {
        set->callbacks[1](set, 1, set->callback_users[1], 0, set->num_work_buffers, samples);
    }
}

void vyrVeskOskelBusSet_SetProcessCallback(VyrVeskOskelBusSet* set, int32_t phase, VyrVeskOskelBusSetCallback callback,
                                           void* user) {
    if (phase == 0 || phase == 1) {
        set->callbacks[phase] = callback;
        set->callback_users[phase] = user;
    }
}

void vyrVeskOskelBusSet_SetMixer(VyrVeskOskelBusSet* set, VyrVeskOskelBusSetMixer mixer, void* user) {
    set->mixer = mixer;
    set->mixer_user = user;
}

void vyrVeskOskelBusSet_Lock(VyrVeskOskelBusSet* set) {
    vyrCs_Enter(set->lock);
}

void vyrVeskOskelBusSet_Unlock(VyrVeskOskelBusSet* set) {
    vyrCs_Leave(set->lock);
}

int32_t vyrVeskOskelBusSet_CopyMasterOutput(VyrVeskOskelBusSet* set, int32_t channels, uint32_t samples,
                                            float* const* destination) {
    if (set == nullptr || destination == nullptr || channels <= 0) {
        return 0;
    }
    if (channels > set->num_work_buffers) {
        vyrErr_Notify2(VYRERR_LEVEL_ERROR, VYRMSG_BUSSET_TOO_MANY_CHANNELS, static_cast<uint32_t>(channels),
                       static_cast<uint32_t>(set->num_work_buffers));
        return 0;
    }
    VyrVeskOskelBus* master = set->by_number[0];
    const uint32_t n = std::min(samples, master->processed_samples);
    const uint32_t c = std::min(static_cast<uint32_t>(channels), master->num_channels);
    for (uint32_t ch = 0; ch < c; ++ch) {
        std::memcpy(destination[ch], master->channels[ch], sizeof(float) * n);
    }
    return static_cast<int32_t>(n);
}

VyrVeskOskelBus* vyrVeskOskelRack_GetBus(VyrVeskOskelBusSet* set, int32_t number) {
    if (set == nullptr || number < 0 || number >= static_cast<int32_t>(set->num_buses)) {
        vyrErr_Notify2(VYRERR_LEVEL_ERROR, VYRMSG_BUSSET_BAD_BUS, static_cast<uint32_t>(number),
                       set != nullptr ? set->num_buses : 0u);
        return nullptr;
    }
    return set->by_number[number];
}

int32_t vyrVeskOskelBusSet_GetNumBuses(const VyrVeskOskelBusSet* set) {
    return static_cast<int32_t>(set->num_buses);
}

uint32_t vyrVeskOskelBusSet_GetSamplingRate(const VyrVeskOskelBusSet* set) {
    return set->sampling_rate;
}

int32_t vyrVeskOskelBusSet_GetChannelMapping(const VyrVeskOskelBusSet* set) {
    return set->channel_mapping;
}

int32_t vyrVeskOskelBusSet_GetNumWorkBuffers(const VyrVeskOskelBusSet* set) {
    return set->num_work_buffers;
}

int32_t vyrVeskOskelBusSet_GetMax2dType(const VyrVeskOskelBusSet* set) {
    return set->max_2d_type;
}

int32_t vyrVeskOskelBusSet_GetMaxAmbisonicsType(const VyrVeskOskelBusSet* set) {
    return set->max_ambisonics_type;
}

int32_t vyrVeskOskelBus_GetChannelConfig(const VyrVeskOskelBus* bus) {
    return bus != nullptr ? bus->channel_config : 1;
}

uint32_t vyrVeskOskelBus_GetNumChannels(const VyrVeskOskelBus* bus) {
    return bus != nullptr ? bus->num_channels : 0;
}

void vyrVeskOskelBus_SetMute(VyrVeskOskelBus* bus, int32_t mute) {
    bus->mute = mute;
}

void vyrVeskOskelBus_SetFilters(VyrVeskOskelBus* bus, VyrVeskOskelBusFilter pre, VyrVeskOskelBusFilter post, void* user) {
    bus->pre_filter = pre;
    bus->post_filter = post;
    bus->filter_user = user;
}

int32_t vyrVeskOskelBus_SetRoute(VyrVeskOskelBus* bus, int32_t target, float level) {
    VyrVeskOskelRouteTable* r = bus->routes;
    for (int32_t i = 0; i < r->num_routes; ++i) {
        if (r->target[i] == target) {
            r->level[i] = level;
            return 1;
        }
    }
    if (r->num_routes >= VYRVESKOSKEL_MAX_ROUTES) {
        return 0;
    }
    r->target[r->num_routes] = target;
    r->level[r->num_routes] = level;
    ++r->num_routes;
    return 1;
}

float vyrVeskOskelBus_GetRouteLevel(const VyrVeskOskelBus* bus, int32_t target) {
    const VyrVeskOskelRouteTable* r = bus->routes;
    for (int32_t i = 0; i < r->num_routes; ++i) {
        if (r->target[i] == target) {
            return r->level[i];
        }
    }
    vyrErr_Notify0(VYRERR_LEVEL_WARNING, VYRMSG_BUS_ROUTE_NOT_FOUND);
    return 0.0f;
}

void vyrVeskOskelBus_ClearRoutes(VyrVeskOskelBus* bus) {
    bus->routes->num_routes = 1;
}

void vyrVeskOskelBus_AttachAnalyzer(VyrVeskOskelBus* bus, int32_t, int32_t) {
    bus->analyzer_attached = 1;
}

void vyrVeskOskelBus_DetachAnalyzer(VyrVeskOskelBus* bus) {
    bus->analyzer_attached = 0;
}
