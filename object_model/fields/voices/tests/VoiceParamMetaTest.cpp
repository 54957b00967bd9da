#include <gtest/gtest.h>

#include <set>
#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/testing/Pelago2RoundTrip.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/voices/TwEmVoiceParam.h"
#include "object_model/fields/cues/CueSynthMeta.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "object_model/fields/voices/CategoryHolderMeta.h"
#include "object_model/fields/voices/VoiceParamMeta.h"
#include "object_model/registration/RegistrationCensus.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwCategoryDisplayAttribute;
using TwAttributes::TwFieldDisplayAttribute;
using TwAttributes::TwFieldEditorAttribute;

class VoiceParamMetaTest : public FieldMetaFixture {
protected:
    void SetUp() override {
        FieldMetaFixture::SetUp();
        RegisterMetaTwEmCategoryHolder();
        RegisterMetaTwEmVoiceParam();
    }
    const ClassTypeInfo& Info() const { return GetClassTypeInfo(TwEmVoiceParam::StaticType()); }
};

const std::set<std::string> kTransient = {"VolumeEnableFlag",
                                          "TrackMonoFlag",
                                          "PanType",
                                          "Pos3dInsideAngle",
                                          "Pos3dOutsideAngle",
                                          "Pos3dDistanceMin",
                                          "Pos3dDistanceMax",
                                          "Pos3dDopplerCoefficient",
                                          "Pos3dTriskControl",
                                          "Pos3dTriskControlAngle",
                                          "Pos3dSoundSourceBasedAngleTriskControl",
                                          "EgAttackTimeMs",
                                          "EgHoldTimeMs",
                                          "EgDecayTimeMs",
                                          "EgSustainLevel",
                                          "EgReleaseTimeMs",
                                          "EgAttackCurveType",
                                          "EgAttackCurveStrength",
                                          "EgDecayCurveType",
                                          "EgDecayCurveStrength",
                                          "EgReleaseCurveType",
                                          "EgReleaseCurveStrength"};
const std::set<std::string> kReadOnly = {
    "SelectorLabelPath", "BiquadEnableFlag", "BiquadFreq",     "BandPassEnableFlag", "EgEnableFlag",
    "BusSendExName0",    "BusSendExName1",   "BusSendExName2", "BusSendExName3",     "BusSendExName4",
    "BusSendExName5",    "BusSendExName6",   "BusSendExName7"};
const std::set<std::string> kWrittenWhenSet = {"SelectorLabel", "VoiceLimitGroup"};

TEST_F(VoiceParamMetaTest, NinetySixFieldsWithTheirStorageFlags) {
    const MetaInfo& own = Info().GetOwn();
    EXPECT_EQ(own.GetFieldCount(), 96u);
    for (const std::string& key : own.GetFieldNames()) {
        SCOPED_TRACE(key);
        const Reflection::Field* field = own.FindOwnField(key);
        ASSERT_NE(field, nullptr);
        const bool readOnly = kReadOnly.count(key) != 0;
        EXPECT_EQ(field->HasSetter(), !readOnly);
        EXPECT_EQ(field->IsPersistent(), !readOnly && kTransient.count(key) == 0);
        EXPECT_EQ(field->IsOmitIfDefault(), !readOnly && kWrittenWhenSet.count(key) == 0);
    }
    ASSERT_EQ(Info().GetBases().size(), 3u);
    EXPECT_EQ(Info().GetBases()[1]->GetTypeKey(), TwEmCategoryHolder::StaticType());
    EXPECT_TRUE(own.GetAttributes().empty());
}

