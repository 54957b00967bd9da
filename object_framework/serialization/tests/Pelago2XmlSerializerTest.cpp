#include "object_framework/serialization/Pelago2XmlSerializer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "object_framework/objects/Pelago2Manager.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/serialization/Pelago2XmlDeSerializer.h"
#include "object_framework/serialization/tests/SerializationTestClasses.h"
#include "object_framework/testing/Pelago2XmlReference.h"

using namespace Vyrco::Pelago;

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

template <class T>
T* Add(Pelago2Object* parent, const std::string& name) {
    T* child = new T;
    child->SetName(name);
    Pelago2Object::AppendChildLink(parent, child);
    return child;
}

class Pelago2XmlSerializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureSerializationTestClasses();
        dir_ = std::filesystem::temp_directory_path() /
               ("xmlser_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Write(Pelago2Object* object, std::vector<std::string>* errors = nullptr) {
        auto* writer = new Pelago2XmlSerializer(nullptr);
        if (errors != nullptr) {
            writer->SetErrorHandler(
                [errors](const Pelago2ErrorType& kind, const std::string& message, bool&) {
                    EXPECT_EQ(kind, Pelago2ErrorType::Error);
                    errors->push_back(message);
                });
        }
        std::string text;
        result_ = writer->WriteToString(text, object);
        writer->Release();
        return text;
    }

    std::filesystem::path dir_;
    bool result_ = false;
};

TEST_F(Pelago2XmlSerializerTest, WritesTheExactFileLayout) {
    std::unique_ptr<Pelago2Object> root(new SampleObject);
    root->SetName("Root");
    auto* child = Add<OtherObject>(root.get(), "Child");
    child->SetAlpha(3);
    Add<Pelago2Object>(root.get(), "");
    std::string text = Write(root.get());
    ASSERT_TRUE(result_);
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!-- Pelago XML File Format -->\n"
        "<PelagoTrees ObjectTypeExpression=\"Full\" BinaryEncodingType=\"Base64\" FileVersion=\"3\" "
        "FileRevision=\"0\">\n"
        "  <PelagoTree PelagoName=\"(no name)\">\n"
        "    <Pelago PelagoName=\"Root\" Big=\"0\" Count=\"0\" Flag=\"False\" Floats=\"\" Gains=\"\" "
        "Id=\"00000000-0000-0000-0000-000000000000\" Ints=\"\" LongValue=\"0\" Mode=\"Off\" Precise=\"0\" "
        "Ratio=\"0\" Small=\"0\" Stamp=\"\" Steps=\"\" Strings=\"\" Switches=\"\" Tint=\"Black\" UBig=\"0\" "
        "UIntValue=\"0\" ULongValue=\"0\" UShortValue=\"0\" "
        "PelagoType=\"Vyrco.Test.Serialization.SampleObject\">\n"
        "      <Pelago PelagoName=\"Child\" Alpha=\"3\" Gamma=\"0\" "
        "PelagoType=\"Vyrco.Test.Serialization.OtherObject\"/>\n"
        "      <Pelago PelagoName=\"\" PelagoType=\"Pelago2Object\"/>\n"
        "    </Pelago>\n"
        "  </PelagoTree>\n"
        "</PelagoTrees>\n"
        "<!-- Copyright (C) Vyrco. All rights reserved. -->\n"
        "<!-- end of document -->\n";
    EXPECT_EQ(text, expected);
}

TEST_F(Pelago2XmlSerializerTest, UnknownAttributesMergeIntoTheByteOrder) {
    OtherObject object;
    object.SetUnknownAttributes({{"Beta", "b"}, {"alpha", "lower"}, {"Beta", "second"}, {"Gamma", "lost"}});
    std::string text = Write(&object);
    EXPECT_NE(text.find("<Pelago PelagoName=\"\" Alpha=\"0\" Beta=\"b\" Gamma=\"0\" alpha=\"lower\" "
                        "PelagoType=\"Vyrco.Test.Serialization.OtherObject\"/>"),
              std::string::npos)
        << text;
}

TEST_F(Pelago2XmlSerializerTest, WhichFieldsAreWritten) {
    SampleObject object;
    object.SetScratch(9);  // not persistent
    object.SetText("");    // empty string without omit flag: left out
    object.SetPreset("");  // omit-if-default but differs from "preset": written empty
    object.SetLevel(5);    // equals the default: left out
    std::string text = Write(&object);
    EXPECT_EQ(text.find("Scratch="), std::string::npos);
    EXPECT_EQ(text.find("Derived="), std::string::npos);
    EXPECT_EQ(text.find("Text="), std::string::npos);
    EXPECT_EQ(text.find("Level="), std::string::npos);
    EXPECT_NE(text.find("Preset=\"\""), std::string::npos);
    object.SetLevel(6);
    object.SetPreset("preset");
    text = Write(&object);
    EXPECT_NE(text.find("Level=\"6\""), std::string::npos);
    EXPECT_EQ(text.find("Preset="), std::string::npos);
}

