#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "object_framework/reflection/Field.h"
#include "object_framework/reflection/TypeKey.h"

namespace Vyrco::Pelago {

class Pelago2Manager;
class Pelago2Object;
class Pelago2Variant;

// Static operations over the object tree and over the texts the framework stores: searches by type
// key, predicate or name, path texts and path lookup, small text operations and number formatting,
// and field writes from a variant.
//
// Nothing here records undo or sends notifications; searches only read links. Callers must not change
// a tree while an operation walks it. Stateless: any thread may call any operation on a tree no other
// thread changes.
//
// Matching: an object matches a key exactly when its GetTypeKey has the key's type identity; with
// derived types also when the registry lists the key among the object's class's ancestors.
// Depth-first order is pre-order along the sibling chains. A null object yields null, false, -1 or
// nothing appended; the searches never throw.
class Pelago2Utility {
public:
    using Predicate = std::function<bool(Pelago2Object*)>;
    // The predicate also receives the descend flag, preset to the recursive argument before each
    // child's call: true after the call searches that child's subtree.
    using DescendPredicate = std::function<bool(Pelago2Object*, bool&)>;
    using ConstDescendPredicate = std::function<bool(const Pelago2Object*, bool&)>;

    // Significant digits of written float and double values.
    static constexpr int FloatPrecision = 7;
    static constexpr int DoublePrecision = 15;

    // --- searches below an object (the object itself is never a candidate) ---

    // First child matching key (exactly, or with derived types), depth-first when recursive.
    static Pelago2Object* FindChildOfType(Pelago2Object* object, const Reflection::TypeKey& key,
                                          bool recursive, bool includeDerived);
    // The same with TypeKey::Decay(key), exact matching: a reference key finds objects of its class.
    static Pelago2Object* FindChildOfType(Pelago2Object* object, const Reflection::TypeKey& key,
                                          bool recursive);
    static Pelago2Object* FindChildOfExactType(Pelago2Object* object, const Reflection::TypeKey& key,
                                               bool recursive);
    // The n-th (from 0) direct child matching key; null when there are fewer.
    static Pelago2Object* FindChildOfTypeAt(Pelago2Object* object, const Reflection::TypeKey& key, int n,
                                            bool includeDerived);
    // First direct child matching key exactly whose name equals name byte for byte.
    static Pelago2Object* FindChildOfTypeNamed(Pelago2Object* object, const Reflection::TypeKey& key,
                                               const std::string& name);
    static Pelago2Object* FindChild(Pelago2Object* object, Predicate accept, bool recursive);
    static Pelago2Object* FindChild(Pelago2Object* object, DescendPredicate accept, bool recursive);
    // Appends every accepted child to out, depth-first when recursive.
    static void CollectChildren(Pelago2Object* object, std::vector<Pelago2Object*>& out,
                                const Predicate& accept, bool recursive);
    static void CollectChildren(Pelago2Object* object, std::vector<Pelago2Object*>& out,
                                const ConstDescendPredicate& accept, bool recursive);
    // Appends every child matching one of keys exactly.
    static void CollectChildrenOfTypes(Pelago2Object* object, std::vector<Pelago2Object*>& out,
                                       const std::vector<Reflection::TypeKey>& keys, bool recursive);
    // Appends every child matching TypeKey::Decay(key), exactly or with derived types.
    static void CollectChildrenOfType(Pelago2Object* object, std::vector<Pelago2Object*>& out,
                                      const Reflection::TypeKey& key, bool recursive, bool includeDerived);
    static std::uint32_t CountDescendants(const Pelago2Object* object);
    // Whether a direct child bears name (byte for byte, or upper-cased when not caseSensitive).
    static bool HasChildNamed(const Pelago2Object* object, const std::string& name, bool caseSensitive);
    // Position among the parent's children of exactly the object's class; -1 for null or without parent.
    static int GetIndexAmongSameType(const Pelago2Object* object);

    // --- searches above an object ---

    // The object itself when includeSelf and it matches, else the nearest matching ancestor.
    static Pelago2Object* FindAncestorOfType(Pelago2Object* object, const Reflection::TypeKey& key,
                                             bool includeDerived, bool includeSelf);
    // The nearest matching proper ancestor.
    static Pelago2Object* FindParentOfType(Pelago2Object* object, const Reflection::TypeKey& key,
                                           bool includeDerived);
    static Pelago2Object* FindAncestor(Pelago2Object* object, Predicate accept, bool includeSelf);
    // The registry's IsDerivedFrom.
    static bool IsDerivedFrom(const Reflection::TypeKey& key, const Reflection::TypeKey& baseKey);

    // --- objects ---

    // object->DeleteWithChildren() when not null.
    static void SafeDelete(Pelago2Object* object);
    // Creates through the type factory and names the object; null for an unknown type. Caller owns it.
    static Pelago2Object* CreateNamedObject(const std::string& typeName, std::string name);
    // Inserts into out (unless present) a copy of every reference field of the class, its ancestors'
    // included. Throws as GetClassTypeInfo does for an unregistered key.
    static void CollectReferenceFields(const Reflection::TypeKey& key,
                                       std::map<std::string, Reflection::Field>& out);

    // --- paths ---

    // b when a is empty; a when b is empty; a/b when neither separator is there; else a + b with
    // every doubled "/" reduced once.
    static std::string CombinePath(const std::string& a, const std::string& b);
    // a + "/" + b.
    static std::string JoinPath(std::string a, std::string b);
    // "/" + text + "/".
    static std::string EncloseInSlashes(const std::string& text);
    // The part after the last "/" (the whole text without one).
    static std::string GetPathLastName(std::string path);
    // The part before the last "/" (the whole text without one).
    static std::string GetParentPath(std::string path);
    // A drive form ("C:/...") or a text beginning with "//".
    static bool IsAbsolutePath(std::string path);

