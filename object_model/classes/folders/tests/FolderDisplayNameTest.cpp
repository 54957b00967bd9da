// Fixed folders keep their object name when their display name changes (code finds them by name);
// the others rename the object. Classes that override a base's own display name read their own.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/project/TwEmTonweaveV2Root.h"
#include "object_model/classes/project/TwEmWorkUnitFile.h"

using namespace Vyrco::Pelago;

namespace {

struct DisplayNameRow {
    const char* label;
    TwEmBase* (*make)();
    bool ownDisplayName;
};

template <class T>
DisplayNameRow Row(const char* label, bool own) {
    return DisplayNameRow{label, []() -> TwEmBase* { return new T(); }, own};
}

class FolderDisplayNameTest : public ::testing::TestWithParam<DisplayNameRow> {};

TEST_P(FolderDisplayNameTest, SettingTheDisplayNameRenamesOnlyFoldersWithoutOwnName) {
    const DisplayNameRow& row = GetParam();
    TwEmBase root;
    root.SetName("Root");
    std::unique_ptr<TwEmBase> owned(row.make());
    TwEmBase* folder = owned.get();
    ASSERT_TRUE(Pelago2Object::AppendChildLink(&root, owned.release()));
    folder->SetName("Fixed");
    EXPECT_FALSE(folder->GetExpand());
    const std::string pathBefore = folder->GetPath();

    folder->SetDisplayName("Shown");
    EXPECT_EQ(folder->GetDisplayName(), "Shown");
    if (row.ownDisplayName) {
        EXPECT_EQ(folder->GetName(), "Fixed");
        EXPECT_EQ(folder->GetPath(), pathBefore);
    } else {
        EXPECT_EQ(folder->GetName(), "Shown");
        EXPECT_NE(folder->GetPath(), pathBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, FolderDisplayNameTest,
    ::testing::Values(
        Row<TwEmSelectorFolder>("Selector", true), Row<TwEmBusMapFolder>("BusMap", true),
        Row<TwEmBusMapRootFolder>("BusMapRoot", true), Row<TwEmGlobalTriskFolder>("GlobalTrisk", true),
        Row<TwEmReferenceTriskFolder>("ReferenceTrisk", true), Row<TwEmDspSettingFolder>("DspSetting", true),
        Row<TwEmGameVariableFolder>("GameVariable", true),
        Row<TwEmBeatSyncLabelFolder>("BeatSyncLabel", true),
        Row<TwEmVoiceLimitGroupFolder>("VoiceLimitGroup", true), Row<TwEmVoicePoolFolder>("VoicePool", true),
        Row<TwEmDuckoFolder>("Ducko", false), Row<TwEmSpeakerSettingFolder>("SpeakerSetting", false),
        Row<TwEmBasePresetFolder>("Preset", false), Row<TwEmTagFolder>("Tag", false)),
    [](const ::testing::TestParamInfo<DisplayNameRow>& info) { return std::string(info.param.label); });

TEST(FolderDisplayNameTest, SecondDisplayNameIsReadInsteadOfTheBaseOne) {
    TwEmBusMapRootFolder root;
    root.TwEmBusMapFolder::SetDisplayName("base part");
    root.SetDisplayName("root part");
    EXPECT_EQ(root.GetDisplayName(), "root part");
    EXPECT_EQ(root.TwEmBusMapFolder::GetDisplayName(), "base part");

    TwEmBusMapRootFolder copy;
    ASSERT_TRUE(copy.CopyValuesFrom(&root));
    EXPECT_EQ(copy.TwEmBusMapFolder::GetDisplayName(), "base part");
    EXPECT_EQ(copy.GetDisplayName(), "root part");

    TwEmBusMapFolder plain;
    EXPECT_FALSE(copy.CopyValuesFrom(&plain));
    TwEmGlobalTriskFolder global;
    TwEmReferenceTriskFolder reference;
    EXPECT_FALSE(reference.CopyValuesFrom(&global));
}

TEST(FolderDisplayNameTest, VoicePoolFolderDisplayNameIsEmptyAndIndependentOfItsName) {
    TwEmVoicePoolFolder folder;
    folder.SetName("VoicePoolFolder");
    EXPECT_EQ(folder.GetDisplayName(), "");
    folder.SetName("Renamed");
    EXPECT_EQ(folder.GetDisplayName(), "");
    TwEmVoiceLimitGroupFolder groups;
    EXPECT_FALSE(groups.CopyValuesFrom(&folder));
}

TEST(FolderDisplayNameTest, TagFolderStartsUneditedAndCollapsed) {
    TwEmTagFolder folder;
    EXPECT_FALSE(folder.GetIsEdited());
    EXPECT_FALSE(folder.GetExpand());
    EXPECT_EQ(folder.GetVersionInfo(), "");
    EXPECT_EQ(folder.GetFormatVersion(), "");
    folder.SetVersionInfo("1.0");
    folder.SetIsEdited(true);
    std::unique_ptr<Pelago2Object> clone(folder.CreateCopy());
    auto* copy = dynamic_cast<TwEmTagFolder*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetVersionInfo(), "1.0");
    EXPECT_TRUE(copy->GetIsEdited());
}

TEST(ProjectRootTest, DisplayNameLeavesTheRootNameAndStartsExpanded) {
    TwEmTonweaveV2Root root;
    root.SetName("VyrTonweaveV2Root");
    EXPECT_TRUE(root.GetExpand());
    root.SetDisplayName("VyrTonweaveV3Root");
    EXPECT_EQ(root.GetName(), "VyrTonweaveV2Root");
    EXPECT_EQ(root.GetDisplayName(), "VyrTonweaveV3Root");
    std::unique_ptr<Pelago2Object> clone(root.CreateCopy());
    EXPECT_EQ(static_cast<TwEmBase*>(clone.get())->GetDisplayName(), "VyrTonweaveV3Root");
}

TEST(WorkUnitFileTest, NewFileHasEmptyPathsAndVersionControlFollowsTheAbsolutePath) {
    TwEmWorkUnitFile file;
    EXPECT_EQ(file.GetWorkUnitPath(), "");
    EXPECT_EQ(file.GetWorkUnitAbsolutePath(), "");
    EXPECT_TRUE(file.GetExpand());
    file.SetWorkUnitPath("WorkUnits/A.wu");
    file.SetWorkUnitAbsolutePath("/data/proj/WorkUnits/A.wu");
    const ITwEmVersionControl& vcs = file;
    EXPECT_EQ(vcs.GetFileManagedByVersionControl(), "/data/proj/WorkUnits/A.wu");
    EXPECT_EQ(vcs.GetTypeKey(), TwEmWorkUnitFile::StaticType());
    TwEmWorkUnitFile copy;
    ASSERT_TRUE(copy.CopyValuesFrom(&file));
    EXPECT_EQ(copy.GetWorkUnitPath(), "WorkUnits/A.wu");
    EXPECT_EQ(copy.GetFileManagedByVersionControl(), "/data/proj/WorkUnits/A.wu");
}

}  // namespace
