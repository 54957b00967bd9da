// One cell of an `@UTF` table being written, and the column definitions a table is made from.
#pragma once

#include <cstdint>
#include <cstdio>

inline constexpr uint32_t kVyrUtfMaxColumns = 96;

/// A value as the writer keeps it: the column's type code, then the integer, the float or double bit
/// pattern, the text pointer, the data pointer or a Guid's first word; the second word is a `VLData`
/// size (low 32 bits) or a Guid's second word.
struct VyrUtfValue {
    uint8_t type = 0;
    uint64_t value = 0;
    uint64_t second = 0;

    const char* Text() const { return reinterpret_cast<const char*>(static_cast<uintptr_t>(value)); }
    const void* Data() const { return reinterpret_cast<const void*>(static_cast<uintptr_t>(value)); }
    uint32_t DataSize() const { return static_cast<uint32_t>(second); }
};

/// A column: name (not owned) and `@UTF` type code.
struct UtfFieldDef {
    const char* name;
    uint32_t type;
};

/// A table definition as the schemas hand it over: the table's name, then the columns in order up to the
/// first record whose name is null (at most 96 are taken). Owns nothing.
struct VyrUtfDefScript {
    const char* tableName;
    const UtfFieldDef* fields;
};

/// Type name of a code: "VyrUint8" … "VyrFloat64", "String", "VLData", "Guid", "<NOT DEFINED>" from 13.
const char* vyrUtf_TypeName(uint32_t type);

/// Bytes of a column descriptor: the flag byte, 4 with a name, the type's width when constant.
uint32_t vyrUtf_DescriptorSize(uint32_t type, bool has_name, bool constant);

/// Prints a value as text to `out` (standard output by default): integers in decimal, floats with "%f",
/// a text as it is, `VLData` as "offset:size" in hex digits ("%08x:%08x" of pointer's low bits and size),
/// a Guid in the 8-4-4-4-12 form, an undefined code as "<NOT DEFINED>".
void vyrUtf_PrintValue(const VyrUtfValue& value, std::FILE* out = stdout);
