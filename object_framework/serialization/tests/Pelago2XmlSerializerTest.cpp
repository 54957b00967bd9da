#include "object_framework/serialization/Pelago2XmlSerializer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/serialization/tests/SerializationTestClasses.h"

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

}  // namespace
