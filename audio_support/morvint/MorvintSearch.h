// Internals of the tempo analysis shared by its steps: candidate slots, the comb-filter voting search and
// the refinement (beat phase, fine tempo, metre).
#pragma once

#include <cstdint>
#include <vector>

#include "audio_support/morvint/Morvint.h"

namespace morvint {

struct CandidateSlot {
    bool valid = false;
    int32_t lag = 0;  // blocks per beat
    double score = 0.0;
    double bpm = 0.0;  // refined
    int32_t phase_blocks = 0;
    int32_t phase_samples = 0;
};

using CandidateList = std::vector<CandidateSlot>;  // kMorvintNumCandidates slots

/// Envelope blocks per minute: sampling_rate / 256 x 60.
double BlocksPerMinute(int32_t sampling_rate);

/// The candidate list of the configured search over the envelope's peak-to-peak values.
CandidateList SearchTempo(const MorvintEnvelope& envelope, const MorvintTempoConfig& config);

/// Exchange sort used by the rankings: descending, a later entry moves up only when strictly greater.
/// Returns the original indexes in their new order.
std::vector<int32_t> ExchangeSortDescending(const std::vector<double>& values);

/// The beat phase (first strongest) and its strength at tempo bpm.
struct PhaseStrength {
    int32_t phase = 0;
    float strength = 0.0f;
};
PhaseStrength BeatPhase(const MorvintEnvelope& envelope, double blocksPerMinute, double bpm);

/// Fills bpm and phases of every valid slot from its lag.
void RefineCandidates(const MorvintEnvelope& envelope, int32_t bpm_resolution, CandidateList& slots);

/// Beats per bar (3 or 4, 0 when too short) and the downbeat index of a slot's tempo and phase.
struct Metre {
    int32_t beats_per_bar = 0;
    int32_t downbeat_index = 0;
};
Metre TestMetre(const MorvintEnvelope& envelope, double blocksPerMinute, double bpm, int32_t phase_blocks);

/// Fills the bar, beat and subdivision counts of a candidate from its bpm, offset_sec, beats_per_bar
/// and downbeat_index, for an input of `duration` seconds. Nothing is counted for bpm 0; no bars for
/// beats_per_bar 0.
void CountBeats(double duration, MorvintTempoCandidate* candidate);

}  // namespace morvint
