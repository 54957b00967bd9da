#pragma once
// A thin object layer over libxml2's tree interface: a document, its nodes and
// their attributes. Every wrapper handed out belongs to the document (directly
// or through the wrapper that produced it) and is freed with it; callers never
// delete wrappers or libxml2 objects. Names and values are UTF-8 std::strings.
//
// libxml2's own headers stay out of this header: the libxml2 structures are
// only forward-declared here.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _xmlDoc;
struct _xmlNode;
struct _xmlAttr;

namespace Vyrco::Pelago {

class XmlNode;
class XmlAttribute;

/// What LoadFile and LoadMemory return for a document that carries a document
/// type declaration (see there).
inline constexpr int kXmlLoadRefusedDoctype = 2;

/// Node kinds as libxml2 numbers them.
enum XmlNodeKind : int {
    kXmlNodeNone = 0,
    kXmlNodeElement = 1,
    kXmlNodeComment = 8,
};

/// A non-owning handle of one node for fast read-only walks: copying it,
/// navigating and reading allocate nothing (except what GetAttributes must
/// decode). Valid while its document lives; a default handle is null.
class XmlNodeView {
public:
    XmlNodeView() = default;
    explicit operator bool() const { return node_ != nullptr; }
    /// As XmlNode::GetType.
    int GetType() const;
    /// The node's name; empty for text nodes and nodes without a name.
    std::string_view GetName() const;
    /// The first child that is not a text node, or a null handle.
    XmlNodeView FirstChild() const;
    /// The next sibling that is not a text node, or a null handle.
    XmlNodeView NextSibling() const;
    /// Fills `out` with (name, value) of every attribute in document order.
    /// The views point into the document, or into `storage` for values
    /// libxml2 keeps in several pieces; both must outlive their use.
    void GetAttributes(std::vector<std::pair<std::string_view, std::string_view>>& out,
                       std::deque<std::string>& storage) const;
    /// As XmlNode::CountElements.
    int CountElements(bool withDescendants) const;

private:
    friend class XmlNode;
    explicit XmlNodeView(_xmlNode* node) : node_(node) {}
    _xmlNode* node_ = nullptr;
};

/// One XML document. Not copyable. One thread at a time.
class XmlDocument {
public:
    /// A new, empty document of the given XML version (for example "1.0").
    explicit XmlDocument(const std::string& version);
    /// No document yet: LoadFile or LoadMemory fills it.
    XmlDocument();
    /// Frees the document and every wrapper it owns (unless Free already did).
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    /// With `refuse`, LoadFile and LoadMemory refuse any document with a
    /// document type declaration (see there). Off by default.
    void RefuseDocumentType(bool refuse) { refuseDoctype_ = refuse; }

    /// Parses the file at `path`. Whitespace text between elements is kept (it
    /// is skipped by navigation); trees deeper than libxml2's default depth
    /// limit and longer texts than its default limits are accepted, and no
    /// network access is made. A document with a document type declaration
    /// (an internal or external subset, hence any entity declaration) is
    /// parsed under libxml2's default limits instead, which guard against
    /// entity amplification, or, when RefuseDocumentType is set, refused
    /// before any entity is declared or expanded. Any previous tree is freed
    /// first. Returns 0 on success, 1 when libxml2 yields no document
    /// (libxml2 prints its own parse messages to its error output), and
    /// kXmlLoadRefusedDoctype for a refused document.
    int LoadFile(const std::string& path);

    /// Like LoadFile, from `length` bytes at `buffer`. Returns 0, 1 or
    /// kXmlLoadRefusedDoctype.
    int LoadMemory(const char* buffer, int length);

    /// Saves the document formatted (2-blank indentation) as UTF-8 to `path`,
    /// overwriting it in place. Returns 0 on success, 1 when there is no
    /// document or libxml2 reports a failure.
    int SaveFile(const std::string& path);

    /// Dumps the document unformatted into a buffer that the caller owns and
    /// releases with FreeBuffer. Returns 0 (an empty document gives a null
    /// buffer and size 0).
    int SaveMemory(unsigned char** buffer, int* size);

    /// Dumps the document formatted, exactly as SaveFile writes it, into
    /// `out`. Returns 0 on success, 1 when there is no document.
    int SaveFormattedToString(std::string& out);

    /// Releases a buffer returned by SaveMemory.
    static void FreeBuffer(unsigned char* buffer);

    /// Creates a top-level element named `text` (kind 1) or a comment holding
    /// `text` (kind 8). The first node added becomes the root element, later
    /// ones follow it at document level. Returns the wrapper (owned by the
    /// document), or null for any other kind or when there is no document.
    XmlNode* AddNode(int kind, const std::string& text);

    /// Creates an element and installs it as the root element. Returns the
    /// wrapper (owned by the document), or null when there is no document.
    XmlNode* CreateRootElement(const std::string& name);

    /// Installs the libxml2 node of `node` as root element and registers a new
    /// wrapper of it, which is returned. `node` stays owned by its creator.
    XmlNode* SetRootElement(XmlNode* node);

    /// Wrapper of the root element (owned by the document), or null.
    XmlNode* GetRootElement();

