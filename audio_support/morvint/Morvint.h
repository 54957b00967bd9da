// Morvint beat analysis: tempo candidates of a piece of music held in memory as interleaved PCM (tempo,
// beat phase, metre and bar counts), from a level envelope of 256-frame blocks.
//
// C-style: free functions over caller-provided records, 0 for success and negative codes for errors.
// Analyses allocate their own work area, so separate analyses may run on separate threads.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int32_t kMorvintBlockFrames = 256;
inline constexpr int32_t kMorvintMaxChannels = 8;
inline constexpr int32_t kMorvintNumCandidates = 7;

/// Settings of the tempo search; a null pointer selects the defaults {7, 0, 5, 1}.
struct MorvintTempoConfig {
    int32_t level_accuracy;  // 0..9: phase and score steps of the voting (higher: finer and slower)
    int32_t bpm_range;       // 0: 80-160, 1: 120-240, 2: 60-120, 3: 60-240 BPM
    int32_t bpm_resolution;  // 0..8: fine step 1, 0.5, 0.25, 0.2, 0.1, 0.05, 0.04, 0.02, 0.01 BPM
    int32_t search_mode;     // 0 whole range, 1 overlapping sub-ranges, other values adjacent sub-ranges
};

/// One block of 256 frames of the first channel, full scale 1.0.
struct MorvintEnvelopeBlock {
    float peak_to_peak;  // largest minus smallest sample
    double abs_sum;      // sum of absolute samples
};

/// The level envelope; the caller allocates it in one buffer of MORVINT_GetEnvelopeBytes bytes, the
/// block entries following the header.
struct MorvintEnvelope {
    int32_t num_blocks;  // blocks filled by the analysis: frames / 256
    MorvintEnvelopeBlock* blocks;
    int32_t max_blocks;  // frames / 256
    int32_t sampling_rate;
    double duration;  // seconds
};

struct MorvintTempoCandidate {
    double bpm;  // 0 when the slot holds no candidate
    double score;
    double offset_sec;  // time of the first beat position
    int32_t beats_per_bar;  // 3 or 4; 0 when the input is too short for the metre test
    int32_t downbeat_index;  // beat (from offset_sec) that starts the bar
    int32_t num_bars;  // whole bars, beats and subdivisions from the first downbeat to the end
    int32_t num_beats;
    int32_t num_half_beats;
    int32_t num_quarter_beats;
    int32_t num_eighth_beats;
    int32_t num_sixteenth_beats;
};

/// Candidates, best first.
struct MorvintTempoResult {
    MorvintTempoCandidate candidates[kMorvintNumCandidates];
};

/// Bytes of an envelope buffer for num_frames frames (header and ceil(frames / 256) entries); 0 for a
/// non-positive count.
size_t MORVINT_GetEnvelopeBytes(int32_t num_frames);

/// Sets up an envelope buffer: -1 for a null envelope or a non-positive rate or frame count, else 0.
int32_t MORVINT_InitEnvelope(MorvintEnvelope* envelope, int32_t sampling_rate, int32_t num_frames);

/// Estimates the tempo of interleaved samples: sample_format 0 signed 16-bit, 1 float (full scale 1.0).
/// The envelope must have been set up for the same rate and at least this many frames. Returns 0, or -1
/// for null pointers, non-positive numbers, more than 8 channels, another sample format, configuration
/// values outside their ranges or an envelope that does not fit. Blocks until done; any thread.
int32_t MORVINT_AnalyzeTempo(int32_t sampling_rate, int32_t num_channels, int32_t num_frames, int32_t sample_format,
                             const void* samples, const MorvintTempoConfig* config, MorvintEnvelope* envelope,
                             MorvintTempoResult* result);

/// The library's version text, stored in its global by every analysis entry point.
const char* MORVINT_GetVersion();
