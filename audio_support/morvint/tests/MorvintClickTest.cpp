// Click tracks made by sox at exact tempos: the tempo analysis, configured as the authoring tool's BPM
// detection configures it, must report the tempo in one of its first three slots.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "audio_support/morvint/Morvint.h"
#include "audio_support/morvint/tests/MorvintTestSupport.h"
#include "audio_support/wave/tests/WaveImages.h"

namespace {

struct ClickCase {
    int32_t rate;
    int32_t bpm;
};

class MorvintClicks : public ::testing::TestWithParam<ClickCase> {};

// 60 clicks of 10 ms of a 1 kHz sine at -3 dB, one per beat, sample-exact.
std::string makeClicks(const wavetest::TempDir& dir, const ClickCase& k) {
    const int32_t period = k.rate * 60 / k.bpm;
    const int32_t click = k.rate / 100;
    const std::string file = dir / "clicks.wav";
    const std::string command = "sox -D -r " + std::to_string(k.rate) + " -n -b 16 '" + file + "' synth " +
                                std::to_string(click) + "s sine 1000 gain -3 pad 0 " +
                                std::to_string(period - click) + "s repeat 59 2>/dev/null";
    return std::system(command.c_str()) == 0 ? file : std::string();
}

TEST_P(MorvintClicks, ToolConfigurationFindsTheTempoInTheFirstThreeSlots) {
    const ClickCase k = GetParam();
    ASSERT_EQ(k.rate * 60 % k.bpm, 0) << "the click period must be whole samples";
    wavetest::TempDir dir;
    const std::string file = makeClicks(dir, k);
    ASSERT_FALSE(file.empty()) << "sox is part of the test set-up (scripts/setup.sh)";
    // The samples as 16-bit integers at the file's rate, as the tool's BPM detection reads them.
    std::vector<int16_t> pcm;
    {
        wavetest::LurnexScope scope;
        LurnexHandle h = LURNEX_Open(file.c_str());
        ASSERT_NE(h, nullptr);
        ASSERT_EQ(LURNEX_GetSamplingRate(h), k.rate);
        ASSERT_EQ(LURNEX_GetNumSamples(h), int64_t{k.rate} * 60 / k.bpm * 60);
        std::vector<int32_t> values(static_cast<size_t>(LURNEX_GetNumSamples(h)));
        ASSERT_EQ(LURNEX_GetSampleFrames(h, values.data(), 1, static_cast<int32_t>(values.size() * 4)), 0);
        LURNEX_Close(h);
        pcm.resize(values.size());
        for (size_t i = 0; i < pcm.size(); ++i) {
            pcm[i] = static_cast<int16_t>(values[i] >> 16);
        }
    }
    const int32_t frames = static_cast<int32_t>(pcm.size());
    morvinttest::EnvelopeBuffer buffer(frames, 4);
    ASSERT_EQ(MORVINT_InitEnvelope(buffer.get(), k.rate, frames), 0);
    const MorvintTempoConfig tool{6, 3, 4, 2};
    MorvintTempoResult r{};
    ASSERT_EQ(MORVINT_AnalyzeTempo(k.rate, 1, frames, 0, pcm.data(), &tool, buffer.get(), &r), 0);
    bool found = false;
    std::string slots;
    for (int32_t s = 0; s < 3; ++s) {
        slots += std::to_string(r.candidates[s].bpm) + " ";
        found = found || std::abs(r.candidates[s].bpm - k.bpm) <= 0.1 + 1e-9;
    }
    EXPECT_TRUE(found) << slots;
    RecordProperty("slots", slots);
}

INSTANTIATE_TEST_SUITE_P(Tempos, MorvintClicks,
                         ::testing::Values(ClickCase{44100, 75}, ClickCase{44100, 100}, ClickCase{44100, 120},
                                           ClickCase{44100, 150}, ClickCase{48000, 75}, ClickCase{48000, 100},
                                           ClickCase{48000, 120}, ClickCase{48000, 150}, ClickCase{96000, 75},
                                           ClickCase{96000, 100}, ClickCase{96000, 120}, ClickCase{96000, 150}),
                         [](const ::testing::TestParamInfo<ClickCase>& info) {
                             return std::to_string(info.param.rate) + "Hz" + std::to_string(info.param.bpm) + "Bpm";
                         });

}  // namespace
