#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "object_framework/reflection/TypeKey.h"

// Old field keys of older project files, CSV files and script calls, mapped per exact class to the
// current keys. Readers hand a copy of the matching table to the object-file reader (the same type as
// its field-rename table); the CSV imports and the script API's field-name resolution look keys up.
//
// Threads: each table is built once on first use (thread-safe) and never changed afterwards, so any
// thread may read it.

// Exact class -> (old key -> current key).
using FieldKeyAliasTable =
    std::unordered_map<Vyrco::Reflection::TypeKey, std::unordered_map<std::string, std::string>>;

// Globals file: global folder and target configurations, DSP buses, speaker settings.
const FieldKeyAliasTable& GetGlobalsFieldKeyAliases();
// Work-unit files and the cue-sheet CSV import: the old 3D-panning keys of the cue-synth classes.
const FieldKeyAliasTable& GetWorkUnitFieldKeyAliases();
// Material-info files, the project file and the material-info CSV import: "OutputProt".
const FieldKeyAliasTable& GetMaterialInfoFieldKeyAliases();
// Project file: no entries.
const FieldKeyAliasTable& GetProjectFieldKeyAliases();

// The answer of a look-up: found, and the current key (empty when not found).
struct FieldKeyAliasResult {
    bool found = false;
    std::string currentKey;
};

// Looks up the exact class, then the old key. Any thread.
FieldKeyAliasResult FindFieldKeyAlias(const FieldKeyAliasTable& table,
                                      const Vyrco::Reflection::TypeKey& classKey, std::string_view oldKey);
// Asks the project, globals, work-unit and material-info tables in this order; the first hit wins.
FieldKeyAliasResult FindAnyFieldKeyAlias(const Vyrco::Reflection::TypeKey& classKey, std::string_view oldKey);
