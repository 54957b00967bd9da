#include <gtest/gtest.h>

#include <span>
#include <string>

#include "object_model/classes/effects/BandListEqualizers.h"
#include "object_model/classes/effects/DelayAndModulationEffects.h"
#include "object_model/classes/effects/DynamicsEffects.h"
#include "object_model/classes/effects/FilterEffects.h"
#include "object_model/classes/effects/MatrixEffects.h"
#include "object_model/classes/effects/ReverbEffects.h"
#include "object_model/classes/effects/TwEmDspFxAmbiplex.h"
#include "object_model/classes/effects/TwEmDspFxBase.h"
#include "object_model/classes/effects/TwEmDspFxCustomPlugin.h"
#include "object_model/classes/effects/TwEmDspFxParamBase.h"
#include "object_model/fields/effects/tests/EffectMetaTestSupport.h"
#include "object_model/fields/tests/FieldTableExpectations.h"

// The own field table of every effect class and of the equaliser bands: each row's key, flags, setter
// and display row, as the project files and the views see them.
namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

// Rows: key, persistent, omitted at default, settable, category, display order, width, field type,
// display name, tool tip (null: checked elsewhere); -1: no such attribute.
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

// The rows that the bands of both equalisers register alike.
constexpr ExpectedField kFilterNumber = {"FilterNumber", true, false, true};
constexpr ExpectedField kUseFilter = {"UseFilter", true, true, true,         -1,
                                      1,           100,  8,    "Use Filter", "Use this filter or not"};
constexpr ExpectedField kFilterType = {"FilterType",    true, true, true, -1, 2, 100, 15, "Filter Type",
                                       "Type of filter"};
constexpr ExpectedField kBandFrequency = {
    "Frequency", true, false, true,        -1,
    3,           100,  94,    "Frequency", "Center or cutoff frequency of filter (0 - 24000 [Hz])"};
constexpr ExpectedField kBandGain = {
    "Gain", true, true, true, -1, 4, 100, 46, "Gain [dB]", "Gain value of filter (-24.00 - 24.00 [dB])"};
constexpr ExpectedField kBandQ = {"Q", true, true, true, -1,
                                  5,   100,  100,  "Q",  "Q value of biquad filter (0.10 - 10.00)"};
// Registered again over the parameter base's row: hidden, never written, empty texts.
constexpr ExpectedField kBandDisplayName = {"DisplayName", false, false, true, -1, 0, 0, 0, "", ""};

