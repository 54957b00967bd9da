#include "audio_support/json/JsonWriter.h"

namespace {

// The escape of a byte, or null when it is written as it is.
const char* ShortEscape(unsigned char c) {
    switch (c) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\b': return "\\b";
    case '\f': return "\\f";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: return nullptr;
    }
}

size_t EscapedLength(unsigned char c) {
    if (ShortEscape(c) != nullptr) {
        return 2;
    }
    return c < 0x20 ? 6 : 1;
}

}  // namespace

size_t JsonQuotedLength(const char* text) {
    size_t length = 2;
    for (const char* p = text; *p != '\0'; ++p) {
        length += EscapedLength(static_cast<unsigned char>(*p));
    }
    return length;
}

size_t WriteQuoted(char* output, const char* text) {
    static const char hex[] = "0123456789abcdef";
    char* out = output;
    *out++ = '"';
    for (const char* p = text; *p != '\0'; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (const char* escape = ShortEscape(c)) {
            *out++ = escape[0];
            *out++ = escape[1];
        } else if (c < 0x20) {
            *out++ = '\\';
            *out++ = 'u';
            *out++ = '0';
            *out++ = '0';
            *out++ = hex[c >> 4];
            *out++ = hex[c & 0xF];
        } else {
            *out++ = static_cast<char>(c);
        }
    }
    *out++ = '"';
    return static_cast<size_t>(out - output);
}

void JsonWriter::Init(char* buf, int32_t cap) {
    buffer = buf;
    capacity = cap < 0 ? 0 : cap;
    cursor = buf;
    level = -1;
    overflowed = false;
}

// Room for `bytes` more, keeping one byte free for the zero that EndDocument writes.
bool JsonWriter::Reserve(size_t bytes) {
    if (overflowed || buffer == nullptr) {
        overflowed = true;
        return false;
    }
    const size_t used = static_cast<size_t>(cursor - buffer);
    if (used >= static_cast<size_t>(capacity) || bytes + 1 > static_cast<size_t>(capacity) - used) {
        overflowed = true;
        return false;
    }
    return true;
}

bool JsonWriter::Push() {
    if (level + 1 >= kMaxDepth) {
        overflowed = true;
        return false;
    }
    ++level;
    first[level] = true;
    return true;
}

void JsonWriter::Separator(size_t extra, bool& fits) {
    const bool comma = level >= 0 && !first[level];
    fits = Reserve(extra + (comma ? 1 : 0));
    if (fits) {
        if (comma) {
            Put(',');
        }
        if (level >= 0) {
            first[level] = false;
        }
    }
}

void JsonWriter::BeginObject() {
    if (level + 1 < kMaxDepth && Reserve(1)) {
        Put('{');
        Push();
    } else {
        overflowed = true;
    }
}

void JsonWriter::BeginContainerMember(const char* key, char open) {
    bool fits = false;
    if (level + 1 >= kMaxDepth) {
        overflowed = true;
        return;
    }
    Separator(JsonQuotedLength(key) + 2, fits);
    if (fits) {
        cursor += WriteQuoted(cursor, key);
        Put(':');
        Put(open);
        Push();
    }
}

void JsonWriter::BeginObjectMember(const char* key) { BeginContainerMember(key, '{'); }

void JsonWriter::BeginArrayMember(const char* key) { BeginContainerMember(key, '['); }

void JsonWriter::AddArrayString(const char* text) {
    bool fits = false;
    Separator(JsonQuotedLength(text), fits);
    if (fits) {
        cursor += WriteQuoted(cursor, text);
    }
}

void JsonWriter::AddStringMember(const char* key, const char* value) {
    bool fits = false;
    Separator(JsonQuotedLength(key) + 1 + JsonQuotedLength(value), fits);
    if (fits) {
        cursor += WriteQuoted(cursor, key);
        Put(':');
        cursor += WriteQuoted(cursor, value);
    }
}

void JsonWriter::EndArray() {
    if (Reserve(1)) {
        Put(']');
        if (level >= 0) {
            --level;
        }
    }
}

void JsonWriter::EndObject() {
    if (Reserve(1)) {
        Put('}');
        if (level >= 0) {
            --level;
        }
    }
}

void JsonWriter::EndDocument() {
    if (Reserve(1)) {
        Put('}');
        *cursor = '\0';  // Reserve kept this byte free
        if (level >= 0) {
            --level;
        }
    }
}

int32_t JsonWriter::GetLength() const { return static_cast<int32_t>(cursor - buffer); }
