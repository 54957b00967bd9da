#include <gtest/gtest.h>

#include <span>
#include <string>

#include "object_model/classes/effects/BandListEqualizers.h"
#include "object_model/classes/effects/DelayAndModulationEffects.h"
#include "object_model/classes/effects/DynamicsEffects.h"
#include "object_model/classes/effects/FilterEffects.h"
#include "object_model/classes/effects/MatrixEffects.h"
#include "object_model/classes/effects/TwEmDspFxBase.h"
#include "object_model/classes/effects/TwEmDspFxCustomPlugin.h"
#include "object_model/fields/effects/tests/EffectMetaTestSupport.h"
#include "object_model/fields/tests/FieldTableExpectations.h"

// The own field tables of the effects on the effect base, of the plug-in bases and of the 32-band
// equaliser: every row's key, flags, setter and display row, as the project files and the views see
// them.
namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

constexpr ExpectedField kVendor = {"VendorName", false, false, false};
constexpr ExpectedField kHiddenSideChain = {"SideChainInputBus", true, true, true, -1, 1000, 200, 0,
                                            "Side Chain Input",  ""};

const ExpectedField kEffectBase[] = {
    {"PelagoName", false, false, true},
    {"TargetType", false, false, false},
    {"DisplayName", false, false, true, -1, 0, 200, 3, "Effect Name", "Effect Name"},
    {"EffectName", false, false, true},
    {"VendorName", false, false, true},
    {"Bypass", true, true, true, 106, 9899, 200, 15, "Bypass",
     "Flag to bypass the signal processing (unavailable for some specific effects)"},
    {"Pin", false, false, true},
    {"Display", false, false, true},
    {"PluginFileHash", false, false, true},
    {"DisplayIndex", true, true, true},
};

const ExpectedField kBandpass[] = {
    kVendor,
    {"BandPassHi", true, false, true},
    {"BandPassHiFreq", false, true, true, -1, 100, 100, 94, "Highest Cutoff",
     "Bandpass highest cutoff frequency (24 - 24000 [Hz])"},
    {"BandPassLow", true, false, true},
    {"BandPassLowFreq", false, true, true, -1, 101, 100, 94, "Lowest Cutoff",
     "Bandpass lowest cutoff frequency (24 - 24000 [Hz])"},
};

const ExpectedField kBiquad[] = {
    kVendor,
    {"BiquadType", true, false, true, -1, 100, 100, 15, "Biquad Filter Type",
     "Type of Biquad filterOff/Low pass/High pass/Notch/Low shelf/High shelf/Peaking \n"},
    {"BiquadCof", true, false, true},
    {"BiquadFreq", false, true, true, -1, 102, 100, 94, "Biquad Cof Hz",
     "Cut off frequency of Biquad filter (24 - 24000 [Hz])"},
    {"BiquadQ", true, true, true, -1, 105, 100, 100, "Biquad Q", "Biquad Q (0.10 - 10.00)"},
    {"BiquadGain", true, true, true, -1, 106, 100, 42, "Biquad Gain",
     "Biquad Gain (Only for LowShelf, HiShelf and Peaking) (0.00 - 5.00)"},
};

const ExpectedField kAmplitudeAnalyzer[] = {
    kVendor,
    {"ConfigDetectionMode", true, false, true},
};

const ExpectedField kBitCrusher[] = {
    kVendor,
    {"Drive", true, true, true, -1, 10, 100, 44, "Drive dB", "Drive condition (0 - 48 [dB])"},
    {"Bits", true, true, true, -1, 11, 100, 25, "Bits",
     "The bit rate, the lower the amplitude becomes Lo-Fi. (1 - 24 [bit])"},
    {"DownSampling", true, true, true, -1, 12, 100, 25, "DownSampling",
     "Downsampled number, The smaller the value, the higher the sampling rate becomes and the closer it is "
     "to the original sound. As the value increases, the sampling rate decreases and the Lo-Fi feeling "
     "becomes stronger. (1 - 100)"},
    {"DryMix", true, true, true, -1, 13, 100, 35, "DryMix", "Mix ratio of original sound. (0.0 - 1.0)"},
    {"WetMix", true, true, true, -1, 14, 100, 35, "WetMix", "Wet ratio of original sound. (0.0 - 1.0)"},
    {"Gain", true, true, true, -1, 15, 100, 45, "Gain", "Output Gain (-96.00 - 48.00 [dB])"},
};

const ExpectedField kCustomPlugin[] = {
    {"EffectName", true, true, true},       {"VendorName", true, true, true},
    {"ConfigParameters", true, true, true}, {"Parameters", true, true, true},
    {"PresetName", true, true, true},       {"ProgramIndex", true, true, true},
    {"DspFxPluginType", true, true, true},  {"FxInstanceID", false, true, true},
};

