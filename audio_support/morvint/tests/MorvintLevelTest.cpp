#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio_support/morvint/MorvintFilterBank.h"
#include "audio_support/morvint/MorvintLevel.h"

namespace {

struct Work {
    Work(int32_t rate, int32_t frames) : bytes(MORVINT_GetLevelWorkBytes(rate, frames) / 8 + 1) {
        EXPECT_EQ(MORVINT_InitLevelWork(get(), rate, frames), 0);
    }
    MorvintLevelWork* get() { return reinterpret_cast<MorvintLevelWork*>(bytes.data()); }
    const char* end() const { return reinterpret_cast<const char*>(bytes.data() + bytes.size()); }
    std::vector<double> bytes;
};

MorvintTempoCandidate tempo(double bpm, double offset, int32_t downbeat, int32_t beatsPerBar) {
    MorvintTempoCandidate t{};
    t.bpm = bpm;
    t.offset_sec = offset;
    t.downbeat_index = downbeat;
    t.beats_per_bar = beatsPerBar;
    return t;
}

TEST(MorvintLevelWorkTest, LayoutFitsTheBufferAndEveryPartHasItsRoom) {
    const int32_t rate = 48000, frames = 48000 * 10;
    Work w(rate, frames);
    MorvintLevelWork* work = w.get();
    EXPECT_EQ(work->num_events, 0);
    EXPECT_EQ(work->max_events, 640);
    EXPECT_EQ(work->envelope->max_blocks, frames / 256);
    EXPECT_GE(reinterpret_cast<char*>(work->envelope), reinterpret_cast<char*>(work->events + work->max_events));
    EXPECT_GE(reinterpret_cast<char*>(work->grid),
              reinterpret_cast<char*>(work->envelope->blocks + (frames + 255) / 256 + 2));
    const int32_t caps[6] = {40, 40, 80, 160, 320, 640};
    for (int32_t row = 0; row < 6; ++row) {
        EXPECT_EQ(work->grid->capacity[row], caps[row]) << row;
        EXPECT_EQ(work->grid->cells[row], work->grid->rows[row]);
        EXPECT_LE(reinterpret_cast<const char*>(work->grid->cells[row] + caps[row]), w.end()) << row;
    }
    // Arrays in the order sixteenth, eighth, ..., bar.
    EXPECT_EQ(work->grid->cells[4], work->grid->cells[5] + 640);
    EXPECT_EQ(work->grid->cells[0], work->grid->cells[1] + 40);
    EXPECT_EQ(MORVINT_InitLevelWork(nullptr, rate, frames), -1);
    EXPECT_EQ(MORVINT_InitLevelWork(work, 0, frames), -1);
    EXPECT_EQ(MORVINT_InitLevelGrid(work->grid, rate, 0), -1);
}

// A 1 kHz burst between two times, elsewhere silence.
std::vector<int16_t> burst(int32_t rate, int32_t frames, double from, double to) {
    std::vector<int16_t> pcm(frames, 0);
    for (int32_t i = static_cast<int32_t>(from * rate); i < static_cast<int32_t>(to * rate) && i < frames; ++i) {
        pcm[i] = static_cast<int16_t>(std::lround(20000.0 * std::sin(2.0 * M_PI * 1000.0 * i / rate)));
    }
    return pcm;
}

TEST(MorvintLevelTest, ASixteenthBurstBecomesOneEventOnTheGrid) {
    const int32_t rate = 48000, frames = rate * 3;
    Work w(rate, frames);
    const std::vector<int16_t> pcm = burst(rate, frames, 0.85, 0.874);
    const MorvintTempoCandidate t = tempo(120.0, 0.1, 1, 4);  // first downbeat at 0.6 s
    MorvintLevelConfig s{};
    s.level_measure = 1;
    s.event_resolution = 0;
    s.on_threshold = 30;
    s.off_threshold = 25;
    s.eq_center = 0;
    s.eq_width = 4;
    s.eq_gain = 6;
    ASSERT_EQ(MORVINT_AnalyzeGridLevels(rate, 1, frames, 0, pcm.data(), &t, &s, w.get()), 0);
    const MorvintLevelGrid& g = *w.get()->grid;
    EXPECT_EQ(g.num_cells[5], static_cast<int32_t>(2.4 / 0.03125));
    EXPECT_EQ(g.num_cells[1], 4);
    EXPECT_EQ(g.num_cells[0], 1);
    EXPECT_EQ(g.blocks_per_cell[5], static_cast<int32_t>(0.03125 / (256.0 / 48000)));
    EXPECT_EQ(g.tempo.bpm, 120.0);
    ASSERT_EQ(MORVINT_GetNumLevelEvents(w.get()), 1);
    const MorvintLevelEvent& e = w.get()->events[0];
    EXPECT_EQ(e.start_tick, 480);
    EXPECT_NEAR(e.start_sec, 0.85, 1e-12);
    EXPECT_EQ(e.num_cells, 1);
    EXPECT_EQ(e.length_ticks, 60);
    EXPECT_DOUBLE_EQ(e.peak, 1.0);
    EXPECT_DOUBLE_EQ(e.mean_rel, 1.0);
    float v = 0.0f;
    ASSERT_EQ(MORVINT_GetGridValue(&g, 5, 8, &v), 0);
    EXPECT_EQ(v, 1.0f);
    ASSERT_EQ(MORVINT_GetGridValue(&g, 3, 2, &v), 0);  // the quarter beat holding the burst
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(MORVINT_GetGridValue(&g, 6, 0, &v), -1);
    EXPECT_EQ(MORVINT_GetGridValue(&g, 5, g.num_cells[5], &v), -1);
    EXPECT_EQ(MORVINT_GetGridValue(&g, 0, -1, &v), -1);
    MorvintLevelEventInfo info{};
    ASSERT_EQ(MORVINT_GetLevelEvent(w.get(), 0, &info), 0);
    EXPECT_NEAR(info.start_sec, 0.85, 1e-12);
    EXPECT_EQ(info.mean_rel, 1.0f);
    EXPECT_EQ(MORVINT_GetLevelEvent(w.get(), 1, &info), -3);
    EXPECT_EQ(MORVINT_GetLevelEvent(w.get(), -1, &info), -3);
    EXPECT_EQ(MORVINT_GetLevelEvent(nullptr, 0, &info), -1);

    // A second analysis appends; a new layout starts over.
    ASSERT_EQ(MORVINT_AnalyzeGridLevels(rate, 1, frames, 0, pcm.data(), &t, &s, w.get()), 0);
    EXPECT_EQ(MORVINT_GetNumLevelEvents(w.get()), 2);
    ASSERT_EQ(MORVINT_InitLevelWork(w.get(), rate, frames), 0);
    EXPECT_EQ(MORVINT_GetNumLevelEvents(w.get()), 0);
}

TEST(MorvintLevelTest, RecalcLaysAnotherGridAndKeepsTheEvents) {
    const int32_t rate = 44100, frames = rate * 4;
    Work w(rate, frames);
    const std::vector<int16_t> pcm = burst(rate, frames, 1.0, 1.1);
    const MorvintTempoCandidate t = tempo(120.0, 0.0, 0, 4);
    ASSERT_EQ(MORVINT_AnalyzeGridLevels(rate, 1, frames, 0, pcm.data(), &t, nullptr, w.get()), 0);
    const int32_t events = MORVINT_GetNumLevelEvents(w.get());
    EXPECT_GE(events, 1);
    const MorvintTempoCandidate slower = tempo(60.0, 0.0, 0, 3);
    ASSERT_EQ(MORVINT_RecalcGridLevels(&slower, w.get()->envelope, w.get()->grid), 0);
    EXPECT_EQ(w.get()->grid->num_cells[1], 4);
    EXPECT_EQ(w.get()->grid->num_cells[0], 1);
    EXPECT_EQ(w.get()->grid->tempo.beats_per_bar, 3);
    EXPECT_EQ(MORVINT_GetNumLevelEvents(w.get()), events);
    EXPECT_EQ(MORVINT_RecalcGridLevels(nullptr, w.get()->envelope, w.get()->grid), -1);
}

TEST(MorvintLevelTest, BadArgumentsGiveMinusOne) {
    const int32_t rate = 48000, frames = rate;
    Work w(rate, frames);
    std::vector<int16_t> pcm(static_cast<size_t>(frames) * 2, 0);
    const MorvintTempoCandidate t = tempo(120.0, 0.0, 0, 4);
    const MorvintTempoCandidate still = tempo(0.0, 0.0, 0, 4);
    MorvintLevelConfig bad{};
    bad.eq_center = 40;
    EXPECT_EQ(MORVINT_AnalyzeGridLevels(rate, 1, frames, 0, nullptr, &t, nullptr, w.get()), -1);
    EXPECT_EQ(MORVINT_AnalyzeGridLevels(rate, 1, frames, 0, pcm.data(), nullptr, nullptr, w.get()), -1);
    EXPECT_EQ(MORVINT_AnalyzeGridLevels(rate, 1, frames, 0, pcm.data(), &t, nullptr, nullptr), -1);
    EXPECT_EQ(MORVINT_AnalyzeGridLevels(rate, 0, frames, 0, pcm.data(), &t, nullptr, w.get()), -1);
    EXPECT_EQ(MORVINT_AnalyzeGridLevels(rate, 1, frames, 2, pcm.data(), &t, nullptr, w.get()), -1);
    EXPECT_EQ(MORVINT_AnalyzeGridLevels(rate, 1, frames, 0, pcm.data(), &t, &bad, w.get()), -1);
    EXPECT_EQ(MORVINT_AnalyzeGridLevels(rate, 1, frames, 0, pcm.data(), &still, nullptr, w.get()), -1);
    EXPECT_EQ(MORVINT_AnalyzeGridLevels(rate, 1, frames * 2, 0, pcm.data(), &t, nullptr, w.get()), -1);
    EXPECT_EQ(MORVINT_GetNumLevelEvents(nullptr), -1);
}

// Events from a grid whose quarter-beat cells carry the given squared normalised energies.
std::vector<MorvintLevelEvent> eventsOf(const std::vector<double>& measures) {
    std::vector<double> bytes(MORVINT_GetLevelGridBytes(48000, 48000 * 60) / 8 + 1);
    auto* grid = reinterpret_cast<MorvintLevelGrid*>(bytes.data());
    MORVINT_InitLevelGrid(grid, 48000, 48000 * 60);
    grid->num_cells[3] = static_cast<int32_t>(measures.size());
    for (size_t i = 0; i < measures.size(); ++i) {
        grid->cells[3][i] = MorvintGridCell{0.0, 0.0, measures[i], 0.0};
    }
    std::vector<MorvintLevelEvent> events(16);
    MorvintLevelWork work{0, 16, events.data(), nullptr, grid};
    MorvintLevelConfig s;
    morvint::MakeLevelSettings(nullptr, &s);
    morvint::FindLevelEvents(s, tempo(120.0, 0.5, 0, 4), *grid, &work);
    events.resize(static_cast<size_t>(work.num_events));
    return events;
}

TEST(MorvintLevelEventTest, ThresholdsAreStrict) {
    // on 0.30, off 0.25: equal to on does not start, equal to off does not end.
    const auto e = eventsOf({0.3, 0.31, 0.25, 0.5, 0.2, 0.9, 0.1, 0.3});
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].start_tick, 240);
    EXPECT_EQ(e[0].num_cells, 3);
    EXPECT_EQ(e[0].length_ticks, 720);
    EXPECT_DOUBLE_EQ(e[0].peak, 0.5);
    EXPECT_DOUBLE_EQ(e[0].mean, (0.31 + 0.25 + 0.5) / 3);
    EXPECT_NEAR(e[0].start_sec, 0.5 + 0.125, 1e-12);
    // The closing cell (0.2) belongs to no event and opens none; 0.9 opens the next.
    EXPECT_EQ(e[1].start_tick, 5 * 240);
    EXPECT_EQ(e[1].num_cells, 1);
    EXPECT_DOUBLE_EQ(e[1].peak_rel, 1.0);
    EXPECT_DOUBLE_EQ(e[0].peak_rel, 0.5 / 0.9);
    EXPECT_DOUBLE_EQ(e[1].mean_rel, 1.0);
}

TEST(MorvintLevelEventTest, AnEventOpenAtTheEndIsClosed) {
    const auto e = eventsOf({0.1, 0.8, 0.6});
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].num_cells, 2);
    EXPECT_DOUBLE_EQ(e[0].mean, 0.7);
    EXPECT_TRUE(eventsOf({}).empty());
}

}  // namespace
