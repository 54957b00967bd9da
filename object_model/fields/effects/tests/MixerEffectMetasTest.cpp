#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "object_framework/messages/ReflectionMessages.h"
#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_framework/values/Pelago2Variant.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/dsp/TwEmDspBus.h"
#include "object_model/classes/dsp/TwEmDspBusLink.h"
#include "object_model/classes/effects/BandListEqualizers.h"
#include "object_model/classes/effects/DelayAndModulationEffects.h"
#include "object_model/classes/effects/DynamicsEffects.h"
#include "object_model/classes/effects/FilterEffects.h"
#include "object_model/classes/effects/MatrixEffects.h"
#include "object_model/classes/effects/ReverbEffects.h"
#include "object_model/classes/effects/TwEmDspFxAmbiplex.h"
#include "object_model/classes/effects/TwEmDspFxCustomPlugin.h"
#include "object_model/classes/effects/TwEmDspFxParamBase.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "object_model/fields/tests/FieldTableExpectations.h"
#include "object_model/registration/RegisterAllObjectMetas.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwCategoryDisplayAttribute;
using TwAttributes::TwEnumDisplayAttribute;
using TwAttributes::TwFieldDisplayAttribute;
using TwAttributes::TwFieldEditorAttribute;
using LocalizeText = Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

constexpr const char* kPrefix = "Vyrco.VyrTonweave.TwCore.";

ObjectPtr NewEffect(const std::string& className) {
    return ObjectPtr(Pelago2ObjectFactory::Create(kPrefix + className));
}

const Reflection::Field& FieldOf(const Pelago2Object* object, const std::string& key) {
    return GetClassTypeInfo(object->GetTypeKey()).GetField(key);
}

bool SetByText(Pelago2Object* object, const std::string& key, const std::string& text) {
    return Pelago2Converter::Convert(object, FieldOf(object, key), text);
}

std::string TextOf(const Pelago2Object* object, const std::string& key) {
    return Pelago2Converter::ToString(object, FieldOf(object, key));
}

// The own stored keys of a class that a fresh object leaves out of its file.
std::vector<std::string> OmittedOwnKeys(const TypeKey& type) {
    std::vector<std::string> keys;
    for (const auto& [key, field] : GetClassTypeInfo(type).GetOwn().GetFields()) {
        if (field.IsOmitIfDefault() || !field.IsPersistent() || !field.HasSetter()) {
            keys.push_back(key);
        }
    }
    return keys;
}

// ---------------------------------------------------------------------------------------------
// Which fields a file carries.

