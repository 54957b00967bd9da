// Band emphasis of the level analysis: the settings' emphasis curve and a cascade of a low shelf, eight
// octave peaking sections and a high shelf whose gains follow it.
#pragma once

#include <cstdint>

#include "audio_support/morvint/MorvintLevel.h"

namespace morvint {

/// The defaults {1, 2, 30, 25, 0, 4, 6}, with the caller's seven fields over them when given, and the
/// derived curve, band indexes and gains. False when the curve settings are outside their ranges.
bool MakeLevelSettings(const MorvintLevelConfig* given, MorvintLevelConfig* settings);

/// 2^(index / 60): 6 dB doubles the amplitude exactly.
double BandGain(int32_t tenthsOfDb);

class EmphasisFilterBank {
public:
    /// Design values for the sampling rate; all gains 1 and the delays zeroed.
    explicit EmphasisFilterBank(int32_t samplingRate);
    /// Filters frames of interleaved input (format 0 16-bit, 1 float; the mean of the first two channels)
    /// into one float per frame, with the settings' band gains. The delays carry across calls.
    void Run(const MorvintLevelConfig& settings, const void* samples, int32_t sampleFormat, int32_t channels,
             int64_t firstFrame, int32_t frames, float* out);
    /// The design frequency a section really uses at this rate (kept below the Nyquist frequency).
    static double DesignFrequency(int32_t samplingRate, double frequency);

private:
    struct Section {
        double gain = 1.0;
        double half = 0.0;
        double t = 0.0;
        double d = 0.0;
        double a = 0.0;
        double c = 0.0;
        double s = 0.0;  // shelf delay
        double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    };
    void setGains(const MorvintLevelConfig& settings);
    Section sections_[kMorvintBands];
};

/// Lays the grid of `tempo` (bpm above 0) over the envelope's mean absolute levels; counts stop at the
/// grid's capacities and blocks past the envelope's end count nothing.
void LayGrid(const MorvintTempoCandidate& tempo, const MorvintEnvelope& envelope, MorvintLevelGrid* grid);

/// Appends the level events of the grid's cells at the settings' resolution to the work area (up to its
/// capacity) and rescales the relative peaks and means of all its events.
void FindLevelEvents(const MorvintLevelConfig& settings, const MorvintTempoCandidate& tempo,
                     const MorvintLevelGrid& grid, MorvintLevelWork* work);

}  // namespace morvint
