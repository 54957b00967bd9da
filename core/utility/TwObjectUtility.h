#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "core/CoreNamespaces.h"
#include "object_model/classes/project/TwEmGlobalFolder.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// Static operations on the project tree: finding, collecting and relating objects. No state; a missing
// object gives null, false, 0 or an empty list. Read-only operations may run on any thread while no
// thread changes the tree.
class TwObjectUtility {
public:
    TwObjectUtility() = delete;

    // The first direct child of object whose class is exactly TwEmGlobalFolder; null for null.
    static TwEmGlobalFolder* GetGlobalFolder(Pelago2Object* object);

    // list without null entries, sorted by pointer value, each object once. The input order is lost.
    template <class T>
    static std::vector<T*> MakeUniqueList(std::vector<T*> list) {
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        std::sort(list.begin(), list.end(), std::less<T*>());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        return list;
    }
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
