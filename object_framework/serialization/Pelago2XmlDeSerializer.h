#pragma once
// Reads a Pelago XML file back into a new, detached object tree: a plain
// object named "Root", below it one plain object per "PelagoTree" element and
// below those the objects of the file, with every stored field set from its
// text. References come back as placeholders named by their paths; unknown
// attributes come back as unknown attributes of their object.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "object_framework/reflection/TypeKey.h"
#include "object_framework/serialization/Pelago2ErrorType.h"
#include "object_framework/serialization/XmlDocument.h"
#include "object_framework/serialization/XmlStreamReader.h"
#include "object_framework/values/Pelago2Converter.h"

namespace Vyrco::Reflection {
class ClassTypeInfo;
class Field;
}  // namespace Vyrco::Reflection

namespace Vyrco::Pelago {

class Pelago2Manager;
class Pelago2Object;

class Pelago2XmlDeSerializer {
public:
    using FieldRenames = std::unordered_map<Reflection::TypeKey, std::unordered_map<std::string, std::string>>;
    using IgnoredAttributes = std::unordered_map<std::string, std::vector<std::string>>;

    /// Keeps the manager (not owned; may be null), whose undo recording Load
    /// suspends. One reader per file; one thread at a time.
    explicit Pelago2XmlDeSerializer(Pelago2Manager* manager);
    ~Pelago2XmlDeSerializer();
    Pelago2XmlDeSerializer(const Pelago2XmlDeSerializer&) = delete;
    Pelago2XmlDeSerializer& operator=(const Pelago2XmlDeSerializer&) = delete;

    /// Receives (kind 1, message, abort) for every problem; without one the
    /// message and a line end go to standard error.
    void SetErrorHandler(Pelago2ErrorHandler handler);
    /// Receives the status texts of Load.
    void SetMessageCallback(Pelago2MessageCallback callback);
    /// Receives (current, total, abort) after each element.
    void SetProgressCallback(Pelago2ProgressCallback callback);
    /// Stored type names whose elements are dropped without a report when no
    /// class of that name exists (discontinued classes).
    void SetSkippedTypeNames(std::vector<std::string> names);
    /// Per stored type name, attribute names that are skipped entirely.
    void SetIgnoredAttributes(IgnoredAttributes attributes);
    /// Per exact class, old attribute name to the field that receives it;
    /// used only when no field bears the attribute's own name.
    void SetFieldRenames(FieldRenames renames);

    /// Reads the file. Returns the new root named "Root" (owned by the caller,
    /// delete it with DeleteWithChildren), or null when the file cannot be
    /// read, has no content below its root element, or a callback aborted.
    /// Undo recording is suspended during the load and resumed on every way
    /// out. Every problem that does not stop the load (an unknown type, a
    /// field that could not be set, a malformed number, an invalid name) is
    /// reported through the error callback and counted: see GetErrorCount.
    Pelago2Object* Load(const char* path);

    /// Like Load, from the text of a document in memory.
    Pelago2Object* LoadFromMemory(const std::string& text);

    /// The number of errors reported by the last Load; 0 when it read
    /// everything as stored.
    int GetErrorCount() const { return errorCount_; }

private:
    /// Reads the sibling chain starting at `node` below `parent`, `depth`
    /// levels below the document's root element. False when the reading was
    /// aborted.
    bool ReadXmlNode(Pelago2Object* parent, XmlNode* node, int depth);
    bool ReadXmlNode(Pelago2Object* parent, XmlNodeView node, int depth);

    void ReportError(const Pelago2ErrorType& kind, const std::string& message, bool& abort);
    void ReportMessage(const std::string& text);
    void ReportProgress(const int& current, const int& total, bool& abort);

    class StreamBuilder;
    // Reads the document in `length` bytes at `bytes` as it streams past;
    // `name` names it in libxml2's messages, `source` in ours.
    Pelago2Object* LoadStream(const char* bytes, size_t length, const std::string& name,
                              const std::string& source);
    // Makes the object of one element and applies its attributes (sorted and
    // made unique here). Null when no object can be made; with `abort` set
    // the caller discards the object.
    Pelago2Object* ReadElement(std::string_view elementName, XmlAttributeList& attributes, bool& abort);
    void DiscardPlaceholders();
    void ApplyAttributes(Pelago2Object* object, const std::string& type,
                         const std::vector<std::pair<std::string_view, std::string_view>>& attributes,
                         bool& abort);
    std::string CheckedName(const std::string& name, bool& abort);

    // A field found for an attribute name of the current document.
    struct CachedField {
        std::string_view name;
        const Reflection::Field* field = nullptr;
        Pelago2Converter::ValueKind kind = Pelago2Converter::ValueKind::None;
    };
    Pelago2Manager* manager_ = nullptr;
    std::unordered_map<const Reflection::ClassTypeInfo*, std::unordered_map<const char*, CachedField>> fieldCache_;
    std::vector<std::string> skippedTypes_;
    IgnoredAttributes ignoredAttributes_;
    FieldRenames fieldRenames_;
    Pelago2ErrorHandler errorHandler_;
    Pelago2MessageCallback messageCallback_;
    Pelago2ProgressCallback progress_;
    int current_ = 0;
    int total_ = 0;
    int errorCount_ = 0;
    // Reference placeholders made while reading; deleted when the load fails,
    // handed to the caller with the tree otherwise.
    std::vector<Pelago2Object*> placeholders_;
};

}  // namespace Vyrco::Pelago
