#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/classes/settings/TwEmLanguageSetting.h"
#include "object_model/classes/waveforms/TwEmCueSynthWaveformFade.h"
#include "object_model/classes/waveforms/TwEmCueSynthWaveformTrimmer.h"
#include "object_model/fields/cues/tests/CueSynthKindTestSupport.h"
#include "object_model/fields/tests/FieldTableExpectations.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using namespace TwAttributes;
using Fade = TwEmCueSynthWaveformFade;
using Trimmer = TwEmCueSynthWaveformTrimmer;
using ParameterBase = TwEmCueSynthWaveformParameterBase;

using WaveformParameterMetasTest = CueSynthKindMetaTest;

const ExpectedField kBaseFields[] = {{"IsEnableParameter", true, true, true}};
const ExpectedField kFadeFields[] = {
    {"FadeInTime", true, true, true, 54, 100, 120, 87, "Fade-in Time", "Fade-in Time [msec]"},
    {"FadeInCurveType", true, true, true, 54, 101, 120, 15, "Fade-in Curve Type", "Fade-in Curve Type"},
    {"FadeInCurveStrength", true, true, true, 54, 102, 120, 37, "Fade-in Curve Strength",
     "Fade-in Curve Strength [0-2]"},
    {"FadeOutTime", true, true, true, 54, 103, 120, 87, "Fade-out Time", "Fade-out Time [msec]"},
    {"FadeOutCurveType", true, true, true, 54, 104, 120, 15, "Fade-out Curve Type", "Fade-out Curve Type"},
    {"FadeOutCurveStrength", true, true, true, 54, 105, 120, 37, "Fade-out Curve Strength",
     "Fade-out Curve Strength [0-2]"},
};
const ExpectedField kTrimmerFields[] = {
    {"TrimmingStartPosition", true, true, true, 53, 100, 120, 87, "Trimming Start Time",
     "Trimming Start Time [msec]"},
    {"TrimmingEndPosition", true, true, true, 53, 101, 120, 87, "Trimming End Time",
     "Trimming End Time [msec]"},
    {"TargetLanguage", true, false, true},
};

TEST_F(WaveformParameterMetasTest, FieldTablesAndBases) {
    ExpectOwnFields(ParameterBase::StaticType(), kBaseFields);
    ExpectOwnFields(Fade::StaticType(), kFadeFields);
    ExpectOwnFields(Trimmer::StaticType(), kTrimmerFields);
    EXPECT_EQ(BaseNamesOf(ParameterBase::StaticType()), "TwEmBase");
    EXPECT_EQ(BaseNamesOf(Fade::StaticType()), "TwEmBase,TwEmCueSynthWaveformParameterBase");
    EXPECT_EQ(BaseNamesOf(Trimmer::StaticType()), "TwEmBase,TwEmCueSynthWaveformParameterBase");
    // The switch of the base is found through the list, after the root class.
    EXPECT_EQ(&GetClassTypeInfo(Fade::StaticType()).GetField("IsEnableParameter"),
              GetClassTypeInfo(ParameterBase::StaticType()).GetOwn().FindOwnField("IsEnableParameter"));
    EXPECT_EQ(GetClassTypeInfo(Fade::StaticType()).GetField("FadeInCurveType").GetType(),
              TypeKeyOf<CurveType>());
}

// Each class's own attributes in registration order; the preview modes tell what a running preview
// rebuilds when such an object is created, deleted or changed.
TEST_F(WaveformParameterMetasTest, ClassAttributesAndPreviewModes) {
    // Two delete modes on the base: 6 first, then 8; no text, display, list or category.
    ExpectLines(OwnClassAttributeLines(ParameterBase::StaticType()),
                {"PreviewCreate 6", "PreviewDelete 6", "PreviewChange 6", "PreviewDelete 8"});
    // The fade's object display has 101 where the trimmer's has 100.
    ExpectLines(OwnClassAttributeLines(Fade::StaticType()),
                {"Text \"Fade Info\"", "Object 148/101 \"Fade Info\" \"\"", "List [TwEmCueSynthWaveformFade]",
                 "PreviewCreate 14", "PreviewDelete 14", "PreviewChange 14", "Category 54"});
    ExpectLines(OwnClassAttributeLines(Trimmer::StaticType()),
                {"Text \"Trimming Info\"", "Object 147/100 \"Trimming Info\" \"\"",
                 "List [TwEmCueSynthWaveformTrimmer]", "PreviewCreate 14", "PreviewDelete 14",
                 "PreviewChange 14", "Category 53"});
}

struct WriteCase {
    const char* typeName;
    const char* key;
    std::function<void(Pelago2Object&)> change;
};

