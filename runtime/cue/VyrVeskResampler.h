// Output resampler: when a rack's output plays through a device or an output voice whose sampling rate
// differs from the rack's, the rate is converted here. Multichannel planar float, linear interpolation
// with a 12-bit fixed-point phase, at most 8 input samples per output sample; the last 8 input samples
// of every channel are kept so that blocks join without a seam. No allocation after creation.
#pragma once

#include <cstdint>

struct VyrVeskResampler;

/// Work bytes for `channels` channels: 36 × channels + 16.
int32_t vyrVeskResampler_CalculateWorkSize(int32_t channels);

/// Builds a resampler at `work` (caller-owned, 4-byte aligned, at least the work size): phase 0,
/// factor 0, step 4096 (1:1), history cleared. Null for a missing or short work area or channels < 1.
VyrVeskResampler* vyrVeskResampler_Create(int32_t channels, void* work, int32_t work_size);

/// Nothing to release.
void vyrVeskResampler_Destroy(VyrVeskResampler* resampler);

/// Phase 0 and history cleared.
void vyrVeskResampler_Reset(VyrVeskResampler* resampler);

/// Sets the conversion: rates below 2 count as 1; step = min(input, 8 × output) × 4096 / output (at
/// least 1). Exactly 1:1 clears phase and history. A null resampler reports "E20231204395" (-2).
void vyrVeskResampler_SetSamplingRates(VyrVeskResampler* resampler, int32_t input_rate, int32_t output_rate);

/// 1 when the step differs from 4096 (a conversion is due), else 0.
int32_t vyrVeskResampler_IsActive(const VyrVeskResampler* resampler);

/// Input samples per channel needed for `output_samples` output samples.
int32_t vyrVeskResampler_CalculateNumInputSamples(const VyrVeskResampler* resampler, int32_t output_samples);

/// Converts `num_input` new samples of each channel into at most *num_output samples per channel
/// (fewer when the input does not produce that many; the count is written back, with *channels_out).
/// Interpolation never reads past the given input. Audio thread; no allocation.
void vyrVeskResampler_Process(VyrVeskResampler* resampler, int32_t channels, int32_t num_input,
                              const float* const* input, int32_t* channels_out, int32_t* num_output,
                              float* const* output);

/// The current step (input samples per output sample in 1/4096 units), phase and factor, for tests and
/// diagnostics.
int32_t vyrVeskResampler_GetStep(const VyrVeskResampler* resampler);
int32_t vyrVeskResampler_GetPhase(const VyrVeskResampler* resampler);
int32_t vyrVeskResampler_GetFactor(const VyrVeskResampler* resampler);
/// Channel c's 9-sample history (8 past samples, then the first sample of the last block).
const float* vyrVeskResampler_GetHistory(const VyrVeskResampler* resampler, int32_t channel);
