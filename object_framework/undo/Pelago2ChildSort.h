#pragma once
// Sorting the children of an object through the object manager's undoable
// moves, so that each step is a Move command in the undo history and reaches
// the manager's listeners like any other move.

#include <functional>
#include <vector>

namespace Vyrco::Pelago {
class Pelago2Manager;
class Pelago2Object;
}  // namespace Vyrco::Pelago

namespace Vyrco::Pelago::Undo {

struct Pelago2ChildSort {
    /// Puts the children of `parent` into the order of `compare` (greater
    /// than 0 when a must come after b) by a selection sort of moves
    /// (Pelago2Manager::InsertMoveObject), children that compare equal keeping
    /// their order; with `recursive` the children of every descendant first.
    /// Opens no undo group. Returns the moved objects in the order of the
    /// moves; empty when manager, parent or compare is missing or nothing had
    /// to move. The thread that edits the tree.
    static std::vector<Pelago2Object*> SortChildren(
        Pelago2Manager* manager, Pelago2Object* parent,
        const std::function<int(Pelago2Object*, Pelago2Object*)>& compare, bool recursive);
};

}  // namespace Vyrco::Pelago::Undo
