#include <gtest/gtest.h>

#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/testing/Pelago2RoundTrip.h"
#include "object_model/attributes/TwCreateAttribute.h"
#include "object_model/attributes/TwFieldDisplayAttribute.h"
#include "object_model/classes/project/TwEmWorkUnit.h"
#include "object_model/classes/project/TwEmWorkUnitFile.h"
#include "object_model/classes/project/TwEmWorkUnitFolder.h"
#include "object_model/classes/project/TwEmWorkUnitSubFolder.h"
#include "object_model/fields/tests/FieldMetaFixture.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

using TwAttributes::TwCreateAttribute;
using TwAttributes::TwFieldDisplayAttribute;

using WorkUnitMetasTest = FullMetaFixture;

TEST_F(WorkUnitMetasTest, EveryClassSurvivesTheRoundTrip) {
    for (const TypeKey& key : {TwEmWorkUnit::StaticType(), TwEmWorkUnitFile::StaticType(),
                               TwEmWorkUnitFolder::StaticType(), TwEmWorkUnitSubFolder::StaticType()}) {
        const Pelago2RoundTripReport report = Pelago2RoundTripClass(key);
        EXPECT_TRUE(report.Ok()) << report.ToString();
        EXPECT_EQ(report.classesChecked, 1);
    }
}

// Of a work unit only its version texts, its relative path and its material choice reach the file; the
// rest is run-time state the reader works out again.
TEST_F(WorkUnitMetasTest, WorkUnitWritesOnlyItsFileFacts) {
    auto object = CreateByName(TwEmWorkUnit::StaticTypeName());
    ASSERT_NE(object, nullptr);
    auto* unit = static_cast<TwEmWorkUnit*>(object.get());
    std::string xml = WriteXml(unit);
    EXPECT_TRUE(WritesKey(xml, "UsedMaterialFlag")) << xml;
    for (const char* key : {"VersionInfo", "VersionInfoV3", "FormatVersion"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key;
    }
    unit->SetWorkUnitPath("WorkUnits/WU/WU.atmcunit");
    unit->SetVersionInfoV3("Ver.3.55.00");
    unit->SetOldVersionInfo("2.0");
    unit->SetWorkUnitAbsolutePath("/work/Project/WorkUnits/WU/WU.atmcunit");
    unit->SetMaterialAbsolutePath("/work/Project/Materials");
    unit->SetBusSendConvertFlag(true);
    unit->SetIsEdited(false);
    xml = WriteXml(unit);
    EXPECT_NE(xml.find(" VersionInfoV3=\"Ver.3.55.00\""), std::string::npos) << xml;
    EXPECT_NE(xml.find(" WorkUnitPath=\"WorkUnits/WU/WU.atmcunit\""), std::string::npos) << xml;
    for (const char* key : {"OldVersionInfo", "WorkUnitAbsolutePath", "MaterialAbsolutePath",
                            "FileManagedByVersionControl", "BusSendConvertFlag", "IsEdited"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key;
    }
    const ClassTypeInfo& info = GetClassTypeInfo(unit->GetTypeKey());
    for (const char* key : {"WorkUnitAbsolutePath", "MaterialAbsolutePath", "FileManagedByVersionControl"}) {
        EXPECT_FALSE(info.GetField(key).HasSetter()) << key;
    }
    // The own entry answers, not the file-information interface's (whose flags are both off).
    EXPECT_TRUE(info.GetField("VersionInfo").IsPersistent());
    EXPECT_TRUE(info.GetField("IsEdited").IsOmitIfDefault());
}

TEST_F(WorkUnitMetasTest, FolderCommentsAndSortListsAreNeverWritten) {
    for (const char* typeName :
         {TwEmWorkUnitFolder::StaticTypeName(), TwEmWorkUnitSubFolder::StaticTypeName()}) {
        SCOPED_TRACE(typeName);
        auto object = CreateByName(typeName);
        ASSERT_NE(object, nullptr);
        auto* folder = static_cast<TwEmWorkUnitFolder*>(object.get());
        folder->SetComment("keep out");
        folder->SetTreeSortTypeMulti({Pelago2FieldValue<unsigned short>("Name", 3)});
        const std::string xml = WriteXml(folder);
        EXPECT_FALSE(WritesKey(xml, "Comment")) << xml;
        EXPECT_FALSE(WritesKey(xml, "TreeSortTypeMulti")) << xml;
        const auto* display = static_cast<const TwFieldDisplayAttribute*>(
            GetClassTypeInfo(folder->GetTypeKey())
                .GetFieldAttribute("Comment", TwFieldDisplayAttribute::StaticTypeKey()));
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->GetPreset(), 0);
    }
}

TEST_F(WorkUnitMetasTest, FolderLevelsOfferAWorkUnitThenASubFolder) {
    const struct {
        TypeKey folder;
        const char* subFolderText;
    } cases[] = {
        {TwEmWorkUnitFolder::StaticType(), "Create WorkUnitFoler..."},
        {TwEmWorkUnitSubFolder::StaticType(), "Create WorkUnitFolder..."},
    };
    for (const auto& c : cases) {
        const auto creates =
            GetClassTypeInfo(c.folder).GetClassAttributes(TwCreateAttribute::StaticTypeKey(), false);
        ASSERT_EQ(creates.size(), 2u);
        const auto* unit = static_cast<const TwCreateAttribute*>(creates[0]);
        const auto* sub = static_cast<const TwCreateAttribute*>(creates[1]);
        EXPECT_EQ(unit->GetChildClass(), TwEmWorkUnit::StaticType());
        EXPECT_EQ(unit->GetDefaultTextUtf8(), "Create WorkUnit...");
        EXPECT_EQ(sub->GetChildClass(), TwEmWorkUnitSubFolder::StaticType());
        EXPECT_EQ(sub->GetDefaultTextUtf8(), c.subFolderText);
    }
}

// A sub-folder takes the folder's entry, but the value it reads is its own.
TEST_F(WorkUnitMetasTest, NestedSubFoldersNameTheirVersionControlledFolder) {
    TwEmWorkUnitFolder root;
    auto* outer = new TwEmWorkUnitSubFolder();
    outer->SetName("B");
    Pelago2Object::AppendChildLink(&root, outer);
    auto* inner = new TwEmWorkUnitSubFolder();
    inner->SetName("A");
    Pelago2Object::AppendChildLink(outer, inner);
    const Reflection::Field& field = GetClassTypeInfo(inner->GetTypeKey()).GetField("FileManagedByVersionControl");
    EXPECT_EQ(field.GetValueAs<std::string>(inner), "WorkUnits/B/A");
    EXPECT_EQ(field.GetValueAs<std::string>(&root), "WorkUnits");
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