TEST_F(Pelago2XmlSerializerTest, ReferencesAreWrittenAsPaths) {
    std::unique_ptr<Pelago2Object> top(new Pelago2Object);
    top->SetName("/");
    auto* folder = Add<Pelago2Object>(top.get(), "Folder");
    auto* item = Add<SampleObject>(folder, "Item");
    auto* user = Add<SampleObject>(top.get(), "User");
    user->SetTarget(item);
    EXPECT_EQ(item->GetPath(), "//Folder/Item");
    std::string text = Write(user);
    EXPECT_NE(text.find("Target=\"/Folder/Item\""), std::string::npos) << text;
    user->SetTarget(nullptr);
    text = Write(user);
    EXPECT_EQ(text.find("Target="), std::string::npos);
}

TEST_F(Pelago2XmlSerializerTest, SpecialCharactersAreEscaped) {
    SampleObject object;
    object.SetText("say \"hi\"\n\t<&>");
    std::string text = Write(&object);
    EXPECT_NE(text.find("Text=\"say &quot;hi&quot;&#10;&#9;&lt;&amp;&gt;\""), std::string::npos) << text;
}

TEST_F(Pelago2XmlSerializerTest, ProgressIsReportedPerDescendant) {
    std::unique_ptr<Pelago2Object> root(new Pelago2Object);
    auto* a = Add<Pelago2Object>(root.get(), "A");
    Add<Pelago2Object>(a, "A1");
    Add<Pelago2Object>(root.get(), "B");
    std::vector<std::pair<int, int>> calls;
    auto* writer = new Pelago2XmlSerializer(nullptr);
    writer->SetProgressCallback(
        [&calls](const int& current, const int& total, bool&) { calls.emplace_back(current, total); });
    std::string text;
    EXPECT_TRUE(writer->WriteToString(text, root.get()));
    writer->Release();
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{2, 4}, {3, 4}, {4, 4}}));
}

TEST_F(Pelago2XmlSerializerTest, AbortOrInvalidTextLeavesTheOldFile) {
    const auto path = dir_ / "project.xml";
    std::ofstream(path) << "old content";
    std::unique_ptr<Pelago2Object> root(new Pelago2Object);
    Add<Pelago2Object>(root.get(), "A");

    auto* writer = new Pelago2XmlSerializer(nullptr);
    writer->SetProgressCallback([](const int&, const int&, bool& abort) { abort = true; });
    EXPECT_FALSE(writer->WriteDocument(path.string(), root.get()));
    writer->Release();
    EXPECT_EQ(ReadFile(path), "old content");

    SampleObject bad;
    bad.SetText(std::string("broken \xC3( text"));
    std::vector<std::string> errors;
    writer = new Pelago2XmlSerializer(nullptr);
    writer->SetErrorHandler(
        [&errors](const Pelago2ErrorType&, const std::string& m, bool&) { errors.push_back(m); });
    EXPECT_FALSE(writer->WriteDocument(path.string(), &bad));
    bad.SetText("");
    bad.SetUnknownAttributes({{"Ctl", std::string("a\x01z")}});
    EXPECT_FALSE(writer->WriteDocument(path.string(), &bad));
    writer->Release();
    EXPECT_EQ(ReadFile(path), "old content");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("key:Text"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("key:Ctl"), std::string::npos) << errors[1];

    // Nothing but the file itself is left behind.
    size_t entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir_))
        entries += e.path() == path ? 1 : 100;
    EXPECT_EQ(entries, 1u);
}

TEST_F(Pelago2XmlSerializerTest, SaveReplacesTheFileAndKeepsItsMode) {
    const auto path = dir_ / "project.xml";
    std::ofstream(path) << "old content";
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    Pelago2Object object;
    object.SetName("Saved");
    auto* writer = new Pelago2XmlSerializer(nullptr);
    EXPECT_TRUE(writer->WriteDocument(path.string(), &object));
    std::string expected;
    EXPECT_TRUE(writer->WriteToString(expected, &object));
    EXPECT_FALSE(writer->WriteDocument((dir_ / "missing" / "x.xml").string(), &object));
    writer->Release();
    EXPECT_EQ(ReadFile(path), expected);
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::owner_write |
                                                               std::filesystem::perms::group_read);
}

// A chain of `levels` objects, the first one the written object.
std::unique_ptr<Pelago2Object> Chain(int levels) {
    std::unique_ptr<Pelago2Object> top(new Pelago2Object);
    top->SetName("n");
    Pelago2Object* last = top.get();
    for (int i = 1; i < levels; ++i)
        last = Add<Pelago2Object>(last, "n");
    return top;
}

