#include "object_framework/serialization/XmlStreamReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_framework/serialization/XmlDocument.h"

using namespace Vyrco::Pelago;

namespace {

// Records the elements as "name(attr=value,...)" and the ends as "/".
class Recorder final : public XmlStreamHandler {
public:
    bool StartElement(std::string_view name, const XmlAttributeList& attributes) override {
        std::string line(name);
        line += '(';
        for (const auto& [key, value] : attributes) {
            line += std::string(key) + "=" + std::string(value) + ",";
        }
        line += ')';
        events.push_back(line);
        return stopAt < 0 || static_cast<int>(events.size()) < stopAt;
    }
    bool EndElement() override {
        events.push_back("/");
        return true;
    }
    std::vector<std::string> events;
    int stopAt = -1;
};

int Parse(const std::string& text, Recorder& recorder) {
    testing::internal::CaptureStderr();
    const int result = XmlStreamReader::Parse(text.data(), text.size(), nullptr, recorder);
    testing::internal::GetCapturedStderr();
    return result;
}

TEST(XmlStreamReaderTest, ElementsArriveInDocumentOrderWithDecodedValues) {
    Recorder recorder;
    const std::string text =
        "<?xml version=\"1.0\"?><!-- <No/> --><R a=\"x&amp;y&lt;&#65;&#x42;&quot;\">"
        "<![CDATA[<Nor/>]]><?pi <Neither/>?><A b=\"1\"\n c='2'/>text<B/></R>";
    ASSERT_EQ(Parse(text, recorder), 0);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"R(a=x&y<AB\",)", "A(b=1,c=2,)", "/", "B()", "/", "/"}));
}

TEST(XmlStreamReaderTest, OutcomesOfBrokenRefusedAndStoppedDocuments) {
    struct Case {
        std::string text;
        int stopAt;
        int result;
    };
    const Case cases[] = {
        {"<R><A></R>", -1, 1},
        {"", -1, 1},
        {"not xml", -1, 1},
        {"<!DOCTYPE R [<!ENTITY e \"x\">]><R a=\"&e;\"/>", -1, kXmlLoadRefusedDoctype},
        {"<!DOCTYPE R SYSTEM \"r.dtd\"><R/>", -1, kXmlLoadRefusedDoctype},
        {"<R><A/><B/></R>", 2, kXmlStreamStopped},
        {"<R><A/><B/></R>", -1, 0},
    };
    for (const Case& c : cases) {
        Recorder recorder;
        recorder.stopAt = c.stopAt;
        EXPECT_EQ(Parse(c.text, recorder), c.result) << c.text;
        if (c.result == kXmlLoadRefusedDoctype) {
            EXPECT_TRUE(recorder.events.empty()) << c.text;
        }
        if (c.result == kXmlStreamStopped) {
            EXPECT_EQ(recorder.events.size(), 2u) << c.text;
        }
    }
}

// The byte scan that sizes the progress of a load must count exactly what
// libxml2 parses, whatever comments, CDATA and instructions hold.
TEST(XmlStreamReaderTest, ByteCountOfElementsEqualsTheParsedCount) {
    const std::string texts[] = {
        "<R/>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><R><A/><B><C/></B></R>",
        "<R><!-- <X/> <Y> --><A/><![CDATA[ <Z/> ]]><?p <W/> ?><B x=\">\"/></R>",
        "<R>\n<!---->\n<A/><!--<-->\n</R><!-- after <Q/> -->",
        "<R><A></A><A/></R>",
    };
    for (const std::string& text : texts) {
        Recorder recorder;
        ASSERT_EQ(Parse(text, recorder), 0) << text;
        long long parsed = 0;
        for (const std::string& e : recorder.events)
            parsed += e != "/" ? 1 : 0;
        EXPECT_EQ(XmlStreamReader::CountElements(text.data(), text.size()), parsed) << text;
    }
    const std::string wide("<\0R\0/\0>\0", 8);
    EXPECT_EQ(XmlStreamReader::CountElements(wide.data(), wide.size()), -1);
    const std::string marked = "\xFF\xFE<\0R\0/\0>\0";
    EXPECT_EQ(XmlStreamReader::CountElements(marked.data(), marked.size()), -1);
}

TEST(XmlStreamReaderTest, OtherEncodingsReachTheHandlerAsUtf8) {
    // "é" in ISO 8859-1 and "日" in UTF-16 (little-endian, with its mark).
    Recorder latin;
    ASSERT_EQ(Parse("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><R a=\"\xE9\"/>", latin), 0);
    EXPECT_EQ(latin.events.front(), "R(a=\xC3\xA9,)");
    std::string wide = "\xFF\xFE";
    for (char c : std::string("<R a=\"X\"/>")) {
        wide += c;
        wide += '\0';
    }
    wide[2 + 2 * 6] = '\xE5';  // the X becomes U+65E5
    wide[2 + 2 * 6 + 1] = '\x65';
    Recorder utf16;
    ASSERT_EQ(Parse(wide, utf16), 0);
    EXPECT_EQ(utf16.events.front(), "R(a=\xE6\x97\xA5,)");
}

}  // namespace
