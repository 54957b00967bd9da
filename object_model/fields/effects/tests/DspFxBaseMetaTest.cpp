#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwDragDropAttribute.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/classes/effects/DelayAndModulationEffects.h"
#include "object_model/classes/effects/TwEmDspFxBase.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/fields/effects/tests/EffectMetaTestSupport.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwFieldDisplayAttribute;

struct StoredChange {
    const char* key;
    const char* text;
    const char* written;
};

// The two base fields every effect stores: each is written once it leaves its default, alone.
const StoredChange kStoredChanges[] = {
    {"Bypass", "On", " Bypass=\"On\""},
    {"DisplayIndex", "0", " DisplayIndex=\"0\""},
    {"DisplayIndex", "-2", " DisplayIndex=\"-2\""},
};

TEST_F(EffectMetaFixture, EffectBaseWritesBypassAndDisplayIndexOnlyAwayFromTheirDefaults) {
    auto fresh = NewByClassName<TwEmDspFxBase>("TwEmDspFxBase");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(WrittenAmong(WriteXml(fresh.get()), {"Bypass", "DisplayIndex"}).empty());
    for (const StoredChange& change : kStoredChanges) {
        SCOPED_TRACE(std::string(change.key) + "=" + change.text);
        auto effect = NewByClassName<TwEmDspFxBase>("TwEmDspFxBase");
        ASSERT_TRUE(SetByText(effect.get(), change.key, change.text));
        const std::string xml = WriteXml(effect.get());
        EXPECT_NE(xml.find(change.written), std::string::npos) << xml;
        EXPECT_EQ(WrittenAmong(xml, {"Bypass", "DisplayIndex"}), std::vector<std::string>{change.key});
    }
}

TEST_F(EffectMetaFixture, EffectBaseFieldsOutsideTheFileAreNeverWritten) {
    const std::pair<const char*, const char*> changes[] = {
        {"PelagoName", "OwnEffectName"},
        {"DisplayName", "ShownName"},
        {"EffectName", "SomeEffect"},
        {"VendorName", "SomeVendor"},
        {"Pin", "False"},
        {"Display", "True"},
        {"PluginFileHash", "0badc0de"},
    };
    auto effect = NewByClassName<TwEmDspFxBase>("TwEmDspFxBase");
    for (const auto& [key, text] : changes) {
        ASSERT_TRUE(SetByText(effect.get(), key, text)) << key;
        EXPECT_EQ(GetAsText(effect.get(), key), text) << key;
    }
    // The effect's own name string is apart from its tree name, which the writer stores instead.
    EXPECT_EQ(effect->GetPelagoName(), "OwnEffectName");
    EXPECT_NE(effect->GetName(), "OwnEffectName");
    const std::string xml = WriteXml(effect.get());
    for (const auto& [key, text] : changes) {
        EXPECT_EQ(xml.find(text), std::string::npos) << key << "\n" << xml;
    }
    for (const char* key : {"DisplayName", "EffectName", "VendorName", "Pin", "Display", "PluginFileHash"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key;
    }
}

TEST_F(EffectMetaFixture, TargetTypeIsReadOnlyAndItsDefaultIsNoSingleMember) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmDspFxBase::StaticType());
    const Reflection::Field& field = info.GetField("TargetType");
    EXPECT_FALSE(field.HasSetter());
    EXPECT_FALSE(field.IsPersistent());
    auto effect = NewByClassName<TwEmDspFxBase>("TwEmDspFxBase");
    // Setting it through the registry is a no-op.
    SetByText(effect.get(), "TargetType", "PC");
    EXPECT_EQ(static_cast<int32_t>(effect->GetTargetType()), 505);

    const TypeKey& targets = TypeKeyOf<TwEmDspFxBase::DspFxTargetTypes>();
    const EnumTypeInfo& members = EnumTypeInfo::GetEnumTypeInfo(targets);
    const std::pair<int32_t, const char*> expected[] = {
        {1, "PC"},      {2, "PSP2"},   {4, "_3DS"},      {8, "PS4"},      {16, "XboxOne"},
        {32, "Switch"}, {64, "iOS"},   {128, "Android"}, {256, "Public"}, {512, "Xbox360"},
        {1024, "PS3"},  {2048, "Wii"}, {4096, "PSP"},    {8192, "WiiU"},
    };
    std::vector<int32_t> values;
    for (const auto& [value, key] : expected) {
        values.push_back(value);
        EXPECT_EQ(members.GetName(value), key);
        EXPECT_TRUE(members.GetValueAttributes(value).empty()) << key;
    }
    EXPECT_EQ(members.GetValues(), values);
    EXPECT_FALSE(EnumTypeInfo::HasName(targets, "505"));
}

