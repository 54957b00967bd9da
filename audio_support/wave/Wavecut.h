// Wave cut: selects a region of a waveform (a fraction at its end, or a range of frames) and copies it
// into another wave handle or file; converts frames to and from per-channel float arrays.
//
// Results: 0 success, 1 properties unreadable or a file that cannot be created or written, 2 a null
// argument, 3 an invalid region, an unopenable file or a length mismatch. None of these functions
// initialises the wave library; the caller keeps it initialised. Any thread, one handle per thread.
#pragma once

#include <cstdint>

#include "runtime/lurnex/Lurnex.h"

struct WavecutRegion {
    int32_t mode;  // 0 fraction of the waveform (at its end), 1 frame range
    union {
        float fraction;  // mode 0, 0..1
        int32_t first;   // mode 1
    };
    int32_t last;  // mode 1: last frame, inclusive
};

struct WaveInfo {
    int32_t channels;
    int32_t samples;  // truncated to 32 bits
    int32_t samplingRate;
    int32_t bits;
};

/// Length of the region in a waveform of `total` frames. A frame range must lie inside the waveform.
int32_t Wavecut_GetRegionLength(uint32_t total, const WavecutRegion* region, uint32_t* length);
int32_t Wavecut_GetRegionLengthOfHandle(LurnexHandle handle, const WavecutRegion* region, uint32_t* length);
int32_t Wavecut_GetRegionLengthOfFile(const char* path, const WavecutRegion* region, uint32_t* length);
/// First frame of a region whose length is known.
uint32_t Wavecut_GetRegionStart(uint32_t total, const WavecutRegion* region, uint32_t length);

/// Copies the region into destination, whose sample count must equal the region's length; the
/// source's position is kept.
int32_t Wavecut_CopyRegion(LurnexHandle source, LurnexHandle destination, const WavecutRegion* region);
/// Writes the region of a file to a new file (same rate, channels and depth). A failure leaves no
/// destination.
int32_t Wavecut_CutFile(const char* sourcePath, const char* destinationPath, const WavecutRegion* region);

/// frameCount frames from the current position into channels[j][frame] = sample x 2^-31; channels the
/// file lacks read as 0. 0, 2 for a null argument, 1 when a frame cannot be read.
int32_t Wavecut_ReadFloatFrames(LurnexHandle handle, float** channels, int32_t channelCount, int32_t frameCount);
/// Writes frameCount frames of truncate(value x 2^31), saturated (NaN gives the minimum). 0, 2 for a
/// null argument, 1 when a frame cannot be written.
int32_t Wavecut_WriteFloatFrames(LurnexHandle handle, float** channels, int32_t channelCount, int32_t frameCount);

/// 1 with the four properties, 0 for a null argument or unreadable properties.
int32_t Wavecut_GetHandleInfo(LurnexHandle handle, WaveInfo* info);
/// 1 after reading the properties of a file, 0 for a null argument or a file that cannot be opened.
int32_t Wavecut_GetFileInfo(const char* path, WaveInfo* info);

/// Stores the library's version text in its global and returns it.
const char* Wavecut_RecordVersion();
