#include "audio_support/morvint/MorvintLevel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio_support/morvint/MorvintFilterBank.h"

namespace {

enum Row : int32_t { kBar = 0, kBeat, kHalf, kQuarter, kEighth, kSixteenth };

// Sixteenth cells per cell of each row (the bar's depends on the metre).
constexpr int32_t kSixteenthsPer[kMorvintGridRows] = {0, 16, 8, 4, 2, 1};
constexpr double kBeatsPer[kMorvintGridRows] = {0.0, 1.0, 0.5, 0.25, 0.125, 0.0625};
constexpr int32_t kTicksPerBeat = 960;

size_t align8(size_t n) {
    return (n + 7) & ~size_t{7};
}

int64_t maxCells(int32_t rate, int32_t frames) {
    return int64_t{frames} * 64 / rate;
}

int32_t capacityOf(int32_t row, int64_t cells) {
    constexpr int32_t kDivisor[kMorvintGridRows] = {16, 16, 8, 4, 2, 1};
    return static_cast<int32_t>(cells / kDivisor[row]);
}

size_t envelopeBytes(int32_t frames) {
    const size_t blocks = (static_cast<size_t>(frames) + kMorvintBlockFrames - 1) / kMorvintBlockFrames + 2;
    return align8(sizeof(MorvintEnvelope) + blocks * sizeof(MorvintEnvelopeBlock));
}

int32_t truncCount(double v) {
    if (!(v > 0.0)) {
        return 0;
    }
    return v < 2147483647.0 ? static_cast<int32_t>(v) : INT32_MAX;
}

double cellBeats(int32_t row, const MorvintTempoCandidate& tempo) {
    return row == kBar ? tempo.beats_per_bar : kBeatsPer[row];
}

}  // namespace

namespace morvint {

void LayGrid(const MorvintTempoCandidate& tempo, const MorvintEnvelope& envelope, MorvintLevelGrid* grid) {
    const double beat = 60.0 / tempo.bpm;
    const double t0 = tempo.downbeat_index * beat + tempo.offset_sec;
    const double rest = envelope.duration - t0;
    const double block = static_cast<double>(kMorvintBlockFrames) / envelope.sampling_rate;
    for (int32_t row = 0; row < kMorvintGridRows; ++row) {
        const double duration = cellBeats(row, tempo) * beat;
        const bool laid = duration > 0.0;
        grid->num_cells[row] = laid ? std::min(truncCount(rest / duration), grid->capacity[row]) : 0;
        grid->blocks_per_cell[row] = laid ? truncCount(duration / block) : 0;
        grid->max_energy[row] = 0.0;
    }
    // Sixteenth cells from the envelope; blocks past its end count nothing.
    const int32_t per = grid->blocks_per_cell[kSixteenth];
    MorvintGridCell* sixteenth = grid->cells[kSixteenth];
    for (int32_t i = 0; i < grid->num_cells[kSixteenth]; ++i) {
        const double start = (i * 0.0625 * beat + t0) / block;
        const int64_t first = start > 0.0 ? static_cast<int64_t>(start) : 0;
        double energy = 0.0;
        for (int64_t b = first; b < first + per && b < envelope.num_blocks; ++b) {
            energy += envelope.blocks[b].abs_sum;
        }
        sixteenth[i] = MorvintGridCell{energy, per > 0 ? energy / per : 0.0, 0.0, 0.0};
        grid->max_energy[kSixteenth] = std::max(grid->max_energy[kSixteenth], energy);
    }
    for (int32_t row = kEighth; row >= kBar; --row) {
        const int32_t d = row == kBar ? 16 * tempo.beats_per_bar : kSixteenthsPer[row];
        MorvintGridCell* cells = grid->cells[row];
        for (int32_t j = 0; j < grid->num_cells[row]; ++j) {
            double energy = 0.0;
            for (int64_t k = int64_t{j} * d; k < int64_t{j + 1} * d && k < grid->num_cells[kSixteenth]; ++k) {
                energy += sixteenth[k].energy;
            }
            const int32_t per = grid->blocks_per_cell[row];
            cells[j] = MorvintGridCell{energy, per > 0 ? energy / per : 0.0, 0.0, 0.0};
            grid->max_energy[row] = std::max(grid->max_energy[row], energy);
        }
    }
    for (int32_t row = 0; row < kMorvintGridRows; ++row) {
        MorvintGridCell* cells = grid->cells[row];
        const int32_t n = grid->num_cells[row];
        const double top = grid->max_energy[row];
        for (int32_t i = 0; i < n; ++i) {
            const double norm = top > 0.0 ? cells[i].energy / top : 0.0;
            cells[i].norm_energy_sq = norm * norm;
            double local = 0.0;
            for (int32_t k = std::max(0, i - 2); k <= std::min(n - 1, i + 2); ++k) {
                local = std::max(local, cells[k].energy);
            }
            cells[i].peak_ratio = local > 0.0 ? cells[i].energy / local : 0.0;
        }
    }
}

namespace {

double measureOf(const MorvintGridCell& cell, int32_t levelMeasure) {
    switch (levelMeasure) {
        case 0:
            return cell.mean_level;
        case 1:
            return cell.norm_energy_sq;
        default:
            return cell.peak_ratio;
    }
}

int32_t eventRow(int32_t resolution) {
    switch (resolution) {
        case 0:
            return kSixteenth;
        case 1:
            return kEighth;
        case 2:
            return kQuarter;
        case 3:
            return kHalf;
        case 4:
            return kBeat;
        default:
            return kBar;
    }
}

}  // namespace

void FindLevelEvents(const MorvintLevelConfig& s, const MorvintTempoCandidate& tempo, const MorvintLevelGrid& grid,
                MorvintLevelWork* work) {
    const int32_t row = eventRow(s.event_resolution);
    const double beat = 60.0 / tempo.bpm;
    const double t0 = tempo.downbeat_index * beat + tempo.offset_sec;
    const double duration = cellBeats(row, tempo) * beat;
    const int64_t ticks = static_cast<int64_t>(cellBeats(row, tempo) * kTicksPerBeat);
    const double on = s.on_threshold / 100.0;
    const double off = s.off_threshold / 100.0;
    MorvintLevelEvent* open = nullptr;
    auto close = [&] {
        open->mean /= open->num_cells;
        ++work->num_events;
        open = nullptr;
    };
    for (int32_t i = 0; i < grid.num_cells[row]; ++i) {
        const double m = measureOf(grid.cells[row][i], s.level_measure);
        if (open == nullptr) {
            if (m > on && work->num_events < work->max_events) {
                open = &work->events[work->num_events];
                *open = MorvintLevelEvent{};
                open->start_tick = static_cast<int32_t>(std::min<int64_t>(i * ticks, INT32_MAX));
                open->start_sec = i * duration + t0;
                open->length_ticks = static_cast<int32_t>(ticks);
                open->num_cells = 1;
                open->peak = m;
                open->mean = m;
            }
        } else if (m < off) {
            close();  // this cell belongs to no event
        } else {
            open->length_ticks = static_cast<int32_t>(std::min<int64_t>(open->length_ticks + ticks, INT32_MAX));
            open->mean += m;
            ++open->num_cells;
            open->peak = std::max(open->peak, m);
        }
    }
    if (open != nullptr) {
        close();
    }
    double topPeak = 0.0;
    double topMean = 0.0;
    for (int32_t i = 0; i < work->num_events; ++i) {
        topPeak = std::max(topPeak, work->events[i].peak);
        topMean = std::max(topMean, work->events[i].mean);
    }
    for (int32_t i = 0; i < work->num_events; ++i) {
        MorvintLevelEvent& e = work->events[i];
        e.peak_rel = topPeak > 0.0 ? e.peak / topPeak : 0.0;
        e.mean_rel = topMean > 0.0 ? e.mean / topMean : 0.0;
    }
}

}  // namespace morvint

