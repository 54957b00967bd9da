#pragma once

#include <unordered_map>
#include <vector>

#include "core/CoreNamespaces.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/reflection/Field.h"
#include "object_framework/reflection/TypeKey.h"
#include "object_model/attributes/TwLinkedFieldAttribute.h"

// The reference search through linked-field attributes, as TwSearchObjectUtility uses it. Read-only
// over the tree and the reflection registry; any thread while neither changes.
namespace Vyrco::Zqv2::VyrTonweave::TwCore {

using TwLinkedFieldAttributes = std::vector<const TwAttributes::TwLinkedFieldAttribute*>;
// Referring class → the reflected fields that may hold the reference.
using TwLinkedFieldMap = std::unordered_map<TypeKey, std::vector<Field>>;
// Linked class → the classes derived from it.
using TwDerivedTypeMap = std::unordered_map<TypeKey, std::vector<TypeKey>>;

// What IsReferring needs, built once per set of attributes: the first attribute of a linked class
// decides its fields; derived classes read the fields looked up in the linked class.
struct TwLinkedFieldIndex {
    TwDerivedTypeMap derivedTypes;
    TwLinkedFieldMap fields;
};

// For each attribute, the fields its keys name in its linked class, and (with includeDerived and the
// attribute's include-derived flag) in each derived class; entries grow across attributes. Throws
// "ClassTypeInfo::GetField: unknown Field!!!" for a key the class lacks.
TwLinkedFieldMap MakeLinkedFieldMap(const TwLinkedFieldAttributes& attributes, bool includeDerived);

// Appends to result the objects of scope (scope itself first when it has a parent) that refer to one
// of targets through one of attributes, in pre-order, each once. result is never cleared. Throws
// "ERROR! Filed getter is undefined" for a listed field without getter (what was appended stays).
void GetObjectListRefferedImpl(Pelago2Object* scope, std::vector<Pelago2Object*>& result,
                               const std::vector<Pelago2Object*>& targets, const TwLinkedFieldAttributes& attributes);

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
