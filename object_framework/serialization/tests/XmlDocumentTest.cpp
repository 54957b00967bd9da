#include "object_framework/serialization/XmlDocument.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Vyrco::Pelago;

namespace {

std::string Save(XmlDocument& doc) {
    std::string out;
    EXPECT_EQ(doc.SaveFormattedToString(out), 0);
    return out;
}

XmlNode* RootOf(XmlDocument& doc, const std::string& text) {
    EXPECT_EQ(doc.LoadMemory(text.data(), static_cast<int>(text.size())), 0);
    return doc.GetRootElement();
}

std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()));
}

TEST(XmlDocumentTest, CommentBeforeRootAndAfterItKeepTheirPlaces) {
    XmlDocument doc("1.0");
    ASSERT_NE(doc.AddNode(kXmlNodeComment, " head "), nullptr);
    XmlNode* root = doc.AddNode(kXmlNodeElement, "Top");
    ASSERT_NE(root, nullptr);
    XmlNode* child = root->AddChild("Child");
    child->SetAttribute("b", "2");
    child->SetAttribute("a", "1");
    child->AddChild("Leaf");
    doc.AddNode(kXmlNodeComment, " tail ");
    EXPECT_EQ(Save(doc),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!-- head -->\n"
              "<Top>\n"
              "  <Child b=\"2\" a=\"1\">\n"
              "    <Leaf/>\n"
              "  </Child>\n"
              "</Top>\n"
              "<!-- tail -->\n");
    EXPECT_EQ(doc.AddNode(3, "x"), nullptr);
}

TEST(XmlDocumentTest, SaveFileWritesTheSameBytesAsTheFormattedDump) {
    XmlDocument doc("1.0");
    XmlNode* root = doc.AddNode(kXmlNodeElement, "R");
    root->AddChild("C")->SetAttribute("v", "x");
    auto path = TempPath("xmldoc_save");
    ASSERT_EQ(doc.SaveFile(path.string()), 0);
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), Save(doc));
    std::filesystem::remove(path);
    EXPECT_EQ(doc.SaveFile("/nonexistent-dir/x/y.xml"), 1);
}

TEST(XmlDocumentTest, NavigationSkipsIndentationText) {
    XmlDocument doc;
    XmlNode* root = RootOf(doc, "<R>\n  <A x=\"1\" y=\"2\"/>\n  <B>hello</B>\n  <C><D/></C>\n</R>\n");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), "R");
    XmlNode* a = root->FirstChild();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetName(), "A");
    XmlAttribute* attr = a->FirstAttribute();
    ASSERT_NE(attr, nullptr);
    EXPECT_EQ(attr->GetName(), "x");
    EXPECT_EQ(attr->GetValue(), "1");
    XmlAttribute* next = attr->Next();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetName(), "y");
    EXPECT_EQ(next->GetValue(), "2");
    EXPECT_EQ(next->Next(), nullptr);
    XmlNode* b = a->NextSibling();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetText(), "hello");
    EXPECT_EQ(b->FirstChild(), nullptr);  // the only child is text
    XmlNode* c = b->NextSibling();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetText(), "");  // element children give no text
    EXPECT_EQ(c->NextSibling(), nullptr);
    EXPECT_EQ(root->FirstChild()->CountNodes(false), 3);
    EXPECT_EQ(root->FirstChild()->CountNodes(true), 4);
    EXPECT_EQ(root->CountNodes(true), 5);
}

TEST(XmlDocumentTest, CdataCommentsAndProcessingInstructionsAreSafeToWalk) {
    XmlDocument doc;
    XmlNode* root = RootOf(doc, "<R><![CDATA[raw <data>]]><!-- note --><?pi data?><E/></R>");
    ASSERT_NE(root, nullptr);
    std::vector<std::pair<std::string, int>> seen;
    for (XmlNode* n = root->FirstChild(); n != nullptr; n = n->NextSibling()) {
        seen.emplace_back(n->GetName(), n->GetType());
    }
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], (std::pair<std::string, int>("", kXmlNodeNone)));  // CDATA has no name
    EXPECT_EQ(seen[1].second, kXmlNodeComment);
    EXPECT_EQ(seen[2], (std::pair<std::string, int>("pi", kXmlNodeNone)));
    EXPECT_EQ(seen[3], (std::pair<std::string, int>("E", kXmlNodeElement)));
    EXPECT_EQ(root->FirstChild()->CountNodes(true), 4);
    EXPECT_EQ(root->FirstChild()->CountElements(true), 1);
}

