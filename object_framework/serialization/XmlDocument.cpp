#include "object_framework/serialization/XmlDocument.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>

namespace Vyrco::Pelago {

namespace {

const xmlChar* X(const std::string& s) {
    return reinterpret_cast<const xmlChar*>(s.c_str());
}

std::string S(const xmlChar* s) {
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
}

// libxml2 names every text node "text"; an element of that name without
// children is skipped the same way. CDATA sections and a few other node types
// carry no name at all, so the test must not assume one.
bool IsTextNode(const xmlNode* node) {
    if (node->type == XML_TEXT_NODE)
        return true;
    return node->name != nullptr && std::strcmp(reinterpret_cast<const char*>(node->name), "text") == 0 &&
           node->children == nullptr;
}

const xmlNode* SkipText(const xmlNode* node) {
    while (node != nullptr && IsTextNode(node))
        node = node->next;
    return node;
}

xmlNode* SkipText(xmlNode* node) {
    while (node != nullptr && IsTextNode(node))
        node = node->next;
    return node;
}

// Iterative over siblings, recursive over depth only; the parser bounds depth.
int Count(const xmlNode* node, bool withDescendants, bool elementsOnly) {
    int count = 0;
    for (node = SkipText(node); node != nullptr; node = SkipText(node->next)) {
        if (elementsOnly && node->type != XML_ELEMENT_NODE)
            continue;
        ++count;
        if (withDescendants && node->children != nullptr) {
            count += Count(node->children, true, elementsOnly);
        }
    }
    return count;
}

// Readers get no network access and no depth limit beyond libxml2's huge mode:
// project trees nest deeper than the parser's default limit of 256.
constexpr int kParseOptions = XML_PARSE_HUGE | XML_PARSE_NONET;

// What the parse learns of a document type declaration.
struct DoctypeState {
    bool refuse = false;   // stop at one
    bool refused = false;  // stopped at one
};

// Huge mode also switches off libxml2's guard against entity amplification.
// At a document type declaration the parse either stops, before any entity
// can be declared, let alone expanded, or goes on in libxml2's guarded mode.
void OnDoctype(void* context, const xmlChar* name, const xmlChar* publicId, const xmlChar* systemId) {
    auto* parser = static_cast<xmlParserCtxtPtr>(context);
    auto* state = static_cast<DoctypeState*>(parser->_private);
    if (state->refuse) {
        state->refused = true;
        xmlStopParser(parser);
        return;
    }
    parser->options &= ~XML_PARSE_HUGE;
    xmlSAX2InternalSubset(context, name, publicId, systemId);
}

// Parses a file (buffer null) or `length` bytes at `buffer`.
xmlDoc* Parse(const char* path, const char* buffer, int length, DoctypeState& state) {
    xmlParserCtxtPtr parser = xmlNewParserCtxt();
    if (parser == nullptr)
        return nullptr;
    parser->_private = &state;
    parser->sax->internalSubset = OnDoctype;
    xmlDoc* doc = buffer == nullptr ? xmlCtxtReadFile(parser, path, nullptr, kParseOptions)
                                    : xmlCtxtReadMemory(parser, buffer, length, nullptr, nullptr, kParseOptions);
    if (state.refused && doc != nullptr) {
        xmlFreeDoc(doc);
        doc = nullptr;
    }
    xmlFreeParserCtxt(parser);
    return doc;
}

}  // namespace

// ---------------------------------------------------------------- XmlDocument

XmlDocument::XmlDocument(const std::string& version) : doc_(xmlNewDoc(X(version))) {}

XmlDocument::XmlDocument() = default;

XmlDocument::~XmlDocument() {
    if (!freed_)
        Free();
}

void XmlDocument::TakeDocument(_xmlDoc* doc) {
    if (doc_ != nullptr) {
        for (auto& node : topLevel_)
            node->Free();
        topLevel_.clear();
        xmlFreeDoc(doc_);
    }
    doc_ = doc;
    freed_ = false;
}

int XmlDocument::LoadFile(const std::string& path) {
    DoctypeState state{refuseDoctype_};
    xmlDoc* doc = Parse(path.c_str(), nullptr, 0, state);
    if (state.refused)
        return kXmlLoadRefusedDoctype;
    if (doc == nullptr)
        return 1;
    TakeDocument(doc);
    return 0;
}

int XmlDocument::LoadMemory(const char* buffer, int length) {
    if (buffer == nullptr || length <= 0)
        return 1;
    DoctypeState state{refuseDoctype_};
    xmlDoc* doc = Parse(nullptr, buffer, length, state);
    if (state.refused)
        return kXmlLoadRefusedDoctype;
    if (doc == nullptr)
        return 1;
    TakeDocument(doc);
    return 0;
}

int XmlDocument::SaveFile(const std::string& path) {
    if (doc_ == nullptr)
        return 1;
    return xmlSaveFormatFileEnc(path.c_str(), doc_, "UTF-8", 1) < 0 ? 1 : 0;
}

int XmlDocument::SaveMemory(unsigned char** buffer, int* size) {
    *buffer = nullptr;
    *size = 0;
    if (doc_ == nullptr)
        return 0;
    xmlChar* mem = nullptr;
    xmlDocDumpMemory(doc_, &mem, size);
    *buffer = mem;
    return 0;
}

int XmlDocument::SaveFormattedToString(std::string& out) {
    out.clear();
    if (doc_ == nullptr)
        return 1;
    xmlChar* mem = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc_, &mem, &size, "UTF-8", 1);
    if (mem == nullptr)
        return 1;
    out.assign(reinterpret_cast<const char*>(mem), static_cast<size_t>(size));
    xmlFree(mem);
    return 0;
}

