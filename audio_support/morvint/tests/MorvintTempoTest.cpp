#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "audio_support/morvint/Morvint.h"
#include "audio_support/morvint/MorvintSearch.h"
#include "audio_support/morvint/tests/MorvintTestSupport.h"

namespace {

using namespace morvinttest;

TEST(MorvintEnvelopeTest, InitSetsUpTheBlocksAfterTheHeader) {
    EnvelopeBuffer buffer(1000);
    MorvintEnvelope* e = buffer.get();
    EXPECT_EQ(MORVINT_InitEnvelope(nullptr, 48000, 1000), -1);
    EXPECT_EQ(MORVINT_InitEnvelope(e, 0, 1000), -1);
    EXPECT_EQ(MORVINT_InitEnvelope(e, 48000, 0), -1);
    ASSERT_EQ(MORVINT_InitEnvelope(e, 48000, 1000), 0);
    EXPECT_EQ(e->num_blocks, 0);
    EXPECT_EQ(e->max_blocks, 3);
    EXPECT_EQ(reinterpret_cast<char*>(e->blocks), reinterpret_cast<char*>(e) + sizeof(MorvintEnvelope));
    EXPECT_DOUBLE_EQ(e->duration, 1000.0 / 48000.0);
    EXPECT_EQ(std::string(MORVINT_GetVersion()).rfind("\nVyr Morvint/PCx64 Ver.1.00.00 Build:", 0), 0u);
}

TEST(MorvintEnvelopeTest, BlocksMeasureTheFirstChannelOnly) {
    // 1000 stereo frames: three blocks; the last 232 frames are not analysed.
    std::vector<int16_t> pcm(2000, 0);
    std::vector<float> flt(2000, 0.0f);
    for (int32_t i = 0; i < 1000; ++i) {
        const int16_t left = (i / 256 == 1) ? static_cast<int16_t>((i % 2) ? 16384 : -8192) : 0;
        pcm[2 * i] = left;
        pcm[2 * i + 1] = 30000;  // the second channel never counts
        flt[2 * i] = left / 32768.0f;
        flt[2 * i + 1] = -0.9f;
    }
    pcm[2 * 999] = 32000;  // in the ignored tail
    for (const int32_t format : {0, 1}) {
        EnvelopeBuffer buffer(1000, 1);
        MorvintEnvelope* e = buffer.get();
        ASSERT_EQ(MORVINT_InitEnvelope(e, 44100, 1000), 0);
        e->blocks[3] = {-7.0f, -7.0};  // sentinel past the analysed blocks
        MorvintTempoResult result{};
        const void* samples = format == 0 ? static_cast<const void*>(pcm.data()) : flt.data();
        ASSERT_EQ(MORVINT_AnalyzeTempo(44100, 2, 1000, format, samples, nullptr, e, &result), 0);
        EXPECT_EQ(e->num_blocks, 3);
        EXPECT_EQ(e->blocks[0].peak_to_peak, 0.0f) << format;
        EXPECT_EQ(e->blocks[0].abs_sum, 0.0) << format;
        EXPECT_FLOAT_EQ(e->blocks[1].peak_to_peak, 0.75f) << format;
        EXPECT_DOUBLE_EQ(e->blocks[1].abs_sum, 128 * 0.5 + 128 * 0.25) << format;
        EXPECT_EQ(e->blocks[2].peak_to_peak, 0.0f) << format;
        EXPECT_EQ(e->blocks[3].peak_to_peak, -7.0f) << format;
    }
}

TEST(MorvintTempoTest, BadArgumentsAndConfigurationsGiveMinusOne) {
    std::vector<int16_t> pcm(48000 * 9, 0);
    EnvelopeBuffer buffer(48000);
    MorvintEnvelope* e = buffer.get();
    ASSERT_EQ(MORVINT_InitEnvelope(e, 48000, 48000), 0);
    MorvintTempoResult result{};
    MorvintTempoResult untouched{};
    untouched.candidates[0].bpm = 12.5;
    struct Case {
        const char* what;
        int32_t rate, channels, frames, format;
        MorvintTempoConfig config;
    };
    const MorvintTempoConfig ok{6, 3, 4, 2};
    for (const Case& k : {Case{"rate", 0, 1, 48000, 0, ok}, Case{"channels", 48000, 0, 48000, 0, ok},
                          Case{"frames", 48000, 1, 0, 0, ok}, Case{"nine channels", 48000, 9, 48000, 0, ok},
                          Case{"format", 48000, 1, 48000, 2, ok}, Case{"negative format", 48000, 1, 48000, -1, ok},
                          Case{"accuracy", 48000, 1, 48000, 0, {10, 3, 4, 2}},
                          Case{"negative accuracy", 48000, 1, 48000, 0, {-1, 3, 4, 2}},
                          Case{"range", 48000, 1, 48000, 0, {6, 4, 4, 2}},
                          Case{"resolution", 48000, 1, 48000, 0, {6, 3, 9, 2}},
                          Case{"envelope rate", 44100, 1, 48000, 0, ok},
                          Case{"envelope size", 48000, 1, 48000 + 256, 0, ok}}) {
        result = untouched;
        EXPECT_EQ(MORVINT_AnalyzeTempo(k.rate, k.channels, k.frames, k.format, pcm.data(), &k.config, e, &result), -1)
            << k.what;
        EXPECT_EQ(result.candidates[0].bpm, 12.5) << k.what;
    }
    EXPECT_EQ(MORVINT_AnalyzeTempo(48000, 1, 48000, 0, nullptr, &ok, e, &result), -1);
    EXPECT_EQ(MORVINT_AnalyzeTempo(48000, 1, 48000, 0, pcm.data(), &ok, nullptr, &result), -1);
    EXPECT_EQ(MORVINT_AnalyzeTempo(48000, 1, 48000, 0, pcm.data(), &ok, e, nullptr), -1);
    EXPECT_EQ(MORVINT_AnalyzeTempo(48000, 8, 48000, 0, pcm.data(), &ok, e, &result), 0);
}

double lowestStep(int32_t rate, int32_t lag, int32_t d) {
    return std::trunc(rate / 256.0 * 60.0 / (lag + 0.5) * d) / d;
}

TEST(MorvintTempoTest, SilenceKeepsLagOrderInAWholeRangeSearch) {
    const int32_t frames = 48000 * 5;
    std::vector<int16_t> pcm(frames, 0);
    EnvelopeBuffer buffer(frames);
    ASSERT_EQ(MORVINT_InitEnvelope(buffer.get(), 48000, frames), 0);
    const MorvintTempoConfig config{7, 0, 5, 0};
    MorvintTempoResult r{};
    ASSERT_EQ(MORVINT_AnalyzeTempo(48000, 1, frames, 0, pcm.data(), &config, buffer.get(), &r), 0);
    for (int32_t k = 0; k < 7; ++k) {
        // Lags 70, 71, ... (fastest first), each at the lowest 0.05 BPM step of its bin.
        EXPECT_DOUBLE_EQ(r.candidates[k].bpm, lowestStep(48000, 70 + k, 20)) << k;
        EXPECT_EQ(r.candidates[k].score, 0.0);
        EXPECT_DOUBLE_EQ(r.candidates[k].offset_sec, 264.0 / 48000.0);
    }
}

TEST(MorvintTempoTest, SilenceGivesEachSubRangeItsFastestLag) {
    // Default configuration: range 0 in three overlapping sub-ranges 80-112, 95-133, 112-160.
    const int32_t frames = 44100 * 3;
    std::vector<float> pcm(frames, 0.0f);
    EnvelopeBuffer buffer(frames);
    ASSERT_EQ(MORVINT_InitEnvelope(buffer.get(), 44100, frames), 0);
    MorvintTempoResult r{};
    ASSERT_EQ(MORVINT_AnalyzeTempo(44100, 1, frames, 1, pcm.data(), nullptr, buffer.get(), &r), 0);
    const double c = 44100 / 256.0 * 60.0;
    const int32_t his[3] = {112, 133, 160};
    for (int32_t k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(r.candidates[k].bpm, lowestStep(44100, static_cast<int32_t>(c / his[k]), 20)) << k;
    }
    for (int32_t k = 3; k < 7; ++k) {
        EXPECT_EQ(r.candidates[k].bpm, 0.0) << k;
        EXPECT_EQ(r.candidates[k].beats_per_bar, 0) << k;
        EXPECT_EQ(r.candidates[k].num_beats, 0) << k;
    }
}

TEST(MorvintCountTest, BarsAndSubdivisionsFromTheFirstDownbeat) {
    MorvintTempoCandidate c{};
    c.bpm = 120.0;
    c.offset_sec = 0.1;
    c.downbeat_index = 1;
    c.beats_per_bar = 4;
    morvint::CountBeats(10.0, &c);
    EXPECT_EQ(c.num_bars, 4);
    EXPECT_EQ(c.num_beats, 18);
    EXPECT_EQ(c.num_half_beats, 37);
    EXPECT_EQ(c.num_quarter_beats, 75);
    EXPECT_EQ(c.num_eighth_beats, 150);
    EXPECT_EQ(c.num_sixteenth_beats, 300);
    c.beats_per_bar = 0;
    morvint::CountBeats(10.0, &c);
    EXPECT_EQ(c.num_bars, 0);
    EXPECT_EQ(c.num_beats, 18);
}

TEST(MorvintSortTest, LaterEqualValuesMoveOnlyWhenStrictlyGreater) {
    EXPECT_EQ(morvint::ExchangeSortDescending({1, 2, 2, 3}), (std::vector<int32_t>{3, 2, 1, 0}));
    EXPECT_EQ(morvint::ExchangeSortDescending({5, 5, 5}), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(morvint::ExchangeSortDescending({0, 9, 4, 9}), (std::vector<int32_t>{1, 3, 2, 0}));
}

// Pulses every x blocks from `phase`, with an accent on every `accentEvery`-th beat from `accentAt`.
std::vector<float> pulses(int32_t blocks, double x, int32_t phase, int32_t accentEvery = 0, int32_t accentAt = 0) {
    std::vector<float> v(blocks, 0.01f);
    int32_t beat = 0;
    for (double pos = phase; pos < blocks; pos += x, ++beat) {
        v[static_cast<int32_t>(pos)] = (accentEvery > 0 && beat % accentEvery == accentAt) ? 1.0f : 0.5f;
    }
    return v;
}

TEST(MorvintRefineTest, FineStepsInsideTheLagBinFindTheTempoAndPhase) {
    // 48 kHz: 11250 blocks a minute, 120 BPM is 93.75 blocks a beat; lag 94 tests 119.0 to 120.4.
    SyntheticEnvelope e(48000, pulses(6000, 93.75, 17));
    morvint::CandidateList slots(7);
    slots[0].valid = true;
    slots[0].lag = 94;
    morvint::RefineCandidates(*e, 4, slots);
    EXPECT_DOUBLE_EQ(slots[0].bpm, 120.0);
    EXPECT_EQ(slots[0].phase_blocks, 17);
    EXPECT_EQ(slots[0].phase_samples, 17 * 256 + 264);
    EXPECT_EQ(slots[1].bpm, 0.0);  // invalid slots stay empty
    EXPECT_EQ(slots[1].phase_samples, 0);
}

TEST(MorvintRefineTest, MetreFollowsTheAccents) {
    const double c = 11250.0;
    struct Case {
        int32_t every, at, beatsPerBar, downbeat;
    };
    for (const Case& k : {Case{3, 0, 3, 0}, Case{3, 2, 3, 2}, Case{4, 1, 4, 1}, Case{4, 3, 4, 3}, Case{0, 0, 4, 0}}) {
        SyntheticEnvelope e(48000, pulses(6000, 93.75, 5, k.every, k.at));
        const morvint::Metre m = morvint::TestMetre(*e, c, 120.0, 5);
        EXPECT_EQ(m.beats_per_bar, k.beatsPerBar) << k.every << " " << k.at;
        EXPECT_EQ(m.downbeat_index, k.downbeat) << k.every << " " << k.at;
    }
    // Fewer than five whole beats: no metre.
    SyntheticEnvelope shortOne(48000, pulses(450, 93.75, 0, 3, 0));
    const morvint::Metre m = morvint::TestMetre(*shortOne, c, 120.0, 0);
    EXPECT_EQ(m.beats_per_bar, 0);
    EXPECT_EQ(m.downbeat_index, 0);
    EXPECT_EQ(morvint::TestMetre(*shortOne, c, 0.0, 0).beats_per_bar, 0);
}

}  // namespace
