// The registered configuration binary (QGN) as the parameter layer reaches it: the bus map of the
// bus-send graph types and parameter ids.
#pragma once

#include <cstdint>

/// Bus index of the bus-send graph types 7 to 14; 0xFFFF without a registered table object or for
/// other types.
uint16_t vyrVeskQgn_GetBusIndexOfGraphType(int32_t type);
/// Bus index of the bus-send parameter ids 298 to 305; 0xFFFF without a registered table object or for
/// other ids.
uint16_t vyrVeskQgn_GetBusIndexOfParameter(int32_t id);
/// The CategoryTable row of a category id in the registered binary, −1 when there is none (no report).
int32_t vyrVeskQgn_FindCategoryRowById(uint32_t id);
