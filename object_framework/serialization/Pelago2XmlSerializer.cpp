#include "object_framework/serialization/Pelago2XmlSerializer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string_view>
#include <iostream>
#include <vector>

#include "object_framework/messages/SerializationMessages.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_framework/reflection/Field.h"
#include "object_framework/serialization/XmlDocument.h"
#include "object_framework/serialization/XmlLimits.h"
#include "object_framework/serialization/XmlText.h"
#include "object_framework/values/Pelago2Converter.h"

namespace Vyrco::Pelago {

using namespace Vyrco::Reflection;

namespace N = SerializationNames;
namespace M = SerializationMessages;

namespace {

constexpr const char* kTempMark = "_tmp";
constexpr size_t kTempRandomLength = 6;  // mkstemp's XXXXXX
// A temporary file of the older form ("<name>_tmpXXXXXX") names no process;
// it is taken as abandoned once nobody has written it for this long.
constexpr auto kAbandonedAfter = std::chrono::hours(1);

bool IsRandomPart(std::string_view text) {
    return text.size() == kTempRandomLength &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

// Whether `entry` is a temporary file that an earlier save of the target named
// `name` left behind: "<name>_tmp<pid>-XXXXXX" of a process that no longer
// runs, or the older "<name>_tmpXXXXXX" not written for an hour.
bool IsStaleTemporary(const std::filesystem::directory_entry& entry, const std::string& name) {
    const std::string file = entry.path().filename().string();
    const std::string prefix = name + kTempMark;
    if (file.size() <= prefix.size() || file.compare(0, prefix.size(), prefix) != 0)
        return false;
    std::error_code ec;
    if (!entry.is_regular_file(ec) || entry.is_symlink(ec))
        return false;
    const std::string_view rest = std::string_view(file).substr(prefix.size());
    if (IsRandomPart(rest)) {
        const auto written = entry.last_write_time(ec);
        return !ec && std::filesystem::file_time_type::clock::now() - written > kAbandonedAfter;
    }
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash > 9 || !IsRandomPart(rest.substr(dash + 1)))
        return false;
    pid_t pid = 0;
    const auto digits = rest.substr(0, dash);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (error != std::errc() || end != digits.data() + digits.size() || pid <= 0 || pid == ::getpid())
        return false;
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Removes what killed saves of `target` left beside it; nothing else.
void RemoveStaleTemporaries(const std::filesystem::path& target) {
    const std::string name = target.filename().string();
    std::filesystem::path folder = target.parent_path();
    if (folder.empty())
        folder = ".";
    std::error_code ec;
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (IsStaleTemporary(*it, name))
            stale.push_back(it->path());
    }
    for (const auto& path : stale)
        std::filesystem::remove(path, ec);
}

enum class ReplaceResult { Saved, ReadOnly, Failed, Abandoned };

// Writes the new file beside `path` through `write` (false: abandon it) and
// renames it over `path`, so that readers see either the old file or the
// complete new one, and a failed or abandoned write never destroys the old
// file. An existing file that the process may not write is left alone, as an
// in-place write would have to: the rename alone would replace even a locked
// file.
ReplaceResult ReplaceFile(const std::string& path, const std::function<bool(int)>& write) {
    std::filesystem::path target(path);
    std::error_code ec;
    if (std::filesystem::is_symlink(target, ec)) {
        // Replace the file the link points at, not the link.
        auto resolved = std::filesystem::canonical(target, ec);
        if (!ec)
            target = resolved;
    }
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EPERM || errno == EROFS)) {
        return ReplaceResult::ReadOnly;
    }
    // The process id in the name tells a later save whether the file is still
    // being written.
    std::string temp = target.string() + kTempMark + std::to_string(::getpid()) + "-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return ReplaceResult::Failed;
    mode_t mode = 0666;
    if (exists) {
        mode = old.st_mode & 07777;
        // Keep owner and group where the process may set them; failing that,
        // the group alone; failing both, the file becomes the saver's like any
        // new file.
        const bool kept =
            ::fchown(fd, old.st_uid, old.st_gid) == 0 || ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
        static_cast<void>(kept);
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    bool ok = ::fchmod(fd, mode) == 0;
    bool abandoned = false;
    if (ok) {
        abandoned = !write(fd);
        ok = !abandoned;
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return abandoned ? ReplaceResult::Abandoned : ReplaceResult::Failed;
    }
    RemoveStaleTemporaries(target);
    return ReplaceResult::Saved;
}

// Appends `value` as libxml2 writes an attribute value into a UTF-8 document:
// the markup characters and the three white-space controls as references,
// every other byte as it is.
void AppendEscaped(std::string& out, std::string_view value) {
    size_t plain = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        const char* entity = nullptr;
        switch (value[i]) {
            case '\n': entity = "&#10;"; break;
            case '\r': entity = "&#13;"; break;
            case '\t': entity = "&#9;"; break;
            case '"': entity = "&quot;"; break;
            case '<': entity = "&lt;"; break;
            case '>': entity = "&gt;"; break;
            case '&': entity = "&amp;"; break;
            default: continue;
        }
        out.append(value.data() + plain, i - plain);
        out.append(entity);
        plain = i + 1;
    }
    out.append(value.data() + plain, value.size() - plain);
}

}  // namespace

