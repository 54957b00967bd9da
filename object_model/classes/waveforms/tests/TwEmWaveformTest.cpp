#include "object_model/classes/waveforms/TwEmWaveform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "object_framework/values/Pelago2Variant.h"
#include "object_model/classes/project/TwEmProjectV2.h"

using namespace Vyrco::Pelago;

namespace {

using LoopType = TwEmWaveform::LoopType;

TEST(TwEmWaveformTest, NewWaveformDefaults) {
    TwEmWaveform waveform;
    EXPECT_EQ(waveform.GetBitsPerSamples(), 16u);
    EXPECT_EQ(static_cast<std::int64_t>(waveform.GetChannelConfiguration()), 0x7FFFFFFF);
    EXPECT_EQ(static_cast<int>(waveform.GetOutputDeviceCategory()), -1);
    EXPECT_EQ(waveform.GetHrtfIndex(), -1);
    EXPECT_EQ(waveform.GetChannels(), 0);
    EXPECT_EQ(waveform.GetSamplingRate(), 0u);
    EXPECT_EQ(waveform.GetReferenceCount(), 0);
    EXPECT_EQ(static_cast<int>(waveform.GetInputChannelType()), 0);
    EXPECT_EQ(static_cast<int>(waveform.GetOutputPort()), 0);
    EXPECT_EQ(waveform.GetLengthMsec(), 0.0);
    EXPECT_EQ(waveform.GetLengthTimeString(), "0:00:00.000");
    EXPECT_EQ(waveform.GetLengthTimeSecString(), "0");
    EXPECT_FALSE(waveform.GetIsLoop());
    EXPECT_STREQ(TwEmWaveform::StaticBaseName(), "Material");
}

struct LengthCase {
    std::int64_t frames;
    std::uint32_t rate;
    double milliseconds;
    const char* timeText;
    const char* secondsText;
};

class WaveformLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(WaveformLengthTest, LengthAndItsTexts) {
    const LengthCase& c = GetParam();
    TwEmWaveform waveform;
    waveform.SetSampleFrames(c.frames);
    waveform.SetSamplingRate(c.rate);
    EXPECT_DOUBLE_EQ(waveform.GetLengthMsec(), c.milliseconds);
    EXPECT_EQ(waveform.GetLengthTimeString(), c.timeText);
    EXPECT_EQ(waveform.GetLengthTimeSecString(), c.secondsText);
    EXPECT_DOUBLE_EQ(waveform.GetMsecFromSamples(c.frames), c.milliseconds);
}

INSTANTIATE_TEST_SUITE_P(Cases, WaveformLengthTest,
                         ::testing::Values(LengthCase{48000, 44100, 1088.4353, "0:00:01.088", "1.0884353"},
                                           LengthCase{66000, 44000, 1500.0, "0:00:01.500", "1.5"},
                                           LengthCase{2940000, 48000, 61250.0, "0:01:01.250", "61.25"},
                                           LengthCase{48000 * 3723, 48000, 3723000.0, "1:02:03.000", "3723"},
                                           LengthCase{1000, 0, 0.0, "0:00:00.000", "0"},
                                           LengthCase{-5, 48000, 0.0, "0:00:00.000", "0"}));

TEST(TwEmWaveformTest, SampleSizes) {
    TwEmWaveform waveform;
    waveform.SetChannels(2);
    waveform.SetBitsPerSamples(24);
    waveform.SetSampleFrames(1000);
    EXPECT_EQ(waveform.GetSampleBytes(), 6);
    EXPECT_EQ(waveform.GetTotalSampleBytes(), 6000);
}

struct LoopCase {
    int loopType;
    int interpretation;
    int markerType;
    bool loops;
};

class WaveformLoopTest : public ::testing::TestWithParam<LoopCase> {};

TEST_P(WaveformLoopTest, EffectiveLoopFlagAndDisplayValues) {
    const LoopCase& c = GetParam();
    TwEmWaveform waveform;
    waveform.SetLoopType(static_cast<LoopType>(c.loopType));
    waveform.SetLoopInterpretation(static_cast<TwEmWaveform::LoopInterpretation>(c.interpretation));
    waveform.SetLoopMarkerType(static_cast<TwEmWaveform::LoopMarkerTypes>(c.markerType));
    waveform.SetLoopStart(100);
    waveform.SetLoopEnd(900);
    EXPECT_EQ(waveform.GetIsLoop(), c.loops);
    EXPECT_EQ(waveform.GetDisplayLoopStart(), c.loops ? 100 : 0);
    EXPECT_EQ(waveform.GetDisplayLoopEnd(), c.loops ? 900 : 0);
    EXPECT_EQ(static_cast<int>(waveform.GetDisplayLoopType()), c.loops ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, WaveformLoopTest,
                         ::testing::Values(LoopCase{1, 2, 0, true}, LoopCase{1, 2, 1, false},
                                           LoopCase{1, 3, 0, false}, LoopCase{1, 1, 1, true},
                                           LoopCase{0, 1, 0, false}));

TEST(TwEmWaveformTest, LoopRangeIsLimitedToTheMaterial) {
    TwEmWaveform waveform;
    waveform.SetSampleFrames(1000);
    waveform.SetLoopInterpretation(static_cast<TwEmWaveform::LoopInterpretation>(1));
    waveform.SetLoopType(static_cast<LoopType>(1));
    waveform.SetLoopStart(100);
    waveform.SetLoopEnd(5000);
    LoopType type{};
    std::int64_t start = -1;
    std::int64_t end = -1;
    EXPECT_EQ(waveform.GetLoopRange(type, start, end), 1000);
    EXPECT_EQ(static_cast<int>(type), 1);
    EXPECT_EQ(start, 100);
    EXPECT_EQ(end, 1000);

    waveform.SetLoopStart(1000);
    waveform.GetLoopRange(type, start, end);
    EXPECT_EQ(static_cast<int>(type), 0);

    waveform.SetReloopEnableFlag(true);
    waveform.SetReloopType(static_cast<LoopType>(1));
    waveform.SetReloopStart(10);
    waveform.SetReloopEnd(20);
    waveform.GetLoopRange(type, start, end);
    EXPECT_EQ(static_cast<int>(type), 1);
    EXPECT_EQ(start, 10);
    EXPECT_EQ(end, 20);
}

struct ReloopCase {
    bool together;
    const char* key;
    Pelago2Variant value;
    int expected;
};

TEST(TwEmWaveformTest, LoopOverrideValidation) {
    TwEmWaveform waveform;
    waveform.SetSampleFrames(1000);
    waveform.SetReloopStart(100);
    waveform.SetReloopEnd(200);
    const ReloopCase cases[] = {
        {true, "ReloopStart", Pelago2Variant(900), 0},
        {true, "ReloopStart", Pelago2Variant(901), 1},
        {true, "ReloopEnd", Pelago2Variant(99), 1},
        {true, "ReloopEnd", Pelago2Variant(100), 0},
        {false, "ReloopStart", Pelago2Variant(200), 0},
        {false, "ReloopStart", Pelago2Variant(201), 1},
        {false, "ReloopEnd", Pelago2Variant(99), 1},
        {false, "ReloopEnd", Pelago2Variant(1000), 0},
        {false, "ReloopEnd", Pelago2Variant(1001), 1},
        {false, "ReloopEnd", Pelago2Variant(std::string("x")), 1},
        {false, "ReloopStart", Pelago2Variant(), 1},
    };
    for (const auto& c : cases) {
        waveform.SetReloopChanFlag(c.together);
        EXPECT_EQ(waveform.ValidateFieldValue(c.key, c.value), c.expected)
            << c.together << " " << c.key << " " << c.value.ToString();
    }
}

TEST(TwEmWaveformTest, LipSyncJsonPathReplacesTheObjectNameAtTheEnd) {
    TwEmWaveform waveform;
    waveform.SetSrcFileAbsolutePath("C:/snd/a.wav");
    waveform.SetLipSyncJsonFileName("a.json");
    waveform.SetName("a.wav");
    EXPECT_EQ(waveform.GetLipSyncJsonFilePath(), "C:/snd/a.json");
    waveform.SetName("b.wav");
    EXPECT_EQ(waveform.GetLipSyncJsonFilePath(), "");
    waveform.SetName("longer-than-the-path.wav.wav.wav");
    EXPECT_EQ(waveform.GetLipSyncJsonFilePath(), "");
    waveform.SetName("a.wav");
    waveform.SetLipSyncJsonFileName("");
    EXPECT_EQ(waveform.GetLipSyncJsonFilePath(), "");
}

TEST(TwEmWaveformTest, SourceFileWriteTime) {
    TwEmWaveform waveform;
    EXPECT_TRUE(waveform.GetLocalFileLastWriteTime().IsZero());
    waveform.SetSrcFileAbsolutePath("/nonexistent/dir/x.wav");
    EXPECT_TRUE(waveform.GetLocalFileLastWriteTime().IsZero());

    const std::filesystem::path file = std::filesystem::temp_directory_path() / "c1_waveform_time.wav";
    {
        std::FILE* out = std::fopen(file.string().c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fputs("RIFF", out);
        std::fclose(out);
    }
    waveform.SetSrcFileAbsolutePath(file.string());
    EXPECT_FALSE(waveform.GetLocalFileLastWriteTime().IsZero());
    EXPECT_EQ(waveform.GetFileManagedByVersionControl(), file.string());
    std::filesystem::remove(file);
}

TEST(TwEmWaveformTest, OutputFieldsFollowTheMixerMethod) {
    std::unique_ptr<TwEmBase> root(new TwEmBase());
    auto* project = new TwEmProjectV2();
    auto* waveform = new TwEmWaveform();
    Pelago2Object::AppendChildLink(root.get(), project);
    Pelago2Object::AppendChildLink(root.get(), waveform);
    EXPECT_TRUE(waveform->IsFieldVisible("OutputDeviceCategory"));
    EXPECT_FALSE(waveform->IsFieldVisible("OutputPort"));
    project->SetMixerOperationMethod(TwEmProjectV2::MixerOperationMethod::MultiMixer);
    EXPECT_FALSE(waveform->IsFieldVisible("OutputDeviceCategory"));
    EXPECT_TRUE(waveform->IsFieldVisible("OutputPort"));
    root->ClearChildren();

    TwEmWaveform detached;
    EXPECT_TRUE(detached.IsFieldVisible("OutputDeviceCategory"));
    EXPECT_FALSE(detached.IsFieldVisible("OutputPort"));
}

TEST(TwEmWaveformTest, CopiesCarryCachesAndRefuseOtherMaterials) {
    TwEmWaveform source;
    source.SetSampleFrames(48000);
    source.SetSamplingRate(48000);
    source.SetHrtfIndex(3);
    source.SetQdpFileName("bank");
    source.GetLengthMsec();
    TwEmWaveform copy(source);
    EXPECT_EQ(copy.GetHrtfIndex(), 3);
    EXPECT_EQ(copy.GetQdpFileName(), "bank");
    EXPECT_EQ(copy.GetLengthMsec(), 1000.0);

    TwEmMaterial material;
    TwEmWaveform target;
    EXPECT_FALSE(target.CopyValuesFrom(&material));
    EXPECT_EQ(target.GetHrtfIndex(), -1);
}

}  // namespace
