#include <gtest/gtest.h>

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

}  // namespace