namespace {

bool usableTempo(const MorvintTempoCandidate& t) {
    return t.bpm > 0.0 && std::isfinite(t.bpm) && std::isfinite(t.offset_sec);
}

}  // namespace

size_t MORVINT_GetLevelGridBytes(int32_t sampling_rate, int32_t num_frames) {
    if (sampling_rate <= 0 || num_frames <= 0) {
        return 0;
    }
    const int64_t cells = maxCells(sampling_rate, num_frames);
    size_t bytes = align8(sizeof(MorvintLevelGrid));
    for (int32_t row = 0; row < kMorvintGridRows; ++row) {
        bytes += static_cast<size_t>(capacityOf(row, cells)) * sizeof(MorvintGridCell);
    }
    return bytes;
}

size_t MORVINT_GetLevelWorkBytes(int32_t sampling_rate, int32_t num_frames) {
    if (sampling_rate <= 0 || num_frames <= 0) {
        return 0;
    }
    return align8(sizeof(MorvintLevelWork)) +
           align8(static_cast<size_t>(maxCells(sampling_rate, num_frames)) * sizeof(MorvintLevelEvent)) +
           envelopeBytes(num_frames) + MORVINT_GetLevelGridBytes(sampling_rate, num_frames);
}

int32_t MORVINT_InitLevelGrid(MorvintLevelGrid* grid, int32_t sampling_rate, int32_t num_frames) {
    MORVINT_GetVersion();
    if (grid == nullptr || sampling_rate <= 0 || num_frames <= 0) {
        return -1;
    }
    *grid = MorvintLevelGrid{};
    const int64_t cells = maxCells(sampling_rate, num_frames);
    auto* next = reinterpret_cast<MorvintGridCell*>(reinterpret_cast<char*>(grid) + align8(sizeof(MorvintLevelGrid)));
    // The arrays follow in the order sixteenth, eighth, quarter, half, beat, bar.
    for (int32_t row = kSixteenth; row >= kBar; --row) {
        grid->capacity[row] = capacityOf(row, cells);
        grid->cells[row] = next;
        grid->rows[row] = next;
        next += grid->capacity[row];
    }
    return 0;
}