    /// Frees every wrapper and then the libxml2 tree; at most once.
    void Free();

private:
    void TakeDocument(_xmlDoc* doc);

    bool freed_ = false;
    bool refuseDoctype_ = false;
    _xmlDoc* doc_ = nullptr;
    std::vector<std::unique_ptr<XmlNode>> topLevel_;
};

/// One element or comment node. Wrappers returned by navigation are owned by
/// the wrapper they were reached from and live until their document is freed.
class XmlNode {
public:
    /// An unlinked element named `text` (kind 1) or comment holding `text`
    /// (kind 8); any other kind gives a wrapper without node. Owned by the
    /// caller; the libxml2 node is freed with the wrapper unless it was linked
    /// into a tree by then.
    XmlNode(int kind, const std::string& text);
    /// An unlinked element, kind 1.
    explicit XmlNode(const std::string& name);
    ~XmlNode();
    XmlNode(const XmlNode&) = delete;
    XmlNode& operator=(const XmlNode&) = delete;

    /// The kind given at creation, else 1 for an element, 8 for a comment and
    /// 0 for every other node (text, CDATA, processing instruction, ...).
    int GetType() const;

    /// The node's name; empty for text nodes and for nodes without a name
    /// (libxml2 gives CDATA sections none).
    std::string GetName() const;

    /// The content of an element whose only child is a text node; else empty.
    std::string GetText() const;

    /// The first child that is not a text node (comments, CDATA and
    /// processing instructions included), or null.
    XmlNode* FirstChild();

    /// The next sibling that is not a text node, or null.
    XmlNode* NextSibling();

    /// Appends a new child element without content; the wrapper is owned by
    /// this one. Null when this wrapper has no node.
    XmlNode* AddChild(const std::string& name);

    /// Appends a recursive copy of `node`; the copy's wrapper is owned by
    /// this one. Null when either wrapper has no node.
    XmlNode* AppendCopy(XmlNode* node);

    /// Appends text content.
    void AddText(const std::string& text);

    /// Creates or replaces the attribute `name`. The returned wrapper is owned
    /// by this node; null when this wrapper has no node.
    XmlAttribute* SetAttribute(const std::string& name, const std::string& value);

    /// Like SetAttribute without creating a wrapper; the fast path of writers.
    /// Returns false when this wrapper has no node or libxml2 fails.
    bool SetAttributeValue(const std::string& name, const std::string& value);

    /// Sets an attribute of the same name and value as `attribute`.
    XmlAttribute* CopyAttribute(XmlAttribute* attribute);

    /// The first attribute (wrapper owned by this node), or null.
    XmlAttribute* FirstAttribute();

    /// Fills `out` with (name, value) of every attribute in document order
    /// without creating wrappers; the fast path of readers.
    void GetAttributes(std::vector<std::pair<std::string, std::string>>& out) const;

    /// Counts this node and every following sibling that is not a text node;
    /// with `withDescendants` also, recursively, the children of each counted
    /// node. Creates no wrappers.
    int CountNodes(bool withDescendants) const;

    /// Like CountNodes, but counting element nodes only (what a reader visits).
    int CountElements(bool withDescendants) const;

    /// A non-owning handle of this node for fast walks.
    XmlNodeView View() const { return XmlNodeView(node_); }

    /// Frees owned wrappers (last first), then the libxml2 node when it is not
    /// linked into a tree; at most once.
    void Free();

private:
    friend class XmlDocument;
    friend class XmlAttribute;
    struct Wrap {};
    XmlNode(Wrap, _xmlNode* node, XmlNode* parent);
    XmlNode* Own(_xmlNode* node);

    bool freed_ = false;
    int kind_ = kXmlNodeNone;
    _xmlNode* node_ = nullptr;
    XmlNode* parent_ = nullptr;
    std::vector<std::unique_ptr<XmlNode>> children_;
    std::vector<std::unique_ptr<XmlAttribute>> attributes_;
};

/// One attribute of an element.
class XmlAttribute {
public:
    /// An unattached attribute named `name`, owned by the caller.
    explicit XmlAttribute(const std::string& name);
    ~XmlAttribute();
    XmlAttribute(const XmlAttribute&) = delete;
    XmlAttribute& operator=(const XmlAttribute&) = delete;

    /// The attribute's name.
    std::string GetName() const;
    /// The attribute's value; empty when absent.
    std::string GetValue() const;
    /// Sets the value on the owner element; no effect without owner.
    void SetValue(const std::string& value);
    /// The next attribute of the same element (wrapper owned by the owner
    /// node, or by this wrapper when it has none), or null.
    XmlAttribute* Next();
    /// Frees owned wrappers, then the libxml2 attribute when it is not linked
    /// to an element; at most once.
    void Free();

private:
    friend class XmlNode;
    struct Wrap {};
    XmlAttribute(Wrap, _xmlAttr* attr, XmlNode* owner);

    bool freed_ = false;
    _xmlAttr* attr_ = nullptr;
    XmlNode* owner_ = nullptr;
    std::vector<std::unique_ptr<XmlAttribute>> owned_;
};

}  // namespace Vyrco::Pelago
