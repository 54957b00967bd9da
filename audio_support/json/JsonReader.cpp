#include "audio_support/json/JsonReader.h"

#include <cstring>

namespace {

bool IsWhitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool StartsScalar(char c) { return IsDigit(c) || c == '+' || c == '-' || c == '.' || c == 'f' || c == 'n' || c == 't'; }
bool InScalar(char c) {
    return IsDigit(c) || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'a' || c == 'e' || c == 'f' ||
           c == 'l' || c == 'n' || c == 'r' || c == 's' || c == 't' || c == 'u';
}

const void* PayloadPointer(const JsonNode* node, size_t slot) {
    const void* pointer = nullptr;
    std::memcpy(&pointer, reinterpret_cast<const unsigned char*>(node) + sizeof(JsonNode) + slot * sizeof(void*),
                sizeof(pointer));
    return pointer;
}

const JsonNode* Child(const JsonNode* node, size_t slot) { return static_cast<const JsonNode*>(PayloadPointer(node, slot)); }

}  // namespace

void JsonReader::SkipWhitespace() {
    while (cursor < inputEnd && IsWhitespace(*cursor)) {
        ++cursor;
    }
}

char JsonReader::NextChar() {
    SkipWhitespace();
    return cursor < inputEnd ? *cursor++ : '\0';
}

const JsonNode* JsonReader::Place(int32_t kind, uint32_t count, const void* payload, size_t payloadBytes) {
    const size_t size = sizeof(JsonNode) + payloadBytes;
    if (size > kArenaSize - arenaTop) {
        return nullptr;
    }
    unsigned char* at = arena + arenaTop;
    const JsonNode header{kind, count};
    std::memcpy(at, &header, sizeof(header));
    if (payloadBytes != 0) {
        std::memcpy(at + sizeof(JsonNode), payload, payloadBytes);
    }
    arenaTop += size;
    return reinterpret_cast<const JsonNode*>(at);
}

bool JsonReader::PushScratch(const JsonNode* node) {
    if (sizeof(node) > kScratchSize - scratchTop) {
        return false;
    }
    std::memcpy(scratch + scratchTop, &node, sizeof(node));
    scratchTop += sizeof(node);
    return true;
}

const JsonNode* JsonReader::Parse(const char* input, size_t length) {
    scratchTop = 0;
    arenaTop = 0;
    depth = 0;
    cursor = input;
    inputEnd = input + length;

    SkipWhitespace();
    if (cursor >= inputEnd || (*cursor != '{' && *cursor != '[')) {
        return nullptr;
    }
    const JsonNode* root = ParseContainer(*cursor == '{');
    if (root == nullptr) {
        return nullptr;
    }
    SkipWhitespace();
    if (cursor < inputEnd && *cursor != '\0') {
        return nullptr;
    }
    return root;
}

const JsonNode* JsonReader::ParseValue() {
    SkipWhitespace();
    if (cursor >= inputEnd) {
        return nullptr;
    }
    const char c = *cursor;
    if (c == '{' || c == '[') {
        return ParseContainer(c == '{');
    }
    if (c == '"' || StartsScalar(c)) {
        return ParseText();
    }
    return nullptr;
}

const JsonNode* JsonReader::ParseContainer(bool isObject) {
    if (depth >= kMaxDepth) {
        return nullptr;
    }
    if (NextChar() != (isObject ? '{' : '[')) {
        return nullptr;
    }
    SkipWhitespace();
    if (cursor >= inputEnd || *cursor == '\0') {
        return nullptr;
    }
    const size_t scratchStart = scratchTop;
    ++depth;
    const char close = isObject ? '}' : ']';
    bool ok = true;
    if (*cursor == close) {
        ++cursor;
    } else {
        for (;;) {
            if (isObject) {
                const JsonNode* key = ParseText();
                if (key == nullptr || NextChar() != ':') {
                    ok = false;
                    break;
                }
                const JsonNode* value = ParseValue();
                if (value == nullptr || !PushScratch(key) || !PushScratch(value)) {
                    ok = false;
                    break;
                }
            } else {
                const JsonNode* element = ParseValue();
                if (element == nullptr || !PushScratch(element)) {
                    ok = false;
                    break;
                }
            }
            const char next = NextChar();
            if (next == close) {
                break;
            }
            if (next != ',') {
                ok = false;
                break;
            }
        }
    }
    --depth;
    const JsonNode* node = nullptr;
    if (ok) {
        const size_t bytes = scratchTop - scratchStart;
        const uint32_t count = static_cast<uint32_t>(bytes / sizeof(void*) / (isObject ? 2 : 1));
        node = Place(isObject ? Object : Array, count, scratch + scratchStart, bytes);
    }
    scratchTop = scratchStart;
    return node;
}

