#include "object_framework/serialization/Pelago2XmlSerializer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <vector>

#include "object_framework/messages/SerializationMessages.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_framework/reflection/Field.h"
#include "object_framework/serialization/XmlDocument.h"
#include "object_framework/serialization/XmlText.h"
#include "object_framework/values/Pelago2Converter.h"

namespace Vyrco::Pelago {

using namespace Vyrco::Reflection;

namespace N = SerializationNames;
namespace M = SerializationMessages;

namespace {

// Writes `bytes` to a new file beside `path` and renames it over `path`, so
// that readers see either the old file or the complete new one, and a failed
// write never destroys the old file.
bool ReplaceFile(const std::string& path, const std::string& bytes) {
    std::filesystem::path target(path);
    std::error_code ec;
    if (std::filesystem::is_symlink(target, ec)) {
        // Replace the file the link points at, not the link.
        auto resolved = std::filesystem::canonical(target, ec);
        if (!ec)
            target = resolved;
    }
    std::string temp = target.string() + "_tmpXXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    mode_t mode = 0666;
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    bool ok = ::fchmod(fd, mode) == 0;
    size_t written = 0;
    while (ok && written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
        } else {
            written += static_cast<size_t>(n);
        }
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    return ok;
}

}  // namespace

Pelago2XmlSerializer::Pelago2XmlSerializer(Pelago2Manager* manager) : manager_(manager) {}

Pelago2XmlSerializer::~Pelago2XmlSerializer() {
    manager_ = nullptr;
}

void Pelago2XmlSerializer::Release() {
    manager_ = nullptr;
    delete this;
}

void Pelago2XmlSerializer::SetErrorHandler(Pelago2ErrorHandler handler) {
    errorHandler_ = std::move(handler);
}

void Pelago2XmlSerializer::SetProgressCallback(Pelago2ProgressCallback callback) {
    progress_ = std::move(callback);
}

bool Pelago2XmlSerializer::WriteDocument(const std::string& path, Pelago2Object* object) {
    std::string bytes;
    if (!WriteToString(bytes, object))
        return false;
    return ReplaceFile(path, bytes);
}

bool Pelago2XmlSerializer::WriteToString(std::string& out, Pelago2Object* object) {
    out.clear();
    if (object == nullptr)
        return false;
    XmlDocument document(N::kXmlVersion);
    if (!BuildDocument(document, object))
        return false;
    return document.SaveFormattedToString(out) == 0;
}

bool Pelago2XmlSerializer::BuildDocument(XmlDocument& document, Pelago2Object* object) {
    abort_ = false;
    invalidText_ = false;
    current_ = 1;
    total_ = 1 + static_cast<int>(object->GetChildCount(true));

    document.AddNode(kXmlNodeComment, N::kHeadComment);
    XmlNode* trees = document.AddNode(kXmlNodeElement, N::kTreesElement);
    trees->SetAttribute(N::kObjectTypeExpression, N::kObjectTypeExpressionValue);
    trees->SetAttribute(N::kBinaryEncodingType, N::kBinaryEncodingTypeValue);
    trees->SetAttribute(N::kFileVersion, N::kFileVersionValue);
    trees->SetAttribute(N::kFileRevision, N::kFileRevisionValue);
    XmlNode* tree = trees->AddChild(N::kTreeElement);
    tree->SetAttribute(N::kPelagoName, N::kTreeName);

    XmlNode* element = tree->AddChild(N::kObjectElement);
    SetAttribute(element, object, N::kPelagoName, object->GetName());
    WriteFields(element, object);
    SetAttribute(element, object, N::kPelagoType, object->GetTypeName());
    if (!abort_ && object->HasChildren())
        WriteChildren(element, object->GetFirstChild());

    document.AddNode(kXmlNodeComment, N::kOwnerNotice);
    document.AddNode(kXmlNodeComment, N::kEndComment);
    return !abort_ && !invalidText_;
}

void Pelago2XmlSerializer::WriteObject(XmlNode* parent, Pelago2Object* object) {
    if (parent == nullptr || object == nullptr)
        return;
    XmlNode* element = parent->AddChild(N::kObjectElement);
    SetAttribute(element, object, N::kPelagoName, object->GetName());
    WriteFields(element, object);
    SetAttribute(element, object, N::kPelagoType, object->GetTypeName());
    if (object->HasChildren())
        WriteChildren(element, object->GetFirstChild());
}

void Pelago2XmlSerializer::WriteChildren(XmlNode* parent, Pelago2Object* first) {
    for (Pelago2Object* object = first; object != nullptr; object = object->GetNext()) {
        XmlNode* element = parent->AddChild(N::kObjectElement);
        SetAttribute(element, object, N::kPelagoName, object->GetName());
        WriteFields(element, object);
        if (abort_)
            return;
        SetAttribute(element, object, N::kPelagoType, object->GetTypeName());
        if (object->HasChildren())
            WriteChildren(element, object->GetFirstChild());
        if (abort_)
            return;
        ++current_;
        if (progress_)
            progress_(current_, total_, abort_);
        if (abort_)
            return;
    }
}

const ClassTypeInfo& Pelago2XmlSerializer::ClassOf(const Pelago2Object* object) {
    const TypeKey& key = object->GetTypeKey();
    auto it = classes_.find(key);
    if (it != classes_.end())
        return *it->second;
    const ClassTypeInfo& info = GetClassTypeInfo(key);
    classes_.emplace(key, &info);
    return info;
}

void Pelago2XmlSerializer::WriteFields(XmlNode* element, Pelago2Object* object) {
    const ClassTypeInfo* info = nullptr;
    try {
        info = &ClassOf(object);
    } catch (const char* text) {
        ReportError(Pelago2ErrorType::Error, std::string(M::kXmlWriteException) + text, abort_);
        if (abort_)
            return;
        // No field can be written, but the attributes kept from the file
        // still are: a save must not lose them.
        bool found = false;
        info = &FindClassTypeInfo(TypeKey::Unknown(), found);
    }
    const std::vector<std::string>& names = info->GetFieldNames(true);
    const std::vector<const Field*>& fields = info->GetOrderedFields();
    const Pelago2Object::UnknownAttributes& unknown = object->GetUnknownAttributes();

    // Unknown attributes merge into the sorted field names; a field wins over
    // an unknown attribute of its name, and of equal unknown names the first
    // is written.
    std::vector<const std::pair<std::string, std::string>*> extra;
    extra.reserve(unknown.size());
    for (const auto& attribute : unknown)
        extra.push_back(&attribute);
    std::stable_sort(extra.begin(), extra.end(),
                     [](const auto* a, const auto* b) { return a->first < b->first; });

    size_t f = 0;
    size_t u = 0;
    while (f < names.size() || u < extra.size()) {
        const bool takeField = u == extra.size() || (f < names.size() && names[f] <= extra[u]->first);
        try {
            if (takeField) {
                const std::string& name = names[f];
                while (u < extra.size() && extra[u]->first == name)
                    ++u;
                const Field& field = *fields[f++];
                if (name != N::kPelagoName && name != N::kPelagoType)
                    WriteField(element, object, *info, field);
            } else {
                const auto* attribute = extra[u++];
                while (u < extra.size() && extra[u]->first == attribute->first)
                    ++u;
                if (attribute->first != N::kPelagoName && attribute->first != N::kPelagoType) {
                    SetAttribute(element, object, attribute->first, attribute->second);
                }
            }
        } catch (const char* text) {
            ReportError(Pelago2ErrorType::Error, std::string(M::kXmlWriteException) + text, abort_);
        } catch (const std::exception& e) {
            ReportError(Pelago2ErrorType::Error, std::string(M::kXmlWriteException) + e.what(), abort_);
        }
        if (abort_)
            return;
    }
}

void Pelago2XmlSerializer::WriteField(XmlNode* element, Pelago2Object* object, const ClassTypeInfo& info,
                                      const Field& field) {
    if (!field.IsPersistent() || !field.HasSetter())
        return;
    if (field.IsOmitIfDefault() && Pelago2Converter::IsDefaultValue(object, info, field))
        return;
    const TypeKey& type = field.GetType();
    if (type.IsPointer()) {
        if (!IsClassRegistered(TypeKey::Decay(type)))
            return;
        // Reference fields point at classes whose Pelago2Object base sits at
        // offset 0 (single inheritance below Pelago2Object).
        const Pelago2Object* target = *static_cast<Pelago2Object* const*>(field.GetValue(object, type));
        if (target == nullptr)
            return;
        std::string path = target->GetPath();
        if (path.compare(0, 2, "//") == 0)
            path.erase(0, 1);
        if (!path.empty())
            SetAttribute(element, object, field.GetName(), path);
        return;
    }
    std::string text = Pelago2Converter::ToString(object, field);
    if (text.empty() && type == TypeKey::String() && !field.IsOmitIfDefault())
        return;
    SetAttribute(element, object, field.GetName(), text);
}

void Pelago2XmlSerializer::SetAttribute(XmlNode* element, const Pelago2Object* object,
                                        const std::string& name, const std::string& value) {
    if (!XmlText::IsStorable(name) || !XmlText::IsStorable(value)) {
        // libxml2 would write such text as character references that no XML
        // parser accepts, and the file could not be read back.
        invalidText_ = true;
        std::string message = M::kInvalidText;
        message += name;
        message += M::kPathSep;
        message += object->GetPath();
        bool ignored = false;
        ReportError(Pelago2ErrorType::Error, message, ignored);
        if (ignored)
            abort_ = true;
        return;
    }
    element->SetAttributeValue(name, value);
}

void Pelago2XmlSerializer::ReportError(const Pelago2ErrorType& kind, const std::string& message,
                                       bool& abort) {
    if (errorHandler_) {
        errorHandler_(kind, message, abort);
    } else {
        std::cerr << message << std::endl;
    }
}

}  // namespace Vyrco::Pelago
