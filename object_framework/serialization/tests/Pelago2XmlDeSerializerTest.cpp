#include "object_framework/serialization/Pelago2XmlDeSerializer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "object_framework/objects/Pelago2Manager.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/serialization/Pelago2XmlSerializer.h"
#include "object_framework/serialization/tests/SerializationTestClasses.h"

using namespace Vyrco;
using namespace Vyrco::Graphics;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace {

struct TreeDeleter {
    void operator()(Pelago2Object* object) const {
        if (object != nullptr)
            object->DeleteWithChildren();
    }
};
using Tree = std::unique_ptr<Pelago2Object, TreeDeleter>;

std::string Document(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PelagoTrees>\n  <PelagoTree PelagoName=\"(no "
           "name)\">\n" +
           body + "\n  </PelagoTree>\n</PelagoTrees>\n";
}

std::string Element(const std::string& type, const std::string& name, const std::string& attributes = "",
                    const std::string& children = "") {
    std::string text = "<Pelago PelagoName=\"" + name + "\" " + attributes + " PelagoType=\"" + type + "\"";
    return children.empty() ? text + "/>" : text + ">" + children + "</Pelago>";
}

const std::string kSample = SampleObject::kTypeName;
const std::string kOther = OtherObject::kTypeName;

class Pelago2XmlDeSerializerTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureSerializationTestClasses();
        manager_ = std::make_unique<Pelago2Manager>();
        reader_ = std::make_unique<Pelago2XmlDeSerializer>(manager_.get());
        reader_->SetErrorHandler(
            [this](const Pelago2ErrorType& kind, const std::string& message, bool& abort) {
                EXPECT_EQ(kind, Pelago2ErrorType::Error);
                errors_.push_back(message);
                if (abortOnError_)
                    abort = true;
            });
    }

    Tree Load(const std::string& text) { return Tree(reader_->LoadFromMemory(text)); }

    // The object that a file of one tree holds: Root / (no name) / object.
    static Pelago2Object* Top(const Tree& root) {
        return root && root->GetFirstChild() ? root->GetFirstChild()->GetFirstChild() : nullptr;
    }

    std::unique_ptr<Pelago2Manager> manager_;
    std::unique_ptr<Pelago2XmlDeSerializer> reader_;
    std::vector<std::string> errors_;
    bool abortOnError_ = false;
};

TEST_F(Pelago2XmlDeSerializerTest, BuildsRootTreeAndObjectWithFields) {
    Tree root = Load(Document(Element(kSample, "Cue", "Count=\"7\" Text=\"a&quot;b\" Mode=\"Fast\"")));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetName(), "Root");
    EXPECT_STREQ(root->GetTypeName(), "Pelago2Object");
    Pelago2Object* tree = root->GetFirstChild();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetName(), "(no name)");
    EXPECT_STREQ(tree->GetTypeName(), "Pelago2Object");
    auto* cue = dynamic_cast<SampleObject*>(tree->GetFirstChild());
    ASSERT_NE(cue, nullptr);
    EXPECT_EQ(cue->GetName(), "Cue");
    EXPECT_EQ(cue->GetCount(), 7);
    EXPECT_EQ(cue->GetText(), "a\"b");
    EXPECT_EQ(cue->GetMode(), SampleMode::Fast);
    EXPECT_EQ(cue->GetLevel(), 5);  // not in the file: the constructor's value
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(reader_->GetErrorCount(), 0);
    EXPECT_TRUE(manager_->IsUndoActive());
}

TEST_F(Pelago2XmlDeSerializerTest, UnknownTypeDropsItsSubtreeAndIsReported) {
    const std::string body = Element(kSample, "Top", "",
                                     Element("Vyrco.Gone", "Old", "", Element(kSample, "Below")) +
                                         Element(kOther, "Sibling", "Alpha=\"2\""));
    Tree root = Load(Document(body));
    ASSERT_TRUE(root);
    Pelago2Object* top = Top(root);
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->GetChildCount(false), 1u);
    EXPECT_EQ(top->GetFirstChild()->GetName(), "Sibling");
    EXPECT_EQ(errors_, std::vector<std::string>{
                           "Deserialize::ReadXmlNode : Failed to generate the object.Vyrco.Gone"});
    EXPECT_EQ(reader_->GetErrorCount(), 1);

    errors_.clear();
    reader_->SetSkippedTypeNames({"Vyrco.Gone"});
    root = Load(Document(body));
    ASSERT_TRUE(root);
    EXPECT_EQ(Top(root)->GetChildCount(false), 1u);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(Pelago2XmlDeSerializerTest, AbortOnTheFirstErrorReturnsNullAndResumesUndo) {
    abortOnError_ = true;
    Tree root =
        Load(Document(Element(kSample, "Top", "Target=\"/Root/X\"",
                              Element(kSample, "Kid", "Target=\"/Root/Y\"") + Element("Vyrco.Gone", "x"))));
    EXPECT_FALSE(root);
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_TRUE(manager_->IsUndoActive());
    // The sanitizer checks that objects and placeholders were all freed.
}