// What the writer needs of one class, looked up once per save instead of once
// per object and field.
struct Pelago2XmlSerializer::ClassPlan {
    explicit ClassPlan(const ClassTypeInfo& classInfo) : info(&classInfo) {
        defaults = FindDefaultValueObject(classInfo.GetTypeKey());
        const std::vector<std::string>& names = classInfo.GetFieldNames(true);
        const std::vector<const Field*>& fields = classInfo.GetOrderedFields();
        for (size_t i = 0; i < fields.size(); ++i) {
            const Field& field = *fields[i];
            const TypeKey& type = field.GetType();
            const Pelago2Converter::ValueKind kind = Pelago2Converter::Classify(type);
            kinds.push_back(kind);
            writableReference.push_back(type.IsPointer() && IsClassRegistered(TypeKey::Decay(type)));
            written.push_back(field.IsPersistent() && field.HasSetter() && names[i] != N::kPelagoName &&
                              names[i] != N::kPelagoType);
            // The default object's value, read once; where reading it throws,
            // each object's check throws the same at its time.
            const void* value = nullptr;
            if (defaults != nullptr && written.back() && field.IsOmitIfDefault()) {
                try {
                    value = field.GetValue(defaults, type);
                } catch (...) {
                    value = nullptr;
                }
            }
            defaultValues.push_back(value);
        }
    }
    const ClassTypeInfo* info;
    const Pelago2Object* defaults = nullptr;  // null when the class has none
    std::vector<Pelago2Converter::ValueKind> kinds;
    std::vector<bool> writableReference;
    // Persistent, with a setter, and not one of the two names every element
    // carries anyway.
    std::vector<bool> written;
    std::vector<const void*> defaultValues;
};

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

// Where the attributes of one object go.
class Pelago2XmlSerializer::Sink {
public:
    virtual void Attribute(const std::string& name, const std::string& value) = 0;

protected:
    ~Sink() = default;
};

// An element of a document that a caller builds.
class Pelago2XmlSerializer::NodeSink final : public Sink {
public:
    explicit NodeSink(XmlNode* element) : element_(element) {}
    void Attribute(const std::string& name, const std::string& value) override {
        element_->SetAttributeValue(name, value);
    }

private:
    XmlNode* element_;
};

// The text of a file, byte for byte as libxml2 formats the same document
// (two blanks of indentation a level, at most 30 levels of it), written
// straight into a buffer instead of through a document tree. With a file
// descriptor the buffer goes to the file whenever it fills.
class Pelago2XmlSerializer::TextSink final : public Sink {
public:
    TextSink(std::string& buffer, int fd) : buffer_(buffer), fd_(fd) {
        if (fd_ >= 0)
            buffer_.reserve(kFlushAt + 64 * 1024);
    }
    void Attribute(const std::string& name, const std::string& value) override {
        buffer_ += ' ';
        buffer_ += name;
        buffer_ += "=\"";
        AppendEscaped(buffer_, value);
        buffer_ += '"';
    }
    void Text(std::string_view text) { buffer_.append(text); }
    void Indent(int level) { buffer_.append(static_cast<size_t>(std::min(level, 30)) * 2, ' '); }
    void Comment(std::string_view text) {
        buffer_ += "<!--";
        buffer_ += text;
        buffer_ += "-->\n";
    }
    // After every element: hands a full buffer to the file.
    void Written() {
        if (fd_ >= 0 && buffer_.size() >= kFlushAt)
            Flush();
    }
    // False when the file could not take the text.
    bool Flush() {
        size_t done = 0;
        while (!failed_ && done < buffer_.size()) {
            const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                failed_ = true;
            else
                done += static_cast<size_t>(n);
        }
        buffer_.clear();
        return !failed_;
    }

private:
    static constexpr size_t kFlushAt = 1 << 20;
    std::string& buffer_;
    int fd_;
    bool failed_ = false;
};