// A new fade or trimmer writes none of its values; each one changed appears on its own.
TEST_F(WaveformParameterMetasTest, ParameterObjectsWriteOnlyChangedValues) {
    const WriteCase cases[] = {
        {Fade::StaticTypeName(), "FadeInTime",
         [](Pelago2Object& o) { dynamic_cast<Fade&>(o).SetFadeInTime(20.0); }},
        {Fade::StaticTypeName(), "FadeInCurveType",
         [](Pelago2Object& o) { dynamic_cast<Fade&>(o).SetFadeInCurveType(CurveType::Linear); }},
        {Fade::StaticTypeName(), "FadeInCurveStrength",
         [](Pelago2Object& o) { dynamic_cast<Fade&>(o).SetFadeInCurveStrength(1.5); }},
        {Fade::StaticTypeName(), "FadeOutTime",
         [](Pelago2Object& o) { dynamic_cast<Fade&>(o).SetFadeOutTime(30.0); }},
        {Fade::StaticTypeName(), "FadeOutCurveType",
         [](Pelago2Object& o) { dynamic_cast<Fade&>(o).SetFadeOutCurveType(CurveType::SCurve); }},
        {Fade::StaticTypeName(), "FadeOutCurveStrength",
         [](Pelago2Object& o) { dynamic_cast<Fade&>(o).SetFadeOutCurveStrength(0.5); }},
        {Fade::StaticTypeName(), "IsEnableParameter",
         [](Pelago2Object& o) { dynamic_cast<Fade&>(o).SetIsEnableParameter(false); }},
        {Trimmer::StaticTypeName(), "TrimmingStartPosition",
         [](Pelago2Object& o) { dynamic_cast<Trimmer&>(o).SetTrimmingStartPosition(10.0); }},
        {Trimmer::StaticTypeName(), "TrimmingEndPosition",
         [](Pelago2Object& o) { dynamic_cast<Trimmer&>(o).SetTrimmingEndPosition(900.0); }},
        {Trimmer::StaticTypeName(), "IsEnableParameter",
         [](Pelago2Object& o) { dynamic_cast<Trimmer&>(o).SetIsEnableParameter(false); }},
    };
    for (const WriteCase& row : cases) {
        SCOPED_TRACE(std::string(row.typeName) + " " + row.key);
        auto object = CreateByName(row.typeName);
        ASSERT_NE(object, nullptr);
        const std::string fresh = WriteXml(object.get());
        for (const ExpectedField& field : kFadeFields) {
            EXPECT_FALSE(WritesKey(fresh, field.key)) << fresh;
        }
        for (const ExpectedField& field : kTrimmerFields) {
            EXPECT_FALSE(WritesKey(fresh, field.key)) << fresh;
        }
        EXPECT_FALSE(WritesKey(fresh, "IsEnableParameter")) << fresh;
        row.change(*object);
        EXPECT_TRUE(WritesKey(WriteXml(object.get()), row.key));
    }
}

TEST_F(WaveformParameterMetasTest, TheTrimmersLanguageIsWrittenAsAPath) {
    ObjectPtr language(new TwEmLanguageSetting());
    language->SetName("Japanese");
    auto object = CreateByName(Trimmer::StaticTypeName());
    GetClassTypeInfo(Trimmer::StaticType())
        .GetField("TargetLanguage")
        .SetValueAs<TwEmLanguageSetting*>(object.get(), dynamic_cast<TwEmLanguageSetting*>(language.get()));
    const std::string xml = WriteXml(object.get());
    EXPECT_NE(xml.find(" TargetLanguage=\"" + language->GetPath()), std::string::npos) << xml;
}

using TranslatedWaveformParameterMetasTest = TranslatedFullMetaFixture;

// The fade's texts and the trimmer's field texts are looked up in the "QObject" context; the trimmer's
// class texts in its own.
TEST_F(TranslatedWaveformParameterMetasTest, TextsUseTheQObjectContextExceptTheTrimmersClassTexts) {
    ExpectLines(
        OwnFieldAttributeLines(Fade::StaticType(), "FadeOutTime"),
        {"Category 54", "Display 103/120/87 \"QObject|Fade-out Time\" \"QObject|Fade-out Time [msec]\""});
    ExpectLines(OwnFieldAttributeLines(Trimmer::StaticType(), "TrimmingEndPosition"),
                {"Category 53",
                 "Display 101/120/87 \"QObject|Trimming End Time\" \"QObject|Trimming End Time [msec]\""});
    EXPECT_EQ(OwnClassAttributeLines(Fade::StaticType()).front(), "Text \"QObject|Fade Info\"");
    const std::string prefix = MetaContextPrefix("TwEmCueSynthWaveformTrimmer");
    const auto trimmer = OwnClassAttributeLines(Trimmer::StaticType());
    ASSERT_GE(trimmer.size(), 2u);
    EXPECT_EQ(trimmer[0], "Text \"" + prefix + "Trimming Info\"");
    EXPECT_EQ(trimmer[1], "Object 147/100 \"" + prefix + "Trimming Info\" \"\"");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
