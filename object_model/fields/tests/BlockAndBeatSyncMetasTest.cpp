#include <gtest/gtest.h>

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_framework/serialization/Pelago2XmlDeSerializer.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"
#include "object_model/classes/beatsync/TwEmBeatSync.h"
#include "object_model/classes/beatsync/TwEmSyncParam.h"
#include "object_model/classes/blocks/TwEmBlock.h"
#include "object_model/classes/blocks/TwEmBlockDest.h"
#include "object_model/classes/bookmarks/TwEmBookMark.h"
#include "object_model/classes/busmaps/TwEmBusMapVariants.h"
#include "object_model/classes/presets/TwEmBasePreset.h"
#include "object_model/classes/settings/TwEmPreviewConfig.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "widgets/attributes/EnumDisplayText.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwCreateAttribute;
using TwAttributes::TwFieldEditorAttribute;
using TwAttributes::TwLinkedFieldAttribute;
using LocalizeText = Vyrco::KoggQt::Attributes::LocalizeTextAttribute;
using Vyrco::KoggQt::Attributes::GetEnumDisplayText;

struct EnumKeyRow {
    const TypeKey& (*type)() noexcept;
    const char* key;
    int32_t value;
    const char* displayText;  // the member's text; its key where it has none
};

const EnumKeyRow kEnumKeys[] = {
    {&TypeKeyOf<TwEmBlock::BlockTransitionDestinationType>, "None", 0, "None"},
    {&TypeKeyOf<TwEmBlock::BlockTransitionDestinationType>, "NextBlock", 1, "Next Block"},
    {&TypeKeyOf<TwEmBlock::BlockTransitionDestinationType>, "BlockDestination", 2, "Block Destination"},
    {&TypeKeyOf<TwEmBlock::BlockTransitionMode>, "Normal", 0, "Normal"},
    {&TypeKeyOf<TwEmBlock::BlockTransitionMode>, "Relative", 1, "keep dividing position"},
    {&TypeKeyOf<TwEmBlock::BlockTransitionTiming>, "Immediate", 2, "Immediate"},
    {&TypeKeyOf<TwEmBlock::BlockTransitionBehavior>, "Stop", 0, "Block Stop"},
    {&TypeKeyOf<TwEmBlock::BlockTransitionBehavior>, "None", 1, "None"},
    {&TypeKeyOf<TwEmBlock::BlockSynchronizedType>, "BlockStart", 0, "None (Block Start)"},
    {&TypeKeyOf<TwEmBeatSyncParam::WaitStartAction>, "Unlimit", -1, "Unlimit"},
    {&TypeKeyOf<TwEmBeatSyncParam::WaitStartAction>, "1 (Default)", 1, "1 (Default)"},
    {&TypeKeyOf<TwEmSyncParam::SyncParamTypes>, "Beat", 0, "Beat"},
    {&TypeKeyOf<TwEmBasePreset::PresetTypes>, "DefaultValue", 0, "DefaultValue"},
    {&TypeKeyOf<TwEmBuildCueInfo::BuildCueStreamTypes>, "Memory", 0, "Memory"},
    {&TypeKeyOf<TwEmBuildCueInfo::BuildCueStreamTypes>, "None", 3, "None"},
};

TEST_F(FieldMetaFixture, EnumerationKeysMapToTheirValuesAndTexts) {
    for (const EnumKeyRow& row : kEnumKeys) {
        int32_t value = -99;
        ASSERT_TRUE(EnumTypeInfo::TryGetValue(row.type(), row.key, value)) << row.key;
        EXPECT_EQ(value, row.value) << row.key;
        EXPECT_EQ(EnumTypeInfo::GetString(row.type(), row.value), row.key);
        EXPECT_EQ(GetEnumDisplayText(EnumTypeInfo::GetEnumTypeInfo(row.type()), row.value).toStdString(),
                  row.displayText)
            << row.key;
    }
}

struct MissingMemberRow {
    const TypeKey& (*type)() noexcept;
    int32_t value;
};

