#include "object_framework/serialization/Pelago2XmlDeSerializer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <limits>
#include <iostream>
#include <unordered_map>
#include <utility>

#include "object_framework/messages/SerializationMessages.h"
#include "object_framework/objects/Pelago2Manager.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_framework/reflection/Field.h"
#include "object_framework/serialization/XmlDocument.h"
#include "object_framework/serialization/XmlLimits.h"
#include "object_framework/serialization/XmlStreamReader.h"
#include "object_framework/values/Pelago2Converter.h"

namespace Vyrco::Pelago {

using namespace Vyrco::Reflection;

namespace N = SerializationNames;
namespace M = SerializationMessages;

namespace {

std::string_view FindValue(const std::vector<std::pair<std::string_view, std::string_view>>& attributes,
                           std::string_view name) {
    for (const auto& attribute : attributes) {
        if (attribute.first == name)
            return attribute.second;
    }
    return std::string_view();
}

Pelago2Object* ReferenceOf(const Pelago2Object* object, const Field& field) {
    // Reference fields point at classes whose Pelago2Object base sits at
    // offset 0 (single inheritance below Pelago2Object).
    return *static_cast<Pelago2Object* const*>(field.GetValue(object, field.GetType()));
}

// Resumes undo recording on every way out of a load.
class UndoSuspension {
public:
    explicit UndoSuspension(Pelago2Manager* manager) : manager_(manager) {
        if (manager_ != nullptr)
            manager_->SuspendUndo();
    }
    ~UndoSuspension() {
        if (manager_ != nullptr)
            manager_->ResumeUndo();
    }
    UndoSuspension(const UndoSuspension&) = delete;
    UndoSuspension& operator=(const UndoSuspension&) = delete;

private:
    Pelago2Manager* manager_;
};

}  // namespace

Pelago2XmlDeSerializer::Pelago2XmlDeSerializer(Pelago2Manager* manager) : manager_(manager) {}

Pelago2XmlDeSerializer::~Pelago2XmlDeSerializer() {
    manager_ = nullptr;
}

void Pelago2XmlDeSerializer::SetErrorHandler(Pelago2ErrorHandler handler) {
    errorHandler_ = std::move(handler);
}

void Pelago2XmlDeSerializer::SetMessageCallback(Pelago2MessageCallback callback) {
    messageCallback_ = std::move(callback);
}

void Pelago2XmlDeSerializer::SetProgressCallback(Pelago2ProgressCallback callback) {
    progress_ = std::move(callback);
}

void Pelago2XmlDeSerializer::SetSkippedTypeNames(std::vector<std::string> names) {
    skippedTypes_ = std::move(names);
}

void Pelago2XmlDeSerializer::SetIgnoredAttributes(IgnoredAttributes attributes) {
    ignoredAttributes_ = std::move(attributes);
}

void Pelago2XmlDeSerializer::SetFieldRenames(FieldRenames renames) {
    fieldRenames_ = std::move(renames);
}

// Builds the objects of a document as its elements stream past: each object
// is made, given its fields and linked below its parent's object as soon as
// its start tag is read, so that no document tree is ever built.
class Pelago2XmlDeSerializer::StreamBuilder final : public XmlStreamHandler {
public:
    StreamBuilder(Pelago2XmlDeSerializer& reader, Pelago2Object* root) : reader_(reader), root_(root) {}

    bool StartElement(std::string_view name, const XmlAttributeList& attributes) override {
        // Nothing may be thrown through libxml2: kept, and thrown again once
        // the parse has returned.
        try {
            return Start(name, attributes);
        } catch (...) {
            error_ = std::current_exception();
            return false;
        }
    }
    bool EndElement() override {
        open_.pop_back();
        return true;
    }

    bool SawTree() const { return sawTree_; }
    const std::exception_ptr& Error() const { return error_; }

private:
    bool Start(std::string_view name, const XmlAttributeList& attributes) {
        const size_t depth = open_.size();  // below the root element
        if (depth == 0) {
            open_.push_back(root_);
            return true;
        }
        Pelago2Object* parent = open_.back();
        if (parent == nullptr) {
            // Below an element whose object could not be made: dropped.
            open_.push_back(nullptr);
            return true;
        }
        if (!sawTree_) {
            sawTree_ = true;
            reader_.ReportMessage(M::kGenerating);
        }
        bool abort = false;
        if (depth > static_cast<size_t>(kMaxXmlDepth)) {
            reader_.ReportError(Pelago2ErrorType::Error, M::kXmlTooDeep, abort);
            return false;
        }
        attributes_.assign(attributes.begin(), attributes.end());
        Pelago2Object* object = reader_.ReadElement(name, attributes_, abort);
        if (object != nullptr)
            Pelago2Object::AppendChildLink(parent, object);
        if (abort)
            return false;
        ++reader_.current_;
        reader_.ReportProgress(reader_.current_, reader_.total_, abort);
        if (abort)
            return false;
        open_.push_back(object);
        return true;
    }

