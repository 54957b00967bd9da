// Output sample conversion: the device outputs render planar 32-bit float channels and hand interleaved
// data to the device. These functions interleave planar channels into a device buffer in the device's
// sample format, with a different channel count on each side: for each frame the first min(s, d)
// channels are written in order and the remaining destination channels are zeroed.
//
// Every function takes (source channels s, planar source buffers, frames, destination channels d,
// destination buffer, capacity in bytes) and returns the frames written: min(frames, capacity / bytes
// per destination frame). A destination of 0 channels takes nothing. Audio thread; no allocation.
#pragma once

#include <cstdint>

/// 16-bit planar source into 16-bit interleaved samples.
int32_t vyrVeskPcm_InterleaveInt16(int32_t src_channels, const int16_t* const* src, int32_t frames,
                                   int32_t dst_channels, int16_t* dst, int32_t capacity);

/// Float planar source into float interleaved samples.
int32_t vyrVeskPcm_InterleaveFloat(int32_t src_channels, const float* const* src, int32_t frames,
                                   int32_t dst_channels, float* dst, int32_t capacity);

/// Float into 16-bit: the float × 32768 truncated toward zero, limited to -32768..32767 (1.0 → 32767,
/// -1.0 → -32768; NaN → 0).
int32_t vyrVeskPcm_FloatToInt16(int32_t src_channels, const float* const* src, int32_t frames,
                                int32_t dst_channels, int16_t* dst, int32_t capacity);

/// Float into a 32-bit container holding a 24-bit value in its upper three bytes: the float × 8388608
/// truncated toward zero, limited to -8388608..8388607, shifted left by 8 (1.0 → 0x7FFFFF00, -1.0 →
/// 0x80000000; NaN → 0). The capacity counts four bytes per sample.
int32_t vyrVeskPcm_FloatToInt24In32(int32_t src_channels, const float* const* src, int32_t frames,
                                    int32_t dst_channels, int32_t* dst, int32_t capacity);
