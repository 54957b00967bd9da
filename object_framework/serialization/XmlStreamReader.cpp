#include "object_framework/serialization/XmlStreamReader.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <cstring>

#include "object_framework/serialization/XmlDocument.h"

namespace Vyrco::Pelago {

namespace {

// Entities are replaced so that "&amp;" reaches the handler as "&" (without
// it libxml2 hands "&#38;" on for a tree builder to decode). Safe only
// because a document type declaration, hence any entity declaration, stops
// the parse: just the five predefined entities and character references are
// ever replaced.
constexpr int kParseOptions = XML_PARSE_HUGE | XML_PARSE_NONET | XML_PARSE_NOENT;
// libxml2 takes the text in pieces of an int's size at most.
constexpr size_t kChunk = 16 << 20;

struct StreamState {
    XmlStreamHandler* handler;
    XmlAttributeList attributes;
    bool refused = false;
    bool stopped = false;
};

StreamState& StateOf(void* context) {
    return *static_cast<StreamState*>(static_cast<xmlParserCtxtPtr>(context)->_private);
}

void Stop(void* context, StreamState& state) {
    state.stopped = true;
    xmlStopParser(static_cast<xmlParserCtxtPtr>(context));
}

void OnDoctype(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
    StreamState& state = StateOf(context);
    state.refused = true;
    xmlStopParser(static_cast<xmlParserCtxtPtr>(context));
}

std::string_view View(const xmlChar* text) {
    return text == nullptr ? std::string_view() : std::string_view(reinterpret_cast<const char*>(text));
}

void OnStart(void* context, const xmlChar* localName, const xmlChar*, const xmlChar*, int, const xmlChar**,
             int count, int, const xmlChar** attributes) {
    StreamState& state = StateOf(context);
    if (state.stopped)
        return;
    state.attributes.clear();
    // Five pointers an attribute: local name, prefix, URI, value, value end.
    for (int i = 0; i < count; ++i) {
        const xmlChar** a = attributes + 5 * i;
        state.attributes.emplace_back(View(a[0]), std::string_view(reinterpret_cast<const char*>(a[3]),
                                                                   static_cast<size_t>(a[4] - a[3])));
    }
    if (!state.handler->StartElement(View(localName), state.attributes))
        Stop(context, state);
}

void OnEnd(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
    StreamState& state = StateOf(context);
    if (!state.stopped && !state.handler->EndElement())
        Stop(context, state);
}

}  // namespace

int XmlStreamReader::Parse(const char* bytes, size_t length, const char* name, XmlStreamHandler& handler) {
    if (bytes == nullptr || length == 0)
        return 1;
    xmlSAXHandler sax;
    std::memset(&sax, 0, sizeof sax);
    xmlSAXVersion(&sax, 2);
    // No tree: only elements, and the declaration that is refused.
    sax.startDocument = nullptr;
    sax.endDocument = nullptr;
    sax.characters = nullptr;
    sax.ignorableWhitespace = nullptr;
    sax.cdataBlock = nullptr;
    sax.comment = nullptr;
    sax.processingInstruction = nullptr;
    sax.reference = nullptr;
    sax.startElement = nullptr;
    sax.endElement = nullptr;
    sax.internalSubset = OnDoctype;
    sax.externalSubset = OnDoctype;
    sax.startElementNs = OnStart;
    sax.endElementNs = OnEnd;

    StreamState state{&handler, {}};
    const int first = static_cast<int>(std::min<size_t>(length, 4));
    xmlParserCtxtPtr parser = xmlCreatePushParserCtxt(&sax, nullptr, bytes, first, name);
    if (parser == nullptr)
        return 1;
    xmlCtxtUseOptions(parser, kParseOptions);
    parser->_private = &state;
    size_t done = static_cast<size_t>(first);
    int status = 0;
    while (status == 0 && !state.stopped && !state.refused) {
        const size_t piece = std::min(kChunk, length - done);
        const bool last = done + piece == length;
        status = xmlParseChunk(parser, bytes + done, static_cast<int>(piece), last ? 1 : 0);
        done += piece;
        if (last)
            break;
    }
    const bool wellFormed = parser->wellFormed != 0;
    if (parser->myDoc != nullptr)
        xmlFreeDoc(parser->myDoc);
    xmlFreeParserCtxt(parser);
    if (state.refused)
        return kXmlLoadRefusedDoctype;
    if (state.stopped)
        return kXmlStreamStopped;
    return wellFormed && status == 0 ? 0 : 1;
}

long long XmlStreamReader::CountElements(const char* bytes, size_t length) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    const unsigned char* end = p + length;
    // A byte-order mark of UTF-16 or UTF-32, or a zero byte among the first
    // four (UTF-16 or UTF-32 without a mark): "<" is no single byte there.
    if (length >= 2 && ((p[0] == 0xFE && p[1] == 0xFF) || (p[0] == 0xFF && p[1] == 0xFE)))
        return -1;
    for (size_t i = 0; i < std::min<size_t>(length, 4); ++i) {
        if (p[i] == 0)
            return -1;
    }
    auto skipPast = [&end](const unsigned char* from, const char* mark) {
        const size_t n = std::strlen(mark);
        for (const unsigned char* q = from; q + n <= end; ++q) {
            q = static_cast<const unsigned char*>(std::memchr(q, mark[0], static_cast<size_t>(end - q)));
            if (q == nullptr || q + n > end)
                return end;
            if (std::memcmp(q, mark, n) == 0)
                return q + n;
        }
        return end;
    };
    long long count = 0;
    while (p < end) {
        p = static_cast<const unsigned char*>(std::memchr(p, '<', static_cast<size_t>(end - p)));
        if (p == nullptr || p + 1 >= end)
            break;
        const unsigned char next = p[1];
        if (next == '!') {
            if (end - p >= 4 && std::memcmp(p, "<!--", 4) == 0)
                p = skipPast(p + 4, "-->");
            else if (end - p >= 9 && std::memcmp(p, "<![CDATA[", 9) == 0)
                p = skipPast(p + 9, "]]>");
            else
                p += 2;
        } else if (next == '?') {
            p = skipPast(p + 2, "?>");
        } else {
            if (next != '/')
                ++count;
            p += 2;
        }
    }
    return count;
}

}  // namespace Vyrco::Pelago
