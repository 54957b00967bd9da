#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/project/TwEmGlobalFolder.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/fields/materials/tests/DescribedClassChecks.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

constexpr const char* kGameVariable = "Vyrco.VyrTonweave.TwCore.TwEmGameVariable";
constexpr const char* kGlobalFolder = "Vyrco.VyrTonweave.TwCore.TwEmGlobalFolder";

using GlobalFolderMetasTest = FullMetaFixture;

TEST_F(GlobalFolderMetasTest, GameVariableFieldTable) {
    const ExpectedField rows[] = {
        {"InitValue", true, true, true, 19, 102, 64, 36, "Initial Value", "Initial Value (0.000 - 1.000)"},
        {"SwitchType", false, false, false},
        {"PreviewWriteValue", false, false, true},
    };
    ExpectOwnFields(TwEmGameVariable::StaticType(), rows);
    const ClassTypeInfo& info = GetClassTypeInfo(TwEmGameVariable::StaticType());
    EXPECT_TRUE(info.IsDerivedFrom(TwEmSwitchVariable::StaticType()));
    EXPECT_TRUE(info.IsDerivedFrom(TwEmBase::StaticType()));
}

TEST_F(GlobalFolderMetasTest, GameVariableWritesOnlyAChangedInitialValue) {
    auto variable = NewObject<TwEmGameVariable>(kGameVariable);
    ASSERT_NE(variable, nullptr);
    variable->SetPreviewWriteValue(0.75f);
    std::string xml = WriteXml(variable.get());
    for (const char* key : {"InitValue", "SwitchType", "PreviewWriteValue"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }
    // Stored as given: the 0 - 1 range is the editor's only.
    const Reflection::Field& initial = GetClassTypeInfo(variable->GetTypeKey()).GetField("InitValue");
    for (const char* text : {"0.5", "3"}) {
        ASSERT_TRUE(Pelago2Converter::Convert(variable.get(), initial, text));
        xml = WriteXml(variable.get());
        EXPECT_NE(xml.find(std::string(" InitValue=\"") + text + "\""), std::string::npos) << xml;
    }
}

TEST_F(GlobalFolderMetasTest, EveryGameVariableReportsRangeAndTheKindCannotBeSet) {
    auto variable = NewObject<TwEmGameVariable>(kGameVariable);
    ASSERT_NE(variable, nullptr);
    const Reflection::Field& kind = GetClassTypeInfo(variable->GetTypeKey()).GetField("SwitchType");
    EXPECT_FALSE(kind.HasSetter());
    EXPECT_EQ(Pelago2Converter::ToString(variable.get(), kind), "Range");
    std::unique_ptr<Pelago2Object> copy(variable->CreateCopy());
    EXPECT_EQ(Pelago2Converter::ToString(copy.get(), kind), "Range");
}

TEST_F(GlobalFolderMetasTest, GlobalFolderFieldTable) {
    const ExpectedField rows[] = {
        {"VersionInfo", true, true, true},
        {"OldVersionInfo", false, false, true},
        {"VersionInfoV3", true, true, true},
        {"FormatVersion", true, true, true},
        {"QgnLimitSize", true, true, true, 14, 3, 200, 61, "QGN Size Limit",
         "Limit size for the QGN (In-Game preview size)"},
        {"NumMaxCategories", true, true, true, 19, 800, 100, 23, "Max Number Categories",
         "The maximum number of Categories which can be assigned to a Cue. (4 - 16)"},
        {"DefaultMixer", true, true, true, 19, 801, 100, 66, "Default Mixer",
         "Default Mixer that are set by the library immediately after loading the QGN."},
        {"EmUniqId", true, false, true},
        {"GlobalAbsolutePath", false, false, false, 113, 810, 200, 3, "Absolute Path",
         "Absolute path on local directory"},
        {"IsEdited", false, false, true},
        {"FileManagedByVersionControl", false, false, false},
    };
    ExpectOwnFields(TwEmGlobalFolder::StaticType(), rows);
    for (const TypeKey& base :
         {TwEmBaseFolder::StaticType(), TwEmBase::StaticType(), ITwEmVersionControl::StaticType(),
          ITwEmFileInfo::StaticType(), ITwEmDefaultDspSetting::StaticType()}) {
        EXPECT_TRUE(IsDerivedFrom(TwEmGlobalFolder::StaticType(), base)) << base.GetDebugName();
    }
}

// One stored field of the global folder and the text it is set to.
struct GlobalFieldCase {
    const char* key;
    const char* text;
};

TEST_F(GlobalFolderMetasTest, GlobalFolderWritesItsIdAlwaysAndItsSettingsOnlyWhenChanged) {
    auto folder = NewObject<TwEmGlobalFolder>(kGlobalFolder);
    ASSERT_NE(folder, nullptr);
    std::string xml = WriteXml(folder.get());
    EXPECT_TRUE(WritesKey(xml, "EmUniqId")) << xml;
    const GlobalFieldCase changes[] = {
        {"VersionInfo", "1.2"},   {"VersionInfoV3", "3.0"},   {"FormatVersion", "7"},
        {"QgnLimitSize", "1024"}, {"NumMaxCategories", "16"},
    };
    for (const GlobalFieldCase& change : changes) {
        EXPECT_FALSE(WritesKey(xml, change.key)) << change.key << "\n" << xml;
    }
    const ClassTypeInfo& info = GetClassTypeInfo(folder->GetTypeKey());
    for (const GlobalFieldCase& change : changes) {
        ASSERT_TRUE(Pelago2Converter::Convert(folder.get(), info.GetField(change.key), change.text))
            << change.key;
    }
    folder->SetOldVersionInfo("0.9");
    folder->SetIsEdited(false);
    folder->SetGlobalAbsolutePath("/project/Global.xml");
    xml = WriteXml(folder.get());
    for (const GlobalFieldCase& change : changes) {
        EXPECT_NE(xml.find(std::string(" ") + change.key + "=\"" + change.text + "\""), std::string::npos)
            << change.key << "\n"
            << xml;
    }
    for (const char* key :
         {"OldVersionInfo", "GlobalAbsolutePath", "IsEdited", "FileManagedByVersionControl"}) {
        EXPECT_FALSE(WritesKey(xml, key)) << key << "\n" << xml;
    }
    // The id comes back from the file.
    const ReadBack read = ReadXml(xml);
    ASSERT_NE(read.object, nullptr) << xml;
    EXPECT_EQ(Pelago2Converter::ToString(read.object, info.GetField("EmUniqId")),
              Pelago2Converter::ToString(folder.get(), info.GetField("EmUniqId")));
    EXPECT_EQ(Pelago2Converter::ToString(read.object, info.GetField("QgnLimitSize")), "1024");
}

TEST_F(GlobalFolderMetasTest, GlobalFolderWritesTheDefaultMixerOnlyWhileOneIsChosen) {
    auto root = ObjectPtr(CreateByName(kGlobalFolder).release());
    auto* folder = dynamic_cast<TwEmGlobalFolder*>(root.get());
    ASSERT_NE(folder, nullptr);
    folder->SetName("GlobalSettings");
    auto* mixer = new TwEmDspSetting();
    mixer->SetName("Mixer");
    ASSERT_TRUE(Pelago2Object::AppendChildLink(folder, mixer));
    folder->SetDefaultMixer(mixer);
    std::string xml = WriteXml(folder);
    EXPECT_NE(xml.find(" DefaultMixer=\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("Mixer\""), std::string::npos) << xml;
    folder->SetDefaultMixer(nullptr);
    xml = WriteXml(folder);
    EXPECT_FALSE(WritesKey(xml, "DefaultMixer")) << xml;
}

TEST_F(GlobalFolderMetasTest, VersionControlPathIsTheAbsolutePath) {
    auto folder = NewObject<TwEmGlobalFolder>(kGlobalFolder);
    ASSERT_NE(folder, nullptr);
    const ClassTypeInfo& info = GetClassTypeInfo(folder->GetTypeKey());
    folder->SetGlobalAbsolutePath("/work/project/GlobalSettings.xml");
    EXPECT_EQ(info.GetField("FileManagedByVersionControl").GetValueAs<std::string>(folder.get()),
              "/work/project/GlobalSettings.xml");
    EXPECT_EQ(info.GetField("GlobalAbsolutePath").GetValueAs<std::string>(folder.get()),
              "/work/project/GlobalSettings.xml");
    EXPECT_TRUE(info.GetField("IsEdited").GetValueAs<bool>(folder.get()));
}

TEST_F(GlobalFolderMetasTest, GameVariableAndTriskFoldersHaveOnlyTheirBasesFields) {
    for (const TypeKey& key : {TwEmGameVariableFolder::StaticType(), TwEmGlobalTriskFolder::StaticType()}) {
        const ClassTypeInfo& info = GetClassTypeInfo(key);
        EXPECT_EQ(info.GetOwn().GetFieldCount(), 0u) << info.GetTypeName();
        EXPECT_TRUE(info.IsDerivedFrom(TwEmBaseFolder::StaticType())) << info.GetTypeName();
        EXPECT_EQ(info.GetFieldNames(true),
                  GetClassTypeInfo(TwEmBaseFolder::StaticType()).GetFieldNames(true))
            << info.GetTypeName();
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
