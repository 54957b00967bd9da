// The effect module interface: every audio effect of the runtime is a module of one effect library,
// reached only through an interface record (a version and a table of ten operations). The DSP bus engine
// keeps a registry of such records, finds a module by the id its first operation returns, sizes and
// creates instances in memory the host provides, sets their parameters and runs them block by block on
// the audio thread. Effects an application registers follow the same contract.
//
// Conventions every module keeps (helpers below):
// - CalculateWorkSize gives -1 unless the configuration is present and its input and output channel
//   counts, block size and sampling rate are all non-zero; the size is a pure function of the
//   configuration.
// - Create gives null for a missing configuration or work area, or a work size below the calculated
//   one; it places the instance at the work address rounded up to 16, lays out its parameter array and
//   buffers behind it, sets every parameter to its default and runs its parameter update once. No module
//   allocates.
// - SetParameter stores the value when the index is below the parameter count (nothing is clamped until
//   UpdateParameters); GetParameter gives the stored value, 0.0 at or above the count.
// - Process: per-channel sample pointers (16-byte aligned), at most max_num_samples samples. With
//   output-silent = 1 the module says it wrote nothing and the host fills silence. Modules without a tail
//   answer 1 on silent input; modules with memory keep producing their tail until it dies away (IIR
//   state at most 2^-15, or a delay module's silent-sample count past its tail length).
// - Process, SetParameter, UpdateParameters and Reset of one instance are never called concurrently;
//   Process never allocates, locks or reports.
#pragma once

#include <cstdint>

/// Interface version of effect modules (instrument modules use 3 and another table).
inline constexpr uint32_t VYRZULV_EFFECT_INTERFACE_VERSION = 2;

/// The configuration passed to CalculateWorkSize and Create; the host clears the whole record first.
struct VyrZulvEffectConfig {
    uint32_t num_input_channels;
    uint32_t num_output_channels;
    uint32_t sampling_rate;        ///< Hz
    uint32_t max_num_samples;      ///< the largest Process block (the bus engine passes 256)
    uint32_t num_specific_values;  ///< values at specific_values
    const float* specific_values;  ///< the module's creation values; read only by modules that define them
    const char* name;              ///< the plug-in a bridge module hosts (first 128 characters copied)
    uint32_t channel_layout;       ///< the bus's speaker-layout code
};

/// An effect instance inside its work area.
typedef void* VyrZulvEffectHn;

/// The ten operations, in slot order.
struct VyrZulvEffectFunctions {
    /// 0: the module id, "VYRKIT/" and the effect name (the host passes null).
    const char* (*GetName)(void* unused);
    /// 1: work bytes for the configuration; -1 for a missing or invalid one.
    int32_t (*CalculateWorkSize)(const VyrZulvEffectConfig* config);
    /// 2: the instance, or null.
    VyrZulvEffectHn (*Create)(const VyrZulvEffectConfig* config, void* work, int32_t work_size);
    /// 3: releases no memory; inner instances are destroyed in turn.
    void (*Destroy)(VyrZulvEffectHn effect);
    /// 4: clears the signal state, keeps parameters and derived coefficients.
    void (*Reset)(VyrZulvEffectHn effect);
    /// 5: runs one block.
    void (*Process)(VyrZulvEffectHn effect, float* const* input, float* const* output, uint32_t num_samples,
                    int32_t input_silent, int32_t* output_silent);
    /// 6: stores a parameter (ignored at or above the count).
    void (*SetParameter)(VyrZulvEffectHn effect, uint32_t index, float value);
    /// 7: a stored parameter (0.0 at or above the count).
    float (*GetParameter)(VyrZulvEffectHn effect, uint32_t index);
    /// 8: recomputes what derives from the parameters, clamping each into its range.
    void (*UpdateParameters)(VyrZulvEffectHn effect);
    /// 9: the channel counts the instance reads and writes.
    void (*GetNumChannels)(VyrZulvEffectHn effect, int32_t* num_input_channels, int32_t* num_output_channels);
};

/// One static, read-only record per module.
struct VyrZulvEffectInterface {
    uint32_t version;
    const VyrZulvEffectFunctions* functions;
};

/// "VYRKIT/" — the prefix of every module id of the library.
inline constexpr char VYRZULV_EFFECT_ID_PREFIX[] = "VYRKIT/";

/// Stores the library's banner "\nVYR Audio Effect/PCx64 Ver.1.2.63 Build:<date> <time>\n" in its
/// global; the registry calls it when it registers the built-in modules. Any thread.
void vyrZulvEffect_StoreVersionText();
/// The stored banner, or null before vyrZulvEffect_StoreVersionText.
const char* vyrZulvEffect_GetVersionText();

// ---- helpers shared by the modules -------------------------------------------------------------------

/// 1 when the configuration is present and its channel counts, block size and rate are non-zero.
int32_t vyrZulvEffectConfig_IsUsable(const VyrZulvEffectConfig* config);

/// The instance address in a work area: the work address rounded up to a multiple of 16.
void* vyrZulvEffect_AlignInstance(void* work);

/// 1 when a create call may build an instance: configuration and work present and the work size at
/// least `needed` (the module's CalculateWorkSize for the same configuration).
int32_t vyrZulvEffect_CanCreate(const VyrZulvEffectConfig* config, const void* work, int32_t work_size,
                                int32_t needed);

/// A module's parameter array.
struct VyrZulvEffectParameters {
    float* values;
    uint32_t count;
};
/// Stores the value when the index is below the count.
void vyrZulvEffectParameters_Set(VyrZulvEffectParameters* parameters, uint32_t index, float value);
/// The stored value, 0.0 at or above the count.
float vyrZulvEffectParameters_Get(const VyrZulvEffectParameters* parameters, uint32_t index);
/// A selector stored as a float, truncated toward zero.
int32_t vyrZulvEffectParameters_GetSelector(const VyrZulvEffectParameters* parameters, uint32_t index);

/// Copies input to output channel by channel (a transparent module's Process).
void vyrZulvEffect_PassThrough(float* const* input, float* const* output, uint32_t channels, uint32_t samples);
/// Sets state values whose magnitude is below 1e-24 to zero (kept out of the denormal range).
void vyrZulvEffect_FlushDenormals(float* values, uint32_t count);
/// 1 when every state value is at most 2^-15 in magnitude (an IIR module's tail has died away).
int32_t vyrZulvEffect_IsTailSilent(const float* values, uint32_t count);
