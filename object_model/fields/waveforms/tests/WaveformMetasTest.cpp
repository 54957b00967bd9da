#include <gtest/gtest.h>

#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_framework/testing/Pelago2RoundTrip.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/classes/folders/MaterialFolders.h"
#include "object_model/classes/settings/TwEmWaveMarkerTagSetting.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"
#include "object_model/classes/waveforms/TwEmWaveformSubFolder.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "object_model/fields/waveforms/WaveformMetas.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwEnumDisplayAttribute;
using TwAttributes::TwFieldDisplayAttribute;
using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

// The whole start-up registration; the material class, which another family describes, is given a
// bare record where that family is not wired in.
class WaveformMetasTest : public FullMetaFixture {
protected:
    void SetUp() override {
        FullMetaFixture::SetUp();
        RegisterBareRecordForTests<TwEmMaterial>("TwEmMaterial");
    }
};

TEST_F(WaveformMetasTest, EveryClassSurvivesTheRoundTrip) {
    for (const TypeKey& key :
         {TwEmWaveformEncodeParamCommon::StaticType(), TwEmWaveformEncodeParam::StaticType(),
          TwEmWaveform::StaticType(), TwEmWaveMarkerTagSetting::StaticType(),
          TwEmWaveformFolder::StaticType(), TwEmWaveformSubFolder::StaticType()}) {
        const Pelago2RoundTripReport report = Pelago2RoundTripClass(key);
        EXPECT_TRUE(report.Ok()) << report.ToString();
        EXPECT_EQ(report.classesChecked, 1);
    }
}

// What a project file holds of a waveform: the facts read from the source file always, the paths and the
// products of the last encode never, everything else only when it differs from a new waveform.
TEST_F(WaveformMetasTest, WaveformWritesTheSourceFactsAlwaysAndItsPathsNever) {
    auto object = CreateByName(TwEmWaveform::StaticTypeName());
    ASSERT_NE(object, nullptr);
    auto* waveform = static_cast<TwEmWaveform*>(object.get());
    std::string xml = WriteXml(waveform);
    for (const char* key : {"SourceFileSize", "Channels", "SamplingRate", "SampleFrames"}) {
        EXPECT_TRUE(WritesKey(xml, key)) << key;
    }
    EXPECT_FALSE(WritesKey(xml, "BitsPerSamples"));
    waveform->SetOriginalFileAbsolutePath("/work/a.wav");
    waveform->SetSrcFileAbsolutePath("/work/a.wav");
    waveform->SetSrcFilePath("a.wav");
    waveform->SetEncodeFilePath("/work/a.klq");
    waveform->SetQdpId_Memory(4);
    waveform->SetQdpFileName("bank");
    waveform->SetSampleFrames(44100);
    waveform->SetSamplingRate(44100);
    waveform->SetBitsPerSamples(24);
    xml = WriteXml(waveform);
    for (const char* key : {"OriginalFileAbsolutePath", "SrcFileAbsolutePath", "SrcFilePath",
                            "EncodeFilePath", "QdpId_Memory", "QdpFileName", "LengthMsec", "LengthTimeString",
                            "IsLoop", "TotalSampleBytes", "LocalFileLastWriteTime", "ReferenceCount"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key;
    }
    EXPECT_NE(xml.find(" BitsPerSamples=\"24\""), std::string::npos) << xml;
    // The computed length is readable through the registry all the same.
    const Reflection::Field& length = GetClassTypeInfo(waveform->GetTypeKey()).GetField("LengthTimeString");
    EXPECT_EQ(length.GetValueAs<std::string>(waveform), "0:00:01.000");
}

// A waveform registers three keys its bases describe too: its own entries answer first, and an
// attribute kind its entry lacks comes from the base's entry.
TEST_F(WaveformMetasTest, WaveformEntriesShadowTheBaseEntries) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmWaveform::StaticType());
    EXPECT_EQ(info.GetOwn().GetFieldCount(), 41u);
    const auto* input = static_cast<const TwFieldDisplayAttribute*>(
        info.GetFieldAttribute("InputChannelType", TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->GetOrder(), 280);
    const auto* port = static_cast<const TwFieldDisplayAttribute*>(
        info.GetFieldAttribute("OutputPort", TwFieldDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->GetOrder(), 80);
    const auto* offered = static_cast<const TwEnumDisplayAttribute*>(
        info.GetFieldAttribute("OutputPort", TwEnumDisplayAttribute::StaticTypeKey()));
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->GetMode(), 1);
    EXPECT_EQ(offered->GetValues(), std::vector<int32_t>{0});
    EXPECT_FALSE(info.GetField("FileManagedByVersionControl").HasSetter());
}