    // --- path lookup and tree predicates ---

    // The object at path from start: one leading "/" dropped, split at every "/" (empty pieces kept),
    // a first piece equal to start's name skipped, ".." the parent, any other piece the first child of
    // that name. Null when a step fails, for a null start, an empty path or "/". The flag changes
    // nothing (kept for callers).
    static Pelago2Object* FindObjectByPath(Pelago2Object* start, std::string path, bool flag);
    // The same with ASCII letters compared without regard to case.
    static Pelago2Object* FindObjectByPathNoCase(Pelago2Object* start, std::string path, bool flag);
    // The same without skipping a first piece equal to start's name.
    static Pelago2Object* FindObjectByRelativePath(Pelago2Object* start, std::string path);
    // Number of "/" in path, one in first position not counted.
    static int CountPathSeparators(const std::string& path);
    // The decimal number after the last ":" read as std::stoi does; 0 without ":" or with nothing after
    // it. Throws std::invalid_argument("invalid stoi argument") when the rest does not begin with a
    // number and std::out_of_range("stoi argument out of range") beyond 32 bits.
    static int GetNumberAfterColon(const std::string& text);
    // A direct child of exactly key's class or, when *includeDerived, of a class derived from it.
    static bool HasChildOfType(const Pelago2Object* object, const Reflection::TypeKey& key,
                               const bool* includeDerived);
    // The same test on the proper ancestors.
    static bool HasAncestorOfType(const Pelago2Object* object, const Reflection::TypeKey& key,
                                  const bool* includeDerived);
    // Whether candidate is a proper ancestor of object; false when either is null.
    static bool IsDescendantOf(const Pelago2Object* object, const Pelago2Object* candidate);
    // An object standing for a reference read from a file: its name is a path (non-empty, leading "/").
    static bool IsReferencePlaceholder(const Pelago2Object* object);
    // NamesEqual.
    static bool IsSameName(const std::string& a, const std::string& b, bool exact);
    // First object of exactly the class Pelago2Object named name (IsSameName with exact) below start,
    // depth-first when recursive. context is passed by callers and not read.
    static Pelago2Object* FindPlainObjectByName(const void* context, Pelago2Object* start,
                                                const std::string& name, bool recursive, bool exact);
    // Hands the variant's value to the named field's setter: true when done; false for a field without
    // setter or an empty variant. Throws "ClassTypeInfo::GetField: unknown Field!!!" for an unknown
    // name, and "type error" when the variant's alternative is not the one of the field's type (the
    // setter would read the value as another type). No undo, no notification.
    static bool SetFieldValue(Pelago2Object* object, const std::string& fieldName,
                              const Pelago2Variant& value);
    static bool SetFieldValue(Pelago2Object* object, const Reflection::Field& field,
                              const Pelago2Variant& value);

    // --- text operations (null or empty input changes nothing) ---

    // Removes repeated occurrences of token from the start, then from the end.
    static void Trim(std::string* text, const std::string& token);
    static void TrimLeadingCommas(std::string* text);
    static std::string TrimLeadingSlashes(std::string text);
    // Removes prefix from the start while the text begins with it (once unless repeat).
    static void RemovePrefix(std::string* text, const std::string& prefix, bool repeat);
    static void RemoveSuffix(std::string* text, const std::string& suffix, bool repeat);
    // Removes everything up to and including the first marker; false when there is none.
    static bool RemoveThrough(std::string& text, std::string marker);
    // Replaces every occurrence of from by to, searching on after each inserted text. An empty from
    // changes nothing.
    static void ReplaceAll(std::string& text, const std::string& from, const std::string& to);
    static bool StartsWith(const std::string& text, const std::string& prefix);
    static bool EndsWith(const std::string& text, const std::string& suffix);
    // ASCII letters mapped as the "C" locale does, whatever the process locale.
    static void ToUpper(const std::string& text, std::string& out);
    static void ToLower(const std::string& text, std::string& out);
    // False when exactly one is empty; byte equality with exact, else equality of the upper-cased forms.
    static bool NamesEqual(const std::string& a, const std::string& b, bool exact);
    // Splits at every "," outside double quotes; pieces kept unchanged (quotes included); a final ","
    // starts no further piece. out is emptied first.
    static void SplitCommaSeparated(std::string text, std::vector<std::string>& out);
    // Reads one entry of the form {key=value} (blanks and a quoted key allowed); both empty when the
    // entry has more than one "=".
    static void ParseKeyValue(std::string text, std::string& key, std::string& value);
    // Compares texts as integer sequences with single-character separators: 1.2 < 1.10 < 1.10.1.
    static bool IsNumberSequenceLess(const std::string& a, const std::string& b);
    // Decimal, padded on the left with "0" to at least width characters.
    static std::string ToString(int value, int width);
    static std::string ToString(unsigned short value);
    // General notation with digits significant digits (printf's %g), independent of the locale.
    static std::string ToString(float value, int digits);
    static std::string ToString(double value, int digits);
    static std::string ToString(float value);
    static std::string ToString(double value);

    // --- sorting ---

    // Puts the children of `parent` (with `recursive`, first those of every descendant) into the order
    // of `compare` (greater than 0 when a must come after b) through the manager's undoable moves, one
    // Move command per step, no undo group. Returns the moved objects in the order of the moves; empty
    // when manager, parent or compare is missing or nothing moved. The thread that edits the tree.
    static std::vector<Pelago2Object*> SortChildren(
        Pelago2Manager* manager, Pelago2Object* parent,
        const std::function<int(Pelago2Object*, Pelago2Object*)>& compare, bool recursive);
};

}  // namespace Vyrco::Pelago
