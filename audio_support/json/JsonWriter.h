// Compact JSON written into a buffer the caller owns, one call per syntactic step, without allocating.
// Keys and texts are zero-terminated byte strings, escaped as RFC 8259 asks (quotation mark, backslash
// and control bytes). Each nesting level keeps its own first-member flag, so commas are right after an
// empty nested object too. Nothing is ever written at or past buffer + capacity: a step that does not
// fit, with room left for the final zero byte, writes nothing and stops the writer (Overflowed()).
#pragma once

#include <cstddef>
#include <cstdint>

class JsonWriter {
public:
    static constexpr int32_t kMaxDepth = 64;

    void Init(char* buffer, int32_t capacity);
    void BeginObject();
    /// "key":{ as the next member of the current object.
    void BeginObjectMember(const char* key);
    /// "key":[ as the next member of the current object.
    void BeginArrayMember(const char* key);
    void AddArrayString(const char* text);
    void EndArray();
    void AddStringMember(const char* key, const char* value);
    void EndObject();
    /// Closes the top-level object and writes a zero byte after it, which GetLength does not count.
    void EndDocument();
    /// Bytes written so far.
    int32_t GetLength() const;
    /// True once a step did not fit (or nesting went past kMaxDepth); nothing was written from then on.
    bool Overflowed() const { return overflowed; }

private:
    bool Reserve(size_t bytes);
    void Put(char c) { *cursor++ = c; }
    void Separator(size_t extra, bool& fits);
    bool Push();
    void BeginContainerMember(const char* key, char open);

    char* buffer = nullptr;
    int32_t capacity = 0;
    char* cursor = nullptr;
    bool first[kMaxDepth] = {};  // per nesting level: the next member or element is the first
    int32_t level = -1;
    bool overflowed = false;
};

/// Bytes that WriteQuoted writes for a text: the escaped text and two quotation marks.
size_t JsonQuotedLength(const char* text);
/// Writes the text, escaped, between quotation marks at output (which must hold JsonQuotedLength bytes);
/// returns the number of bytes written.
size_t WriteQuoted(char* output, const char* text);
