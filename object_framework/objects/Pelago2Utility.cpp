// Searches over the tree and object helpers of Pelago2Utility.
#include "object_framework/objects/Pelago2Utility.h"

#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/objects/Pelago2ObjectFactory.h"
#include "object_framework/reflection/ClassRegistry.h"

namespace Vyrco::Pelago {

using namespace Vyrco::Reflection;

namespace {

bool Matches(const Pelago2Object* object, const TypeKey& key, bool includeDerived) {
    const TypeKey& own = object->GetTypeKey();
    return own == key || (includeDerived && IsDerivedFrom(own, key));
}

// Pre-order successor of node below root (root excluded); with descend false the node's subtree is
// skipped. Iterative, so that deep trees cannot exhaust the stack.
Pelago2Object* NextBelow(Pelago2Object* node, const Pelago2Object* root, bool descend) {
    if (descend && node->GetFirstChild() != nullptr) {
        return node->GetFirstChild();
    }
    while (node != root) {
        if (node->GetNext() != nullptr) {
            return node->GetNext();
        }
        node = node->GetParent();
        if (node == nullptr) {
            break;
        }
    }
    return nullptr;
}

// Visits the children of root in depth-first order. visit(node, descend&) returns true to stop; descend
// (preset to `recursive`) decides whether the node's subtree is visited.
template <class Visit>
Pelago2Object* Walk(Pelago2Object* root, bool recursive, Visit&& visit) {
    if (root == nullptr) {
        return nullptr;
    }
    Pelago2Object* node = root->GetFirstChild();
    while (node != nullptr) {
        bool descend = recursive;
        if (visit(node, descend)) {
            return node;
        }
        node = NextBelow(node, root, descend);
    }
    return nullptr;
}

// The predicate is taken by value and handed down by value, level by level: a predicate with state
// sees each level through its own copy, as callers of the copying form expect.
Pelago2Object* FindChildCopying(Pelago2Object* object, Pelago2Utility::Predicate accept, bool recursive) {
    for (Pelago2Object* child = object->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (accept(child)) {
            return child;
        }
        if (recursive && child->HasChildren()) {
            if (Pelago2Object* found = FindChildCopying(child, accept, recursive)) {
                return found;
            }
        }
    }
    return nullptr;
}

Pelago2Object* FindChildCopying(Pelago2Object* object, Pelago2Utility::DescendPredicate accept,
                                bool recursive) {
    for (Pelago2Object* child = object->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        bool descend = recursive;
        if (accept(child, descend)) {
            return child;
        }
        if (descend && child->HasChildren()) {
            if (Pelago2Object* found = FindChildCopying(child, accept, recursive)) {
                return found;
            }
        }
    }
    return nullptr;
}

}  // namespace

Pelago2Object* Pelago2Utility::FindChildOfType(Pelago2Object* object, const TypeKey& key, bool recursive,
                                               bool includeDerived) {
    return Walk(object, recursive,
                [&](Pelago2Object* node, bool&) { return Matches(node, key, includeDerived); });
}

Pelago2Object* Pelago2Utility::FindChildOfType(Pelago2Object* object, const TypeKey& key, bool recursive) {
    return FindChildOfType(object, TypeKey::Decay(key), recursive, false);
}

Pelago2Object* Pelago2Utility::FindChildOfExactType(Pelago2Object* object, const TypeKey& key,
                                                    bool recursive) {
    return FindChildOfType(object, TypeKey::Decay(key), recursive, false);
}

Pelago2Object* Pelago2Utility::FindChildOfTypeAt(Pelago2Object* object, const TypeKey& key, int n,
                                                 bool includeDerived) {
    if (object == nullptr || n < 0) {
        return nullptr;
    }
    for (Pelago2Object* child = object->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (Matches(child, key, includeDerived) && n-- == 0) {
            return child;
        }
    }
    return nullptr;
}

Pelago2Object* Pelago2Utility::FindChildOfTypeNamed(Pelago2Object* object, const TypeKey& key,
                                                    const std::string& name) {
    if (object == nullptr) {
        return nullptr;
    }
    for (Pelago2Object* child = object->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (child->GetTypeKey() == key && child->GetName() == name) {
            return child;
        }
    }
    return nullptr;
}

Pelago2Object* Pelago2Utility::FindChild(Pelago2Object* object, Predicate accept, bool recursive) {
    if (object == nullptr || !accept) {
        return nullptr;
    }
    return FindChildCopying(object, std::move(accept), recursive);
}

Pelago2Object* Pelago2Utility::FindChild(Pelago2Object* object, DescendPredicate accept, bool recursive) {
    if (object == nullptr || !accept) {
        return nullptr;
    }
    return FindChildCopying(object, std::move(accept), recursive);
}

void Pelago2Utility::CollectChildren(Pelago2Object* object, std::vector<Pelago2Object*>& out,
                                     const Predicate& accept, bool recursive) {
    if (!accept) {
        return;
    }
    Walk(object, recursive, [&](Pelago2Object* node, bool&) {
        if (accept(node)) {
            out.push_back(node);
        }
        return false;
    });
}

void Pelago2Utility::CollectChildren(Pelago2Object* object, std::vector<Pelago2Object*>& out,
                                     const ConstDescendPredicate& accept, bool recursive) {
    if (!accept) {
        return;
    }
    Walk(object, recursive, [&](Pelago2Object* node, bool& descend) {
        if (accept(node, descend)) {
            out.push_back(node);
        }
        return false;
    });
}

void Pelago2Utility::CollectChildrenOfTypes(Pelago2Object* object, std::vector<Pelago2Object*>& out,
                                            const std::vector<TypeKey>& keys, bool recursive) {
    Walk(object, recursive, [&](Pelago2Object* node, bool&) {
        const TypeKey& own = node->GetTypeKey();
        for (const TypeKey& key : keys) {
            if (own == key) {
                out.push_back(node);
                break;
            }
        }
        return false;
    });
}

void Pelago2Utility::CollectChildrenOfType(Pelago2Object* object, std::vector<Pelago2Object*>& out,
                                           const TypeKey& key, bool recursive, bool includeDerived) {
    const TypeKey wanted = TypeKey::Decay(key);
    // Runs of siblings of one derived class are common; the last class found to derive is remembered
    // so that the registry is asked once per run.
    const std::type_info* lastDerived = nullptr;
    Walk(object, recursive, [&](Pelago2Object* node, bool&) {
        const TypeKey& own = node->GetTypeKey();
        if (own == wanted) {
            out.push_back(node);
        } else if (includeDerived) {
            if (lastDerived != nullptr && *lastDerived == own.GetType()) {
                out.push_back(node);
            } else if (IsDerivedFrom(own, wanted)) {
                lastDerived = &own.GetType();
                out.push_back(node);
            }
        }
        return false;
    });
}

std::uint32_t Pelago2Utility::CountDescendants(const Pelago2Object* object) {
    return object == nullptr ? 0 : object->GetChildCount(true);
}

bool Pelago2Utility::HasChildNamed(const Pelago2Object* object, const std::string& name, bool caseSensitive) {
    if (object == nullptr) {
        return false;
    }
    std::string upperName;
    if (!caseSensitive) {
        ToUpper(name, upperName);
    }
    std::string upperChild;
    for (const Pelago2Object* child = object->GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (caseSensitive) {
            if (child->GetName() == name) {
                return true;
            }
        } else {
            ToUpper(child->GetName(), upperChild);
            if (upperChild == upperName) {
                return true;
            }
        }
    }
    return false;
}

int Pelago2Utility::GetIndexAmongSameType(const Pelago2Object* object) {
    if (object == nullptr || object->GetParent() == nullptr) {
        return -1;
    }
    const TypeKey& own = object->GetTypeKey();
    int count = 0;
    for (const Pelago2Object* sibling = object->GetParent()->GetFirstChild(); sibling != nullptr;
         sibling = sibling->GetNext()) {
        if (sibling == object) {
            return count;
        }
        if (sibling->GetTypeKey() == own) {
            ++count;
        }
    }
    return -1;  // cut out of its parent's chain
}

Pelago2Object* Pelago2Utility::FindAncestorOfType(Pelago2Object* object, const TypeKey& key,
                                                  bool includeDerived, bool includeSelf) {
    if (object == nullptr) {
        return nullptr;
    }
    if (includeSelf && Matches(object, key, includeDerived)) {
        return object;
    }
    for (Pelago2Object* ancestor = object->GetParent(); ancestor != nullptr;
         ancestor = ancestor->GetParent()) {
        if (Matches(ancestor, key, includeDerived)) {
            return ancestor;
        }
    }
    return nullptr;
}

Pelago2Object* Pelago2Utility::FindParentOfType(Pelago2Object* object, const TypeKey& key,
                                                bool includeDerived) {
    return FindAncestorOfType(object, key, includeDerived, false);
}

Pelago2Object* Pelago2Utility::FindAncestor(Pelago2Object* object, Predicate accept, bool includeSelf) {
    if (object == nullptr || !accept) {
        return nullptr;
    }
    if (includeSelf && accept(object)) {
        return object;
    }
    for (Pelago2Object* ancestor = object->GetParent(); ancestor != nullptr;
         ancestor = ancestor->GetParent()) {
        if (accept(ancestor)) {
            return ancestor;
        }
    }
    return nullptr;
}

bool Pelago2Utility::IsDerivedFrom(const TypeKey& key, const TypeKey& baseKey) {
    return Reflection::IsDerivedFrom(key, baseKey);
}

void Pelago2Utility::SafeDelete(Pelago2Object* object) {
    if (object != nullptr) {
        object->DeleteWithChildren();
    }
}

Pelago2Object* Pelago2Utility::CreateNamedObject(const std::string& typeName, std::string name) {
    Pelago2Object* object = Pelago2ObjectFactory::Create(typeName);
    if (object != nullptr) {
        object->SetName(std::move(name));
    }
    return object;
}

void Pelago2Utility::CollectReferenceFields(const TypeKey& key, std::map<std::string, Field>& out) {
    const ClassTypeInfo& info = GetClassTypeInfo(key);
    for (const std::string& name : info.GetFieldNames(true)) {
        const Field& field = info.GetField(name);
        if (field.GetType().IsPointer()) {
            out.try_emplace(name, field);
        }
    }
}

}  // namespace Vyrco::Pelago