TEST_F(Pelago2XmlDeSerializerTest, ProgressAbortReturnsNull) {
    int calls = 0;
    reader_->SetProgressCallback([&calls](const int& current, const int&, bool& abort) {
        ++calls;
        abort = current == 3;
    });
    Tree root =
        Load(Document(Element(kSample, "A", "Target=\"/X\"", Element(kSample, "B") + Element(kSample, "C"))));
    EXPECT_FALSE(root);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(errors_.empty());
    EXPECT_TRUE(manager_->IsUndoActive());
}

TEST_F(Pelago2XmlDeSerializerTest, UnknownAttributesAreKeptAndFieldRenamesApplyToTheExactClass) {
    Pelago2XmlDeSerializer::FieldRenames renames;
    renames[TypeKeyOf<OtherObject>()]["OldAlpha"] = "Alpha";
    reader_->SetFieldRenames(std::move(renames));
    reader_->SetIgnoredAttributes({{kOther, {"Noise"}}});
    Tree root = Load(Document(Element(kSample, "Top", "OldAlpha=\"1\" Removed=\"keep me\"",
                                      Element(kOther, "O", "OldAlpha=\"4\" Noise=\"x\" Zeta=\"z\""))));
    ASSERT_TRUE(root);
    Pelago2Object* top = Top(root);
    EXPECT_EQ(top->GetUnknownAttributes(),
              (Pelago2Object::UnknownAttributes{{"OldAlpha", "1"}, {"Removed", "keep me"}}));
    auto* other = dynamic_cast<OtherObject*>(top->GetFirstChild());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetAlpha(), 4);
    EXPECT_EQ(other->GetUnknownAttributes(), (Pelago2Object::UnknownAttributes{{"Zeta", "z"}}));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(Pelago2XmlDeSerializerTest, ClassUnknownToTheRegistryKeepsItsAttributes) {
    Tree root = Load(Document(Element(UnregisteredObject::kTypeName, "U", "Count=\"1\"")));
    ASSERT_TRUE(root);
    EXPECT_EQ(Top(root)->GetUnknownAttributes(), (Pelago2Object::UnknownAttributes{{"Count", "1"}}));
    EXPECT_EQ(errors_, std::vector<std::string>{"EXCEPTION: unknown type~!!!! GetClassTypeInfo"});
    // Written back, the kept attributes are not lost.
    auto* writer = new Pelago2XmlSerializer(nullptr);
    std::vector<std::string> writeErrors;
    writer->SetErrorHandler(
        [&writeErrors](const Pelago2ErrorType&, const std::string& m, bool&) { writeErrors.push_back(m); });
    std::string text;
    EXPECT_TRUE(writer->WriteToString(text, Top(root)));
    writer->Release();
    EXPECT_NE(text.find("<Pelago PelagoName=\"U\" Count=\"1\" "
                        "PelagoType=\"Vyrco.Test.Serialization.UnregisteredObject\"/>"),
              std::string::npos)
        << text;
    EXPECT_EQ(writeErrors,
              std::vector<std::string>{
                  "EXCEPTION:VyrNodeXmlDeserializer::SetProperty unknown type~!!!! GetClassTypeInfo"});
}

TEST_F(Pelago2XmlDeSerializerTest, RenamesForAClassUnknownToTheRegistryKeepTheAttribute) {
    Pelago2XmlDeSerializer::FieldRenames renames;
    renames[TypeKeyOf<UnregisteredObject>()]["Old"] = "Count";
    reader_->SetFieldRenames(std::move(renames));
    Tree root = Load(Document(Element(UnregisteredObject::kTypeName, "U", "Old=\"2\"")));
    ASSERT_TRUE(root);
    EXPECT_EQ(Top(root)->GetUnknownAttributes(), (Pelago2Object::UnknownAttributes{{"Old", "2"}}));
}

