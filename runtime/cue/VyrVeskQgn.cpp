#include "runtime/cue/VyrVeskQgn.h"

#include "runtime/cue/VyrVeskTblQgn.h"

uint16_t vyrVeskQgn_GetBusIndexOfGraphType(int32_t type) {
    const VyrVeskTblQgn* table = vyrVeskEx_GetRegisteredQgn();
    if (table == nullptr || type < 7 || type > 14) {
        return 0xFFFF;
    }
    return table->bus_map[type - 7];
}

uint16_t vyrVeskQgn_GetBusIndexOfParameter(int32_t id) {
    const VyrVeskTblQgn* table = vyrVeskEx_GetRegisteredQgn();
    if (table == nullptr || id < 298 || id > 305) {
        return 0xFFFF;
    }
    return table->bus_map[id - 298];
}

int32_t vyrVeskQgn_FindCategoryRowById(uint32_t id) {
    const VyrVeskTblQgn* table = vyrVeskEx_GetRegisteredQgn();
    if (table == nullptr || table->data == nullptr) {
        return -1;
    }
    return table->tables[VYRVESKQGN_CATEGORY_TABLE].FindByUint32(0, id);
}