void XmlDocument::FreeBuffer(unsigned char* buffer) {
    if (buffer != nullptr)
        xmlFree(buffer);
}

XmlNode* XmlDocument::AddNode(int kind, const std::string& text) {
    if (doc_ == nullptr)
        return nullptr;
    xmlNode* node = nullptr;
    if (kind == kXmlNodeElement) {
        node = xmlNewDocNode(nullptr, nullptr, X(text), nullptr);
    } else if (kind == kXmlNodeComment) {
        node = xmlNewDocComment(doc_, X(text));
    } else {
        return nullptr;
    }
    if (node == nullptr)
        return nullptr;
    if (topLevel_.empty()) {
        xmlDocSetRootElement(doc_, node);
    } else {
        xmlAddChild(reinterpret_cast<xmlNode*>(doc_), node);
    }
    topLevel_.push_back(std::unique_ptr<XmlNode>(new XmlNode(XmlNode::Wrap{}, node, nullptr)));
    topLevel_.back()->kind_ = kind;
    return topLevel_.back().get();
}

XmlNode* XmlDocument::CreateRootElement(const std::string& name) {
    if (doc_ == nullptr)
        return nullptr;
    xmlNode* node = xmlNewDocNode(doc_, nullptr, X(name), nullptr);
    if (node == nullptr)
        return nullptr;
    xmlNode* old = xmlDocSetRootElement(doc_, node);
    if (old != nullptr) {
        // The replaced root is now unlinked and would leak; a wrapper of it
        // may still exist, so only free it when none refers to it.
        bool wrapped = false;
        for (auto& w : topLevel_)
            wrapped = wrapped || w->node_ == old;
        if (!wrapped)
            xmlFreeNode(old);
    }
    topLevel_.push_back(std::unique_ptr<XmlNode>(new XmlNode(XmlNode::Wrap{}, node, nullptr)));
    return topLevel_.back().get();
}

XmlNode* XmlDocument::SetRootElement(XmlNode* node) {
    if (doc_ == nullptr || node == nullptr || node->node_ == nullptr)
        return nullptr;
    xmlDocSetRootElement(doc_, node->node_);
    topLevel_.push_back(std::unique_ptr<XmlNode>(new XmlNode(XmlNode::Wrap{}, node->node_, nullptr)));
    return topLevel_.back().get();
}

XmlNode* XmlDocument::GetRootElement() {
    if (doc_ == nullptr)
        return nullptr;
    xmlNode* root = xmlDocGetRootElement(doc_);
    if (root == nullptr)
        return nullptr;
    topLevel_.push_back(std::unique_ptr<XmlNode>(new XmlNode(XmlNode::Wrap{}, root, nullptr)));
    return topLevel_.back().get();
}

void XmlDocument::Free() {
    if (freed_)
        return;
    if (doc_ != nullptr) {
        // Wrappers of linked nodes free no libxml2 memory; the tree goes with
        // the document, exactly once.
        for (auto& node : topLevel_)
            node->Free();
        topLevel_.clear();
        xmlFreeDoc(doc_);
        doc_ = nullptr;
    }
    freed_ = true;
}

// -------------------------------------------------------------------- XmlNode

XmlNode::XmlNode(int kind, const std::string& text) : kind_(kind) {
    if (kind == kXmlNodeElement) {
        node_ = xmlNewNode(nullptr, X(text));
    } else if (kind == kXmlNodeComment) {
        node_ = xmlNewComment(X(text));
    } else {
        kind_ = kXmlNodeNone;
    }
}

XmlNode::XmlNode(const std::string& name) : kind_(kXmlNodeElement), node_(xmlNewNode(nullptr, X(name))) {}

XmlNode::XmlNode(Wrap, _xmlNode* node, XmlNode* parent) : node_(node), parent_(parent) {}