bool Pelago2XmlSerializer::WriteDocument(const std::string& path, Pelago2Object* object) {
    if (object == nullptr)
        return false;
    bool failedWrite = false;
    const ReplaceResult result = ReplaceFile(path, [&](int fd) {
        std::string buffer;
        TextSink out(buffer, fd);
        if (!WriteText(out, object))
            return false;
        failedWrite = !out.Flush();
        return !failedWrite;
    });
    if (result == ReplaceResult::Saved)
        return true;
    if (result == ReplaceResult::Abandoned && !failedWrite)
        return false;  // reported where it happened
    bool ignored = false;
    ReportError(Pelago2ErrorType::Error,
                (result == ReplaceResult::ReadOnly ? M::kReadOnlyTarget : M::kSaveFailed) + path, ignored);
    return false;
}

bool Pelago2XmlSerializer::WriteToString(std::string& out, Pelago2Object* object) {
    out.clear();
    if (object == nullptr)
        return false;
    TextSink sink(out, -1);
    if (!WriteText(sink, object)) {
        out.clear();
        return false;
    }
    return true;
}

bool Pelago2XmlSerializer::WriteText(TextSink& out, Pelago2Object* object) {
    abort_ = false;
    invalidText_ = false;
    current_ = 1;
    total_ = 1 + static_cast<int>(object->GetChildCount(true));

    out.Text("<?xml version=\"");
    out.Text(N::kXmlVersion);
    out.Text("\" encoding=\"UTF-8\"?>\n");
    out.Comment(N::kHeadComment);
    out.Text("<");
    out.Text(N::kTreesElement);
    out.Attribute(N::kObjectTypeExpression, N::kObjectTypeExpressionValue);
    out.Attribute(N::kBinaryEncodingType, N::kBinaryEncodingTypeValue);
    out.Attribute(N::kFileVersion, N::kFileVersionValue);
    out.Attribute(N::kFileRevision, N::kFileRevisionValue);
    out.Text(">\n");
    out.Indent(1);
    out.Text("<");
    out.Text(N::kTreeElement);
    out.Attribute(N::kPelagoName, N::kTreeName);
    out.Text(">\n");

    // The root element is depth 0, "PelagoTree" 1, the written object 2.
    WriteElements(out, object, 2, true);
    if (abort_ || invalidText_)
        return false;

    out.Indent(1);
    out.Text("</");
    out.Text(N::kTreeElement);
    out.Text(">\n</");
    out.Text(N::kTreesElement);
    out.Text(">\n");
    out.Comment(N::kOwnerNotice);
    out.Comment(N::kEndComment);
    return true;
}

void Pelago2XmlSerializer::WriteElements(TextSink& out, Pelago2Object* first, int depth, bool only) {
    if (depth > kMaxXmlDepth) {
        // The reader would refuse the file: saving it would lose the project.
        abort_ = true;
        bool ignored = false;
        ReportError(Pelago2ErrorType::Error, M::kWriteTooDeep, ignored);
        return;
    }
    for (Pelago2Object* object = first; object != nullptr; object = only ? nullptr : object->GetNext()) {
        out.Indent(depth);
        out.Text("<");
        out.Text(N::kObjectElement);
        SetAttribute(out, object, N::kPelagoName, object->GetName());
        WriteFields(out, object);
        if (abort_)
            return;
        SetAttribute(out, object, N::kPelagoType, object->GetTypeName());
        if (object->HasChildren()) {
            out.Text(">\n");
            WriteElements(out, object->GetFirstChild(), depth + 1, false);
            if (abort_)
                return;
            out.Indent(depth);
            out.Text("</");
            out.Text(N::kObjectElement);
            out.Text(">\n");
        } else {
            out.Text("/>\n");
        }
        out.Written();
        if (only)
            return;
        ++current_;
        if (progress_)
            progress_(current_, total_, abort_);
        if (abort_)
            return;
    }
}

