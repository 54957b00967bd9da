// Stand-in until categories are built: no category work, no category records.
#include "runtime/cue/VyrVeskExCategory.h"

#include "runtime/core/VyrVeskExLibrary.h"

int32_t vyrVeskExCategory_CalculateWorkSize(int32_t, int32_t, int32_t, int32_t) {
    return 0;
}

int32_t vyrVeskExCategory_InitializeWork(int32_t, int32_t, int32_t, int32_t, void*, int32_t) {
    return 1;
}

int32_t vyrVeskExCategory_GetLimits(int32_t* max_categories, int32_t* max_groups) {
    if (vyrVeskEx_IsInitialized() == 0) {
        return 0;
    }
    const int32_t limit = vyrVeskEx_GetConfig()->max_categories;
    if (max_categories != nullptr) {
        *max_categories = limit;
    }
    if (max_groups != nullptr) {
        *max_groups = limit;
    }
    return 1;
}

void vyrVeskExCategory_SetCounts(int32_t, int32_t) {}

int32_t vyrVeskExCategory_Build() {
    return 1;
}

void vyrVeskExCategory_ReleaseAll() {}

int32_t vyrVeskExCategory_GetNumCueLimits(int32_t) {
    return 0;
}

VyrVeskExParameter* vyrVeskExCategory_GetParameterBlock(int32_t) {
    return nullptr;
}