XmlNode::~XmlNode() {
    if (!freed_)
        Free();
}

XmlNode* XmlNode::Own(_xmlNode* node) {
    children_.push_back(std::unique_ptr<XmlNode>(new XmlNode(Wrap{}, node, this)));
    return children_.back().get();
}

int XmlNode::GetType() const {
    if (kind_ != kXmlNodeNone)
        return kind_;
    if (node_ == nullptr)
        return kXmlNodeNone;
    if (node_->type == XML_ELEMENT_NODE)
        return kXmlNodeElement;
    if (node_->type == XML_COMMENT_NODE)
        return kXmlNodeComment;
    return kXmlNodeNone;
}

std::string XmlNode::GetName() const {
    if (node_ == nullptr || IsTextNode(node_))
        return std::string();
    return S(node_->name);
}

std::string XmlNode::GetText() const {
    if (node_ == nullptr)
        return std::string();
    const xmlNode* child = node_->children;
    if (child == nullptr || !IsTextNode(child) || child->next != nullptr)
        return std::string();
    xmlChar* content = xmlNodeGetContent(node_);
    std::string text = S(content);
    xmlFree(content);
    return text;
}

XmlNode* XmlNode::FirstChild() {
    if (node_ == nullptr)
        return nullptr;
    xmlNode* child = SkipText(node_->children);
    return child == nullptr ? nullptr : Own(child);
}

XmlNode* XmlNode::NextSibling() {
    if (node_ == nullptr)
        return nullptr;
    xmlNode* next = SkipText(node_->next);
    if (next == nullptr)
        return nullptr;
    return parent_ != nullptr ? parent_->Own(next) : Own(next);
}

XmlNode* XmlNode::AddChild(const std::string& name) {
    if (node_ == nullptr)
        return nullptr;
    xmlNode* child = xmlNewChild(node_, nullptr, X(name), nullptr);
    if (child == nullptr)
        return nullptr;
    XmlNode* w = Own(child);
    w->kind_ = kXmlNodeElement;
    return w;
}

XmlNode* XmlNode::AppendCopy(XmlNode* node) {
    if (node_ == nullptr || node == nullptr || node->node_ == nullptr)
        return nullptr;
    xmlNode* copy = xmlCopyNode(node->node_, 1);
    if (copy == nullptr)
        return nullptr;
    xmlNode* added = xmlAddChild(node_, copy);
    if (added == nullptr) {
        xmlFreeNode(copy);
        return nullptr;
    }
    // xmlAddChild merges adjacent text nodes and may free `copy`.
    return Own(added);
}

void XmlNode::AddText(const std::string& text) {
    if (node_ != nullptr)
        xmlNodeAddContent(node_, X(text));
}

XmlAttribute* XmlNode::SetAttribute(const std::string& name, const std::string& value) {
    if (node_ == nullptr)
        return nullptr;
    xmlAttr* attr = xmlSetProp(node_, X(name), X(value));
    if (attr == nullptr)
        return nullptr;
    attributes_.push_back(std::unique_ptr<XmlAttribute>(new XmlAttribute(XmlAttribute::Wrap{}, attr, this)));
    return attributes_.back().get();
}

bool XmlNode::SetAttributeValue(const std::string& name, const std::string& value) {
    if (node_ == nullptr)
        return false;
    return xmlSetProp(node_, X(name), X(value)) != nullptr;
}

XmlAttribute* XmlNode::CopyAttribute(XmlAttribute* attribute) {
    if (attribute == nullptr)
        return nullptr;
    return SetAttribute(attribute->GetName(), attribute->GetValue());
}

XmlAttribute* XmlNode::FirstAttribute() {
    if (node_ == nullptr || node_->type != XML_ELEMENT_NODE || node_->properties == nullptr)
        return nullptr;
    attributes_.push_back(
        std::unique_ptr<XmlAttribute>(new XmlAttribute(XmlAttribute::Wrap{}, node_->properties, this)));
    return attributes_.back().get();
}

namespace {
std::string AttrValue(const xmlAttr* attr) {
    const xmlNode* c = attr->children;
    if (c == nullptr)
        return std::string();
    // The common case: one text child; no copy through libxml2's allocator.
    if (c->next == nullptr && c->type == XML_TEXT_NODE)
        return S(c->content);
    xmlChar* v = xmlNodeListGetString(attr->doc, c, 1);
    std::string value = S(v);
    xmlFree(v);
    return value;
}
}  // namespace

void XmlNode::GetAttributes(std::vector<std::pair<std::string, std::string>>& out) const {
    out.clear();
    if (node_ == nullptr || node_->type != XML_ELEMENT_NODE)
        return;
    for (const xmlAttr* a = node_->properties; a != nullptr; a = a->next) {
        out.emplace_back(S(a->name), AttrValue(a));
    }
}

