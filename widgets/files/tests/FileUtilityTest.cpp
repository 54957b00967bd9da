#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include <QTextStream>

#include <filesystem>
#include <fstream>
#include <iterator>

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
        {"/data/Game", "../../Shared/Wav", "/Shared/Wav"},
    };
    for (const auto& [base, path, expected] : cases) {
        EXPECT_EQ(FileUtility::GetAbsolutePath(base, path), expected) << base << " + " << path;
    }
    EXPECT_TRUE(FileUtility::IsAbsolutePath("\\\\server\\share"));
    EXPECT_FALSE(FileUtility::IsAbsolutePath("Build"));
    EXPECT_FALSE(FileUtility::IsAbsolutePath(""));
}

TEST(FileUtilityTest, FileNameAndExtensionSplitAtTheLastPoint) {
    // path, file name, extension, file name without extension
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"/data/se/voice.wav", "voice.wav", "wav", "voice"},
        {"C:\\se\\voice.take2.wav", "voice.take2.wav", "wav", "voice.take2"},
        {"/data/a.b/voice", "voice", "", "voice"},
        {"/data/se/", "se", "", "se"},
        {"voice.", "voice.", "", "voice"},
        {"", "", "", ""},
    };
    for (const auto& [path, name, extension, stem] : cases) {
        EXPECT_EQ(FileUtility::GetFileName(path), name) << path;
        EXPECT_EQ(FileUtility::GetExtension(path), extension) << path;
        EXPECT_EQ(FileUtility::GetFileNameWithoutExtension(path), stem) << path;
    }
}

TEST(FileUtilityTest, CopyKeepsAnExistingDestinationWhenAsked) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("vyr-copy-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "from" / "sub");
    std::ofstream(root / "from" / "a.txt") << "new a";
    std::ofstream(root / "from" / "sub" / "b.txt") << "new b";
    fs::create_directories(root / "to");
    std::ofstream(root / "to" / "a.txt") << "old a";

    QString text;
    QTextStream log(&text);
    EXPECT_TRUE(FileUtility::Copy((root / "from").string(), (root / "to").string(), FileUtility::kCopyKeepExisting, &log));
    log.flush();
    const auto read = [](const fs::path& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(read(root / "to" / "a.txt"), "old a");
    EXPECT_EQ(read(root / "to" / "sub" / "b.txt"), "new b");
    EXPECT_TRUE(text.contains("File Copy Cancel : ")) << text.toStdString();
    EXPECT_TRUE(text.contains("CreateDirectory : ")) << text.toStdString();

    EXPECT_TRUE(FileUtility::Copy((root / "from" / "a.txt").string(), (root / "to" / "a.txt").string(),
                                  FileUtility::kCopyOverwrite, nullptr));
    EXPECT_EQ(read(root / "to" / "a.txt"), "new a");
    EXPECT_FALSE(FileUtility::Copy((root / "missing").string(), (root / "to" / "m").string(), FileUtility::kCopyOverwrite,
                                   nullptr));

    std::vector<std::string> folders;
    FileUtility::GetDirectories((root / "from").string(), true, folders);
    EXPECT_EQ(folders, (std::vector<std::string>{(root / "from" / "sub").string()}));
    EXPECT_EQ(FileUtility::GetFiles(QString::fromStdString((root / "from").string()), false),
              (std::vector<std::string>{(root / "from" / "a.txt").string()}));
    EXPECT_EQ(FileUtility::GetFiles(QString::fromStdString((root / "from").string()), true).size(), 2u);
    EXPECT_TRUE(FileUtility::Exists((root / "from").string()));
    EXPECT_FALSE(FileUtility::Exists(std::string()));
    fs::remove_all(root);
}

TEST(FileUtilityTest, NamesAndExtensions) {
    EXPECT_EQ(FileUtility::GetExtension("C:\\Work\\Game.tnwvproject"), "tnwvproject");
    EXPECT_EQ(FileUtility::GetExtension("/data/v1.2/Game"), "");
    EXPECT_EQ(FileUtility::GetFileNameWithoutExtension("/data/v1.2/a.b.wav"), "a.b");
    EXPECT_EQ(FileUtility::GetFileNameWithoutExtension("/data/Game"), "Game");
}

TEST(FileUtilityTest, UserNameFromUsernameElseTheLogin) {
    const char* saved = std::getenv("USERNAME");
    const std::string restore = saved != nullptr ? saved : "";
    setenv("USERNAME", "anna", 1);
    EXPECT_EQ(FileUtility::GetUserName(), "anna");
    unsetenv("USERNAME");
    EXPECT_FALSE(FileUtility::GetUserName().empty());
    if (saved != nullptr) {
        setenv("USERNAME", restore.c_str(), 1);
    }
    EXPECT_FALSE(FileUtility::GetMachineHostName().empty());
}

}  // namespace
