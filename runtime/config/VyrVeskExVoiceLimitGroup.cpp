#include "runtime/config/VyrVeskExVoiceLimitGroup.h"

#include "runtime/base/VyrErr.h"
#include "runtime/config/VyrVeskConfigMessages.h"
#include "runtime/core/VyrVeskExLibrary.h"

namespace {
int32_t g_count = 0;
int32_t* g_limits = nullptr;
}  // namespace

int32_t vyrVeskExVoiceLimitGroup_SetInfo(int32_t count, int32_t* limits) {
    if (count > vyrVeskEx_GetConfig()->max_voice_limit_groups) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_VLG_TOO_MANY);
        return 0;
    }
    if (count > 0 && limits == nullptr) {
        vyrErr_NotifyGeneric(VYRERR_LEVEL_ERROR, VYRMSG_VLG_NULL_ARRAY, VYRERR_INVALID_PARAMETER);
        return 0;
    }
    g_count = count > 0 ? count : 0;
    g_limits = g_count > 0 ? limits : nullptr;
    return 1;
}

int32_t vyrVeskExVoiceLimitGroup_GetCount() {
    return g_count;
}

int32_t vyrVeskExVoiceLimitGroup_GetLimit(int32_t index) {
    if (index < 0 || index >= g_count) {
        return -1;
    }
    return g_limits[index];
}

void vyrVeskExVoiceLimitGroup_LowerLimit(int32_t index, int32_t limit) {
    if (index >= 0 && index < g_count && limit < g_limits[index]) {
        g_limits[index] = limit;
    }
}