const ExpectedField kOskel[] = {
    kVendor,
    {"DspFxPluginType", false, false, false},
    {"Parameters", false, true, true},
};

const ExpectedField kCompressor[] = {
    {"Threshold", true, true, true},   {"Ratio", true, true, true},     {"AttackTime", true, true, true},
    {"ReleaseTime", true, true, true}, {"Gain", true, true, true},      {"SurroundLink", true, true, true},
    {"EqType", true, true, true},      {"Frequency", true, true, true}, {"Q", true, true, true},
};

const ExpectedField kChorus[] = {
    kVendor,
    {"ConfigMaxDelayTime", true, true, true, -1, 100, 200, 53, "Max Delay Time",
     "*Maximum input delay time. This value affects work size in runtime. (0.10 - 100.00 [msec])"},
    {"DelayTime", true, true, true, -1, 103, 200, 53, "Delay Time",
     "Input delay time (0.10 - 100.00 [msec])"},
    {"Rate", true, true, true, -1, 104, 200, 52, "Rate", "Frequency of LFO (0.00 - 100.00 [Hz])"},
    {"ChorusDepth", true, true, true, -1, 105, 200, 35, "Depth", "Amplitude of LFO (0.00 - 1.00)"},
    {"Feedback", true, true, true, -1, 106, 200, 35, "Feedback", "Feedback rate (0.00 - 1.00)"},
    {"DryMix", true, true, true, -1, 107, 200, 35, "Dry Mix", "Mixing rate of Dry element (0.00 - 1.00)"},
    {"WetMix1", true, true, true, -1, 108, 200, 35, "Wet Mix1", "Dry / Wet1 balance (0.00 - 1.00)"},
    {"WetMix2", true, true, true, -1, 109, 200, 35, "Wet Mix2", "Mixing rate of Wet2 element (0.00 - 1.00)"},
    {"WetMix3", true, true, true, -1, 110, 200, 35, "Wet Mix3", "Mixing rate of Wet3 element (0.00 - 1.00)"},
};

const ExpectedField kDelay[] = {
    kVendor,
    {"ConfigMaxDelayTime", true, true, true, -1, 100, 200, 76, "Max Delay Time",
     "*Max Delay Time. This value affects work size in runtime. (1.00 - 1000.00 [msec])"},
    {"DelayTime", true, true, true, -1, 101, 200, 77, "Delay Time", "Delay Time (0.00 - 1000.00 [msec])"},
};

const ExpectedField kEcho[] = {
    kVendor,
    {"ConfigMaxDelayTime", true, true, true, -1, 100, 200, 49, "Max Delay Time",
     "*Max Delay Time. This value affects work size in runtime. (0.10 - 1000.00 [msec])"},
    {"DelayTime", true, true, true, -1, 101, 200, 49, "Delay Time",
     "Delay Time(msec) (0.10 - 1000.00 [msec])"},
    {"FeedbackGain", true, true, true, -1, 102, 200, 35, "Feedback Gain", "Feedback Gain (0.00 - 1.00)"},
};

const ExpectedField kDistortion[] = {
    kVendor,
    {"Drive", true, true, true, -1, 100, 200, 48, "Drive", "Drive of distortion (0.00 - 48.00 [dB])"},
    {"DryMix", true, true, true, -1, 101, 200, 35, "Dry Mix", "Mixing rate of Dry element (0.00 - 1.00)"},
    {"WetMix", true, true, true, -1, 102, 200, 35, "Wet Mix", "Dry / Wet balance (0.00 - 1.00)"},
    {"Gain", true, true, true, -1, 103, 200, 45, "Gain",
     "Gain (dB) of the final output (-96.00 - 48.00 [dB])"},
};

const ExpectedField kThreeBandEq[] = {
    kVendor,
    {"EqType1", true, true, true, 64, 101, 100, 15, "EQ1 Type", "Type of EQ1"},
    {"Frequency1", true, true, true, 64, 103, 100, 94, "EQ1 Frequency Hz",
     "Frequency of EQ1 (0 - 24000 [Hz])"},
    {"Q1", true, true, true, 64, 104, 100, 100, "EQ1 Q-Factor", "EQ1 Q-Factor (0.10 - 10.00)"},
    {"Gain1", true, true, true, 64, 105, 100, 44, "EQ1 Gain", "EQ1 Gain (-48.00 - 48.00 [dB])"},
    {"EqType2", true, true, true, 65, 116, 100, 15, "EQ2 Type", "Type of EQ2"},
    {"Frequency2", true, true, true, 65, 118, 100, 94, "EQ2 Frequency Hz",
     "Frequency of EQ2 (0 - 24000 [Hz])"},
    {"Q2", true, true, true, 65, 119, 100, 100, "EQ2 Q-Factor", "EQ2 Q-Factor (0.10 - 10.00)"},
    {"Gain2", true, true, true, 65, 120, 100, 44, "EQ2 Gain", "EQ2 Gain (-48.00 - 48.00 [dB])"},
    // The third band's type texts differ from the first two's.
    {"EqType3", true, true, true, 66, 121, 100, 15, "EQ3 Type 3", "Type of EQ3 "},
    {"Frequency3", true, true, true, 66, 123, 100, 94, "EQ3 Frequency Hz",
     "Frequency of EQ3 (0 - 24000 [Hz])"},
    {"Q3", true, true, true, 66, 124, 100, 100, "EQ3 Q-Factor", "EQ3 Q-Factor (0.10 - 10.00)"},
    {"Gain3", true, true, true, 66, 125, 100, 44, "EQ3 Gain", "EQ3 Gain (-48.00 - 48.00 [dB])"},
};

