#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/attributes/TwCategoryDisplayAttribute.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/attributes/TwObjectDisplayAttribute.h"
#include "object_model/attributes/TwPreviewUpdateAttribute.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/folders/CueFolders.h"
#include "object_model/fields/cues/tests/CueFieldMetaFixture.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwCategoryDisplayAttribute;
using TwAttributes::TwCreateAttribute;
using TwAttributes::TwFieldDisplayAttribute;
using TwAttributes::TwObjectDisplayAttribute;
using Vyrco::KoggQt::Attributes::LocalizeTextAttribute;

std::unique_ptr<TwEmCueSheet> NewCueSheet() {
    return CreateAs<TwEmCueSheet>("Vyrco.VyrTonweave.TwCore.TwEmCueSheet");
}

TEST_F(CueFieldMetaFixture, CueSheetWritesItsIdWhileOtherObjectsDoNot) {
    auto sheet = NewCueSheet();
    const Reflection::Field& own = GetClassTypeInfo(sheet->GetTypeKey()).GetField("EmUniqId");
    EXPECT_TRUE(own.IsPersistent());
    EXPECT_FALSE(own.IsOmitIfDefault());
    EXPECT_FALSE(GetClassTypeInfo(TwEmCueFolder::StaticType()).GetField("EmUniqId").IsPersistent());

    const std::string id = Pelago2Converter::ToString(sheet.get(), own);
    const std::string xml = WriteXml(sheet.get());
    EXPECT_NE(xml.find(" EmUniqId=\"" + id + "\""), std::string::npos) << xml;
    auto folder = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmCueFolder");
    EXPECT_FALSE(WritesKey(WriteXml(folder.get()), "EmUniqId"));
}

TEST_F(CueFieldMetaFixture, CueSheetNeverWritesItsMachineLocalSettings) {
    auto sheet = NewCueSheet();
    const ClassTypeInfo& info = GetClassTypeInfo(sheet->GetTypeKey());
    const std::pair<const char*, const char*> changes[] = {
        {"QskOutputDirectory", "/out"},  {"QdpOutputPath", "/out/a.qdp"},
        {"QdpStreamFilePath", "/out/s"}, {"SkipQdpBuild", "True"},
        {"CueSheetLimitSize", "5"},      {"CueSheetPaddingSizeEnableFlag", "False"},
        {"CueSheetPaddingSize", "64"},
    };
    for (const auto& [key, text] : changes) {
        ASSERT_TRUE(Pelago2Converter::Convert(sheet.get(), info.GetField(key), text)) << key;
    }
    const std::string xml = WriteXml(sheet.get());
    for (const auto& [key, text] : changes) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }
    // Stored though shown nowhere.
    sheet->SetQdpHash(77);
    sheet->SetSortType(SortType::Name);
    const std::string stored = WriteXml(sheet.get());
    EXPECT_NE(stored.find(" QdpHash=\"77\""), std::string::npos) << stored;
    EXPECT_NE(stored.find(" SortType=\"Name\""), std::string::npos) << stored;
    for (const char* hidden : {"QdpHash", "SkipQdpBuild", "ObjectColor", "SortType", "CueSheetLimitSize"}) {
        EXPECT_EQ(info.GetFieldAttribute(hidden, TwFieldDisplayAttribute::StaticTypeKey()), nullptr)
            << hidden;
    }
}

TEST_F(CueFieldMetaFixture, ReservationTypeIsWrittenUnderItsBlankHoldingKeyAndReadBack) {
    auto sheet = NewCueSheet();
    sheet->SetInGamePreviewMaxSizeReservationType(
        TwEmCueSheet::InGamePreviewMaxSizeReservationType::ManualSetting);
    const std::string xml = WriteXml(sheet.get());
    EXPECT_NE(xml.find(" InGamePreviewMaxSizeReservationType=\"Manual Setting\""), std::string::npos) << xml;

    auto other = NewCueSheet();
    const Reflection::Field& field =
        GetClassTypeInfo(other->GetTypeKey()).GetField("InGamePreviewMaxSizeReservationType");
    other->SetInGamePreviewMaxSizeReservationType(
        TwEmCueSheet::InGamePreviewMaxSizeReservationType::ManualSetting);
    ASSERT_TRUE(Pelago2Converter::Convert(other.get(), field, "Automatic adjustment"));
    EXPECT_EQ(other->GetInGamePreviewMaxSizeReservationType(),
              TwEmCueSheet::InGamePreviewMaxSizeReservationType::AutomaticAdjustment);
}

TEST_F(CueFieldMetaFixture, KeyCodeKeepsTheWholeUnsignedRange) {
    auto folder = CreateByName("Vyrco.VyrTonweave.TwCore.TwEmCueSheetFolder");
    const Reflection::Field& field = GetClassTypeInfo(folder->GetTypeKey()).GetField("KeyCode");
    ASSERT_TRUE(Pelago2Converter::Convert(folder.get(), field, "18446744073709551615"));
    EXPECT_EQ(static_cast<TwEmCueSheetFolder*>(folder.get())->GetKeyCode(),
              std::numeric_limits<uint64_t>::max());
    EXPECT_NE(WriteXml(folder.get()).find(" KeyCode=\"18446744073709551615\""), std::string::npos);
}

