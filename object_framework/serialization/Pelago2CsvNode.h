#pragma once
// One row of a Pelago CSV file, standing for one object: shared by the CSV
// writer and reader and the tree comparison. A plain value.

#include <cstdint>
#include <map>
#include <string>

namespace Vyrco::Pelago {

struct Pelago2CsvNode {
    /// Built by the writer: the object's indexed path. Built for the reader:
    /// the row's Path cell, the parent's indexed path.
    std::string Path;
    /// The complete stored type name of the object's class.
    std::string Type;
    /// Nesting level: the writer stores the number of ancestors; rows for the
    /// reader carry the number of "/" in Path, a leading one not counted.
    int32_t Depth = 0;
    /// The number of nodes in the owner's list when this one was added.
    int32_t Index = 0;
    /// Cell texts by column name, exactly as written or read.
    std::map<std::string, std::string> Fields;
};

}  // namespace Vyrco::Pelago
