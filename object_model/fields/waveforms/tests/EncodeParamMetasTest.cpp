#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/classes/settings/TwEmEncodeJob.h"
#include "object_model/classes/waveforms/TwEmWaveform.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"
#include "object_model/classes/waveforms/TwEmWaveformSubFolder.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "object_model/fields/tests/FieldTableExpectations.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwCategoryDisplayAttribute;
using TwAttributes::TwCreateAttribute;
using TwAttributes::TwFieldEditorAttribute;
using TwAttributes::TwPreviewUpdateAttribute;
using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;
using Common = TwEmWaveformEncodeParamCommon;

class EncodeParamMetasTest : public FullMetaFixture {
protected:
    void SetUp() override {
        FullMetaFixture::SetUp();
        RegisterBareRecordForTests<TwEmMaterial>("TwEmMaterial");
    }
};

// Tool tips are left to the texts check of the views (nullptr): the rows pin keys, flags and editors.
TEST_F(EncodeParamMetasTest, CommonFieldsHaveTheirFlagsCategoriesAndEditors) {
    const ExpectedField rows[] = {
        {"OutputPort", true, true, true, 15, 80, 90, 15, "Output Port", nullptr},
        {"OutputPortActual", false, false, false},
        {"HrtfType", true, true, true, 16, 81, 90, 1, "HRTF Type", nullptr},
        {"HrtfTypeActual", false, false, false},
        {"StreamType", true, true, true, 49, 101, 108, 18, "Streaming Type", nullptr},
        {"EncodeType", true, true, true, 49, 102, 110, 17, "Encoding Type", nullptr},
        {"EncodeTypeStm", true, true, true},
        {"KlqQuality", true, true, true, 49, 103, 112, 102, "Encoding Quality",
         "Encoding quality (only for KLQ,KLQ-MX,ATRAC9)"},
        {"InputChannelType", true, true, true, 49, 110, 130, 15, "Encode input channel", nullptr},
        {"BatchConvertEnableFlag", true, true, true},
        {"BatchConvertFile", true, true, true},
        {"PrefetchTimeEnableFlag", true, true, true},
        {"PrefetchTime", true, true, true, 49, 160, 130, 127, "Prefetch Time (msec)", nullptr},
        {"LoopInterpretation", true, true, true, 49, 300, 112, 19, "Loop Interpretation",
         "Specifies how to interpret the waveform loop information"},
    };
    ExpectOwnFields(Common::StaticType(), rows);
}

TEST_F(EncodeParamMetasTest, MaterialFieldsHaveTheirFlagsCategoriesAndEditors) {
    const ExpectedField rows[] = {
        {"KlqCutOffFrequencyFlag", true, true, true},
        {"KlqCutOffFrequency", true, true, true, 49, 252, 160, 103, "KLQ Cutoff Frequency", nullptr},
        {"ResamplingRate", true, true, true, 49, 256, 130, 95, "ReSampling Rate", nullptr},
        {"ReloopEnableFlag", true, true, true, 49, 310, 110, 7, "Override loop information Flag", nullptr},
        {"ReloopType", true, true, true, 49, 311, 90, 15, "Loop Type",
         "Type of overriding the loop information in waveform"},
        {"ReloopChanFlag", true, true, true},
        {"ReloopStart", true, true, true, 49, 312, 100, 61, "Loop Start Position", nullptr},
        {"ReloopEnd", true, true, true, 49, 313, 100, 61, "Loop End Position", nullptr},
        {"ReloopDuration", false, false, false, 49, 314, 100, 3, "Loop Duration", nullptr},
        {"EncodeVolume", true, true, true, 49, 315, 110, 42, "Encoded Volume",
         "Volume at the time of encoding (0.00 - 5.00)"},
    };
    ExpectOwnFields(TwEmWaveformEncodeParam::StaticType(), rows);
}

