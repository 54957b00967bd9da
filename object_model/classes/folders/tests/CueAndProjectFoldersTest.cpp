// Bus maps passed down through cue folders, the disk and version-control paths of work-unit
// sub-folders, their deletability while work units lie below, and the material-info tool-path root.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/folders/CueFolders.h"
#include "object_model/classes/folders/MaterialFolders.h"
#include "object_model/classes/project/TwEmMaterialInfoFile.h"
#include "object_model/classes/project/TwEmWorkUnit.h"
#include "object_model/classes/project/TwEmWorkUnitSubFolder.h"

using namespace Vyrco::Pelago;

namespace {

template <class T>
T* AddChild(Pelago2Object* parent, const char* name) {
    auto* child = new T();
    child->SetName(name);
    EXPECT_TRUE(Pelago2Object::AppendChildLink(parent, child));
    return child;
}

TEST(CueFolderBusMapTest, FoldersInheritTheNearestAncestorBusMapButSheetFoldersStartTheChain) {
    TwEmBusMap outer;
    TwEmBusMap inner;
    TwEmCueSheetFolder sheets;
    sheets.SetBusMap(&outer);
    auto* sub = AddChild<TwEmCueSheetSubFolder>(&sheets, "Sub");
    auto* cueFolder = AddChild<TwEmCueFolder>(sub, "Cues");
    auto* privateFolder = AddChild<TwEmCueFolderPrivate>(cueFolder, "Private");

    EXPECT_EQ(sheets.GetInheritedBusMap(), nullptr);
    EXPECT_EQ(sub->GetInheritedBusMap(), &outer);
    EXPECT_EQ(privateFolder->GetInheritedBusMap(), &outer);
    sub->SetBusMap(&inner);
    EXPECT_EQ(cueFolder->GetInheritedBusMap(), &inner);
    // A folder's own bus map is not what it inherits.
    privateFolder->SetBusMap(&outer);
    EXPECT_EQ(privateFolder->GetInheritedBusMap(), &inner);

    TwEmCueSheetFolder top;
    auto* nested = AddChild<TwEmCueSheetFolder>(&sheets, "Nested");
    EXPECT_EQ(nested->GetInheritedBusMap(), nullptr);
    EXPECT_EQ(top.GetInheritedBusMap(), nullptr);
}

TEST(CueFolderTest, DefaultsDisplayNamesAndRefusedCopies) {
    TwEmCueFolder folder;
    EXPECT_EQ(folder.GetObjectColor().GetA(), 0);
    EXPECT_EQ(folder.GetObjectColor().GetR(), 0);
    EXPECT_TRUE(folder.GetCanEditColor());
    EXPECT_EQ(folder.GetBusMap(), nullptr);
    TwEmCueFolderPrivate privateFolder;
    EXPECT_FALSE(folder.CopyValuesFrom(&privateFolder));
    EXPECT_FALSE(privateFolder.CopyValuesFrom(&folder));

    TwEmCueSheetFolder sheets;
    sheets.SetName("CueSheets");
    EXPECT_TRUE(sheets.GetExpand());
    sheets.SetDisplayName("Cue Sheets");
    EXPECT_EQ(sheets.GetName(), "CueSheets");
    TwEmCueSheetSubFolder sub;
    EXPECT_FALSE(sub.GetExpand());
    sub.SetDisplayName("Renamed");
    EXPECT_EQ(sub.GetName(), "Renamed");
    EXPECT_FALSE(sheets.CopyValuesFrom(&sub));

    TwEmBlockDestFolder dest;
    EXPECT_EQ(dest.GetBlockDestType(), TwEmBlockDestFolder::BlockDestType::Sequential);
}

TEST(WorkUnitSubFolderTest, PathsFollowTheEnclosingWorkUnitFolders) {
    TwEmWorkUnitFolder workUnits;
    workUnits.SetName("WorkUnits");
    auto* a = AddChild<TwEmWorkUnitSubFolder>(&workUnits, "A");
    auto* b = AddChild<TwEmWorkUnitSubFolder>(a, "B");
    EXPECT_EQ(b->GetFileManagedByVersionControl(), workUnits.GetFileManagedByVersionControl() + "/A/B");
    EXPECT_EQ(b->GetFolderAbsolutePath(), workUnits.GetFolderAbsolutePath() + "/A/B");
    b->SetDisplayName("C");
    EXPECT_EQ(b->GetName(), "C");
    EXPECT_EQ(b->GetFileManagedByVersionControl(), workUnits.GetFileManagedByVersionControl() + "/A/C");
    EXPECT_FALSE(b->GetToolPathRoot());
    EXPECT_TRUE(b->GetExpand());

    TwEmWorkUnitSubFolder alone;
    alone.SetName("Alone");
    EXPECT_EQ(alone.GetFolderAbsolutePath(), "Alone");
    EXPECT_EQ(alone.GetFileManagedByVersionControl(), "Alone");
    EXPECT_FALSE(alone.CopyValuesFrom(&workUnits));
    EXPECT_FALSE(workUnits.CopyValuesFrom(&alone));
}

TEST(WorkUnitSubFolderTest, DeletableAndRenamableOnlyWithoutWorkUnitsBelow) {
    TwEmWorkUnitSubFolder folder;
    EXPECT_TRUE(folder.CanDelete());
    EXPECT_TRUE(folder.CanRename());
    auto* info = AddChild<TwEmMaterialInfoFile>(&folder, "Info");
    AddChild<TwEmWorkUnit>(info, "Hidden");
    EXPECT_TRUE(folder.CanDelete());
    auto* deep = AddChild<TwEmWorkUnitSubFolder>(&folder, "Deep");
    AddChild<TwEmWorkUnit>(deep, "Unit");
    EXPECT_FALSE(folder.CanDelete());
    EXPECT_FALSE(folder.CanRename());
    EXPECT_FALSE(folder.CanMove());
    EXPECT_FALSE(folder.CanCopy());
}

TEST(MaterialFoldersTest, ToolPathsBelowTheMaterialInfoFolderStartThere) {
    TwEmBase root;
    root.SetName("Root");
    auto* folder = AddChild<TwEmMaterialInfoFolder>(&root, "MaterialInfoFolder");
    auto* child = AddChild<TwEmBase>(folder, "Item");
    EXPECT_EQ(child->GetToolObjectPath(), "/MaterialInfoFolder/Item");
    folder->SetDisplayName("Shown");
    EXPECT_EQ(folder->GetName(), "MaterialInfoFolder");
    EXPECT_TRUE(folder->GetExpand());

    TwEmSoundInstrumentFolder instruments;
    instruments.SetName("Instruments");
    instruments.SetDisplayName("Sound Instruments");
    EXPECT_EQ(instruments.GetName(), "Instruments");
    EXPECT_FALSE(instruments.GetExpand());

    TwEmMaterial material;
    material.SetTomCreated(true);
    material.SetResamplingRate(32000);
    TwEmMaterial copy;
    ASSERT_TRUE(copy.CopyValuesFrom(&material));
    EXPECT_TRUE(copy.GetTomCreated());
    EXPECT_EQ(copy.GetResamplingRate(), 32000u);
}

}  // namespace
