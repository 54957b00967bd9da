#include "audio_support/json/JsonWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "audio_support/json/JsonReader.h"

namespace {

std::string Written(const std::vector<char>& buffer, const JsonWriter& writer) {
    return std::string(buffer.data(), static_cast<size_t>(writer.GetLength()));
}

TEST(JsonWriter, EmptyDocument) {
    std::vector<char> buffer(8, 'x');
    JsonWriter writer;
    writer.Init(buffer.data(), 8);
    writer.BeginObject();
    writer.EndDocument();
    EXPECT_EQ(writer.GetLength(), 2);
    EXPECT_EQ(Written(buffer, writer), "{}");
    EXPECT_EQ(buffer[2], '\0');
    EXPECT_FALSE(writer.Overflowed());
}

TEST(JsonWriter, CompactShapes) {
    struct Case {
        void (*write)(JsonWriter&);
        const char* expected;
    };
    const Case cases[] = {
        {[](JsonWriter& w) { w.AddStringMember("a", "1"); w.AddStringMember("b", "x"); }, R"({"a":"1","b":"x"})"},
        {[](JsonWriter& w) { w.BeginArrayMember("k"); w.EndArray(); }, R"({"k":[]})"},
        {[](JsonWriter& w) { w.BeginArrayMember("k"); w.AddArrayString("p"); w.AddArrayString("q"); w.EndArray(); },
         R"({"k":["p","q"]})"},
        // Each level keeps its own first-member flag: the member after an empty object gets its comma, and
        // the member after an array is not mistaken for a first one.
        {[](JsonWriter& w) { w.BeginObjectMember("o"); w.EndObject(); w.AddStringMember("n", "v"); },
         R"({"o":{},"n":"v"})"},
        {[](JsonWriter& w) { w.AddStringMember("a", "1"); w.BeginArrayMember("k"); w.AddArrayString("p"); w.EndArray();
                             w.BeginObjectMember("r"); w.AddStringMember("x", "y"); w.AddStringMember("z", ""); w.EndObject(); },
         R"({"a":"1","k":["p"],"r":{"x":"y","z":""}})"},
    };
    for (const auto& c : cases) {
        std::vector<char> buffer(256);
        JsonWriter writer;
        writer.Init(buffer.data(), 256);
        writer.BeginObject();
        c.write(writer);
        writer.EndDocument();
        EXPECT_EQ(Written(buffer, writer), c.expected);
        EXPECT_EQ(buffer[static_cast<size_t>(writer.GetLength())], '\0');
    }
    std::vector<char> buffer(64);
    JsonWriter writer;
    writer.Init(buffer.data(), 64);
    writer.BeginObject();
    writer.AddStringMember("a", "1");
    writer.AddStringMember("b", "x");
    writer.EndDocument();
    EXPECT_EQ(writer.GetLength(), 17);
}

// Decodes the escapes the writer produces (control bytes as \u00XX only).
std::string Unescape(const JsonTextView& view) {
    std::string out;
    for (int32_t i = 0; i < view.length; ++i) {
        char c = view.data[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        c = view.data[++i];
        switch (c) {
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': out += static_cast<char>(std::stoi(std::string(view.data + i + 1, 4), nullptr, 16)); i += 4; break;
        default: out += c; break;
        }
    }
    return out;
}

const std::vector<std::string> kTexts{"plain", "quote \" and backslash \\", "line\nbreak\ttab\rcr", "\x01\x1f\b\f",
                                      "UTF-8 \xc3\xa9\xe3\x81\x82", "slash / and }{][,:", ""};

// A reply with every text as a member value, as an array element and one as a key.
void WriteReply(JsonWriter& writer) {
    writer.BeginObject();
    writer.BeginObjectMember("reply");
    for (size_t i = 0; i < kTexts.size(); ++i) {
        writer.AddStringMember(("k" + std::to_string(i)).c_str(), kTexts[i].c_str());
    }
    writer.EndObject();
    writer.BeginArrayMember(kTexts[1].c_str());
    for (const auto& text : kTexts) {
        writer.AddArrayString(text.c_str());
    }
    writer.EndArray();
    writer.EndDocument();
}

std::string WriteTexts(std::vector<char>& buffer) {
    JsonWriter writer;
    writer.Init(buffer.data(), static_cast<int32_t>(buffer.size()));
    WriteReply(writer);
    EXPECT_FALSE(writer.Overflowed());
    return std::string(buffer.data(), static_cast<size_t>(writer.GetLength()));
}

TEST(JsonWriter, OutputReadBackByJsonReaderEqualsTheTexts) {
    std::vector<char> buffer(1024);
    const std::string json = WriteTexts(buffer);
    auto reader = std::make_unique<JsonReader>();
    const JsonNode* root = reader->Parse(json.data(), json.size());
    ASSERT_NE(root, nullptr) << json;
    const JsonNode* reply = JsonFindMember(root, "reply", 5);
    const JsonNode* list = JsonMemberValue(root, 1);
    EXPECT_EQ(Unescape(JsonNodeText(JsonMemberKey(root, 1))), kTexts[1]);
    for (uint32_t i = 0; i < kTexts.size(); ++i) {
        EXPECT_EQ(Unescape(JsonNodeText(JsonMemberValue(reply, i))), kTexts[i]) << i;
        EXPECT_EQ(Unescape(JsonNodeText(JsonArrayItem(list, i))), kTexts[i]) << i;
    }
}

TEST(JsonWriter, OutputReadBackByJqEqualsTheTexts) {
    std::vector<char> buffer(1024);
    const std::string json = WriteTexts(buffer);
    const auto dir = std::filesystem::temp_directory_path() / ("json_writer_jq_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "reply.json", std::ios::binary) << json;
    // jq prints each text as a JSON string again, with its own escapes: read them back with --raw-output
    // joined by a separator byte that no text holds.
    const std::string command = "jq -j '[.reply[], .[\"" + std::string("quote \\\" and backslash \\\\") +
                                "\"][]] | join(\"\\u0002\")' " + (dir / "reply.json").string() + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char chunk[256];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) {
        output.append(chunk, got);
    }
    ASSERT_EQ(::pclose(pipe), 0) << "jq failed (is jq installed?): " << output;
    std::filesystem::remove_all(dir);
    std::string expected;
    for (size_t i = 0; i < 2 * kTexts.size(); ++i) {
        expected += (i == 0 ? "" : "\x02") + kTexts[i % kTexts.size()];
    }
    EXPECT_EQ(output, expected);
}

TEST(JsonWriter, NothingAtOrPastCapacity) {
    std::vector<char> full(1024);
    const std::string complete = WriteTexts(full);
    for (size_t capacity = 0; capacity <= complete.size() + 2; ++capacity) {
        // One guard byte after the buffer's `capacity` bytes shows a write at capacity; ASan catches anything further.
        auto buffer = std::make_unique<char[]>(capacity + 1);
        buffer[capacity] = '#';
        JsonWriter writer;
        writer.Init(buffer.get(), static_cast<int32_t>(capacity));
        WriteReply(writer);
        EXPECT_EQ(buffer[capacity], '#') << capacity;
        ASSERT_LT(static_cast<size_t>(writer.GetLength()), std::max<size_t>(capacity, 1)) << capacity;
        const std::string written(buffer.get(), static_cast<size_t>(writer.GetLength()));
        EXPECT_EQ(complete.substr(0, written.size()), written) << capacity;
        EXPECT_EQ(writer.Overflowed(), capacity <= complete.size()) << capacity;
    }
}

}  // namespace