TEST_F(FieldMetaFixture, ValuesWithoutMemberHaveNoKey) {
    const MissingMemberRow rows[] = {
        {&TypeKeyOf<TwEmBeatSyncParam::WaitStartAction>, 0},
        {&TypeKeyOf<TwEmBeatSyncParam::WaitStartAction>, 2},
        {&TypeKeyOf<TwEmBasePreset::PresetTypes>, 1},
        {&TypeKeyOf<TwEmBuildCueInfo::BuildCueStreamTypes>, 4},
    };
    for (const MissingMemberRow& row : rows) {
        EXPECT_EQ(EnumTypeInfo::GetString(row.type(), row.value), "") << row.value;
    }
    int32_t value = 0;
    EXPECT_FALSE(EnumTypeInfo::TryGetValue(TypeKeyOf<TwEmBeatSyncParam::WaitStartAction>(), "1", value));
    EXPECT_FALSE(EnumTypeInfo::TryGetValue(TypeKeyOf<TwEmBlock::BlockTransitionMode>(), "relative", value));
}

TEST_F(FieldMetaFixture, BlockStoresItsDurationUnderTheEndPositionKeyAndNeverItsTimes) {
    auto object = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmBlock");
    auto* block = static_cast<TwEmBlock*>(object.get());
    block->SetBlockDuration(250.5);
    block->SetBlockTransitionBehavior(TwEmBlock::BlockTransitionBehavior::None);
    const std::string xml = WriteXml(object.get());
    EXPECT_NE(xml.find(" BlockEndPositionMs=\"250.5\""), std::string::npos) << xml;
    EXPECT_NE(xml.find(" BlockTransitionBehavior=\"None\""), std::string::npos) << xml;
    for (const char* key : {"BlockDuration", "StartTime", "EndTime", "CanEditColor", "ObjectColor"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmBlock::StaticType());
    EXPECT_FALSE(info.HasField("BlockDuration"));
    EXPECT_FALSE(info.GetField("StartTime").HasSetter());
    // The own editor replaces the preset of the third display code.
    const auto* editor = static_cast<const TwFieldEditorAttribute*>(
        info.GetFieldAttribute("BlockDivisionNum", TwFieldEditorAttribute::StaticTypeKey()));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetMinimum(), 2.0);
    EXPECT_EQ(editor->GetMaximum(), 32767.0);
    EXPECT_EQ(info.GetClassAttributes(TwCreateAttribute::StaticTypeKey(), false).size(), 0u);
}

TEST_F(FieldMetaFixture, BlockReadFromAFileTakesTheEnumerationKeysOfEachField) {
    auto object = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmBlock");
    auto* block = static_cast<TwEmBlock*>(object.get());
    block->SetBlockTransitionDestinationType(TwEmBlock::BlockTransitionDestinationType::None);
    block->SetBlockTransitionBehavior(TwEmBlock::BlockTransitionBehavior::None);
    block->SetBlockTransitionMode(TwEmBlock::BlockTransitionMode::Relative);
    block->SetBlockDuration(4000.0);
    const std::string xml = WriteXml(object.get());

    Pelago2XmlDeSerializer reader(nullptr);
    Pelago2Object* root = reader.LoadFromMemory(xml);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->GetFirstChild(), nullptr);
    auto* loaded = dynamic_cast<TwEmBlock*>(root->GetFirstChild()->GetFirstChild());
    if (loaded == nullptr) {
        root->DeleteWithChildren();
        FAIL() << "the block was not read back\n" << xml;
    }
    EXPECT_EQ(loaded->GetBlockTransitionDestinationType(), TwEmBlock::BlockTransitionDestinationType::None);
    EXPECT_EQ(loaded->GetBlockTransitionBehavior(), TwEmBlock::BlockTransitionBehavior::None);
    EXPECT_EQ(loaded->GetBlockTransitionMode(), TwEmBlock::BlockTransitionMode::Relative);
    EXPECT_EQ(loaded->GetBlockDuration(), 4000.0);
    EXPECT_EQ(reader.GetErrorCount(), 0);
    root->DeleteWithChildren();
}