TEST_F(EffectMetaFixture, BypassMembersAreListedWithTheirTexts) {
    using Bypass = TwEmDspFxBase::DspFxBypassType;
    const EnumTypeInfo& members = EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<Bypass>());
    EXPECT_EQ(members.GetValues(), (std::vector<int32_t>{0, 1}));
    for (const auto& [value, key] : {std::pair<int32_t, const char*>{0, "Off"}, {1, "On"}}) {
        EXPECT_EQ(members.GetName(value), key);
        EXPECT_EQ(MemberText<Bypass>(value), key);
        const auto* listed = static_cast<const TwAttributes::TwEnumDisplayAttribute*>(
            members.GetValueAttribute(value, TwAttributes::TwEnumDisplayAttribute::StaticTypeKey()));
        ASSERT_NE(listed, nullptr) << key;
        EXPECT_EQ(listed->GetMode(), 1);
        EXPECT_TRUE(listed->GetValues().empty());
    }
}

TEST_F(EffectMetaFixture, EffectsShowTheirOwnDisplayNameEntryAndTheBypassList) {
    // Found on the base itself and through it on a derived effect, in place of TwEmBase's "Name".
    for (const TypeKey& type : {TwEmDspFxBase::StaticType(), TwEmDspFxDelay::StaticType()}) {
        const ClassTypeInfo& info = GetClassTypeInfo(type);
        SCOPED_TRACE(info.GetTypeName());
        const auto* name = static_cast<const TwFieldDisplayAttribute*>(
            info.GetFieldAttribute("DisplayName", TwFieldDisplayAttribute::StaticTypeKey()));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->GetDisplayName().toStdString(), "Effect Name");
        EXPECT_EQ(name->GetPreset(), 3);
        EXPECT_EQ(name->GetOrder(), 0);
        EXPECT_FALSE(info.GetField("DisplayName").IsPersistent());
        EXPECT_EQ(
            info.GetField("DisplayName").GetAttribute(TwAttributes::TwFieldEditorAttribute::StaticTypeKey()),
            nullptr);
        const auto* bypass = static_cast<const TwFieldDisplayAttribute*>(
            info.GetFieldAttribute("Bypass", TwFieldDisplayAttribute::StaticTypeKey()));
        ASSERT_NE(bypass, nullptr);
        EXPECT_EQ(bypass->GetPreset(), 15);
        EXPECT_EQ(bypass->GetOrder(), 9899);
        EXPECT_EQ(OwnEditor(type, "Bypass"), nullptr);
        EXPECT_EQ(info.GetField("DisplayName")
                      .GetAttribute(TwAttributes::TwCategoryDisplayAttribute::StaticTypeKey()),
                  nullptr);
    }
    // The effect's display name goes to its own member, not to the object's.
    auto effect = NewByClassName<TwEmDspFxDelay>("TwEmDspFxDelay");
    ASSERT_TRUE(SetByText(effect.get(), "DisplayName", "Echo One"));
    EXPECT_EQ(effect->GetDisplayName(), "Echo One");
    EXPECT_NE(effect->TwEmBase::GetDisplayName(), "Echo One");
}

TEST_F(EffectMetaFixture, EffectBaseClassAttributesDragPreviewAndTheMixerGraphLink) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmDspFxBase::StaticType());
    const auto* drag = static_cast<const TwAttributes::TwDragDropAttribute*>(
        info.GetClassAttribute(TwAttributes::TwDragDropAttribute::StaticTypeKey(), false));
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->GetKind(), 58);
    for (const TypeKey& preview :
         {TwAttributes::TwPreviewUpdateObjectCreateProcessingAttribute::StaticTypeKey(),
          TwAttributes::TwPreviewUpdateObjectDeleteProcessingAttribute::StaticTypeKey(),
          TwAttributes::TwPreviewUpdateObjectMoveProcessingAttribute::StaticTypeKey()}) {
        const auto* attribute = static_cast<const TwAttributes::TwPreviewUpdateAttribute*>(
            info.GetClassAttribute(preview, false));
        ASSERT_NE(attribute, nullptr);
        EXPECT_EQ(attribute->GetMode(), 1);
    }
    EXPECT_EQ(info.GetClassAttribute(
                  TwAttributes::TwPreviewUpdateObjectParameChangeProcessingAttribute::StaticTypeKey(), false),
              nullptr);
    const auto* link = static_cast<const TwAttributes::TwLinkedFieldAttribute*>(
        info.GetClassAttribute(TwAttributes::TwLinkedFieldAttribute::StaticTypeKey(), false));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetLinkKind(), 16);
    EXPECT_EQ(link->GetReferrerClass(), TwEmMixerTriskGraph::StaticType());
    EXPECT_TRUE(link->GetFlag());
    EXPECT_EQ(link->GetReferrerFields(), std::vector<std::string>{"Effect"});
    EXPECT_EQ(link->GetMode(), 2);
    EXPECT_EQ(link->GetSecondFlag(), 0);
    EXPECT_EQ(
        info.GetClassAttribute(Vyrco::KoggQt::Attributes::LocalizeTextAttribute::StaticTypeKey(), false),
        nullptr);
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
