#include "audio_support/morvint/MorvintSearch.h"

#include <algorithm>
#include <cmath>

namespace morvint {

namespace {

constexpr int32_t kRingRows = 2000;
constexpr int32_t kCombTaps = 8;
constexpr int32_t kPickExclusion = 4;
constexpr int32_t kWholeRangePicks = 7;
constexpr int32_t kSubRangePicks = 2;

struct Range {
    int32_t lo;
    int32_t hi;
};

constexpr Range kWholeRanges[4] = {{80, 160}, {120, 240}, {60, 120}, {60, 240}};

struct RangeSet {
    int32_t count;
    Range ranges[7];
};

constexpr RangeSet kOverlapping[4] = {
    {3, {{80, 112}, {95, 133}, {112, 160}}},
    {3, {{120, 168}, {142, 200}, {168, 240}}},
    {3, {{60, 84}, {71, 100}, {84, 120}}},
    {7, {{60, 84}, {71, 100}, {84, 120}, {100, 142}, {120, 168}, {142, 200}, {168, 240}}},
};

constexpr RangeSet kAdjacent[4] = {
    {2, {{80, 112}, {112, 160}}},
    {2, {{120, 168}, {168, 240}}},
    {2, {{60, 84}, {84, 120}}},
    {4, {{60, 84}, {84, 120}, {120, 168}, {168, 240}}},
};

constexpr int32_t kPhaseSteps[10] = {24, 16, 12, 8, 6, 4, 2, 1, 1, 1};
constexpr int32_t kScoreSteps[10] = {300, 200, 150, 100, 25, 10, 5, 4, 2, 1};

// One range's voting state. The ring keeps 2000 rows as long as eight beats of the slowest lag fit in
// it; at high sampling rates (96 kHz) it grows to 8 x the largest lag + 1 rows so that the comb taps
// never wrap onto newer rows.
class RangeSearch {
public:
    RangeSearch(int32_t first, int32_t count, int32_t picks, int32_t phaseStep, int32_t scoreStep)
        : first_(first), count_(std::max(count, 0)), picks_(picks), phaseStep_(phaseStep), scoreStep_(scoreStep) {
        const int64_t slowest = int64_t{first_} + count_ - 1;
        rows_ = static_cast<int32_t>(std::max<int64_t>(kRingRows, kCombTaps * slowest + 1));
        values_.assign(static_cast<size_t>(rows_), 0.0f);
        comb_.assign(static_cast<size_t>(rows_) * count_, 0.0f);
        phaseMax_.assign(static_cast<size_t>(rows_) * count_, 0.0f);
        score_.assign(static_cast<size_t>(count_), 0.0f);
        norm_.assign(static_cast<size_t>(count_), 0.0f);
        votes_.assign(static_cast<size_t>(count_), 0.0);
        prefix_.assign(static_cast<size_t>(count_) * ((rows_ + scoreStep_ - 1) / scoreStep_), 0.0f);
    }

    void Vote(const MorvintEnvelope& envelope) {
        bool scoresKnown = false;
        for (int32_t k = 0; k < envelope.num_blocks; ++k) {
            const int32_t p = position_;
            values_[p] = envelope.blocks[k].peak_to_peak;
            for (int32_t l = 0; l < count_; ++l) {
                const int32_t lag = first_ + l;
                float sum = 0.0f;
                for (int32_t tap = 0, row = p; tap < kCombTaps; ++tap, row = back(row, lag)) {
                    sum += values_[row];
                }
                comb_[index(p, l)] = sum;
            }
            // Only the scores read the phase maxima, and only those of the rows 0, t, 2t, ...: the maxima
            // of other rows are never needed, and the scores change only when such a row is written.
            const bool scoreRow = p % scoreStep_ == 0;
            if (scoreRow) {
                for (int32_t l = 0; l < count_; ++l) {
                    const int32_t lag = first_ + l;
                    float best = 0.0f;
                    for (int32_t offset = 0, row = p; offset < lag; offset += phaseStep_, row = back(row, phaseStep_)) {
                        best = std::max(best, comb_[index(row, l)]);
                    }
                    phaseMax_[index(p, l)] = best;
                }
            }
            if (!scoresKnown || scoreRow) {
                computeScores(scoresKnown ? p / scoreStep_ : 0);
                scoresKnown = true;
            }
            castVotes();
            position_ = (p + 1) % rows_;
        }
    }

    // Top slots of this range, by votes.
    CandidateList Rank() const {
        CandidateList top(kMorvintNumCandidates);
        const std::vector<int32_t> order = ExchangeSortDescending(votes_);
        for (int32_t r = 0; r < kMorvintNumCandidates && r < count_; ++r) {
            top[r].valid = true;
            top[r].lag = first_ + order[r];
            top[r].score = votes_[order[r]];
        }
        return top;
    }

private:
    // The row `by` rows before `row`; by never exceeds the ring.
    int32_t back(int32_t row, int32_t by) const {
        row -= by;
        return row < 0 ? row + rows_ : row;
    }
    size_t index(int32_t row, int32_t lag) const { return static_cast<size_t>(row) * count_ + lag; }