const ExpectedField kThirtyTwoBandEq[] = {
    kVendor,
    {"ActiveFilterCount", false, false, false, -1, 10, 100, 0, "Active Filters",
     "Number of Active Filters (0 - 32)"},
    kHiddenSideChain,
};

const ExpectedField kThirtyTwoBandFilter[] = {
    {"FilterNumber", true, false, true},
    {"UseFilter", true, true, true, -1, 1, 100, 8, "Use Filter", "Use this filter or not"},
    {"FilterType", true, true, true, -1, 2, 100, 15, "Filter Type", "Type of filter"},
    {"Frequency", true, false, true, -1, 3, 100, 94, "Frequency",
     "Center or cutoff frequency of filter (0 - 24000 [Hz])"},
    {"Gain", true, true, true, -1, 4, 100, 46, "Gain [dB]", "Gain value of filter (-24.00 - 24.00 [dB])"},
    {"Q", true, true, true, -1, 5, 100, 100, "Q", "Q value of biquad filter (0.10 - 10.00)"},
    {"DisplayName", false, false, true, -1, 0, 0, 0, "", ""},
};

const ExpectedField kMatrix16[] = {
    kVendor,
    {"Routing0", true, true, true},
    {"Routing1", true, true, true},
    {"Routing2", true, true, true},
    {"Routing3", true, true, true},
    {"Routing4", true, true, true},
    {"Routing5", true, true, true},
    {"Routing6", true, true, true},
    {"Routing7", true, true, true},
    {"Routing8", true, true, true},
    {"Routing9", true, true, true},
    {"Routing10", true, true, true},
    {"Routing11", true, true, true},
    {"Routing12", true, true, true},
    {"Routing13", true, true, true},
    {"Routing14", true, true, true},
    {"Routing15", true, true, true},
    kHiddenSideChain,
};

struct OwnTable {
    const char* name;
    TypeKey (*type)();
    std::span<const ExpectedField> rows;
};

const OwnTable kOwnTables[] = {
    {"EffectBase", &TwEmDspFxBase::StaticType, kEffectBase},
    {"Bandpass", &TwEmDspFxBandpass::StaticType, kBandpass},
    {"Biquad", &TwEmDspFxBiquad::StaticType, kBiquad},
    {"AmplitudeAnalyzer", &TwEmDspFxAmplitudeAnalyzer::StaticType, kAmplitudeAnalyzer},
    {"BitCrusher", &TwEmDspFxBitCrusher::StaticType, kBitCrusher},
    {"CustomPlugin", &TwEmDspFxCustomPlugin::StaticType, kCustomPlugin},
    {"CustomPluginOskel", &TwEmDspFxCustomPluginOskel::StaticType, kOskel},
    {"Compressor", &TwEmDspFxComp::StaticType, kCompressor},
    {"Chorus", &TwEmDspFxChorus::StaticType, kChorus},
    {"Delay", &TwEmDspFxDelay::StaticType, kDelay},
    {"Echo", &TwEmDspFxEcho::StaticType, kEcho},
    {"Distortion", &TwEmDspFxDistortion::StaticType, kDistortion},
    {"ThreeBandEQ", &TwEmDspFxEQ::StaticType, kThreeBandEq},
    {"ThirtyTwoBandEQ", &TwEmDspFx32BandEQ::StaticType, kThirtyTwoBandEq},
    {"ThirtyTwoBandEQFilter", &TwEmDspFx32BandEQFilter::StaticType, kThirtyTwoBandFilter},
    {"Matrix16", &TwEmDspFxMatrix16::StaticType, kMatrix16},
};

class EffectOwnTableTest : public EffectMetaFixture, public ::testing::WithParamInterface<OwnTable> {};

TEST_P(EffectOwnTableTest, OwnFieldsCarryTheirFlagsAndDisplayRows) {
    ExpectOwnFields(GetParam().type(), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectOwnTableTest, ::testing::ValuesIn(kOwnTables),
                         [](const ::testing::TestParamInfo<OwnTable>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