TEST_F(CueFieldMetaFixture, CueSheetClassAttributesListItsCategoriesAndMenu) {
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmCueSheet::StaticType());
    std::vector<int32_t> categories;
    for (Attribute* attribute : info.GetClassAttributes(TwCategoryDisplayAttribute::StaticTypeKey(), false)) {
        categories.push_back(static_cast<TwCategoryDisplayAttribute*>(attribute)->GetCategory());
    }
    EXPECT_EQ(categories, (std::vector<int32_t>{14, 19, 20, 24, 32, 33, 48}));
    EXPECT_EQ(info.GetClassAttribute(
                  TwAttributes::TwPreviewUpdateObjectDeleteProcessingAttribute::StaticTypeKey(), false),
              nullptr);
    const std::vector<Attribute*> entries =
        info.GetClassAttributes(TwCreateAttribute::StaticTypeKey(), false);
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(static_cast<TwCreateAttribute*>(entries[8])->GetChildClass(), TwEmCueFolder::StaticType());
    EXPECT_EQ(static_cast<TwCreateAttribute*>(entries[9])->GetChildClass(),
              TwEmCueFolderPrivate::StaticType());
    EXPECT_EQ(info.GetOwn().GetFields().size(), 27u);
}

TEST_F(CueFieldMetaFixture, BothCueSheetFolderKindsOfferACueSheetThenASubFolder) {
    for (const TypeKey& key : {TwEmCueSheetFolder::StaticType(), TwEmCueSheetSubFolder::StaticType()}) {
        const std::vector<Attribute*> entries =
            GetClassTypeInfo(key).GetClassAttributes(TwCreateAttribute::StaticTypeKey(), false);
        ASSERT_EQ(entries.size(), 2u) << GetTypeName(key);
        EXPECT_EQ(static_cast<TwCreateAttribute*>(entries[0])->GetDefaultTextUtf8(), "Create CueSheet");
        EXPECT_EQ(static_cast<TwCreateAttribute*>(entries[0])->GetChildClass(), TwEmCueSheet::StaticType());
        EXPECT_EQ(static_cast<TwCreateAttribute*>(entries[1])->GetDefaultTextUtf8(),
                  "Create CueSheet Folder");
        EXPECT_EQ(static_cast<TwCreateAttribute*>(entries[1])->GetChildClass(),
                  TwEmCueSheetSubFolder::StaticType());
    }
    const ClassTypeInfo& folder = GetClassTypeInfo(TwEmCueSheetFolder::StaticType());
    const ClassTypeInfo& subFolder = GetClassTypeInfo(TwEmCueSheetSubFolder::StaticType());
    EXPECT_TRUE(subFolder.GetOwn().GetFields().empty());
    for (const char* key : {"EncryptionKeyType", "KeyCode", "BusMap"}) {
        ASSERT_NE(subFolder.FindFieldPtr(key), nullptr) << key;
        EXPECT_EQ(subFolder.GetField(key).GetAttributes(), folder.GetField(key).GetAttributes()) << key;
        EXPECT_EQ(folder.GetField(key).GetAttributes().size(), 2u) << key;
    }
    EXPECT_EQ(subFolder.GetClassAttribute(TwCategoryDisplayAttribute::StaticTypeKey(), false), nullptr);
    EXPECT_EQ(subFolder.GetClassAttribute(
                  TwAttributes::TwPreviewUpdateObjectParameChangeProcessingAttribute::StaticTypeKey(), false),
              nullptr);
}

TEST_F(TranslatedCueFieldMetaFixture, SubFolderCaptionIsFixedWhileItsObjectNameIsTranslated) {
    const ClassTypeInfo& subFolder = GetClassTypeInfo(TwEmCueSheetSubFolder::StaticType());
    auto* caption = static_cast<LocalizeTextAttribute*>(
        subFolder.GetClassAttribute(LocalizeTextAttribute::StaticTypeKey(), false));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetDefaultTextUtf8(), "CueSheet Folder");
    auto* display = static_cast<TwObjectDisplayAttribute*>(
        subFolder.GetClassAttribute(TwObjectDisplayAttribute::StaticTypeKey(), false));
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->GetDisplayName().toStdString(),
              "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::MetaTwEmCueSheetSubFolder|CueSheet Folder");

    auto* folderCaption = static_cast<LocalizeTextAttribute*>(
        GetClassTypeInfo(TwEmCueSheetFolder::StaticType())
            .GetClassAttribute(LocalizeTextAttribute::StaticTypeKey(), false));
    ASSERT_NE(folderCaption, nullptr);
    EXPECT_EQ(folderCaption->GetDefaultTextUtf8(),
              "Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::MetaTwEmCueSheetFolder|CueSheetFolder");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