    // Each score is the single-precision sum of its rows' phase maxima in row order. The running sums
    // before the first changed score row stay valid, so only the rest is summed again (same order,
    // same result).
    void computeScores(int32_t changed) {
        const int32_t terms = (rows_ + scoreStep_ - 1) / scoreStep_;
        for (int32_t l = 0; l < count_; ++l) {
            float* running = &prefix_[static_cast<size_t>(l) * terms];
            float s = changed > 0 ? running[changed - 1] : 0.0f;
            for (int32_t j = changed; j < terms; ++j) {
                s += phaseMax_[index(j * scoreStep_, l)];
                running[j] = s;
            }
            score_[l] = s;
        }
        float lo = 999999.9f;
        float hi = -999999.9f;
        for (int32_t l = 0; l < count_; ++l) {
            lo = std::min(lo, score_[l]);
            hi = std::max(hi, score_[l]);
        }
        flat_ = !(hi > lo);
        for (int32_t l = 0; l < count_ && !flat_; ++l) {
            norm_[l] = (score_[l] - lo) / (hi - lo);
        }
    }

    void castVotes() {
        if (flat_) {
            return;  // all scores equal: this block has no opinion
        }
        int32_t picked[kWholeRangePicks];
        int32_t numPicked = 0;
        for (int32_t j = 0; j < picks_; ++j) {
            float best = -1000000.0f;
            int32_t take = -1;
            for (int32_t l = 0; l < count_; ++l) {
                bool near = false;
                for (int32_t q = 0; q < numPicked; ++q) {
                    near = near || std::abs(l - picked[q]) <= kPickExclusion;
                }
                if (!near && norm_[l] > best) {
                    best = norm_[l];
                    take = l;
                }
            }
            if (take < 0) {
                continue;
            }
            picked[numPicked++] = take;
            votes_[take] += best >= 0.0f ? static_cast<double>(best) * best : 0.0;
        }
    }

    int32_t first_;
    int32_t count_;
    int32_t picks_;
    int32_t phaseStep_;
    int32_t scoreStep_;
    int32_t rows_ = kRingRows;
    int32_t position_ = 0;
    bool flat_ = true;
    std::vector<float> values_;
    std::vector<float> comb_;
    std::vector<float> phaseMax_;
    std::vector<float> score_;
    std::vector<float> norm_;
    std::vector<double> votes_;
    std::vector<float> prefix_;  // per lag, the running score sums over its score rows
};

int32_t truncToInt(double v) {
    return static_cast<int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
}

}  // namespace

double BlocksPerMinute(int32_t sampling_rate) {
    return static_cast<double>(sampling_rate) / kMorvintBlockFrames * 60.0;
}

std::vector<int32_t> ExchangeSortDescending(const std::vector<double>& values) {
    std::vector<int32_t> order(values.size());
    std::vector<double> v = values;
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int32_t>(i);
    }
    for (size_t j = 0; j + 1 < v.size(); ++j) {
        for (size_t k = j + 1; k < v.size(); ++k) {
            if (v[k] > v[j]) {
                std::swap(v[k], v[j]);
                std::swap(order[k], order[j]);
            }
        }
    }
    return order;
}

CandidateList SearchTempo(const MorvintEnvelope& envelope, const MorvintTempoConfig& config) {
    const double c = BlocksPerMinute(envelope.sampling_rate);
    const int32_t s = kPhaseSteps[config.level_accuracy];
    const int32_t t = kScoreSteps[config.level_accuracy];
    if (config.search_mode == 0) {
        const Range r = kWholeRanges[config.bpm_range];
        const int32_t first = truncToInt(c / r.hi);
        const int32_t count = truncToInt(c / r.lo) - first + 1;
        RangeSearch search(first, count, kWholeRangePicks, s, t);
        search.Vote(envelope);
        return search.Rank();
    }
    const RangeSet& set = config.search_mode == 1 ? kOverlapping[config.bpm_range] : kAdjacent[config.bpm_range];
    std::vector<CandidateList> tops;
    std::vector<double> sharpness;
    for (int32_t b = 0; b < set.count; ++b) {
        const Range r = set.ranges[b];
        const int32_t first = truncToInt(c / r.hi);
        const int32_t count = truncToInt(c / r.lo + 1.0) - first + 1;
        RangeSearch search(first, count, kSubRangePicks, s, t);
        search.Vote(envelope);
        tops.push_back(search.Rank());
        const CandidateList& top = tops.back();
        sharpness.push_back((top[0].score - top[2].score) + 2.0 * (top[0].score - top[1].score));
    }
    const std::vector<int32_t> order = ExchangeSortDescending(sharpness);
    CandidateList final(kMorvintNumCandidates);
    for (int32_t j = 0; j < set.count && j < kMorvintNumCandidates; ++j) {
        const CandidateSlot& best = tops[order[j]][0];
        final[j].valid = best.valid;
        final[j].lag = best.lag;
        final[j].score = sharpness[order[j]];
    }
    return final;
}

}  // namespace morvint
