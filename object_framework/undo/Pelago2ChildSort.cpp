#include "object_framework/undo/Pelago2ChildSort.h"

#include "object_framework/objects/Pelago2Utility.h"

#include "object_framework/objects/Pelago2Manager.h"
#include "object_framework/objects/Pelago2Object.h"

namespace Vyrco::Pelago::Undo {

std::vector<Pelago2Object*> Pelago2ChildSort::SortChildren(
    Pelago2Manager* manager, Pelago2Object* parent,
    const std::function<int(Pelago2Object*, Pelago2Object*)>& compare, bool recursive) {
    std::vector<Pelago2Object*> moved;
    if (manager == nullptr || parent == nullptr || !compare || !parent->HasChildren())
        return moved;
    const int n = static_cast<int>(parent->GetChildCount(false));
    if (recursive) {
        if (n == 1)
            return SortChildren(manager, parent->GetFirstChild(), compare, true);
        for (int i = 0; i < n; ++i) {
            Pelago2Object* child = parent->GetChildAt(i);
            if (child != nullptr && child->HasChildren()) {
                std::vector<Pelago2Object*> below = SortChildren(manager, child, compare, true);
                moved.insert(moved.end(), below.begin(), below.end());
            }
        }
    }
    for (int b = 0; b < n; ++b) {
        Pelago2Object* p = parent->GetChildAt(b);
        Pelago2Object* s = p == nullptr ? nullptr : p->GetNext();
        for (int i = b + 1; i < n; ++i) {
            if (p == nullptr || s == nullptr) {
                p = parent->GetChildAt(b);
                s = parent->GetChildAt(i);
                if (p == nullptr || s == nullptr)
                    break;
            }
            if (compare(p, s) > 0) {
                Pelago2Object* next = s->GetNext();
                manager->InsertMoveObject(p, s);
                moved.push_back(s);
                p = s;
                s = next;
            } else {
                s = s->GetNext();
            }
        }
    }
    return moved;
}

}  // namespace Vyrco::Pelago::Undo

namespace Vyrco::Pelago {

std::vector<Pelago2Object*> Pelago2Utility::SortChildren(
    Pelago2Manager* manager, Pelago2Object* parent,
    const std::function<int(Pelago2Object*, Pelago2Object*)>& compare, bool recursive) {
    return Undo::Pelago2ChildSort::SortChildren(manager, parent, compare, recursive);
}

}  // namespace Vyrco::Pelago