TEST_F(Pelago2XmlDeSerializerTest, ReferencesComeBackAsPlaceholders) {
    Tree root = Load(Document(Element(kSample, "User", "Target=\"/Root/Folder/Cue\"")));
    ASSERT_TRUE(root);
    auto* user = dynamic_cast<SampleObject*>(Top(root));
    ASSERT_NE(user, nullptr);
    std::unique_ptr<SampleObject> placeholder(user->GetTarget());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->GetName(), "/Root/Folder/Cue");
    EXPECT_FALSE(placeholder->HasParent());
}

TEST_F(Pelago2XmlDeSerializerTest, AReferenceSetTwiceKeepsOnlyTheLastPlaceholder) {
    // Attributes are applied in name order: the renamed OldTarget first, then
    // Target, whose placeholder replaces the first one (which must be freed).
    Pelago2XmlDeSerializer::FieldRenames renames;
    renames[TypeKeyOf<SampleObject>()]["OldTarget"] = "Target";
    reader_->SetFieldRenames(std::move(renames));
    Tree root = Load(Document(Element(kSample, "User", "OldTarget=\"/Root/Old\" Target=\"/Root/New\"")));
    ASSERT_TRUE(root);
    auto* user = dynamic_cast<SampleObject*>(Top(root));
    ASSERT_NE(user, nullptr);
    std::unique_ptr<SampleObject> placeholder(user->GetTarget());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->GetName(), "/Root/New");
}

TEST_F(Pelago2XmlDeSerializerTest, FailedFieldsAndBadNumbersAreReported) {
    Tree root = Load(Document(
        Element(kSample, "Top", "Count=\"x1\" Id=\"short\" Mode=\"Warp\" Ints=\"1,q\" Small=\"5\"")));
    ASSERT_TRUE(root);
    auto* top = dynamic_cast<SampleObject*>(Top(root));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetCount(), 0);
    EXPECT_EQ(top->GetSmall(), 5);  // fields after a failure are still set
    EXPECT_EQ(errors_.size(), 4u);
    EXPECT_EQ(reader_->GetErrorCount(), 4);
    const std::string all = ::testing::PrintToString(errors_);
    EXPECT_NE(all.find("key:Count Pelago2Converter::Convert: Failed number conversion. x1"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("uuid text size differentshort"), std::string::npos) << all;
    EXPECT_NE(all.find("Failed enum conversion. Warp"), std::string::npos) << all;
    EXPECT_NE(all.find("EXCEPTION: invalid stoi argument key:Ints"), std::string::npos) << all;
}

TEST_F(Pelago2XmlDeSerializerTest, NamesWithSlashOrColonAreReportedAndMadeUsable) {
    Tree root = Load(Document(Element(kSample, "a/b:c")));
    ASSERT_TRUE(root);
    EXPECT_EQ(Top(root)->GetName(), "a_b_c");
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0], "The name includes an invalid character.'/' ':' val:a/b:c");
}

TEST_F(Pelago2XmlDeSerializerTest, CommentsCdataAndProcessingInstructionsAreNotObjects) {
    const std::string body = "<!-- c --><?pi x?>" +
                             Element(kSample, "A", "", "<![CDATA[data]]><!-- inner -->") + "<![CDATA[x]]>" +
                             Element(kOther, "B");
    Tree root = Load(Document(body));
    ASSERT_TRUE(root);
    Pelago2Object* tree = root->GetFirstChild();
    ASSERT_EQ(tree->GetChildCount(true), 2u);
    EXPECT_EQ(tree->GetFirstChild()->GetName(), "A");
    EXPECT_EQ(tree->GetLastChild()->GetName(), "B");
    EXPECT_TRUE(errors_.empty());
}

TEST_F(Pelago2XmlDeSerializerTest, ElementsWithoutTypeBecomePlainObjects) {
    Tree root = Load(Document("<Thing PelagoName=\"\"/><Other/>"));
    ASSERT_TRUE(root);
    Pelago2Object* tree = root->GetFirstChild();
    ASSERT_EQ(tree->GetChildCount(false), 2u);
    EXPECT_EQ(tree->GetFirstChild()->GetName(), "Thing");
    EXPECT_STREQ(tree->GetFirstChild()->GetTypeName(), "Pelago2Object");
    ASSERT_EQ(errors_.size(), 2u);
    EXPECT_EQ(errors_[0], "Detected unidentifiable type information. Read the type as PelagoObject.");
}