TEST_F(FieldMetaFixture, BlockDestinationShowsTheNameFieldAndStoresTheReference) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmBlockDest::StaticType());
    EXPECT_EQ(info.GetOwn().GetFields().size(), 3u);
    EXPECT_TRUE(info.GetField("DestinationBlock").GetAttributes().empty());
    EXPECT_TRUE(info.GetField("DestinationBlock").IsPersistent());
    EXPECT_FALSE(info.GetField("DestinationBlockName").HasSetter());
    EXPECT_FALSE(info.GetField("DestinationBlockName").GetAttributes().empty());

    auto object = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmBlockDest");
    std::string xml = WriteXml(object.get());
    EXPECT_FALSE(WritesKey(xml, "RandomWeight")) << xml;
    EXPECT_FALSE(WritesKey(xml, "DestinationBlock")) << xml;  // an empty reference
    static_cast<TwEmBlockDest*>(object.get())->SetRandomWeight(150.0f);
    xml = WriteXml(object.get());
    EXPECT_NE(xml.find(" RandomWeight=\"150\""), std::string::npos) << xml;

    // A block lists the destination's reference among the fields that point to it.
    const auto links = GetClassTypeInfo(TwEmBlock::StaticType())
                           .GetClassAttributes(TwLinkedFieldAttribute::StaticTypeKey(), false);
    ASSERT_FALSE(links.empty());
    const auto* link = static_cast<const TwLinkedFieldAttribute*>(links[0]);
    EXPECT_EQ(link->GetReferrerClass(), TwEmBlockDest::StaticType());
    EXPECT_EQ(link->GetReferrerFields(), std::vector<std::string>{"DestinationBlock"});
}

TEST_F(FieldMetaFixture, BeatSyncTrackIsCreatedOnlyByItsStoredName) {
    auto track = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmBeatSyncTrack");
    ASSERT_NE(track, nullptr);
    EXPECT_NE(dynamic_cast<TwEmBeatSync*>(track.get()), nullptr);
    EXPECT_EQ(CreateByName("Vyrco.VyrTonweave.TwCore.TwEmBeatSync"), nullptr);

    const ClassTypeInfo& info = GetClassTypeInfo(TwEmBeatSync::StaticType());
    const auto* create = static_cast<const TwCreateAttribute*>(
        info.GetClassAttribute(TwCreateAttribute::StaticTypeKey(), false));
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->GetChildClass(), TwEmBeatSyncParam::StaticType());
    EXPECT_EQ(create->GetDefaultText(), "Create BeatSync Parameter");
    const auto* text =
        static_cast<const LocalizeText*>(info.GetClassAttribute(LocalizeText::StaticTypeKey(), false));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetDefaultText(), "BeatSyncTrack");
}

TEST_F(FieldMetaFixture, BeatSyncParameterStoresTheBeatsAsTextOnly) {
    auto object = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmBeatSyncParam");
    auto* param = static_cast<TwEmBeatSyncParam*>(object.get());
    param->SetBeatList({1, 0, 1, 0});
    param->SetNumWaitStartAction(TwEmBeatSyncParam::WaitStartAction::Unlimit);
    const std::string xml = WriteXml(object.get());
    EXPECT_TRUE(WritesKey(xml, "BeatListStr")) << xml;
    EXPECT_FALSE(WritesKey(xml, "BeatList")) << xml;
    EXPECT_FALSE(WritesKey(xml, "CanEditColor")) << xml;
    EXPECT_FALSE(WritesKey(xml, "SyncType")) << xml;
    EXPECT_NE(xml.find(" NumWaitStartAction=\"Unlimit\""), std::string::npos) << xml;
    // The parameter's own colour entry is found before the interface's.
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmBeatSyncParam::StaticType());
    EXPECT_EQ(&info.GetField("ObjectColor"), &info.GetOwn().GetFields().at("ObjectColor"));
    EXPECT_TRUE(info.IsDerivedFrom(TwEmSyncParam::StaticType()));
    EXPECT_TRUE(info.HasField("SyncType"));
}