// The writer must not save what the reader refuses: a file that never loads
// again is lost work. Around the reader's limit, both answer alike.
TEST_F(Pelago2XmlSerializerTest, TreesTheReaderRefusesAreNotWritten) {
    for (const int levels : {4095, 4096, 5000}) {
        std::unique_ptr<Pelago2Object> top = Chain(levels);
        std::vector<std::string> errors;
        const std::string text = Write(top.get(), &errors);
        const bool written = result_;

        Pelago2Manager manager;
        Pelago2XmlDeSerializer reader(&manager);
        std::vector<std::string> readErrors;
        reader.SetErrorHandler(
            [&readErrors](const Pelago2ErrorType&, const std::string& m, bool&) { readErrors.push_back(m); });
        Pelago2Object* back = written ? reader.LoadFromMemory(text) : nullptr;
        if (back != nullptr)
            back->DeleteWithChildren();
        if (levels == 4095) {
            EXPECT_TRUE(written);
            EXPECT_NE(back, nullptr);
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
        } else {
            EXPECT_FALSE(written) << levels;
            EXPECT_TRUE(text.empty()) << levels;
            EXPECT_EQ(errors, std::vector<std::string>{
                                  "Pelago2XmlSerializer::WriteDocument: The XML tree is nested too deeply."})
                << levels;
        }
        const auto path = dir_ / "deep.xml";
        std::ofstream(path) << "old content";
        auto* writer = new Pelago2XmlSerializer(nullptr);
        writer->SetErrorHandler([](const Pelago2ErrorType&, const std::string&, bool&) {});
        EXPECT_EQ(writer->WriteDocument(path.string(), top.get()), levels == 4095) << levels;
        writer->Release();
        if (levels != 4095) {
            EXPECT_TRUE(ReadFile(path) == "old content") << levels;
        }
    }
}

// Runs `body` in a child process as the unprivileged user "nobody" (when the
// test runs as root: root may write any file, so the check could not show),
// and returns the child's exit status; -1 when the user cannot be taken.
int RunUnprivileged(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0 && (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0))
            ::_exit(100);
        ::_exit(body());
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status) == 100 ? -1 : WEXITSTATUS(status);
}

// A locked (read-only) project file must not be replaced behind the user's
// back just because its folder is writable: an in-place write would fail.
TEST_F(Pelago2XmlSerializerTest, ReadOnlyFileIsNotReplaced) {
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(dir_.c_str(), 65534, 65534), 0);
    }
    ::chmod(dir_.c_str(), 0777);
    const auto path = dir_ / "locked.xml";
    std::ofstream(path) << "old content";
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);

    const int status = RunUnprivileged([&path]() {
        Pelago2Object object;
        object.SetName("Saved");
        std::vector<std::string> errors;
        auto* writer = new Pelago2XmlSerializer(nullptr);
        writer->SetErrorHandler(
            [&errors](const Pelago2ErrorType&, const std::string& m, bool&) { errors.push_back(m); });
        const bool saved = writer->WriteDocument(path.string(), &object);
        writer->Release();
        const std::string expected =
            "Pelago2XmlSerializer::WriteDocument: The file is read-only. path: " + path.string();
        if (saved)
            return 1;
        if (errors != std::vector<std::string>{expected})
            return 2;
        return 0;
    });
    if (status == -1)
        GTEST_SKIP() << "cannot run the save as an unprivileged user here";
    EXPECT_EQ(status, 0) << "1: the save succeeded, 2: it was not reported as expected";
    EXPECT_TRUE(ReadFile(path) == "old content");
    size_t entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir_))
        entries += e.path() == path ? 1 : 100;
    EXPECT_EQ(entries, 1u);
}

// Replacing a file keeps its owner and group where the process may set them.
TEST_F(Pelago2XmlSerializerTest, ReplacedFileKeepsItsOwnerAndGroup) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only a privileged process can keep another user's ownership";
    const auto path = dir_ / "shared.xml";
    std::ofstream(path) << "old content";
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    Pelago2Object object;
    object.SetName("Saved");
    auto* writer = new Pelago2XmlSerializer(nullptr);
    EXPECT_TRUE(writer->WriteDocument(path.string(), &object));
    writer->Release();
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_NE(ReadFile(path), "old content");
}

// A process that no longer runs.
pid_t DeadProcessId() {
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return pid;
}

