// Reference search through the linked-field attributes of the referenced classes.
#include <algorithm>
#include <unordered_set>

#include "core/utility/ChildObjectSearch.h"
#include "core/utility/LinkedFieldSearch.h"
#include "core/utility/TwSearchObjectUtility.h"
#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/ClassTypeInfo.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

using TwAttributes::TwLinkedFieldAttribute;

namespace {

// The object a reference field holds (the framework stores references as object pointers).
const Pelago2Object* ReadReference(const Field& field, const Pelago2Object* object) {
    return *static_cast<Pelago2Object* const*>(field.GetValue(object, field.GetType()));
}

void AppendFields(std::vector<Field>& entry, const TypeKey& type, const std::vector<std::string>& keys) {
    const ClassTypeInfo& info = GetClassTypeInfo(type);
    for (const std::string& key : keys) {
        entry.push_back(info.GetField(key));
    }
}

bool Contains(const std::vector<TypeKey>& types, const TypeKey& type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

TwLinkedFieldMap MakeLinkedFieldMap(const TwLinkedFieldAttributes& attributes, bool includeDerived) {
    TwLinkedFieldMap map;
    for (const TwLinkedFieldAttribute* attribute : attributes) {
        const TypeKey& linked = attribute->GetReferrerClass();
        AppendFields(map[linked], linked, attribute->GetReferrerFields());
        if (includeDerived && attribute->GetFlag()) {
            for (const TypeKey& derived : GetDerivedTypeKeys(linked)) {
                AppendFields(map[derived], derived, attribute->GetReferrerFields());
            }
        }
    }
    return map;
}

void GetObjectListRefferedImpl(Pelago2Object* scope, std::vector<Pelago2Object*>& result,
                               const std::vector<Pelago2Object*>& targets, const TwLinkedFieldAttributes& attributes) {
    if (scope == nullptr || attributes.empty() || targets.empty()) {
        return;
    }
    const TwLinkedFieldMap fields = MakeLinkedFieldMap(attributes, true);
    // The classes each attribute covers, gathered once: the per-object work is then one look-up here
    // and one getter call per field.
    std::unordered_set<TypeKey> covered;
    TwDerivedTypeMap derived;
    for (const TwLinkedFieldAttribute* attribute : attributes) {
        if (attribute->GetFlag()) {
            derived[attribute->GetReferrerClass()] = GetDerivedTypeKeys(attribute->GetReferrerClass());
        }
    }
    for (const TwLinkedFieldAttribute* attribute : attributes) {
        covered.insert(attribute->GetReferrerClass());
        if (attribute->GetFlag()) {
            for (const TypeKey& type : derived[attribute->GetReferrerClass()]) {
                covered.insert(type);
            }
        }
    }
    const std::unordered_set<const Pelago2Object*> wanted(targets.begin(), targets.end());
    const auto refers = [&](const Pelago2Object* object) {
        const TypeKey& type = object->GetTypeKey();
        if (covered.find(type) == covered.end()) {
            return false;
        }
        const auto entry = fields.find(type);
        if (entry == fields.end()) {
            return false;
        }
        for (const Field& field : entry->second) {
            const Pelago2Object* value = ReadReference(field, object);
            if (value != nullptr && wanted.count(value) != 0) {
                return true;
            }
        }
        return false;
    };
    if (scope->GetParent() != nullptr && refers(scope)) {
        result.push_back(scope);
    }
    WalkBelow(scope, [&](Pelago2Object* object) {
        if (refers(object)) {
            result.push_back(object);
        }
        return WalkStep::Descend;
    });
}

void TwSearchObjectUtility::GetObjectListReffered(Pelago2Object* scope, std::vector<Pelago2Object*>& result,
                                                  const std::vector<Pelago2Object*>& targets,
                                                  const TwLinkedFieldAttribute& attribute) {
    GetObjectListRefferedImpl(scope, result, targets, {&attribute});
}

void TwSearchObjectUtility::GetObjectListReffered(Pelago2Object* scope, std::vector<Pelago2Object*>& result,
                                                  Pelago2Object* target) {
    if (target == nullptr) {
        return;
    }
    GetObjectListRefferedImpl(scope, result, {target},
                              TwAttributes::CollectLinkedFieldAttributes(target->GetTypeKey(), true));
}

TwLinkedFieldIndex TwSearchObjectUtility::MakeLinkedFieldIndex(const TwLinkedFieldAttributes& attributes) {
    TwLinkedFieldIndex index;
    for (const TwLinkedFieldAttribute* attribute : attributes) {
        const TypeKey& linked = attribute->GetReferrerClass();
        if (index.fields.find(linked) == index.fields.end()) {
            AppendFields(index.fields[linked], linked, attribute->GetReferrerFields());
        }
        if (attribute->GetFlag() && index.derivedTypes.find(linked) == index.derivedTypes.end()) {
            index.derivedTypes[linked] = GetDerivedTypeKeys(linked);
        }
    }
    return index;
}

bool TwSearchObjectUtility::IsReferring(Pelago2Object* object, Pelago2Object* target,
                                        const TwLinkedFieldAttributes& attributes, const TwLinkedFieldMap& fields,
                                        const TwDerivedTypeMap& derivedTypes) {
    if (object == nullptr) {
        return false;
    }
    const TypeKey& type = object->GetTypeKey();
    for (const TwLinkedFieldAttribute* attribute : attributes) {
        const TypeKey& linked = attribute->GetReferrerClass();
        const auto derived = attribute->GetFlag() ? derivedTypes.find(linked) : derivedTypes.end();
        const bool applies = derived != derivedTypes.end() ? Contains(derived->second, type) : type == linked;
        if (!applies) {
            continue;
        }
        const auto entry = fields.find(linked);
        if (entry == fields.end()) {
            continue;
        }
        for (const Field& field : entry->second) {
            if (ReadReference(field, object) == target) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
