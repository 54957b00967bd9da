#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "object_framework/reflection/MetaInfo.h"
#include "object_framework/testing/Pelago2RoundTrip.h"
#include "object_model/fields/effects/tests/EffectMetaTestSupport.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

// One class of the DSP bus family: the own stored fields a new object writes although they hold their
// defaults, and one edit through the registry that must add exactly its key to the file.
struct StoredFieldsCase {
    const char* className;
    std::vector<std::string> writtenWhenNew;
    const char* changedKey;
    const char* changedText;
};

void PrintTo(const StoredFieldsCase& c, std::ostream* os) {
    *os << c.className;
}

const StoredFieldsCase kCases[] = {
    {"TwEmDspFxBase", {}, "Bypass", "On"},
    {"TwEmDspFxChorus", {}, "Rate", "2.5"},
    {"TwEmDspFxDelay", {}, "DelayTime", "120"},
    {"TwEmDspFxEcho", {}, "DelayTime", "120"},
    {"TwEmDspFxDistortion", {}, "DryMix", "0.5"},
    {"TwEmDspFxEQ", {}, "EqType2", "LowShelf"},
    {"TwEmDspFxBitCrusher", {}, "Bits", "12"},
    // The analyser's mode, the band-pass positions and the biquad's type are written at their defaults.
    {"TwEmDspFxAmplitudeAnalyzer", {"ConfigDetectionMode"}, "ConfigDetectionMode", "Sum"},
    {"TwEmDspFxBandpass", {"BandPassHi", "BandPassLow"}, "BandPassLow", "0.25"},
    {"TwEmDspFxBiquad", {"BiquadCof", "BiquadType"}, "BiquadQ", "2"},
    {"TwEmDspFxComp", {}, "Threshold", "-20"},
    {"TwEmDspFxCustomPlugin", {}, "ProgramIndex", "3"},
    {"TwEmDspFxCustomPluginOskel", {}, "PresetName", "Warm"},
    {"TwEmDspFx32BandEQ", {}, "Bypass", "On"},
    {"TwEmDspFx32BandEQFilter", {"FilterNumber", "Frequency"}, "Q", "0.7"},
    {"TwEmDspBus", {}, "IsPinned", "True"},
    {"TwEmDspBusMaster", {}, "IsEnableRestrictedOption", "True"},
    {"TwEmDspBusLink", {"BusSendLevel", "BusSendType"}, "BusSendName", "Reverb"},
    {"TwEmDefaultValuePreset", {}, "FormatVersion", "3"},
    {"TwEmDspFxFlanger", {}, "Feedback", "0.5"},
    {"TwEmDspFxHeadphoneVirtualSurround", {}, "CenterBypass", "On"},
    // The I3DL2 version and preset and the pitch shift are written at their defaults too.
    {"TwEmDspFxI3DL2Reverb", {"ModuleVersion", "PresetType"}, "Reverb", "100"},
    {"TwEmDspFxLimiter", {}, "LimiterType", "RMS"},
    {"TwEmDspFxMatrix", {}, "Io01", "0.5"},
    {"TwEmDspFxMultiTapDelay", {}, "Tap2DelayTime", "45"},
    {"TwEmDspFxPhaser", {}, "WetMix", "0.25"},
    {"TwEmDspFxPitchShifter", {"PitchShift"}, "WindowWidth", "WindowWidthType_2048"},
    {"TwEmDspFxReverb", {}, "ConfigMode", "RearOnly"},
    {"TwEmDspFxAmbiplex", {}, "Mode", "EnumMode_Matrix"},
    {"TwEmDspFxMidSide", {}, "SideGain", "-3"},
    {"TwEmDspFxChannelSplitEQFilter", {"FilterNumber", "Frequency"}, "ApplyLFE", "False"},
};

class EffectClassStoredFields : public EffectMetaFixture,
                                public ::testing::WithParamInterface<StoredFieldsCase> {
protected:
    // Every stored, settable key the class resolves (its own and its bases'), sorted.
    static std::vector<std::string> StoredKeys(const ClassTypeInfo& info) {
        std::vector<std::string> keys;
        for (const std::string& name : info.GetFieldNames(true)) {
            const Reflection::Field& field = info.GetField(name);
            if (field.IsPersistent() && field.HasSetter() && name != "PelagoName") {
                keys.push_back(name);
            }
        }
        return keys;
    }
    static std::vector<std::string> Sorted(std::vector<std::string> keys) {
        std::sort(keys.begin(), keys.end());
        return keys;
    }
};

TEST_P(EffectClassStoredFields, NewObjectWritesOnlyItsAlwaysWrittenFieldsAndOneEditAddsItsKey) {
    const StoredFieldsCase& c = GetParam();
    auto object = NewByClassName<Pelago2Object>(c.className);
    ASSERT_NE(object, nullptr);
    const ClassTypeInfo& info = GetClassTypeInfo(object->GetTypeKey());
    const std::vector<std::string> stored = StoredKeys(info);
    EXPECT_EQ(WrittenAmong(WriteXml(object.get()), stored), Sorted(c.writtenWhenNew));

    ASSERT_TRUE(SetByText(object.get(), c.changedKey, c.changedText));
    std::vector<std::string> expected = c.writtenWhenNew;
    if (std::find(expected.begin(), expected.end(), c.changedKey) == expected.end()) {
        expected.push_back(c.changedKey);
    }
    const std::string xml = WriteXml(object.get());
    EXPECT_EQ(WrittenAmong(xml, stored), Sorted(expected)) << xml;
    // Written as it was set: a member by its key, a number or switch as its text.
    EXPECT_NE(xml.find(std::string(" ") + c.changedKey + "=\"" + c.changedText + "\""), std::string::npos)
        << xml;
}

TEST_P(EffectClassStoredFields, NewObjectEqualsTheDefaultValueObject) {
    auto object = NewByClassName<Pelago2Object>(GetParam().className);
    ASSERT_NE(object, nullptr);
    const Pelago2Object* defaults = FindDefaultValueObject(object->GetTypeKey());
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(WriteXml(object.get()), WriteXml(const_cast<Pelago2Object*>(defaults)));
}

TEST_P(EffectClassStoredFields, EveryStoredFieldSurvivesTheXmlRoundTrip) {
    const TypeKey& key = FindTypeKeyByName(std::string("Vyrco.VyrTonweave.TwCore.") + GetParam().className);
    ASSERT_TRUE(IsClassRegistered(key));
    const Pelago2RoundTripReport report = Pelago2RoundTripClass(key);
    EXPECT_TRUE(report.Ok()) << report.ToString();
    // The class's own stored fields are among those checked.
    std::size_t own = 0;
    const MetaInfo& meta = GetClassTypeInfo(key).GetOwn();
    for (const std::string& name : meta.GetFieldNames()) {
        const Reflection::Field* field = meta.FindOwnField(name);
        own += field->IsPersistent() && field->HasSetter() ? 1 : 0;
    }
    EXPECT_GE(static_cast<std::size_t>(report.fieldsChecked), own);
}

INSTANTIATE_TEST_SUITE_P(DspBusFamily, EffectClassStoredFields, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<StoredFieldsCase>& info) {
                             return std::string(info.param.className);
                         });

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
