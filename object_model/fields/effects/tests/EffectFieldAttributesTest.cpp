#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/classes/dsp/TwEmDspBusLink.h"
#include "object_model/classes/effects/BandListEqualizers.h"
#include "object_model/classes/effects/DynamicsEffects.h"
#include "object_model/classes/effects/FilterEffects.h"
#include "object_model/fields/effects/tests/EffectMetaTestSupport.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwCategoryDisplayAttribute;
using TwAttributes::TwFieldDisplayAttribute;
using TwAttributes::TwFieldEditorAttribute;

// A plug-in of another maker keeps its vendor in the file, unlike the classes that fix theirs.
TEST_F(EffectMetaFixture, CustomPluginStoresTheVendorItIsGiven) {
    auto plugin = NewByClassName<TwEmDspFxBase>("TwEmDspFxCustomPlugin");
    ASSERT_TRUE(SetByText(plugin.get(), "VendorName", "Acme"));
    EXPECT_NE(WriteXml(plugin.get()).find(" VendorName=\"Acme\""), std::string::npos);
}

// Members of the enumerations the classes of this family register: value, stored key, display text
// (empty: no text attribute).
struct EnumMemberCase {
    TypeKey (*type)();
    int32_t value;
    const char* key;
    const char* text;
};

template <class E>
TypeKey EnumKey() {
    return TypeKeyOf<E>();
}

const EnumMemberCase kEnumMembers[] = {
    {&EnumKey<TwEmDspFxBiquad::BiquadType>, 0, "LowPass", "Low Pass"},
    {&EnumKey<TwEmDspFxBiquad::BiquadType>, 1, "HiPass", "Hi Pass"},
    {&EnumKey<TwEmDspFxBiquad::BiquadType>, 2, "Notch", "Notch"},
    {&EnumKey<TwEmDspFxBiquad::BiquadType>, 3, "LowShelf", "Low Shelf"},
    {&EnumKey<TwEmDspFxBiquad::BiquadType>, 4, "HiSelf", "Hi Shelf"},
    {&EnumKey<TwEmDspFxBiquad::BiquadType>, 5, "PeaqingEQ", "Peaking"},
    {&EnumKey<TwEmDspFxEQ::EqType>, 0, "LowShelf", "Low Shelf"},
    {&EnumKey<TwEmDspFxEQ::EqType>, 1, "HiSelf", "Hi Shelf"},
    {&EnumKey<TwEmDspFxEQ::EqType>, 2, "PeaqingEQ", "Peaking"},
    {&EnumKey<TwEmDspFx32BandEQFilter::FilterType>, 0, "LowShelf", "Low Shelf"},
    {&EnumKey<TwEmDspFx32BandEQFilter::FilterType>, 1, "HiShelf", "Hi Shelf"},
    {&EnumKey<TwEmDspFx32BandEQFilter::FilterType>, 2, "Peaking", "Peaking"},
    {&EnumKey<TwEmDspFxComp::EqType>, 0, "Off", "Off"},
    {&EnumKey<TwEmDspFxComp::EqType>, 1, "LowPass", "Low Pass"},
    {&EnumKey<TwEmDspFxComp::EqType>, 2, "HiPass", "Hi Pass"},
    {&EnumKey<TwEmDspFxComp::EqType>, 3, "BandPass", "Band Pass"},
    {&EnumKey<TwEmDspFxComp::EqType>, 4, "Notch", "Notch"},
    {&EnumKey<TwEmDspFxAmplitudeAnalyzer::ConfigDetectionMode>, 0, "Max", "Max"},
    {&EnumKey<TwEmDspFxAmplitudeAnalyzer::ConfigDetectionMode>, 1, "Sum", "Sum"},
    {&EnumKey<TwEmDspBusLink::enumBusSendType>, 0, "PreVolume", "Pre Fader"},
    {&EnumKey<TwEmDspBusLink::enumBusSendType>, 1, "PostVolume", "Post Fader"},
    {&EnumKey<TwEmDspBusLink::enumBusSendType>, 2, "PostPan", "PostPan"},
    {&EnumKey<TwEmDspFxCustomPlugin::DspFxPluginType>, 0, "Unknown", ""},
    {&EnumKey<TwEmDspFxCustomPlugin::DspFxPluginType>, 1, "UDSP", ""},
    {&EnumKey<TwEmDspFxCustomPlugin::DspFxPluginType>, 2, "VST", ""},
    {&EnumKey<TwEmDspFxCustomPlugin::DspFxPluginType>, 3, "VST3", ""},
    {&EnumKey<TwEmDspFxCustomPlugin::DspFxPluginType>, 4, "VyrZulvPlugin", ""},
};

