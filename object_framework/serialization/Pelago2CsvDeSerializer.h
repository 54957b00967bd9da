#pragma once
// Builds objects back from the rows of a Pelago CSV file: creates each row's
// object by its stored type name, names it, sets its fields from the cells,
// links it under the object registered at its Path (or the import root), and
// finally binds reference placeholders to the objects read in the same run.
//
// The caller either fills Columns and Nodes itself (cells split as
// Pelago2CsvText::SplitRows does) or hands the whole text to ReadText.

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

class Pelago2CsvDeSerializer {
public:
    using FieldRenames = std::unordered_map<Reflection::TypeKey, std::unordered_map<std::string, std::string>>;

    /// Keeps the manager (may be null), whose undo recording DeSerialize
    /// suspends. Create on the heap and end with Release; one import per
    /// reader; one thread at a time.
    explicit Pelago2CsvDeSerializer(Pelago2Manager* manager);
    virtual ~Pelago2CsvDeSerializer();
    Pelago2CsvDeSerializer(const Pelago2CsvDeSerializer&) = delete;
    Pelago2CsvDeSerializer& operator=(const Pelago2CsvDeSerializer&) = delete;
    /// Clears the manager link and destroys the reader.
    virtual void Release();

    void SetErrorHandler(Pelago2ErrorHandler handler);
    void SetProgressCallback(Pelago2ProgressCallback callback);
    /// Per exact class, column name to the field that receives it; used only
    /// when no field bears the column's name. The argument is left empty.
    void SetFieldRenames(FieldRenames&& renames);
    /// Added to a node's Index to give its line number in messages.
    void SetLineOffset(int offset) { lineOffset_ = offset; }

    /// Does what the CSV import does before DeSerialize: checks that line 1
    /// is `formatName`,`version`, takes the header's non-empty cells as
    /// Columns and every further row as a node (a non-empty Type cell with
    /// `typePrefix` in front), and sets the line offset to 3. False, with
    /// nothing added, when the text has no such first line or no header.
    bool ReadText(const std::string& text, const std::string& formatName, const std::string& version,
                  const std::string& typePrefix);

    /// Runs the import below a new root named "Root" registered under
    /// `rootPath`. Returns the root (owned by the caller), or null when a row
    /// names an unknown type, a field cannot be set, or a callback stopped
    /// the run; undo recording is resumed and nothing is left behind then.
    Pelago2Object* DeSerialize(const std::string& rootPath);

    /// The rows, filled by the caller; read, never emptied.
    std::vector<Pelago2CsvNode> Nodes;
    /// The header's column names, filled by the caller.
    std::vector<std::string> Columns;

    /// Removes every ":" with the characters after it up to the next "/":
    /// /Root/Folder:12/Voice:1 gives /Root/Folder/Voice.
    static std::string RemoveSiblingIndexSuffixes(std::string text);

private:
    /// Reads one node below `root`. False when the run must fail.
    bool ReadCsvNode(Pelago2CsvNode node, Pelago2Object* root);
    /// Replaces reference placeholders by the objects registered at their
    /// paths.
    void BindReferences();
    /// The field of the column on `key`'s class: by name, else through the
    /// rename table of the exact class. `found` tells whether there is one.
    const Reflection::Field& FindField(const Reflection::ClassTypeInfo& info, const Reflection::TypeKey& key, const std::string& column,
                           bool& found);
    void ReportError(const Pelago2ErrorType& kind, const std::string& message, bool& stop);
    void ReportProgress(const int& current, const int& total, bool& stop);
    void DiscardPlaceholders();

    Pelago2Manager* manager_ = nullptr;
    int lineOffset_ = 0;
    std::unordered_map<std::string, Pelago2Object*> pathTable_;
    std::unordered_map<const Reflection::Field*, std::vector<Pelago2Object*>> pendingReferences_;
    // Fields with pending references in the order they were first met, so
    // that binding runs in a fixed order.
    std::vector<const Reflection::Field*> pendingOrder_;
    FieldRenames fieldRenames_;
    Pelago2ErrorHandler errorHandler_;
    Pelago2ProgressCallback progress_;
    int current_ = 0;
    int total_ = 0;
    // The object of the node being read while it is not linked yet.
    Pelago2Object* unlinked_ = nullptr;
};

}  // namespace Vyrco::Pelago
