#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/classes/settings/TwEmEncodeJob.h"
#include "object_model/fields/materials/tests/DescribedClassChecks.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwCreateAttribute;

constexpr const char* kJob = "Vyrco.VyrTonweave.TwCore.TwEmEncodeJob";

using EncodeJobMetasTest = FullMetaFixture;

TEST_F(EncodeJobMetasTest, FieldTables) {
    const ExpectedField job[] = {{"QdpId_Memory", false, true, true}, {"QdpId_Stream", false, true, true}};
    ExpectOwnFields(TwEmEncodeJob::StaticType(), job);
    const ExpectedField base[] = {{"ParamType", false, false, false}, {"Enable", true, false, true}};
    ExpectOwnFields(TwEmEncodeJobParamBase::StaticType(), base);
    const ExpectedField intro[] = {
        {"SilenceSamples", true, true, true, 49, 31, 120, 61, "Silence Samples", "Silence Samples"}};
    ExpectOwnFields(TwEmEncodeJobParamInsertSilenceIntro::StaticType(), intro);
    ExpectOwnFields(TwEmEncodeJobParamInsertSilenceOutro::StaticType(), intro);
    const ExpectedField trim[] = {
        {"StartPosition", true, true, true, 49, 31, 120, 61, "Start Position", "Trim Start Position"}};
    ExpectOwnFields(TwEmEncodeJobParamTrim::StaticType(), trim);
}

TEST_F(EncodeJobMetasTest, WaveBankIdsAreNeverWrittenAndReadBackAsZero) {
    auto job = NewObject<TwEmEncodeJob>(kJob);
    ASSERT_NE(job, nullptr);
    job->SetQdpId_Memory(17);
    job->SetQdpId_Stream(18);
    const std::string xml = WriteXml(job.get());
    EXPECT_FALSE(WritesKey(xml, "QdpId_Memory")) << xml;
    EXPECT_FALSE(WritesKey(xml, "QdpId_Stream")) << xml;
    const ReadBack read = ReadXml(xml);
    auto* back = dynamic_cast<TwEmEncodeJob*>(read.object);
    ASSERT_NE(back, nullptr) << xml;
    EXPECT_EQ(back->GetQdpId_Memory(), 0u);
    EXPECT_EQ(back->GetQdpId_Stream(), 0u);
}

// Each step class with its one field and the kind it reports.
struct StepCase {
    const char* typeName;
    const char* field;
    const char* kind;
};

const StepCase kSteps[] = {
    {"Vyrco.VyrTonweave.TwCore.TwEmEncodeJobParamInsertSilenceIntro", "SilenceSamples", "InsertSilenceIntro"},
    {"Vyrco.VyrTonweave.TwCore.TwEmEncodeJobParamInsertSilenceOutro", "SilenceSamples", "InsertSilenceOutro"},
    {"Vyrco.VyrTonweave.TwCore.TwEmEncodeJobParamTrim", "StartPosition", "Trim"},
};

class EncodeJobStepTest : public FullMetaFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(EncodeJobStepTest, WritesItsValueOnlyWhenSetAndItsEnableFlagAlways) {
    auto step = CreateByName(GetParam().typeName);
    ASSERT_NE(step, nullptr);
    const ClassTypeInfo& info = GetClassTypeInfo(step->GetTypeKey());
    std::string xml = WriteXml(step.get());
    EXPECT_FALSE(WritesKey(xml, GetParam().field)) << xml;
    EXPECT_NE(xml.find(" Enable=\"True\""), std::string::npos) << xml;

    ASSERT_TRUE(Pelago2Converter::Convert(step.get(), info.GetField(GetParam().field), "1"));
    ASSERT_TRUE(Pelago2Converter::Convert(step.get(), info.GetField("Enable"), "False"));
    xml = WriteXml(step.get());
    EXPECT_NE(xml.find(std::string(" ") + GetParam().field + "=\"1\""), std::string::npos) << xml;
    EXPECT_NE(xml.find(" Enable=\"False\""), std::string::npos) << xml;
    const ReadBack read = ReadXml(xml);
    ASSERT_NE(read.object, nullptr) << xml;
    EXPECT_EQ(Pelago2Converter::ToString(read.object, info.GetField(GetParam().field)), "1");
    EXPECT_EQ(Pelago2Converter::ToString(read.object, info.GetField("Enable")), "False");
}

TEST_P(EncodeJobStepTest, ReportsItsOwnKindThroughTheBaseFieldWhichCannotBeSet) {
    auto step = CreateByName(GetParam().typeName);
    ASSERT_NE(step, nullptr);
    const ClassTypeInfo& info = GetClassTypeInfo(step->GetTypeKey());
    const Reflection::Field& kind = info.GetField("ParamType");
    EXPECT_EQ(&kind,
              GetClassTypeInfo(TwEmEncodeJobParamBase::StaticType()).GetOwn().FindOwnField("ParamType"));
    EXPECT_FALSE(kind.HasSetter());
    EXPECT_EQ(Pelago2Converter::ToString(step.get(), kind), GetParam().kind);
    EXPECT_FALSE(WritesKey(WriteXml(step.get()), "ParamType"));
    EXPECT_TRUE(info.IsDerivedFrom(TwEmEncodeJobParamBase::StaticType()));
}

INSTANTIATE_TEST_SUITE_P(Fields, EncodeJobStepTest, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<StepCase>& info) {
                             return std::string(info.param.kind);
                         });

TEST_F(EncodeJobMetasTest, StepKindsHaveNoDisplayTexts) {
    const TypeKey& kinds = TypeKeyOf<TwEmEncodeJobParamBase::EncodeJobParamType>();
    for (int32_t value = 0; value <= 2; ++value) {
        ASSERT_NE(FindEnumMember(kinds, value), nullptr) << value;
        EXPECT_TRUE(FindEnumMember(kinds, value)->attributes.empty()) << value;
    }
}

TEST_F(EncodeJobMetasTest, CreateMenuOffersEachSilenceKindOncePerJobAndNoTrim) {
    const std::vector<Attribute*> entries =
        GetClassTypeInfo(TwEmEncodeJob::StaticType())
            .GetClassAttributes(TwCreateAttribute::StaticTypeKey(), false);
    ASSERT_EQ(entries.size(), 2u);
    const auto* intro = static_cast<const TwCreateAttribute*>(entries[0]);
    const auto* outro = static_cast<const TwCreateAttribute*>(entries[1]);
    EXPECT_EQ(intro->GetChildClass(), TwEmEncodeJobParamInsertSilenceIntro::StaticType());
    EXPECT_EQ(outro->GetChildClass(), TwEmEncodeJobParamInsertSilenceOutro::StaticType());
    // A job with an intro step: the intro entry is disabled, the outro one still enabled.
    EXPECT_TRUE(intro->IsEnabledWithCount(0));
    EXPECT_FALSE(intro->IsEnabledWithCount(1));
    EXPECT_TRUE(outro->IsEnabledWithCount(0));
    EXPECT_FALSE(outro->IsEnabledWithCount(1));
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
