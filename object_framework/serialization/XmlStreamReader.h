#pragma once
// A streaming pass over an XML document with libxml2's SAX2 parser: the
// elements reach a handler in document order, without a document tree.
// Parsed like XmlDocument::LoadFile (no network, libxml2's huge mode for deep
// trees and long texts, every encoding libxml2 reads), and a document with a
// document type declaration is refused before any entity is declared.
//
// libxml2's own headers stay out of this header.

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace Vyrco::Pelago {

using XmlAttributeList = std::vector<std::pair<std::string_view, std::string_view>>;

/// Receives the elements of a document. The views are valid during the call
/// only; an element's name and attribute names keep one address per name for
/// the whole parse (libxml2 interns them).
class XmlStreamHandler {
public:
    /// Return false to stop the parse.
    virtual bool StartElement(std::string_view name, const XmlAttributeList& attributes) = 0;
    virtual bool EndElement() = 0;

protected:
    ~XmlStreamHandler() = default;
};

/// What XmlStreamReader::Parse returns besides 0 (parsed) and 1 (not
/// well-formed: libxml2 prints its messages to its error output):
/// kXmlLoadRefusedDoctype (XmlDocument.h) or this, when the handler stopped.
inline constexpr int kXmlStreamStopped = 3;

class XmlStreamReader {
public:
    /// Parses `length` bytes at `bytes`; `name` names the document in
    /// libxml2's messages.
    static int Parse(const char* bytes, size_t length, const char* name, XmlStreamHandler& handler);

    /// The number of elements in `length` bytes of a document, found without
    /// parsing when the text is in an encoding that keeps "<" a single byte
    /// (UTF-8, ASCII, the ISO 8859 family); -1 for other encodings (UTF-16,
    /// UTF-32). Exact for well-formed documents.
    static long long CountElements(const char* bytes, size_t length);
};

}  // namespace Vyrco::Pelago
