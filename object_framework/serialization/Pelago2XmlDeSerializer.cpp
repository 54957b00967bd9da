#include "object_framework/serialization/Pelago2XmlDeSerializer.h"

#include <algorithm>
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
#include "object_framework/values/Pelago2Converter.h"

namespace Vyrco::Pelago {

using namespace Vyrco::Reflection;

namespace N = SerializationNames;
namespace M = SerializationMessages;

namespace {

// Deep enough for any project (libxml2's own default limit is 256 levels),
// shallow enough that the recursive reading cannot exhaust the stack.
constexpr int kMaxDepth = 4096;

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

Pelago2Object* Pelago2XmlDeSerializer::Load(const char* path) {
    errorCount_ = 0;
    const std::string source = path == nullptr ? std::string() : std::string(path);
    ReportMessage(M::kStartLoading + source);
    XmlDocument document;
    if (path == nullptr || document.LoadFile(source) != 0) {
        bool ignored = false;
        ReportError(Pelago2ErrorType::Error, M::kLoadFailed + source, ignored);
        return nullptr;
    }
    return LoadDocument(document);
}

Pelago2Object* Pelago2XmlDeSerializer::LoadFromMemory(const std::string& text) {
    errorCount_ = 0;
    XmlDocument document;
    if (text.empty() || document.LoadMemory(text.data(), static_cast<int>(text.size())) != 0) {
        bool ignored = false;
        ReportError(Pelago2ErrorType::Error, std::string(M::kLoadFailed), ignored);
        return nullptr;
    }
    return LoadDocument(document);
}

Pelago2Object* Pelago2XmlDeSerializer::LoadDocument(XmlDocument& document) {
    ReportMessage(M::kAnalyzing);
    XmlNode* top = document.GetRootElement();
    XmlNodeView first = top == nullptr ? XmlNodeView() : top->View().FirstChild();
    // Comments, processing instructions and CDATA before the first element
    // are not trees.
    while (first && first.GetType() != kXmlNodeElement)
        first = first.NextSibling();
    if (!first) {
        bool ignored = false;
        ReportError(Pelago2ErrorType::Error, M::kNoRootNode, ignored);
        return nullptr;
    }
    ReportMessage(M::kCounting);
    total_ = first.CountElements(true) + 1;
    current_ = 1;
    placeholders_.clear();

    UndoSuspension suspension(manager_);
    Pelago2Object* root = Pelago2ObjectFactory::Create(std::string(N::kBaseTypeName));
    if (root == nullptr)
        return nullptr;
    root->SetName(N::kRootName);
    ReportMessage(M::kGenerating);
    bool complete = false;
    try {
        complete = ReadXmlNode(root, first, 1);
    } catch (...) {
        root->DeleteWithChildren();
        DiscardPlaceholders();
        throw;
    }
    if (!complete) {
        root->DeleteWithChildren();
        DiscardPlaceholders();
        return nullptr;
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
    if (depth > kMaxDepth) {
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
        // Ascending by name; of repeated names the first occurrence counts.
        std::stable_sort(attributes.begin(), attributes.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        attributes.erase(std::unique(attributes.begin(), attributes.end(),
                                     [](const auto& a, const auto& b) { return a.first == b.first; }),
                         attributes.end());
        const std::string type(FindValue(attributes, N::kPelagoType));
        const std::string name(FindValue(attributes, N::kPelagoName));

        Pelago2Object* object = nullptr;
        if (!type.empty()) {
            object = Pelago2ObjectFactory::Create(type);
            if (object != nullptr) {
                object->SetName(CheckedName(name, abort));
            } else if (std::find(skippedTypes_.begin(), skippedTypes_.end(), type) == skippedTypes_.end()) {
                ReportError(Pelago2ErrorType::Error, M::kXmlCreateFailed + type, abort);
            }
        } else {
            const std::string elementName(element.GetName());
            if (elementName != N::kTreeElement) {
                ReportError(Pelago2ErrorType::Error, M::kXmlNoType + type, abort);
            }
            if (!abort) {
                object = Pelago2ObjectFactory::Create(std::string(N::kBaseTypeName));
                if (object == nullptr)
                    object = Pelago2Object::CreateInstance();
                object->SetName(name.empty() ? CheckedName(elementName, abort) : CheckedName(name, abort));
            }
        }
        if (object != nullptr) {
            created.emplace_back(element, object);
            if (!abort)
                ApplyAttributes(object, type, attributes, abort);
        }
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
        const Field* field = info == nullptr ? nullptr : info->FindFieldPtr(name);
        if (field == nullptr && renames != nullptr && info != nullptr) {
            auto it = renames->find(std::string(name));
            if (it != renames->end())
                field = info->FindFieldPtr(it->second);
        }
        if (field == nullptr) {
            unknown.emplace_back(std::string(name), std::string(value));
            continue;
        }
        text.assign(value);
        try {
            const bool reference = field->GetType().IsPointer() && field->HasGetter();
            Pelago2Object* before = reference ? ReferenceOf(object, *field) : nullptr;
            const bool stored = Pelago2Converter::Convert(object, *field, text, &failure);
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