int32_t MORVINT_InitLevelWork(MorvintLevelWork* work, int32_t sampling_rate, int32_t num_frames) {
    MORVINT_GetVersion();
    if (work == nullptr || sampling_rate <= 0 || num_frames <= 0) {
        return -1;
    }
    char* base = reinterpret_cast<char*>(work);
    const int64_t events = maxCells(sampling_rate, num_frames);
    work->num_events = 0;
    work->max_events = static_cast<int32_t>(std::min<int64_t>(events, INT32_MAX));
    work->events = reinterpret_cast<MorvintLevelEvent*>(base + align8(sizeof(MorvintLevelWork)));
    char* envelope = reinterpret_cast<char*>(work->events) + align8(static_cast<size_t>(events) * sizeof(MorvintLevelEvent));
    work->envelope = reinterpret_cast<MorvintEnvelope*>(envelope);
    MORVINT_InitEnvelope(work->envelope, sampling_rate, num_frames);
    work->grid = reinterpret_cast<MorvintLevelGrid*>(envelope + envelopeBytes(num_frames));
    return MORVINT_InitLevelGrid(work->grid, sampling_rate, num_frames);
}

int32_t MORVINT_AnalyzeGridLevels(int32_t sampling_rate, int32_t num_channels, int32_t num_frames,
                                  int32_t sample_format, const void* samples, const MorvintTempoCandidate* tempo,
                                  const MorvintLevelConfig* settings, MorvintLevelWork* work) {
    MORVINT_GetVersion();
    if (work == nullptr || samples == nullptr || tempo == nullptr || sampling_rate <= 0 || num_channels <= 0 ||
        num_frames <= 0) {
        return -1;
    }
    MorvintLevelConfig s;
    MorvintEnvelope* e = work->envelope;
    if ((sample_format != 0 && sample_format != 1) || !morvint::MakeLevelSettings(settings, &s) ||
        !usableTempo(*tempo) || e == nullptr || work->grid == nullptr || e->max_blocks < num_frames / kMorvintBlockFrames) {
        return -1;
    }
    e->num_blocks = num_frames / kMorvintBlockFrames;
    e->sampling_rate = sampling_rate;
    e->duration = static_cast<double>(num_frames) / sampling_rate;
    morvint::EmphasisFilterBank filter(sampling_rate);
    float filtered[kMorvintBlockFrames];
    for (int32_t b = 0; b < e->num_blocks; ++b) {
        filter.Run(s, samples, sample_format, num_channels, int64_t{b} * kMorvintBlockFrames, kMorvintBlockFrames,
                   filtered);
        float hi = -99999.9f;
        float lo = 99999.9f;
        float sum = 0.0f;
        for (const float v : filtered) {
            hi = std::max(hi, v);
            lo = std::min(lo, v);
            sum += std::abs(v);
        }
        e->blocks[b].peak_to_peak = hi - lo;
        e->blocks[b].abs_sum = sum * (1.0f / kMorvintBlockFrames);
    }
    morvint::LayGrid(*tempo, *e, work->grid);
    work->grid->tempo = *tempo;
    morvint::FindLevelEvents(s, *tempo, *work->grid, work);
    return 0;
}

int32_t MORVINT_RecalcGridLevels(const MorvintTempoCandidate* tempo, const MorvintEnvelope* envelope,
                                 MorvintLevelGrid* grid) {
    if (tempo == nullptr || envelope == nullptr || grid == nullptr || !usableTempo(*tempo) ||
        envelope->sampling_rate <= 0) {
        return -1;
    }
    morvint::LayGrid(*tempo, *envelope, grid);
    grid->tempo = *tempo;
    return 0;
}

int32_t MORVINT_GetGridValue(const MorvintLevelGrid* grid, int32_t row, int32_t column, float* value) {
    if (grid == nullptr || value == nullptr || row < 0 || row >= kMorvintGridRows || column < 0 ||
        column >= grid->num_cells[row]) {
        return -1;
    }
    *value = static_cast<float>(grid->rows[row][column].norm_energy_sq);
    return 0;
}

int32_t MORVINT_GetNumLevelEvents(const MorvintLevelWork* work) {
    return work == nullptr ? -1 : work->num_events;
}

int32_t MORVINT_GetLevelEvent(const MorvintLevelWork* work, int32_t index, MorvintLevelEventInfo* info) {
    if (work == nullptr || info == nullptr) {
        return -1;
    }
    if (index < 0 || index >= work->num_events) {
        return -3;
    }
    const MorvintLevelEvent& e = work->events[index];
    info->start_sec = e.start_sec;
    info->mean = static_cast<float>(e.mean);
    info->mean_rel = static_cast<float>(e.mean_rel);
    return 0;
}
