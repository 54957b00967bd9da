#pragma once

#include <cstdint>

namespace Vyrco::Pelago {
class Pelago2Object;
}

// The drag-and-drop kind of one object: the row and column it takes in the project views' drop
// table. It is the kind its class's TwDragDropAttribute gives, except that every DSP effect drags as
// an effect (58) whatever its class says, a TRISK drags by where it lives (33 in the global TRISK
// folder, 49 as a reference TRISK) and an object whose class carries no attribute, or is not
// registered, drags as 89. Any thread after start-up; the TRISK case walks the object's ancestors.
int32_t GetObjectDragDropKind(const Vyrco::Pelago::Pelago2Object& object);