TEST(XmlDocumentTest, SetAttributeTwiceKeepsOneAttributeWithTheSecondValue) {
    XmlDocument doc("1.0");
    XmlNode* root = doc.AddNode(kXmlNodeElement, "R");
    root->SetAttribute("k", "first");
    root->SetAttribute("k", "second");
    std::vector<std::pair<std::string, std::string>> attrs;
    root->GetAttributes(attrs);
    ASSERT_EQ(attrs.size(), 1u);
    EXPECT_EQ(attrs[0].second, "second");
}

TEST(XmlDocumentTest, SpecialCharactersAreEscapedAndReadBack) {
    const std::string value = "a\"b<c>&d\te\nf\rg 'h' \xE6\x97\xA5";
    XmlDocument doc("1.0");
    doc.AddNode(kXmlNodeElement, "R")->SetAttribute("v", value);
    std::string text = Save(doc);
    EXPECT_NE(text.find("&quot;"), std::string::npos);
    EXPECT_NE(text.find("&#10;"), std::string::npos);
    EXPECT_NE(text.find("&#9;"), std::string::npos);
    EXPECT_NE(text.find("&#13;"), std::string::npos);
    XmlDocument back;
    XmlNode* root = RootOf(back, text);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->FirstAttribute()->GetValue(), value);
}

TEST(XmlDocumentTest, TreesDeeperThanTheDefaultParserLimitLoad) {
    const int depth = 1000;
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<N>";
    for (int i = 0; i < depth; ++i)
        text += "</N>";
    XmlDocument doc;
    XmlNode* node = RootOf(doc, text);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->CountNodes(true), depth);
}

TEST(XmlDocumentTest, LoadFailuresReportOne) {
    XmlDocument doc;
    EXPECT_EQ(doc.LoadFile("/nonexistent-dir/none.xml"), 1);
    EXPECT_EQ(doc.GetRootElement(), nullptr);
    std::string out;
    EXPECT_EQ(doc.SaveFile(TempPath("xmldoc_none").string()), 1);
    EXPECT_EQ(doc.SaveFormattedToString(out), 1);
    const std::string bad = "<R><unclosed></R>";
    EXPECT_EQ(doc.LoadMemory(bad.data(), static_cast<int>(bad.size())), 1);
    EXPECT_EQ(doc.LoadMemory("", 0), 1);
}

TEST(XmlDocumentTest, DocumentTypeDeclarationsAreRefusedWithTheirOwnResult) {
    const std::string cases[] = {
        "<!DOCTYPE R [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><R v=\"&b;\"/>",
        "<!DOCTYPE R SYSTEM \"r.dtd\"><R/>",
        "<!DOCTYPE R PUBLIC \"-//X//Y//EN\" \"r.dtd\"><R/>",
        "<!DOCTYPE R []><R/>",
        "<?xml version=\"1.0\"?>\n<!-- before -->\n<!DOCTYPE R><R/>",
    };
    for (const std::string& text : cases) {
        XmlDocument doc;
        doc.RefuseDocumentType(true);
        EXPECT_EQ(doc.LoadMemory(text.data(), static_cast<int>(text.size())), kXmlLoadRefusedDoctype) << text;
        EXPECT_EQ(doc.GetRootElement(), nullptr) << text;
        const auto path = TempPath("xmldoc_dtd");
        std::ofstream(path) << text;
        EXPECT_EQ(doc.LoadFile(path.string()), kXmlLoadRefusedDoctype) << text;
        std::filesystem::remove(path);
    }
    // The word alone, in a comment or an attribute, is no declaration.
    const std::string plain = "<!-- <!DOCTYPE R> --><R v=\"&lt;!DOCTYPE R&gt;\"/>";
    XmlDocument doc;
    doc.RefuseDocumentType(true);
    EXPECT_EQ(doc.LoadMemory(plain.data(), static_cast<int>(plain.size())), 0);
}

// Without the refusal a declaration takes libxml2's guarded mode: entity
// amplification fails the parse instead of exhausting the machine.
TEST(XmlDocumentTest, DocumentTypeDeclarationsParseUnderTheGuardedLimits) {
    {
        const std::string path = std::string(VYR_TESTDATA_DIR) + "/serialization/testdata/billion_laughs.xml";
        XmlDocument doc;
        const auto start = std::chrono::steady_clock::now();
        testing::internal::CaptureStderr();
        const int result = doc.LoadFile(path);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, 1);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    }
    // Deep nesting past libxml2's default limit still needs no declaration.
    std::string deep = "<!DOCTYPE N []>";
    for (int i = 0; i < 300; ++i)
        deep += "<N>";
    for (int i = 0; i < 300; ++i)
        deep += "</N>";
    XmlDocument doc;
    testing::internal::CaptureStderr();
    EXPECT_EQ(doc.LoadMemory(deep.data(), static_cast<int>(deep.size())), 1);
    testing::internal::GetCapturedStderr();
}