// The hidden fields that scripts and dialogs still edit carry an editor of their kind alone: editable,
// not display-only, and no display attribute that would show them.
TEST_F(EncodeParamMetasTest, HiddenFieldsCarryAnEditableEditorOfTheirKind) {
    const struct {
        TypeKey owner;
        const char* key;
        TwFieldEditorAttribute::EditType kind;
    } cases[] = {
        {Common::StaticType(), "OutputPortActual", TwFieldEditorAttribute::EditType::Enumeration},
        {Common::StaticType(), "HrtfTypeActual", TwFieldEditorAttribute::EditType::Text},
        {Common::StaticType(), "PrefetchTimeEnableFlag", TwFieldEditorAttribute::EditType::TwoTextBool},
        {TwEmWaveformEncodeParam::StaticType(), "KlqCutOffFrequencyFlag",
         TwFieldEditorAttribute::EditType::TwoTextBool},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const Reflection::Field* field = GetClassTypeInfo(c.owner).GetOwn().FindOwnField(c.key);
        ASSERT_NE(field, nullptr);
        ASSERT_EQ(field->GetAttributes().size(), 1u);
        const auto* editor = static_cast<const TwFieldEditorAttribute*>(
            field->GetAttribute(TwFieldEditorAttribute::StaticTypeKey()));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->GetEditType(), c.kind);
        EXPECT_TRUE(editor->IsMultiEdit());
        EXPECT_FALSE(editor->IsReadOnly());
    }
}

// A member is offered for choice when its last attribute is its display text.
std::vector<int32_t> OfferedMembers(const TypeKey& enumeration) {
    std::vector<int32_t> offered;
    for (const auto& [value, member] : EnumTypeInfo::GetEnumTypeInfo(enumeration).GetMembers()) {
        if (!member.attributes.empty() &&
            member.attributes.back()->GetTypeKey() == LocalizeTextAttribute::StaticTypeKey()) {
            offered.push_back(value);
        }
    }
    return offered;
}

