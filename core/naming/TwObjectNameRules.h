#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/CoreNamespaces.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/TypeKey.h"
#include "object_model/classes/settings/TwEmToolConfig.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// The unique-name rule of the tool: naming scopes, trailing numbers and numbered suffixes, and the
// search for the first free name. Reached as TwObjectUtility's operations (it derives from this
// class). Stateless; names compare by their upper-case keys (ASCII letters upper-cased byte-wise), so
// "Cue" and "CUE" collide. A scope is collected once per call, sorted once and probed by binary
// search. Read-only: any thread while no thread changes the tree.
class TwObjectNameRules {
public:
    TwObjectNameRules() = delete;

    // Separator between a name and its number.
    static constexpr const char* kNameSeparator = "_";
    // A trailing number has at most this many digits and at most kMaxSplitNumber as value.
    static constexpr std::size_t kMaxNumberDigits = 10;
    static constexpr std::int64_t kMaxSplitNumber = 2147483646;
    static constexpr std::int64_t kMaxSuffixNumber = 2147483647;

    // The upper-case key of a name: ASCII letters upper-cased, every other byte unchanged.
    static std::string UpperKey(const std::string& name);

    // The sorted upper-case keys of the names in the scope of a new object of class type under parent:
    // any kind (TypeKey::Unknown) - every direct child; a cue - every cue below the nearest cue sheet at
    // or above parent; a category - every category below the nearest category folder at or above
    // parent; any other class - the direct children of that class or a derived one. Empty for null.
    static std::vector<std::string> CollectNamesInScope(Pelago2Object* parent, const TypeKey& type);
    // True when no entry of the sorted list equals key.
    static bool IsNameFree(const std::vector<std::string>& names, const std::string& key);
    // Splits "<base>_<digits>": true with base, number = max(digits, number) and width = digit count;
    // false (base = name, number and width untouched) without such an ending, with more than 10
    // digits or a number above 2147483646.
    static bool SplitNameNumber(const std::string& name, std::string& base, std::int64_t& number, int& width);
    // "_" + infix + leading zeros up to width + the decimal number.
    static std::string FormatNameSuffix(std::int64_t number, int width, const std::string& infix);
    // base + the first suffix from start on whose key is free in the sorted list. When every number up
    // to 2147483647 is taken, the start's suffix joins the base and the search restarts at restart. A
    // negative start or restart counts as 0.
    static std::string NextFreeName(const std::vector<std::string>& names, std::string base, std::int64_t start,
                                    const std::string& infix, int width, std::int64_t restart);
    // name when free; else its base (trailing number dropped) + the first free "_<n>" from start on.
    static std::string MakeUniqueNameAmong(const std::vector<std::string>& names, const std::string& name,
                                           std::int64_t start);
    static std::string MakeUniqueName(Pelago2Object* parent, const std::string& name, std::int64_t start,
                                      const TypeKey& type);
    // The configuration's NameSuffixStartNumber, 0 without a configuration; a negative one counts as 0.
    static int GetNameSuffixStartNumber(const TwEmToolConfig* config);
    // A name for a copy of object under parent: its own when free; else the next number after its own
    // (or, with the configuration's copy-name suffix on, "<name>_<suffix><digits>" from 1).
    static std::string MakeCopyName(Pelago2Object* parent, const Pelago2Object* object, const TwEmToolConfig* config);
    // MakeCopyName with reserved names taken as well; with any reserved name the object's name loses
    // its extension first.
    static std::string MakeCopyNameWithReserved(Pelago2Object* parent, const Pelago2Object* object,
                                                const std::vector<std::string>& reserved,
                                                const TwEmToolConfig* config);
    // Copy names for a batch, same length and order; each result is taken for the later names.
    static std::vector<std::string> MakeCopyNames(Pelago2Object* parent, const std::vector<std::string>& names,
                                                  const TwEmToolConfig* config, const TypeKey& type);
    // The keys of the DSP-bus scope under parent.
    static std::unordered_set<std::string> CollectDspBusNames(Pelago2Object* parent);
    // count names base[_]n for n from first on, skipping those whose key is in taken.
    static std::vector<std::string> MakeNumberedNames(const std::unordered_set<std::string>& taken,
                                                      const std::string& base, std::int64_t first, int count,
                                                      bool withSeparator);
    // True when an entry equals the name's upper-case key exactly.
    static bool ContainsUpperName(const std::vector<std::string>& keys, const std::string& name);
    // The mapped text; empty when key is absent.
    static std::string LookUpMappedName(const std::string& key, const std::map<std::string, std::string>& map);
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