const ExpectedField kThirtyTwoBandFilter[] = {
    kFilterNumber, kUseFilter, kFilterType, kBandFrequency, kBandGain, kBandQ, kBandDisplayName,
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

const ExpectedField kFlanger[] = {
    kVendor,
    {"DelayTime", true, true, true, -1, 103, 200, 54, "Delay Time", "Input delay time (0.10 - 10.00 [msec])"},
    {"Rate", true, true, true, -1, 104, 200, 52, "Rate", "Frequency of LFO (0.00 - 100.00 [Hz])"},
    {"FlangerDepth", true, true, true, -1, 105, 200, 35, "Depth", "Amplitude of LFO (0.00 - 1.00)"},
    {"Feedback", true, true, true, -1, 106, 200, 35, "Feedback", "Feedback rate (0.00 - 1.00)"},
    {"DryMix", true, true, true, -1, 107, 200, 35, "Dry Mix", "Mixing rate of Dry element (0.00 - 1.00)"},
    {"WetMix", true, true, true, -1, 108, 200, 35, "Wet Mix", "Dry / Wet balance (0.00 - 1.00)"},
};

const ExpectedField kHeadphone[] = {
    kVendor,
    {"Gain", true, true, true, -1, 5, 100, 49, "Gain", "Gain (-12.00 - 12.00 [dB])"},
    {"Balance", true, true, true, -1, 6, 100, 49, "Balance", nullptr},
    {"CenterBypass", true, true, true, -1, 7, 100, 15, "Center Bypass", nullptr},
    {"OutputLFE", true, true, true, -1, 8, 100, 15, "Output LFE", "Toggles on or off the LEF output."},
};

const ExpectedField kI3dl2[] = {
    kVendor,
    {"ModuleVersion", true, false, true, 13, 4, 200, 15, "Module Version",
     "Specifies the version of the module to be used internally."},
    {"PresetType", true, false, true, 106, 5, 200, 15, "Reverb Preset", nullptr},
    {"Room", true, true, true, 106, 10, 200, 49, "Main Volume (Room)",
     "Room (main) volume control in mB (100 mB == 1 dB) (-10000.0 - 0.0 [mB])"},
    {"RoomHF", true, true, true, 106, 11, 200, 49, "High frequency level (RoomHF)", nullptr},
    {"DecayTime", true, true, true, 106, 12, 200, 49, "Decay Time",
     "Decay time of late reverberation in seconds. (0.10 - 20.00 [sec])"},
    {"DecayHFRatio", true, true, true, 106, 13, 200, 49, "Decay HFRatio", nullptr},
    {"Reflections", true, true, true, 106, 14, 200, 49, "Level of early reflections", nullptr},
    {"ReflectionsDelay", true, true, true, 106, 15, 200, 49, "Delay of early reflections", nullptr},
    {"Reverb", true, true, true, 106, 16, 200, 49, "Reverb Level",
     "Level of late reverb in mB. (-10000 - 2000 [mB])"},
    {"ReverbDelay", true, true, true, 106, 17, 200, 49, "Reverb Delay", nullptr},
    {"Diffusion", true, true, true, 106, 18, 200, 49, "Diffusion",
     "Echo density in late reverberation. (0 - 100 [%])"},
    {"Density", true, true, true, 106, 19, 200, 49, "Density", nullptr},
    {"HFReference", true, true, true, 106, 20, 200, 49, "HFReference", nullptr},
    {"FrontInput", true, true, true, 106, 21, 200, 49, "Front Input",
     "Input level of front channel. (100 mB == 1 dB) (-10000 - 0 [mB])"},
    {"RearInput", true, true, true, 106, 22, 200, 49, "Rear Input", nullptr},
    {"CenterInput", true, true, true, 106, 23, 200, 49, "Center Input", nullptr},
    {"FrontOutput", true, true, true, 106, 24, 200, 49, "Front Output", nullptr},
    {"RearOutput", true, true, true, 106, 25, 200, 49, "Rear Output", nullptr},
    {"CenterOutput", true, true, true, 106, 26, 200, 49, "Center Output",
     "Output level of center channel. (100 mB == 1 dB) (-10000 - 0 [mB])"},
};

const ExpectedField kLimiter[] = {
    {"LimiterType", true, true, true}, {"Threshold", true, true, true}, {"AttackTime", true, true, true},
    {"ReleaseTime", true, true, true}, {"Gain", true, true, true},      {"SurroundLink", true, true, true},
};

const ExpectedField kMultiTap[] = {
    kVendor,
    {"ModuleVersion", true, true, true, 13, 100, 200, 15, "Module Version", nullptr},
    {"ConfigMaxDelayTime", true, true, true, -1, 101, 200, 76, "Max Delay Time",
     "*Max Delay Time. This value affects work size in runtime.  (1.00 - 1000.00 [msec])"},
    {"Tap1DelayTime", true, true, true, 69, 111, 200, 77, "Tap1 Delay Time",
     "Tap1 Delay Time (0.00 - 1000.00 [msec])"},
    {"Tap1Level", true, true, true, 69, 112, 200, 35, "Tap1 Level", "Tap1 Level (0.00 - 1.00)"},
    {"Tap1Pan3dAngle", true, true, true, 69, 113, 100, 105, "Tap1 Pan Angle",
     "Tap1 Pan Angle (-180 - 180 [degree])"},
    {"Tap1PanElevationAngle", true, true, true, 69, 114, 100, 106, "Tap1 Pan Elevation Angle",
     "Tap1 Pan Elevation Angle (-90 - 90 [degree])"},
    {"Tap1FeedbackGain", true, true, true, 69, 115, 200, 35, "Tap1 Feedback Gain",
     "Tap1 Feedback Gain (0.00 - 1.00)"},
    {"Tap2DelayTime", true, true, true, 70, 121, 200, 77, "Tap2 Delay Time", nullptr},
    {"Tap2Level", true, true, true, 70, 122, 200, 35, "Tap2 Level", nullptr},
    {"Tap2Pan3dAngle", true, true, true, 70, 123, 100, 105, "Tap2 Pan Angle", nullptr},
    {"Tap2PanElevationAngle", true, true, true, 70, 124, 100, 106, "Tap2 Pan Elevation Angle", nullptr},
    {"Tap2FeedbackGain", true, true, true, 70, 125, 200, 35, "Tap2 Feedback Gain", nullptr},
    {"Tap3DelayTime", true, true, true, 71, 131, 200, 77, "Tap3 Delay Time", nullptr},
    {"Tap3Level", true, true, true, 71, 132, 200, 35, "Tap3 Level", nullptr},
    {"Tap3Pan3dAngle", true, true, true, 71, 133, 100, 105, "Tap3 Pan Angle", nullptr},
    {"Tap3PanElevationAngle", true, true, true, 71, 134, 100, 106, "Tap3 Pan Elevation Angle", nullptr},
    {"Tap3FeedbackGain", true, true, true, 71, 135, 200, 35, "Tap3 Feedback Gain", nullptr},
    {"Tap4DelayTime", true, true, true, 72, 141, 200, 77, "Tap4 Delay Time", nullptr},
    {"Tap4Level", true, true, true, 72, 142, 200, 35, "Tap4 Level", nullptr},
    {"Tap4Pan3dAngle", true, true, true, 72, 143, 100, 105, "Tap4 Pan Angle",
     "Tap4 Pan Angle (-180 - 180 [degree])"},
    {"Tap4PanElevationAngle", true, true, true, 72, 144, 100, 106, "Tap4 Pan Elevation Angle", nullptr},
    {"Tap4FeedbackGain", true, true, true, 72, 145, 200, 35, "Tap4 Feedback Gain",
     "Tap4 Feedback Gain (0.00 - 1.00)"},
};

const ExpectedField kPhaser[] = {
    kVendor,
    {"Stages", true, true, true, -1, 10, 100, 15, "Stages", "Strength of the phasing effect"},
    {"LfoDepth", true, true, true, -1, 11, 200, 35, "Depth", "Amplitude of LFO (0.00 - 1.00)"},
    {"Rate", true, true, true, -1, 12, 200, 49, "Rate", "Frequency of LFO (0.01 - 100.00 [Hz])"},
    {"Feedback", true, true, true, -1, 12, 200, 35, "Feedback", "Feedback Gain (0.00 - 1.00)"},
    {"DryMix", true, true, true, -1, 13, 100, 35, "DryMix", "Mix ratio of original sound. (0.0 - 1.0)"},
    {"WetMix", true, true, true, -1, 14, 100, 35, "WetMix", "Wet ratio of original sound. (0.0 - 1.0)"},
};

const ExpectedField kPitchShifter[] = {
    kVendor,
    {"PitchShift", true, false, true, -1, 100, 200, 34, "Pitch Shift", "Pitch Shift (-2400 - 2400 [cent])"},
    {"PitchShiftMode", true, true, true, -1, 101, 200, 15, "Pitch Shift Mode", nullptr},
    {"FormantShift", true, true, true, -1, 102, 200, 34, "Formant Shift",
     "Sets the amount of formant shift. This value is used when the Pitch Shift mode is \"Vocal\" or "
     "\"Speech\". "
     "(-2400 - 2400 [cent])"},
    {"WindowWidth", true, true, true, -1, 103, 200, 15, "Window Width",
     "*The processing unit of FFT (if it increases, accuracy will go up, but it becomes weak to a sudden "
     "change) "
     "This value affects work size in runtime. "},
    {"Overlap", true, true, true, -1, 104, 200, 15, "Overlap",
     "*Amount of overlap-add (for higher values, quality will go up, but processing load will  increase as "
     "well) "
     "This value affects work size in runtime. "},
};

const ExpectedField kReverb[] = {
    kVendor,
    {"ConfigMaxRoomSize", true, true, true, -1, 100, 200, 51, "Config Max Room Size",
     "*Config Max Room Size. This value affects work size in runtime.  (1 - 50 [m])"},
    {"RoomSize", true, true, true, -1, 101, 200, 51, "Room Size", "Room Size (1 - 50 [m])"},
    {"ConfigMaxPreDelay", true, true, true, -1, 102, 200, 76, "Config Max Predelay Time",
     "*Max Predelay Time. This value affects work size in runtime.  (1.00 - 1000.00 [msec])"},
    {"PreDelay", true, true, true, -1, 103, 200, 77, "Predelay Time",
     "Predelay Time (0.00 - 1000.00 [msec])"},
    {"ReverbTime", true, true, true, -1, 104, 200, 78, "Reverb Time", "Reverb Time (0.00 - 20000.00 [msec])"},
    {"CofLow", true, true, true, -1, 105, 200, 94, "Low Cutoff", "Low cutoff frequency (0 - 24000 [Hz])"},
    {"CofHi", true, true, true, -1, 106, 200, 94, "Hi Cutoff", "High cutoff frequency (0 - 24000 [Hz])"},
    {"ConfigMode", true, true, true, -1, 107, 200, 15, "Reverb Mode", "Mode about the Channels"},
};

const ExpectedField kSideChainInput[] = {
    {"SideChainInputBus", true, true, true, -1, 106, 200, 119, "Side Chain Input",
     "*To use the Side Chain, it is required to set the Amplitude Analyzer on the input bus. This value "
     "affects "
     "work size in runtime."},
};

const ExpectedField kAmbiplex[] = {
    kVendor,
    {"ConfigMaxDelayTime", true, true, true},
    {"DelayTime", true, true, true},
    {"Gain", true, true, true},
    {"FrontGain", true, true, true},
    {"SurroundGain", true, true, true},
    {"Mode", true, true, true},
    {"FrontBand1", true, true, true},
    {"FrontBand2", true, true, true},
    {"FrontBand3", true, true, true},
    {"SurroundBand1", true, true, true},
    {"SurroundBand2", true, true, true},
    {"SurroundBand3", true, true, true},
    kHiddenSideChain,
};

const ExpectedField kMidSide[] = {
    {"MiddleGain", true, true, true, -1, 100, 200, 45, "Middle Gain", "Middle Gain (-96.00 - 48.00 [dB])"},
    {"SideGain", true, true, true, -1, 101, 200, 45, "Side Gain", "Side Gain (-96.00 - 48.00 [dB])"},
    {"OutputGain", true, true, true, -1, 102, 200, 45, "Output Gain", "Output Gain (-96.00 - 48.00 [dB])"},
};

const ExpectedField kBusBufferPool[] = {kVendor};

const ExpectedField kTgtBase[] = {{"TargetName", false, false, false}};

const ExpectedField kParamBase[] = {
    {"Comment", false, false, true, -1, 9900, 0, 0, "", ""},
    {"DisplayName", false, false, true, -1, 0, 0, 0, "", ""},
};

const ExpectedField kChannelSplitEq[] = {
    kVendor,
    {"ActiveFilterCount", false, false, false, -1, 1000, 100, 0, "Active Filters",
     "Number of Active Filters (0 - 32)"},
    kHiddenSideChain,
};

const ExpectedField kChannelSplitBand[] = {
    kFilterNumber,
    kUseFilter,
    kFilterType,
    kBandFrequency,
    kBandGain,
    kBandQ,
    {"ApplyL", true, true, true, -1, 6, 100, 10, "Apply L", "Apply this filter to channel L or not"},
    {"ApplyR", true, true, true, -1, 7, 100, 10, "Apply R", "Apply this filter to channel R or not"},
    {"ApplyC", true, true, true, -1, 8, 100, 10, "Apply C", "Apply this filter to channel C or not"},
    {"ApplyLFE", true, true, true, -1, 9, 100, 10, "Apply LFE", "Apply this filter to channel LFE or not"},
    {"ApplyLs", true, true, true, -1, 10, 100, 10, "Apply Ls", "Apply this filter to channel Ls or not"},
    {"ApplyRs", true, true, true, -1, 11, 100, 10, "Apply Rs", "Apply this filter to channel Rs or not"},
    {"ApplyLb", true, true, true, -1, 11, 100, 10, "Apply Lb", "Apply this filter to channel Lb or not"},
    {"ApplyRb", true, true, true, -1, 12, 100, 10, "Apply Rb", "Apply this filter to channel Rb or not"},
    {"ApplyLtf", true, true, true, -1, 13, 100, 10, "Apply Ltf", "Apply this filter to channel Ltf or not"},
    {"ApplyRtf", true, true, true, -1, 14, 100, 10, "Apply Rtf", "Apply this filter to channel Rtf or not"},
    {"ApplyLtb", true, true, true, -1, 15, 100, 10, "Apply Ltb", "Apply this filter to channel Ltb or not"},
    {"ApplyRtb", true, true, true, -1, 16, 100, 10, "Apply Rtb", "Apply this filter to channel Rtb or not"},
    {"ApplyEX1", true, true, true, -1, 17, 100, 10, "Apply Ex1", "Apply this filter to channel Ex1 or not"},
    {"ApplyEX2", true, true, true, -1, 18, 100, 10, "Apply Ex2", "Apply this filter to channel Ex2 or not"},
    {"ApplyEX3", true, true, true, -1, 19, 100, 10, "Apply Ex3", "Apply this filter to channel Ex3 or not"},
    {"ApplyEX4", true, true, true, -1, 20, 100, 10, "Apply Ex4", "Apply this filter to channel Ex4 or not"},
    kBandDisplayName,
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
    {"Flanger", &TwEmDspFxFlanger::StaticType, kFlanger},
    {"HeadphoneVirtualSurround", &TwEmDspFxHeadphoneVirtualSurround::StaticType, kHeadphone},
    {"I3DL2Reverb", &TwEmDspFxI3DL2Reverb::StaticType, kI3dl2},
    {"Limiter", &TwEmDspFxLimiter::StaticType, kLimiter},
    {"MultiTapDelay", &TwEmDspFxMultiTapDelay::StaticType, kMultiTap},
    {"Phaser", &TwEmDspFxPhaser::StaticType, kPhaser},
    {"PitchShifter", &TwEmDspFxPitchShifter::StaticType, kPitchShifter},
    {"Reverb", &TwEmDspFxReverb::StaticType, kReverb},
    {"SideChainInput", &TwEmDspFxSideChainInput::StaticType, kSideChainInput},
    {"Ambiplex", &TwEmDspFxAmbiplex::StaticType, kAmbiplex},
    {"MidSide", &TwEmDspFxMidSide::StaticType, kMidSide},
    {"BusBufferPool", &TwEmDspFxBusBufferPool::StaticType, kBusBufferPool},
    {"TgtBase", &TwEmDspFxTgtBase::StaticType, kTgtBase},
    {"ParamBase", &TwEmDspFxParamBase::StaticType, kParamBase},
    {"ChannelSplitEQ", &TwEmDspFxChannelSplitEQ::StaticType, kChannelSplitEq},
    {"ChannelSplitEQFilter", &TwEmDspFxChannelSplitEQFilter::StaticType, kChannelSplitBand},
};

class EffectOwnTableTest : public EffectMetaFixture, public ::testing::WithParamInterface<OwnTable> {};

TEST_P(EffectOwnTableTest, OwnFieldsCarryTheirFlagsAndDisplayRows) {
    ExpectOwnFields(GetParam().type(), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectOwnTableTest, ::testing::ValuesIn(kOwnTables), OwnTableName);

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
