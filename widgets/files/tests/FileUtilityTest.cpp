#include <gtest/gtest.h>

#include <tuple>

#include "widgets/files/FileUtility.h"

namespace {

TEST(FileUtilityTest, DirectoryNameOfPaths) {
    const std::pair<const char*, const char*> cases[] = {
        {"/data/Game/WorkUnits/WU_A/WU_A.tnwvwu", "/data/Game/WorkUnits/WU_A"},
        {"C:\\Game\\WU\\a.xml", "C:/Game/WU"},
        {"/data/Game/", "/data"},
        {"/a.xml", "/"},
        {"a.xml", ""},
        {"", ""},
    };
    for (const auto& [path, folder] : cases) {
        EXPECT_EQ(FileUtility::GetDirectoryName(path), folder) << path;
    }
}

TEST(FileUtilityTest, AbsolutePathAgainstABaseFolder) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"C:/Work/Game", "../Build", "C:/Work/Build"},
        {"C:/Work/Game", "../../Build", "C:/Build"},
        {"/data/Game", "./Out/qsk", "/data/Game/Out/qsk"},
        {"/data/Game", "Out", "/data/Game/Out"},
        {"/data/Game", "D:/Build", "D:/Build"},
        {"/data/Game", "/srv/build", "/srv/build"},
        {"/data/Game", "..\\Build", "/data/Build"},
    };
    for (const auto& [base, path, expected] : cases) {
        EXPECT_EQ(FileUtility::GetAbsolutePath(base, path), expected) << base << " + " << path;
    }
    EXPECT_TRUE(FileUtility::IsAbsolutePath("\\\\server\\share"));
    EXPECT_FALSE(FileUtility::IsAbsolutePath("Build"));
    EXPECT_FALSE(FileUtility::IsAbsolutePath(""));
}

}  // namespace
