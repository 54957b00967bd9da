// Rack buses and channel configurations: the channel-configuration types that racks, buses, voices and
// the preview share (with their channel counts, speaker masks and the mixer's layout numbers), the
// in-place conversion of audio between two layouts, and the bus set of an Oskel rack: up to 72 numbered
// buses, each with its own channel configuration, up to eight effects, a routing unit that sends its
// result on to other buses, and an analyzer.
//
// A bus set takes all its memory from the work area given at creation; a frame allocates nothing.
// vyrVeskOskelBusSet_Process runs on the server and holds the set's critical section over the bus loop;
// API calls that change buses or effects take it through vyrVeskOskelBusSet_Lock.
//
// Stand-ins until their Parts exist in the renderer: the routing unit keeps each bus's routes (so the
// processing order is right) but sends nothing on; the analyzer only keeps its attached flag; the voices
// are mixed in by a mixer function the renderer installs (vyrVeskOskelBusSet_SetMixer).
#pragma once

#include <cstdint>

#include "runtime/cue/VyrVeskOskelEffect.h"

inline constexpr int32_t VYRVESKOSKEL_MAX_BUSES = 72;
inline constexpr int32_t VYRVESKOSKEL_BUS_SAMPLES = 256;
inline constexpr int32_t VYRVESKOSKEL_WORK_SAMPLES = 512;
inline constexpr int32_t VYRVESKOSKEL_MAX_ROUTES = 9;

// ---- channel-configuration types (1 to 20) and mixing layouts (0 to 21) -----------------------------

/// Channels of a type (1 mono ... 20 pass-through); -1 for any other value.
int32_t vyrVeskChannelConfig_GetNumChannels(int32_t type);
/// The speaker mask of a type; 0 after reporting "E2022071901" (-2) for the object-based types 16 to 19
/// and values outside 1 to 20.
uint32_t vyrVeskChannelConfig_GetSpeakerMask(int32_t type);
int32_t vyrVeskChannelConfig_IsValid(int32_t type);
int32_t vyrVeskChannelConfig_ToMixingLayout(int32_t type);
int32_t vyrVeskChannelConfig_FromMixingLayout(int32_t layout);
/// The mixing layout of an output channel count (8 channels: 5.1.2 when the core's 8-channel mask is
/// the 5.1.2 one, else 7.1).
int32_t vyrVeskChannelConfig_LayoutFromChannels(int32_t channels);
/// Channels of a mixing layout; -1 for any other value.
int32_t vyrVeskChannelConfig_GetLayoutChannels(int32_t layout);
/// Converts the mixing buffers in place from one mixing layout to another (the channel-mixing module's
/// fold-downs; mono spreads to stereo). Nothing when equal. Audio thread.
void vyrVeskMixing_ConvertLayout(float* const* buffers, int32_t samples, int32_t from_layout, int32_t to_layout);

// ---- buses -------------------------------------------------------------------------------------------

/// Called with (user value, 1, channels, samples, channel buffers) before and after a bus's effects.
typedef void (*VyrVeskOskelBusFilter)(void* user, int32_t kind, uint32_t channels, uint32_t samples,
                                      float* const* buffers);

/// A bus's routes (stand-in of the renderer's route table): entry 0 is the bus itself.
struct VyrVeskOskelRouteTable {
    int32_t num_routes;
    int32_t target[VYRVESKOSKEL_MAX_ROUTES];
    float level[VYRVESKOSKEL_MAX_ROUTES];
    float gain;
    int32_t identity;  ///< the matrix is the identity
    int32_t changed;   ///< a parameter change is pending
};

struct VyrVeskOskelBus {
    float** channels;  ///< channel-buffer pointers, 256 floats each
    uint32_t num_channels;
    uint32_t processed_channels;
    uint32_t processed_samples;
    int32_t number;
    VyrVeskOskelRouteTable* routes;
    VyrVeskOskelBusFilter pre_filter;
    VyrVeskOskelBusFilter post_filter;
    void* filter_user;
    uint8_t depth;
    uint8_t visiting;
    float parameters[5];
    int32_t analyzer_attached;
    VyrVeskOskelEffectSlot effects[VYRVESKOSKEL_BUS_MAX_EFFECTS];
    uint8_t bypass[VYRVESKOSKEL_BUS_MAX_EFFECTS];
    int32_t num_effects;
    int32_t channel_config;
    int32_t mute;
    uint16_t setting_value;
};

/// What a rack passes to create its bus set.
struct VyrVeskOskelBusSetParameters {
    int32_t channel_mapping;                          ///< a type
    int32_t bus_types[VYRVESKOSKEL_MAX_BUSES];        ///< 0: the mapping
    uint32_t sampling_rate;
    int32_t num_buses;                                ///< 1 to 72
};

struct VyrVeskOskelBusSet;

/// Called with (bus set, 0 pre or 1 post, user value, 0, work-buffer count, samples) around a frame.
typedef void (*VyrVeskOskelBusSetCallback)(VyrVeskOskelBusSet* set, int32_t phase, void* user, int32_t zero,
                                           int32_t work_buffers, uint32_t samples);
/// Mixes the frame's voices into the buses (installed by the renderer).
typedef void (*VyrVeskOskelBusSetMixer)(VyrVeskOskelBusSet* set, void* user, uint32_t samples);

/// Bytes for the parameters, or -1 after "E2022062300:Incorrect channel mapping specified. (value=%d)" or
/// "E2023082302:The num_buses(%d) must be greater than 0 or less than %d.".
int32_t vyrVeskOskelBusSet_CalculateWorkSize(const VyrVeskOskelBusSetParameters* parameters);
/// Creates a bus set in `work` (at least the work size); null after a report.
VyrVeskOskelBusSet* vyrVeskOskelBusSet_Create(const VyrVeskOskelBusSetParameters* parameters, void* work,
                                              int32_t work_size);