// Temporary files left by a save that was killed are removed by the next save
// of the same target; anything else beside it is left alone.
TEST_F(Pelago2XmlSerializerTest, StaleTemporaryFilesOfTheTargetAreRemoved) {
    const std::string dead = std::to_string(DeadProcessId());
    const std::string self = std::to_string(::getpid());
    struct Case {
        std::string name;
        bool removed;
        bool old;  // last written two hours ago
    };
    const std::vector<Case> cases = {
        {"project.xml_tmp" + dead + "-a1B2c3", true, false},    // its saver is gone
        {"project.xml_tmpQ1w2E3", true, true},                  // older form, long abandoned
        {"project.xml_tmpQ1w2E4", false, false},                // older form, may still be written
        {"project.xml_tmp1-a1B2c3", false, false},              // its saver still runs
        {"project.xml_tmp" + self + "-a1B2c3", false, false},   // this process's own
        {"other.xml_tmp" + dead + "-a1B2c3", false, false},     // another target's
        {"project.xml_tmp" + dead + "-a1B2c3x", false, true},   // not the pattern
        {"project.xml_tmp" + dead + "-a1B2_3", false, true},    // not the pattern
        {"project.xml_tmpQ1w2E", false, true},                  // not the pattern
        {"project.xml.bak", false, true},
    };
    std::filesystem::create_directories(dir_ / "sub");
    std::ofstream(dir_ / "sub" / ("project.xml_tmp" + dead + "-a1B2c3")) << "elsewhere";
    for (const Case& c : cases) {
        std::ofstream(dir_ / c.name) << "leftover";
        if (c.old) {
            std::filesystem::last_write_time(dir_ / c.name,
                                             std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
        }
    }
    Pelago2Object object;
    object.SetName("Saved");
    auto* writer = new Pelago2XmlSerializer(nullptr);
    EXPECT_TRUE(writer->WriteDocument((dir_ / "project.xml").string(), &object));
    writer->Release();
    for (const Case& c : cases)
        EXPECT_EQ(std::filesystem::exists(dir_ / c.name), !c.removed) << c.name;
    EXPECT_TRUE(std::filesystem::exists(dir_ / "sub" / ("project.xml_tmp" + dead + "-a1B2c3")));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "project.xml"));
}

// The writer formats the file itself; its bytes must be exactly libxml2's
// for the same document: escapes, non-ASCII text, empty elements, the
// indentation cap of deep trees, unknown attributes.
TEST_F(Pelago2XmlSerializerTest, TextIsExactlyWhatLibxml2FormatsForTheSameDocument) {
    const std::vector<std::string> texts = {
        "",
        "plain",
        "quote \" apostrophe ' amp & lt < gt >",
        "tab\tnew\nline\rreturn",
        "\xC3\xA9t\xC3\xA9 \xE9\x9F\xB3 \xF0\x9F\x8E\xB5 \xEF\xBF\xBD",
        "&amp; already escaped &#10;",
        "]]> --> <!-- <?pi?>",
        "  leading and trailing  ",
    };
    std::unique_ptr<Pelago2Object> root(new SampleObject);
    root->SetName("Root & <Co>");
    Pelago2Object* parent = root.get();
    int i = 0;
    for (const std::string& text : texts) {
        auto* object = Add<SampleObject>(parent, text.empty() ? "" : "n" + std::to_string(i));
        object->SetText(text);
        object->SetStrings({text, "b"});
        object->SetRatio(0.1f * static_cast<float>(i));
        object->SetPrecise(1.0 / (i + 3));
        object->SetGains({Pelago2FieldValue<float>(text.empty() ? "G" : text, 0.5f)});
        object->SetUnknownAttributes({{"Zeta", text}, {"Alpha", "a\"b"}});
        Add<OtherObject>(object, "kid")->SetGamma(-i);
        parent = i % 2 == 0 ? object : parent;
        ++i;
    }
    // Deeper than libxml2 indents (30 levels), with siblings on the way back.
    Pelago2Object* deep = root.get();
    for (int level = 0; level < 40; ++level) {
        deep = Add<Pelago2Object>(deep, "d" + std::to_string(level));
        if (level % 7 == 0)
            Add<OtherObject>(deep, "leaf");
    }
    const std::string expected = Pelago2XmlTextThroughDocument(root.get());
    ASSERT_FALSE(expected.empty());
    const std::string text = Write(root.get());
    ASSERT_TRUE(result_);
    EXPECT_TRUE(text == expected);
    for (size_t at = 0; at < std::min(text.size(), expected.size()); ++at) {
        if (text[at] != expected[at]) {
            ADD_FAILURE() << "first difference at byte " << at << ": ..." << text.substr(at > 40 ? at - 40 : 0, 80)
                          << "... instead of ..." << expected.substr(at > 40 ? at - 40 : 0, 80) << "...";
            break;
        }
    }

    // The file holds the same bytes.
    const auto path = dir_ / "exact.xml";
    auto* writer = new Pelago2XmlSerializer(nullptr);
    EXPECT_TRUE(writer->WriteDocument(path.string(), root.get()));
    writer->Release();
    EXPECT_TRUE(ReadFile(path) == expected);
}

}  // namespace