int XmlNode::CountNodes(bool withDescendants) const {
    return node_ == nullptr ? 0 : Count(node_, withDescendants, false);
}

int XmlNode::CountElements(bool withDescendants) const {
    return node_ == nullptr ? 0 : Count(node_, withDescendants, true);
}

void XmlNode::Free() {
    if (freed_)
        return;
    if (node_ != nullptr) {
        for (auto it = children_.rbegin(); it != children_.rend(); ++it)
            (*it)->Free();
        for (auto it = attributes_.rbegin(); it != attributes_.rend(); ++it)
            (*it)->Free();
        if (node_->parent == nullptr)
            xmlFreeNode(node_);
        node_ = nullptr;
    }
    children_.clear();
    attributes_.clear();
    freed_ = true;
}

// --------------------------------------------------------------- XmlAttribute

XmlAttribute::XmlAttribute(const std::string& name) : attr_(xmlNewProp(nullptr, X(name), nullptr)) {}

XmlAttribute::XmlAttribute(Wrap, _xmlAttr* attr, XmlNode* owner) : attr_(attr), owner_(owner) {}

XmlAttribute::~XmlAttribute() {
    if (!freed_)
        Free();
}

std::string XmlAttribute::GetName() const {
    return attr_ == nullptr ? std::string() : S(attr_->name);
}

std::string XmlAttribute::GetValue() const {
    if (attr_ == nullptr)
        return std::string();
    return AttrValue(attr_);
}

void XmlAttribute::SetValue(const std::string& value) {
    if (attr_ == nullptr || owner_ == nullptr || owner_->node_ == nullptr)
        return;
    xmlAttr* a = xmlSetProp(owner_->node_, attr_->name, X(value));
    if (a != nullptr)
        attr_ = a;
}

XmlAttribute* XmlAttribute::Next() {
    if (attr_ == nullptr || attr_->next == nullptr)
        return nullptr;
    auto w = std::unique_ptr<XmlAttribute>(new XmlAttribute(Wrap{}, attr_->next, owner_));
    XmlAttribute* raw = w.get();
    if (owner_ != nullptr) {
        owner_->attributes_.push_back(std::move(w));
    } else {
        owned_.push_back(std::move(w));
    }
    return raw;
}

void XmlAttribute::Free() {
    if (freed_)
        return;
    for (auto it = owned_.rbegin(); it != owned_.rend(); ++it)
        (*it)->Free();
    owned_.clear();
    if (attr_ != nullptr && attr_->parent == nullptr)
        xmlFreeProp(attr_);
    attr_ = nullptr;
    freed_ = true;
}

// --------------------------------------------------------------- XmlNodeView

int XmlNodeView::GetType() const {
    if (node_ == nullptr)
        return kXmlNodeNone;
    if (node_->type == XML_ELEMENT_NODE)
        return kXmlNodeElement;
    if (node_->type == XML_COMMENT_NODE)
        return kXmlNodeComment;
    return kXmlNodeNone;
}

std::string_view XmlNodeView::GetName() const {
    if (node_ == nullptr || node_->name == nullptr || IsTextNode(node_))
        return std::string_view();
    return std::string_view(reinterpret_cast<const char*>(node_->name));
}

XmlNodeView XmlNodeView::FirstChild() const {
    return XmlNodeView(node_ == nullptr ? nullptr : SkipText(node_->children));
}

XmlNodeView XmlNodeView::NextSibling() const {
    return XmlNodeView(node_ == nullptr ? nullptr : SkipText(node_->next));
}

void XmlNodeView::GetAttributes(std::vector<std::pair<std::string_view, std::string_view>>& out,
                                std::deque<std::string>& storage) const {
    out.clear();
    if (node_ == nullptr || node_->type != XML_ELEMENT_NODE)
        return;
    for (const xmlAttr* a = node_->properties; a != nullptr; a = a->next) {
        std::string_view name(reinterpret_cast<const char*>(a->name));
        const xmlNode* c = a->children;
        if (c == nullptr) {
            out.emplace_back(name, std::string_view());
        } else if (c->next == nullptr && c->type == XML_TEXT_NODE && c->content != nullptr) {
            out.emplace_back(name, std::string_view(reinterpret_cast<const char*>(c->content)));
        } else {
            storage.push_back(AttrValue(a));
            out.emplace_back(name, std::string_view(storage.back()));
        }
    }
}

int XmlNodeView::CountElements(bool withDescendants) const {
    return node_ == nullptr ? 0 : Count(node_, withDescendants, true);
}

}  // namespace Vyrco::Pelago