/// Detaches every bus's effects and finalises the critical section.
void vyrVeskOskelBusSet_Destroy(VyrVeskOskelBusSet* set);
/// One frame of `samples` (at most 256): callbacks, reset of last frame's buses, the mixer, every bus in
/// processing order. Server thread; never allocates.
void vyrVeskOskelBusSet_Process(VyrVeskOskelBusSet* set, uint32_t samples);
void vyrVeskOskelBusSet_SetProcessCallback(VyrVeskOskelBusSet* set, int32_t phase, VyrVeskOskelBusSetCallback callback,
                                           void* user);
void vyrVeskOskelBusSet_SetMixer(VyrVeskOskelBusSet* set, VyrVeskOskelBusSetMixer mixer, void* user);
void vyrVeskOskelBusSet_Lock(VyrVeskOskelBusSet* set);
void vyrVeskOskelBusSet_Unlock(VyrVeskOskelBusSet* set);
/// Recomputes the processing order: every bus before the buses it sends to; cycles end at the visiting
/// mark.
void vyrVeskOskelBusSet_SortBuses(VyrVeskOskelBusSet* set);
/// The buses in processing order (num_buses entries, empty entries last).
VyrVeskOskelBus* const* vyrVeskOskelBusSet_GetOrder(const VyrVeskOskelBusSet* set);
/// Copies the processed samples of bus 0's first `channels` channels; their number, or 0 (after
/// "E2016062744:..." when more channels than work buffers are asked for).
int32_t vyrVeskOskelBusSet_CopyMasterOutput(VyrVeskOskelBusSet* set, int32_t channels, uint32_t samples,
                                            float* const* destination);

/// Bus `number`, or null after "E09091401AS:Invalid bus number: ..." when not below num_buses.
VyrVeskOskelBus* vyrVeskOskelRack_GetBus(VyrVeskOskelBusSet* set, int32_t number);
int32_t vyrVeskOskelBusSet_GetNumBuses(const VyrVeskOskelBusSet* set);
uint32_t vyrVeskOskelBusSet_GetSamplingRate(const VyrVeskOskelBusSet* set);
int32_t vyrVeskOskelBusSet_GetChannelMapping(const VyrVeskOskelBusSet* set);
int32_t vyrVeskOskelBusSet_GetNumWorkBuffers(const VyrVeskOskelBusSet* set);
/// The largest two-dimensional and ambisonics types among the buses.
int32_t vyrVeskOskelBusSet_GetMax2dType(const VyrVeskOskelBusSet* set);
int32_t vyrVeskOskelBusSet_GetMaxAmbisonicsType(const VyrVeskOskelBusSet* set);

/// Type of a bus (1 for null), channels (0 for null), mute.
int32_t vyrVeskOskelBus_GetChannelConfig(const VyrVeskOskelBus* bus);
uint32_t vyrVeskOskelBus_GetNumChannels(const VyrVeskOskelBus* bus);
void vyrVeskOskelBus_SetMute(VyrVeskOskelBus* bus, int32_t mute);
/// The filter callbacks of a bus.
void vyrVeskOskelBus_SetFilters(VyrVeskOskelBus* bus, VyrVeskOskelBusFilter pre, VyrVeskOskelBusFilter post, void* user);
/// Sets the send route to `target` (adds it when new); 1 when set, 0 when the table is full.
int32_t vyrVeskOskelBus_SetRoute(VyrVeskOskelBus* bus, int32_t target, float level);
/// Level of the route to `target`; 0 with "W2021012700:Specified Bus Route cannot be found." when none.
float vyrVeskOskelBus_GetRouteLevel(const VyrVeskOskelBus* bus, int32_t target);
/// Removes every route but the bus's own.
void vyrVeskOskelBus_ClearRoutes(VyrVeskOskelBus* bus);
void vyrVeskOskelBus_AttachAnalyzer(VyrVeskOskelBus* bus, int32_t interval_ms, int32_t peak_hold_ms);
void vyrVeskOskelBus_DetachAnalyzer(VyrVeskOskelBus* bus);

// ---- effects of a bus ------------------------------------------------------------------------------

/// Work bytes of the attach configuration's effects for a bus of `bus_type`.
int32_t vyrVeskOskelBus_CalculateDspWorkSize(const VyrVeskOskelAttachConfig* attach, int32_t bus_type);
/// Creates the effects in `work` (each in the next part) and fills the slots; failed effects leave their
/// slot empty and are reported; the effect count becomes the attach count. Under the set's lock.
void vyrVeskOskelBus_AttachDsp(VyrVeskOskelBus* bus, const VyrVeskOskelAttachConfig* attach, void* work,
                               int32_t work_size);
/// Destroys every attached effect and clears the slots and bypass flags.
void vyrVeskOskelBus_DetachDsp(VyrVeskOskelBus* bus);
/// Slot index of the effect named `name`, or -1; the slot or null.
int32_t vyrVeskOskelBus_FindEffect(VyrVeskOskelBus* bus, const char* name);
VyrVeskOskelEffectSlot* vyrVeskOskelBus_GetEffect(VyrVeskOskelBus* bus, const char* name);
/// 1 when found.
int32_t vyrVeskOskelBus_GetEffectBypass(VyrVeskOskelBus* bus, const char* name, int32_t* bypass);
int32_t vyrVeskOskelBus_GetEffectParameter(VyrVeskOskelBus* bus, const char* name, uint32_t index, float* value);
/// The low byte of `flag`; switching bypass on resets the effect. 1 when found.
int32_t vyrVeskOskelBus_SetEffectBypass(VyrVeskOskelBus* bus, const char* name, uint32_t flag);
