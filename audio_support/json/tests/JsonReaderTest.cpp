#include "audio_support/json/JsonReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string TextOf(const JsonNode* node) {
    const JsonTextView view = JsonNodeText(node);
    return view.data == nullptr ? std::string("<null>") : std::string(view.data, static_cast<size_t>(view.length));
}

class JsonReaderTest : public ::testing::Test {
protected:
    const JsonNode* Parse(const std::string& text) {
        input_ = text;
        return reader_->Parse(input_.data(), input_.size());
    }
    std::unique_ptr<JsonReader> reader_ = std::make_unique<JsonReader>();
    std::string input_;
};

TEST_F(JsonReaderTest, AcceptsAndRefusesDocuments) {
    const struct {
        std::string text;
        bool accepted;
    } cases[] = {
        {"[]", true}, {"  {}\n", true}, {" [ ] \r\n\t ", true}, {std::string("[]\0garbage", 10), true},
        {"42", false}, {"true", false}, {"\"s\"", false}, {"", false}, {"[x]", false}, {"[1,]", false},
        {"[1 2]", false}, {"{\"a\" 1}", false}, {"{\"a\":1,}", false}, {"[] x", false}, {"[", false},
        {"[\"abc", false}, {"[1", false}, {std::string("[\"a\0b\"]", 7), false}, {"[\"\\u12G4\"]", false},
        {"[\"\\u1234\"]", true}, {"{x:1}", false}, {"{1:2}", true}, {"[tru, nul, 1.2.3, --5]", true},
        {"[\"a\\", false}, {"[{]", false}, {"[[]]]", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Parse(c.text) != nullptr, c.accepted) << '"' << c.text << '"';
    }
}

TEST_F(JsonReaderTest, EmptyContainers) {
    const JsonNode* array = Parse(" [ ] ");
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(JsonNodeKindOf(array), Array);
    EXPECT_EQ(JsonNodeCount(array), 0);
    const JsonNode* object = Parse("{}");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(JsonNodeKindOf(object), Object);
    EXPECT_EQ(JsonNodeCount(object), 0);
    EXPECT_EQ(JsonArrayItem(array, 0), nullptr);
}

TEST_F(JsonReaderTest, TextsKeepRawBytesAndEscapes) {
    const JsonNode* root = Parse("[\"a\\\"b\", \"\\u00e9\", 1e5, -0.5E-3, true, null, \"\"]");
    ASSERT_NE(root, nullptr);
    const std::vector<std::string> texts{"a\\\"b", "\\u00e9", "1e5", "-0.5E-3", "true", "null", ""};
    ASSERT_EQ(JsonNodeCount(root), static_cast<int32_t>(texts.size()));
    for (uint32_t i = 0; i < texts.size(); ++i) {
        const JsonNode* item = JsonArrayItem(root, i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(JsonNodeKindOf(item), Text);
        EXPECT_EQ(TextOf(item), texts[i]);
        EXPECT_EQ(JsonNodeCount(item), static_cast<int32_t>(texts[i].size()));
    }
    // Texts point into the input, not into copies.
    EXPECT_EQ(JsonNodeText(JsonArrayItem(root, 0)).data, input_.data() + 2);
}

TEST_F(JsonReaderTest, MembersAndChainedLookups) {
    const JsonNode* root = Parse(R"({"info":{"name":"hrtf","ids":[3,4]},"dup":1,"dup":2,1:true})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(JsonNodeCount(root), 4);
    const JsonNode* info = JsonFindMember(root, "info", 4);
    EXPECT_EQ(TextOf(JsonFindMember(info, "name", 4)), "hrtf");
    EXPECT_EQ(TextOf(JsonArrayItem(JsonFindMember(info, "ids", 3), 1)), "4");
    EXPECT_EQ(JsonArrayItem(JsonFindMember(info, "ids", 3), 2), nullptr);
    EXPECT_EQ(TextOf(JsonFindMember(root, "dup", 3)), "1");
    EXPECT_EQ(TextOf(JsonMemberKey(root, 3)), "1");
    EXPECT_EQ(TextOf(JsonMemberValue(root, 3)), "true");
    EXPECT_EQ(JsonFindMember(JsonFindMember(root, "missing", 7), "name", 4), nullptr);
    EXPECT_EQ(JsonFindMember(root, "in", 2), nullptr);
    const auto [key, value] = JsonMember(root, 2);
    EXPECT_EQ(TextOf(key), "dup");
    EXPECT_EQ(TextOf(value), "2");
    EXPECT_EQ(JsonMember(root, 4).first, nullptr);
    EXPECT_EQ(JsonMemberKey(JsonFindMember(info, "ids", 3), 0), nullptr) << "an array has no members";
    EXPECT_EQ(JsonNodeText(root).data, nullptr);
}

TEST_F(JsonReaderTest, NestingLimit) {
    for (const auto& [levels, accepted] : std::vector<std::pair<int, bool>>{{1024, true}, {1025, false}}) {
        const std::string text = std::string(static_cast<size_t>(levels), '[') + std::string(static_cast<size_t>(levels), ']');
        EXPECT_EQ(Parse(text) != nullptr, accepted) << levels;
    }
}

TEST_F(JsonReaderTest, PendingChildrenLimit) {
    for (const auto& [items, accepted] : std::vector<std::pair<int, bool>>{{8192, true}, {8193, false}}) {
        std::string text = "[";
        for (int i = 0; i < items; ++i) {
            text += (i ? ",1" : "1");
        }
        text += "]";
        const JsonNode* root = Parse(text);
        EXPECT_EQ(root != nullptr, accepted) << items;
        if (root != nullptr) {
            EXPECT_EQ(JsonNodeCount(root), items);
        }
    }
    // An object member takes two slots.
    std::string object = "{";
    for (int i = 0; i < 4097; ++i) {
        object += (i ? ",1:1" : "1:1");
    }
    EXPECT_EQ(Parse(object + "}"), nullptr);
}

TEST_F(JsonReaderTest, ArenaLimit) {
    // 16 bytes per Text node and 8 per element: arrays of 4,096 numbers take 98,312 bytes each, so ten
    // fit in the 1 MiB arena and eleven do not.
    auto arrays = [](int count) {
        std::string inner = "[";
        for (int i = 0; i < 4096; ++i) {
            inner += (i ? ",1" : "1");
        }
        inner += "]";
        std::string text = "[";
        for (int i = 0; i < count; ++i) {
            text += (i ? "," : "") + inner;
        }
        return text + "]";
    };
    EXPECT_NE(Parse(arrays(10)), nullptr);
    EXPECT_EQ(Parse(arrays(11)), nullptr);
}

}  // namespace
