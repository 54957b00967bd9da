#include <algorithm>
#include <atomic>
#include <cmath>

#include "audio_support/morvint/Morvint.h"
#include "audio_support/morvint/MorvintSearch.h"

namespace {

constexpr char kVersion[] = "\nVyr Morvint/PCx64 Ver.1.00.00 Build:" __DATE__ " " __TIME__ "\n";
std::atomic<const char*> g_version{nullptr};

constexpr MorvintTempoConfig kDefaultConfig{7, 0, 5, 1};

int32_t truncCount(double v) {
    if (!(v > -2147483648.0 && v < 2147483648.0)) {
        return 0;
    }
    return static_cast<int32_t>(v);
}

bool validConfig(const MorvintTempoConfig& c) {
    return c.level_accuracy >= 0 && c.level_accuracy <= 9 && c.bpm_range >= 0 && c.bpm_range <= 3 &&
           c.bpm_resolution >= 0 && c.bpm_resolution <= 8;
}

void buildEnvelope(int32_t channels, int32_t format, const void* samples, MorvintEnvelope* e) {
    for (int32_t b = 0; b < e->num_blocks; ++b) {
        const int64_t first = int64_t{b} * kMorvintBlockFrames * channels;
        MorvintEnvelopeBlock& block = e->blocks[b];
        if (format == 0) {
            const int16_t* s = static_cast<const int16_t*>(samples) + first;
            int32_t lo = 32767;
            int32_t hi = -32768;
            int64_t sum = 0;
            for (int32_t i = 0; i < kMorvintBlockFrames; ++i) {
                const int32_t v = s[int64_t{i} * channels];
                lo = std::min(lo, v);
                hi = std::max(hi, v);
                sum += v < 0 ? -v : v;
            }
            block.peak_to_peak = static_cast<float>(hi) * 0x1p-15f - static_cast<float>(lo) * 0x1p-15f;
            block.abs_sum = static_cast<double>(sum) * 0x1p-15;
        } else {
            const float* s = static_cast<const float*>(samples) + first;
            float lo = 99999.9f;
            float hi = -99999.9f;
            float sum = 0.0f;
            for (int32_t i = 0; i < kMorvintBlockFrames; ++i) {
                const float v = s[int64_t{i} * channels];
                lo = std::min(lo, v);
                hi = std::max(hi, v);
                sum += std::abs(v);
            }
            block.peak_to_peak = hi - lo;
            block.abs_sum = sum;
        }
    }
}

}  // namespace

const char* MORVINT_GetVersion() {
    g_version.store(kVersion);
    return kVersion;
}

size_t MORVINT_GetEnvelopeBytes(int32_t num_frames) {
    if (num_frames <= 0) {
        return 0;
    }
    const size_t blocks = (static_cast<size_t>(num_frames) + kMorvintBlockFrames - 1) / kMorvintBlockFrames;
    return sizeof(MorvintEnvelope) + blocks * sizeof(MorvintEnvelopeBlock);
}

int32_t MORVINT_InitEnvelope(MorvintEnvelope* envelope, int32_t sampling_rate, int32_t num_frames) {
    MORVINT_GetVersion();
    if (envelope == nullptr || sampling_rate <= 0 || num_frames <= 0) {
        return -1;
    }
    envelope->num_blocks = 0;
    envelope->blocks = reinterpret_cast<MorvintEnvelopeBlock*>(envelope + 1);
    envelope->max_blocks = num_frames / kMorvintBlockFrames;
    envelope->sampling_rate = sampling_rate;
    envelope->duration = static_cast<double>(num_frames) / sampling_rate;
    return 0;
}

int32_t MORVINT_AnalyzeTempo(int32_t sampling_rate, int32_t num_channels, int32_t num_frames, int32_t sample_format,
                             const void* samples, const MorvintTempoConfig* config, MorvintEnvelope* envelope,
                             MorvintTempoResult* result) {
    MORVINT_GetVersion();
    if (envelope == nullptr || result == nullptr || samples == nullptr || sampling_rate <= 0 || num_channels <= 0 ||
        num_frames <= 0) {
        return -1;
    }
    // Refused rather than run outside the tables and buffers they index.
    const MorvintTempoConfig cfg = config != nullptr ? *config : kDefaultConfig;
    if (num_channels > kMorvintMaxChannels || (sample_format != 0 && sample_format != 1) || !validConfig(cfg) ||
        envelope->blocks == nullptr || envelope->sampling_rate != sampling_rate ||
        envelope->max_blocks < num_frames / kMorvintBlockFrames) {
        return -1;
    }
    envelope->num_blocks = num_frames / kMorvintBlockFrames;
    envelope->duration = static_cast<double>(num_frames) / sampling_rate;
    buildEnvelope(num_channels, sample_format, samples, envelope);

    morvint::CandidateList slots = morvint::SearchTempo(*envelope, cfg);
    morvint::RefineCandidates(*envelope, cfg.bpm_resolution, slots);
    const double c = morvint::BlocksPerMinute(sampling_rate);
    for (int32_t k = 0; k < kMorvintNumCandidates; ++k) {
        const morvint::CandidateSlot& slot = slots[k];
        const morvint::Metre metre = morvint::TestMetre(*envelope, c, slot.bpm, slot.phase_blocks);
        MorvintTempoCandidate& out = result->candidates[k];
        out = MorvintTempoCandidate{};
        out.bpm = slot.bpm;
        out.score = slot.score;
        out.offset_sec = static_cast<double>(slot.phase_samples) / sampling_rate;
        out.beats_per_bar = metre.beats_per_bar;
        out.downbeat_index = metre.downbeat_index;
        morvint::CountBeats(envelope->duration, &out);
    }
    return 0;
}

void morvint::CountBeats(double duration, MorvintTempoCandidate* out) {
    out->num_bars = out->num_beats = out->num_half_beats = out->num_quarter_beats = 0;
    out->num_eighth_beats = out->num_sixteenth_beats = 0;
    if (!(out->bpm > 0.0)) {
        return;  // an empty slot counts nothing
    }
    const double beat = 60.0 / out->bpm;
    const double rest = duration - (out->downbeat_index * beat + out->offset_sec);
    out->num_bars = out->beats_per_bar > 0 ? truncCount(rest / (out->beats_per_bar * beat)) : 0;
    out->num_beats = truncCount(rest / beat);
    out->num_half_beats = truncCount(rest / (beat * 0.5));
    out->num_quarter_beats = truncCount(rest / (beat * 0.25));
    out->num_eighth_beats = truncCount(rest / (beat * 0.125));
    out->num_sixteenth_beats = truncCount(rest / (beat * 0.0625));
}