TEST_F(WaveformMetasTest, FolderLevelsOfferOrWithdrawFollowingTheParent) {
    const struct {
        TypeKey folder;
        const char* key;
        int32_t mode;
        int32_t value;
    } cases[] = {
        {TwEmWaveformFolder::StaticType(), "OutputDeviceCategory", 0, -1},
        {TwEmWaveformSubFolder::StaticType(), "OutputDeviceCategory", 1, -1},
        {TwEmWaveformSubFolder::StaticType(), "OutputPort", 1, 0},
    };
    for (const auto& c : cases) {
        const ClassTypeInfo& info = GetClassTypeInfo(c.folder);
        SCOPED_TRACE(info.GetTypeName() + "/" + c.key);
        const auto* attribute = static_cast<const TwEnumDisplayAttribute*>(
            info.GetFieldAttribute(c.key, TwEnumDisplayAttribute::StaticTypeKey()));
        ASSERT_NE(attribute, nullptr);
        EXPECT_EQ(attribute->GetMode(), c.mode);
        EXPECT_EQ(attribute->GetValues(), std::vector<int32_t>{c.value});
    }
    // The top-level folder keeps no OutputPort entry of its own: "Default" stays withdrawn there.
    EXPECT_EQ(GetClassTypeInfo(TwEmWaveformFolder::StaticType()).GetOwn().FindOwnField("OutputPort"),
              nullptr);
}

TEST_F(WaveformMetasTest, FolderPathsAndLanguageStateAreNeverWritten) {
    auto object = CreateByName(TwEmWaveformSubFolder::StaticTypeName());
    ASSERT_NE(object, nullptr);
    auto* folder = static_cast<TwEmWaveformSubFolder*>(object.get());
    // A new sub-folder follows its parent for both the output port and the device category.
    EXPECT_EQ(WriteXml(folder).find("OutputPort"), std::string::npos);
    folder->SetLanguageUseFlag(true);
    folder->SetLanguageInfoString("ja");
    folder->SetSrcFileAbsolutePath("/work/Materials");
    folder->SetMaterialAbsolutePath("/work/Materials");
    folder->SetStreamQdpFileHash("abc");
    const std::string xml = WriteXml(folder);
    for (const char* key : {"LanguageUseFlag", "LanguageInfoString", "SrcFileAbsolutePath",
                            "MaterialAbsolutePath", "FileManagedByVersionControl"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key;
    }
    EXPECT_NE(xml.find(" StreamQdpFileHash=\"abc\""), std::string::npos) << xml;
    const Reflection::Field& managed = GetClassTypeInfo(folder->GetTypeKey()).GetField("FileManagedByVersionControl");
    EXPECT_EQ(managed.GetValueAs<std::string>(folder), "/work/Materials");
}

TEST_F(WaveformMetasTest, MarkerTagLabelsAreWrittenOnlyWhenChangedEvenToEmpty) {
    auto object = CreateByName(TwEmWaveMarkerTagSetting::StaticTypeName());
    ASSERT_NE(object, nullptr);
    auto* tags = static_cast<TwEmWaveMarkerTagSetting*>(object.get());
    EXPECT_EQ(GetClassTypeInfo(tags->GetTypeKey()).GetOwn().GetFieldCount(), 13u);
    const std::string fresh = WriteXml(tags);
    for (const char* key : {"LoopStartMarkerLabel", "EventloopsLabel", "ResyncLocalFiles"}) {
        EXPECT_FALSE(WritesKey(fresh, key)) << key;
    }
    tags->SetLoopStartMarkerLabel("");
    EXPECT_NE(WriteXml(tags).find(" LoopStartMarkerLabel=\"\""), std::string::npos);
}

TEST_F(WaveformMetasTest, ReloopDurationIsComputedAndNeverStored) {
    auto object = CreateByName(TwEmWaveformEncodeParam::StaticTypeName());
    ASSERT_NE(object, nullptr);
    auto* param = static_cast<TwEmWaveformEncodeParam*>(object.get());
    EXPECT_EQ(WriteXml(param).find("Reloop"), std::string::npos);
    param->SetReloopStart(500);
    param->SetReloopEnd(200);
    const Reflection::Field& duration = GetClassTypeInfo(param->GetTypeKey()).GetField("ReloopDuration");
    EXPECT_EQ(duration.GetValueAs<int64_t>(param), -300);
    EXPECT_FALSE(WritesKey(WriteXml(param), "ReloopDuration"));
}

// The reserved port names of the sound runtime are shown as they are in every interface language.
class TranslatedEncodeParamMetasTest : public TranslatedFieldMetaFixture {};

TEST_F(TranslatedEncodeParamMetasTest, ReservedPortNamesStayUntranslated) {
    RegisterMetaTwEmWaveformEncodeParamCommon();
    const EnumMemberMap& ports =
        EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<TwEmWaveformEncodeParamCommon::MaterialOutputPortType>())
            .GetMembers();
    const auto text = [&ports](int32_t value) {
        return static_cast<const LocalizeTextAttribute*>(ports.at(value).attributes.front())
            ->GetDefaultTextUtf8();
    };
    EXPECT_EQ(text(4), "_object_based_audio");
    EXPECT_EQ(text(3), "_7_1_4");
    EXPECT_EQ(text(1),
              "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::MetaTwEmWaveformEncodeParamCommon|Not set");
    EXPECT_EQ(ports.at(3).name, "7_1_4");
    // Withdrawn members end with the attribute that withdraws them.
    for (int32_t hidden : {0, 2, 3, 6}) {
        EXPECT_EQ(ports.at(hidden).attributes.back()->GetTypeKey(), TwEnumDisplayAttribute::StaticTypeKey())
            << hidden;
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