TEST_F(Pelago2XmlDeSerializerTest, DeepTreesLoad) {
    const int depth = 1000;
    std::string body;
    for (int i = 0; i < depth; ++i)
        body += "<Pelago PelagoName=\"n\" PelagoType=\"Pelago2Object\">";
    for (int i = 0; i < depth; ++i)
        body += "</Pelago>";
    Tree root = Load(Document(body));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetChildCount(true), static_cast<uint32_t>(depth + 1));
}

TEST_F(Pelago2XmlDeSerializerTest, TreesTooDeepForTheStackAreRefused) {
    const int depth = 5000;
    std::string body;
    for (int i = 0; i < depth; ++i)
        body += "<Pelago PelagoName=\"n\" PelagoType=\"Pelago2Object\">";
    for (int i = 0; i < depth; ++i)
        body += "</Pelago>";
    Tree root = Load(Document(body));
    EXPECT_FALSE(root);
    EXPECT_EQ(errors_,
              std::vector<std::string>{"Deserialize::ReadXmlNode : The XML tree is nested too deeply."});
    EXPECT_TRUE(manager_->IsUndoActive());
}

// Project files never carry a document type declaration; one with any subset
// or entity declaration is refused before a single object is built, so that
// entity expansion can neither exhaust the machine nor smuggle text into a
// field.
TEST_F(Pelago2XmlDeSerializerTest, DocumentTypeDeclarationsAreRefused) {
    std::vector<std::string> messages;
    reader_->SetMessageCallback([&messages](const std::string& m) { messages.push_back(m); });
    for (const char* name : {"billion_laughs.xml", "quadratic_blowup.xml", "external_entity.xml",
                             "parameter_entity.xml", "external_subset.xml", "empty_internal_subset.xml"}) {
        errors_.clear();
        messages.clear();
        const std::string path = std::string(VYR_TESTDATA_DIR) + "/serialization/testdata/" + name;
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        const auto start = std::chrono::steady_clock::now();
        Tree root(reader_->Load(path.c_str()));
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_FALSE(root) << name;
        EXPECT_EQ(errors_, std::vector<std::string>{"The file holds a document type declaration, which project "
                                                    "files never carry; it is refused. path: " +
                                                    path})
            << name;
        EXPECT_EQ(std::find(messages.begin(), messages.end(), "Generating Pelago information from XML ..."),
                  messages.end())
            << name;
        EXPECT_LT(took, std::chrono::seconds(2)) << name;

        // The same text from memory is refused the same way.
        std::ifstream in(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        errors_.clear();
        EXPECT_FALSE(Load(text)) << name;
        ASSERT_EQ(errors_.size(), 1u) << name;
        EXPECT_EQ(errors_[0].rfind("The file holds a document type declaration", 0), 0u) << errors_[0];
    }
    EXPECT_TRUE(manager_->IsUndoActive());
}

// What the permissive parser mode is kept for: attribute values beyond
// libxml2's default limit of 10,000,000 bytes.
TEST_F(Pelago2XmlDeSerializerTest, VeryLongAttributesLoad) {
    const std::string text(11'000'000, 'v');
    Tree root = Load(Document(Element(kSample, "Long", "Text=\"" + text + "\"")));
    ASSERT_TRUE(root);
    auto* object = dynamic_cast<SampleObject*>(Top(root));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetText(), text);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(Pelago2XmlDeSerializerTest, MalformedIdIsReportedAndTheObjectKeepsItsId) {
    Tree root = Load(Document(Element(kSample, "Cue", "Count=\"3\" Id=\"zzzzzzzz-zzzz-zzzz-zzzz-zzzzzzzzzzzz\"")));
    ASSERT_TRUE(root);
    auto* cue = dynamic_cast<SampleObject*>(Top(root));
    ASSERT_NE(cue, nullptr);
    EXPECT_EQ(cue->GetCount(), 3);
    EXPECT_TRUE(cue->GetId() == SampleObject().GetId());
    EXPECT_EQ(errors_, std::vector<std::string>{
                           "Deserialize::ReadXmlNode : Failed to set the field. key:Id Pelago2Converter::Convert: "
                           "Failed uuid conversion. zzzzzzzz-zzzz-zzzz-zzzz-zzzzzzzzzzzz"});
}

// A file in UTF-16 cannot be counted byte-wise; it still loads, with the
// progress sized exactly.
TEST_F(Pelago2XmlDeSerializerTest, Utf16FilesLoadWithExactProgress) {
    const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-16\"?>" +
                             Document(Element(kSample, "A", "Text=\"x\"", Element(kSample, "B"))).substr(38);
    std::string wide = "\xFF\xFE";
    for (char c : text) {
        wide += c;
        wide += '\0';
    }
    std::vector<std::pair<int, int>> progress;
    reader_->SetProgressCallback([&progress](const int& c, const int& t, bool&) { progress.emplace_back(c, t); });
    Tree root = Load(wide);
    ASSERT_TRUE(root);
    EXPECT_TRUE(errors_.empty()) << ::testing::PrintToString(errors_);
    auto* a = dynamic_cast<SampleObject*>(Top(root));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetText(), "x");
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{2, 4}, {3, 4}, {4, 4}}));
}

