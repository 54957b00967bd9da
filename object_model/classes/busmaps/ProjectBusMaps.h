#pragma once

namespace Vyrco::Pelago {
class Pelago2Object;
}
class TwEmBusMap;

// The project's TRISK-graph bus map as actions and TRISK references find it: from `object`, go to its
// parent, and when that parent has a parent too, to the root of the tree; there take the first child
// of exactly TwEmBusMapRootFolder and in it the first child of exactly TwEmBusMapTriskGraph. Null for
// a null object or when a step finds nothing. Main thread.
TwEmBusMap* FindProjectTriskGraphBusMap(const Vyrco::Pelago::Pelago2Object* object);
