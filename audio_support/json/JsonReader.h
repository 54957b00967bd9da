// JSON text to a tree of JsonNodes without allocating and without copying text: the nodes live in a
// fixed arena inside the reader, and every Text node points into the caller's input. Strings keep their
// escape sequences as written; numbers, true, false and null are bare Text nodes whose meaning is left
// to the reader of the node. Limits: 1024 nested containers, 8,192 pending children, 1 MiB of nodes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

enum JsonNodeKind : int32_t { Object = 0, Array = 1, Text = 2 };

/// Node header in the arena; the payload follows it (Object: key/value node pointer pairs, Array:
/// element pointers, Text: a pointer to the text in the input).
struct JsonNode {
    int32_t kind;
    uint32_t count;  // members, elements or text bytes
};

struct JsonTextView {
    const char* data;
    int32_t length;
};

/// The parse context (about 1.1 MB): allocate it on the heap, parse, read the nodes, free it. Nodes and
/// texts stay valid while both the reader and the input live. One thread at a time.
class JsonReader {
public:
    static constexpr size_t kArenaSize = 1048576;
    static constexpr size_t kScratchSize = 65536;
    static constexpr int32_t kMaxDepth = 1024;

    /// Parses one document whose top level is an object or an array, followed only by whitespace or a
    /// zero byte. Returns the root node, or null on any failure (no reason is reported).
    const JsonNode* Parse(const char* input, size_t length);

private:
    const JsonNode* ParseValue();
    const JsonNode* ParseContainer(bool isObject);
    const JsonNode* ParseText();
    const JsonNode* Place(int32_t kind, uint32_t count, const void* payload, size_t payloadBytes);
    bool PushScratch(const JsonNode* node);
    void SkipWhitespace();
    char NextChar();

    alignas(16) unsigned char arena[kArenaSize] = {};
    alignas(16) unsigned char scratch[kScratchSize] = {};
    size_t scratchTop = 0;
    size_t arenaTop = 0;
    const char* cursor = nullptr;
    const char* inputEnd = nullptr;
    int32_t depth = 0;
};

/// The node's kind. The node must not be null.
JsonNodeKind JsonNodeKindOf(const JsonNode* node);
/// Members, elements or text length; -1 for an unknown kind. The node must not be null.
int32_t JsonNodeCount(const JsonNode* node);
/// The accessors below accept null and answer null, so look-ups can be chained.
const JsonNode* JsonArrayItem(const JsonNode* node, uint32_t index);
const JsonNode* JsonMemberKey(const JsonNode* node, uint32_t index);
const JsonNode* JsonMemberValue(const JsonNode* node, uint32_t index);
std::pair<const JsonNode*, const JsonNode*> JsonMember(const JsonNode* node, uint32_t index);
/// Value of the first member whose key is exactly these bytes (a key that is not Text compares as empty).
const JsonNode* JsonFindMember(const JsonNode* node, const char* name, size_t nameLength);
/// Raw text of a Text node; {nullptr, 0} for null or another kind.
JsonTextView JsonNodeText(const JsonNode* node);
