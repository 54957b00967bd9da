#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_model/classes/effects/ReverbEffects.h"
#include "object_model/classes/effects/TwEmDspFxCustomPlugin.h"
#include "object_model/fields/effects/CustomPluginMetas.h"
#include "object_model/fields/effects/IRReverbMetas.h"
#include "object_model/fields/settings/tests/FullModelFixtures.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "object_model/fields/tests/FieldTableExpectations.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using R = TwEmDspFxIRReverb;
using F = TwEmIRReverbItemFolder;

constexpr const char* kEffectName = "Vyrco.VyrTonweave.TwCore.TwEmDspFxIRReverb";
constexpr const char* kFolderName = "Vyrco.VyrTonweave.TwCore.TwEmIRReverbItemFolder";

const char* const kEffectKeys[] = {"Dry",         "Wet",          "ReverbGain",     "InputSeparationRatio",
                                   "FrontInput",  "CenterInput",  "SurroundInput",  "SurroundBackInput",
                                   "FrontOutput", "CenterOutput", "SurroundOutput", "SurroundBackOutput",
                                   "IrIndex",     "BlockSize",    "NumMaxIRBlocks"};

// The whole start-up registration; the effect's chain of bases is completed with empty records where
// the start-up list does not describe it yet, and the effect registered when the list does not.
class IRReverbMetasTest : public FullMetaFixture {
protected:
    void SetUp() override {
        FullMetaFixture::SetUp();
        if (IsClassRegistered(R::StaticType())) {
            return;
        }
        RegisterBareRecordForTests<TwEmDspFxSideChainInput>("TwEmDspFxSideChainInput");
        if (!IsClassRegistered(TwEmDspFxCustomPlugin::StaticType())) {
            RegisterMetaTwEmDspFxCustomPlugin();
        }
        if (!IsClassRegistered(TwEmDspFxCustomPluginOskel::StaticType())) {
            RegisterMetaTwEmDspFxCustomPluginOskel();
        }
        RegisterMetaTwEmDspFxIRReverb();
    }
};

TEST_F(IRReverbMetasTest, EveryEffectParameterIsWrittenEvenAtItsInitialValue) {
    const MetaInfo& own = GetClassTypeInfo(R::StaticType()).GetOwn();
    EXPECT_EQ(own.GetFieldCount(), std::size(kEffectKeys));
    auto object = CreateByName(kEffectName);
    const std::string xml = WriteXml(object.get());
    for (const char* key : kEffectKeys) {
        const Reflection::Field* field = own.FindOwnField(key);
        ASSERT_NE(field, nullptr) << key;
        EXPECT_TRUE(field->IsPersistent()) << key;
        EXPECT_FALSE(field->IsOmitIfDefault()) << key;
        EXPECT_TRUE(field->GetAttributes().empty()) << key;
        EXPECT_TRUE(WritesKey(xml, key)) << key << "\n" << xml;
    }
}

TEST_F(IRReverbMetasTest, ValuesKeepTheirTypesThroughTheFieldsAndAFile) {
    auto object = CreateByName(kEffectName);
    auto* effect = static_cast<R*>(object.get());
    const ClassTypeInfo& info = GetClassTypeInfo(R::StaticType());
    // A position between two impulse responses stays as it is.
    info.GetField("IrIndex").SetValueAs<float>(effect, 1.5f);
    EXPECT_EQ(effect->GetIrIndex(), 1.5f);
    EXPECT_EQ(info.GetField("BlockSize").GetType(), TypeKeyOf<uint32_t>());
    EXPECT_EQ(info.GetField("NumMaxIRBlocks").GetType(), TypeKeyOf<uint32_t>());
    EXPECT_EQ(GetClassTypeInfo(F::StaticType()).GetField("BlockSize").GetType(), TypeKeyOf<int32_t>());
    EXPECT_EQ(info.GetField("BlockSize").GetValueAs<uint32_t>(effect), 512u);
    info.GetField("BlockSize").SetValueAs<uint32_t>(effect, 1024u);
    info.GetField("NumMaxIRBlocks").SetValueAs<uint32_t>(effect, 6u);
    EXPECT_EQ(effect->GetBlockSize(), 1024);
    effect->SetWet(0.75f);

    const std::string xml = WriteXml(effect);
    ReadBack<R> back = ReadXml<R>(xml);
    ASSERT_NE(back.object, nullptr) << xml;
    EXPECT_EQ(back.errors, 0) << xml;
    EXPECT_EQ(back.object->GetIrIndex(), 1.5f);
    EXPECT_EQ(back.object->GetBlockSize(), 1024);
    EXPECT_EQ(back.object->GetNumMaxIRBlocks(), 6);
    EXPECT_EQ(back.object->GetWet(), 0.75f);
}