// Objects built before the parse finds the text broken are discarded: the
// load reports the failure alone and gives null.
TEST_F(Pelago2XmlDeSerializerTest, ABrokenEndDiscardsWhatWasBuilt) {
    std::string text = Document(Element(kSample, "A", "Count=\"1\"", Element(kSample, "B")));
    text.erase(text.rfind("</PelagoTrees>"));
    testing::internal::CaptureStderr();
    Tree root = Load(text + "</PelagoTree>");
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(root);
    EXPECT_EQ(errors_, std::vector<std::string>{"Failed to load the XML file. path: "});
    EXPECT_TRUE(manager_->IsUndoActive());
}

// An exception from the error callback leaves the load through the caller,
// with everything built so far freed (the sanitizer checks the freeing).
TEST_F(Pelago2XmlDeSerializerTest, AnExceptionFromTheCallbackReachesTheCaller) {
    reader_->SetErrorHandler([](const Pelago2ErrorType&, const std::string&, bool&) {
        throw std::runtime_error("handler failed");
    });
    const std::string text = Document(Element(kSample, "A", "Count=\"1\"",
                                              Element(kSample, "B", "Mode=\"Warp\"") + Element(kSample, "C")));
    EXPECT_THROW(Load(text), std::runtime_error);
    EXPECT_TRUE(manager_->IsUndoActive());
}

TEST_F(Pelago2XmlDeSerializerTest, FilesThatCannotBeReadGiveNull) {
    const auto dir = std::filesystem::temp_directory_path() / ("xmlde_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "empty.xml").close();
    std::ofstream(dir / "text.xml") << "this is not xml";
    std::ofstream(dir / "bare.xml") << "<PelagoTrees>\n</PelagoTrees>\n";
    for (const char* name : {"empty.xml", "text.xml", "missing.xml"}) {
        errors_.clear();
        const std::string path = (dir / name).string();
        EXPECT_EQ(reader_->Load(path.c_str()), nullptr);
        EXPECT_EQ(errors_, std::vector<std::string>{"Failed to load the XML file. path: " + path});
    }
    errors_.clear();
    EXPECT_EQ(reader_->Load((dir / "bare.xml").string().c_str()), nullptr);
    EXPECT_EQ(errors_, std::vector<std::string>{"Not found XML root node."});
    std::filesystem::remove_all(dir);
    EXPECT_TRUE(manager_->IsUndoActive());
}

TEST_F(Pelago2XmlDeSerializerTest, MessagesAndProgress) {
    std::vector<std::string> messages;
    std::vector<std::pair<int, int>> progress;
    reader_->SetMessageCallback([&messages](const std::string& m) { messages.push_back(m); });
    reader_->SetProgressCallback(
        [&progress](const int& c, const int& t, bool&) { progress.emplace_back(c, t); });
    const auto path =
        std::filesystem::temp_directory_path() / ("xmlde_msg_" + std::to_string(::getpid()) + ".xml");
    std::ofstream(path) << Document(Element(kSample, "A", "", Element(kSample, "B") + Element(kSample, "C")));
    Tree root(reader_->Load(path.string().c_str()));
    std::filesystem::remove(path);
    ASSERT_TRUE(root);
    EXPECT_EQ(messages,
              (std::vector<std::string>{"Star loading the XML file. path: " + path.string(),
                                        "Analyzing XML file ...", "Checking the number of XML nodes ...",
                                        "Generating Pelago information from XML ..."}));
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{2, 5}, {3, 5}, {4, 5}, {5, 5}}));
}

