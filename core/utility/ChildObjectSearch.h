#pragma once

#include <algorithm>
#include <vector>

#include "core/CoreNamespaces.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/objects/Pelago2Utility.h"
#include "object_framework/reflection/TypeKey.h"

// The class-parameterised child searches every object utility begins with, and the tree walk they
// share. Read-only walks; any thread while no thread changes the tree. Results are non-owning pointers.
namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// True when object's class is exactly T (a derived class does not count).
template <class T>
bool IsExactType(const Pelago2Object* object) {
    return object != nullptr && object->GetTypeKey() == TypeKeyOf<T>();
}

// object as a T when its class is exactly T; null otherwise.
template <class T>
T* AsExactType(Pelago2Object* object) {
    return IsExactType<T>(object) ? static_cast<T*>(object) : nullptr;
}

// What a walk does after visiting an object.
enum class WalkStep { Descend, Skip, Stop };

// Visits every object below root in depth-first pre-order (root itself excluded); visit(object)
// returns Descend to go on into the object's children, Skip to go on with its next sibling, Stop to
// end the walk. True when visit stopped it. Iterative: deep trees cost no stack.
template <class Visit>
bool WalkBelow(Pelago2Object* root, Visit&& visit) {
    if (root == nullptr) {
        return false;
    }
    Pelago2Object* object = root->GetFirstChild();
    while (object != nullptr) {
        const WalkStep step = visit(object);
        if (step == WalkStep::Stop) {
            return true;
        }
        if (step == WalkStep::Descend && object->GetFirstChild() != nullptr) {
            object = object->GetFirstChild();
            continue;
        }
        while (object != root && object->GetNext() == nullptr) {
            object = object->GetParent();
        }
        if (object == root) {
            break;
        }
        object = object->GetNext();
    }
    return false;
}

// The first child of parent that is a T: by run-time type test when dynamic (a child that is not a T
// has its subtree searched first when recursive), else by exact class. Null for a null parent.
template <class T>
T* FindChildObject(Pelago2Object* parent, bool recursive, bool dynamic) {
    if (parent == nullptr) {
        return nullptr;
    }
    if (!dynamic) {
        return static_cast<T*>(Pelago2Utility::FindChildOfType(parent, TypeKeyOf<T>(), recursive, false));
    }
    T* found = nullptr;
    WalkBelow(parent, [&](Pelago2Object* object) {
        found = dynamic_cast<T*>(object);
        if (found != nullptr) {
            return WalkStep::Stop;
        }
        return recursive ? WalkStep::Descend : WalkStep::Skip;
    });
    return found;
}

// Appends to out every child of parent that is a T (run-time type test when dynamic, else exact
// class), each followed by its subtree when recursive. Nothing for a null parent.
template <class T>
void GetChildObjects(Pelago2Object* parent, std::vector<T*>& out, bool recursive, bool dynamic) {
    WalkBelow(parent, [&](Pelago2Object* object) {
        T* match = dynamic ? dynamic_cast<T*>(object) : AsExactType<T>(object);
        if (match != nullptr) {
            out.push_back(match);
        }
        return recursive ? WalkStep::Descend : WalkStep::Skip;
    });
}

template <class T>
std::vector<T*> GetChildObjects(Pelago2Object* parent, bool recursive, bool dynamic) {
    std::vector<T*> out;
    GetChildObjects(parent, out, recursive, dynamic);
    return out;
}

// The nearest ancestor of object (object itself first when includeSelf) that is a T: by run-time type
// test when dynamic, else by exact class. Null when none.
template <class T>
T* FindAncestorObject(Pelago2Object* object, bool includeSelf, bool dynamic) {
    for (Pelago2Object* current = includeSelf ? object : (object != nullptr ? object->GetParent() : nullptr);
         current != nullptr; current = current->GetParent()) {
        T* match = dynamic ? dynamic_cast<T*>(current) : AsExactType<T>(current);
        if (match != nullptr) {
            return match;
        }
    }
    return nullptr;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
