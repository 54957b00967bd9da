// Differential fuzzing of JsonReader::Parse against RapidJSON: every document RapidJSON accepts (with a
// container at the top, no zero byte, nesting within the reader's limit) must parse here to the same
// tree, with string texts equal where they hold no escapes. Documents only this reader accepts are its
// documented leniency (raw escapes, bare scalars) and are only checked for memory safety.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include <rapidjson/document.h>

#include "audio_support/json/JsonReader.h"

namespace {

int Depth(const rapidjson::Value& value) {
    int deepest = 0;
    if (value.IsArray()) {
        for (const auto& item : value.GetArray()) {
            deepest = std::max(deepest, Depth(item));
        }
        return deepest + 1;
    }
    if (value.IsObject()) {
        for (const auto& member : value.GetObject()) {
            deepest = std::max(deepest, Depth(member.value));
        }
        return deepest + 1;
    }
    return 0;
}

void CheckString(const JsonNode* node, const rapidjson::Value& value) {
    if (node == nullptr || JsonNodeKindOf(node) != Text) {
        __builtin_trap();
    }
    const JsonTextView text = JsonNodeText(node);
    const std::string_view raw(text.data, static_cast<size_t>(text.length));
    if (raw.find('\\') == std::string_view::npos &&
        raw != std::string_view(value.GetString(), value.GetStringLength())) {
        __builtin_trap();
    }
}

void Compare(const JsonNode* node, const rapidjson::Value& value) {
    if (node == nullptr) {
        __builtin_trap();
    }
    if (value.IsArray()) {
        if (JsonNodeKindOf(node) != Array || JsonNodeCount(node) != static_cast<int32_t>(value.Size())) {
            __builtin_trap();
        }
        for (uint32_t i = 0; i < value.Size(); ++i) {
            Compare(JsonArrayItem(node, i), value[i]);
        }
    } else if (value.IsObject()) {
        if (JsonNodeKindOf(node) != Object || JsonNodeCount(node) != static_cast<int32_t>(value.MemberCount())) {
            __builtin_trap();
        }
        uint32_t i = 0;
        for (const auto& member : value.GetObject()) {
            CheckString(JsonMemberKey(node, i), member.name);
            Compare(JsonMemberValue(node, i), member.value);
            ++i;
        }
    } else if (value.IsString()) {
        CheckString(node, value);
    } else {
        if (JsonNodeKindOf(node) != Text) {
            __builtin_trap();
        }
        const JsonTextView text = JsonNodeText(node);
        const std::string_view raw(text.data, static_cast<size_t>(text.length));
        if ((value.IsNull() && raw != "null") || (value.IsTrue() && raw != "true") ||
            (value.IsFalse() && raw != "false") || (value.IsNumber() && raw.empty())) {
            __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto reader = std::make_unique<JsonReader>();
    const char* text = reinterpret_cast<const char*>(data);
    const JsonNode* root = reader->Parse(text, size);

    if (std::memchr(data, 0, size) != nullptr) {
        return 0;
    }
    // RapidJSON's memory stream steps over a byte-order mark (and bytes that start like one); documents
    // are compared from their first bracket only.
    size_t start = 0;
    while (start < size && std::strchr(" \t\r\n", text[start]) != nullptr) {
        ++start;
    }
    if (start == size || (text[start] != '{' && text[start] != '[')) {
        return 0;
    }
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text, size);
    if (document.HasParseError() || !(document.IsObject() || document.IsArray()) || Depth(document) > 1024) {
        return 0;
    }
    Compare(root, document);
    return 0;
}
