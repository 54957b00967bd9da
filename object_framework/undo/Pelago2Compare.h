#pragma once
// Compares two object subtrees field by field and writes a plain-text report
// of what was removed, added or changed. Both trees are first flattened into
// one row per object (as the CSV writer does), keyed by the object's indexed
// path below its compared root, then matched by path.

#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "object_framework/serialization/Pelago2CsvNode.h"
#include "object_framework/serialization/Pelago2ErrorType.h"

namespace Vyrco::Pelago {
class Pelago2Manager;
class Pelago2Object;
}  // namespace Vyrco::Pelago

namespace Vyrco::Reflection {
class ClassTypeInfo;
}  // namespace Vyrco::Reflection

namespace Vyrco::Pelago::Undo {

class Pelago2Compare {
public:
    /// Keeps the manager (not used by the comparison). One comparison per
    /// comparer; one thread at a time; the trees must not change meanwhile.
    explicit Pelago2Compare(Pelago2Manager* manager);

    void SetErrorHandler(Pelago2ErrorHandler handler);
    void SetProgressCallback(Pelago2ProgressCallback callback);

    /// Writes to `out`, each line ended by std::endl: "Removed <path>" for
    /// every path only below `first`, "Added <path>" for every path only
    /// below `second`, then "Different <path> [<field>] <a> != <b>" or
    /// "Different no value <path> [<field>]" for the roots and for every pair
    /// of objects with the same path. A pair of roots with the same path is
    /// compared once. Nothing is written when a callback aborts. Throws the
    /// registry's text for an object of an unregistered class.
    void Compare(std::ostream& out, Pelago2Object* first, Pelago2Object* second);

    /// The rows of one side (0 or 1) after Compare.
    const std::vector<Pelago2CsvNode>& GetNodes(int side) const { return nodes_[side]; }

private:
    void CollectTree(Pelago2Object* root, int side);
    void CollectChildren(Pelago2Object* first, int side);
    void CollectFields(Pelago2Object* object, int side);
    void SetProperty(Pelago2Object* object, const Reflection::ClassTypeInfo& info, const std::string& name,
                     int side);
    void ReportError(const Pelago2ErrorType& kind, const std::string& message, bool& abort);
    void CompareNodes(std::ostream& out, const Pelago2CsvNode& a, const Pelago2CsvNode& b);

    Pelago2Manager* manager_ = nullptr;
    Pelago2ErrorHandler errorHandler_;
    Pelago2ProgressCallback progress_;
    int count_ = 0;
    int total_ = 0;
    bool abort_ = false;
    std::vector<Pelago2CsvNode> nodes_[2];
    std::unordered_map<std::string, size_t> byPath_[2];
    std::string prefix_[2];
};

}  // namespace Vyrco::Pelago::Undo