TEST_F(VoiceParamMetaTest, BusSendFamilyRunsItsDisplayOrdersAndNames) {
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const std::string index = std::to_string(i);
        const auto* name = static_cast<const TwFieldDisplayAttribute*>(
            Info().GetFieldAttribute("BusSendExName" + index, TwFieldDisplayAttribute::StaticTypeKey()));
        const auto* level = static_cast<const TwFieldDisplayAttribute*>(
            Info().GetFieldAttribute("BusSendEx" + index, TwFieldDisplayAttribute::StaticTypeKey()));
        ASSERT_NE(name, nullptr);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(name->GetOrder(), 39 + 2 * i);
        EXPECT_EQ(level->GetOrder(), 40 + 2 * i);
        EXPECT_EQ(name->GetWidth(), 92);
        EXPECT_EQ(level->GetWidth(), 74);
        EXPECT_EQ(name->GetPreset(), 122);
        EXPECT_EQ(level->GetPreset(), 124);
        EXPECT_EQ(name->GetDisplayName().toStdString(), i == 0 ? "Output Bus" : "BusSendName" + index);
        EXPECT_EQ(level->GetDisplayName().toStdString(), i == 0 ? "Output Bus Send" : "BusSend" + index);
        EXPECT_EQ(name->GetToolTip().toStdString(),
                  i == 0 ? "Specifies the output bus." : "Specifies the name of the send destination bus.");
        EXPECT_EQ(level->GetToolTip().toStdString(),
                  std::string("Set amount of signal to send to the ") + (i == 0 ? "output bus" : "bus") +
                      ". \nThe actual send is the result of the multiplication of the sends of the Waveform, "
                      "Track and Cue. (0.00 - 1.00)");
        const auto& flag = Info().GetField("BusSendExUseFlag" + index).GetAttributes();
        ASSERT_EQ(flag.size(), 1u);
        EXPECT_EQ(flag[0]->GetTypeKey(), TwFieldEditorAttribute::StaticTypeKey());
        const auto* editor = static_cast<const TwFieldEditorAttribute*>(flag[0]);
        EXPECT_EQ(editor->GetEditType(), TwFieldEditorAttribute::EditType::TwoTextBool);
        EXPECT_TRUE(editor->IsMultiEdit());
        EXPECT_FALSE(editor->IsReadOnly());
        EXPECT_TRUE(editor->GetTrueText().empty());
        EXPECT_TRUE(editor->GetFalseText().empty());
        EXPECT_FALSE(Info().GetField("BusSendExName" + index).HasSetter());
        EXPECT_TRUE(Info().GetField("BusSendEx" + index).IsOmitIfDefault());
    }
    const auto& selector = Info().GetField("DefaultSelectorLabel").GetAttributes();
    ASSERT_EQ(selector.size(), 3u);
    EXPECT_EQ(selector[0]->GetTypeKey(), TwCategoryDisplayAttribute::StaticTypeKey());
    EXPECT_EQ(selector[1]->GetTypeKey(), TwFieldDisplayAttribute::StaticTypeKey());
    EXPECT_EQ(selector[2]->GetTypeKey(), TwFieldEditorAttribute::StaticTypeKey());
}

TEST_F(VoiceParamMetaTest, FirstHalfShowsThirtyTwoFields) {
    int shown = 0;
    for (const std::string& key : Info().GetOwn().GetFieldNames()) {
        if (key.rfind("BusSendEx", 0) == 0 || key.rfind("Biquad", 0) == 0 || key.rfind("BandPass", 0) == 0 ||
            key.rfind("Eg", 0) == 0 || key == "EnableTrackFilterSetting") {
            continue;  // the second half
        }
        shown += Info().GetFieldAttribute(key, TwFieldDisplayAttribute::StaticTypeKey()) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(shown, 32);
}

TEST_F(VoiceParamMetaTest, TransientAndEnvelopeValuesAreNotSavedAndEnumerationKeysAreStoredAsSpelt) {
    auto object = CreateByName(TwEmVoiceParam::StaticTypeName());
    ASSERT_NE(object, nullptr);
    auto* voice = dynamic_cast<TwEmVoiceParam*>(object.get());
    ASSERT_NE(voice, nullptr);
    EXPECT_FALSE(WritesKey(WriteXml(voice), "Volume"));
    voice->SetPanType(TwEmVoiceParam::PanType::Auto);
    voice->SetTrackMonoFlag(!voice->GetTrackMonoFlag());
    voice->SetEgAttackTimeMs(voice->GetEgAttackTimeMs() + 10.0f);
    voice->SetBiquadType(TwEmVoiceParam::BiquadType{5});
    voice->SetBusSendEx3(0.5f);
    const std::string xml = WriteXml(voice);
    EXPECT_FALSE(WritesKey(xml, "PanType")) << xml;
    EXPECT_FALSE(WritesKey(xml, "TrackMonoFlag")) << xml;
    EXPECT_FALSE(WritesKey(xml, "EgAttackTimeMs")) << xml;
    EXPECT_FALSE(WritesKey(xml, "BusSendExName3")) << xml;
    EXPECT_NE(xml.find(" BiquadType=\"HiSelf\""), std::string::npos) << xml;
    EXPECT_NE(xml.find(" BusSendEx3=\"0.5\""), std::string::npos) << xml;
}

TEST_F(VoiceParamMetaTest, SurvivesTheRoundTripAndAFreshObjectEqualsItsDefault) {
    const Pelago2RoundTripReport report = Pelago2RoundTripClass(TwEmVoiceParam::StaticType());
    EXPECT_TRUE(report.Ok()) << report.ToString();
    EXPECT_GE(report.fieldsChecked, 50);

    auto object = CreateByName(TwEmVoiceParam::StaticTypeName());
    ASSERT_NE(object, nullptr);
    const Pelago2Object* defaults = FindDefaultValueObject(TwEmVoiceParam::StaticType());
    ASSERT_NE(defaults, nullptr);
    ASSERT_NE(defaults, object.get());
    EXPECT_EQ(WriteXml(object.get()), WriteXml(const_cast<Pelago2Object*>(defaults)));
    // The cue synth lists the voice parameters among its bases.
    RegisterMetaTwEmCueSynth();
    for (const std::string& entry : FindUnregisteredBases()) {
        EXPECT_EQ(entry.find("> TwEmVoiceParam"), std::string::npos) << entry;
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
