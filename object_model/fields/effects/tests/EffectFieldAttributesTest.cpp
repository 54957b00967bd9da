#include <gtest/gtest.h>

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

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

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
            const Reflection::Field& field = info.GetField(key);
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

// Field values set through the registry, read back and written exactly as set.
TEST_F(EffectMetaFixture, FieldsAreStoredAndWrittenAsSet) {
    const std::tuple<const char*, const char*, const char*> rows[] = {
        // Enumeration values, by member key.
        {"TwEmDspFxBiquad", "BiquadType", "PeaqingEQ"},
        {"TwEmDspFxEQ", "EqType3", "PeaqingEQ"},
        {"TwEmDspFx32BandEQFilter", "FilterType", "HiShelf"},
        {"TwEmDspFxComp", "EqType", "BandPass"},
        {"TwEmDspBusLink", "BusSendType", "PreVolume"},
        {"TwEmDspFxCustomPlugin", "DspFxPluginType", "Unknown"},
        // Values outside the editors' ranges: neither the fields nor the accessors limit them.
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
        {"TwEmDspFxFlanger", "DelayTime", "20"},
        {"TwEmDspFxMultiTapDelay", "Tap1Level", "1.5"},
        {"TwEmDspFxMatrix", "Io36", "-1"},
        {"TwEmDspFxMidSide", "MiddleGain", "-120"},
        {"TwEmDspFxChannelSplitEQFilter", "Frequency", "30000"},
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