TEST_F(EffectMetaFixture, ClassEnumerationsHaveTheirKeysAndTexts) {
    std::map<std::string, std::vector<int32_t>> valuesByType;
    for (const EnumMemberCase& c : kEnumMembers) {
        const TypeKey type = c.type();
        SCOPED_TRACE(std::string(type.GetDebugName()) + " " + c.key);
        const EnumTypeInfo& info = EnumTypeInfo::GetEnumTypeInfo(type);
        EXPECT_EQ(info.GetName(c.value), c.key);
        EXPECT_EQ(info.GetValue(c.key), c.value);
        const auto* text =
            static_cast<const Vyrco::KoggQt::Attributes::LocalizeTextAttribute*>(info.GetValueAttribute(
                c.value, Vyrco::KoggQt::Attributes::LocalizeTextAttribute::StaticTypeKey()));
        if (c.text[0] == '\0') {
            EXPECT_TRUE(info.GetValueAttributes(c.value).empty());
        } else {
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->GetDefaultTextUtf8(), c.text);
            EXPECT_EQ(info.GetValueAttributes(c.value).size(), 1u);
        }
        valuesByType[type.GetDebugName()].push_back(c.value);
    }
    // No member beyond those of the table.
    for (const EnumMemberCase& c : kEnumMembers) {
        const TypeKey type = c.type();
        EXPECT_EQ(EnumTypeInfo::GetEnumTypeInfo(type).GetValues(), valuesByType[type.GetDebugName()]);
    }
}

TEST_F(EffectMetaFixture, EnumerationFieldsAreWrittenAndReadByMemberKey) {
    const std::tuple<const char*, const char*, const char*> rows[] = {
        {"TwEmDspFxBiquad", "BiquadType", "PeaqingEQ"},
        {"TwEmDspFxEQ", "EqType3", "PeaqingEQ"},
        {"TwEmDspFx32BandEQFilter", "FilterType", "HiShelf"},
        {"TwEmDspFxComp", "EqType", "BandPass"},
        {"TwEmDspBusLink", "BusSendType", "PreVolume"},
        {"TwEmDspFxCustomPlugin", "DspFxPluginType", "Unknown"},
    };
    for (const auto& [className, key, member] : rows) {
        SCOPED_TRACE(std::string(className) + "." + key);
        auto object = NewByClassName<Pelago2Object>(className);
        ASSERT_TRUE(SetByText(object.get(), key, member));
        EXPECT_EQ(GetAsText(object.get(), key), member);
        EXPECT_NE(WriteXml(object.get()).find(std::string(" ") + key + "=\"" + member + "\""),
                  std::string::npos);
    }
}

TEST_F(EffectMetaFixture, ThreeBandEqualiserGroupsEachBandUnderItsCategory) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmDspFxEQ::StaticType());
    std::vector<int32_t> classCategories;
    for (Attribute* attribute : info.GetClassAttributes(TwCategoryDisplayAttribute::StaticTypeKey(), false)) {
        classCategories.push_back(static_cast<TwCategoryDisplayAttribute*>(attribute)->GetCategory());
    }
    EXPECT_EQ(classCategories, (std::vector<int32_t>{64, 65, 66}));
    for (int band = 1; band <= 3; ++band) {
        int32_t previousOrder = 0;
        for (const char* stem : {"EqType", "Frequency", "Q", "Gain"}) {
            const std::string key = stem + std::to_string(band);
            SCOPED_TRACE(key);
            const Field& field = info.GetField(key);
            ASSERT_EQ(field.GetAttributes().size(), 2u);
            const auto* category = dynamic_cast<const TwCategoryDisplayAttribute*>(field.GetAttributes()[0]);
            const auto* display = dynamic_cast<const TwFieldDisplayAttribute*>(field.GetAttributes()[1]);
            ASSERT_NE(category, nullptr);
            ASSERT_NE(display, nullptr);
            EXPECT_EQ(category->GetCategory(), 63 + band);
            // Type, frequency, Q, gain in that order within the band.
            EXPECT_GT(display->GetOrder(), previousOrder);
            previousOrder = display->GetOrder();
        }
    }
    const auto* thirdType = static_cast<const TwFieldDisplayAttribute*>(
        info.GetField("EqType3").GetAttribute(TwFieldDisplayAttribute::StaticTypeKey()));
    EXPECT_EQ(thirdType->GetDisplayName().toStdString(), "EQ3 Type 3");
    EXPECT_EQ(thirdType->GetToolTip().toStdString(), "Type of EQ3 ");
}

TEST_F(EffectMetaFixture, ValuesOutsideTheEditorRangesAreStoredAndWrittenUnchanged) {
    const std::tuple<const char*, const char*, const char*> rows[] = {
        {"TwEmDspFxBiquad", "BiquadQ", "20"},
        {"TwEmDspFxBiquad", "BiquadGain", "7"},
        {"TwEmDspFxBitCrusher", "Bits", "0"},
        {"TwEmDspFxBitCrusher", "Gain", "60"},
        {"TwEmDspFxChorus", "Rate", "150"},
        {"TwEmDspFxDistortion", "Gain", "-120"},
        {"TwEmDspFxEQ", "Gain3", "60"},
        {"TwEmDspFx32BandEQFilter", "Frequency", "30000"},
        {"TwEmDspFx32BandEQFilter", "Gain", "40"},
        {"TwEmDspFx32BandEQFilter", "Q", "0"},
    };
    for (const auto& [className, key, text] : rows) {
        SCOPED_TRACE(std::string(className) + "." + key);
        auto object = NewByClassName<Pelago2Object>(className);
        ASSERT_TRUE(SetByText(object.get(), key, text));
        EXPECT_EQ(GetAsText(object.get(), key), text);
        EXPECT_NE(WriteXml(object.get()).find(std::string(" ") + key + "=\"" + text + "\""),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
