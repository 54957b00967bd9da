#pragma once
// Writes one object tree as a Pelago XML file: the declaration, a head
// comment, "PelagoTrees" with its four constant attributes, one "PelagoTree"
// and below it one "Pelago" element per object, each carrying "PelagoName"
// first, then every written field and kept unknown attribute in ascending
// byte order of their names, then "PelagoType"; two comments follow the root
// element. Field texts come from Pelago2Converter.

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "object_framework/reflection/TypeKey.h"
#include "object_framework/serialization/Pelago2ErrorType.h"

namespace Vyrco::Reflection {
class ClassTypeInfo;
class Field;
}  // namespace Vyrco::Reflection

namespace Vyrco::Pelago {

class Pelago2Manager;
class Pelago2Object;
class XmlNode;

class Pelago2XmlSerializer {
public:
    /// Keeps the manager (not owned, not used while writing). Create one per
    /// file on the heap and end it with Release. One thread at a time.
    explicit Pelago2XmlSerializer(Pelago2Manager* manager);
    virtual ~Pelago2XmlSerializer();
    Pelago2XmlSerializer(const Pelago2XmlSerializer&) = delete;
    Pelago2XmlSerializer& operator=(const Pelago2XmlSerializer&) = delete;

    /// Clears the manager link and destroys the serializer.
    virtual void Release();

    /// Receives (kind 1, message, abort) for every failure; without one the
    /// message and a line end go to standard error.
    void SetErrorHandler(Pelago2ErrorHandler handler);
    /// Receives (current, total, abort) after each object below the written
    /// one; the last call has current == total.
    void SetProgressCallback(Pelago2ProgressCallback callback);

    /// Writes `object` with its subtree to the file at `path`. The file is
    /// first written under a temporary name beside it and then renamed over
    /// the old one, so a failed or aborted save leaves an existing file as it
    /// was. Returns false after an abort by a callback, when a name, field
    /// text or unknown attribute is not valid UTF-8 or holds a character XML
    /// cannot store, when the tree nests deeper than the reader accepts
    /// (reported through the error callback), or when the file cannot be
    /// written: an existing file the process may not write (read-only) is
    /// refused, not replaced, and reported like every failed write. The
    /// temporary file is named "<name>_tmp<process id>-XXXXXX"; a save removes
    /// those beside the target that killed saves of the same target left.
    bool WriteDocument(const std::string& path, Pelago2Object* object);

    /// Gives the exact bytes that WriteDocument writes in `out` instead of
    /// writing a file (empty after a failure). Same results and reports.
    bool WriteToString(std::string& out, Pelago2Object* object);

    /// Appends one object element with its subtree under `parent`, an element
    /// of a document that the caller builds.
    void WriteObject(XmlNode* parent, Pelago2Object* object);

private:
    class Sink;
    class NodeSink;
    class TextSink;
    struct ClassPlan;
    bool WriteText(TextSink& out, Pelago2Object* object);
    // Writes `first` and, unless `only`, its following siblings, with their
    // subtrees, `depth` levels below the root element.
    void WriteElements(TextSink& out, Pelago2Object* first, int depth, bool only);
    void WriteChildren(XmlNode* parent, Pelago2Object* first);
    void WriteFields(Sink& element, Pelago2Object* object);
    void WriteField(Sink& element, Pelago2Object* object, const ClassPlan& plan, size_t index);
    void SetAttribute(Sink& element, const Pelago2Object* object, const std::string& name,
                      const std::string& value);
    void ReportError(const Pelago2ErrorType& kind, const std::string& message, bool& abort);
    const ClassPlan& ClassOf(const Pelago2Object* object);

    Pelago2Manager* manager_ = nullptr;
    std::unordered_map<Reflection::TypeKey, std::unique_ptr<ClassPlan>> classes_;
    std::unique_ptr<ClassPlan> unknownPlan_;
    Pelago2ErrorHandler errorHandler_;
    Pelago2ProgressCallback progress_;
    int current_ = 0;
    int total_ = 0;
    bool abort_ = false;
    bool invalidText_ = false;
};

}  // namespace Vyrco::Pelago
