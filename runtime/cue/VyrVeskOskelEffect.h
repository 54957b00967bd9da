// Bus effects and effect-interface registration: the process-wide registry of effect interfaces by name
// (the effect library's built-in modules, the previewer's plug-in bridges, and interfaces an application
// registers), the attachment of the effects a DSP bus setting names to a bus, and the calls on one
// attached effect. An effect interface is the effect library's ten-operation table (VyrZulvEffect.h).
//
// Registration, unregistration and finalisation hold the registry lock; lookups read without it.
// Effects process on the server inside the bus set's critical section; attaching and detaching happen
// under the same section, taken by the caller.
#pragma once

#include <cstdint>

#include "runtime/effects/VyrZulvEffect.h"

typedef VyrZulvEffectFunctions VyrVeskExOskelZulvInterface;
typedef VyrZulvEffectInterface VyrVeskExOskelZulvInterfaceWithVersion;
typedef VyrZulvEffectConfig VyrVeskOskelEffectConfig;

inline constexpr int32_t VYRVESKOSKEL_EFFECT_REGISTRY_SIZE = 285;
inline constexpr int32_t VYRVESKOSKEL_MAX_USER_EFFECTS = 256;
inline constexpr int32_t VYRVESKOSKEL_BUS_MAX_EFFECTS = 8;
inline constexpr uint32_t VYRVESKOSKEL_EFFECT_MAX_SAMPLES = 256;

/// Plug-in types of an attach configuration.
enum : int32_t {
    VYRVESKOSKEL_PLUGIN_EFFECT = 1,
    VYRVESKOSKEL_PLUGIN_VST2 = 2,
    VYRVESKOSKEL_PLUGIN_VST3 = 3,
};

/// An effect attached to a bus.
struct VyrVeskOskelEffectSlot {
    const VyrVeskExOskelZulvInterface* functions;
    VyrZulvEffectHn instance;
    const char* name;
};

/// What a DSP bus setting attaches to a bus: up to eight effects.
struct VyrVeskOskelAttachConfig {
    uint32_t bypass[VYRVESKOSKEL_BUS_MAX_EFFECTS];  ///< the low byte counts
    int32_t num_effects;
    int32_t plugin_type[VYRVESKOSKEL_BUS_MAX_EFFECTS];
    const char* name[VYRVESKOSKEL_BUS_MAX_EFFECTS];
    const float* parameters[VYRVESKOSKEL_BUS_MAX_EFFECTS];
    int32_t num_parameters[VYRVESKOSKEL_BUS_MAX_EFFECTS];
    uint32_t sampling_rate;
};

/// Sets the registry up once: the effect library's banner, the lock, and the built-in interfaces that
/// this build carries (none of the effect modules exist yet, so the registry starts empty). Any thread
/// before use; Oskel initialisation and every lookup call it.
void vyrVeskOskelEffect_InitializeRegistry();
/// Clears every entry under the lock and tears the registry down.
void vyrVeskOskelEffect_FinalizeRegistry();
/// 1 when the interface was stored; 0 after reporting a null record ("E2017083100"), a registry not set
/// up ("E2017111615"), a version other than 2 ("E2017020705:..."), a full registry ("E2017020706:...")
/// or a duplicate name ("E2017021715:...").
int32_t vyrVeskOskelEffect_RegisterInterface(const VyrVeskExOskelZulvInterfaceWithVersion* record);
/// Removes an interface by its name; reports a null record ("E2017090500"), a finalised registry
/// ("E2017091100:..."), a null name ("E2017090501") or an unknown name ("E2017060622:...").
void vyrVeskOskelEffect_UnregisterInterface(const VyrVeskExOskelZulvInterfaceWithVersion* record);
void vyrVeskOskelEffect_UnregisterByName(const char* name);
/// The interface registered under `name` (exact, case-sensitive), or null (also for an empty name).
const VyrVeskExOskelZulvInterface* vyrVeskOskelEffect_FindInterface(const char* name);
/// Entry index of `name`, -1 when the registry is empty, -2 when not found.
int32_t vyrVeskOskelEffect_FindIndex(const char* name);
/// Number of registered interfaces.
int32_t vyrVeskOskelEffect_GetNumInterfaces();
/// Slot 0's name, null for a null interface.
const char* vyrVeskOskelEffect_GetInterfaceName(const VyrVeskExOskelZulvInterface* functions);
/// Type 1: the name itself; 2 and 3: the VST 2.4 and VST 3 bridges' names; otherwise null.
const char* vyrVeskOskelEffect_GetPluginInterfaceName(int32_t plugin_type, const char* name);
/// Work size through an interface; -1 after a report for a missing argument ("E2017041801") or a
/// negative size ("E2017041802:...").
int32_t vyrVeskOskelEffect_CalculateWorkSize(const VyrVeskExOskelZulvInterface* functions,
                                             const VyrVeskOskelEffectConfig* config);
/// Work size of the interface named `name` (the registry is set up on demand); -1 after
/// "E2017020201:Specified DSP name(=%s) was not found." when it is not registered.
int32_t vyrVeskOskelEffect_CalculateWorkSizeByName(const char* name, const VyrVeskOskelEffectConfig* config);
/// Creates an instance; null after a report for missing arguments ("E2017041922") or a failed create
/// ("E2017041923:...").
VyrZulvEffectHn vyrVeskOskelEffect_Create(const VyrVeskExOskelZulvInterface* functions,
                                          const VyrVeskOskelEffectConfig* config, void* work, int32_t work_size);

// Calls on an attached effect: each reports its code (-2) and does nothing for a slot without interface
// or instance. Process runs on the server thread and never allocates.
void vyrVeskOskelEffect_Destroy(VyrVeskOskelEffectSlot* slot);
void vyrVeskOskelEffect_Reset(VyrVeskOskelEffectSlot* slot);
/// The effect's status (1: it wrote silence), or 1 when it cannot run.
int32_t vyrVeskOskelEffect_Process(VyrVeskOskelEffectSlot* slot, float* const* input, float* const* output,
                                   uint32_t samples, int32_t input_silent);
void vyrVeskOskelEffect_SetParameter(VyrVeskOskelEffectSlot* slot, uint32_t index, float value);
float vyrVeskOskelEffect_GetParameter(VyrVeskOskelEffectSlot* slot, uint32_t index);
void vyrVeskOskelEffect_UpdateParameters(VyrVeskOskelEffectSlot* slot);
void vyrVeskOskelEffect_GetChannelCounts(VyrVeskOskelEffectSlot* slot, int32_t* inputs, int32_t* outputs);
/// The attached effect's name; null after "E2017060810" (no interface) or "E2017071301:Invalid effect
/// name." (no name).
const char* vyrVeskOskelEffect_GetName(const VyrVeskOskelEffectSlot* slot);