    Pelago2XmlDeSerializer& reader_;
    Pelago2Object* root_;
    // The object of each open element; null where the subtree is dropped.
    std::vector<Pelago2Object*> open_;
    XmlAttributeList attributes_;
    bool sawTree_ = false;
    std::exception_ptr error_;
};

namespace {

// Counts elements for documents whose encoding hides "<" from a byte scan.
class ElementCounter final : public XmlStreamHandler {
public:
    bool StartElement(std::string_view, const XmlAttributeList&) override {
        ++count;
        return true;
    }
    bool EndElement() override { return true; }
    long long count = 0;
};

// The bytes of a file, read whole. Not mapped: a file that another program
// cuts short while it is read must fail the load, not crash the process.
class FileBytes {
public:
    explicit FileBytes(const std::string& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
            bytes_.resize(static_cast<size_t>(st.st_size));
        size_t size = 0;
        ok_ = true;
        for (;;) {
            if (size == bytes_.size())
                bytes_.resize(size + (size_t{1} << 16));
            const ssize_t n = ::read(fd, bytes_.data() + size, bytes_.size() - size);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                ok_ = false;
            if (n <= 0)
                break;
            size += static_cast<size_t>(n);
        }
        bytes_.resize(size);
        ::close(fd);
    }

    bool Ok() const { return ok_; }
    const char* Data() const { return bytes_.data(); }
    size_t Size() const { return bytes_.size(); }

private:
    std::string bytes_;
    bool ok_ = false;
};

}  // namespace

Pelago2Object* Pelago2XmlDeSerializer::Load(const char* path) {
    errorCount_ = 0;
    const std::string source = path == nullptr ? std::string() : std::string(path);
    ReportMessage(M::kStartLoading + source);
    if (path == nullptr) {
        bool ignored = false;
        ReportError(Pelago2ErrorType::Error, M::kLoadFailed + source, ignored);
        return nullptr;
    }
    FileBytes bytes(source);
    if (!bytes.Ok() || bytes.Size() == 0) {
        bool ignored = false;
        ReportError(Pelago2ErrorType::Error, M::kLoadFailed + source, ignored);
        return nullptr;
    }
    return LoadStream(bytes.Data(), bytes.Size(), source, source);
}

Pelago2Object* Pelago2XmlDeSerializer::LoadFromMemory(const std::string& text) {
    errorCount_ = 0;
    if (text.empty()) {
        bool ignored = false;
        ReportError(Pelago2ErrorType::Error, std::string(M::kLoadFailed), ignored);
        return nullptr;
    }
    return LoadStream(text.data(), text.size(), std::string(), std::string());
}

Pelago2Object* Pelago2XmlDeSerializer::LoadStream(const char* bytes, size_t length, const std::string& name,
                                                  const std::string& source) {
    ReportMessage(M::kAnalyzing);
    ReportMessage(M::kCounting);
    long long count = XmlStreamReader::CountElements(bytes, length);
    if (count < 0) {
        ElementCounter counter;
        XmlStreamReader::Parse(bytes, length, name.empty() ? nullptr : name.c_str(), counter);
        count = counter.count;
    }
    total_ = static_cast<int>(std::min<long long>(count, std::numeric_limits<int>::max()));
    current_ = 1;
    placeholders_.clear();
    fieldCache_.clear();

    UndoSuspension suspension(manager_);
    Pelago2Object* root = Pelago2ObjectFactory::Create(std::string(N::kBaseTypeName));
    if (root == nullptr)
        return nullptr;
    root->SetName(N::kRootName);
    StreamBuilder builder(*this, root);
    const int status = XmlStreamReader::Parse(bytes, length, name.empty() ? nullptr : name.c_str(), builder);
    auto discard = [&] {
        root->DeleteWithChildren();
        DiscardPlaceholders();
        return nullptr;
    };
    if (builder.Error()) {
        discard();
        std::rethrow_exception(builder.Error());
    }
    bool ignored = false;
    if (status == kXmlLoadRefusedDoctype) {
        ReportError(Pelago2ErrorType::Error, M::kDoctypeRefused + source, ignored);
        return discard();
    }
    if (status == 1) {
        ReportError(Pelago2ErrorType::Error, M::kLoadFailed + source, ignored);
        return discard();
    }
    if (status != 0)
        return discard();  // aborted; reported where it happened
    if (!builder.SawTree()) {
        ReportError(Pelago2ErrorType::Error, M::kNoRootNode, ignored);
        return discard();
    }
    placeholders_.clear();
    return root;
}

void Pelago2XmlDeSerializer::DiscardPlaceholders() {
    for (Pelago2Object* placeholder : placeholders_)
        placeholder->DeleteWithChildren();
    placeholders_.clear();
}

std::string Pelago2XmlDeSerializer::CheckedName(const std::string& name, bool& abort) {
    if (Pelago2Manager::IsValidName(name))
        return name;
    // The manager never lets such a name into a tree: "/" and ":" would make
    // paths and indexed paths ambiguous. Keep the object under a usable name.
    ReportError(Pelago2ErrorType::Error, std::string(M::kInvalidName) + M::kValueSep + name, abort);
    std::string fixed = name;
    std::replace(fixed.begin(), fixed.end(), '/', '_');
    std::replace(fixed.begin(), fixed.end(), ':', '_');
    return fixed;
}

bool Pelago2XmlDeSerializer::ReadXmlNode(Pelago2Object* parent, XmlNode* node, int depth) {
    return ReadXmlNode(parent, node == nullptr ? XmlNodeView() : node->View(), depth);
}

bool Pelago2XmlDeSerializer::ReadXmlNode(Pelago2Object* parent, XmlNodeView node, int depth) {
    bool abort = false;
    if (depth > kMaxXmlDepth) {
        ReportError(Pelago2ErrorType::Error, M::kXmlTooDeep, abort);
        return false;
    }
    std::vector<std::pair<XmlNodeView, Pelago2Object*>> created;
    std::vector<std::pair<std::string_view, std::string_view>> attributes;
    std::deque<std::string> storage;
    for (XmlNodeView element = node; element; element = element.NextSibling()) {
        // Only elements are objects: comments, processing instructions and
        // CDATA sections are skipped.
        if (element.GetType() != kXmlNodeElement)
            continue;
        storage.clear();
        element.GetAttributes(attributes, storage);
        Pelago2Object* object = ReadElement(element.GetName(), attributes, abort);
        if (object != nullptr)
            created.emplace_back(element, object);
        if (abort)
            break;
        ++current_;
        ReportProgress(current_, total_, abort);
        if (abort)
            break;
    }
    if (abort) {
        for (auto& entry : created)
            entry.second->DeleteWithChildren();
        return false;
    }
    if (created.empty())
        return true;
    std::vector<Pelago2Object*> objects;
    objects.reserve(created.size());
    for (auto& entry : created)
        objects.push_back(entry.second);
    Pelago2Object::AppendChildLinks(parent, objects);
    for (auto& entry : created) {
        XmlNodeView child = entry.first.FirstChild();
        if (child && !ReadXmlNode(entry.second, child, depth + 1))
            return false;
    }
    return true;
}

Pelago2Object* Pelago2XmlDeSerializer::ReadElement(std::string_view elementName, XmlAttributeList& attributes,
                                                   bool& abort) {
    // Ascending by name; of repeated names the first occurrence counts.
    std::stable_sort(attributes.begin(), attributes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    attributes.erase(std::unique(attributes.begin(), attributes.end(),
                                 [](const auto& a, const auto& b) { return a.first == b.first; }),
                     attributes.end());
    const std::string type(FindValue(attributes, N::kPelagoType));
    const std::string name(FindValue(attributes, N::kPelagoName));

    Pelago2Object* object = nullptr;
    try {
        if (!type.empty()) {
            object = Pelago2ObjectFactory::Create(type);
            if (object != nullptr) {
                object->SetName(CheckedName(name, abort));
            } else if (std::find(skippedTypes_.begin(), skippedTypes_.end(), type) == skippedTypes_.end()) {
                ReportError(Pelago2ErrorType::Error, M::kXmlCreateFailed + type, abort);
            }
        } else {
            const std::string element(elementName);
            if (element != N::kTreeElement) {
                ReportError(Pelago2ErrorType::Error, M::kXmlNoType + type, abort);
            }
            if (!abort) {
                object = Pelago2ObjectFactory::Create(std::string(N::kBaseTypeName));
                if (object == nullptr)
                    object = Pelago2Object::CreateInstance();
                object->SetName(name.empty() ? CheckedName(element, abort) : CheckedName(name, abort));
            }
        }
        if (object != nullptr && !abort)
            ApplyAttributes(object, type, attributes, abort);
    } catch (...) {
        // A callback threw: the object is nobody's yet.
        if (object != nullptr)
            object->DeleteWithChildren();
        throw;
    }
    return object;
}

void Pelago2XmlDeSerializer::ApplyAttributes(
    Pelago2Object* object, const std::string& type,
    const std::vector<std::pair<std::string_view, std::string_view>>& attributes, bool& abort) {
    const ClassTypeInfo* info = nullptr;
    try {
        info = &GetClassTypeInfo(object->GetTypeKey());
    } catch (const char* text) {
        // Without a class description no field can be set; the attributes are
        // kept as unknown attributes so that a save writes them back.
        ReportError(Pelago2ErrorType::Error, std::string(M::kXmlException) + text, abort);
        if (abort)
            return;
    }
    static const std::vector<std::string> kNone;
    const std::vector<std::string>* ignored = &kNone;
    if (!ignoredAttributes_.empty()) {
        auto it = ignoredAttributes_.find(type);
        if (it != ignoredAttributes_.end())
            ignored = &it->second;
    }
    const std::unordered_map<std::string, std::string>* renames = nullptr;
    if (!fieldRenames_.empty()) {
        auto it = fieldRenames_.find(object->GetTypeKey());
        if (it != fieldRenames_.end())
            renames = &it->second;
    }

    // libxml2 keeps one copy of each name per document, so within a load the
    // name's address identifies it; the field found for it is looked up once.
    std::unordered_map<const char*, CachedField>* cache =
        info == nullptr ? nullptr : &fieldCache_[info];
    Pelago2Object::UnknownAttributes unknown;
    std::unordered_map<const Field*, Pelago2Object*> madeHere;
    std::string failure;
    std::string text;
    for (const auto& [name, value] : attributes) {
        // The name was set, and checked, when the object was made.
        if (name == N::kPelagoType || name == N::kPelagoName)
            continue;
        if (std::find(ignored->begin(), ignored->end(), name) != ignored->end())
            continue;
        const Field* field = nullptr;
        Pelago2Converter::ValueKind kind = Pelago2Converter::ValueKind::None;
        if (cache != nullptr) {
            auto [entry, isNew] = cache->try_emplace(name.data());
            if (isNew || entry->second.name.size() != name.size()) {
                entry->second.name = name;
                entry->second.field = info->FindFieldPtr(name);
                entry->second.kind = entry->second.field == nullptr
                                         ? Pelago2Converter::ValueKind::None
                                         : Pelago2Converter::Classify(entry->second.field->GetType());
            }
            field = entry->second.field;
            kind = entry->second.kind;
        }
        if (field == nullptr && renames != nullptr && info != nullptr) {
            auto it = renames->find(std::string(name));
            if (it != renames->end()) {
                field = info->FindFieldPtr(it->second);
                if (field != nullptr)
                    kind = Pelago2Converter::Classify(field->GetType());
            }
        }
        if (field == nullptr) {
            unknown.emplace_back(std::string(name), std::string(value));
            continue;
        }
        text.assign(value);
        try {
            const bool reference = field->GetType().IsPointer() && field->HasGetter();
            Pelago2Object* before = reference ? ReferenceOf(object, *field) : nullptr;
            const bool stored = Pelago2Converter::Convert(object, *field, kind, text, &failure);
            if (reference) {
                Pelago2Object* placeholder = ReferenceOf(object, *field);
                if (placeholder != before && placeholder != nullptr && !placeholder->HasParent()) {
                    // A renamed attribute and the field's own one can both
                    // set the field; the placeholder the first made is then
                    // nobody's.
                    Pelago2Object*& made = madeHere[field];
                    if (made != nullptr) {
                        placeholders_.erase(std::find(placeholders_.begin(), placeholders_.end(), made));
                        made->DeleteWithChildren();
                    }
                    made = placeholder;
                    placeholders_.push_back(placeholder);
                }
            }
            if (!stored || !failure.empty()) {
                std::string message = M::kXmlFieldFailed + std::string(name);
                message += failure.empty() ? M::kValueSep + text : " " + failure;
                ReportError(Pelago2ErrorType::Error, message, abort);
            }
        } catch (const char* thrown) {
            ReportError(Pelago2ErrorType::Error,
                        std::string(M::kXmlException) + thrown + " key:" + std::string(name), abort);
        } catch (const std::exception& e) {
            ReportError(Pelago2ErrorType::Error,
                        std::string(M::kXmlException) + e.what() + " key:" + std::string(name), abort);
        }
        if (abort)
            return;
    }
    if (!unknown.empty())
        object->SetUnknownAttributes(std::move(unknown));
}

void Pelago2XmlDeSerializer::ReportError(const Pelago2ErrorType& kind, const std::string& message,
                                         bool& abort) {
    ++errorCount_;
    if (errorHandler_) {
        errorHandler_(kind, message, abort);
    } else {
        std::cerr << message << std::endl;
    }
}

void Pelago2XmlDeSerializer::ReportMessage(const std::string& text) {
    if (messageCallback_)
        messageCallback_(text);
}

void Pelago2XmlDeSerializer::ReportProgress(const int& current, const int& total, bool& abort) {
    if (progress_)
        progress_(current, total, abort);
}

}  // namespace Vyrco::Pelago