TEST(XmlDocumentTest, FreeTwiceAndDestroyAfterFreeAreHarmless) {
    auto doc = std::make_unique<XmlDocument>("1.0");
    XmlNode* root = doc->AddNode(kXmlNodeElement, "R");
    root->AddChild("A")->SetAttribute("x", "1");
    root->FirstChild()->FirstAttribute()->Next();
    doc->Free();
    EXPECT_EQ(doc->GetRootElement(), nullptr);
    doc->Free();
    EXPECT_EQ(doc->AddNode(kXmlNodeElement, "Late"), nullptr);
    doc.reset();  // the sanitizer reports any double free or leak
}

TEST(XmlDocumentTest, StandaloneNodesAreFreedUnlessAttached) {
    XmlNode unattached("Loose");
    unattached.SetAttribute("a", "1");
    XmlNode comment(kXmlNodeComment, "c");
    EXPECT_EQ(comment.GetType(), kXmlNodeComment);
    XmlNode none(5, "x");
    EXPECT_EQ(none.GetType(), kXmlNodeNone);
    EXPECT_EQ(none.AddChild("y"), nullptr);
    XmlAttribute loose("name");
    EXPECT_EQ(loose.GetName(), "name");
    EXPECT_EQ(loose.GetValue(), "");

    XmlDocument doc("1.0");
    auto attached = std::make_unique<XmlNode>("Root");
    attached->AddChild("Kid");
    XmlNode* root = doc.SetRootElement(attached.get());
    ASSERT_NE(root, nullptr);
    attached.reset();  // linked now: the document frees it
    EXPECT_EQ(Save(doc), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n  <Kid/>\n</Root>\n");
}

TEST(XmlDocumentTest, AppendCopyCopyAttributeAndAddText) {
    XmlDocument doc("1.0");
    XmlNode* root = doc.AddNode(kXmlNodeElement, "R");
    XmlNode source("S");
    XmlAttribute* a = source.SetAttribute("k", "v");
    source.AddChild("Inner");
    ASSERT_NE(root->AppendCopy(&source), nullptr);
    root->CopyAttribute(a);
    a->SetValue("w");
    XmlNode* t = root->AddChild("T");
    t->AddText("x&y");
    EXPECT_EQ(t->GetText(), "x&y");
    EXPECT_EQ(Save(doc),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<R k=\"v\">\n  <S k=\"v\">\n    <Inner/>\n  </S>\n  <T>x&amp;y</T>\n</R>\n");
    EXPECT_EQ(a->GetValue(), "w");
}

}  // namespace

namespace {

TEST(XmlNodeViewTest, WalksAndReadsWithoutWrappers) {
    XmlDocument doc;
    const std::string text =
        "<!DOCTYPE R [<!ENTITY e \"mid\">]>\n<R>\n  <!-- c -->\n  <A x=\"1\" y=\"a&amp;b\" z=\"1&e;2\"/>\n  "
        "<B/>\n</R>\n";
    ASSERT_EQ(doc.LoadMemory(text.data(), static_cast<int>(text.size())), 0);
    XmlNodeView root = doc.GetRootElement()->View();
    EXPECT_EQ(root.GetName(), "R");
    XmlNodeView comment = root.FirstChild();
    EXPECT_EQ(comment.GetType(), kXmlNodeComment);
    XmlNodeView a = comment.NextSibling();
    EXPECT_EQ(a.GetName(), "A");
    std::vector<std::pair<std::string_view, std::string_view>> attributes;
    std::deque<std::string> storage;
    a.GetAttributes(attributes, storage);
    ASSERT_EQ(attributes.size(), 3u);
    EXPECT_EQ(attributes[0], (std::pair<std::string_view, std::string_view>("x", "1")));
    EXPECT_EQ(attributes[1].second, "a&b");
    EXPECT_EQ(attributes[2].second, "1mid2");  // an entity keeps the value in pieces
    EXPECT_EQ(a.NextSibling().GetName(), "B");
    EXPECT_FALSE(a.NextSibling().NextSibling());
    EXPECT_EQ(root.CountElements(true), 3);
    EXPECT_FALSE(XmlNodeView().FirstChild());
}

}  // namespace