TEST_F(EncodeParamMetasTest, EnumerationsOfferTheirListedMembersAndKeepEveryKey) {
    const struct {
        const char* what;
        TypeKey key;
        std::vector<int32_t> offered;
        std::vector<const char*> names;
    } cases[] = {
        {"output port",
         TypeKeyOf<Common::MaterialOutputPortType>(),
         {1, 4, 5},
         {"Default", "Unset", "Ambisonics", "7_1_4", "OBA", "PassThrough", "Vizovo"}},
        {"down-mix mode",
         TypeKeyOf<Common::DownMixMode>(),
         {0, 2, 3},
         {"None", "DownMix", "StereoDownMix", "MonauralDownMix"}},
        {"loop type", TypeKeyOf<TwEmWaveformEncodeParam::LoopType>(), {0, 1}, {"OneShot", "Loop"}},
        {"loop marker types",
         TypeKeyOf<TwEmWaveformEncodeParam::LoopMarkerTypes>(),
         {},
         {"LoopMarker", "EventMarker"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(OfferedMembers(c.key), c.offered);
        const EnumTypeInfo& info = EnumTypeInfo::GetEnumTypeInfo(c.key);
        ASSERT_EQ(info.GetMembers().size(), c.names.size());
        for (size_t value = 0; value < c.names.size(); ++value) {
            EXPECT_EQ(info.GetName(static_cast<int32_t>(value)), c.names[value]) << value;
        }
    }
}

TEST_F(EncodeParamMetasTest, DefaultObjectsWriteNoneOfTheirStoredFields) {
    const struct {
        const char* typeName;
        std::vector<const char*> keys;
    } cases[] = {
        {"Vyrco.VyrTonweave.TwCore.TwEmWaveformEncodeParamCommon",
         {"OutputPort", "HrtfType", "StreamType", "EncodeType", "EncodeTypeStm", "KlqQuality",
          "InputChannelType", "BatchConvertEnableFlag", "BatchConvertFile", "PrefetchTimeEnableFlag",
          "PrefetchTime", "LoopInterpretation", "OutputPortActual", "HrtfTypeActual"}},
        {"Vyrco.VyrTonweave.TwCore.TwEmWaveformEncodeParam",
         {"KlqCutOffFrequencyFlag", "KlqCutOffFrequency", "ResamplingRate", "ReloopEnableFlag", "ReloopType",
          "ReloopChanFlag", "ReloopStart", "ReloopEnd", "ReloopDuration", "EncodeVolume"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeName);
        auto object = CreateByName(c.typeName);
        ASSERT_NE(object, nullptr);
        const std::string xml = WriteXml(object.get());
        for (const char* key : c.keys) {
            EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
        }
    }
}

TEST_F(EncodeParamMetasTest, EncodeClassesCarryTheirCategoriesAndPreviewModes) {
    const auto categories = [](const TypeKey& key) {
        std::vector<int32_t> found;
        for (Attribute* attribute :
             GetClassTypeInfo(key).GetClassAttributes(TwCategoryDisplayAttribute::StaticTypeKey(), false)) {
            found.push_back(static_cast<const TwCategoryDisplayAttribute*>(attribute)->GetCategory());
        }
        return found;
    };
    EXPECT_EQ(categories(Common::StaticType()), (std::vector<int32_t>{15, 16, 49}));
    EXPECT_EQ(categories(TwEmWaveformEncodeParam::StaticType()), std::vector<int32_t>{49});

    const ClassTypeInfo& material = GetClassTypeInfo(TwEmWaveformEncodeParam::StaticType());
    const struct {
        TypeKey attribute;
        int32_t mode;
    } modes[] = {
        {TwAttributes::TwPreviewUpdateObjectCreateProcessingAttribute::StaticTypeKey(), 12},
        {TwAttributes::TwPreviewUpdateObjectDeleteProcessingAttribute::StaticTypeKey(), 8},
        {TwAttributes::TwPreviewUpdateObjectMoveProcessingAttribute::StaticTypeKey(), 12},
        {TwAttributes::TwPreviewUpdateObjectParameChangeProcessingAttribute::StaticTypeKey(), 2060},
    };
    for (const auto& m : modes) {
        const auto found = material.GetClassAttributes(m.attribute, false);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(static_cast<const TwPreviewUpdateAttribute*>(found[0])->GetMode(), m.mode);
    }
}

// Each material-tree class offers one create entry: a waveform an encode job, both folder levels a
// sub-folder, in every component, enabled, without parent restriction or limit.
TEST_F(EncodeParamMetasTest, MaterialTreeClassesOfferTheirOneCreateEntry) {
    const struct {
        TypeKey owner;
        TypeKey child;
        const char* menuText;
    } cases[] = {
        {TwEmWaveform::StaticType(), TwEmEncodeJob::StaticType(), "Create EncodeJob"},
        {TwEmWaveformFolder::StaticType(), TwEmWaveformSubFolder::StaticType(), "Create Material Folder"},
        {TwEmWaveformSubFolder::StaticType(), TwEmWaveformSubFolder::StaticType(), "Create Material Folder"},
    };
    for (const auto& c : cases) {
        const ClassTypeInfo& info = GetClassTypeInfo(c.owner);
        SCOPED_TRACE(info.GetTypeName());
        const auto creates = info.GetClassAttributes(TwCreateAttribute::StaticTypeKey(), false);
        ASSERT_EQ(creates.size(), 1u);
        const auto* create = static_cast<const TwCreateAttribute*>(creates[0]);
        EXPECT_EQ(create->GetChildClass(), c.child);
        EXPECT_EQ(create->GetDefaultTextUtf8(), c.menuText);
        EXPECT_EQ(create->GetComponentMask(), 1);
        EXPECT_TRUE(create->IsEnabled());
        EXPECT_TRUE(create->IsVisible());
        EXPECT_TRUE(create->GetParentClasses().empty());
        EXPECT_EQ(create->GetMaximumCount(), -1);
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
