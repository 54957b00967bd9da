#include <gtest/gtest.h>

#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_framework/serialization/Pelago2XmlDeSerializer.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/voices/TwEmVoiceLimitGroup.h"
#include "object_model/classes/voices/TwEmVoicePool.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwCreateAttribute;
using TwAttributes::TwEnumDisplayAttribute;
using TwAttributes::TwFieldEditorAttribute;
using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

using VoiceLimitAndPoolMetasTest = FullMetaFixture;

TEST_F(VoiceLimitAndPoolMetasTest, GroupLimitIsAlwaysWrittenAndNeverClamped) {
    auto object = CreateByName(TwEmVoiceLimitGroup::StaticTypeName());
    ASSERT_NE(object, nullptr);
    // At its default of one voice the limit is still written.
    EXPECT_NE(WriteXml(object.get()).find(" VoiceLimitNum=\"1\""), std::string::npos);
    const Reflection::Field& field = GetClassTypeInfo(object->GetTypeKey()).GetField("VoiceLimitNum");
    ASSERT_TRUE(Pelago2Converter::Convert(object.get(), field, "300"));
    EXPECT_EQ(static_cast<TwEmVoiceLimitGroup*>(object.get())->GetVoiceLimitNum(), 300);
    // Waveforms refer to groups through their "VoiceLimitGroup" field.
    const auto links = GetClassTypeInfo(object->GetTypeKey())
                           .GetClassAttributes(TwAttributes::TwLinkedFieldAttribute::StaticTypeKey(), false);
    ASSERT_EQ(links.size(), 1u);
}

TEST_F(VoiceLimitAndPoolMetasTest, FoldersHaveNoFieldsAndCreateTheirOneChildClass) {
    const struct {
        TypeKey folder;
        TypeKey child;
        const char* menuText;
    } cases[] = {
        {TwEmVoiceLimitGroupFolder::StaticType(), TwEmVoiceLimitGroup::StaticType(),
         "Create VoiceLimitGroup"},
        {TwEmVoicePoolFolder::StaticType(), TwEmVoicePool::StaticType(), "Create Voice Pool"},
    };
    for (const auto& c : cases) {
        const ClassTypeInfo& info = GetClassTypeInfo(c.folder);
        SCOPED_TRACE(info.GetTypeName());
        EXPECT_EQ(info.GetOwn().GetFieldCount(), 0u);
        const auto creates = info.GetClassAttributes(TwCreateAttribute::StaticTypeKey(), false);
        ASSERT_EQ(creates.size(), 1u);
        const auto* create = static_cast<const TwCreateAttribute*>(creates[0]);
        EXPECT_EQ(create->GetChildClass(), c.child);
        EXPECT_EQ(create->GetDefaultTextUtf8(), c.menuText);
    }
}

TEST_F(VoiceLimitAndPoolMetasTest, FreshPoolWritesNoFieldAndAnUnofferedCodecKeepsItsKey) {
    auto object = CreateByName(TwEmVoicePool::StaticTypeName());
    ASSERT_NE(object, nullptr);
    auto* pool = static_cast<TwEmVoicePool*>(object.get());
    for (const char* key : {"VoicePoolCodecType", "VoicePoolStreamType", "NumVoices", "MinChannels",
                            "MaxChannels", "MaxSamplingRate"}) {
        EXPECT_FALSE(WritesKey(WriteXml(pool), key)) << key;
    }
    pool->SetVoicePoolCodecType(TwEmVoicePool::VoicePoolCodecType::Zqv);
    pool->SetVoicePoolStreamType(TwEmVoicePool::VoicePoolStreamType::MemoryAndStream);
    pool->SetMaxSamplingRate(96000);
    const std::string xml = WriteXml(pool);
    EXPECT_NE(xml.find(" VoicePoolCodecType=\"Zqv\""), std::string::npos) << xml;
    EXPECT_NE(xml.find(" VoicePoolStreamType=\"MemoryAndStream\""), std::string::npos) << xml;

    Pelago2XmlDeSerializer reader(nullptr);
    Pelago2Object* root = reader.LoadFromMemory(xml);
    ASSERT_NE(root, nullptr);
    const auto* loaded = root->GetFirstChild() != nullptr
                             ? dynamic_cast<TwEmVoicePool*>(root->GetFirstChild()->GetFirstChild())
                             : nullptr;
    ASSERT_NE(loaded, nullptr) << xml;
    EXPECT_EQ(loaded->GetVoicePoolCodecType(), TwEmVoicePool::VoicePoolCodecType::Zqv);
    EXPECT_EQ(loaded->GetVoicePoolStreamType(), TwEmVoicePool::VoicePoolStreamType::MemoryAndStream);
    EXPECT_EQ(loaded->GetMaxSamplingRate(), 96000);
    EXPECT_EQ(reader.GetErrorCount(), 0);
    root->DeleteWithChildren();
}

// Only a member whose last attribute is a display text is offered for choice: of the codecs that is
// "Klq" alone, and it is a product name that no catalog translates.
TEST_F(VoiceLimitAndPoolMetasTest, CodecMembersCarryTheAttributesThatDecideWhatIsOffered) {
    const EnumTypeInfo& codecs =
        EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<TwEmVoicePool::VoicePoolCodecType>());
    const EnumMemberMap& members = codecs.GetMembers();
    ASSERT_EQ(members.size(), 4u);
    ASSERT_EQ(members.at(0).attributes.size(), 2u);
    EXPECT_EQ(members.at(0).attributes.back()->GetTypeKey(), TwEnumDisplayAttribute::StaticTypeKey());
    EXPECT_TRUE(members.at(1).attributes.empty());
    ASSERT_EQ(members.at(2).attributes.size(), 1u);
    EXPECT_EQ(static_cast<const LocalizeTextAttribute*>(members.at(2).attributes[0])->GetDefaultTextUtf8(),
              "Klq");
    EXPECT_TRUE(members.at(3).attributes.empty());
    EXPECT_EQ(members.at(1).name, "Zqv");
}

TEST_F(VoiceLimitAndPoolMetasTest, PoolNumberEditorsHoldTheirRanges) {
    const struct {
        const char* key;
        double minimum;
        double maximum;
    } cases[] = {
        {"NumVoices", 1, 10000},
        {"MinChannels", 1, 64},
        {"MaxChannels", 1, 64},
        {"MaxSamplingRate", 4000, 192000},
    };
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmVoicePool::StaticType());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto* editor = static_cast<const TwFieldEditorAttribute*>(
            info.GetFieldAttribute(c.key, TwFieldEditorAttribute::StaticTypeKey()));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->GetEditType(), TwFieldEditorAttribute::EditType::Numeric);
        EXPECT_EQ(editor->GetMinimum(), c.minimum);
        EXPECT_EQ(editor->GetMaximum(), c.maximum);
        EXPECT_EQ(editor->GetStep(), 1.0);
        EXPECT_EQ(editor->GetDecimals(), 0);
        EXPECT_FALSE(editor->IsReadOnly());
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