void Pelago2XmlSerializer::WriteObject(XmlNode* parent, Pelago2Object* object) {
    if (parent == nullptr || object == nullptr)
        return;
    XmlNode* element = parent->AddChild(N::kObjectElement);
    NodeSink sink(element);
    SetAttribute(sink, object, N::kPelagoName, object->GetName());
    WriteFields(sink, object);
    SetAttribute(sink, object, N::kPelagoType, object->GetTypeName());
    if (object->HasChildren())
        WriteChildren(element, object->GetFirstChild());
}

void Pelago2XmlSerializer::WriteChildren(XmlNode* parent, Pelago2Object* first) {
    for (Pelago2Object* object = first; object != nullptr; object = object->GetNext()) {
        XmlNode* element = parent->AddChild(N::kObjectElement);
        NodeSink sink(element);
        SetAttribute(sink, object, N::kPelagoName, object->GetName());
        WriteFields(sink, object);
        if (abort_)
            return;
        SetAttribute(sink, object, N::kPelagoType, object->GetTypeName());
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

const Pelago2XmlSerializer::ClassPlan& Pelago2XmlSerializer::ClassOf(const Pelago2Object* object) {
    const TypeKey& key = object->GetTypeKey();
    auto it = classes_.find(key);
    if (it != classes_.end())
        return *it->second;
    const ClassTypeInfo& info = GetClassTypeInfo(key);
    return *classes_.emplace(key, std::make_unique<ClassPlan>(info)).first->second;
}

void Pelago2XmlSerializer::WriteFields(Sink& element, Pelago2Object* object) {
    const ClassPlan* plan = nullptr;
    try {
        plan = &ClassOf(object);
    } catch (const char* text) {
        ReportError(Pelago2ErrorType::Error, std::string(M::kXmlWriteException) + text, abort_);
        if (abort_)
            return;
        // No field can be written, but the attributes kept from the file
        // still are: a save must not lose them.
        if (!unknownPlan_) {
            bool found = false;
            unknownPlan_ = std::make_unique<ClassPlan>(FindClassTypeInfo(TypeKey::Unknown(), found));
        }
        plan = unknownPlan_.get();
    }
    const ClassTypeInfo* info = plan->info;
    const std::vector<std::string>& names = info->GetFieldNames(true);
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
                const size_t index = f++;
                if (plan->written[index])
                    WriteField(element, object, *plan, index);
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

void Pelago2XmlSerializer::WriteField(Sink& element, Pelago2Object* object, const ClassPlan& plan, size_t index) {
    const Field& field = *plan.info->GetOrderedFields()[index];
    const Pelago2Converter::ValueKind kind = plan.kinds[index];
    if (field.IsOmitIfDefault()) {
        // Without a default object the class's own look-up throws its text.
        const void* defaultValue = plan.defaultValues[index];
        const bool isDefault =
            defaultValue != nullptr
                ? Pelago2Converter::IsDefaultValue(field.GetValue(object, field.GetType()), defaultValue, kind)
            : plan.defaults != nullptr ? Pelago2Converter::IsDefaultValue(object, *plan.defaults, field, kind)
                                       : Pelago2Converter::IsDefaultValue(object, *plan.info, field);
        if (isDefault)
            return;
    }
    const TypeKey& type = field.GetType();
    if (type.IsPointer()) {
        if (!plan.writableReference[index])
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
    std::string text = Pelago2Converter::ToString(object, field, kind);
    if (text.empty() && type == TypeKey::String() && !field.IsOmitIfDefault())
        return;
    SetAttribute(element, object, field.GetName(), text);
}

void Pelago2XmlSerializer::SetAttribute(Sink& element, const Pelago2Object* object,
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
    element.Attribute(name, value);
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
