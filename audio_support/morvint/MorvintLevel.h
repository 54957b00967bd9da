// Morvint level analysis on a beat grid: how loud a band-emphasised input is in every bar, beat and beat
// subdivision from the first downbeat of a tempo candidate, and the level events at one resolution.
//
// Every call touches only the caller's buffers: separate work areas may be analysed on separate threads.
#pragma once

#include <cstddef>
#include <cstdint>

#include "audio_support/morvint/Morvint.h"

inline constexpr int32_t kMorvintCurvePoints = 37;
inline constexpr int32_t kMorvintBands = 10;
inline constexpr int32_t kMorvintGridRows = 6;  // bar, beat, half, quarter, eighth, sixteenth beat

/// Settings of the level analysis. Callers set the first seven fields; the library derives the rest.
struct MorvintLevelConfig {
    int32_t level_measure;     // 0 mean level, 1 squared normalised energy, other values local peak ratio
    int32_t event_resolution;  // 0 sixteenth, 1 eighth, 2 quarter, 3 half beat, 4 beat, other values bar
    int32_t on_threshold;      // percent: an event starts above it
    int32_t off_threshold;     // percent: an event ends below it
    int32_t eq_center;         // 0..36: centre point of the emphasis curve
    int32_t eq_width;          // >= 0: half-width of the raised part, in points
    int32_t eq_gain;           // -18..18 dB
    int32_t curve[kMorvintCurvePoints];  // tenths of a dB
    int32_t band_index[kMorvintBands];
    double band_gain[kMorvintBands];
};

struct MorvintGridCell {
    double energy;          // sum of the cell's blocks' mean absolute levels
    double mean_level;      // energy / blocks per cell
    double norm_energy_sq;  // (energy / largest energy of the resolution)^2
    double peak_ratio;      // energy / largest energy among the cells within two positions
};

/// The grid; row 0 is bars, row 5 sixteenth beats.
struct MorvintLevelGrid {
    int32_t blocks_per_cell[kMorvintGridRows];
    int32_t num_cells[kMorvintGridRows];
    double max_energy[kMorvintGridRows];
    MorvintGridCell* cells[kMorvintGridRows];
    int32_t capacity[kMorvintGridRows];
    MorvintTempoCandidate tempo;  // the candidate the grid was laid for
    MorvintGridCell* rows[kMorvintGridRows];
};

struct MorvintLevelEvent {
    int32_t start_tick;  // 960 ticks a beat
    int32_t length_ticks;
    int32_t num_cells;
    double start_sec;
    double peak;
    double mean;
    double peak_rel;  // to the largest peak of the work area's events
    double mean_rel;
};

struct MorvintLevelEventInfo {
    double start_sec;
    float mean;
    float mean_rel;
};

/// The caller's work area, laid out by MORVINT_InitLevelWork in a buffer of MORVINT_GetLevelWorkBytes.
struct MorvintLevelWork {
    int32_t num_events;
    int32_t max_events;  // frames x 64 / sampling rate
    MorvintLevelEvent* events;
    MorvintEnvelope* envelope;
    MorvintLevelGrid* grid;
};

/// Bytes of a grid record with its cell arrays, and of a whole work area; 0 for non-positive numbers.
size_t MORVINT_GetLevelGridBytes(int32_t sampling_rate, int32_t num_frames);
size_t MORVINT_GetLevelWorkBytes(int32_t sampling_rate, int32_t num_frames);

/// Lays out a work area (8-byte aligned) and clears it: 0, or -1 for a null work or non-positive numbers.
int32_t MORVINT_InitLevelWork(MorvintLevelWork* work, int32_t sampling_rate, int32_t num_frames);
/// Lays out a grid record whose cell arrays follow it: 0 or -1.
int32_t MORVINT_InitLevelGrid(MorvintLevelGrid* grid, int32_t sampling_rate, int32_t num_frames);

/// Measures the band-emphasised levels of the input on the grid of `tempo` and appends the level events
/// to the work area. settings may be null (defaults). 0, or -1 for null pointers, non-positive numbers,
/// another sample format, settings outside their ranges, a tempo without a positive bpm, or more frames
/// than the work area was laid out for.
int32_t MORVINT_AnalyzeGridLevels(int32_t sampling_rate, int32_t num_channels, int32_t num_frames,
                                  int32_t sample_format, const void* samples, const MorvintTempoCandidate* tempo,
                                  const MorvintLevelConfig* settings, MorvintLevelWork* work);
/// Lays the grid again for another candidate over an analysed envelope; the events stay. 0 or -1.
int32_t MORVINT_RecalcGridLevels(const MorvintTempoCandidate* tempo, const MorvintEnvelope* envelope,
                                 MorvintLevelGrid* grid);
/// norm_energy_sq of a cell: 0, or -1 for null pointers or a row or column outside the grid.
int32_t MORVINT_GetGridValue(const MorvintLevelGrid* grid, int32_t row, int32_t column, float* value);
/// Number of events, or -1 for a null work area.
int32_t MORVINT_GetNumLevelEvents(const MorvintLevelWork* work);
/// 0; -1 for null pointers; -3 for an index outside the events.
int32_t MORVINT_GetLevelEvent(const MorvintLevelWork* work, int32_t index, MorvintLevelEventInfo* info);
