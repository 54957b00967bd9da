#pragma once
// Writes a set of object subtrees as Pelago CSV: a first line with the
// caller's format name and version, a header "Path,Type," followed by every
// column name and ",", then one row per object that produced at least one
// cell: its parent's indexed path, its stored type name (the caller's prefix
// removed) and one cell per column in field text form. Text cells (string
// and colour fields) are always quoted, other cells only when they hold a
// comma, a double quote or a line break; quotes inside are doubled.

#include <map>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "object_framework/reflection/TypeKey.h"
#include "object_framework/serialization/Pelago2CsvNode.h"
#include "object_framework/serialization/Pelago2ErrorType.h"

namespace Vyrco::Reflection {
class ClassTypeInfo;
class Field;
}  // namespace Vyrco::Reflection

namespace Vyrco::Pelago {

class Pelago2Manager;
class Pelago2Object;

class Pelago2CsvSerializer {
public:
    /// Keeps the manager (not used while writing). Create on the heap and end
    /// with Release. One thread at a time; the objects must not change while
    /// Serialize runs.
    explicit Pelago2CsvSerializer(Pelago2Manager* manager);
    virtual ~Pelago2CsvSerializer();
    Pelago2CsvSerializer(const Pelago2CsvSerializer&) = delete;
    Pelago2CsvSerializer& operator=(const Pelago2CsvSerializer&) = delete;
    /// Clears the manager link and destroys the writer.
    virtual void Release();

    void SetErrorHandler(Pelago2ErrorHandler handler);
    void SetProgressCallback(Pelago2ProgressCallback callback);

    /// Writes the whole text of `objects` and their subtrees to `out`.
    /// `typePrefix` is removed wherever it occurs in a type name; with
    /// `sortByType` rows are ordered by type name, then creation order; with
    /// `writeAll` omit-if-default fields are written even at their default.
    /// Returns false when a callback aborted the run (the rows gathered so
    /// far are still written), true otherwise.
    bool Serialize(std::ostream& out, const std::vector<Pelago2Object*>& objects, std::string formatName,
                   std::string version, std::string typePrefix, bool sortByType, bool writeAll);

    /// Gathers the nodes of `objects` and their subtrees without writing.
    void AddObjects(const std::vector<Pelago2Object*>& objects);
    /// The nodes of the last run, in creation order (sorted after Serialize
    /// with sortByType).
    const std::vector<Pelago2CsvNode>& GetNodes() const { return nodes_; }

private:
    struct ClassFields {
        const Reflection::ClassTypeInfo* info = nullptr;
        std::vector<const Reflection::Field*> fields;
    };

    void AddObject(Pelago2Object* object);
    void AddChildren(Pelago2Object* first);
    const ClassFields& GetSerializableFields(const Pelago2Object* object);
    void SetProperty(Pelago2Object* object, const std::string& path, const Reflection::ClassTypeInfo& info,
                     const Reflection::Field& field);
    void ReportError(const Pelago2ErrorType& kind, const std::string& message, bool& abort);
    void ReportProgress(const int& current, const int& total, bool& stop);

    Pelago2Manager* manager_ = nullptr;
    Pelago2ErrorHandler errorHandler_;
    Pelago2ProgressCallback progress_;
    int current_ = 0;
    int total_ = 0;
    bool abort_ = false;
    bool writeAll_ = false;
    std::vector<Pelago2CsvNode> nodes_;
    // Node index by path: the first node of a path receives its cells.
    std::unordered_map<std::string, size_t> nodeByPath_;
    std::unordered_map<Reflection::TypeKey, ClassFields> fieldCache_;
};

}  // namespace Vyrco::Pelago
