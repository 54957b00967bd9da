#include <gtest/gtest.h>

#include "object_framework/values/Pelago2Variant.h"
#include "object_model/classes/waveforms/TwEmWaveformFolder.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

// A class derived from the root folder (as the sub-folders are).
class SubFolder : public TwEmWaveformFolder {
public:
    const TypeKey& GetTypeKey() const override { return TypeKeyOf<SubFolder>(); }
};

TEST(TwEmWaveformFolderTest, Defaults) {
    TwEmWaveformFolder folder;
    EXPECT_TRUE(folder.GetExpand());
    EXPECT_EQ(static_cast<int>(folder.GetSortType()), 1);
    EXPECT_EQ(static_cast<int>(folder.GetOutputDeviceCategory()), 0);
    EXPECT_STREQ(TwEmWaveformFolder::StaticBaseName(), "MaterialRootFolder");
}

TEST(TwEmWaveformFolderTest, RootRefusesTheInheritedOutputPort) {
    TwEmWaveformFolder root;
    SubFolder sub;
    EXPECT_EQ(root.ValidateFieldValue("OutputPort", Pelago2Variant(0)), 1);
    EXPECT_EQ(sub.ValidateFieldValue("OutputPort", Pelago2Variant(0)), 0);
    EXPECT_EQ(root.ValidateFieldValue("OutputPort", Pelago2Variant(2)), 1);  // the base rule
    EXPECT_EQ(root.ValidateFieldValue("OutputPort", Pelago2Variant(1)), 0);
    EXPECT_EQ(root.ValidateFieldValue("SortType", Pelago2Variant(0)), 0);
}

TEST(TwEmWaveformFolderTest, VersionControlFileIsTheSourcePathAndCopiesKeepIt) {
    TwEmWaveformFolder folder;
    folder.SetSrcFileAbsolutePath("/data/Materials");
    EXPECT_EQ(folder.GetFileManagedByVersionControl(), "/data/Materials");
    folder.SetDisplayName("Materials");
    folder.SetVcsStatus(3);
    TwEmWaveformFolder copy;
    ASSERT_TRUE(copy.CopyValuesFrom(&folder));
    EXPECT_EQ(copy.GetFileManagedByVersionControl(), "/data/Materials");
    EXPECT_EQ(copy.GetDisplayName(), "Materials");
    EXPECT_EQ(copy.GetVcsStatus(), 3);
    EXPECT_EQ(copy.GetName(), "");
}

}  // namespace