const JsonNode* JsonReader::ParseText() {
    SkipWhitespace();
    if (cursor >= inputEnd || *cursor == '\0') {
        return nullptr;
    }
    const bool quoted = *cursor == '"';
    if (quoted) {
        ++cursor;
        if (cursor >= inputEnd) {
            return nullptr;
        }
    }
    const char* start = cursor;
    // A bare text that does not start like a scalar has no end byte and fails at the end of the input.
    const bool scalar = !quoted && StartsScalar(*start);
    uint32_t length = 0;
    for (;;) {
        if (cursor >= inputEnd) {
            return nullptr;
        }
        const char c = *cursor;
        if (c == '\0') {
            return nullptr;
        }
        if (c == '\\') {
            const size_t left = static_cast<size_t>(inputEnd - cursor);
            if (left >= 2 && cursor[1] == 'u') {
                if (left < 7 || !IsHex(cursor[2]) || !IsHex(cursor[3]) || !IsHex(cursor[4]) || !IsHex(cursor[5])) {
                    return nullptr;
                }
                cursor += 6;
                length += 6;
            } else if (left >= 3) {
                cursor += 2;
                length += 2;
            } else {
                return nullptr;
            }
            continue;
        }
        if (quoted && c == '"') {
            ++cursor;
            break;
        }
        if (scalar && !InScalar(c)) {
            break;
        }
        ++cursor;
        ++length;
        if (cursor >= inputEnd) {
            return nullptr;
        }
    }
    return Place(Text, length, &start, sizeof(start));
}

JsonNodeKind JsonNodeKindOf(const JsonNode* node) { return static_cast<JsonNodeKind>(node->kind); }

int32_t JsonNodeCount(const JsonNode* node) {
    return (node->kind >= Object && node->kind <= Text) ? static_cast<int32_t>(node->count) : -1;
}

const JsonNode* JsonArrayItem(const JsonNode* node, uint32_t index) {
    if (node == nullptr || node->kind != Array || index >= node->count) {
        return nullptr;
    }
    return Child(node, index);
}

const JsonNode* JsonMemberKey(const JsonNode* node, uint32_t index) { return JsonMember(node, index).first; }

const JsonNode* JsonMemberValue(const JsonNode* node, uint32_t index) { return JsonMember(node, index).second; }

std::pair<const JsonNode*, const JsonNode*> JsonMember(const JsonNode* node, uint32_t index) {
    if (node == nullptr || node->kind != Object || index >= node->count) {
        return {nullptr, nullptr};
    }
    return {Child(node, 2 * size_t{index}), Child(node, 2 * size_t{index} + 1)};
}

const JsonNode* JsonFindMember(const JsonNode* node, const char* name, size_t nameLength) {
    if (node == nullptr || node->kind != Object) {
        return nullptr;
    }
    for (uint32_t i = 0; i < node->count; ++i) {
        const JsonTextView key = JsonNodeText(Child(node, 2 * size_t{i}));
        if (static_cast<size_t>(key.length) == nameLength &&
            (nameLength == 0 || std::memcmp(key.data, name, nameLength) == 0)) {
            return Child(node, 2 * size_t{i} + 1);
        }
    }
    return nullptr;
}

JsonTextView JsonNodeText(const JsonNode* node) {
    if (node == nullptr || node->kind != Text) {
        return {nullptr, 0};
    }
    return {static_cast<const char*>(PayloadPointer(node, 0)), static_cast<int32_t>(node->count)};
}