TEST_F(Pelago2XmlDeSerializerTest, WriteReadWriteGivesIdenticalBytes) {
    Tree source(new SampleObject);
    auto* top = static_cast<SampleObject*>(source.get());
    top->SetName("Top");
    top->SetText("multi\nline \"quoted\" <x>");
    top->SetRatio(0.1f);
    top->SetPrecise(1.0 / 3.0);
    top->SetInts({1, -2});
    top->SetStrings({"a", " b"});
    top->SetGains({Pelago2FieldValue<float>("Vol", 0.5f)});
    top->SetTint(VyrColor(1, 2, 3));
    top->SetMode(SampleMode::Slow);
    top->SetStamp(vyr_time(1552000000));
    top->SetUnknownAttributes({{"Legacy", "kept"}});
    auto* kid = new OtherObject;
    kid->SetName("Kid");
    kid->SetGamma(-9);
    Pelago2Object::AppendChildLink(top, kid);
    auto* other = new SampleObject;
    other->SetName("Kid");
    other->SetTarget(top);
    Pelago2Object::AppendChildLink(top, other);

    auto* writer = new Pelago2XmlSerializer(nullptr);
    std::string first;
    ASSERT_TRUE(writer->WriteToString(first, top));
    Tree root = Load(first);
    ASSERT_TRUE(root);
    std::string second;
    ASSERT_TRUE(writer->WriteToString(second, Top(root)));
    writer->Release();
    EXPECT_EQ(first, second);
    EXPECT_TRUE(errors_.empty()) << ::testing::PrintToString(errors_);
    auto* readOther = dynamic_cast<SampleObject*>(Top(root)->GetLastChild());
    ASSERT_NE(readOther, nullptr);
    delete readOther->GetTarget();  // the placeholder; binding it is the caller's business
}

}  // namespace

namespace {

// Damaged files must never crash the reader or leak: every outcome is either
// a tree or null, with undo recording resumed.
TEST(Pelago2XmlDeSerializerRobustnessTest, DamagedDocumentsAreReadOrRefused) {
    EnsureSerializationTestClasses();
    Tree source(new SampleObject);
    auto* top = static_cast<SampleObject*>(source.get());
    top->SetName("Top");
    top->SetInts({1, 2});
    top->SetGains({Pelago2FieldValue<float>("G", 0.5f)});
    top->SetUnknownAttributes({{"Extra", "x"}});
    auto* kid = new SampleObject;
    kid->SetName("Kid");
    Pelago2Object::AppendChildLink(top, kid);
    auto* writer = new Pelago2XmlSerializer(nullptr);
    std::string text;
    ASSERT_TRUE(writer->WriteToString(text, top));
    writer->Release();

    Pelago2Manager manager;
    uint32_t seed = 12345;
    auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    const char pieces[] = {'<', '>', '"', '/', '=', ' ', '&', 'x', '\0', '\xff', ':', '-', '!', '?', '['};
    int trees = 0;
    // libxml2 prints every parse error; keep them out of the test log.
    testing::internal::CaptureStderr();
    for (int round = 0; round < 1000; ++round) {
        std::string damaged = text;
        const int edits = 1 + static_cast<int>(next() % 4);
        for (int e = 0; e < edits && !damaged.empty(); ++e) {
            const size_t at = next() % damaged.size();
            switch (next() % 3) {
                case 0:
                    damaged[at] = pieces[next() % sizeof pieces];
                    break;
                case 1:
                    damaged.erase(at, 1 + next() % 8);
                    break;
                default:
                    damaged.insert(at, 1, pieces[next() % sizeof pieces]);
                    break;
            }
        }
        Pelago2XmlDeSerializer reader(&manager);
        reader.SetErrorHandler([](const Pelago2ErrorType&, const std::string&, bool&) {});
        Tree root(reader.LoadFromMemory(damaged));
        if (root) {
            ++trees;
            // Placeholders of damaged references are the caller's to free.
            for (Pelago2Object* o = root.get(); o != nullptr;) {
                if (auto* s = dynamic_cast<SampleObject*>(o); s != nullptr && s->GetTarget() != nullptr) {
                    delete s->GetTarget();
                    s->SetTarget(nullptr);
                }
                if (o->HasChildren()) {
                    o = o->GetFirstChild();
                    continue;
                }
                while (o != nullptr && !o->HasNext())
                    o = o->GetParent();
                if (o != nullptr)
                    o = o->GetNext();
            }
        }
        EXPECT_TRUE(manager.IsUndoActive()) << round;
    }
    testing::internal::GetCapturedStderr();
    EXPECT_GT(trees, 0);  // some damage leaves the document readable
}

}  // namespace