TEST_F(IRReverbMetasTest, BaseFieldsAreFoundThroughTheFlatBaseList) {
    const ClassTypeInfo& info = GetClassTypeInfo(R::StaticType());
    EXPECT_FALSE(info.GetOwn().FindOwnField("EmUniqId"));
    const Reflection::Field* id = info.FindFieldPtr("EmUniqId");
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id, GetClassTypeInfo(TwEmBase::StaticType()).GetOwn().FindOwnField("EmUniqId"));
    for (const TypeKey& base :
         {TwEmDspFxCustomPluginOskel::StaticType(), TwEmDspFxCustomPlugin::StaticType(),
          TwEmDspFxSideChainInput::StaticType(), TwEmDspFxBase::StaticType(), TwEmBase::StaticType()}) {
        EXPECT_TRUE(IsDerivedFrom(R::StaticType(), base)) << GetTypeName(base);
    }
}

TEST_F(IRReverbMetasTest, FolderStoresItsVersionsAndBlockSizeOnly) {
    auto object = CreateByName(kFolderName);
    auto* folder = static_cast<F*>(object.get());
    folder->SetOldVersionInfo("1.0");
    folder->SetIsEdited(false);
    folder->SetIRFolderAbsolutePath("/projects/ir");
    folder->SetVersionInfo("3.0");
    std::string xml = WriteXml(folder);
    EXPECT_TRUE(WritesKey(xml, "VersionInfo")) << xml;
    for (const char* key : {"OldVersionInfo", "IsEdited", "IRFolderAbsolutePath", "BlockSize"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }
    folder->SetBlockSize(256);
    xml = WriteXml(folder);
    ReadBack<F> back = ReadXml<F>(xml);
    ASSERT_NE(back.object, nullptr) << xml;
    EXPECT_EQ(back.object->GetBlockSize(), 256);
    EXPECT_EQ(back.object->GetVersionInfo(), "3.0");
    EXPECT_EQ(back.object->GetIRFolderAbsolutePath(), "");
}

// The folder's switches differ from the other file classes' only in the edit mark's omit flag; a
// wrong persistent switch would write the resolved folder path or lose a version text.
TEST_F(IRReverbMetasTest, FolderFieldsCarryTheirOwnSwitchesAndNoAttributes) {
    const ExpectedField rows[] = {
        {"VersionInfo", true, true, true},
        {"OldVersionInfo", false, false, true},
        {"VersionInfoV3", true, true, true},
        {"FormatVersion", true, true, true},
        {"IsEdited", false, true, true},
        {"BlockSize", true, true, true},
        {"IRFolderAbsolutePath", false, true, true},
    };
    ExpectOwnFields(F::StaticType(), rows);
    for (const ExpectedField& row : rows) {
        EXPECT_TRUE(GetClassTypeInfo(F::StaticType()).GetOwn().FindOwnField(row.key)->GetAttributes().empty())
            << row.key;
    }
}

TEST_F(IRReverbMetasTest, ItemHasItsWaveNameAndNoClassAttribute) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmIRReverbItem::StaticType());
    EXPECT_EQ(info.GetOwn().GetFieldCount(), 1u);
    const Reflection::Field* name = info.GetOwn().FindOwnField("IRWaveName");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->IsPersistent());
    EXPECT_FALSE(name->IsOmitIfDefault());
    EXPECT_TRUE(info.GetClassAttributes(false).empty());
    EXPECT_EQ(info.GetClassAttributes(true).size(),
              GetClassTypeInfo(TwEmBase::StaticType()).GetClassAttributes(false).size());
}

using IRReverbTextsTest = TranslatedFullMetaFixture;

TEST_F(IRReverbTextsTest, FolderCaptionIsTranslatedInThePlainContext) {
    const auto* caption = Vyrco::KoggQt::Attributes::LocalizeTextAttribute::FindForObject(F::StaticType());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetDefaultText().toStdString(), Marked(kPlainContext, "IRReverbItemFolder"));
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