TEST_F(FullMetaFixture, EveryFreshMixerObjectLeavesItsOmittedFieldsOut) {
    const char* classes[] = {
        "TwEmDspFxFlanger",
        "TwEmDspFxHeadphoneVirtualSurround",
        "TwEmDspFxI3DL2Reverb",
        "TwEmDspFxLimiter",
        "TwEmDspFxMatrix",
        "TwEmDspFxMatrix16",
        "TwEmDspFxMultiTapDelay",
        "TwEmDspFxParamBase",
        "TwEmDspFxPhaser",
        "TwEmDspFxPitchShifter",
        "TwEmDspFxReverb",
        "TwEmDspFxSideChainInput",
        "TwEmDspFxAmbiplex",
        "TwEmDspFxMidSide",
        "TwEmDspFxBusBufferPool",
        "TwEmDspFxChannelSplitEQ",
        "TwEmDspFxChannelSplitEQFilter",
        "TwEmDspFxTgtBase",
        "TwEmDspSetting",
        "TwEmDspSettingFolder",
        "TwEmDspSettingSnapshot",
    };
    for (const char* className : classes) {
        ObjectPtr object = NewEffect(className);
        ASSERT_NE(object, nullptr) << className;
        const std::string xml = WriteXml(object.get());
        for (const std::string& key : OmittedOwnKeys(object->GetTypeKey())) {
            EXPECT_FALSE(WritesKey(xml, key)) << className << " writes " << key << "\n" << xml;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The vendor name registered again.

struct VendorCase {
    const char* className;
    bool readOnly;  // false: the effect base's writable entry stays in force
};

const VendorCase kVendorCases[] = {
    {"TwEmDspFxFlanger", true},
    {"TwEmDspFxHeadphoneVirtualSurround", true},
    {"TwEmDspFxI3DL2Reverb", true},
    {"TwEmDspFxMultiTapDelay", true},
    {"TwEmDspFxPhaser", true},
    {"TwEmDspFxPitchShifter", true},
    {"TwEmDspFxReverb", true},
    {"TwEmDspFxBusBufferPool", true},
    {"TwEmDspFxMatrix", true},
    {"TwEmDspFxMatrix16", true},
    {"TwEmDspFxAmbiplex", true},
    {"TwEmDspFxChannelSplitEQ", true},
    {"TwEmDspFxMidSide", false},
    {"TwEmDspFxChorus", true},
    {"TwEmDspFxDelay", true},
    {"TwEmDspFxEcho", true},
    {"TwEmDspFxDistortion", true},
    {"TwEmDspFxEQ", true},
    {"TwEmDspFxBandpass", true},
    {"TwEmDspFxBiquad", true},
    {"TwEmDspFxBitCrusher", true},
    {"TwEmDspFxAmplitudeAnalyzer", true},
    {"TwEmDspFxComp", true},
    {"TwEmDspFx32BandEQ", true},
    {"TwEmDspFxCustomPluginOskel", true},
};

class MixerEffectVendorTest : public FullMetaFixture, public ::testing::WithParamInterface<VendorCase> {};

TEST_P(MixerEffectVendorTest, VendorNameIsReadOnlyWhereTheClassRegistersItAgain) {
    ObjectPtr object = NewEffect(GetParam().className);
    ASSERT_NE(object, nullptr);
    const Reflection::Field& field = FieldOf(object.get(), "VendorName");
    EXPECT_EQ(field.HasSetter(), !GetParam().readOnly);
    EXPECT_FALSE(field.IsPersistent());
    EXPECT_TRUE(field.GetAttributes().empty());
    EXPECT_EQ(TextOf(object.get(), "VendorName"), "VYRKIT");
    if (GetParam().readOnly) {
        const std::string other = "Other";
        try {
            field.SetValueAs(object.get(), other);
            ADD_FAILURE() << "a read-only vendor name was set";
        } catch (const char* text) {
            EXPECT_STREQ(text, ReflectionMessages::kFieldSetterUndefined);
        }
        EXPECT_EQ(TextOf(object.get(), "VendorName"), "VYRKIT");
    }
    EXPECT_FALSE(WritesKey(WriteXml(object.get()), "VendorName"));
}

INSTANTIATE_TEST_SUITE_P(MixerEffects, MixerEffectVendorTest, ::testing::ValuesIn(kVendorCases),
                         [](const ::testing::TestParamInfo<VendorCase>& info) {
                             return std::string(info.param.className).substr(9);
                         });

// ---------------------------------------------------------------------------------------------
// Own numeric editors.

struct EditorCase {
    const char* className;
    const char* key;
    int32_t fieldType;  // of the display attribute
    bool multiEdit;
    double minimum;
    double maximum;
    double step;
    int decimals;
    double extra;
};

const EditorCase kEditorCases[] = {
    {"TwEmDspFxBandpass", "BandPassHiFreq", 94, true, 24, 24000, 100, 0, 0},
    {"TwEmDspFxBandpass", "BandPassLowFreq", 94, true, 24, 24000, 100, 0, 0},
    {"TwEmDspFxBitCrusher", "Drive", 44, true, 0, 48, 0.009999999776482582, 2, 3},
    {"TwEmDspFxBitCrusher", "Bits", 25, true, 1, 24, 1, 0, 1},
    {"TwEmDspFxBitCrusher", "DownSampling", 25, true, 1, 100, 1, 0, 1},
    // Field type 49 names no preset: only the own editor makes these fields editable.
    {"TwEmDspFxEcho", "ConfigMaxDelayTime", 49, false, 0.10000000149011612, 1000, 0.10000000149011612, 1,
     0.10000000149011612},
    {"TwEmDspFxEcho", "DelayTime", 49, false, 0.10000000149011612, 1000, 0.10000000149011612, 1,
     0.10000000149011612},
    {"TwEmDspFxHeadphoneVirtualSurround", "Gain", 49, true, -12, 12, static_cast<double>(0.01f), 2, 0},
    {"TwEmDspFxHeadphoneVirtualSurround", "Balance", 49, true, -12, 12, static_cast<double>(0.01f), 2, 0},
    {"TwEmDspFxPhaser", "Rate", 49, true, 0.009999999776482582, 100, 0.009999999776482582, 2, 0},
    {"TwEmDspFxI3DL2Reverb", "Room", 49, false, -10000, 0, 10, 0, -10000},
    {"TwEmDspFxI3DL2Reverb", "RoomHF", 49, false, -10000, 0, 10, 0, -10000},
    {"TwEmDspFxI3DL2Reverb", "DecayTime", 49, false, static_cast<double>(0.1f), 20, static_cast<double>(0.1f),
     2, 0.1},
    {"TwEmDspFxI3DL2Reverb", "DecayHFRatio", 49, false, static_cast<double>(0.1f), 2,
     static_cast<double>(0.01f), 2, static_cast<double>(0.1f)},
    {"TwEmDspFxI3DL2Reverb", "Reflections", 49, false, -10000, 1000, 10, 0, -10000},
    {"TwEmDspFxI3DL2Reverb", "ReflectionsDelay", 49, false, 0, static_cast<double>(0.3f),
     static_cast<double>(0.001f), 3, 0},
    {"TwEmDspFxI3DL2Reverb", "Reverb", 49, false, -10000, 2000, 10, 0, -10000},
    {"TwEmDspFxI3DL2Reverb", "ReverbDelay", 49, false, 0, static_cast<double>(0.1f),
     static_cast<double>(0.001f), 3, 0},
    {"TwEmDspFxI3DL2Reverb", "Diffusion", 49, false, 0, 100, 1, 0, 0},
    {"TwEmDspFxI3DL2Reverb", "Density", 49, false, 0, 100, 1, 0, 0},
    {"TwEmDspFxI3DL2Reverb", "HFReference", 49, false, 20, 20000, 10, 0, 20},
    {"TwEmDspFxI3DL2Reverb", "FrontInput", 49, false, -10000, 0, 10, 0, -10000},
    {"TwEmDspFxI3DL2Reverb", "RearInput", 49, false, -10000, 0, 10, 0, -10000},
    {"TwEmDspFxI3DL2Reverb", "CenterInput", 49, false, -10000, 0, 10, 0, -10000},
    {"TwEmDspFxI3DL2Reverb", "FrontOutput", 49, false, -10000, 0, 10, 0, -10000},
    {"TwEmDspFxI3DL2Reverb", "RearOutput", 49, false, -10000, 0, 10, 0, -10000},
    {"TwEmDspFxI3DL2Reverb", "CenterOutput", 49, false, -10000, 0, 10, 0, -10000},
};

class MixerEffectEditorTest : public FullMetaFixture, public ::testing::WithParamInterface<EditorCase> {};

TEST_P(MixerEffectEditorTest, OwnEditorIsANumericValueBarOverItsRange) {
    const EditorCase& row = GetParam();
    const TypeKey& type = FindTypeKeyByName(std::string(kPrefix) + row.className);
    // The editor comes last, right after the display attribute.
    const std::vector<Attribute*>& attributes = GetClassTypeInfo(type).GetField(row.key).GetAttributes();
    ASSERT_GE(attributes.size(), 2u);
    const auto* display = dynamic_cast<const TwFieldDisplayAttribute*>(attributes[attributes.size() - 2]);
    const auto* editor = dynamic_cast<const TwFieldEditorAttribute*>(attributes.back());
    ASSERT_NE(display, nullptr);
    ASSERT_NE(editor, nullptr);
    // At most a category comes before them.
    ASSERT_LE(attributes.size(), 3u);
    if (attributes.size() == 3u) {
        EXPECT_NE(dynamic_cast<const TwCategoryDisplayAttribute*>(attributes[0]), nullptr);
    }
    EXPECT_EQ(display->GetPreset(), row.fieldType);
    EXPECT_EQ(editor->GetEditType(), TwFieldEditorAttribute::EditType::Numeric);
    EXPECT_TRUE(editor->HasSlider());
    EXPECT_TRUE(editor->HasRange());
    EXPECT_FALSE(editor->IsReadOnly());
    EXPECT_EQ(editor->IsMultiEdit(), row.multiEdit);
    EXPECT_EQ(editor->GetMinimum(), row.minimum);
    EXPECT_EQ(editor->GetMaximum(), row.maximum);
    EXPECT_EQ(editor->GetSliderMinimum(), row.minimum);
    EXPECT_EQ(editor->GetSliderMaximum(), row.maximum);
    EXPECT_EQ(editor->GetStep(), row.step);
    EXPECT_EQ(editor->GetDecimals(), row.decimals);
    EXPECT_EQ(editor->GetFurtherDouble(), row.extra);
}

INSTANTIATE_TEST_SUITE_P(MixerEffects, MixerEffectEditorTest, ::testing::ValuesIn(kEditorCases),
                         [](const ::testing::TestParamInfo<EditorCase>& info) {
                             return std::string(info.param.className).substr(9) + "_" + info.param.key;
                         });

TEST_F(FullMetaFixture, FieldsWithoutOwnEditorLeaveItToTheirFieldType) {
    const struct {
        TypeKey (*type)();
        const char* key;
    } rows[] = {
        {&TwEmDspFxFlanger::StaticType, "DelayTime"},    {&TwEmDspFxPhaser::StaticType, "Feedback"},
        {&TwEmDspFxReverb::StaticType, "PreDelay"},      {&TwEmDspFxMultiTapDelay::StaticType, "Tap1Level"},
        {&TwEmDspFxMidSide::StaticType, "OutputGain"},   {&TwEmDspFxChannelSplitEQFilter::StaticType, "Q"},
        {&TwEmDspFxPitchShifter::StaticType, "Overlap"}, {&TwEmDspFxI3DL2Reverb::StaticType, "PresetType"},
        {&TwEmDspFxBiquad::StaticType, "BiquadType"},    {&TwEmDspFxBiquad::StaticType, "BiquadFreq"},
        {&TwEmDspFxBiquad::StaticType, "BiquadGain"},    {&TwEmDspFxBitCrusher::StaticType, "DryMix"},
        {&TwEmDspFxBitCrusher::StaticType, "Gain"},      {&TwEmDspFxEcho::StaticType, "FeedbackGain"},
        {&TwEmDspFxDelay::StaticType, "DelayTime"},      {&TwEmDspFxChorus::StaticType, "Rate"},
        {&TwEmDspFxDistortion::StaticType, "Drive"},     {&TwEmDspFxEQ::StaticType, "Q2"},
        {&TwEmDspFx32BandEQFilter::StaticType, "Gain"},  {&TwEmDspBusLink::StaticType, "BusSendName"},
    };
    for (const auto& row : rows) {
        const Reflection::Field& field = GetClassTypeInfo(row.type()).GetField(row.key);
        EXPECT_EQ(field.GetAttribute(TwFieldEditorAttribute::StaticTypeKey()), nullptr) << row.key;
        // The field type names a preset, which edits the field.
        const auto* display = static_cast<const TwFieldDisplayAttribute*>(
            field.GetAttribute(TwFieldDisplayAttribute::StaticTypeKey()));
        ASSERT_NE(display, nullptr) << row.key;
        EXPECT_NE(display->GetPreset(), 0) << row.key;
    }
}

// ---------------------------------------------------------------------------------------------
// Enumerations registered by the classes.

struct MemberCase {
    const char* name;
    TypeKey (*enumType)();
    int32_t value;
    const char* key;
    const char* text;     // null: the member carries no display text
    int32_t displayMode;  // -1: no enum display attribute
};

template <class E>
TypeKey EnumKey() {
    return TypeKeyOf<E>();
}

const MemberCase kMemberCases[] = {
    {"Stages2Hidden", &EnumKey<TwEmDspFxPhaser::Stages>, 2, "Stages2", nullptr, 0},
    {"Stages4", &EnumKey<TwEmDspFxPhaser::Stages>, 4, "Stages4", "4", -1},
    {"Stages12", &EnumKey<TwEmDspFxPhaser::Stages>, 12, "Stages12", "12", -1},
    {"ModeVocal", &EnumKey<TwEmDspFxPitchShifter::PitchShiftMode>, 1, "Vocal", "Voice", -1},
    {"ModeSpeech", &EnumKey<TwEmDspFxPitchShifter::PitchShiftMode>, 3, "Speech", "Speech", -1},
    {"Window1024", &EnumKey<TwEmDspFxPitchShifter::WindowWidthType>, 3, "WindowWidthType_1024", "1024", -1},
    {"Window2048", &EnumKey<TwEmDspFxPitchShifter::WindowWidthType>, 4, "WindowWidthType_2048", "2048", -1},
    {"Overlap1", &EnumKey<TwEmDspFxPitchShifter::OverlapType>, 0, "EnumOverlapType_1", "1", -1},
    {"Overlap8", &EnumKey<TwEmDspFxPitchShifter::OverlapType>, 3, "EnumOverlapType_8", "8", -1},
    {"ReverbRearOnly", &EnumKey<TwEmDspFxReverb::ConfigMode>, 2, "RearOnly", "Rear Only", -1},
    {"ReverbCenterOnly", &EnumKey<TwEmDspFxReverb::ConfigMode>, 3, "CenterOnly", "Center Only", -1},
    {"I3dl2Version2", &EnumKey<TwEmDspFxI3DL2Reverb::MODULE_VERSION>, 2, "Version 2", "Version 2", -1},
    {"PresetGeneric", &EnumKey<TwEmDspFxI3DL2Reverb::REVERB_PRESET>, 0, "GENERIC", "GENERIC", 1},
    {"PresetCave", &EnumKey<TwEmDspFxI3DL2Reverb::REVERB_PRESET>, 8, "CAVE", "CAVE", 1},
    {"PresetSewerPipe", &EnumKey<TwEmDspFxI3DL2Reverb::REVERB_PRESET>, 21, "SEWER_PIPE", "SEWER_PIPE", 1},
    {"PresetPlate", &EnumKey<TwEmDspFxI3DL2Reverb::REVERB_PRESET>, 28, "PLATE", "PLATE", 1},
    {"TapVersion1", &EnumKey<TwEmDspFxMultiTapDelay::MODULE_VERSION>, 1, "Version1", "Version 1", -1},
    {"TapVersion2", &EnumKey<TwEmDspFxMultiTapDelay::MODULE_VERSION>, 2, "Version2", "Version 2", -1},
    {"LimiterRms", &EnumKey<TwEmDspFxLimiter::LimiterType>, 1, "RMS", "RMS", -1},
    {"AmbiplexStraight", &EnumKey<TwEmDspFxAmbiplex::Mode>, 0, "EnumMode_Straight", "Straight", -1},
    {"AmbiplexMatrix", &EnumKey<TwEmDspFxAmbiplex::Mode>, 2, "EnumMode_Matrix", "Matrix", -1},
    {"BandHiShelf", &EnumKey<TwEmDspFxChannelSplitEQFilter::FilterType>, 1, "HiShelf", "Hi Shelf", -1},
    {"BandPeaking", &EnumKey<TwEmDspFxChannelSplitEQFilter::FilterType>, 2, "Peaking", "Peaking", -1},
    {"BiquadLowPass", &EnumKey<TwEmDspFxBiquad::BiquadType>, 0, "LowPass", "Low Pass", -1},
    {"BiquadHiPass", &EnumKey<TwEmDspFxBiquad::BiquadType>, 1, "HiPass", "Hi Pass", -1},
    {"BiquadNotch", &EnumKey<TwEmDspFxBiquad::BiquadType>, 2, "Notch", "Notch", -1},
    {"BiquadLowShelf", &EnumKey<TwEmDspFxBiquad::BiquadType>, 3, "LowShelf", "Low Shelf", -1},
    {"BiquadHiSelf", &EnumKey<TwEmDspFxBiquad::BiquadType>, 4, "HiSelf", "Hi Shelf", -1},
    {"BiquadPeaqingEQ", &EnumKey<TwEmDspFxBiquad::BiquadType>, 5, "PeaqingEQ", "Peaking", -1},
    {"ThreeBandEqLowShelf", &EnumKey<TwEmDspFxEQ::EqType>, 0, "LowShelf", "Low Shelf", -1},
    {"ThreeBandEqHiSelf", &EnumKey<TwEmDspFxEQ::EqType>, 1, "HiSelf", "Hi Shelf", -1},
    {"ThreeBandEqPeaqingEQ", &EnumKey<TwEmDspFxEQ::EqType>, 2, "PeaqingEQ", "Peaking", -1},
    {"ThirtyTwoBandLowShelf", &EnumKey<TwEmDspFx32BandEQFilter::FilterType>, 0, "LowShelf", "Low Shelf", -1},
    {"ThirtyTwoBandHiShelf", &EnumKey<TwEmDspFx32BandEQFilter::FilterType>, 1, "HiShelf", "Hi Shelf", -1},
    {"ThirtyTwoBandPeaking", &EnumKey<TwEmDspFx32BandEQFilter::FilterType>, 2, "Peaking", "Peaking", -1},
    {"CompressorOff", &EnumKey<TwEmDspFxComp::EqType>, 0, "Off", "Off", -1},
    {"CompressorLowPass", &EnumKey<TwEmDspFxComp::EqType>, 1, "LowPass", "Low Pass", -1},
    {"CompressorHiPass", &EnumKey<TwEmDspFxComp::EqType>, 2, "HiPass", "Hi Pass", -1},
    {"CompressorBandPass", &EnumKey<TwEmDspFxComp::EqType>, 3, "BandPass", "Band Pass", -1},
    {"CompressorNotch", &EnumKey<TwEmDspFxComp::EqType>, 4, "Notch", "Notch", -1},
    {"AnalyzerMax", &EnumKey<TwEmDspFxAmplitudeAnalyzer::ConfigDetectionMode>, 0, "Max", "Max", -1},
    {"AnalyzerSum", &EnumKey<TwEmDspFxAmplitudeAnalyzer::ConfigDetectionMode>, 1, "Sum", "Sum", -1},
    {"SendPreVolume", &EnumKey<TwEmDspBusLink::enumBusSendType>, 0, "PreVolume", "Pre Fader", -1},
    {"SendPostVolume", &EnumKey<TwEmDspBusLink::enumBusSendType>, 1, "PostVolume", "Post Fader", -1},
    {"SendPostPan", &EnumKey<TwEmDspBusLink::enumBusSendType>, 2, "PostPan", "PostPan", -1},
    {"PluginKindUnknown", &EnumKey<TwEmDspFxCustomPlugin::DspFxPluginType>, 0, "Unknown", nullptr, -1},
    {"PluginKindUDSP", &EnumKey<TwEmDspFxCustomPlugin::DspFxPluginType>, 1, "UDSP", nullptr, -1},
    {"PluginKindVST", &EnumKey<TwEmDspFxCustomPlugin::DspFxPluginType>, 2, "VST", nullptr, -1},
    {"PluginKindVST3", &EnumKey<TwEmDspFxCustomPlugin::DspFxPluginType>, 3, "VST3", nullptr, -1},
    {"PluginKindVyrZulvPlugin", &EnumKey<TwEmDspFxCustomPlugin::DspFxPluginType>, 4, "VyrZulvPlugin", nullptr,
     -1},
};

class MixerEffectEnumTest : public FullMetaFixture, public ::testing::WithParamInterface<MemberCase> {};

TEST_P(MixerEffectEnumTest, MemberHasItsKeyTextAndDisplayMode) {
    const MemberCase& row = GetParam();
    const EnumTypeInfo& info = EnumTypeInfo::GetEnumTypeInfo(row.enumType());
    EXPECT_EQ(info.GetName(row.value), row.key);
    EXPECT_EQ(info.GetValue(row.key), row.value);
    const auto* text =
        static_cast<const LocalizeText*>(info.GetValueAttribute(row.value, LocalizeText::StaticTypeKey()));
    if (row.text == nullptr) {
        EXPECT_EQ(text, nullptr);
    } else {
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetDefaultTextUtf8(), row.text);
    }
    const auto* display = static_cast<const TwEnumDisplayAttribute*>(
        info.GetValueAttribute(row.value, TwEnumDisplayAttribute::StaticTypeKey()));
    // Nothing beyond the text and the display mode.
    EXPECT_EQ(info.GetValueAttributes(row.value).size(),
              (row.text != nullptr ? 1u : 0u) + (row.displayMode >= 0 ? 1u : 0u));
    if (row.displayMode < 0) {
        EXPECT_EQ(display, nullptr);
    } else {
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->GetMode(), row.displayMode);
        EXPECT_TRUE(display->GetValues().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(MixerEffects, MixerEffectEnumTest, ::testing::ValuesIn(kMemberCases),
                         [](const ::testing::TestParamInfo<MemberCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(FullMetaFixture, EnumerationsHoldExactlyTheirMembers) {
    const struct {
        TypeKey (*type)();
        std::vector<int32_t> values;
    } rows[] = {
        {&EnumKey<TwEmDspFxPhaser::Stages>, {2, 4, 6, 8, 10, 12}},
        {&EnumKey<TwEmDspFxPitchShifter::WindowWidthType>, {0, 1, 2, 3, 4}},
        // No member for 0: a version is 1 or 2.
        {&EnumKey<TwEmDspFxI3DL2Reverb::MODULE_VERSION>, {1, 2}},
        {&EnumKey<TwEmDspFxMultiTapDelay::MODULE_VERSION>, {1, 2}},
        {&EnumKey<TwEmDspFxChannelSplitEQFilter::FilterType>, {0, 1, 2}},
        {&EnumKey<TwEmDspFxBiquad::BiquadType>, {0, 1, 2, 3, 4, 5}},
        {&EnumKey<TwEmDspFxEQ::EqType>, {0, 1, 2}},
        {&EnumKey<TwEmDspFx32BandEQFilter::FilterType>, {0, 1, 2}},
        {&EnumKey<TwEmDspFxComp::EqType>, {0, 1, 2, 3, 4}},
        {&EnumKey<TwEmDspFxAmplitudeAnalyzer::ConfigDetectionMode>, {0, 1}},
        {&EnumKey<TwEmDspBusLink::enumBusSendType>, {0, 1, 2}},
        {&EnumKey<TwEmDspFxCustomPlugin::DspFxPluginType>, {0, 1, 2, 3, 4}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(EnumTypeInfo::GetEnumTypeInfo(row.type()).GetValues(), row.values);
    }
    std::vector<int32_t> presets;
    for (int32_t value = 0; value <= 28; ++value) {
        presets.push_back(value);
    }
    EXPECT_EQ(EnumTypeInfo::GetEnumTypeInfo(EnumKey<TwEmDspFxI3DL2Reverb::REVERB_PRESET>()).GetValues(),
              presets);
}

// ---------------------------------------------------------------------------------------------
// Class records.

struct RecordCase {
    const char* className;
    const char* displayText;  // null: no display text
    std::vector<int32_t> categories;
    std::vector<TypeKey> bases;
};

std::vector<TypeKey> EffectBases() {
    return {TwEmDspFxBase::StaticType(), TwEmBase::StaticType()};
}
std::vector<TypeKey> RendererBases() {
    return {TwEmDspFxCustomPluginOskel::StaticType(), TwEmDspFxCustomPlugin::StaticType(),
            TwEmDspFxSideChainInput::StaticType(), TwEmDspFxBase::StaticType(), TwEmBase::StaticType()};
}

std::vector<RecordCase> RecordCases() {
    return {
        {"TwEmDspFxFlanger", "Flanger", {}, EffectBases()},
        {"TwEmDspFxHeadphoneVirtualSurround", "Headphone Virtual Surround", {}, EffectBases()},
        {"TwEmDspFxI3DL2Reverb", "I3DL2 Reverb", {13, 106}, EffectBases()},
        {"TwEmDspFxMultiTapDelay", "MultiTapDelay", {13, 69, 70, 71, 72}, EffectBases()},
        {"TwEmDspFxPhaser", "Phaser", {}, EffectBases()},
        {"TwEmDspFxPitchShifter", "PitchShifter", {}, EffectBases()},
        {"TwEmDspFxReverb", "Reverb", {}, EffectBases()},
        {"TwEmDspFxMidSide", "MidSide", {}, EffectBases()},
        {"TwEmDspFxBusBufferPool", "BusBufferPool", {}, EffectBases()},
        {"TwEmDspFxTgtBase", nullptr, {}, EffectBases()},
        {"TwEmDspFxSideChainInput", nullptr, {}, EffectBases()},
        {"TwEmDspFxLimiter", "Limiter", {}, RendererBases()},
        {"TwEmDspFxMatrix", "Matrix", {}, RendererBases()},
        {"TwEmDspFxMatrix16", "Matrix16", {}, RendererBases()},
        {"TwEmDspFxAmbiplex", "Ambiplex", {}, RendererBases()},
        {"TwEmDspFxChannelSplitEQ", "ChannelSplit EQ", {}, RendererBases()},
        {"TwEmDspFxParamBase", nullptr, {}, {TwEmBase::StaticType()}},
        {"TwEmDspFxChannelSplitEQFilter",
         nullptr,
         {},
         {TwEmDspFxParamBase::StaticType(), TwEmBase::StaticType()}},
        {"TwEmDspFxBandpass", "Bandpass", {}, EffectBases()},
        {"TwEmDspFxBiquad", "Biquad", {}, EffectBases()},
        {"TwEmDspFxEQ", "3-Bands EQ", {64, 65, 66}, EffectBases()},
        {"TwEmDspFxChorus", "Chorus", {}, EffectBases()},
        {"TwEmDspFxDelay", "Delay", {}, EffectBases()},
        {"TwEmDspFxEcho", "Echo", {}, EffectBases()},
        {"TwEmDspFxDistortion", "Distortion", {}, EffectBases()},
        {"TwEmDspFxBitCrusher", "Bit Crusher", {}, EffectBases()},
        {"TwEmDspFxComp", "Compressor", {}, RendererBases()},
        {"TwEmDspFx32BandEQ", "32-Bands EQ", {}, RendererBases()},
        {"TwEmDspFx32BandEQFilter", nullptr, {}, {TwEmDspFxParamBase::StaticType(), TwEmBase::StaticType()}},
        {"TwEmDspFxCustomPlugin",
         nullptr,
         {},
         {TwEmDspFxSideChainInput::StaticType(), TwEmDspFxBase::StaticType(), TwEmBase::StaticType()}},
        {"TwEmDspFxCustomPluginOskel",
         nullptr,
         {},
         {TwEmDspFxCustomPlugin::StaticType(), TwEmDspFxSideChainInput::StaticType(),
          TwEmDspFxBase::StaticType(), TwEmBase::StaticType()}},
    };
}

TEST_F(FullMetaFixture, EveryMixerEffectRecordHasItsTextCategoriesAndBases) {
    for (const RecordCase& row : RecordCases()) {
        SCOPED_TRACE(row.className);
        const TypeKey& type = FindTypeKeyByName(std::string(kPrefix) + row.className);
        ASSERT_TRUE(IsClassRegistered(type));
        const ClassTypeInfo& info = GetClassTypeInfo(type);
        const auto& attributes = info.GetOwn().GetAttributes();
        std::size_t next = 0;
        if (row.displayText != nullptr) {
            ASSERT_FALSE(attributes.empty());
            ASSERT_EQ(attributes[0]->GetTypeKey(), LocalizeText::StaticTypeKey());
            EXPECT_EQ(static_cast<const LocalizeText*>(attributes[0])->GetDefaultTextUtf8(), row.displayText);
            next = 1;
        }
        std::vector<int32_t> categories;
        for (; next < attributes.size(); ++next) {
            ASSERT_EQ(attributes[next]->GetTypeKey(), TwCategoryDisplayAttribute::StaticTypeKey());
            categories.push_back(
                static_cast<const TwCategoryDisplayAttribute*>(attributes[next])->GetCategory());
        }
        EXPECT_EQ(categories, row.categories);
        EXPECT_EQ(info.GetOwn().GetBases(), row.bases);
        // A new object equals the recorded default object, so omit-at-default compares like with like.
        ObjectPtr fresh = NewEffect(row.className);
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(info.GetDefaultValueObject(type), nullptr);
    }
}

// ---------------------------------------------------------------------------------------------
// Rules carried by the classes that the registrations expose.

TEST_F(FullMetaFixture, PhaserReadsTwoStagesAsFourAndOffersFourToTwelve) {
    ObjectPtr object = NewEffect("TwEmDspFxPhaser");
    ASSERT_TRUE(SetByText(object.get(), "Stages", "Stages2"));
    EXPECT_EQ(TextOf(object.get(), "Stages"), "Stages4");
    const EnumTypeInfo& info = EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<TwEmDspFxPhaser::Stages>());
    std::vector<int32_t> offered;
    for (int32_t value : info.GetValues()) {
        const auto* hidden = static_cast<const TwEnumDisplayAttribute*>(
            info.GetValueAttribute(value, TwEnumDisplayAttribute::StaticTypeKey()));
        if ((hidden == nullptr || hidden->GetMode() != 0) &&
            info.GetValueAttribute(value, LocalizeText::StaticTypeKey()) != nullptr) {
            offered.push_back(value);
        }
    }
    EXPECT_EQ(offered, (std::vector<int32_t>{4, 6, 8, 10, 12}));
}

TEST_F(FullMetaFixture, MultiTapElevationAnglesAppearWithModuleVersionTwoButAreAlwaysStored) {
    ObjectPtr object = NewEffect("TwEmDspFxMultiTapDelay");
    auto* delay = static_cast<TwEmDspFxMultiTapDelay*>(object.get());
    const char* elevations[] = {"Tap1PanElevationAngle", "Tap2PanElevationAngle", "Tap3PanElevationAngle",
                                "Tap4PanElevationAngle"};
    for (const char* key : elevations) {
        EXPECT_FALSE(delay->IsFieldVisible(key)) << key;
        EXPECT_FALSE(delay->IsFieldEditable(key)) << key;
    }
    EXPECT_TRUE(delay->IsFieldVisible("Tap1Pan3dAngle"));
    // The pan-angle key reaches the tap's own pan angle.
    ASSERT_TRUE(SetByText(object.get(), "Tap4Pan3dAngle", "-45"));
    EXPECT_EQ(delay->GetTap4Pan3dAngle(), -45.0f);
    EXPECT_EQ(delay->GetTap3Pan3dAngle(), -120.0f);
    ASSERT_TRUE(SetByText(object.get(), "Tap3PanElevationAngle", "15"));
    std::string xml = WriteXml(object.get());
    EXPECT_NE(xml.find(" Tap3PanElevationAngle=\"15\""), std::string::npos) << xml;
    EXPECT_FALSE(WritesKey(xml, "ModuleVersion")) << xml;

    ASSERT_TRUE(SetByText(object.get(), "ModuleVersion", "Version2"));
    for (const char* key : elevations) {
        EXPECT_TRUE(delay->IsFieldVisible(key)) << key;
        EXPECT_TRUE(delay->IsFieldEditable(key)) << key;
    }
    xml = WriteXml(object.get());
    EXPECT_NE(xml.find(" ModuleVersion=\"Version2\""), std::string::npos) << xml;
}

TEST_F(FullMetaFixture, MultiTapDelayChangedBackToTheDefaultIsNoLongerWritten) {
    ObjectPtr object = NewEffect("TwEmDspFxMultiTapDelay");
    ASSERT_TRUE(SetByText(object.get(), "Tap2DelayTime", "45"));
    ASSERT_TRUE(WritesKey(WriteXml(object.get()), "Tap2DelayTime"));
    ASSERT_TRUE(SetByText(object.get(), "Tap2DelayTime", "40"));
    EXPECT_FALSE(WritesKey(WriteXml(object.get()), "Tap2DelayTime"));
}

TEST_F(FullMetaFixture, ReverbRefusesValuesBeyondTheirBounds) {
    const struct {
        const char* key;
        float value;
        int result;
    } rows[] = {
        {"RoomSize", 60.0f, 1},          {"RoomSize", 50.0f, 0},          {"ConfigMaxRoomSize", 5.0f, 1},
        {"ConfigMaxRoomSize", 10.0f, 0}, {"CofLow", 9000.0f, 1},          {"CofHi", 0.0f, 0},
        {"PreDelay", 1001.0f, 1},        {"ConfigMaxPreDelay", 19.0f, 1}, {"ReverbTime", 50000.0f, 0},
    };
    ObjectPtr object = NewEffect("TwEmDspFxReverb");
    const auto* reverb = static_cast<const TwEmDspFxReverb*>(object.get());
    for (const auto& row : rows) {
        EXPECT_EQ(reverb->ValidateFieldValue(row.key, Pelago2Variant(row.value)), row.result)
            << row.key << " " << row.value;
    }
}

TEST_F(FullMetaFixture, MatrixGainsAreNamedAndOrderedByChannelsAndHidden) {
    const char* labels[] = {"L", "R", "C", "LFE", "Ls", "Rs", "Ex1", "Ex2"};
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmDspFxMatrix::StaticType());
    for (int input = 0; input < 8; ++input) {
        for (int output = 0; output < 8; ++output) {
            const std::string digits = std::to_string(input * 10 + output + 100).substr(1);
            const std::string key = "Io" + digits;
            SCOPED_TRACE(key);
            const auto* display = static_cast<const TwFieldDisplayAttribute*>(
                info.GetFieldAttribute(key, TwFieldDisplayAttribute::StaticTypeKey()));
            ASSERT_NE(display, nullptr);
            EXPECT_EQ(display->GetOrder(), 100 + 20 * input + output);
            EXPECT_EQ(display->GetPreset(), 0);
            EXPECT_EQ(display->GetWidth(), 200);
            EXPECT_EQ(display->GetDisplayName().toStdString(), "io" + digits);
            const std::string level = key == "Io07" ? "Level" : "level";
            EXPECT_EQ(display->GetToolTip().toStdString(),
                      std::string(labels[input]) + " -> " + labels[output] + " " + level + " (0.00 - 1.00)");
            const Reflection::Field& field = info.GetField(key);
            EXPECT_TRUE(field.IsPersistent());
            EXPECT_TRUE(field.IsOmitIfDefault());
        }
    }
}

TEST_F(FullMetaFixture, MatrixDiagonalSetToZeroIsWrittenAndBackToOneIsNot) {
    ObjectPtr object = NewEffect("TwEmDspFxMatrix");
    ASSERT_TRUE(SetByText(object.get(), "Io00", "0"));
    EXPECT_NE(WriteXml(object.get()).find(" Io00=\"0\""), std::string::npos);
    ASSERT_TRUE(SetByText(object.get(), "Io00", "1"));
    EXPECT_FALSE(WritesKey(WriteXml(object.get()), "Io00"));
}

TEST_F(FullMetaFixture, Matrix16WritesTheWholeChangedRoutingListOnly) {
    ObjectPtr object = NewEffect("TwEmDspFxMatrix16");
    auto* matrix = static_cast<TwEmDspFxMatrix16*>(object.get());
    TwEmDspFxMatrix16::RoutingList list = matrix->GetRouting3();
    ASSERT_EQ(list.size(), 16u);
    list[5].value = 0.5f;
    matrix->SetRouting3(list);
    const std::string xml = WriteXml(object.get());
    for (int input = 0; input < 16; ++input) {
        EXPECT_EQ(WritesKey(xml, "Routing" + std::to_string(input)), input == 3) << input << "\n" << xml;
    }
    // Every element of the list travels, named with two digits per index.
    EXPECT_NE(xml.find("IO0300"), std::string::npos) << xml;
    EXPECT_NE(xml.find("IO0315"), std::string::npos) << xml;

    ObjectPtr copy = NewEffect("TwEmDspFxMatrix16");
    ASSERT_TRUE(SetByText(copy.get(), "Routing3", TextOf(object.get(), "Routing3")));
    EXPECT_EQ(static_cast<TwEmDspFxMatrix16*>(copy.get())->GetRouting3(), list);
}

TEST_F(FullMetaFixture, AmbiplexWritesAWholeBandListOnceOneEntryChanges) {
    ObjectPtr object = NewEffect("TwEmDspFxAmbiplex");
    auto* surround = static_cast<TwEmDspFxAmbiplex*>(object.get());
    TwEmDspFxAmbiplex::BandList band = surround->GetFrontBand2();
    ASSERT_FALSE(band.empty());
    band.back().value = 3.0f;
    surround->SetFrontBand2(band);
    const std::string xml = WriteXml(object.get());
    EXPECT_TRUE(WritesKey(xml, "FrontBand2")) << xml;
    EXPECT_FALSE(WritesKey(xml, "FrontBand1")) << xml;
    EXPECT_FALSE(WritesKey(xml, "SurroundBand2")) << xml;
}

TEST_F(FullMetaFixture, RendererEffectsHideTheSideChainBusTheBaseShows) {
    const ClassTypeInfo& base = GetClassTypeInfo(TwEmDspFxSideChainInput::StaticType());
    const auto* shown = static_cast<const TwFieldDisplayAttribute*>(
        base.GetFieldAttribute("SideChainInputBus", TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetPreset(), 119);
    EXPECT_EQ(shown->GetOrder(), 106);
    const TypeKey hiding[] = {TwEmDspFxMatrix::StaticType(), TwEmDspFxMatrix16::StaticType(),
                              TwEmDspFxAmbiplex::StaticType(), TwEmDspFxChannelSplitEQ::StaticType()};
    for (const TypeKey& type : hiding) {
        const ClassTypeInfo& info = GetClassTypeInfo(type);
        const auto* display = static_cast<const TwFieldDisplayAttribute*>(
            info.GetFieldAttribute("SideChainInputBus", TwFieldDisplayAttribute::StaticTypeKey()));
        ASSERT_NE(display, nullptr) << info.GetTypeName();
        EXPECT_EQ(display->GetPreset(), 0) << info.GetTypeName();
        EXPECT_EQ(display->GetOrder(), 1000) << info.GetTypeName();
        const Reflection::Field& field = info.GetField("SideChainInputBus");
        EXPECT_TRUE(field.IsPersistent());
        EXPECT_TRUE(field.IsOmitIfDefault());
        EXPECT_TRUE(field.GetType().IsPointer());
        EXPECT_TRUE(field.GetType().GetRawType() == typeid(TwEmDspBus));
    }
}

TEST_F(FullMetaFixture, BandsNeverWriteTheirCommentAndHideIt) {
    const char* bands[] = {"TwEmDspFxParamBase", "TwEmDspFxChannelSplitEQFilter"};
    for (const char* className : bands) {
        SCOPED_TRACE(className);
        ObjectPtr object = NewEffect(className);
        auto* band = static_cast<TwEmBase*>(object.get());
        band->SetComment("kept in memory only");
        band->SetDisplayName("Band 1");
        const std::string xml = WriteXml(object.get());
        EXPECT_FALSE(WritesKey(xml, "Comment")) << xml;
        EXPECT_FALSE(WritesKey(xml, "DisplayName")) << xml;
        const ClassTypeInfo& info = GetClassTypeInfo(object->GetTypeKey());
        const auto* display = static_cast<const TwFieldDisplayAttribute*>(
            info.GetFieldAttribute("Comment", TwFieldDisplayAttribute::StaticTypeKey()));
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->GetPreset(), 0);
        EXPECT_EQ(display->GetOrder(), 9900);
        EXPECT_EQ(info.GetField("Comment").GetAttribute(TwCategoryDisplayAttribute::StaticTypeKey()),
                  nullptr);
        const std::vector<std::string>& names = info.GetFieldNames(true);
        EXPECT_EQ(std::count(names.begin(), names.end(), "Comment"), 1);
        EXPECT_EQ(std::count(names.begin(), names.end(), "DisplayName"), 1);
        // The band's display name goes through its own accessors.
        EXPECT_EQ(TextOf(object.get(), "DisplayName"), "Band 1");
    }
}

TEST_F(FullMetaFixture, ChannelSplitEqCountsItsSwitchedOnBandsOfExactlyTheBandClass) {
    ObjectPtr object = NewEffect("TwEmDspFxChannelSplitEQ");
    EXPECT_EQ(TextOf(object.get(), "ActiveFilterCount"), "0");
    const bool useFilter[] = {true, false, true};
    for (bool on : useFilter) {
        auto* band = static_cast<TwEmDspFxChannelSplitEQFilter*>(
            Pelago2ObjectFactory::Create(TwEmDspFxChannelSplitEQFilter::StaticTypeName()));
        band->SetUseFilter(on);
        ASSERT_TRUE(Pelago2Object::AppendChildLink(object.get(), band));
    }
    ASSERT_TRUE(Pelago2Object::AppendChildLink(
        object.get(), Pelago2ObjectFactory::Create(TwEmDspFxParamBase::StaticTypeName())));
    EXPECT_EQ(TextOf(object.get(), "ActiveFilterCount"), "2");
    EXPECT_FALSE(WritesKey(WriteXml(object.get()), "ActiveFilterCount"));
}

TEST_F(FullMetaFixture, TargetNameIsNeverWritten) {
    ObjectPtr object = NewEffect("TwEmDspFxTgtBase");
    EXPECT_EQ(TextOf(object.get(), "TargetName"), "");
    const std::string xml = WriteXml(object.get());
    EXPECT_FALSE(WritesKey(xml, "TargetName")) << xml;
    // The effect base's fields stay in force for the class.
    EXPECT_TRUE(FieldOf(object.get(), "Bypass").IsPersistent());
}

TEST_F(FullMetaFixture, LimiterParameterListFollowsItsFieldsByExactName) {
    using Limiter = TwEmDspFxLimiter;
    ObjectPtr object(Pelago2ObjectFactory::Create(Limiter::StaticTypeName()));
    auto* limiter = static_cast<Limiter*>(object.get());

    const struct {
        const char* name;
        float value;
        const char* key;
        const char* text;
    } applied[] = {
        {"Threshold", 0.5f, "Threshold", "-48"},
        {"threshold", 0.25f, "Threshold", "-6"},  // another case is another name
        {"LimiterType", 0.99f, "LimiterType", "Peak"},
        {"LimiterType", 1.0f, "LimiterType", "RMS"},
    };
    for (const auto& row : applied) {
        ObjectPtr fresh(Pelago2ObjectFactory::Create(Limiter::StaticTypeName()));
        static_cast<Limiter*>(fresh.get())->SetParameters({{row.name, row.value}});
        EXPECT_EQ(TextOf(fresh.get(), row.key), row.text) << row.name << " " << row.value;
    }

    limiter->SetBypass(TwEmDspFxBase::DspFxBypassType::On);
    ASSERT_TRUE(SetByText(object.get(), "Gain", "60"));
    ASSERT_TRUE(limiter->UpdateParametersFromFields());
    const Limiter::ParameterList& list = limiter->GetParameters();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back().name, "Bypass");
    EXPECT_EQ(list.back().value, 1.0f);
    EXPECT_EQ(TextOf(object.get(), "Gain"), "48");
    EXPECT_EQ(limiter->GetBypass(), TwEmDspFxBase::DspFxBypassType::On);
    // The list itself is not what the file keeps: the typed fields are.
    const std::string xml = WriteXml(object.get());
    EXPECT_NE(xml.find(" Gain=\"48\""), std::string::npos) << xml;
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