TEST_F(FieldMetaFixture, BookmarkFolderWritesOnlyChangedStoredVersionTexts) {
    auto object = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmBookMarkFolder");
    const ClassTypeInfo& info = GetClassTypeInfo(object->GetTypeKey());
    std::string xml = WriteXml(object.get());
    for (const char* key : {"VersionInfo", "VersionInfoV3", "FormatVersion", "OldVersionInfo", "IsEdited"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }
    // Set through the registry, like the stored fields, though neither of the last two is stored.
    info.GetField("FormatVersion").SetValueAs<std::string>(object.get(), "3.0");
    info.GetField("OldVersionInfo").SetValueAs<std::string>(object.get(), "old");
    info.GetField("IsEdited").SetValueAs<bool>(object.get(), false);
    EXPECT_EQ(info.GetField("OldVersionInfo").GetValueAs<std::string>(object.get()), "old");
    EXPECT_FALSE(info.GetField("IsEdited").GetValueAs<bool>(object.get()));
    xml = WriteXml(object.get());
    EXPECT_NE(xml.find(" FormatVersion=\"3.0\""), std::string::npos) << xml;
    EXPECT_FALSE(WritesKey(xml, "OldVersionInfo")) << xml;
    EXPECT_FALSE(WritesKey(xml, "IsEdited")) << xml;
    EXPECT_TRUE(info.GetField("IsEdited").IsOmitIfDefault());
    EXPECT_EQ(GetClassTypeInfo(TwEmBookMark::StaticType()).GetOwn().GetFields().size(), 1u);
}

TEST_F(FieldMetaFixture, BuildCueInfoWritesItsStreamTypeWhateverItsValue) {
    auto object = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmBuildCueInfo");
    const std::string key = EnumTypeInfo::GetString(
        TypeKeyOf<TwEmBuildCueInfo::BuildCueStreamTypes>(),
        static_cast<int32_t>(static_cast<TwEmBuildCueInfo*>(object.get())->GetBuildCueStreamType()));
    const std::string xml = WriteXml(object.get());
    EXPECT_NE(xml.find(" BuildCueStreamType=\"" + key + "\""), std::string::npos) << xml;
    EXPECT_EQ(GetClassTypeInfo(TwEmBuildCueInfo::StaticType()).GetClassAttributes(false).size(), 1u);
}

TEST_F(FieldMetaFixture, CustomBusMapFindsTheBusMapTextOnlyThroughItsBases) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmBusMapCustom::StaticType());
    EXPECT_TRUE(info.GetOwn().GetFields().empty());
    EXPECT_TRUE(info.HasField("DspBusName3"));
    EXPECT_EQ(info.GetClassAttribute(LocalizeText::StaticTypeKey(), false), nullptr);
    const auto* inherited =
        static_cast<const LocalizeText*>(info.GetClassAttribute(LocalizeText::StaticTypeKey(), true));
    ASSERT_NE(inherited, nullptr);
    EXPECT_EQ(inherited->GetDefaultText(), "BusMap");
}

TEST_F(TranslatedFieldMetaFixture, FixedClassTextsStayUntranslated) {
    struct Row {
        TypeKey key;
        const char* text;
    };
    const std::string prefix = "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::";
    const Row rows[] = {
        {TwEmBookMark::StaticType(), "Bookmark"},
        {TwEmBookMarkFolder::StaticType(), "Bookmarks"},
        {TwEmBlock::StaticType(), nullptr},
    };
    for (const Row& row : rows) {
        const auto* text = static_cast<const LocalizeText*>(
            GetClassTypeInfo(row.key).GetClassAttribute(LocalizeText::StaticTypeKey(), false));
        ASSERT_NE(text, nullptr);
        const std::string expected = row.text != nullptr ? row.text : prefix + "MetaTwEmBlock|Block";
        EXPECT_EQ(text->GetDefaultText().toStdString(), expected);
    }
    // The beat-sync track translates in the plain context; member texts in their class's context.
    const auto* track = static_cast<const LocalizeText*>(
        GetClassTypeInfo(TwEmBeatSync::StaticType()).GetClassAttribute(LocalizeText::StaticTypeKey(), false));
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->GetDefaultText().toStdString(), "QObject|BeatSyncTrack");
    EXPECT_EQ(
        GetEnumDisplayText(EnumTypeInfo::GetEnumTypeInfo(TypeKeyOf<TwEmBlock::BlockTransitionMode>()), 1)
            .toStdString(),
        prefix + "MetaTwEmBlock|keep dividing position");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
