#include <gtest/gtest.h>

#include "object_model/classes/bookmarks/TwEmBookMark.h"

namespace {

TEST(TwEmBookMarkTest, NewFolderIsNotEditedAndHasEmptyVersions) {
    TwEmBookMarkFolder folder;
    EXPECT_FALSE(folder.GetIsEdited());
    EXPECT_TRUE(folder.GetVersionInfo().empty());
    EXPECT_TRUE(folder.GetOldVersionInfo().empty());
    EXPECT_TRUE(folder.GetVersionInfoV3().empty());
    EXPECT_TRUE(folder.GetFormatVersion().empty());
    EXPECT_STREQ(TwEmBookMarkFolder::StaticBaseName(), "Bookmarks");
}

TEST(TwEmBookMarkTest, CopiesPointAtTheSameObjectAndCarryVersions) {
    TwEmBase object;
    TwEmBookMark mark;
    EXPECT_EQ(mark.GetBookMarkObject(), nullptr);
    mark.SetBookMarkObject(&object);
    TwEmBookMark copy;
    ASSERT_TRUE(copy.CopyValuesFrom(&mark));
    EXPECT_EQ(copy.GetBookMarkObject(), &object);

    TwEmBookMarkFolder folder;
    folder.SetVersionInfo("2.1");
    folder.SetIsEdited(true);
    TwEmBookMarkFolder folderCopy;
    ASSERT_TRUE(folderCopy.CopyValuesFrom(&folder));
    EXPECT_EQ(folderCopy.GetVersionInfo(), "2.1");
    EXPECT_TRUE(folderCopy.GetIsEdited());
}

}  // namespace
